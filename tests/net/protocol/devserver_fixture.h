#pragma once
// A catalogue fixture with the development server running in this process on
// an ephemeral port, the web manager pointed at it, and helpers that send a
// real call and log a device in.
#include <gtest/gtest.h>

#include <cstdlib>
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
