// Finding, checking and selecting a module of the station for a shortcut.
#include "navigation/shortcut/nodes/select_module.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/records/resource_type.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/local/ordered_toast.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "navigation/shortcut/action_nodes.h"

namespace Zov::Shortcut::Node {

namespace {

using ModulePtr = std::shared_ptr<Data::Target::ModuleData>;
using Data::Local::OrderedToast::OrderedToast;
using Data::Local::OrderedToast::OrderedToastProcessConditionType;

void BackToMainPage() {
  UI::CloseAllPopUp();
  if (UI::IsOpenedPage()) UI::OpenMainPage();
}

}  // namespace

// ---- SelectModule ----

ModulePtr SelectModule::Resolve(const std::string& selector) {
  return detail::ResolveSelector(selector, detail::MineFallback::EmptyMineOrFreePlatform);
}

// The setters all write slot 0, so the last one called decides what Resolve looks for. The enum
// overloads store names, because the slot is read back as text.
SelectModule& SelectModule::SetModuleID(const std::string& moduleId) {
  SetValue(0, moduleId);
  return *this;
}

SelectModule& SelectModule::SetModuleTypeNameOrResourceTypeName(const std::string& name) {
  SetValue(0, name);
  return *this;
}

SelectModule& SelectModule::SetModuleTypeNameOrResourceTypeName(Data::EModuleType type) {
  SetValue(0, std::string(Data::ModuleTypeName(type)));
  return *this;
}

SelectModule& SelectModule::SetModuleTypeNameOrResourceTypeName(Data::EResourceType type) {
  SetValue(0, std::string(Data::ResourceTypeName(type)));
  return *this;
}

// Resolves slot 0 once and keeps the result in _module, so Process moves to the very module that
// was checked here. Fake modules and mine platforms have rules of their own; the rest share the
// last test.
bool SelectModule::InspectProcess() {
  const std::string selector = GetValue<std::string>(0);
  _module = Resolve(selector);
  const auto& module = _module;
  if (!module) {
    Data::EResourceType resource{};
    // The selector picks the message: the mine slot word, then a resource name, and for other text
    // a plain toast that shows the selector itself.
    if (selector == kMineSlot) {
      UI::ShowToastMessage(Extension::ToLocalize(104793));
    } else if (Data::TryParseResourceType(selector, resource)) {
      UI::ShowToastMessage(Extension::ToLocalize(106437));
    } else {
      UI::ShowToastMessage("SelectModule : there is no selectable module : " + selector);
    }
    return false;
  }
  if (module->IsFakeModule()) {
    if (module->IsInteractable()) return true;
    // If the cast does not yield the fixed fake class, the toast shows -1 as the unlock level.
    auto* fake = dynamic_cast<Data::Target::ModuleFixFakeData*>(module.get());
    UI::ShowToastMessage(Text::Format(Extension::ToLocalize(102181), fake ? fake->FakeModuleUnlockLevel() : -1));
    return false;
  }
  if (module->ModuleType() == Data::EModuleType::mineplatform) {
    // A locked platform still passes if it is unlockable; otherwise the toast names the module
    // type and level it needs.
    if (!module->IsLock() || module->IsUnlockable()) return true;
    const auto* row =
        Table::Manager::platform.GetItem("mineplatform_" + std::to_string(detail::PlatformNumberOf(module)));
    Data::EModuleType needType{};
    // With no table row needType keeps its zero value and the level reads 0, so the toast is built
    // without touching a null row.
    if (row) Data::TryParseModuleType(row->CONDITION_VALUE, needType);
    UI::ShowToastMessage(Text::Format(Extension::ToLocalize(100028), Data::EnumExtension::ToText(needType),
                                      row ? row->CONDITION_LEVEL : 0));
    return false;
  }
  auto* mine = dynamic_cast<Data::Target::MineData*>(module.get());
  // A mine with no resource passes whatever its state; other modules pass when built, unlockable
  // or upgrading. The pointer is null for a module that is no mine, so it is tested first.
  if ((mine && mine->ResourceType == Data::EResourceType::none) || module->IsConstructed() || module->IsUnlockable() ||
      module->IsUpgrading()) {
    return true;
  }
  detail::ToastFirstMissingRequirement(*module);
  return false;
}

void SelectModule::Process() {
  auto scene = Scene::Lobby::Module::Manager::GetModule(_module);
  auto camera = Scene::Display::Camera::SECameraLobby::Instance();
  // A node that is not the target only starts the camera move and ends at once, with no lock,
  // selection or wait.
  if (!IsTargetNode()) {
    // On the way to a page: the camera heads for the module while the page opens.
    if (camera && scene) camera->MoveTo(scene, nullptr);
    EndProcess(ResultEndProcess::Success);
    return;
  }
  OrderedToast::UpdateProcessCondition(OrderedToastProcessConditionType::ExcuteShortCutSelectModule, true);
  BackToMainPage();
  // The paths below must each call this once: it ends the node, then lowers the condition raised
  // above, which would otherwise stay set.
  auto done = [end = EndLater()] {
    end(ResultEndProcess::Success);
    OrderedToast::UpdateProcessCondition(OrderedToastProcessConditionType::ExcuteShortCutSelectModule, false);
  };
  // Inspection asks IsInteractable only of fake modules, so another kind can get here without
  // being interactable; it is left unselected.
  if (!scene || !camera || !_module || !_module->IsInteractable()) {
    done();
    return;
  }
  // Locked only after the early return, since the camera's callback is what unlocks.
  Scene::Ui::Helper::ActivateLock(Scene::Ui::LockType::WithoutUi);
  camera->MoveTo(scene, [scene, done] {
    Scene::Ui::Helper::DeactivateLock();
    if (scene) scene->Select(true);
    done();
  });
}

// ---- SelectUpgradeModule ----

ModulePtr SelectUpgradeModule::FindModule() {
  ModulePtr best;
  for (const auto& module : Data::Manager::Module::GetAll()) {
    if (!module || module->IsUpgrading() || !module->IsUpgradable() || !module->IsOkUpgradeRequireModule()) continue;
    // The strict comparison keeps the first of equals: with levels 7, 9 and 9 the first 9 wins.
    if (!best || module->Level() > best->Level()) best = module;
  }
  if (best) return best;
  const auto centres = Data::Manager::Module::GetAll(Data::EModuleType::commandcenter);
  return centres.empty() ? nullptr : centres.front();
}

bool SelectUpgradeModule::InspectProcess() {
  _module = FindModule();
  if (!_module) {
    UI::ShowToastMessage("SelectUpgradeModule : there is no upgradable module");
    return false;
  }
  // A module at the top of the level range has no next level to upgrade to.
  const int32_t level = _module->Level();
  // The INT32_MAX test comes first because level + 1 would then overflow a signed integer, which
  // is undefined.
  if (level == INT32_MAX || _module->GetModuleTableItem(level + 1) == nullptr) {
    UI::ShowToastMessage(Extension::ToLocalize(103623));
    return false;
  }
  return true;
}

void SelectUpgradeModule::Process() {
  BackToMainPage();
  auto scene = Scene::Lobby::Module::Manager::GetModule(_module);
  auto camera = Scene::Display::Camera::SECameraLobby::Instance();
  // Without a camera there is no move to wait for, so the module is selected and the node ends on
  // the spot; EndLater is taken only past this point.
  if (!scene || !camera) {
    if (scene) scene->Select(true);
    EndProcess(ResultEndProcess::Success);
    return;
  }
  // The selection moves the camera; the node ends when that move has.
  auto end = EndLater();
  scene->Select(true);
  camera->MoveTo(scene, [end] { end(ResultEndProcess::Success); });
}

}  // namespace Zov::Shortcut::Node
