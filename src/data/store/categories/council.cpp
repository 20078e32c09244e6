#include "data/store/categories/council.h"

#include <functional>
#include <string>

#include "core/util/text/string_format.h"
#include "data/state/base/common_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/store_calls.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"
#include "platform/widgets/player_text.h"

namespace Zov::Data {

namespace P = Source::Packet;
using detail::ValueOf;

std::shared_ptr<IManagedData<Target::CouncilInfo>> Manager::Council::_councilInfo;
std::shared_ptr<IManagedData<Target::CouncilHackingInfo>> Manager::Council::_councilHackingInfo;
std::shared_ptr<IManagedData<Target::CouncilContributeRanking>> Manager::Council::_councilContributeRanking;
std::shared_ptr<IManagedData<Target::CouncilAbilityInfo>> Manager::Council::_councilAbilityInfo;
std::shared_ptr<IManagedData<Target::CouncilTop100UserList>> Manager::Council::_councilTop100UserList;
std::shared_ptr<IManagedData<Target::CouncilActivityLogList>> Manager::Council::_councilLogList;
std::shared_ptr<IManagedData<Target::CouncilConsulList>> Manager::Council::_councilConsulHistory;
std::shared_ptr<IManagedData<Target::CouncilOccupyInfo>> Manager::Council::_councilOccupyInfo;

void Manager::Council::Init() {
  // The council timers belong to the targets being replaced: a page may still
  // hold those, so they are stopped here rather than when the last holder lets go.
  if (const auto abilities = ValueOf(_councilAbilityInfo)) abilities->StopTimers();
  if (const auto hacking = ValueOf(_councilHackingInfo)) hacking->StopTimers();
  _councilInfo = ManagedData<Target::CouncilInfo, P::CouncilInfo, P::CouncilStatus>::Create(std::make_shared<Target::CouncilInfo>());
  _councilHackingInfo = ManagedData<Target::CouncilHackingInfo, P::CouncilHackingInfo>::Create(std::make_shared<Target::CouncilHackingInfo>());
  _councilContributeRanking = ManagedData<Target::CouncilContributeRanking, P::CouncilContributeRanking>::Create(std::make_shared<Target::CouncilContributeRanking>());
  _councilAbilityInfo = ManagedData<Target::CouncilAbilityInfo, P::CouncilAbilityInfo, P::CouncilAbilityInfoUse>::Create(std::make_shared<Target::CouncilAbilityInfo>());
  _councilTop100UserList = ManagedData<Target::CouncilTop100UserList, P::CouncilTop100UserList>::Create(std::make_shared<Target::CouncilTop100UserList>());
  _councilLogList = ManagedData<Target::CouncilActivityLogList, P::CouncilActivityLogList>::Create(std::make_shared<Target::CouncilActivityLogList>());
  _councilConsulHistory = ManagedData<Target::CouncilConsulList, P::CouncilConsulList>::Create(std::make_shared<Target::CouncilConsulList>());
  _councilOccupyInfo = ManagedData<Target::CouncilOccupyInfo, P::CouncilOccupyInfo>::Create(std::make_shared<Target::CouncilOccupyInfo>());
  ManagedData<Target::OnNotifyCouncilHackingGatherResourceInfo, P::OnNotifyCouncilHackingGatherResource>::Create(std::make_shared<Target::OnNotifyCouncilHackingGatherResourceInfo>());
  ManagedData<Target::OnNotifyCouncilContributeInfo, P::OnNotifyCouncilContribute>::Create(std::make_shared<Target::OnNotifyCouncilContributeInfo>());
}

std::shared_ptr<Target::CouncilInfo> Manager::Council::CouncilInfo() { return ValueOf(_councilInfo); }
std::shared_ptr<Target::CouncilHackingInfo> Manager::Council::CouncilHackingInfo() { return ValueOf(_councilHackingInfo); }
std::shared_ptr<Target::CouncilContributeRanking> Manager::Council::CouncilContributeRanking() { return ValueOf(_councilContributeRanking); }
std::shared_ptr<Target::CouncilAbilityInfo> Manager::Council::CouncilAbilityInfo() { return ValueOf(_councilAbilityInfo); }
std::shared_ptr<Target::CouncilTop100UserList> Manager::Council::CouncilTop100UserList() { return ValueOf(_councilTop100UserList); }
std::shared_ptr<Target::CouncilActivityLogList> Manager::Council::CouncilLogList() { return ValueOf(_councilLogList); }
std::shared_ptr<Target::CouncilConsulList> Manager::Council::CouncilConsulHistory() { return ValueOf(_councilConsulHistory); }
std::shared_ptr<Target::CouncilOccupyInfo> Manager::Council::CouncilOccupyInfo() { return ValueOf(_councilOccupyInfo); }

bool Manager::Council::ForceMoveCommand = false;
Table::RowRef<Table::council_hallTableItem> Manager::Council::CouncilFieldActionTableItem;

namespace {

// A full teardown (tests) ends the command too; a store reset does not.
const Engine::ResetRegistration kForceMoveReset("Zov.Data.Manager.Council.ForceMove", [] {
  Manager::Council::ForceMoveCommand = false;
  Manager::Council::CouncilFieldActionTableItem = nullptr;
});

constexpr const char* kAbilityUsePopup = "Zov.Scene.Ui.Content.Council.UiPopupCouncilAbilityUse";
constexpr const char* kAffairsPopup = "Zov.Scene.Ui.Content.Council.UiPopupCouncilAffaris";

void EndForceMoveCommand(bool succeeded, const Table::RowRef<Table::council_hallTableItem>& row) {
  if (succeeded) {
    UI::OpenPopup(kAbilityUsePopup, row ? std::to_string(row->KEY) : std::string(), nullptr);
  } else {
    UI::ShowToastMessage("Council ability use failed");
  }
  Manager::Council::ForceMoveCommand = false;
  Manager::Council::CouncilFieldActionTableItem = nullptr;
  UI::ClosePopupByClass(kAffairsPopup);
}

}  // namespace

void Manager::Council::ShowForceMoveCommand(const std::string& ownerName, const std::string& accountId) {
  // Kept by key in the callbacks too: the answer may come after the tables
  // have been loaded again.
  const Table::RowRef<Table::council_hallTableItem> row = CouncilFieldActionTableItem;
  if (!row) {
    // No action chosen, or it left the tables: nothing to confirm, and a mode
    // that can never complete would keep every station tap from its menu.
    ForceMoveCommand = false;
    CouncilFieldActionTableItem = nullptr;
    return;
  }
  // The target's name is a player's: shown as typed, never read as markup.
  const std::string text =
      Text::Format(Extension::ToLocalize(100944), Widgets::EscapeMarkup(ownerName), Extension::ToLocalize(row->NAME_));
  UI::OpenMessageBoxYesNo("", text, [row, accountId](Scene::Ui::Result result) {
    if (result != Scene::Ui::Result::Yes) return;  // the targeting mode stays on
    if (!row) {  // the action left the tables while the box was open: the mode ends
      Manager::Council::ForceMoveCommand = false;
      Manager::Council::CouncilFieldActionTableItem = nullptr;
      return;
    }
    const auto account = Manager::Common::Account();
    const int64_t serverId = account ? account->server_id : 0;
    // A call nobody installed is a wiring fault: reported, and the mode stays
    // on, since no completion will end it.
    ZOV_CALL_SEAM(Calls().CouncilAbilityUse, serverId, std::to_string(row->KEY), accountId,
                  std::function<void(bool)>([row](bool succeeded) { EndForceMoveCommand(succeeded, row); }));
  });
}

}  // namespace Zov::Data
