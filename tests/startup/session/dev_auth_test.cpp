// The development sequence's states and its selection screen, on canned web
// answers.
#include "startup/session/dev_auth.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/auth_certification.h"
#include "net/auth_connection_service.h"
#include "net/web_manager.h"
#include "platform/engine/gui.h"
#include "platform/engine/scene_object.h"
#include "startup/session/session_services.h"
#include "support/fake_http_client.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Net::Auth::AuthConnectionService;
using Zov::Net::Auth::DevAuth;
using Zov::Net::Web::Utility::DevSelectNetwork;
using DevAuthState = DevAuth::DevAuthState;
using ZovTest::FakeHttpClient;

// Drives DevAuth through its states on the fixture's clock, with one responder answering its web
// requests. A test sets failPath_ and noServerUrl_ to steer the answers, calls Begin, lets time
// run and then reads the state, the paths_ sent and finished_. A server type passed to InitService
// before Begin skips the selection screen; otherwise the test presses a button on it.
class DevAuthTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    http_ = FakeHttpClient::Install();
    // The fields are read at each request, not when the responder is installed, so a test can
    // change the answers between runs.
    http_->SetResponder([this](const Engine::Net::HttpRequest& request) -> std::optional<Engine::Net::HttpResponse> {
      const std::string url = request.url;
      paths_.push_back(url.substr(url.find('/', url.find("://") + 3)));
      nlohmann::json body = {{"server_time", 0}, {"user_id", "user-1"}, {"status", 0}, {"message", ""}};
      // The HTTP answer itself stays Ok; the failure is carried by the body's status alone.
      if (paths_.back() == failPath_) body["status"] = -20000;
      // With noServerUrl_ set the answer keeps status 0 but lacks both the token and the address.
      if (paths_.back() == "/gateway/authenticate" && !noServerUrl_) {
        body["access_token"] = "gw-1";
        body["server_url"] = {{"server_id", 1}, {"game_url", "http://game.test"}, {"tcp_url", ""}, {"tcp_port", 0}};
      }
      return FakeHttpClient::Ok(body.dump());
    });
    Zov::Startup::InstallClientServices();
    AuthConnectionService::SetGatewayOverride("http://gateway.test");
    Zov::Net::Auth::AuthCertification::UUID("dev-device");
  }

  // Returns before any state is entered; the clock has to run for the sequence to move.
  Engine::Ref<DevAuth> Begin() {
    auto object = Engine::SceneObject::Create("DevAuth");
    auto dev = object->AddComponent<DevAuth>();
    dev->BeginDev([this](bool ok) { finished_ = ok; });
    return dev;
  }
  // An empty Ref means no screen exists, so tests can check for its absence as well.
  Engine::Ref<DevSelectNetwork> Screen() {
    auto screens = Engine::FindObjectsOfType<DevSelectNetwork>();
    return screens.empty() ? Engine::Ref<DevSelectNetwork>() : screens.front();
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<FakeHttpClient> http_;
  std::vector<std::string> paths_;
  // Empty fails nothing, because a stored path starts with a slash.
  std::string failPath_;
  bool noServerUrl_ = false;
  // Empty until the sequence calls back, which tells "stopped on the way" from "finished with
  // false".
  std::optional<bool> finished_;
};

TEST_F(DevAuthTest, TheScreenChoosesTheServerOnTheFirstPressOnly) {
  auto dev = Begin();
  StepFrames(2);
  EXPECT_EQ(dev->cur_state, DevAuthState::None) << "a state is entered 0.1 s after it was asked for";
  RunFor(0.2);
  ASSERT_EQ(dev->cur_state, DevAuthState::SelectNetwork);
  auto screen = Screen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->UUID, "dev-device");
  Engine::GUI::DrawPass();
  ASSERT_FALSE(Engine::GUI::Labels().empty());
  EXPECT_EQ(Engine::GUI::Labels().front().text, "ACCOUNT ID : ");

  screen->UUID = "typed-uuid";
  screen->ApplyUUID();
  EXPECT_EQ(Zov::Net::Auth::AuthCertification::UUID(), "typed-uuid");
  // Both presses come before the next frame, while the screen still exists, so it is the screen
  // that has to ignore the second one.
  screen->OnTest();
  screen->OnAlpha();  // ignored: the first press counted
  EXPECT_EQ(AuthConnectionService::Instance().server_type, AuthConnectionService::ServerType::test);
  EXPECT_TRUE(AuthConnectionService::Instance().isInitNetwork);
  StepFrame();
  EXPECT_FALSE(Screen()) << "the screen removes itself";
  RunFor(0.2);
  EXPECT_EQ(dev->cur_state, DevAuthState::ServerAuth);
}

TEST_F(DevAuthTest, AnAddressChosenBeforePassesTheSelectionWithoutTheScreen) {
  AuthConnectionService::Instance().InitService(AuthConnectionService::ServerType::dev);
  auto dev = Begin();
  RunFor(0.5);
  EXPECT_FALSE(Screen());
  // Half a second may carry the sequence beyond ServerAuth, so the check relies on later states
  // having higher enum values.
  EXPECT_GE(static_cast<int>(dev->cur_state), static_cast<int>(DevAuthState::ServerAuth));
  ASSERT_FALSE(paths_.empty());
  EXPECT_EQ(paths_.front(), "/gateway/authenticate");
}

TEST_F(DevAuthTest, AFailedGatewayStepLeavesTheSequenceInThatState) {
  // failPath is also the last path expected. In the third case it serves only as that, since
  // noServerUrl does the failing.
  struct Case {
    const char* failPath;
    bool noServerUrl;
    DevAuthState stuck;
    const char* failure;
  };
  const Case cases[] = {
      {"/gateway/authenticate", false, DevAuthState::ServerAuth, "ServerAuth failed: ResponsedFail, status -20000"},
      {"/gateway/status", false, DevAuthState::ServerStatus, "ServerStatus failed: ResponsedFail, status -20000"},
      // A success that names no game address signed nobody in.
      {"/gateway/authenticate", true, DevAuthState::ServerAuth, "ServerAuth failed: the answer has no server_url"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.failPath) + (c.noServerUrl ? " without server_url" : ""));
    // Cleared for the missing address: a status of -20000 would end in the other ServerAuth
    // failure text.
    failPath_ = c.noServerUrl ? "" : c.failPath;
    noServerUrl_ = c.noServerUrl;
    paths_.clear();
    finished_.reset();
    AuthConnectionService::Instance().InitService(AuthConnectionService::ServerType::dev);
    auto dev = Begin();
    // Far longer than the 0.1 s between states, so a request sent after the failure would show up
    // in paths_.
    RunFor(3.0);
    EXPECT_EQ(dev->cur_state, c.stuck);
    EXPECT_EQ(dev->LastFailure(), c.failure);
    EXPECT_FALSE(finished_.has_value());
    EXPECT_EQ(paths_.back(), c.failPath) << "nothing is sent after the failed step";
    // The stopped sequence is removed before the next case begins its own.
    Engine::Destroy(dev->sceneObject());
    StepFrame();
  }
}

}  // namespace
