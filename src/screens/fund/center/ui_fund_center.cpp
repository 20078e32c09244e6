// The fund centre's shell.
#include "screens/fund/center/ui_fund_center.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_tab_button.h"
#include "ui/hud/hud_seams.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter {

namespace {

namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using FundShell = UiFundCenter;
using Location = ExtensionUIScrollView::Location;

constexpr int32_t kTextNoShortcut = 102780;

// The initialiser runs once, during static initialisation, and ties each template field name to
// its member. The strings are the lookup keys, so renaming a member must leave its string as it is
// unless the templates change too.
const bool kFundCenterTypes = [] {
  Engine::TemplateTypes::Register<FundShell>(FundShell::FullName)
      .Inherits<Zov::Scene::Ui::UiShellPageForZov>()
      .Field("uiscrollview", &FundShell::uiscrollview)
      .Field("uiframeTapButtonSample", &FundShell::uiframeTapButtonSample)
      .Field("togglegroupTopMenu", &FundShell::togglegroupTopMenu)
      .Field("gridTopMenu", &FundShell::gridTopMenu);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<FundShell>();
  return true;
}();

// Gives an empty Ref for an empty toggle, so BuildTabs can test the result once and skip the slot.
Engine::Ref<Zov::Scene::Ui::UiTabButton> FundTabOf(const Engine::Ref<DevKit_::Toggle_::ElementToggle>& toggle) {
  return toggle ? toggle->GetComponent<Zov::Scene::Ui::UiTabButton>() : Engine::Ref<Zov::Scene::Ui::UiTabButton>();
}

}  // namespace

// An id without a row is dropped, so the result can be shorter than the menu. With SORT_FUND 2, 1,
// 2 for ids 7, 3, 9 the order is 3, 7, 9.
std::vector<int32_t> FundCenterTabOrder(const std::vector<int32_t>& eventIds) {
  std::vector<const Zov::Table::event_baseTableItem*> rows;
  for (int32_t id : eventIds) {
    if (const auto* row = Zov::Table::Manager::event_base.GetItem(id)) rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->SORT_FUND < b->SORT_FUND; });
  std::vector<int32_t> order;
  for (const auto* row : rows) order.push_back(row->KEY);
  return order;
}

FundShell::UiFundCenter() { (void)kFundCenterTypes; }
// Copies the four template fields only. The selection starts at -1 and the tab list empty, so a
// copy does not point at the source's tabs.
FundShell::UiFundCenter(const UiFundCenter& other)
    : UiShellPageForZov(other), uiscrollview(other.uiscrollview), uiframeTapButtonSample(other.uiframeTapButtonSample),
      togglegroupTopMenu(other.togglegroupTopMenu), gridTopMenu(other.gridTopMenu) {}

void FundShell::InitializePage() {
  UiShellPageForZov::InitializePage();
  _selectedEventId = -1;
  _tabButtons.clear();
  // The sample only serves as the pattern that BuildTabs clones, so it is hidden before the strip
  // is drawn.
  if (uiframeTapButtonSample && uiframeTapButtonSample->sceneObject()->activeSelf()) {
    uiframeTapButtonSample->sceneObject()->SetActive(false);
  }
  Engine::Ref<FundShell> self(this);
  if (togglegroupTopMenu) {
    togglegroupTopMenu->SetOnToggleChange([self](int index, bool on) { if (self) self->OnTabChange(index, on); });
    togglegroupTopMenu->IsSingleSelect(true);
  }
  // A menu change rebuilds the strip, while a reward change only redraws the marks on the tabs
  // already built.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterMenu>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->BuildTabs(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterReward>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->ApplyRewardMarks(); }, EventBind::OpenAndClose);
}

void FundShell::OnOpen() {
  UiShellPageForZov::OnOpen();
  // The page draws first from the menu and rewards already held, then asks the server for new
  // ones. Marks go on the tabs in _tabButtons, so the strip has to be built before them.
  BuildTabs();
  ApplyRewardMarks();
  Net::Web::Manager::Send(std::make_shared<W::FundCenterMenuAndReward>(), LockType::None);
  Zov::Scene::Ui::ReportTriggerUI("UiFundCenter", true);
}

void FundShell::OnClose() {
  // With -1 here, a BuildTabs on the next open finds no earlier choice to select again.
  _selectedEventId = -1;
  Zov::Scene::Ui::ReportTriggerUI("UiFundCenter", false);
  UiShellPageForZov::OnClose();
}

const std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>>& FundShell::TabToggles() const {
  // The function returns a reference, so the case without a group needs an empty list that
  // outlives the call.
  static const std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>> kNone;
  return togglegroupTopMenu ? togglegroupTopMenu->Toggles() : kNone;
}

// Without a menu, or with an empty one, the strip stays as it was. Otherwise toggles are reused by
// position: with 3 present and 5 events, 2 are made; a later menu of 2 hides positions 2 to 4.
void FundShell::BuildTabs() {
  auto menu = Zov::Data::Manager::FundCenter::Menu();
  if (!menu || !menu->EventIds || menu->EventIds->empty() || !togglegroupTopMenu) return;
  const auto order = FundCenterTabOrder(*menu->EventIds);
  const int n = static_cast<int>(order.size());
  // Counted with the hidden ones: a longer menu shows those again before it
  // makes any, so the strip never grows past its longest menu.
  auto toggles = togglegroupTopMenu->Members(true);
  const int have = static_cast<int>(toggles.size());
  if (have < n && uiframeTapButtonSample && uiframeTapButtonSample->Toggle()) {
    togglegroupTopMenu->CreateAndAddToggle(uiframeTapButtonSample->Toggle(), n - have);
    // Read again so that the toggles just made are filled below along with the old ones.
    toggles = togglegroupTopMenu->Members(true);
  }
  for (size_t i = static_cast<size_t>(n); i < toggles.size(); ++i) {
    if (toggles[i]) toggles[i]->sceneObject()->SetActive(false);
  }
  // Filled in toggle order, because OnTabChange and SelectTabOnly use one index for both this list
  // and the group.
  _tabButtons.clear();
  for (int i = 0; i < n && i < static_cast<int>(toggles.size()); ++i) {
    auto tab = FundTabOf(toggles[static_cast<size_t>(i)]);
    const auto* row = Zov::Table::Manager::event_base.GetItem(order[static_cast<size_t>(i)]);
    if (!tab || !row) continue;
    tab->sceneObject()->SetActive(true);
    tab->Set(row->KEY, ToLocalize(row->NAME_), row->ICON_MENU);
    _tabButtons.push_back(tab);
  }
  togglegroupTopMenu->Refresh();
  // Laid out last, once it is settled which tabs are shown.
  if (gridTopMenu) gridTopMenu->Reposition();
  if (_selectedEventId > 0) SelectTabOnly(_selectedEventId);
}

// Sets the mark on or off for each tab, so a claimed reward loses its mark, and having no reward
// data clears them all.
void FundShell::ApplyRewardMarks() {
  auto reward = Zov::Data::Manager::FundCenter::Rewardable();
  for (auto& tab : _tabButtons) {
    if (!tab) continue;
    const bool marked = reward && reward->EventIds &&
                        std::find(reward->EventIds->begin(), reward->EventIds->end(), tab->IdInTab()) !=
                            reward->EventIds->end();
    tab->IsNew(marked);
  }
}

// An unknown id gives 0, the same as the first tab. An empty list gives 0 too, so callers check
// for that before indexing.
int FundShell::TabIndexOf(int32_t eventId) const {
  for (size_t i = 0; i < _tabButtons.size(); ++i) {
    if (_tabButtons[i] && _tabButtons[i]->IdInTab() == eventId) return static_cast<int>(i);
  }
  return 0;
}

void FundShell::FocusTabOnly(int32_t eventId) {
  if (_tabButtons.empty()) return;
  const auto& tab = _tabButtons[static_cast<size_t>(TabIndexOf(eventId))];
  // Centred even when already in view: a tab near the strip's edge is brought to the middle.
  if (tab) ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollview, tab->transform(), false, Location::Center);
}

void FundShell::SelectTabOnly(int32_t eventId) {
  if (_tabButtons.empty()) return;
  FocusTabOnly(eventId);
  // The false keeps this a silent selection: going through OnTabChange would run the event's
  // shortcut and open its page.
  if (togglegroupTopMenu) togglegroupTopMenu->Select(TabIndexOf(eventId), false);
}

// Switching tabs can also report the old one going off, and only the one going on is acted on. The
// id is stored before the shortcut runs, so a rebuild from then on selects this tab again.
void FundShell::OnTabChange(int index, bool on) {
  if (!on || index < 0 || index >= static_cast<int>(_tabButtons.size()) || !_tabButtons[static_cast<size_t>(index)]) {
    return;
  }
  _selectedEventId = _tabButtons[static_cast<size_t>(index)]->IdInTab();
  SetContent(_selectedEventId);
}

void FundShell::SetContent(int32_t eventId) {
  const auto* row = Zov::Table::Manager::event_base.GetItem(eventId);
  if (!row) return;
  const auto& run = Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey;
  // The seam is tested first, so an uninstalled one is not called. The toast covers both that case
  // and a shortcut that reports failure.
  const bool ran = Engine::SeamInstalled("HudSeamsOf().RunShortcutOfBaseKey", run) && run(row->UI_SHORTCUT);
  if (!ran) Zov::UI::ShowToastMessage(ToLocalize(kTextNoShortcut));
}

Engine::Ref<Engine::SceneObject> FundShell::FindSceneObject(const std::string&, const std::string& id) {
  try {
    size_t used = 0;
    const int value = std::stoi(id, &used);
    // stoi stops at the first non-digit: "12ab" gives 12 with 2 of 4 characters used, and is
    // refused here. Text with no number, or one too large for an int, throws and ends in the same
    // empty result.
    if (used != id.size()) return {};
    for (const auto& tab : _tabButtons) {
      if (tab && tab->IdInTab() == value) return tab->sceneObject();
    }
  } catch (const std::exception&) {
  }
  return {};
}

void FundShell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(uiscrollview);
  v(uiframeTapButtonSample);
  v(togglegroupTopMenu);
  v(gridTopMenu);
  for (auto& tab : _tabButtons) v(tab);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter
