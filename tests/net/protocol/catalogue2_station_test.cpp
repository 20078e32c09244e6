// The station calls of the catalogue: name, path, kind and request keys.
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

std::vector<ZovTest::CallRow> ZovTest::StationCallRows() {
  return {
      ZovTest::Call<ModuleUnlock>("ModuleUnlock", "/api/user/station/module/unlock", "module_id", s),
      ZovTest::Call<ModuleUpgrade>("ModuleUpgrade", "/api/user/station/module/upgrade", "is_use_gold,module_id", s, false),
      ZovTest::Call<ModuleWreckRemove>("ModuleWreckRemove", "/api/user/station/module/clear_wreck", "module_id", s),
      ZovTest::Call<ModuleComplete>("ModuleComplete", "/api/user/station/workbench/complete", "is_use_gold,task_id", s, false),
      ZovTest::Call<TaskCancel>("TaskCancel", "/api/user/station/task/cancel", "task_id,task_type", s, ETaskType::upgrade),
      ZovTest::Call<CheckPlatform>("CheckPlatform", "/api/user/station/module/check_platform", "module_id", s),
      ZovTest::Call<ShipBuild>("ShipBuild", "/api/user/station/ship/build", "ship_id,ship_count,module_id,is_use_gold", 0, s, 0, false),
      ZovTest::Call<ShipComplete>("ShipComplete", "/api/user/station/ship/complete", "is_use_gold,task_id", s, false),
      ZovTest::Call<ShelterShipMove>("ShelterShipMove", "/api/user/station/shelter/move_ship", "is_inbound,ship_data,set_time_type,module_id", s, false, noShips, 0),
      ZovTest::Call<CommandCenterLevelUpUpdate>("CommandCenterLevelUpUpdate", "/api/command_center/level_up/update", "checked_level", 0),
  };
}

namespace {

TEST_F(Catalogue2Test, StationCallsHaveTheirPathsAndRequestKeys) {
  ZovTest::CheckRows(ZovTest::StationCallRows());
}

}  // namespace
