#pragma once
// A catalogue fixture with the development server running in this process on
// an ephemeral port, the web manager pointed at it, and helpers that send a
// real call and log a device in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "devserver/dev_server.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "support/http_pump.h"

namespace ZovTest {

// The sample data folder the development server answers from.
inline std::string DevServerDataDir() {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  return std::string(source ? source : ".") + "/assets/devserver";
}

// The path of the call a sample answers, from the sample's file name under
// web/ ("api/user/auth_select.json" answers "/api/user/auth_select").
inline std::string SampleCallPath(const std::filesystem::path& relative, const std::string& user) {
  std::string path = "/" + std::filesystem::path(relative).replace_extension().generic_string();
  // The sample of a path that names the user stands for every user.
  const std::string userSegment = "/api/user/user_id/";
  if (path.rfind(userSegment, 0) == 0) path.replace(0, userSegment.size(), "/api/user/" + user + "/");
  // Folders whose files each answer one case of a single call, named by its
  // argument: a store's product list (by store type), a fund event's offers
  // (by event id), a paid store's list and purchase (by store type), a module
  // type's refresh, a mail category's first page and a report category's, a
  // mail's own contents (by id), a conversation (by the partner's account id).
  for (const char* folder :
       {"/api/user/account/store/product/list/", "/api/user/account/fund/list/",
        "/api/user/account/store/bm/product/list/", "/api/user/account/store/bm/product/buy/",
        "/api/user/account/refresh/module/", "/api/user/account/message/get_messages/",
        "/api/user/account/message/get_reports/", "/api/user/account/message/read_message/",
        "/api/user/account/private_message/get_list/"}) {
    const std::string prefix(folder);
    if (path.rfind(prefix, 0) == 0) return prefix.substr(0, prefix.size() - 1);
  }
  return path;
}

class DevServerFixture : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    Zov::DevServer::Options options;
    options.dataDir = DevServerDataDir();
    ASSERT_TRUE(server_.Start(options)) << server_.Error();
    Zov::Net::Web::Manager::SetGatewayUrl(server_.WebUrl());
    Zov::Net::Web::Manager::SetAccessToken("");
    accountUserId_.clear();
  }
  void TearDown() override {
    server_.Stop();
    CatalogueFixture::TearDown();
  }
  // Sends the call through the web manager and pumps until it completes.
  template <typename TCall>
  bool Run(const std::shared_ptr<TCall>& call) {
    Zov::Net::Web::Manager::Send(call, typename TCall::OnComplete{});
    EXPECT_TRUE(PumpUntil(Clock(), [&] { return call->IsCompleted(); })) << call->Name();
    return call->IsSuccess();
  }
  // Device login: the placeholder token, the UUID of `device`, the
  // authentication, then the game address it handed out.
  void LogIn(const std::string& device, bool forceFlag = false) {
    namespace P = Zov::Net::Web::Protocol;
    P::EnsurePresetAccessToken();
    auto uuid = std::make_shared<P::GatewayUUIDGet>(device);
    ASSERT_TRUE(Run(uuid));
    P::GatewayAuthenticate::Request request;
    request.uuid = uuid->Receive->uuid;
    request.provider = "device";
    request.force_flag = forceFlag;
    auto auth = std::make_shared<P::GatewayAuthenticate>(request);
    ASSERT_TRUE(Run(auth));
    Zov::Net::Web::Manager::SetGameUrl(auth->Receive->server_url->game_url);
  }

  Zov::DevServer::DevServer server_;
};

}  // namespace ZovTest
