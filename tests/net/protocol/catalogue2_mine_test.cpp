// The mine calls of the catalogue: name, path, kind and request keys.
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

// MinePlatformUnlock belongs to this group although its path lies under station/module; the other
// six rows are under station/mine. The group is chosen by the call, not by its path.
std::vector<ZovTest::CallRow> ZovTest::MineCallRows() {
  // Names repeat the class spelling exactly, as in Minebuild and Minemove, since text comparison
  // minds case. MineInstallDrone is made with four integers but has the single key
  // installed_drone, so adding a constructor argument does not by itself add a key here.
  return {
      ZovTest::Call<MinePlatformUnlock>("MinePlatformUnlock", "/api/user/station/module/unlock_platform", "module_id", s),
      ZovTest::Call<Minebuild>("Minebuild", "/api/user/station/mine/build", "module_id,resource_type,is_use_gold", s, s, false),
      ZovTest::Call<Minedestroy>("Minedestroy", "/api/user/station/mine/destroy", "module_id,resource_type,is_use_gold", s, s, false),
      ZovTest::Call<Minemove>("Minemove", "/api/user/station/mine/move", "mine_module_id,move_module_id", s, s),
      ZovTest::Call<MineGatherResource>("MineGatherResource", "/api/user/station/mine/gather", "resource_type,module_id", s, s),
      ZovTest::Call<MineInstallDrone>("MineInstallDrone", "/api/user/station/mine/install_drone", "installed_drone", 0, 0, 0, 0),
      ZovTest::Call<MineProductBoostBuff>("MineProductBoostBuff", "/api/user/station/mine/buff", "resource_type,module_id,use_gold,item_id,use_count", s, s, false, s, 0),
  };
}

namespace {

// The test's class is generated inside this unnamed namespace, but the suite and test name are
// registered for the whole program, so they must be unique across files.
TEST_F(Catalogue2Test, MineCallsHaveTheirPathsAndRequestKeys) {
  ZovTest::CheckRows(ZovTest::MineCallRows());
}

}  // namespace
