// The sector achievement mission list page and its sub group tabs.
#include "screens/rewards/ui_sector_achievement_missions.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/progress/sector_achievement.h"
#include "data/store/categories/mission.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/rewards/ui_frame_sector_achievement_mission_item.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using MissionsPage = UiSectorAchievementMissions;
using SubTab = UiFrameSectorAchievementSubMenuItem;
using MissionCell = UiFrameSectorAchievementMissionItem;
using SectorRow = Zov::Table::mission_sector_achievementTableItem;

// The initializer runs once, during static initialization, and ties each field name to a member
// pointer. The page's twelve bound members here are the same twelve that its copy constructor
// copies and VisitReferences reports, so a new bound member has to be added in all three places.
const bool kSectorMissionsPageTypes = [] {
  TemplateTypes::Register<SubTab>(SubTab::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &SubTab::labelTitle)
      .Field("spriteIconNew", &SubTab::spriteIconNew);
  TemplateTypes::Register<MissionsPage>(MissionsPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("togglegroupMenu", &MissionsPage::togglegroupMenu)
      .Field("labelSectorTitle", &MissionsPage::labelSectorTitle)
      .Field("labelBattleTitle", &MissionsPage::labelBattleTitle)
      .Field("labelStationTitle", &MissionsPage::labelStationTitle)
      .Field("spriteMenuReddot", &MissionsPage::spriteMenuReddot)
      .Field("widgetSubMenuList", &MissionsPage::widgetSubMenuList)
      .Field("togglegroupSubMenuList", &MissionsPage::togglegroupSubMenuList)
      .Field("uiframeSubMenu", &MissionsPage::uiframeSubMenu)
      .Field("widgetMissions", &MissionsPage::widgetMissions)
      .Field("uiscrollviewMissions", &MissionsPage::uiscrollviewMissions)
      .Field("tableMissions", &MissionsPage::tableMissions)
      .Field("uiframeMissionItem", &MissionsPage::uiframeMissionItem);
  return true;
}();

// Accepts a null reference and then does nothing, so callers can pass bound widgets without
// checking them first.
template <class C>
void PageShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Moves a child under a new parent and resets its local position and scale, so a pooled clone
// keeps no offset from the place it was last used. If either side is null the child stays where it
// is.
template <class C, class P>
void PagePlace(const Engine::Ref<C>& child, const Engine::Ref<P>& parent) {
  if (!child || !parent) return;
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->localPosition(Engine::Vector3{0, 0, 0});
  child->transform()->localScale(Engine::Vector3{1, 1, 1});
}

// Maps a sub group to the text id of its tab caption, for example 20 to 100905. A sub group that
// is not in the map gives 0, which SetSubGroup turns into an empty caption.
int32_t SubGroupCaption(int32_t subGroup) {
  static const std::map<int32_t, int32_t> kCaptions = {{10, 106059}, {20, 100905}, {30, 106060}, {40, 100513},
                                                       {50, 100278}, {70, 105043}, {80, 100659}};
  const auto it = kCaptions.find(subGroup);
  return it != kCaptions.end() ? it->second : 0;
}

// The table's rows in table order.
template <class F>
void ForEachSectorRow(F&& f) {
  // Null rows are skipped here, so callbacks can take a reference. Tab order and the first match
  // in FocusSubGroup both follow this iteration order.
  for (const auto& [key, row] : Zov::Table::Manager::mission_sector_achievement.dicData) {
    if (row) f(*row);
  }
}

}  // namespace

// ---- sub group tab ----

SubTab::UiFrameSectorAchievementSubMenuItem(const UiFrameSectorAchievementSubMenuItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), spriteIconNew(other.spriteIconNew), SubGroup(other.SubGroup) {}

// The stored number is what RefreshReddot and the page's RefreshMissions read later, so a tab
// taken from the pool must pass through here before either of them uses it.
void SubTab::SetSubGroup(int32_t subGroup) {
  SubGroup = subGroup;
  const int32_t caption = SubGroupCaption(subGroup);
  // With no caption the text is set to empty rather than left alone, which clears whatever a
  // reused tab showed before.
  for (const auto& label : labelTitle) X::SetText(label, caption ? ToLocalize(caption) : std::string());
}

// Without alarm data the dot is hidden, not left in its previous state.
void SubTab::RefreshReddot() {
  auto alarm = Zov::Data::Manager::Mission::SectorAchievementAlarm();
  PageShow(spriteIconNew, alarm && alarm->IsAlarmMissionSubGroup(SubGroup));
}

void SubTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& label : labelTitle) v(label);
  v(spriteIconNew);
}

// ---- page ----

MissionsPage::UiSectorAchievementMissions() = default;

// Only the bound references are copied. The clones, pools, timer and pending focus are runtime
// state of one page and are not carried over to the copy.
MissionsPage::UiSectorAchievementMissions(const UiSectorAchievementMissions& other)
    : UiPageForZov(other), togglegroupMenu(other.togglegroupMenu),
      togglegroupSubMenuList(other.togglegroupSubMenuList), labelSectorTitle(other.labelSectorTitle),
      labelBattleTitle(other.labelBattleTitle), labelStationTitle(other.labelStationTitle),
      spriteMenuReddot(other.spriteMenuReddot), widgetSubMenuList(other.widgetSubMenuList),
      widgetMissions(other.widgetMissions), uiframeSubMenu(other.uiframeSubMenu),
      uiscrollviewMissions(other.uiscrollviewMissions), tableMissions(other.tableMissions),
      uiframeMissionItem(other.uiframeMissionItem) {}

MissionsPage::~UiSectorAchievementMissions() = default;

// True from the moment RefreshMissions arms a deadline until DisposeTimer runs. The timer running
// out does not reset it by itself; the next list rebuild does.
bool MissionsPage::HasDeadlineTimer() const { return _hasTimer; }

void MissionsPage::InitializePage() {
  UiPageForZov::InitializePage();
  // A second call must not get past this point, or every event below would be bound twice.
  if (_built) return;
  _built = true;
  // Both frames serve only as templates for Instantiate, so they stay hidden while their clones
  // are shown.
  PageShow(uiframeSubMenu, false);
  PageShow(uiframeMissionItem, false);
  Engine::Ref<MissionsPage> self(this);
  if (togglegroupMenu) {
    togglegroupMenu->SetOnToggleChangeToTrue([self](int index) {
      // Toggle indices start at 0 and main groups at 1, so index 2 opens group 3. Sub group 0
      // matches no tab in the shown captions and makes OnChangeGroup fall back to the first one.
      if (self) self->OnChangeGroup(index + 1, 0);
    });
  }
  if (togglegroupSubMenuList) {
    togglegroupSubMenuList->SetOnToggleChangeToTrue([self](int) {
      // The index is ignored because RefreshMissions reads the selection from the toggle group
      // itself. A newly chosen tab starts at the top of its list.
      if (self) self->RefreshMissions(true);
    });
  }
  for (const auto& label : labelSectorTitle) X::SetLocalized(label, 101595);
  for (const auto& label : labelBattleTitle) X::SetLocalized(label, 106061);
  for (const auto& label : labelStationTitle) X::SetLocalized(label, 106062);
  Engine::Ref<UiFrame> frame(this);
  // New list data rebuilds the cells but passes false, so the player's scroll position is not
  // reset. This is the second half of Refresh, which only sends the request.
  EventHandlerExtensions::BindEvent<T::TargetSectorAchievementMissions>(
      frame,
      [self](const auto&) {
        if (!self) return;
        self->RefreshMissions(false);
        self->RefreshMenuAlarms();
      },
      EventBind::OpenAndClose);
  // A cleared mission does not redraw anything directly. It asks for the list again, and the
  // handler above redraws when the data changes.
  EventHandlerExtensions::BindEvent<T::TargetSectorAchievementClearMission>(
      frame, [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::TargetSectorAchievementAlarm>(
      frame, [self](const auto&) { if (self) self->RefreshMenuAlarms(); }, EventBind::OpenAndClose);
}

void MissionsPage::OnOpen() {
  // Drops a focus left over from an earlier opening. FocusMission therefore has to be called after
  // the page opens, or its mission will not be scrolled to.
  _focusMissionId = 0;
  UiPageForZov::OnOpen();
  // The page titles its shell itself, whoever opened it and with whatever title.
  if (auto shell = FindParentUpwards<Zov::Scene::Ui::UiContentPage>()) {
    // Existing contents are changed in place, so fields other than the type and title keep their
    // values.
    if (!shell->Contents) shell->Contents = std::make_shared<Zov::Scene::Ui::UiContentPage::ContentData>();
    shell->Contents->ContentType = Zov::Scene::Ui::UiContentPage::EContentType::close;
    shell->Contents->Title = ToLocalize(kTextTitle);
    shell->SetContent(shell->Contents);
  }
}

void MissionsPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Refresh();
}

// Cells go back to the pool while the page sleeps, but the tabs and their selection stay, which is
// what lets Refresh on waking know that a tab is chosen.
void MissionsPage::OnSleep() {
  DisposeTimer();
  ReturnMissionItems();
  UiPageForZov::OnSleep();
}

void MissionsPage::OnClose() {
  ReturnSubGroupItems();
  // The tabs have just been moved out of the toggle group, so it is refreshed after that move and
  // not before.
  if (togglegroupSubMenuList) togglegroupSubMenuList->Refresh();
  UiPageForZov::OnClose();
}

void MissionsPage::DisposeTimer() {
  // Clearing disposes both the subscription and the timer but leaves the container usable, so
  // RefreshMissions can add the next pair to it.
  if (_disposables) _disposables->Clear();
  _hasTimer = false;
}

// Parks the shown cells and moves them from the table to widgetMissions, so the table's next
// layout only deals with cells in use. They are kept for reuse instead of being destroyed.
void MissionsPage::ReturnMissionItems() {
  for (auto& cell : _visibleMissionItems) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    PagePlace(cell, widgetMissions);
    _poolMissionItems.push_back(cell);
  }
  _visibleMissionItems.clear();
}

// Tabs leave the toggle group here because RefreshMissions uses the group's selected index
// directly as an index into _visibleSubGroupItems, and the two must line up.
void MissionsPage::ReturnSubGroupItems() {
  for (auto& tab : _visibleSubGroupItems) {
    if (!tab) continue;
    DevKit_::UI_::ParkOwnClone(tab);
    PagePlace(tab, widgetSubMenuList);
    _poolSubGroupItems.push_back(tab);
  }
  _visibleSubGroupItems.clear();
}

// Opens the tab of a sub group, taking the main group from the first row that names it. Zero or an
// unknown sub group ends at main group 1 with its first tab.
void MissionsPage::FocusSubGroup(int32_t subGroup) {
  int32_t mainGroup = 1;
  if (subGroup != 0) {
    bool found = false;
    ForEachSectorRow([&](const SectorRow& row) {
      if (!found && row.GROUP_2 == subGroup) {
        mainGroup = row.GROUP_1;
        found = true;
      }
    });
  }
  _focusMissionId = 0;
  if (togglegroupMenu) togglegroupMenu->Select(mainGroup - 1, false);
  // Called directly with the sub group, since the main menu's toggle handler would pass 0 and lose
  // the requested tab.
  OnChangeGroup(mainGroup, subGroup);
  Refresh();
}

// Opens the tab that holds a mission and scrolls to it. An id without a row gives main group 1,
// its first tab and no focus.
void MissionsPage::FocusMission(int32_t missionId) {
  int32_t mainGroup = 1, subGroup = 0;
  _focusMissionId = 0;
  if (const auto* row = Zov::Table::Manager::mission_sector_achievement.GetItem(missionId)) {
    // Must be set before OnChangeGroup, which leads to RefreshMissions, where the focus is used
    // up. If the page is asleep then, the focus is kept for the rebuild after waking.
    _focusMissionId = row->KEY;
    mainGroup = row->GROUP_1;
    subGroup = row->GROUP_2;
  }
  if (togglegroupMenu) togglegroupMenu->Select(mainGroup - 1, false);
  OnChangeGroup(mainGroup, subGroup);
  Refresh();
}

// Rebuilds the tabs for a main group and selects one. Sub groups appear once each, in the order
// they are first met: rows with GROUP_2 of 10, 10, 20, 30 give three tabs, and asking for 20
// selects index 1.
void MissionsPage::OnChangeGroup(int32_t mainGroup, int32_t subGroup) {
  ReturnSubGroupItems();
  std::vector<int32_t> subGroups;
  ForEachSectorRow([&](const SectorRow& row) {
    if (row.GROUP_1 == mainGroup && std::find(subGroups.begin(), subGroups.end(), row.GROUP_2) == subGroups.end()) {
      subGroups.push_back(row.GROUP_2);
    }
  });
  const auto at = std::find(subGroups.begin(), subGroups.end(), subGroup);
  const int index = at != subGroups.end() ? static_cast<int>(at - subGroups.begin()) : 0;
  for (int32_t group : subGroups) {
    Engine::Ref<SubTab> tab;
    // Pooled tabs are used up before the template is cloned, so switching groups creates new tabs
    // only when the pool runs dry.
    if (!_poolSubGroupItems.empty()) {
      tab = _poolSubGroupItems.back();
      _poolSubGroupItems.pop_back();
    } else if (uiframeSubMenu) {
      tab = Engine::Instantiate(uiframeSubMenu->sceneObject())->GetComponent<SubTab>();
    }
    if (!tab) continue;
    PagePlace(tab, togglegroupSubMenuList);
    DevKit_::UI_::HandOutOwnClone(tab);
    tab->SetSubGroup(group);
    _visibleSubGroupItems.push_back(tab);
  }
  if (togglegroupSubMenuList) {
    if (auto grid = togglegroupSubMenuList->sceneObject()->GetComponent<Widgets::Grid>()) grid->Reposition();
    togglegroupSubMenuList->Refresh();
    if (!_visibleSubGroupItems.empty()) {
      togglegroupSubMenuList->Select(index, false);
      // Runs the sub menu handler for the selected tab, which rebuilds the mission list through
      // RefreshMissions(true).
      togglegroupSubMenuList->ExecuteOnToggleChange(index, true);
    } else {
      // With no tab there is no toggle to report a change, so this call clears the old cells and
      // timer.
      RefreshMissions(true);
    }
  }
  // Reused tabs still carry the dot of their previous sub group until this runs.
  RefreshMenuAlarms();
}

// Rebuilds the cells of the selected tab from the table and arms the deadline timer. Cells and
// timer are released before any of the early returns, so each of those leaves an empty list
// instead of a stale one.
void MissionsPage::RefreshMissions(bool isScrollViewResetPosition) {
  ReturnMissionItems();
  DisposeTimer();
  // Asleep under another page (a clear notice's list answer lands here too):
  // no cells and no deadline timer; waking fetches the list and rebuilds it,
  // with the focus still to take.
  if (!_isWakedUp) return;
  // The focus is taken once and cleared, so a later rebuild from new list data does not pull the
  // scroll position back to the same mission.
  const int32_t focus = _focusMissionId;
  _focusMissionId = 0;
  if (!togglegroupSubMenuList || _visibleSubGroupItems.empty() || !togglegroupSubMenuList->SelectToggle()) return;
  const int selected = togglegroupSubMenuList->SelectIndex();
  if (selected < 0 || selected >= static_cast<int>(_visibleSubGroupItems.size())) return;
  const auto& tab = _visibleSubGroupItems[static_cast<size_t>(selected)];
  const int32_t subGroup = tab ? tab->SubGroup : 0;
  if (subGroup == 0) return;

  std::vector<const SectorRow*> rows;
  ForEachSectorRow([&](const SectorRow& row) {
    if (row.LIST == 1 && row.GROUP_2 == subGroup) rows.push_back(&row);
  });
  // The stable sort keeps table order among equal SORT values: A, B, C with 2, 1, 1 become B, C,
  // A.
  std::stable_sort(rows.begin(), rows.end(), [](const SectorRow* a, const SectorRow* b) { return a->SORT < b->SORT; });
  Engine::Ref<MissionCell> focused;
  for (const auto* row : rows) {
    Engine::Ref<MissionCell> cell;
    if (!_poolMissionItems.empty()) {
      cell = _poolMissionItems.back();
      _poolMissionItems.pop_back();
    } else if (uiframeMissionItem) {
      cell = Engine::Instantiate(uiframeMissionItem->sceneObject())->GetComponent<MissionCell>();
    }
    if (!cell) continue;
    PagePlace(cell, tableMissions);
    DevKit_::UI_::HandOutOwnClone(cell);
    cell->SetMissionId(row);
    _visibleMissionItems.push_back(cell);
    if (focus != 0 && row->KEY == focus) focused = cell;
  }
  // The layout has to come before the scrolling below, which depends on where the focused cell
  // ends up.
  if (tableMissions) tableMissions->Reposition();
  if (focused) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewMissions, focused->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
  } else if (isScrollViewResetPosition && uiscrollviewMissions) {
    uiscrollviewMissions->ResetPosition();
  }

  // The nearest claim deadline of a listed mission asks for the list again.
  auto missions = Zov::Data::Manager::Mission::SectorAchievementMissions();
  // Zero stands for no deadline, both here and in RewardEndTime. Among ready missions ending at 0,
  // 500 and 300, the result is 300. The search covers the whole mission data, not just the
  // selected tab.
  int64_t nearest = 0;
  if (missions) {
    for (const auto& m : missions->Missions) {
      if (!m || !m->IsShow() || !m->IsReadyToReward() || m->RewardEndTime == 0) continue;
      if (nearest == 0 || m->RewardEndTime < nearest) nearest = m->RewardEndTime;
    }
  }
  if (nearest == 0) return;
  const int64_t end = Engine::TimeSpan::SaturatedTicksOfSeconds(nearest);
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  // A saturated end counts as no deadline, and one already reached gets no timer, so the span
  // passed to Create is positive.
  if (end == INT64_MAX || end <= now) return;
  auto timer = Vantel::Utility::Timer::Create(end - now, int64_t{0}, false);
  if (!timer) return;
  if (!_disposables) _disposables = std::make_unique<Rx::CompositeDisposable>();
  Engine::Ref<MissionsPage> self(this);
  _disposables->Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->Refresh();
  }));
  // Holds the timer through its capture and disposes it together with the subscription when
  // DisposeTimer clears the container.
  _disposables->Add(Rx::Disposable::Create([timer] { timer->Dispose(); }));
  _hasTimer = true;
  timer->Start();
}

// The position in spriteMenuReddot decides the main group: sprite 0 shows group 1. Missing alarm
// data hides all the dots.
void MissionsPage::RefreshMenuAlarms() {
  auto alarm = Zov::Data::Manager::Mission::SectorAchievementAlarm();
  for (size_t i = 0; i < spriteMenuReddot.size(); ++i) {
    PageShow(spriteMenuReddot[i], alarm && alarm->IsAlarmMissionMainGroup(static_cast<int32_t>(i) + 1));
  }
  for (auto& tab : _visibleSubGroupItems) {
    if (tab) tab->RefreshReddot();
  }
}

// Sends the list request only when a sub group tab is selected. Nothing is redrawn here; the
// handler bound in InitializePage does that.
void MissionsPage::Refresh() {
  if (!togglegroupSubMenuList || !togglegroupSubMenuList->SelectToggle()) return;
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::GetSectorAchievementMissionList>(),
                               LockType::Delayed);
}

void MissionsPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(togglegroupMenu);
  v(togglegroupSubMenuList);
  for (auto* labels : {&labelSectorTitle, &labelBattleTitle, &labelStationTitle}) {
    for (auto& label : *labels) v(label);
  }
  for (auto& sprite : spriteMenuReddot) v(sprite);
  v(widgetSubMenuList);
  v(widgetMissions);
  v(uiframeSubMenu);
  v(uiscrollviewMissions);
  v(tableMissions);
  v(uiframeMissionItem);
  // Pooled clones are reported along with the visible ones, because the page still holds them and
  // will hand them out again.
  for (auto* cells : {&_visibleMissionItems, &_poolMissionItems}) {
    for (auto& cell : *cells) v(cell);
  }
  for (auto* tabs : {&_visibleSubGroupItems, &_poolSubGroupItems}) {
    for (auto& tab : *tabs) v(tab);
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
