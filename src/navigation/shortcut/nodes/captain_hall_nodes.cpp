/*
 * Opens the captain hall's pages once the FindBuildedModule parent has been given the hall's id.
 * The run ends as soon as the page is opened and given its captain, without waiting for the player
 * to close it. The list can also be refocused in place when it is already on top.
 */
#include "navigation/shortcut/nodes/captain_hall_nodes.h"

#include "core/data/module_type.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/to_localize.h"
#include "screens/commander/captain_hall/captain_hall_order.h"
#include "screens/commander/captain_hall/ui_captain_gacha.h"
#include "screens/commander/captain_hall/ui_captain_info.h"
#include "screens/commander/captain_hall/ui_captain_list.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {

using Scene::Ui::Content::Module::MotherTower::UiCaptainInfo;
using Scene::Ui::Content::Module::MotherTower::UiCaptainList;

// Both nodes need the built captain hall.
void CaptainHallModule(FindBuildedModule* parent) {
  if (!parent) return;
  auto module = Data::Manager::Module::GetUnique(Data::EModuleType::mothertower);
  // Without a hall the parent gets an empty id, so no id from an earlier use stays in its slot.
  parent->SetModuleID(module ? module->ModuleId() : std::string());
}

}  // namespace

// ---- the list ----

OpenUiCaptainList& OpenUiCaptainList::SetFocusHeroListKey(const std::string& listKey) {
  SetValue(0, listKey);
  return *this;
}

// Worked out at each call, so "StarUp" follows the captains as they are now: raising one and
// running the node again can focus another. The match is exact, and "starup" would be taken as a
// list key.
std::string OpenUiCaptainList::FocusKey() const {
  const std::string& slot = ValueText(0);
  if (slot != kStarUp) return slot;
  auto heroes = Data::Manager::Common::HeroList();
  return heroes ? Scene::Ui::Content::Module::MotherTower::CaptainHallOrder::FirstStarUpListKey(*heroes)
                : std::string();
}

void OpenUiCaptainList::SetParentShortcutNodeValue(FindBuildedModule* parent) { CaptainHallModule(parent); }

void OpenUiCaptainList::Process() {
  // The focus is set only if the page opened, but the run ends in Success either way.
  if (auto page = UI_::OpenContent<UiCaptainList>(Extension::ToLocalize(kTitle))) page->SetFocus(FocusKey());
  EndProcess(ResultEndProcess::Success);
}

// True only while the list is the top page; a list lying under another page does not count.
bool OpenUiCaptainList::CheckRefresh() { return static_cast<bool>(UI_::GetTopContent<UiCaptainList>()); }

void OpenUiCaptainList::Refresh() {
  // Moves the focus on the page already shown instead of opening a second list over it.
  if (auto page = UI_::GetTopContent<UiCaptainList>()) page->SetFocus(FocusKey());
  EndProcess(ResultEndProcess::Success);
}

// ---- recruitment ----

void OpenUiCaptainGacha::SetParentShortcutNodeValue(FindBuildedModule* parent) { CaptainHallModule(parent); }

void OpenUiCaptainGacha::Process() {
  UI_::OpenContent<Scene::Ui::Content::Module::MotherTower::UiCaptainGacha>(Extension::ToLocalize(kTitle));
  EndProcess(ResultEndProcess::Success);
}

// ---- one captain ----

OpenUiCaptainInfo& OpenUiCaptainInfo::SetHeroListKey(const std::string& listKey) {
  SetValue(0, listKey);
  return *this;
}

void OpenUiCaptainInfo::SetParentShortcutNodeValue(FindBuildedModule* parent) { CaptainHallModule(parent); }

void OpenUiCaptainInfo::Process() {
  // The slot goes to the page as it stands; "StarUp" has no special meaning here.
  if (auto page = UI_::OpenContent<UiCaptainInfo>(Extension::ToLocalize(kTitle))) page->SetHeroListKey(ValueText(0));
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
