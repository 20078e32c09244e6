// The support calls of the catalogue: name, path, kind and request keys.
#include "net/protocol/catalogue2_support.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/support_module_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::ETaskType;
const std::string s;
const std::vector<int32_t> noKeys;
const std::map<int32_t, int32_t> noShips;

using ZovTest::Catalogue2Test;

}  // namespace

std::vector<ZovTest::CallRow> ZovTest::SupportCallRows() {
  return {
      ZovTest::Call<NuclearBattery>("NuclearBattery", "/api/user/station/nuclear/release_battery", "battery_item_key,module_id", NuclearBattery::eAction::release_battery, 0, s),
      ZovTest::Call<NuclearConvergence>("NuclearConvergence", "/api/user/station/nuclear/set_convergence", "convergence_key,module_id", NuclearConvergence::eAction::set_convergence, 0, s),
      ZovTest::Call<NuclearCatalyst>("NuclearCatalyst", "/api/user/station/nuclear/sell_catalyst", "item_key,module_id", NuclearCatalyst::eAction::sell_catalyst, 0, s),
      ZovTest::Call<NuclearBuybattery>("NuclearBuybattery", "/api/user/station/nuclear/buy_battery", "battery_item_key,module_id", s, 0),
      ZovTest::Call<NuclearResetBattery>("NuclearResetBattery", "/api/user/station/nuclear/reset_battery", "grade,module_id", 0, s),
      ZovTest::Call<NuclearConvergenceUnlock>("NuclearConvergenceUnlock", "/api/user/station/nuclear/unlock_convergence", "convergence_key,module_id", 0, s),
      ZovTest::Call<NuclearbuyAllCatalyst>("NuclearbuyAllCatalyst", "/api/user/station/nuclear/buy_all_catalyst", "convergence_key,module_id", 0, s),
      ZovTest::Call<BlackMarketRenewal>("BlackMarketRenewal", "/api/user/station/blackmarket/renewal", "module_id", s),
      ZovTest::Call<BlackMarketTrade>("BlackMarketTrade", "/api/user/station/blackmarket/trade", "module_id,slot_num", s, 0),
      ZovTest::Call<BroadcastCenterGet>("BroadcastCenterGet", "/api/user/station/broadcast_center/get", ""),
      ZovTest::Call<BroadcastCenterReceiveReward>("BroadcastCenterReceiveReward", "/api/user/station/broadcast_center/receive/reward", "reward_key", 0),
      ZovTest::Call<CommandCenterRepair>("CommandCenterRepair", "/api/user/station/commandcenter/repair", "module_id,is_immediate", false),
      ZovTest::Call<CommandCenterSuppressFire>("CommandCenterSuppressFire", "/api/user/station/commandcenter/suppress_fire", "module_id"),
  };
}

namespace {

TEST_F(Catalogue2Test, SupportCallsHaveTheirPathsAndRequestKeys) {
  ZovTest::CheckRows(ZovTest::SupportCallRows());
}

}  // namespace
