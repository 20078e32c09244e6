/*
 * Shows the journey war figures on three tabs and one panel below them. Set keeps the data, writes
 * the tab values and goes back to the first tab; a toggle change reaches OnToggleSelect, which
 * records the index and lets RefreshTab swap the panels. The point and grade panels are filled at
 * once from the kept data, while the overall panel waits for a web request. _toggleIndex is what
 * ties the late answer to the tab the player is on by then.
 */
#include "screens/events/frame/ui_frame_ranking.h"

#include <string>

#include "core/util/text/string_format.h"
#include "data/state/progress/event_structures.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/events/slot/ui_event_page_ranking_item_slot.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using Zov::Extension::ToLocalize;

constexpr int32_t kRankingTabTexts[3] = {100612, 100613, 100614};

const bool kRankingBoxTypes = [] {
  using F = UiFrameRanking;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("togglegroupMenuTap", &F::togglegroupMenuTap)
      .Field("labelTitle", &F::labelTitle)
      .Field("labelValue", &F::labelValue)
      .Field("uiframeRankingPointItem", &F::uiframeRankingPointItem)
      .Field("uiframeGradeRanking", &F::uiframeGradeRanking)
      .Field("uiframeAllRanking", &F::uiframeAllRanking);
  return true;
}();

// Past the listed thousand a rank reads as "1000+"; 0 stays 0.
std::string RankingBoxRank(int32_t rank) {
  // The limit itself is still exact: 1000 reads "1000" and 1001 reads "1000+".
  return rank > UiFrameRanking::MAX_RANK ? Zov::Text::Format("{0}+", UiFrameRanking::MAX_RANK) : std::to_string(rank);
}

template <class W>
void RankingBoxShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// The data and the chosen tab are not copied, so a copy starts on tab 0 and ignores toggles until
// its own Set.
UiFrameRanking::UiFrameRanking(const UiFrameRanking& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      togglegroupMenuTap(other.togglegroupMenuTap),
      labelTitle(other.labelTitle),
      labelValue(other.labelValue),
      uiframeRankingPointItem(other.uiframeRankingPointItem),
      uiframeGradeRanking(other.uiframeGradeRanking),
      uiframeAllRanking(other.uiframeAllRanking) {}

UiFrameRanking::~UiFrameRanking() = default;

void UiFrameRanking::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(togglegroupMenuTap);
  v(labelTitle), v(labelValue);
  v(uiframeRankingPointItem), v(uiframeGradeRanking), v(uiframeAllRanking);
}

void UiFrameRanking::Awake() {
  UiFrame::Awake();
  (void)kRankingBoxTypes;
  // Bounded by both the label list and the three texts, so a list of two gets two captions and a
  // fourth label keeps its text.
  for (size_t i = 0; i < labelTitle.size() && i < 3; ++i) {
    if (labelTitle[i]) labelTitle[i]->text(ToLocalize(kRankingTabTexts[i]));
  }
  if (togglegroupMenuTap) {
    togglegroupMenuTap->IsSingleSelect(true);
    const Engine::Ref<UiFrameRanking> self(this);
    togglegroupMenuTap->OnToggleChange.AddListener([self](int index, bool on) {
      if (self) self->OnToggleSelect(index, on);
    });
  }
}

void UiFrameRanking::Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>& info) {
  // Null data changes nothing: the previous figures, panel and tab stay.
  if (!info) return;
  if (auto value = TitlevalueTab1()) Zov::Scene::Ui::Extension::SetComma(value, info->point);
  // Must be stored before the OnToggleSelect call below, which returns early while _info is null.
  _info = info;
  if (auto value = TitlevalueTab2()) value->text(RankingBoxRank(info->ranking));
  if (auto value = TitlevalueTab3()) value->text(RankingBoxRank(info->rankingAll));
  // Every fill shows the first tab again.
  if (togglegroupMenuTap) togglegroupMenuTap->Select(0, false);
  // Called directly so that the panel is refilled with the new data even when tab 0 was already
  // chosen or there is no toggle group.
  OnToggleSelect(0, true);
}

void UiFrameRanking::OnToggleSelect(int index, bool on) {
  // The tab being switched off is ignored; the one switched on does the refresh.
  if (!_info || !on) return;
  _toggleIndex = index;
  RefreshTab();
}

void UiFrameRanking::RefreshTab() {
  // All three go dark first, so nothing shows under the third tab while its request is under way.
  RankingBoxShow(uiframeRankingPointItem, false);
  RankingBoxShow(uiframeGradeRanking, false);
  RankingBoxShow(uiframeAllRanking, false);
  if (_toggleIndex == 0) {
    RankingBoxShow(uiframeRankingPointItem, true);
    if (uiframeRankingPointItem) uiframeRankingPointItem->Set(_info);
  } else if (_toggleIndex == 1) {
    RankingBoxShow(uiframeGradeRanking, true);
    if (uiframeGradeRanking) uiframeGradeRanking->Set(_info);
  } else {
    // Shown when the answer is in, good or not: a failure shows what the store holds.
    const Engine::Ref<UiFrameRanking> self(this);
    using Rank = Zov::Net::Web::Protocol::EventJourneyWarRank;
    Zov::Scene::Ui::SendFor(*this, std::make_shared<Rank>(), Rank::OnComplete([self](Rank&) {
                                   // The player may have changed tabs while the request ran;
                                   // without this check the overall panel would appear on top of
                                   // another tab's panel.
                                   if (self->_toggleIndex != 2) return;
                                   RankingBoxShow(self->uiframeAllRanking, true);
                                   if (self->uiframeAllRanking) self->uiframeAllRanking->Set(self->_info);
                                 }));
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
