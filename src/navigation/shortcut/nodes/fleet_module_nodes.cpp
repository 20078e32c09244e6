// Opening the pages of the home base's fleet and support modules.
#include "navigation/shortcut/nodes/fleet_module_nodes.h"

#include "core/ui/ui_seam.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/data_helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/step_send.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "screens/base/modules/exchange/ui_exchange_supply.h"
#include "screens/base/modules/exchange/ui_module_exchange.h"
#include "screens/base/modules/harbour/ui_module_harbor.h"
#include "screens/base/modules/maintenance/ui_maintenance_repair.h"
#include "screens/base/modules/shelter/ui_shelter.h"
#include "screens/base/modules/turret/ui_module_turret.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"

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
  // Sent for the page: a page that has closed, or shows another opening, is
  // not filled (the presets are stored all the same).
  using Presets = Net::Web::Protocol::CommanderGetFleetPresets;
  Scene::Ui::SendFor(page, std::make_shared<Presets>(), Presets::OnComplete([page](Presets& answer) {
    // After a failed answer the page stays as it opened.
    if (answer.IsSuccess()) page->SetContent();
  }));
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiHarbor::CheckRefresh() { return UI_::IsTopContent<Mod::Harbor::UiModuleHarbor>(); }

// Unlike Process, this sends no presets request; it only has the page fill itself again.
void OpenUiHarbor::Refresh() {
  if (auto page = UI_::GetTopContent<Mod::Harbor::UiModuleHarbor>()) page->SetContent();
  EndProcess(ResultEndProcess::Success);
}

// ---- the modules selected first ----

std::shared_ptr<Data::Target::ModuleData> ModulePageNodeBase::Module() const {
  // The derived node names the type, and the module is looked up on each call, so the result can
  // be null at any step.
  return Data::Manager::Module::GetUnique(PageModuleType());
}

// SelectModule gets the id of the page's module, or an empty one when there is no such module.
void ModulePageNodeBase::SetParentShortcutNodeValue(SelectModule* parent) {
  if (!parent) return;
  auto module = Module();
  parent->SetModuleID(module ? module->ModuleId() : std::string());
}

bool ModulePageNodeBase::InspectProcess() {
  auto module = Module();
  // A missing module is refused just like an unbuilt one, and no message is shown from here.
  return module && module->IsConstructed();
}

// Derived nodes only supply OpenPage and do not end the step themselves, since it is ended here
// once, whether or not a page opened.
void ModulePageNodeBase::Process() {
  if (auto module = Module()) OpenPage(module);
  EndProcess(ResultEndProcess::Success);
}

OpenUiTurret& OpenUiTurret::SetTurretID(const std::string& turretId) {
  SetValue(0, turretId);
  return *this;
}

void OpenUiTurret::OpenPage(const std::shared_ptr<Data::Target::ModuleData>& module) {
  // The slot was stored as text and is read as an integer here, so "2" selects slot 2.
  if (auto page = UI_::OpenContent<Mod::Turret::UiModuleTurret>(module)) page->SetContent(module, GetValue<int32_t>(0));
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

// ---- resources for a guild member ----

OpenUiExchangeSupply& OpenUiExchangeSupply::SetTargetAccountId(const std::string& accountId) {
  SetValue(0, accountId);
  return *this;
}

// The checks run in order and the first failure returns, so a player without a guild never reaches
// the field slot check or its side effects.
bool OpenUiExchangeSupply::InspectProcess() {
  if (!Data::Manager::Guild::IsGuildJoined()) {
    UI::ShowToastMessage(Extension::ToLocalize(kTextNoGuild));
    return false;
  }
  // Every field slot taken: the check itself takes the player back and says why.
  if (!Data::Helper::CheckFieldSlot()) return false;
  auto exchange = Data::Manager::Module::GetUnique(Data::EModuleType::exchange);
  // Only an exchange that exists and is unbuilt refuses; a missing one passes, unlike in
  // ModulePageNodeBase.
  if (exchange && !exchange->IsConstructed()) {
    UI::ShowToastMessage(Extension::ToLocalize(kTextNotBuilt));
    return false;
  }
  return true;
}

void OpenUiExchangeSupply::Process() {
  auto guild = Data::Manager::Guild::MyGuild();
  const int32_t guildId = guild ? guild->guild_id : 0;
  // Copied out of the slot so that the answer's handler can capture it by value and needs nothing
  // from the node.
  const std::string accountId = GetValue<std::string>(0);
  // The step stays open until the answer arrives, so it is ended through this function and not by
  // EndProcess on return.
  auto end = EndLater();
  using Members = Net::Web::Protocol::GuildMemberWithExchangeList;
  SendForStep(end, std::make_shared<Members>(guildId), Members::OnComplete([end, accountId](Members& answer) {
    // The list is read inside the handler, not before sending, so that the member is looked up
    // after the request has completed.
    auto list = Data::Manager::Guild::GuildMemberList();
    auto member = list ? list->GetGuildMemeber(accountId) : nullptr;
    // Membership is tested before the answer's success. An account not in the list gets
    // kTextNoMember; a listed member with exchange_level 0, or a failed answer, gets
    // kTextNoExchange; with level 1 and a good answer the page opens.
    if (!member) {
      UI::ShowToastMessage(Extension::ToLocalize(kTextNoMember));
    } else if (answer.IsSuccess() && member->exchange_level != 0) {
      auto page = UI_::OpenContent<Mod::Exchange::UiExchangeSupply>(Extension::ToLocalize(kTitle));
      if (page) page->SetContent(accountId);
    } else {
      UI::ShowToastMessage(Extension::ToLocalize(kTextNoExchange));
    }
    // Sits after all three branches, so the step ends whichever one was taken.
    end(ResultEndProcess::Success);
  }));
}

// ---- the broadcast centre ----

bool OpenUiBroadcastCenter::InspectProcess() {
  const auto* row = Table::Manager::ad_ui.GetBroadcastCenterAD();
  // The centre is available only with a row whose USE is not 0; otherwise the player gets a
  // message box.
  if (row && row->USE != 0) return true;
  UI::OpenMessageBoxOk(Extension::ToLocalize(kTextUnavailable));
  return false;
}

void OpenUiBroadcastCenter::Process() {
  // The popup's class is looked up by its name string, so kPopup must match the class name
  // exactly. If none is found, nothing opens and the step still ends with Success.
  if (auto popup = UI_::FrameClassByName(kPopup)) UI_::OpenPopUp(*popup, false, true);
  EndProcess(ResultEndProcess::Success);
}

// True only when the top popup is of this class; an unknown class counts as not on top.
bool OpenUiBroadcastCenter::CheckRefresh() {
  auto popup = UI_::FindFrameClass(kPopup);
  return popup && UI_::GetTopPopup(*popup);
}

void OpenUiBroadcastCenter::Refresh() {
  if (auto popup = UI_::FindFrameClass(kPopup)) {
    if (auto top = UI_::GetTopPopup(*popup)) {
      // The popup is reached by message name, not through its type, so renaming its handler would
      // not fail the build. DontRequireReceiver allows for an object that has no handler.
      Engine::Messages::Send(top->sceneObject(), "Refresh", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
