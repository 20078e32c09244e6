// Opening the pages of the home base's fleet and support modules.
#include "navigation/shortcut/nodes/fleet_module_nodes.h"

#include "core/ui/ui_seam.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "ui/base/modules/exchange/ui_module_exchange.h"
#include "ui/base/modules/harbour/ui_module_harbor.h"
#include "ui/base/modules/maintenance/ui_maintenance_repair.h"
#include "ui/base/modules/shelter/ui_shelter.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {
constexpr int32_t kHarborTitle = 100003;
namespace Mod = Scene::Ui::Content::Module;
}  // namespace

// ---- the harbour ----

void OpenUiHarbor::Process() {
  auto page = UI_::OpenContent<Mod::Harbor::UiModuleHarbor>(Extension::ToLocalize(kHarborTitle),
                                                            Scene::Ui::UiContentPage::EContentType::close);
  // The page fills itself once the presets are in; the run does not wait.
  using Presets = Net::Web::Protocol::CommanderGetFleetPresets;
  Net::Web::Manager::Send(std::make_shared<Presets>(), Presets::OnComplete([page](Presets& answer) {
    if (answer.IsSuccess() && page) page->SetContent();
  }));
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiHarbor::CheckRefresh() { return UI_::IsTopContent<Mod::Harbor::UiModuleHarbor>(); }

void OpenUiHarbor::Refresh() {
  if (auto page = UI_::GetTopContent<Mod::Harbor::UiModuleHarbor>()) page->SetContent();
  EndProcess(ResultEndProcess::Success);
}

// ---- the modules selected first ----

std::shared_ptr<Data::Target::ModuleData> ModulePageNodeBase::Module() const {
  return Data::Manager::Module::GetUnique(PageModuleType());
}

void ModulePageNodeBase::SetParentShortcutNodeValue(SelectModule* parent) {
  if (!parent) return;
  auto module = Module();
  parent->SetModuleID(module ? module->ModuleId() : std::string());
}

bool ModulePageNodeBase::InspectProcess() {
  auto module = Module();
  return module && module->IsConstructed();
}

void ModulePageNodeBase::Process() {
  if (auto module = Module()) OpenPage(module);
  EndProcess(ResultEndProcess::Success);
}

void OpenUiShelter::OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) {
  UI_::OpenContent<Mod::Shelter::UiShelter>(module);
}

void OpenUiMainternance::OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) {
  UI_::OpenContent<Mod::Maintenance::UiMaintenanceRepair>(module);
}

void OpenUiExchange::OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) {
  if (auto page = UI_::OpenContent<Mod::Exchange::UiModuleExchange>(module)) page->SetContent(module);
}

}  // namespace Zov::Shortcut::Node
