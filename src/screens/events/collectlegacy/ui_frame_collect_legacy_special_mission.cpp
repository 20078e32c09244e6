/*
 * Shows an event's open missions in a scroll view, one row for each mission kind. Refresh reads
 * the event's data from the store, reduces it with Listed to the lowest unfinished step of each
 * kind, keeps copies of those missions and rebuilds the scroll view. The scroll view then calls
 * back for the row templates and for the filling of single rows by index into that kept list. A
 * row loads its own look on its first fill, and its buttons act on the mission it holds when
 * clicked.
 */
#include "screens/events/collectlegacy/ui_frame_collect_legacy_special_mission.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/store/categories/event.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "data/tables/reward_tables.h"
#include "data/state/base/inventory_targets.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "core/ui/ui_frame_extension.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/ui_content_page.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

namespace {

using Flag = Zov::Data::Target::Mission::FlagType;

// The mission row registers no fields, since BindAppearance takes its widgets from the look; the
// list frame does register its scroll view and row template.
const bool kCollectSpecialMissionTypes = [] {
  using Engine::TemplateTypes;
  using Row = UiFrameCollectLegacySpecialMissionList;
  TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>();
  using List = UiFrameCollectLegacySpecialMission;
  TemplateTypes::Register<UiFrameCollectLegacySpecialMissionRow>(UiFrameCollectLegacySpecialMissionRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>();
  TemplateTypes::Register<List>(List::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollviewMission", &List::scrollviewMission)
      .Field("uiframeMissionItem", &List::uiframeMissionItem);
  return true;
}();

// The item information popup lives with the reward screens, above these: it
// is opened by its class name and given the item in a message.
constexpr const char* kCsmItemInfoPopup = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupItemInfo";

// The message is matched by name and carries an id and count pair, so the compiler does not check
// it against the receiver: a change of name or payload has to be made on both sides.
void OpenCollectItemInfo(int32_t id, int32_t count) {
  const auto type = Zov::UI_::FrameClassByName(kCsmItemInfoPopup);
  if (!type) return;  // the look-up logged the missing popup
  if (auto popup = Zov::UI_::OpenPopUp(*type, false, true)) {
    Engine::Messages::Send(popup->sceneObject(), "SetContents", std::pair<int32_t, int32_t>(id, count));
  }
}

// A null widget is ignored, which lets rows without a look go through the same calls.
template <class W>
void CsmShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- a mission row ----

UiFrameCollectLegacySpecialMissionList::UiFrameCollectLegacySpecialMissionList(
    const UiFrameCollectLegacySpecialMissionList& other)
    : UiFrame(other),
      buttonComplete(other.buttonComplete),
      buttonMove(other.buttonMove),
      buttonRecieve(other.buttonRecieve),
      labelNum(other.labelNum),
      labelProgressValue(other.labelProgressValue),
      labelTitle(other.labelTitle),
      progressbar(other.progressbar),
      table(other.table),
      widgetReward(other.widgetReward),
      _appearanceLoader(other._appearanceLoader) {}

UiFrameCollectLegacySpecialMissionList::~UiFrameCollectLegacySpecialMissionList() = default;

void UiFrameCollectLegacySpecialMissionList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonComplete), v(buttonMove), v(buttonRecieve), v(labelNum), v(labelProgressValue), v(labelTitle);
  v(progressbar), v(table), v(widgetReward), v(_appearanceLoader);
  _poolReward.Visit(v);
}

// The flag is set before loading, so a look that fails to load is not tried again on each fill.
// The widgets then stay as they were, which is why the users below test them for null.
void UiFrameCollectLegacySpecialMissionList::BindAppearance() {
  (void)kCollectSpecialMissionTypes;
  if (_appearanceBound) return;
  _appearanceBound = true;
  using DevKit_::Button_::ElementButton;
  // Without its look (the loader logs a missing one) the row shows nothing.
  const auto look = DevKit_::UI_::_Appearance::LoadAppearanceOn(*this, _appearanceLoader, kAppearance);
  if (!look) return;
  buttonComplete = look->Get<ElementButton>("buttonComplete");
  buttonMove = look->Get<ElementButton>("buttonMove");
  buttonRecieve = look->Get<ElementButton>("buttonRecieve");
  labelNum = look->Get<Widgets::Label>("labelNum");
  labelProgressValue = look->Get<Widgets::Label>("labelProgressValue");
  labelTitle = look->Get<Widgets::Label>("labelTitle");
  progressbar = look->Get<DevKit_::ProgressBar_::ElementProgressBarInt>("progressbar");
  table = look->Get<Widgets::Table>("table");
  widgetReward = look->Get<Widgets::Widget>("widgetReward");
  const Engine::Ref<UiFrameCollectLegacySpecialMissionList> self(this);
  // The handlers are set once but read _mission and _eventCode at the click, so a row reused for
  // another mission acts on the one it shows now.
  if (buttonMove) buttonMove->onClick.Set([self] {
      if (self) Zov::Scene::Ui::RunShortcut(self->_mission.ShortcutType, self->_mission.Shortcut);
    });
  if (buttonRecieve) buttonRecieve->onClick.Set([self] {
      if (!self) return;
      Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::CollectLegacyGetDailyMissionReward>(
                                       self->_eventCode, self->_mission.ID),
                                   Zov::Scene::Ui::LockType::Delayed);
    });
}

void UiFrameCollectLegacySpecialMissionList::Set(int32_t event_code, const DailyMission& mission) {
  namespace X = Zov::Scene::Ui::Extension;
  BindAppearance();
  _eventCode = event_code;
  // Must be stored before RefreshItem, which reads the reward group from it.
  _mission = mission;
  RefreshItem();
  // The buttons pass drags on to the list's scroll view.
  const auto scroll = sceneObject()->GetComponentInParent<Widgets::ScrollView>();
  // GetOrAddComponent keeps repeated fills from stacking drag components; the scroll view is
  // assigned again each time. Outside a scroll view the buttons are left alone.
  for (const auto& button : {buttonMove, buttonRecieve, buttonComplete}) {
    if (!button || !scroll) continue;
    if (auto drag = button->sceneObject()->GetOrAddComponent<Widgets::DragScrollView>()) drag->scrollView = scroll;
  }
  // At most one of the three buttons is visible after this, and each case sets all three because a
  // reused row still has the visibility of its last mission.
  switch (mission.State()) {
    case Flag::Processing:
      CsmShow(buttonMove, true), CsmShow(buttonRecieve, false), CsmShow(buttonComplete, false);
      break;
    case Flag::ReadyToReward:
      CsmShow(buttonMove, false), CsmShow(buttonRecieve, true), CsmShow(buttonComplete, false);
      break;
    case Flag::Complete:
      CsmShow(buttonMove, false), CsmShow(buttonRecieve, false), CsmShow(buttonComplete, true);
      break;
    default:
      // No action for this state: a reused row must not keep the move or
      // claim of the mission it showed before.
      CsmShow(buttonMove, false), CsmShow(buttonRecieve, false), CsmShow(buttonComplete, false);
      break;
  }
  // The last argument is an integer division that drops the final three digits of the code: 12034
  // gives 12.
  X::SetText(labelTitle, X::Description(mission.MaxValue, mission.Code, Zov::Extension::ToLocalize(mission.TargetString),
                                        mission.DescriptionStringKey, mission.TargetInt, mission.Code / 1000));
  // Shows the step against the highest step found for this mission's ID, for example "2/5".
  X::SetText(labelNum, Zov::Text::Format("{0}/{1}", mission.Step,
                                         Zov::Table::Manager::event_collect_mission.GetMaxStep(mission.ID)));
  // The range is set before the value, since it changes with the mission. The label below prints
  // the progress as it is, without limiting it to the goal.
  if (progressbar) progressbar->SetMinMax(0, mission.Goal).SetValue(mission.ProgressValue);
  X::SetText(labelProgressValue, X::ToNumberWithComma(mission.ProgressValue) + "/" + X::ToNumberWithComma(mission.Goal));
}

std::vector<Engine::Ref<Widgets::Widget>> UiFrameCollectLegacySpecialMissionList::Rewards() const {
  return _poolReward.Shown();
}

// Fills the reward widgets from the mission's reward group, taking them from the pool so that a
// refill reuses them. If the pool yields no widget the loop ends and the rest of the group is not
// shown.
void UiFrameCollectLegacySpecialMissionList::RefreshItem() {
  BindAppearance();
  _poolReward.Reset(widgetReward);
  const auto scroll = sceneObject()->GetComponentInParent<Widgets::ScrollView>();
  const auto parent = table ? table->transform() : Engine::Ref<Engine::Transform>();
  for (const auto& item : Zov::Table::Manager::item_group_reward.GetRewardItems(_mission.RewardGroup)) {
    auto reward = _poolReward.Next(widgetReward, parent);
    if (!reward) break;
    // Puts the widget after its siblings, so the order follows the reward group even when the pool
    // returns reused widgets.
    reward->transform()->SetAsLastSibling();
    auto slot = reward->sceneObject()->GetComponentInChildren<Zov::Scene::Ui::Content::UiItem>(true);
    if (!slot) continue;
    // A reused slot shows this item; its click names the item of this fill.
    slot->Set(item.Id);
    if (scroll) {
      if (auto drag = slot->sceneObject()->GetOrAddComponent<Widgets::DragScrollView>()) drag->scrollView = scroll;
    }
    // Copied by value because the click comes long after the loop's item reference is gone.
    const int32_t id = item.Id, count = item.Count;
    slot->OnClickAction([id, count](int32_t) { OpenCollectItemInfo(id, count); });
  }
  // Done once after the loop, when all the rewards are in place.
  if (table) table->Reposition();
}

// ---- the mission list ----

Engine::Ref<UiFrameCollectLegacySpecialMissionList> UiFrameCollectLegacySpecialMissionRow::Item() {
  return GetComponent<UiFrameCollectLegacySpecialMissionList>();
}

// The kept missions are not copied, so the copy's list is empty until Set or Refresh.
UiFrameCollectLegacySpecialMission::UiFrameCollectLegacySpecialMission(const UiFrameCollectLegacySpecialMission& other)
    : UiFrame(other), IUiFrameHandler(other), IScrollViewController(other), scrollviewMission(other.scrollviewMission), uiframeMissionItem(other.uiframeMissionItem) {}

// The scroll view holds a plain pointer to this frame from Initialize on. It is cleared here as
// well as in OnDestroy, so that no later callback reaches a destroyed controller.
UiFrameCollectLegacySpecialMission::~UiFrameCollectLegacySpecialMission() {
  if (scrollviewMission) scrollviewMission->SetController(nullptr);
}

void UiFrameCollectLegacySpecialMission::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollviewMission), v(uiframeMissionItem);
}

void UiFrameCollectLegacySpecialMission::Awake() {
  UiFrame::Awake();
  (void)kCollectSpecialMissionTypes;
  // The template itself stays hidden; only the rows made from it are shown.
  CsmShow(uiframeMissionItem, false);
  if (scrollviewMission) scrollviewMission->Initialize(this);
}

void UiFrameCollectLegacySpecialMission::OnDestroy() {
  if (scrollviewMission) scrollviewMission->SetController(nullptr);
  UiFrame::OnDestroy();
}

// Indices without a scene object or without a mission row are skipped, so a position in the result
// need not equal the mission's index in the list.
std::vector<Engine::Ref<UiFrameCollectLegacySpecialMissionList>> UiFrameCollectLegacySpecialMission::Rows() const {
  std::vector<Engine::Ref<UiFrameCollectLegacySpecialMissionList>> rows;
  if (!scrollviewMission) return rows;
  for (int i = 0; i < scrollviewMission->ItemCount(); ++i) {
    auto object = scrollviewMission->GetSceneObjectByIndex(i);
    if (auto row = object ? object->GetComponent<UiFrameCollectLegacySpecialMissionList>()
                          : Engine::Ref<UiFrameCollectLegacySpecialMissionList>()) {
      rows.push_back(row);
    }
  }
  return rows;
}

void UiFrameCollectLegacySpecialMission::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  const auto row = uiframeMissionItem ? uiframeMissionItem->GetComponent<UiFrameCollectLegacySpecialMissionRow>()
                                      : Engine::Ref<UiFrameCollectLegacySpecialMissionRow>();
  if (!row) return;
  // The same template is added once per mission: three missions give three entries, told apart
  // later only by their index. Without a template nothing is added.
  for (size_t i = 0; i < _eventMissionTableItemList.size(); ++i) buildMeta.push_back(row);
}

void UiFrameCollectLegacySpecialMission::OnUpdateScrollViewInstance(
    int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  const auto row = item.As<UiFrameCollectLegacySpecialMissionRow>();
  const auto mission = row ? row->Item() : Engine::Ref<UiFrameCollectLegacySpecialMissionList>();
  // The index must fit the list kept by the last Refresh; other indices leave the row unchanged.
  if (!mission || index < 0 || static_cast<size_t>(index) >= _eventMissionTableItemList.size()) return;
  mission->Set(_eventCode, _eventMissionTableItemList[static_cast<size_t>(index)]);
  // A row made now draws in order with the rest of the page.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(shell->transform());
  }
}

// Reduces the missions to one per kind. With kind 2 at step 1 complete, step 2 ready and step 3 in
// progress, and kind 1 at step 4 in progress, the result is kind 1 step 4, then kind 2 step 2. On
// equal steps the earlier entry wins.
std::vector<UiFrameCollectLegacySpecialMission::DailyMission> UiFrameCollectLegacySpecialMission::Listed(
    const std::vector<DailyMission>& missions) {
  std::map<int32_t, const DailyMission*> lowest;  // by kind, so in kind order
  for (const auto& mission : missions) {
    // Skipped before the map is touched, so a kind with only completed missions gets no null entry
    // that the copy loop would dereference.
    if (mission.State() == Flag::Complete) continue;
    auto& held = lowest[mission.Kind];
    if (!held || mission.Step < held->Step) held = &mission;
  }
  std::vector<DailyMission> out;
  // Copies the missions, because the pointers are valid only as long as the caller's vector.
  for (const auto& [kind, mission] : lowest) out.push_back(*mission);
  return out;
}

UiFrameCollectLegacySpecialMission& UiFrameCollectLegacySpecialMission::Set(int32_t event_code) {
  _eventCode = event_code;
  Refresh();
  return *this;
}

void UiFrameCollectLegacySpecialMission::Refresh() {
  // Cleared first, so an event without data or missions shows an empty list instead of the
  // previous event's rows.
  _eventMissionTableItemList.clear();
  if (const auto target = Zov::Data::Manager::Event::EventCollect()) {
    const auto& data = target->Data();
    const auto it = data.find(_eventCode);
    if (it != data.end() && it->second.Missions) _eventMissionTableItemList = Listed(*it->second.Missions);
  }
  if (scrollviewMission) scrollviewMission->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
}

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy
