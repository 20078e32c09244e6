// Every call of the catalogue, built with default arguments: its name, path,
// kind and the keys of its request JSON, in order, as the server expects them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/protocol/catalogue_rows.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/gateway/gateway_option_calls.h"

namespace {

using namespace Zov::Net::Web::Protocol;
using Zov::Net::Web::ProtocolType;

using ZovTest::CatalogueRow;
using ZovTest::Make;

constexpr ProtocolType G = ProtocolType::Gateway;
constexpr ProtocolType N = ProtocolType::Normal;
#define BASE "access_token,user_id"

const std::string s;  // the default text argument

}  // namespace

std::vector<ZovTest::CatalogueRow> ZovTest::GatewayCatalogueRows() {
  return {
      // gateway
      {"GatewayServerStatus", Make<GatewayServerStatus>(), "/gateway/status", G, ""},
      {"GatewayUUIDGet", Make<GatewayUUIDGet>(s), "/gateway/uuid/get", G, "device_id"},
      {"GatewayAuthenticate", Make<GatewayAuthenticate>(GatewayAuthenticate::Request{}), "/gateway/authenticate", G,
       "uuid,provider,client_version,auth_id,auth_token,device_id,device_type,device_model,device_token,locale,"
       "language,platform,force_flag"},
      {"GatewayAuthenticateSdk", Make<GatewayAuthenticateSdk>(GatewayAuthenticateSdk::Request{}),
       "/gateway/authenticate/sdk", G,
       "uuid,client_version,auth_id,auth_token,provider,device_id,device_type,device_model,device_token,locale,"
       "language,platform,force_flag"},
      {"GatewayMetaCDN", Make<GatewayMetaCDN>(), "/gateway/meta/cdn/server", G, BASE},
      {"GatewayServerList", Make<GatewayServerList>(), "/gateway/server_info", G, "user_id,access_token,server_id"},
      {"GatewayAuthBindSdkCheck", Make<GatewayAuthBindSdkCheck>(s, s), "/gateway/auth/bind/sdk/check", G,
       BASE ",provider,auth_id,auth_token"},
      {"GatewayAuthBindUpdate", Make<GatewayAuthBindUpdate>(s), "/gateway/auth/bind/update", G, BASE ",auth_provider"},
      {"GatewayAuthBind", Make<GatewayAuthBind>(s, s, s), "/gateway/auth/bind", G, BASE ",provider,auth_id,auth_token"},
      {"GatewayAuthBindCheck", Make<GatewayAuthBindCheck>(s, s, s), "/gateway/auth/bind/check", G,
       BASE ",provider,auth_id,auth_token"},
      {"GatewayAuthBindReplace", Make<GatewayAuthBindReplace>(s, s, s), "/gateway/auth/bind/replace", G,
       BASE ",provider,auth_id,auth_token"},
      {"GatewayAuthUnbind", Make<GatewayAuthUnbind>(s), "/gateway/auth/unbind", G, BASE ",provider"},
      {"GatewayAccountUpdate", Make<GatewayAccountUpdate>(s, s, 0, s, s), "/gateway/account/update", G,
       "user_id,access_token,server_id,account_id,level"},
      {"GatewayAccountRemove", Make<GatewayAccountRemove>(s, 0, s), "/gateway/account/remove", G,
       "user_id,server_id,account_id"},
      // gateway options
      {"Get", Make<Option::Push::Get>(), "/gateway/user/options/push/get", G, BASE},
      {"Update", Make<Option::Push::Update>(false, false, false, false, false, false, false, false, false),
       "/gateway/user/options/push/update", G,
       BASE ",push_msg_flag,night_msg_flag,event_msg_flag,push_guild_mail,push_guild_assemble,"
       "push_guild_attack_scout,push_attack_scout,push_mail,push_chat_tag"},
      {"Get", Make<Option::System::Get>(), "/gateway/user/options/system/get", G, BASE},
      {"Update", Make<Option::System::Update>(false, false), "/gateway/user/options/system/update", G,
       BASE ",system_equip,system_vip_show"},
      {"Get", Make<Option::Platform::Get>(), "/gateway/user/options/platform/get", G, BASE},
      {"GatewayUserOptionGet", Make<GatewayUserOptionGet>(), "/gateway/user/options/get", G, BASE},
      {"GatewayUserOptionUpdate", Make<GatewayUserOptionUpdate>(false, false), "/gateway/user/options/update", G,
       BASE ",push_msg_flag,night_msg_flag"},
  };
}

namespace {

std::string Join(const std::vector<std::string>& keys) {
  std::ostringstream out;
  for (size_t i = 0; i < keys.size(); ++i) out << (i ? "," : "") << keys[i];
  return out.str();
}

class CatalogueTest : public ZovTest::CatalogueFixture {};

TEST_F(CatalogueTest, EveryCallHasItsPathKindAndRequestKeys) {
  int gateway = 0;
  for (const CatalogueRow& row : ZovTest::GatewayCatalogueRows()) {
    SCOPED_TRACE(row.name);
    ZovTest::BuiltCall built = row.make();
    EXPECT_EQ(built.name, row.name);
    EXPECT_EQ(built.url, row.path);
    EXPECT_EQ(built.type, row.kind);
    ASSERT_TRUE(built.prepared);
    EXPECT_EQ(Join(ZovTest::JsonKeys(built.json)), row.keys) << built.json;
    if (built.type == G) ++gateway;
  }
  // The gateway calls are exactly those of the gateway families.
  EXPECT_EQ(gateway, 21);
}

}  // namespace
