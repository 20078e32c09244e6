/*
 * Runs the journey-war event page: points, rank and grade on top, and below them a mission list
 * and a reward list that the player moves between. Opening the page sends a request and meanwhile
 * redraws the last data held; new data arrives through the binding made in InitializePage. Both
 * routes end in RefreshEventData, which rebuilds the texts, mission rows and reward steps from the
 * data and the event tables. The arrows, the centring component and the indicator share
 * _indicatorIndex, which survives a redraw. Each reward item keeps its step's reward group for the
 * preview opened by a tap.
 */
#include "screens/events/popup/reward_group_preview.h"
#include "screens/events/journeywar/ui_journey_war.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/progress/event_structures.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/journeywar/ui_journey_war_ranking.h"
#include "screens/events/slot/ui_event_page_pair_text.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::JourneyWar {

namespace {

namespace DT = Zov::Data::Target;
using Zov::Extension::ToLocalize;

constexpr int32_t kJwTextRanking = 101543, kJwTextPoint = 100612, kJwTextGradeRank = 100613;
constexpr int32_t kJwTextMission = 100719, kJwTextReward = 101548, kJwTextRewardDesc = 100623;
constexpr int32_t kJwTextGrade = 100609, kJwTextTimeLeft = 100610;
// Passed to OpenHelpList, unlike the numbers above, which are text keys for ToLocalize.
constexpr int32_t kJwHelpList = 30100007;
constexpr const char* kJwImagePart = "page";

const bool kJourneyWarTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiJourneyWarRewardItem;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRecieve", &Item::widgetRecieve)
      .Field("widgetEmpty", &Item::widgetEmpty)
      .Field("widgetComplete", &Item::widgetComplete)
      .Field("labelNum", &Item::labelNum)
      .Field("button", &Item::button);
  using Page = UiJourneyWar;
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("webimageBanner", &Page::webimageBanner)
      .Field("buttonRanking", &Page::buttonRanking)
      .Field("labelRanking", &Page::labelRanking)
      .Field("widgetTopInfo", &Page::widgetTopInfo)
      .Field("labelTitlePoint", &Page::labelTitlePoint)
      .Field("labelPoint", &Page::labelPoint)
      .Field("labelTitleGradeRank", &Page::labelTitleGradeRank)
      .Field("labelGradeRank", &Page::labelGradeRank)
      .Field("labelTitleGrade", &Page::labelTitleGrade)
      .Field("labelTitleMission", &Page::labelTitleMission)
      .Field("labelTime", &Page::labelTime)
      .Field("labelGrade", &Page::labelGrade)
      .Field("scrollviewCategory", &Page::scrollviewCategory)
      .Field("widgetCategory", &Page::widgetCategory)
      .Field("tableCategory", &Page::tableCategory)
      .Field("widgetMission", &Page::widgetMission)
      .Field("labelMissionTitle", &Page::labelMissionTitle)
      .Field("scrollviewMission", &Page::scrollviewMission)
      .Field("missionSample", &Page::missionSample)
      .Field("tableMission", &Page::tableMission)
      .Field("widgetReward", &Page::widgetReward)
      .Field("labelRewardTitle", &Page::labelRewardTitle)
      .Field("labelRewardDescription", &Page::labelRewardDescription)
      .Field("uiframeReward", &Page::uiframeReward)
      .Field("indicater", &Page::indicater)
      .Field("buttonLeft", &Page::buttonLeft)
      .Field("buttonRight", &Page::buttonRight);
  // Ties the content page's top-right button message to this page's handler, which opens the help
  // list.
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();

// Accepts a null reference, so callers can pass template fields that were left unset.
template <class W>
void JwShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

void JwText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// No rank, a ranked place, or past the listed thousand.
std::string JwRankText(int32_t rank) {
  // Rank 0 or below reads "-". Rank 1000 still goes through the comma format, and 1001 is the
  // first to read "1000+".
  if (rank <= 0) return "-";
  if (rank > 1000) return "1000+";
  return Zov::Scene::Ui::Extension::ToNumberWithComma(rank);
}

// Takes the highest STEP among the event's stage rows, so their order doesn't matter. An event
// without rows gives 0. RefreshEventData uses the result as the total in the grade title.
int32_t JwLastStep(int32_t eventCode) {
  int32_t last = 0;
  for (const auto* row : Zov::Table::Manager::event_mission_stage.GetPointList(eventCode)) {
    if (row) last = std::max(last, row->STEP);
  }
  return last;
}

}  // namespace

// ---- a reward step ----

UiJourneyWarRewardItem::UiJourneyWarRewardItem(const UiJourneyWarRewardItem& other)
    : UiFrame(other),
      widgetRecieve(other.widgetRecieve),
      widgetEmpty(other.widgetEmpty),
      widgetComplete(other.widgetComplete),
      labelNum(other.labelNum),
      button(other.button) {}

UiJourneyWarRewardItem::~UiJourneyWarRewardItem() = default;

void UiJourneyWarRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRecieve), v(widgetEmpty), v(widgetComplete), v(labelNum), v(button);
}

void UiJourneyWarRewardItem::Awake() {
  UiFrame::Awake();
  (void)kJourneyWarTypes;
  if (button) {
    const Engine::Ref<UiJourneyWarRewardItem> self(this);
    // The handler reads _rewardGroup at the moment of the tap, so Set can give the item another
    // step without binding the button again.
    button->onClick.Set([self] {
      if (self) Popup::OpenRewardGroupPreview(ToLocalize(101548), self->_rewardGroup);
    });
  }
}

// Can be called again on the same item for another step: it replaces the reward group, the point
// texts and the state widgets. The row is only read during the call; the item keeps its reward
// group, not a pointer to it.
UiJourneyWarRewardItem& UiJourneyWarRewardItem::Set(const DT::EventStructureForJourneyWarData& data,
                                                    const Zov::Table::event_reward_pointTableItem& row) {
  _rewardGroup = row.REWARD_GROUP;
  const std::string points = Zov::Scene::Ui::Extension::ToNumberWithComma(row.POINT1);
  for (const auto& label : labelNum) JwText(label, points);
  // Both states are switched off first, so an item reused for another step can't show two at once.
  JwShow(widgetRecieve, false);
  JwShow(widgetEmpty, false);
  // Needs both enough points and the row's KEY in reward_index. For a step at 500 points with KEY
  // 7, 600 points and a list holding 7 show widgetEmpty; 600 points without 7 in the list, or 400
  // points, show widgetRecieve.
  const bool taken = data.point >= row.POINT1 &&
                     std::find(data.reward_index.begin(), data.reward_index.end(), row.KEY) != data.reward_index.end();
  JwShow(taken ? widgetEmpty : widgetRecieve, true);
  return *this;
}

// ---- the page ----

UiJourneyWar::UiJourneyWar(const UiJourneyWar& other)
    : UiPageForZov(other),
      webimageBanner(other.webimageBanner),
      buttonRanking(other.buttonRanking),
      labelRanking(other.labelRanking),
      widgetTopInfo(other.widgetTopInfo),
      labelTitlePoint(other.labelTitlePoint),
      labelPoint(other.labelPoint),
      labelTitleGradeRank(other.labelTitleGradeRank),
      labelGradeRank(other.labelGradeRank),
      labelTitleGrade(other.labelTitleGrade),
      labelTitleMission(other.labelTitleMission),
      labelTime(other.labelTime),
      labelGrade(other.labelGrade),
      scrollviewCategory(other.scrollviewCategory),
      widgetCategory(other.widgetCategory),
      tableCategory(other.tableCategory),
      widgetMission(other.widgetMission),
      labelMissionTitle(other.labelMissionTitle),
      scrollviewMission(other.scrollviewMission),
      missionSample(other.missionSample),
      tableMission(other.tableMission),
      widgetReward(other.widgetReward),
      labelRewardTitle(other.labelRewardTitle),
      labelRewardDescription(other.labelRewardDescription),
      uiframeReward(other.uiframeReward),
      indicater(other.indicater),
      buttonLeft(other.buttonLeft),
      buttonRight(other.buttonRight) {}

UiJourneyWar::~UiJourneyWar() = default;

void UiJourneyWar::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(webimageBanner), v(buttonRanking), v(labelRanking), v(widgetTopInfo), v(labelTitlePoint), v(labelPoint);
  v(labelTitleGradeRank), v(labelGradeRank), v(labelTitleGrade), v(labelTitleMission), v(labelTime), v(labelGrade);
  v(scrollviewCategory), v(widgetCategory), v(tableCategory), v(widgetMission), v(labelMissionTitle);
  v(scrollviewMission), v(missionSample), v(tableMission), v(widgetReward), v(labelRewardTitle);
  v(labelRewardDescription), v(uiframeReward), v(indicater), v(buttonLeft), v(buttonRight);
  // These are filled at run time and are not template fields. The copy constructor leaves them out
  // as well, so a copied page gets its own from InitializePage and later refreshes.
  v(_centerOnChild), v(_indicatorList);
  _missionItems.Visit(v);
}

// Sets the fixed texts and connects the handlers once; everything that depends on event data waits
// for RefreshEventData. The top info stays hidden until then, so no blank values show.
void UiJourneyWar::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kJourneyWarTypes;
  JwText(labelRanking, ToLocalize(kJwTextRanking));
  JwText(labelTitlePoint, ToLocalize(kJwTextPoint));
  JwText(labelTitleGradeRank, ToLocalize(kJwTextGradeRank));
  JwText(labelTitleMission, ToLocalize(kJwTextMission));
  JwText(labelRewardTitle, ToLocalize(kJwTextReward));
  JwText(labelRewardDescription, ToLocalize(kJwTextRewardDesc));
  // The sample only serves as the pattern for the mission rows and is not a row itself.
  JwShow(missionSample, false);
  JwShow(widgetTopInfo, false);
  const Engine::Ref<UiJourneyWar> self(this);
  if (buttonRanking) {
    buttonRanking->onClick.Set([self] {
      // The ranking page is filled from the held data, so a tap before the first data arrives does
      // nothing.
      if (!self || !self->_eventData) return;
      auto page = Zov::UI_::OpenContent<UiJourneyWarRanking>(ToLocalize(kJwTextRanking),
                                                            Zov::UI_::EContentType::information);
      if (page) page->SetContent(self->_eventData);
    });
  }
  // The centring component is looked up on the category table's own object. Without it, CenterPage
  // still moves the index and the indicator but scrolls nothing.
  _centerOnChild = tableCategory ? tableCategory->sceneObject()->GetComponent<Widgets::CenterOnChild>()
                                 : Engine::Ref<Widgets::CenterOnChild>();
  if (_centerOnChild) {
    _centerOnChild->onCenter.AddListener([self](const Engine::Ref<Engine::SceneObject>& centered) {
      if (self) self->OnCenter(centered);
    });
  }
  // The order defines the page numbers used by the arrows and the indicator: 0 is the missions, 1
  // the rewards.
  _indicatorList = {widgetMission, widgetReward};
  if (buttonLeft) {
    buttonLeft->onClick.Set([self] {
      // Stops at the first page without wrapping round; this check also keeps a negative index
      // away from CenterPage.
      if (self && self->_indicatorIndex > 0) self->CenterPage(self->_indicatorIndex - 1);
    });
  }
  if (buttonRight) {
    buttonRight->onClick.Set([self] {
      // With two pages this passes only at index 0. The cast makes the comparison signed, so an
      // empty list gives -1 and not a huge unsigned value.
      if (self && self->_indicatorIndex < static_cast<int>(self->_indicatorList.size()) - 1) {
        self->CenterPage(self->_indicatorIndex + 1);
      }
    });
  }
  // Delivers each new journey-war record to RefreshEventData, the same entry point that OnOpen
  // uses for the held one.
  EventHandlerExtensions::BindEvent<DT::EventStructureForJourneyWarData>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<DT::EventStructureForJourneyWarData>& data) {
        if (self) self->RefreshEventData(data);
      },
      EventBind::WakeUpAndSleep);
}

// Follows a scroll made by the player: the centred object is matched against the page widgets to
// find its index. A null object, or one that is neither page, leaves the index and the indicator
// unchanged.
void UiJourneyWar::OnCenter(const Engine::Ref<Engine::SceneObject>& centered) {
  for (size_t i = 0; i < _indicatorList.size(); ++i) {
    if (_indicatorList[i] && centered && _indicatorList[i]->sceneObject() == centered) {
      _indicatorIndex = static_cast<int>(i);
      if (indicater) indicater->SetOn(_indicatorIndex);
      return;
    }
  }
}

// The index is not checked here, so callers must keep it within _indicatorList, and InitializePage
// must have filled that list first. The arrows check their bounds, and OnCenter only stores
// indexes it found in the list.
void UiJourneyWar::CenterPage(int index) {
  _indicatorIndex = index;
  const auto& page = _indicatorList[static_cast<size_t>(index)];
  if (_centerOnChild && page) _centerOnChild->CenterOn(page->transform());
  if (indicater) indicater->SetOn(index);
}

void UiJourneyWar::OnOpen() {
  UiPageForZov::OnOpen();
  // Sent on every opening, even when older data is held, since points and rank may have changed in
  // the meantime.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventJourneyWarGet>(),
                               Zov::Scene::Ui::LockType::Delayed);
  // What the last opening showed, at once; the answer redraws it.
  if (_eventData) RefreshEventData(_eventData);
}

void UiJourneyWar::OnClose() {
  // Only the top info is hidden. _eventData stays, so the next OnOpen can draw at once, and
  // RefreshEventData shows the top info again.
  JwShow(widgetTopInfo, false);
  UiPageForZov::OnClose();
}

std::vector<Engine::Ref<Slot::Items::UiEventPagePairText>> UiJourneyWar::MissionRows() const {
  return _missionItems.Shown();
}

void UiJourneyWar::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kJwHelpList); }

// Redraws the whole page from one record and can be repeated at will. A null event, another record
// type or another event code is ignored before anything changes, so _eventData only ever holds a
// record of this event.
void UiJourneyWar::RefreshEventData(const std::shared_ptr<DT::BaseEvent>& event) {
  auto data = std::dynamic_pointer_cast<DT::EventStructureForJourneyWarData>(event);
  if (!data || data->event_code != kEventCode) return;
  _eventData = data;
  JwShow(widgetTopInfo, true);
  if (labelPoint) Zov::Scene::Ui::Extension::SetComma(labelPoint, data->point);
  JwText(labelGradeRank, JwRankText(data->ranking));
  // Grade and total after the caption: rotate 3 with a highest step of 10 ends in "3 / 10".
  JwText(labelTitleGrade,
         Zov::Text::Format("{0} {1} / {2}", ToLocalize(kJwTextGrade), data->rotate, JwLastStep(data->event_code)));
  if (labelTime) {
    Zov::Scene::Ui::ExtensionUILabel::SetLeftTime(labelTime, data->end_time, ToLocalize(kJwTextTimeLeft), nullptr);
  }
  // The format pads to two digits, so grade 3 reads "03".
  JwText(labelGrade, Zov::Text::FormatValues("{0:00}", data->rotate));
  if (webimageBanner) {
    webimageBanner->Part(kJwImagePart);
    webimageBanner->MainName(std::to_string(data->event_code));
    webimageBanner->enabled(true);
  }

  // Clears the rows of the earlier fill before the group is looked up, so missions of a previous
  // group don't linger when the new key has no group.
  _missionItems.Reset(missionSample);
  if (const auto* group = Zov::Table::Manager::event_mission_group.GetItem(data->mission_group_key)) {
    JwText(labelMissionTitle, group->DESC());
    for (const auto entry : Zov::Table::Manager::event_get_point.dicData) {
      const auto* row = entry.value;
      // The table holds rows of many events and missions; a row must match both the event and the
      // group's mission code.
      if (!row || row->EVENT_CODE != data->event_code || row->MISSION_CODE != group->MISSION_CODE) continue;
      // Rows go under the mission table, or under the page itself if there is no table.
      auto line = _missionItems.Next(missionSample, tableMission ? tableMission->transform() : transform());
      if (!line) continue;
      // The last argument is an integer division that drops the final three digits: mission code
      // 12345 gives 12.
      line->Set(Zov::Scene::Ui::Extension::Description(row->VALUE, row->MISSION_CODE, row->TARGET_STRING, row->DESC2_,
                                                       row->TARGET_INT, row->MISSION_CODE / 1000),
                row->POINT < 1 ? std::to_string(row->POINT) : "+" + std::to_string(row->POINT));
    }
  }
  // The rows are laid out before the scroll position is reset, so that the reset works on the new
  // layout.
  if (tableMission) tableMission->Reposition();
  if (scrollviewMission) scrollviewMission->ResetPosition();

  // Pointers into the loaded table, used only within this call; nothing here owns the rows.
  std::vector<const Zov::Table::event_reward_pointTableItem*> rows;
  for (const auto entry : Zov::Table::Manager::event_reward_point.dicData) {
    const auto* row = entry.value;
    // The reward_point_code narrows the event's rows to the set named by the current data, so
    // another grade can bring other steps.
    if (row && row->EVENT_CODE == data->event_code && row->CODE == data->reward_point_code) rows.push_back(row);
  }
  // Item i shows the step with the i-th lowest points, whatever the table order. For example,
  // steps at 300, 100 and 200 fill the items as 100, 200, 300; steps with equal points keep their
  // table order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->POINT1 < b->POINT1; });
  // An item past the selection has no step to show: it is hidden, so that it
  // shows no step of an earlier fill (another grade) and a tap on it opens
  // none of that step's rewards.
  for (size_t i = 0; i < uiframeReward.size(); ++i) {
    if (!uiframeReward[i]) continue;
    JwShow(uiframeReward[i], i < rows.size());
    if (i < rows.size()) uiframeReward[i]->Set(*data, *rows[i]);
  }

  if (tableCategory) tableCategory->Reposition();
  if (scrollviewCategory) scrollviewCategory->ResetPosition();
  if (indicater) {
    // The marks are created before one is switched on, one for each entry of _indicatorList.
    indicater->Create(static_cast<int>(_indicatorList.size()));
    indicater->SetOn(_indicatorIndex);
  }
  // Back on the page that was centred (the first before any).
  CenterPage(_indicatorIndex);
  // Comes after the rows and items have been filled and shown, so the depth adjustment covers them
  // too.
  Vantel::Framework::UI::Widget::UiFrameExtension::DelayedAdjustUIPanelDepth(transform(), true);
}

}  // namespace Zov::Scene::Ui::Content::Event::JourneyWar
