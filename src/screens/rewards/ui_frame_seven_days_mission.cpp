// The seven-day and comeback mission frames and their category tabs.
#include "screens/rewards/ui_frame_seven_days_mission.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "data/records/mission_records.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/mission.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/rewards/ui_frame_day_item.h"
#include "screens/rewards/ui_frame_seven_days_mission_list.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Table::MissionKind;
using SevenCategory = SlotItem::UiFrameSevenDaysCategoryItem;
using SevenDayTab = SlotItem::UiFrameDayItem;
using SevenBase = UiFrameSevenDaysMissionBase;
using SevenFrame = UiFrameSevenDaysMission;
using ComebackFrame = UiFrameComebackMission;

// The lambda runs once during static initialisation, and the bool exists only to give it something
// to initialise. The shared frame is registered under a literal because its class has no FullName;
// the two derived frames name it as their parent and add just their own fields.
const bool kSevenDaysFrameTypes = [] {
  TemplateTypes::Register<SevenCategory>(SevenCategory::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelTitleOn", &SevenCategory::labelTitleOn)
      .Field("labelTitleOff", &SevenCategory::labelTitleOff)
      .Field("labelNew", &SevenCategory::labelNew)
      .Field("spriteNew", &SevenCategory::spriteNew);
  TemplateTypes::Register<SevenBase>("Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameSevenDaysMissionBase")
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &SevenBase::widgetRoot)
      .Field("uiframePoint", &SevenBase::uiframePoint)
      .Field("dayTemplate", &SevenBase::dayTemplate)
      .Field("scrollviewDay", &SevenBase::scrollviewDay)
      .Field("togglegroupDay", &SevenBase::togglegroupDay)
      .Field("categoryTemplate", &SevenBase::categoryTemplate)
      .Field("scrollviewCategory", &SevenBase::scrollviewCategory)
      .Field("togglegroupCategory", &SevenBase::togglegroupCategory)
      .Field("uiframeMissionList", &SevenBase::uiframeMissionList);
  TemplateTypes::Register<SevenFrame>(SevenFrame::FullName)
      .Inherits<SevenBase>()
      .Field("widgetLock", &SevenFrame::widgetLock)
      .Field("labelLock", &SevenFrame::labelLock);
  TemplateTypes::Register<ComebackFrame>(ComebackFrame::FullName).Inherits<SevenBase>();
  return true;
}();

template <class C>
void SevenFrameShow(const Engine::Ref<C>& c, bool shown) {
  // A null ref is skipped, so callers can pass optional widgets without testing them first.
  if (c) c->sceneObject()->SetActive(shown);
}

// The kind's missions that have a table row; none while the store has no list.
std::vector<std::shared_ptr<T::SevenDaysMission>> SevenFrameMissions(MissionKind kind, bool& hasList) {
  std::vector<std::shared_ptr<T::SevenDaysMission>> out;
  auto missions = Zov::Data::Manager::Mission::Missions();
  const auto* list = missions ? missions->GetMissionList(kind) : nullptr;
  // Tells "the store has no list" apart from "the list is empty", which the returned vector alone
  // can't show.
  hasList = list != nullptr;
  if (!list) return out;
  for (const auto& mission : *list) {
    // The cast also filters: a null entry or a mission of another type gives null and is left out,
    // so callers can use each returned pointer untested.
    auto seven = std::dynamic_pointer_cast<T::SevenDaysMission>(mission);
    if (seven && seven->BaseTableItem()) out.push_back(seven);
  }
  return out;
}

std::shared_ptr<Zov::Data::Source::Packet::SevenDaysMissionReward> SevenFrameRewardInfo(MissionKind kind) {
  auto missions = Zov::Data::Manager::Mission::Missions();
  // Null when there is no mission store, and then IsLockedDay treats no day as locked.
  return missions ? missions->GetCurrentSenveDaysMissionRewardInfo(kind) : nullptr;
}

}  // namespace

// ---- category tab ----

SevenCategory::UiFrameSevenDaysCategoryItem(const UiFrameSevenDaysCategoryItem& other)
    : IScrollViewItem(other), labelTitleOn(other.labelTitleOn), labelTitleOff(other.labelTitleOff),
      labelNew(other.labelNew), spriteNew(other.spriteNew) {}

void SevenCategory::Awake() {
  IScrollViewItem::Awake();
  // The letter is written once; later only the visibility of spriteNew changes.
  X::SetText(labelNew, "N");
}

// Both the selected and the unselected label get the same text, so the title doesn't change when
// the tab is toggled. The id is a CATEGORY value collected by InitializePage.
SevenCategory& SevenCategory::SetMissionType(int32_t textId) {
  X::SetLocalized(labelTitleOn, textId);
  X::SetLocalized(labelTitleOff, textId);
  return *this;
}

SevenCategory& SevenCategory::SetEnableNewIcon(bool enableIcon) {
  SevenFrameShow(spriteNew, enableIcon);
  return *this;
}

void SevenCategory::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelTitleOn);
  v(labelTitleOff);
  v(labelNew);
  v(spriteNew);
}

// ---- the shared frame ----

SevenBase::UiFrameSevenDaysMissionBase(const UiFrameSevenDaysMissionBase& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), uiframePoint(other.uiframePoint),
      dayTemplate(other.dayTemplate), scrollviewDay(other.scrollviewDay), togglegroupDay(other.togglegroupDay),
      categoryTemplate(other.categoryTemplate), scrollviewCategory(other.scrollviewCategory),
      togglegroupCategory(other.togglegroupCategory), uiframeMissionList(other.uiframeMissionList),
      _kind(other._kind) {}

// Prepares everything that stays the same for the frame's life: the day and category lists from
// the table, the listeners and the mission binding. No tabs are made here; day tabs wait for the
// first OnWakeUp and category tabs for the first selected day.
void SevenBase::InitializePage() {
  UiPageForZov::InitializePage();
  // A second call stops here, because running on would add the reposition listeners and the
  // mission binding again.
  if (_built) return;
  _built = true;
  SevenFrameShow(widgetRoot, false);
  SevenFrameShow(dayTemplate, false);
  SevenFrameShow(categoryTemplate, false);
  const int32_t kind = static_cast<int32_t>(Kind());
  // Groups the kind's rows by day, with each type kept once in table order. For example, day 1
  // rows with types 3, 3 and 5 give the types {3, 5}, and the titles come from the first type 3
  // row and the first type 5 row.
  for (const auto& entry : Zov::Table::Manager::mission_7days.dicData) {
    const auto* row = entry.value;
    if (!row || row->KIND != kind) continue;
    // The test has to come before the subscripts below, since std::map creates a missing entry on
    // access and the day would then never reach _days.
    if (!_missionTypes.count(row->DAYS)) {
      _days.push_back(row->DAYS);
      _missionTypes[row->DAYS];
      _missionTypeNames[row->DAYS];
    }
    auto& types = _missionTypes[row->DAYS];
    if (std::find(types.begin(), types.end(), row->TYPE) == types.end()) {
      // The two lists grow together, so entry i of the names is the title for entry i of the
      // types. CreateCategoryTab and RefreshTab rely on that pairing.
      types.push_back(row->TYPE);
      _missionTypeNames[row->DAYS].push_back(row->CATEGORY);
    }
  }
  _currentMissionTypes.clear();
  _isCreateMenu = false;
  // An index of -1 means nothing is selected, and RefreshTab does nothing while either index is
  // -1.
  _selectedDayItemIndex = -1;
  _selectedMissionTypeItemIndex = -1;
  _isOpenFrame = true;
  Engine::Ref<SevenBase> self(this);
  // Ties each toggle group's table to its scroll view, so that laying out the tabs again also
  // resets the scroll. Either one may be absent.
  for (const auto& [group, view] : {std::pair{togglegroupDay, scrollviewDay},
                                    std::pair{togglegroupCategory, scrollviewCategory}}) {
    auto table = group ? group->sceneObject()->GetComponent<Widgets::Table>() : Engine::Ref<Widgets::Table>();
    if (!table) continue;
    // The listener needs a ref of its own because the pairs are temporaries that end with the
    // loop.
    Engine::Ref<Widgets::ScrollView> scroll = view;
    table->onReposition.AddListener([scroll] {
      if (scroll) scroll->ResetPosition();
    });
  }
  if (togglegroupCategory) {
    togglegroupCategory->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnToggleCategoryChangeToTrue(index);
    });
  }
  if (togglegroupDay) {
    togglegroupDay->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnToggleDayChangeToTrue(index);
    });
  }
  InitializeLockMessage();
  // The handler registered here is what fills and reveals the frame; OnWakeUp only prepares the
  // day tabs and sends a request.
  EventHandlerExtensions::BindEvent<T::Missions>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::Missions>& missions) {
        if (self) self->OnUpdateMissionsData(missions);
      },
      EventBind::WakeUpAndSleep);
}

// Day tabs are made on the first wake and kept afterwards, while the mission list is requested on
// each wake. Setting _isOpenFrame makes the next data update choose a day again instead of keeping
// an old selection.
void SevenBase::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  _isOpenFrame = true;
  if (_isCreateMenu) {
    if (scrollviewDay) scrollviewDay->ResetPosition();
  } else {
    _isCreateMenu = true;
    for (int32_t day : _days) {
      // Neither ref changes inside the loop, so if one is missing there is no point in trying the
      // other days.
      if (!dayTemplate || !togglegroupDay) break;
      auto tab = Engine::Instantiate(dayTemplate->sceneObject())->GetComponent<SevenDayTab>();
      if (!tab) continue;
      tab->transform()->SetParent(togglegroupDay->transform(), false);
      tab->transform()->localPosition(Engine::Vector3{0, 0, 0});
      tab->transform()->localScale(Engine::Vector3{1, 1, 1});
      tab->sceneObject()->SetActive(true);
      tab->SetDay(day).SetEnableNewIcon(false);
      // The tab's position matters later: OnUpdateMissionsData reads tab i as day i + 1. The days
      // therefore have to run 1, 2, 3 and so on in table order.
      _visibleDay.push_back(tab);
    }
    if (togglegroupDay) {
      // Layout and refresh come after the loop, once all the new tabs are children of the group.
      if (auto table = togglegroupDay->sceneObject()->GetComponent<Widgets::Table>()) table->Reposition();
      togglegroupDay->Refresh();
    }
  }
  Net::Web::Manager::Send(std::make_shared<W::MissionList>(), LockType::Delayed);
}

// Dropping the selection makes RefreshTab a no-op until the next update picks a day. Hiding
// widgetRoot keeps old content from showing on the next wake, because only OnUpdateMissionsData
// turns it on again.
void SevenBase::OnSleep() {
  _selectedDayItemIndex = -1;
  _selectedMissionTypeItemIndex = -1;
  if (uiframePoint) uiframePoint->AllPush();
  SevenFrameShow(widgetRoot, false);
  UiPageForZov::OnSleep();
}

bool SevenBase::IsLockedDay(int index) const {
  auto info = SevenFrameRewardInfo(Kind());
  // The index counts from 0 and days is a number of open days: with days at 3, indexes 0 to 2 are
  // open and index 3 is locked. Without reward info nothing counts as locked.
  return info && index >= info->days;
}

// Redraws the whole frame after a mission change: point bar, day tabs, then the chosen day's
// content. The argument is not used; the data is read from the mission store, as in the other
// methods.
void SevenBase::OnUpdateMissionsData(const std::shared_ptr<T::Missions>&) {
  SevenFrameShow(widgetRoot, true);
  // The bar gets no animation on the first update after waking, and is animated on later ones
  // while the frame stays awake.
  if (uiframePoint) uiframePoint->Refresh(!_isOpenFrame, Kind());
  bool hasList = false;
  const auto missions = SevenFrameMissions(Kind(), hasList);
  for (size_t i = 0; i < _visibleDay.size(); ++i) {
    const auto& tab = _visibleDay[i];
    if (!tab) continue;
    const bool locked = IsLockedDay(static_cast<int>(i));
    tab->SetLock(locked);
    // A locked day gets no new mark even if one of its missions is ready. Days counts from 1, so
    // tab 0 looks for missions with Days equal to 1.
    const bool claimable = !locked && hasList && std::any_of(missions.begin(), missions.end(), [i](const auto& m) {
                             return m->Days == static_cast<int32_t>(i) + 1 && m->IsReadyToReward();
                           });
    tab->SetEnableNewIcon(claimable);
  }
  // The first update after waking picks the day itself; later ones go to RefreshTab and leave the
  // player's day and category alone.
  if (_isOpenFrame) {
    auto store = Zov::Data::Manager::Mission::Missions();
    const int32_t day =
        store ? store->GetSevenDayMissionReadyToRewardDay(static_cast<int32_t>(_days.size()), Kind()) : 0;
    // The store's answer counts from 1: day 3 becomes index 2, and 0 or less falls back to the
    // first tab.
    const int index = day > 0 ? day - 1 : 0;
    _selectedDayItemIndex = index;
    if (togglegroupDay) togglegroupDay->Select(index, false);
    // Called directly, so the day's categories and missions are built without depending on the
    // group's callback.
    OnToggleDayChangeToTrue(index);
  } else {
    RefreshTab();
  }
  // Cleared only now, because both the bar's animation and the choice of day above read it.
  _isOpenFrame = false;
  // Comes last, when the tabs, boxes and mission lines of this update are already in place under
  // the frame.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
}

// Reached from a click on a day tab and from OnUpdateMissionsData. It rebuilds the categories and
// then opens the one holding the day's first claimable mission. An index of -1 only clears the
// selection and leaves the existing tabs as they are.
void SevenBase::OnToggleDayChangeToTrue(int index) {
  _selectedDayItemIndex = index;
  if (index == -1) return;
  // Must follow the assignment of the index, which it reads, and come before the search below,
  // which needs the _currentMissionTypes it fills.
  CreateCategoryTab();
  bool hasList = false;
  const auto missions = SevenFrameMissions(Kind(), hasList);
  int category = 0;
  for (const auto& mission : missions) {
    if (mission->Days != index + 1 || !mission->IsReadyToReward()) continue;
    auto it = std::find(_currentMissionTypes.begin(), _currentMissionTypes.end(), mission->MissionType);
    // With types {3, 5} and a first claimable mission of type 5, the category is 1. The search
    // ends at that first mission even if its type isn't listed, and the category then stays 0.
    if (it != _currentMissionTypes.end()) category = static_cast<int>(it - _currentMissionTypes.begin());
    break;
  }
  _selectedMissionTypeItemIndex = category;
  if (togglegroupCategory) togglegroupCategory->Select(category, false);
  OnToggleCategoryChangeToTrue(category);
}

// Moves all shown category tabs to the pool, so that changing days reuses them instead of cloning
// new ones. Null refs are simply dropped.
void SevenBase::AllPushCategoryItem() {
  while (!_visibleCategory.empty()) {
    auto tab = _visibleCategory.front();
    _visibleCategory.erase(_visibleCategory.begin());
    if (!tab) continue;
    DevKit_::UI_::ParkOwnClone(tab);
    // Takes the parked tab out from under the toggle group, so the group keeps only the tabs of
    // the current day.
    if (categoryTemplate) tab->transform()->SetParent(categoryTemplate->transform()->parent(), false);
    _poolCategory.push_back(tab);
  }
}

void SevenBase::CreateCategoryTab() {
  AllPushCategoryItem();
  const int32_t day = _selectedDayItemIndex + 1;
  auto types = _missionTypes.find(day);
  auto names = _missionTypeNames.find(day);
  // A day without table rows gives empty lists, hence no tabs, and RefreshTab falls back to type
  // 0.
  _currentMissionTypes = types != _missionTypes.end() ? types->second : std::vector<int32_t>{};
  const std::vector<int32_t> titles = names != _missionTypeNames.end() ? names->second : std::vector<int32_t>{};
  // Tabs are made in the order of the types, because RefreshTab matches tab i with
  // _currentMissionTypes[i].
  for (int32_t title : titles) {
    Engine::Ref<SevenCategory> tab;
    if (!_poolCategory.empty()) {
      // Parked tabs come back in any role, so parent, position, scale and title are all set again
      // below.
      tab = _poolCategory.back();
      _poolCategory.pop_back();
    } else if (categoryTemplate) {
      tab = Engine::Instantiate(categoryTemplate->sceneObject())->GetComponent<SevenCategory>();
    }
    if (!tab) continue;
    _visibleCategory.push_back(tab);
    if (togglegroupCategory) tab->transform()->SetParent(togglegroupCategory->transform(), false);
    tab->transform()->localPosition(Engine::Vector3{0, 0, 0});
    tab->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(tab);
    tab->SetMissionType(title);
  }
  if (togglegroupCategory) {
    if (auto table = togglegroupCategory->sceneObject()->GetComponent<Widgets::Table>()) table->Reposition();
    togglegroupCategory->Refresh();
  }
}

void SevenBase::OnToggleCategoryChangeToTrue(int index) {
  _selectedMissionTypeItemIndex = index;
  RefreshTab();
}

void SevenBase::RefreshTab() {
  // Reached after a sleep or before the first selection, when there is no day or category to draw.
  if (_selectedDayItemIndex == -1 || _selectedMissionTypeItemIndex == -1) return;
  const int32_t day = _selectedDayItemIndex + 1;
  const size_t typeIndex = static_cast<size_t>(_selectedMissionTypeItemIndex);
  // An index beyond the day's types becomes type 0 instead of reading outside the vector.
  const int32_t missionType = typeIndex < _currentMissionTypes.size() ? _currentMissionTypes[typeIndex] : 0;
  const bool locked = IsLockedDay(_selectedDayItemIndex);
  // For a locked day the list only empties itself, and the lock message shown next takes its
  // place.
  if (uiframeMissionList) uiframeMissionList->Refresh(locked, day, missionType, Kind());
  ShowLockMessage(locked);
  bool hasList = false;
  auto missions = SevenFrameMissions(Kind(), hasList);
  // Narrowing to the chosen day once lets the check for each tab below compare the type alone.
  missions.erase(std::remove_if(missions.begin(), missions.end(), [day](const auto& m) { return m->Days != day; }),
                 missions.end());
  for (size_t i = 0; i < _visibleCategory.size(); ++i) {
    const auto& tab = _visibleCategory[i];
    if (!tab) continue;
    const int32_t type = i < _currentMissionTypes.size() ? _currentMissionTypes[i] : 0;
    tab->SetEnableNewIcon(hasList && std::any_of(missions.begin(), missions.end(), [type](const auto& m) {
                            return m->MissionType == type && m->IsReadyToReward();
                          }));
  }
}

void SevenBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(uiframePoint);
  v(dayTemplate);
  v(scrollviewDay);
  v(togglegroupDay);
  v(categoryTemplate);
  v(scrollviewCategory);
  v(togglegroupCategory);
  v(uiframeMissionList);
  for (auto& tab : _visibleDay) v(tab);
  for (auto& tab : _visibleCategory) v(tab);
  // Parked tabs are still held by this frame, so they are visited along with the visible ones.
  for (auto& tab : _poolCategory) v(tab);
}

// ---- the two frames ----

SevenFrame::UiFrameSevenDaysMission() : SevenBase(MissionKind::Beginer7Days) {}

SevenFrame::UiFrameSevenDaysMission(const UiFrameSevenDaysMission& other)
    : SevenBase(other), widgetLock(other.widgetLock), labelLock(other.labelLock) {}

void SevenFrame::InitializeLockMessage() {
  // A developer's placeholder until the locked day's message has its text.
  X::SetText(labelLock, "LOCKED");
}

// RefreshTab calls this on each pass with either value, so the message also disappears when the
// player moves from a locked day to an open one.
void SevenFrame::ShowLockMessage(bool shown) { SevenFrameShow(widgetLock, shown); }

void SevenFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  SevenBase::VisitReferences(v);
  v(widgetLock);
  v(labelLock);
}

// This frame overrides neither lock method, so the empty base versions apply and a locked day just
// shows an empty list.
ComebackFrame::UiFrameComebackMission() : SevenBase(MissionKind::Comeback7Days) {}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
