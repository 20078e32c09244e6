// The account calls of the catalogue: name, path, kind and request keys.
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

// The definition sits between two unnamed namespaces because a member of ZovTest can only be
// defined from a scope that encloses ZovTest. It has external linkage, so its name and return type
// must stay in step with the declaration other code sees.
std::vector<ZovTest::CallRow> ZovTest::AccountCallRows() {
  // Keys describe the request that is sent, not the arguments the call is made with: Refresh and
  // RefreshGuild both list refresh_flag, yet one row passes 0 and the other passes nothing.
  return {
      ZovTest::Call<AuthSelect>("AuthSelect", "/api/user/auth_select", "device_id,client_version,uuid"),
      ZovTest::Call<Refresh>("Refresh", "/api/user/account/refresh/flag", "refresh_flag", 0),
      ZovTest::Call<RefreshGuild>("RefreshGuild", "/api/user/account/refresh_guild/flag", "refresh_flag"),
      ZovTest::Call<RefreshGetTime>("RefreshGetTime", "/api/user/account/refresh/get_time", ""),
      ZovTest::Call<RefreshHeroInventory>("RefreshHeroInventory", "/api/user/account/refresh/hero_inventory", ""),
      ZovTest::Call<RefreshModule>("RefreshModule", "/api/user/account/refresh/module", "module_type", EModuleType::laboratory),
      ZovTest::Call<RefreshReconnect>("RefreshReconnect", "/api/user/account/refresh/reconnect", ""),
      ZovTest::Call<RemoveFirstKillInfo>("RemoveFirstKillInfo", "/api/user/account/refresh/remove_first_kill_info", ""),
  };
}

namespace {

// TEST_F pastes the fixture's name into identifiers, so a qualified name would not compile here;
// the using-declaration above supplies the short one.
TEST_F(Catalogue2Test, AccountCallsHaveTheirPathsAndRequestKeys) {
  ZovTest::CheckRows(ZovTest::AccountCallRows());
}

}  // namespace
