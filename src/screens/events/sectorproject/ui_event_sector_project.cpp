/*
 * Runs the sector project page: choosing a tab sends a request, and drawing waits until the bound
 * TargetEventSectorProject raises its event. The page then shows the chosen view and has it read
 * its values from that same target, fetched anew for each draw. The mission view turns the
 * missions of one category into rows, sorts them by goal and sets the red dots; the ranking view
 * only fills labels. Claiming a reward likewise just sends a request, and a row changes its look
 * when it is next filled.
 */
#include "screens/events/sectorproject/ui_event_sector_project.h"

#include <algorithm>
#include <utility>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/center/ui_frame_tab_item.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Event::SectorProject {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace DT = Zov::Data::Target;
using Zov::Extension::ToLocalize;

constexpr int32_t kSpTextMissions = 105785, kSpTextRankings = 105786;
constexpr int32_t kSpTextCommandCenter = 100001, kSpTextForce = 101925, kSpTextCommander = 103123;
constexpr int32_t kSpTextReceive = 101552, kSpTextReceived = 101551, kSpTextMyRank = 101981, kSpTextRankReward = 101549;
constexpr int32_t kSpTextCommandCenterLevel = 102557, kSpTextCommanderLevel = 104501, kSpTextRank = 103307;
constexpr const char* kSpRankingNode = "Zov.Shortcut.Node.OpenUiRankingList";

// The lambda runs during static initialisation, and registering the classes is its whole purpose;
// the value is always true. A field added to one of these classes needs its line here, in the copy
// constructor and, if it is an engine reference, in VisitReferences.
const bool kSectorProjectTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiFrameMissionItem;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &Item::labelTitle)
      .Field("labelProgress", &Item::labelProgress)
      .Field("labelReward", &Item::labelReward)
      .Field("progressbar", &Item::progressbar)
      .Field("buttonReward", &Item::buttonReward)
      .Field("itemIcons", &Item::itemIcons);
  TemplateTypes::Register<UiFrameMission>(UiFrameMission::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleGroupTab", &UiFrameMission::toggleGroupTab)
      .Field("tabs", &UiFrameMission::tabs)
      .Field("uiframeMissionItem", &UiFrameMission::uiframeMissionItem)
      .Field("scrollView", &UiFrameMission::scrollView)
      .Field("table", &UiFrameMission::table);
  using Rank = UiFrameRank;
  TemplateTypes::Register<Rank>(Rank::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitleCommandCenter", &Rank::labelTitleCommandCenter)
      .Field("labelTitleForce", &Rank::labelTitleForce)
      .Field("labelTitleCommander", &Rank::labelTitleCommander)
      .Field("labelCommandCenter", &Rank::labelCommandCenter)
      .Field("labelForce", &Rank::labelForce)
      .Field("labelCommander", &Rank::labelCommander)
      .Field("labelCommandCenterRank", &Rank::labelCommandCenterRank)
      .Field("labelForceRank", &Rank::labelForceRank)
      .Field("labelCommanderRank", &Rank::labelCommanderRank)
      .Field("labelMyRank", &Rank::labelMyRank)
      .Field("labelRankReward", &Rank::labelRankReward)
      .Field("buttonCommandCenterRank", &Rank::buttonCommandCenterRank)
      .Field("buttonCommandCenterReward", &Rank::buttonCommandCenterReward)
      .Field("buttonForceRank", &Rank::buttonForceRank)
      .Field("buttonForceReward", &Rank::buttonForceReward)
      .Field("buttonCommanderRank", &Rank::buttonCommanderRank)
      .Field("buttonCommanderReward", &Rank::buttonCommanderReward);
  using Page = UiEventSectorProject;
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("webimageBanner", &Page::webimageBanner)
      .Field("toggleGroupView", &Page::toggleGroupView)
      .Field("viewTabs", &Page::viewTabs)
      .Field("uiframeMission", &Page::uiframeMission)
      .Field("uiframeRank", &Page::uiframeRank);
  return true;
}();

// An unset reference is skipped, so a widget left out of the layout needs no test at the call.
template <class W>
void SpShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Callers test the result for null and hold the shared pointer only for the length of one draw,
// never in a field.
std::shared_ptr<DT::TargetEventSectorProject> SpTarget() { return Zov::Data::Manager::Event::EventSectorProject(); }

// Walks the whole event_new_sector table on each call and skips null rows. An empty table gives 0,
// which leaves the order of received missions at their plain goal.
int32_t SpLargestGoal() {
  int32_t largest = 0;
  for (const auto& [key, row] : Zov::Table::Manager::event_new_sector.dicData) {
    (void)key;
    if (row) largest = std::max(largest, row->VALUE);
  }
  return largest;
}

// A rank of -1 is shown as a dash; every other number, 0 included, goes through the localized rank
// text.
std::string SpRank(int32_t rank) { return rank == -1 ? std::string("-") : Zov::Text::Format(ToLocalize(kSpTextRank), rank); }

}  // namespace

// ---- a mission row ----

UiFrameMissionItem::UiFrameMissionItem(const UiFrameMissionItem& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      labelProgress(other.labelProgress),
      labelReward(other.labelReward),
      progressbar(other.progressbar),
      buttonReward(other.buttonReward),
      itemIcons(other.itemIcons) {}

UiFrameMissionItem::~UiFrameMissionItem() = default;

// The visitor has to be given each engine reference the row holds, the icons one by one. _mission
// is ordinary shared data and is not passed.
void UiFrameMissionItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelProgress), v(labelReward), v(progressbar), v(buttonReward);
  for (auto& icon : itemIcons) v(icon);
}

void UiFrameMissionItem::Awake() {
  UiFrame::Awake();
  (void)kSectorProjectTypes;
  const Engine::Ref<UiFrameMissionItem> self(this);
  // The handler reads _mission when the click comes, not when it is attached, so it serves
  // whichever mission Set stored last.
  X::SetClickEvent(buttonReward, [self] {
    // Flags 2 is the one state in which Set enables the button. The test is repeated here so that
    // a click in any other state, or on a row that was never filled, sends nothing.
    if (!self || !self->_mission || self->_mission->Flags != 2) return;
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::SectorProjectReward>(self->_mission->Key),
                                 Zov::Scene::Ui::LockType::Delayed);
  });
}

// If the largest goal in the table is 100, an open mission with goal 100 gives 100, while received
// ones with goals 10 and 50 give 110 and 150. Received missions thus follow the open ones and
// still keep their own order by goal. A row without a mission gives 0.
int64_t UiFrameMissionItem::Order() const {
  if (!_mission) return 0;
  // Two goals may each stand near the top of their range: their sum is taken in 64 bits.
  return Zov::Number::Add(_mission->MaxValue, _mission->Flags == 3 ? SpLargestGoal() : 0);
}

UiFrameMissionItem& UiFrameMissionItem::Set(const MissionInformation& mission) {
  // The row takes its own copy, so the click handler and Mission() do not depend on the target
  // keeping its list alive or unchanged.
  _mission = std::make_shared<MissionInformation>(mission);
  X::SetText(labelTitle, mission.Description());
  const auto& rewards = mission.RewardItems();
  // The number of icons is fixed by the layout. With three icons and two rewards the third is
  // hidden; with four rewards the fourth has no slot and is not shown.
  for (size_t i = 0; i < itemIcons.size(); ++i) {
    const auto& icon = itemIcons[i];
    if (!icon) continue;
    // A slot past the mission's rewards is hidden, never left showing the last mission's.
    SpShow(icon, i < rewards.size());
    // Must come before the reads below, which would otherwise index past the end of rewards.
    if (i >= rewards.size()) continue;
    icon->SetCount(rewards[i].Id, rewards[i].Count);
    Zov::Scene::Ui::Content::ExtensionUIItem::AttachTooltip(icon, rewards[i].Id);
  }
  if (progressbar) progressbar->SetMinMax(mission.InitValue, mission.MaxValue).SetValue(mission.Value);
  // The numbers are read back from the bar when there is one, so that the text agrees with what
  // the bar holds; without a bar the mission's own numbers are used.
  X::SetText(labelProgress, Zov::Text::Format("{0} / {1}", progressbar ? progressbar->value() : mission.Value,
                                              progressbar ? progressbar->max() : mission.MaxValue));
  // Flags 1 is not yet claimable, 2 is claimable and 3 is received. Each of these cases sets both
  // the enabled state and the grey look, so nothing remains from a mission the row showed before.
  switch (mission.Flags) {
    case 1:
      X::SetLocalized(labelReward, kSpTextReceive);
      if (buttonReward) buttonReward->isEnabled(false), buttonReward->SetGrayScaler(true);
      break;
    case 2:
      X::SetLocalized(labelReward, kSpTextReceive);
      if (buttonReward) buttonReward->isEnabled(true), buttonReward->SetGrayScaler(false);
      break;
    case 3:
      X::SetLocalized(labelReward, kSpTextReceived);
      if (buttonReward) buttonReward->isEnabled(false), buttonReward->SetGrayScaler(true);
      break;
    default:
      break;  // the button keeps its look
  }
  return *this;
}

// ---- the mission view ----

UiFrameMission::UiFrameMission(const UiFrameMission& other)
    : UiFrame(other),
      toggleGroupTab(other.toggleGroupTab),
      tabs(other.tabs),
      uiframeMissionItem(other.uiframeMissionItem),
      scrollView(other.scrollView),
      table(other.table) {}

UiFrameMission::~UiFrameMission() = default;

// The rows are made at run time and are not among the template fields, so _rows passes them to the
// visitor itself.
void UiFrameMission::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleGroupTab), v(uiframeMissionItem), v(scrollView), v(table);
  for (auto& tab : tabs) v(tab);
  _rows.Visit(v);
}

std::vector<Engine::Ref<UiFrameMissionItem>> UiFrameMission::Rows() const { return _rows.Shown(); }

void UiFrameMission::Awake() {
  UiFrame::Awake();
  (void)kSectorProjectTypes;
  // This frame is the pattern handed to _rows for making rows, so it must not be seen as a row of
  // its own.
  SpShow(uiframeMissionItem, false);
  const int32_t texts[3] = {kSpTextCommandCenter, kSpTextForce, kSpTextCommander};
  // Both limits matter: a layout may have fewer tabs than there are texts, or more.
  for (size_t i = 0; i < tabs.size() && i < 3; ++i) {
    if (tabs[i]) tabs[i]->SetText(ToLocalize(texts[i]));
  }
  const Engine::Ref<UiFrameMission> self(this);
  if (toggleGroupTab) {
    toggleGroupTab->SetOnToggleChangeToTrue([self](int index) {
      if (!self) return;
      // Tabs count from 0 and mission categories from 1, so the first tab selects category 1 and
      // the third category 3.
      self->_selectIndex = index + 1;
      // Has to pass false. With true, Refresh would select the first tab and run this handler
      // again, without end.
      self->Refresh(false);
    });
  }
  if (table) {
    table->sorting = Widgets::Table::Sorting::Custom;
    // Sorts by rising Order. A transform without a mission row counts as 0 and so goes to the
    // front, and two equal rows are each not before the other, as a sort needs.
    table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto ra = a ? a->sceneObject()->GetComponent<UiFrameMissionItem>() : Engine::Ref<UiFrameMissionItem>();
      auto rb = b ? b->sceneObject()->GetComponent<UiFrameMissionItem>() : Engine::Ref<UiFrameMissionItem>();
      return (ra ? ra->Order() : 0) < (rb ? rb->Order() : 0);
    };
  }
}

// Lists the category in _selectIndex and then brings the red dots up to date. With
// is_select_tab_reset the first tab's handler calls this method again with false. If the last
// opening left category 3, the outer call lists category 3 and the nested one replaces it with
// category 1. That is why the reset comes after the row loop: a nested call inside the loop would
// restart _rows while it is being filled.
UiFrameMission& UiFrameMission::Refresh(bool is_select_tab_reset) {
  const auto target = SpTarget();
  _rows.Reset(uiframeMissionItem);
  const auto parent = table ? table->transform() : transform();
  // Without a target no row is filled, but the table and the scroll position are still reset.
  if (target) {
    for (const auto* mission : target->GetMissionByType(_selectIndex)) {
      if (!mission) continue;
      // Set copies the mission, so the pointers from GetMissionByType are not needed after the
      // loop.
      if (auto row = _rows.Next(uiframeMissionItem, parent)) row->Set(*mission);
    }
  }
  // Comes after the rows are filled, because the sort reads each row's Order, which depends on the
  // mission given to Set.
  if (table) table->Reposition();
  if (scrollView) scrollView->ResetPosition();
  // The first category again, its handler run: a selection by code tells
  // the group's handlers nothing, and the category the last opening left
  // would stay listed under the first tab.
  if (is_select_tab_reset && toggleGroupTab) toggleGroupTab->SelectFirst(false).ExecuteOnToggleChangeOfSelectToggle();
  // All three tabs are updated, not just the selected one, since a reward may wait in a category
  // that is not on screen. Type 1 belongs to tabs[0], and a missing target turns the dots off.
  for (int32_t type = 1; type <= 3; ++type) {
    if (static_cast<size_t>(type - 1) < tabs.size() && tabs[type - 1]) {
      tabs[type - 1]->SetReddot(target && target->ReddotByType(type));
    }
  }
  return *this;
}

// ---- the ranking view ----

UiFrameRank::UiFrameRank(const UiFrameRank& other)
    : UiFrame(other),
      labelTitleCommandCenter(other.labelTitleCommandCenter),
      labelTitleForce(other.labelTitleForce),
      labelTitleCommander(other.labelTitleCommander),
      labelCommandCenter(other.labelCommandCenter),
      labelForce(other.labelForce),
      labelCommander(other.labelCommander),
      labelCommandCenterRank(other.labelCommandCenterRank),
      labelForceRank(other.labelForceRank),
      labelCommanderRank(other.labelCommanderRank),
      labelMyRank(other.labelMyRank),
      labelRankReward(other.labelRankReward),
      buttonCommandCenterRank(other.buttonCommandCenterRank),
      buttonCommandCenterReward(other.buttonCommandCenterReward),
      buttonForceRank(other.buttonForceRank),
      buttonForceReward(other.buttonForceReward),
      buttonCommanderRank(other.buttonCommanderRank),
      buttonCommanderReward(other.buttonCommanderReward) {}

UiFrameRank::~UiFrameRank() = default;

void UiFrameRank::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitleCommandCenter), v(labelTitleForce), v(labelTitleCommander), v(labelCommandCenter), v(labelForce);
  v(labelCommander), v(labelCommandCenterRank), v(labelForceRank), v(labelCommanderRank);
  for (auto& l : labelMyRank) v(l);
  for (auto& l : labelRankReward) v(l);
  v(buttonCommandCenterRank), v(buttonCommandCenterReward), v(buttonForceRank), v(buttonForceReward);
  v(buttonCommanderRank), v(buttonCommanderReward);
}

void UiFrameRank::Awake() {
  UiFrame::Awake();
  (void)kSectorProjectTypes;
  X::SetLocalized(labelTitleCommandCenter, kSpTextCommandCenter);
  X::SetLocalized(labelTitleForce, kSpTextForce);
  X::SetLocalized(labelTitleCommander, kSpTextCommander);
  X::SetLocalized(labelMyRank, kSpTextMyRank);
  X::SetLocalized(labelRankReward, kSpTextRankReward);
  // The ranking list's kind by the name the ranking node reads.
  auto ranking = [](const char* kind) {
    // Only the pointer is captured. That holds because the callers pass string literals, which
    // live as long as the program; a pointer into a temporary string would dangle by the time of
    // the click.
    return [kind] {
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kSpRankingNode),
                    std::string(kind));
    };
  };
  auto rewards = [](int32_t title, int32_t code) {
    // Title and code are captured by value, and the title is localized at the click, not in Awake.
    // If the popup does not open, the click does nothing.
    return [title, code] {
      if (auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>()) popup->SetContens(ToLocalize(title), code);
    };
  };
  X::SetClickEvent(buttonCommandCenterRank, ranking("UserCommandCenterLevel"));
  X::SetClickEvent(buttonCommandCenterReward, rewards(105788, 112));
  X::SetClickEvent(buttonForceRank, ranking("UserForce"));
  X::SetClickEvent(buttonForceReward, rewards(105789, 113));
  X::SetClickEvent(buttonCommanderRank, ranking("UserCommanderLevel"));
  X::SetClickEvent(buttonCommanderReward, rewards(105790, 114));
}

// Without a target the labels keep their last texts. The captions and buttons are set up in Awake,
// so only the three values and their ranks are written here.
UiFrameRank& UiFrameRank::Refresh() {
  const auto target = SpTarget();
  if (!target) return *this;
  X::SetText(labelCommandCenter, Zov::Text::Format("{0} : {1}", ToLocalize(kSpTextCommandCenterLevel), target->CommandCenterLevel));
  X::SetText(labelForce, Zov::Text::Format("{0} : {1}", ToLocalize(kSpTextForce), target->Force));
  X::SetText(labelCommander, Zov::Text::Format("{0} : {1}", ToLocalize(kSpTextCommanderLevel), target->CommanderLevel));
  X::SetText(labelCommandCenterRank, SpRank(target->CommandCenterRank));
  X::SetText(labelForceRank, SpRank(target->ForceRank));
  X::SetText(labelCommanderRank, SpRank(target->CommanderRank));
  return *this;
}

// ---- the page ----

struct UiEventSectorProject::Bindings {
  // Created at the first opening and kept afterwards; OnOpen binds it and OnClose unbinds it.
  std::shared_ptr<Zov::Scene::Ui::IEventHandler> target;
};

// Only the layout references are copied. The view index, the reset flag and _bindings take their
// initial values, so a copied page makes its own binding at its first opening and does not share
// the handler that points at the source page.
UiEventSectorProject::UiEventSectorProject(const UiEventSectorProject& other)
    : UiPageForZov(other),
      webimageBanner(other.webimageBanner),
      toggleGroupView(other.toggleGroupView),
      viewTabs(other.viewTabs),
      uiframeMission(other.uiframeMission),
      uiframeRank(other.uiframeRank) {}

UiEventSectorProject::~UiEventSectorProject() = default;

void UiEventSectorProject::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(webimageBanner), v(toggleGroupView), v(uiframeMission), v(uiframeRank);
  for (auto& tab : viewTabs) v(tab);
}

void UiEventSectorProject::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kSectorProjectTypes;
  if (webimageBanner) webimageBanner->MainName(std::to_string(kEventCode));
  if (viewTabs.size() > 0 && viewTabs[0]) viewTabs[0]->SetText(ToLocalize(kSpTextMissions));
  if (viewTabs.size() > 1 && viewTabs[1]) viewTabs[1]->SetText(ToLocalize(kSpTextRankings));
  const Engine::Ref<UiEventSectorProject> self(this);
  if (toggleGroupView) {
    // The handler stores the choice and sends a request; the view on screen changes later, in
    // UpdateEventSectorProject. Here the tab index is used as it is, with 0 for missions and 1 for
    // rankings.
    toggleGroupView->SetOnToggleChangeToTrue([self](int index) {
      if (!self) return;
      self->_selectIndex = index;
      self->Refresh();
    });
  }
}

void UiEventSectorProject::OnOpen() {
  UiPageForZov::OnOpen();
  // As gives null when the parent is not a content page, and the title is then left alone. An
  // event without a row in event_base gets an empty title.
  if (auto shell = ParentPage().As<Zov::Scene::Ui::UiContentPage>()) {
    const auto* row = Zov::Table::Manager::event_base.GetItem(kEventCode);
    shell->SetContent(Zov::Scene::Ui::UiContentsRoot::Data(row ? row->NAME() : std::string(),
                                                           Zov::Scene::Ui::UiContentPage::EContentType::close));
  }
  // Asks the next drawing of the missions to go back to the first category, whichever one the last
  // opening left.
  _isSelectMissionTabReset = true;
  const Engine::Ref<UiEventSectorProject> self(this);
  // The handler is made once; later openings only bind it again. Making one at each opening would
  // leave the earlier ones behind.
  if (!_bindings) {
    _bindings = std::make_shared<Bindings>();
    _bindings->target = Zov::Scene::Ui::EventHandlerExtensions::BindEvent<DT::TargetEventSectorProject>(
        Engine::Ref<UiFrame>(), [self](const std::shared_ptr<DT::TargetEventSectorProject>&) {
          if (self) self->UpdateEventSectorProject();
        },
        Zov::Scene::Ui::EventBind::None);
  }
  // Bound before the first tab is selected, so an event raised by a request from that selection
  // already finds its listener.
  _bindings->target->Bind();
  // Set by hand so that the index is right whether or not SelectFirst runs the toggle handler.
  _selectIndex = 0;
  if (toggleGroupView) toggleGroupView->SelectFirst(true);
}

// Asks for the selected view's data again on each wake-up, so the page does not go on showing old
// numbers.
void UiEventSectorProject::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Refresh();
}

// Once unbound, a reply that arrives late no longer redraws the closed page. The tests cover a
// page that closes without having been opened.
void UiEventSectorProject::OnClose() {
  if (_bindings && _bindings->target) _bindings->target->Unbind();
  UiPageForZov::OnClose();
}

// Only sends; nothing is drawn here. An index other than 0 or 1 sends no request.
void UiEventSectorProject::Refresh() {
  if (_selectIndex == 1) {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::SectorProjectRank>(),
                                 Zov::Scene::Ui::LockType::Delayed);
  } else if (_selectIndex == 0) {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::SectorProjectMission>(),
                                 Zov::Scene::Ui::LockType::Delayed);
  }
}

// Runs whenever the target's event is raised, whichever request caused it, and goes by the tab
// selected at that moment. If the player moves to the rankings while the missions are still on
// their way, the rankings are drawn. Both views are hidden first, so at most one is left visible.
void UiEventSectorProject::UpdateEventSectorProject() {
  SpShow(uiframeMission, false);
  SpShow(uiframeRank, false);
  if (_selectIndex == 1) {
    SpShow(uiframeRank, true);
    if (uiframeRank) uiframeRank->Refresh();
  } else if (_selectIndex == 0) {
    SpShow(uiframeMission, true);
    if (uiframeMission) uiframeMission->Refresh(_isSelectMissionTabReset);
    // Lowered only once the missions have been drawn, so a reset asked for by OnOpen survives a
    // drawing of the rankings in between. Later updates pass false: a player who claims a reward
    // in the second category stays there.
    _isSelectMissionTabReset = false;
  }
  // Done last, so that rows the refresh has just added are covered as well.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIDepth(transform());
}

}  // namespace Zov::Scene::Ui::Content::Event::SectorProject
