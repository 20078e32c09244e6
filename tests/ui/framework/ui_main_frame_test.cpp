#include "ui/framework/ui_main_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/state/progress/missions.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "framework_fixture.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/recording_ui.h"

namespace UiFrameworkTest {
namespace {

using Zov::Scene::Ui::UiMainFrame;
using ZovTest::FakeHttpClient;

class Hud : public UiMainFrame {};
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Hud>("UiFrameworkTest.Hud").Inherits<UiMainFrame>();
  return true;
}();

class MainFrameTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    http = FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    http->SetResponder([](const Engine::Net::HttpRequest&) { return FakeHttpClient::Ok(R"({"status":0})"); });
    Install({Engine::TemplateBuilder("Hud").Active(false).Add<Hud>().Make()});
    MakeRoots();
  }
  // The paths of every request sent so far.
  V Paths() {
    V out;
    for (const auto& r : http->Requests()) out.push_back(r.request.url.substr(r.request.url.find("/api/")));
    return out;
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::shared_ptr<FakeHttpClient> http;
};

TEST_F(MainFrameTest, TheHudAsksForTheLobbysEventsAndRewardsOnceWhenItIsMade) {
  auto hud = main->ControllerbleLayer->OpenUiFrame<Hud>(false);
  StepFrames(10);
  EXPECT_EQ(Paths(), (V{"/api/user/event/lobby/get", "/api/user/reward/lobby/check"}));
  hud->Close();
  main->ControllerbleLayer->OpenUiFrame<Hud>(false);  // the same object from the pool: no new requests
  StepFrames(10);
  EXPECT_EQ(Paths().size(), 2u);
}

TEST_F(MainFrameTest, AMissionReadyToRewardAsksForTheRewardCheckAlone) {
  auto hud = main->ControllerbleLayer->OpenUiFrame<Hud>(false);
  StepFrames(10);
  auto ready = std::make_shared<Zov::Data::Target::OnNotifyUpdateDailyMissionsData>();
  hud->OnNotifyUpdateDailyMissions(ready);
  StepFrames(5);
  EXPECT_EQ(Paths().size(), 2u);  // nothing ready: nothing sent
  ready->IsNewReadyToReward = true;
  hud->OnNotifyUpdateDailyMissions(ready);
  StepFrames(5);
  EXPECT_EQ(Paths().back(), "/api/user/reward/lobby/check");
  EXPECT_EQ(Paths().size(), 3u);
}

// The start calls' answers lead on to the planet war's status (its event
// running, its data not yet received) and to the captain reward check (the
// reward centre lists the online reward, its data not yet received), also
// when the HUD closed before the answers came.
TEST_F(MainFrameTest, TheStartCallsLeadOnToTheirFollowUpsAlsoAfterTheHudClosed) {
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":9},{"KEY":102}])", false));
  http->SetResponder([](const Engine::Net::HttpRequest& request) {
    if (request.url.find("/event/lobby/get") != std::string::npos) {
      return FakeHttpClient::Ok(
          R"({"status":0,"event_list":[{"event_code":9,"event_id":"w1","start_time":0,"end_time":4102444800}]})");
    }
    if (request.url.find("/reward/lobby/check") != std::string::npos) {
      return FakeHttpClient::Ok(R"({"status":0,"event_list":[102]})");  // the online reward is listed
    }
    return FakeHttpClient::Ok(R"({"status":0})");
  });
  auto hud = main->ControllerbleLayer->OpenUiFrame<Hud>(false);
  hud->Close();  // before any answer
  StepFrames(20);
  const V paths = Paths();
  ASSERT_GE(paths.size(), 2u);
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/api/user/period_event/planet_war/status"), paths.end())
      << ::testing::PrintToString(paths);
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/api/user/reward/keeping/check"), paths.end())
      << ::testing::PrintToString(paths);
}

}  // namespace
}  // namespace UiFrameworkTest
