// The chapter mission reward popup and the chapter reward popup.
#include "screens/progress/chapter/ui_popup_chapter_reward.h"

#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/mission_entry.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Chapter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using RewardLine = UiPopupChapterMissionRewardItem;
using MissionReward = UiPopupChapterMissionReward;
using ChapterReward = UiPopupChapterReward;
using ERewardType = MissionReward::ERewardType;

// Registers the three types during static initialisation, each field by its template name. A field
// added to one of the classes also has to go into that class's copy constructor and
// VisitReferences().
const bool kChapterRewardTypes = [] {
  TemplateTypes::Register<RewardLine>(RewardLine::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("uiItem", &RewardLine::uiItem)
      .Field("labelName", &RewardLine::labelName)
      .Field("labelValue", &RewardLine::labelValue);
  TemplateTypes::Register<MissionReward>(MissionReward::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &MissionReward::buttonClose)
      .Field("buttonMove", &MissionReward::buttonMove)
      .Field("buttonRecieve", &MissionReward::buttonRecieve)
      .Field("labelTitle", &MissionReward::labelTitle)
      .Field("labelInfo", &MissionReward::labelInfo)
      .Field("labelProgress", &MissionReward::labelProgress)
      .Field("labelRewardTitle", &MissionReward::labelRewardTitle)
      .Field("labelMove", &MissionReward::labelMove)
      .Field("labelRecieve", &MissionReward::labelRecieve)
      .Field("progressBar", &MissionReward::progressBar)
      .Field("itemTemplate", &MissionReward::itemTemplate)
      .Field("scrollView", &MissionReward::scrollView);
  TemplateTypes::Register<ChapterReward>(ChapterReward::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelChapterComplete", &ChapterReward::labelChapterComplete)
      .Field("labelChapterNumber", &ChapterReward::labelChapterNumber)
      .Field("labelComplete", &ChapterReward::labelComplete)
      .Field("labelRewardInfo", &ChapterReward::labelRewardInfo)
      .Field("labelConfirm", &ChapterReward::labelConfirm)
      .Field("tableReward", &ChapterReward::tableReward)
      .Field("rewardTemplate", &ChapterReward::rewardTemplate)
      .Field("buttonConfirm", &ChapterReward::buttonConfirm);
  return true;
}();

template <class C>
void ChapterRewardShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The resource name and name text of a non-item reward; none for the others.
std::pair<const char*, int32_t> ChapterRewardResource(ERewardType type) {
  switch (type) {
    case ERewardType::mineral: return {"mineral", 100194};
    case ERewardType::metal: return {"metal", 100195};
    case ERewardType::gas: return {"gas", 100196};
    case ERewardType::silver: return {"silver", 100197};
    case ERewardType::credit: return {"gold", 100198};
    // Items end up here too. The caller treats them before asking and tests the name for null,
    // since a std::string cannot be built from a null pointer.
    default: return {nullptr, 0};
  }
}

void ChapterAttribution(const std::string& event) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent, event);
}

}  // namespace

// ---- reward line ----

RewardLine::UiPopupChapterMissionRewardItem(const UiPopupChapterMissionRewardItem& other)
    : IScrollViewItem(other), uiItem(other.uiItem), labelName(other.labelName), labelValue(other.labelValue) {}

// The icon is set without a count, because the amount stands in the line's own value label.
void RewardLine::Set(int32_t itemKey, const std::string& name, const std::string& value) {
  if (uiItem) uiItem->Set(itemKey);
  X::SetText(labelName, name);
  X::SetText(labelValue, value);
}

void RewardLine::SetResource(const std::string& resourceType, const std::string& name, const std::string& value) {
  // The count of 0 is a filler: the real amount is the text in labelValue.
  if (uiItem) uiItem->SetResource(resourceType, 0);
  X::SetText(labelName, name);
  X::SetText(labelValue, value);
}

void RewardLine::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(uiItem);
  v(labelName);
  v(labelValue);
}

// ---- one chapter mission ----

MissionReward::UiPopupChapterMissionReward(const UiPopupChapterMissionReward& other)
    : PopupContent(other), IScrollViewController(other), buttonClose(other.buttonClose), buttonMove(other.buttonMove),
      buttonRecieve(other.buttonRecieve), labelTitle(other.labelTitle), labelInfo(other.labelInfo),
      labelProgress(other.labelProgress), labelRewardTitle(other.labelRewardTitle), labelMove(other.labelMove),
      labelRecieve(other.labelRecieve), progressBar(other.progressBar), itemTemplate(other.itemTemplate),
      scrollView(other.scrollView) {}

// InitializePage() gave the scroll view a plain pointer to this popup as its controller. It is
// taken back here so that a scroll view that outlives the popup does not call into a destroyed
// object.
MissionReward::~UiPopupChapterMissionReward() {
  if (scrollView) scrollView->SetController(nullptr);
}

void MissionReward::InitializePage() {
  PopupContent::InitializePage();
  // The scroll view's controller, the fixed texts and the close handler are set once; whatever
  // depends on the mission is redone in each Set().
  if (_built) return;
  _built = true;
  ChapterRewardShow(itemTemplate, false);
  X::SetLocalized(labelTitle, 106109);
  X::SetLocalized(labelRewardTitle, 102304);
  X::SetLocalized(labelRecieve, 101552);
  X::SetLocalized(labelMove, 101854);
  // From here on the scroll view asks this popup for its lines, through OnBuildScrollViewData()
  // and OnUpdateScrollViewInstance().
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<MissionReward> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// Shows one mission: its progress, then either the claim or the move button, and its rewards. The
// rewards are first gathered in _rewardList, and the scroll view then reads that list back through
// the two controller methods, so the build call comes last.
void MissionReward::Set(const std::shared_ptr<T::ChapterMission>& mission) {
  _mission = mission;
  // Cleared before the null test: a second Set() would otherwise add to the old rewards, and a
  // null mission would rebuild the old lines.
  _rewardList.clear();
  if (!mission) {
    if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
    return;
  }
  X::SetText(labelInfo, X::Description(*mission));
  const bool ready = mission->IsReadyToReward();
  ChapterRewardShow(buttonMove, !ready);
  ChapterRewardShow(buttonRecieve, ready);
  const int32_t target = mission->MaxValue();
  // A ready mission is drawn full: with a target of 3 the bar stands at 3 whatever CurrentValue()
  // gives. An unready one shows its real count.
  const int32_t current = ready ? target : mission->CurrentValue();
  if (progressBar) {
    progressBar->SetMinMax(0, target);
    progressBar->SetValue(current);
  }
  X::SetText(labelProgress, X::ToNumberWithComma(X::MissionDisplayValue(*mission, current)) + "/" +
                                X::ToNumberWithComma(X::MissionDisplayValue(*mission, target)));

  Engine::Ref<MissionReward> self(this);
  const int32_t key = mission->MissionId;
  // Bound on each Set() and not in InitializePage(), because the handler captures the key of this
  // mission. The claim call takes a list, so the single key is wrapped in one.
  X::SetClickEvent(buttonRecieve, [self, key] {
    Zov::Scene::Ui::SendFor(self,
        std::make_shared<W::GetChapterMissionReward>(std::vector<int32_t>{key}), nullptr,
        [self](W::GetChapterMissionReward&) { self->Close(); }, nullptr, LockType::Delayed);
  });
  X::SetClickEvent(buttonMove, [self] {
    // The mission is read from the popup at the time of the tap, so the handler follows the latest
    // Set().
    if (!self || !self->_mission) return;
    const auto* row = self->_mission->TableItem();
    // Without a table row or a shortcut of at least 1 there is nowhere to go, and the button just
    // closes the popup.
    if (!row || row->SHORTCUT < 1) {
      self->Close();
      return;
    }
    self->_mission->RunShortcut();
  });

  // A mission without a table row leaves the list empty, and the popup shows no reward lines.
  if (const auto* row = mission->TableItem()) {
    const std::pair<ERewardType, int32_t> resources[] = {{ERewardType::mineral, row->R1},
                                                         {ERewardType::metal, row->R2},
                                                         {ERewardType::gas, row->R3},
                                                         {ERewardType::silver, row->R4},
                                                         {ERewardType::credit, row->CREDIT}};
    for (const auto& [type, amount] : resources) {
      // Resources have no id, so the key is 0 and the type alone identifies them. An amount of 0
      // gets no line.
      if (amount > 0) _rewardList.emplace_back(type, amount, 0);
    }
    for (const auto& item : Zov::Table::Manager::item_group_reward.GetRewardItems(row->REWARD_GROUP)) {
      // The order is type, amount, key: the item's count goes second and its id last.
      _rewardList.emplace_back(ERewardType::item, item.Count, item.Id);
    }
  }
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
}

void MissionReward::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!itemTemplate) return;
  // Every line uses the same template, so the template is pushed once per reward: three rewards
  // give three entries. The position in this list is the index that OnUpdateScrollViewInstance()
  // receives.
  for (size_t i = 0; i < _rewardList.size(); ++i) buildMeta.push_back(itemTemplate);
}

void MissionReward::OnUpdateScrollViewInstance(int index,
                                               const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The negative test has to come before the cast, which would turn -1 into a huge unsigned
  // number. An index outside the list leaves the line untouched.
  if (index < 0 || static_cast<size_t>(index) >= _rewardList.size()) return;
  auto line = item.As<RewardLine>();
  if (!line) return;
  const auto& reward = _rewardList[static_cast<size_t>(index)];
  const std::string amount = X::ToNumberWithComma(reward.value);
  if (reward.type == ERewardType::item) {
    const auto* row = Zov::Table::Manager::item_base.GetItem(reward.key);
    // An item missing from the table still gets its icon and amount, only with an empty name.
    line->Set(reward.key, row ? row->NAME() : std::string(), amount);
    return;
  }
  const auto [resource, text] = ChapterRewardResource(reward.type);
  if (resource) line->SetResource(resource, ToLocalize(text), amount);
}

void MissionReward::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonMove);
  v(buttonRecieve);
  for (auto* label : {&labelTitle, &labelInfo, &labelProgress, &labelRewardTitle, &labelMove, &labelRecieve}) v(*label);
  v(progressBar);
  v(itemTemplate);
  v(scrollView);
}

// ---- the chapter's reward ----

ChapterReward::UiPopupChapterReward(const UiPopupChapterReward& other)
    : PopupContent(other), labelChapterComplete(other.labelChapterComplete),
      labelChapterNumber(other.labelChapterNumber), labelComplete(other.labelComplete),
      labelRewardInfo(other.labelRewardInfo), labelConfirm(other.labelConfirm), tableReward(other.tableReward),
      rewardTemplate(other.rewardTemplate), buttonConfirm(other.buttonConfirm) {}

ChapterReward::~UiPopupChapterReward() = default;

void ChapterReward::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  // Only clones of the template are shown; AddRewardItem() makes them.
  ChapterRewardShow(rewardTemplate, false);
  X::SetLocalized(labelChapterComplete, 106111);
  X::SetLocalized(labelRewardInfo, 106253);
  X::SetLocalized(labelConfirm, 101656);
  Engine::Ref<ChapterReward> self(this);
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
}

void ChapterReward::OnOpen() {
  PopupContent::OnOpen();
  ReportTriggerUI("UiPopupChapterReward", true);
}

void ChapterReward::OnSleep() {
  // The icons go back to the pool before the popup rests, ready for the next Set().
  PushAll();
  PopupContent::OnSleep();
}

// Fills the popup from the server's answer, and remembers the chapter number and its ending
// shortcut group for OnClose(), which uses both.
void ChapterReward::Set(int32_t chapterNumber, const RewardMap& resources, const RewardMap& items,
                        const std::string& chapterString) {
  _chapterNumber = chapterNumber;
  // Reset before the search, so a chapter without a row does not inherit the group of the chapter
  // shown before.
  _endingShortcutGroup = 0;
  // The search is by chapter number and not by table key, so it goes through the rows and takes
  // the first match.
  for (const auto& entry : Zov::Table::Manager::chapter_base.dicData) {
    if (!entry.value || entry.value->CHAPTER_NO != chapterNumber) continue;
    _endingShortcutGroup = entry.value->ENDING_SHORTCUT_GROUP;
    break;
  }
  // Chapter 3 reports "ch1-3 complete"; chapters other than 3 and 4 report nothing.
  if (chapterNumber == 3 || chapterNumber == 4) ChapterAttribution("ch1-" + std::to_string(chapterNumber) + " complete");
  X::SetText(labelComplete, Zov::Text::Format(ToLocalize(106110), chapterString));
  X::SetText(labelChapterNumber, chapterString);
  // Takes back the icons of an earlier Set() first, so they are reused and not shown beside the
  // new ones.
  PushAll();
  // The answer calls this resource "credit" while the icons know it as "gold", so the key is
  // translated here; other keys pass unchanged.
  for (const auto& [key, amount] : resources) AddRewardItem(amount, key == "credit" ? "gold" : key, false);
  for (const auto& [key, amount] : items) AddRewardItem(amount, key, true);
  if (tableReward) tableReward->Reposition();
}

// Reuses a pooled icon or clones the template, then puts it in the table. If there is neither, the
// reward is skipped. The new position is not worked out here: Set() repositions the table once
// after the last icon.
void ChapterReward::AddRewardItem(int64_t count, const std::string& key, bool isItem) {
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> icon;
  if (!_pooledRewardItems.empty()) {
    icon = _pooledRewardItems.back();
    _pooledRewardItems.pop_back();
  } else if (rewardTemplate) {
    icon = Engine::Instantiate(rewardTemplate->sceneObject())->GetComponent<Zov::Scene::Ui::Content::UiItem>();
  }
  if (!icon) return;
  visibleRewardItems.push_back(icon);
  if (tableReward) icon->transform()->SetParent(tableReward->transform(), false);
  // Position and scale are reset for clones and pooled icons alike, so nothing from an earlier use
  // carries over.
  icon->transform()->localPosition(Engine::Vector3{0, 0, 0});
  icon->transform()->localScale(Engine::Vector3{1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(icon);
  if (isItem) {
    icon->Set(key, count);
  } else {
    icon->SetResource(key, count);
  }
}

void ChapterReward::PushAll() {
  for (const auto& icon : visibleRewardItems) {
    // Empty references are dropped here, so the pool holds only icons that can be handed out
    // again.
    if (!icon) continue;
    DevKit_::UI_::ParkOwnClone(icon);
    _pooledRewardItems.push_back(icon);
  }
  visibleRewardItems.clear();
}

// Does its reports and the ending shortcut while the values from Set() are still there, then
// clears them and lets the base close. Chapter 3 reports "ChapterReceiveReward:3".
void ChapterReward::OnClose() {
  Zov::Scene::Ui::Content::Module::ReportTriggerSelect(Zov::Text::Format("ChapterReceiveReward:{0}", _chapterNumber));
  ReportTriggerUI("UiPopupChapterReward", false);
  // Zero means that the chapter has no ending shortcut, so no group runs and nothing is sent to
  // the server.
  if (_endingShortcutGroup != 0) {
    RunShortcutGroupNamed(std::to_string(_endingShortcutGroup), [] {
      // Sent from the callback given to the shortcut group and not directly from here. The
      // callback captures nothing, so it does not depend on this popup still existing when it
      // runs.
      Net::Web::Manager::Send(std::make_shared<W::SetChapterCutsceneWatched>(), LockType::Delayed);
    });
  }
  _chapterNumber = 0;
  // Cleared so that another close without a new Set() does not run the ending a second time.
  _endingShortcutGroup = 0;
  PopupContent::OnClose();
}

void ChapterReward::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* label : {&labelChapterComplete, &labelChapterNumber, &labelComplete, &labelRewardInfo, &labelConfirm}) {
    v(*label);
  }
  v(tableReward);
  v(rewardTemplate);
  v(buttonConfirm);
  // Clones in use and in the pool are both held by this popup, so both lists are visited along
  // with the template fields.
  for (auto& icon : visibleRewardItems) v(icon);
  for (auto& icon : _pooledRewardItems) v(icon);
}

}  // namespace Zov::Scene::Ui::Content::Chapter
