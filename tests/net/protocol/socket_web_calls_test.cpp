// The socket notices' web calls reach the catalogue's calls: each installed
// operation queues its call with the given lock level and its arguments.
#include "net/protocol/socket_web_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/catalogue_test_support.h"
#include "net/socket/socket_seams.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"

namespace {

using LockType = Zov::Scene::Ui::LockType;

// Runs the installed operations against a fake HTTP client, so the tests can read the requests
// that would have gone out. The address and the operations are set up again for each test.
class SocketWebCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    http_ = ZovTest::FakeHttpClient::Install();
    // Only the package request needs a body of its own, because its test checks the object handed
    // to the callback. The other requests just have to succeed, or their callbacks would not run.
    http_->SetResponder([](const Engine::Net::HttpRequest& request) {
      if (request.url.find("/package/info") != std::string::npos) {
        return ZovTest::FakeHttpClient::Ok(R"({"status":0,"package":{"show_id":77}})");
      }
      return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Protocol::InstallSocketWebCalls();
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& started : http_->Requests()) paths.push_back(started.request.url.substr(11));
    return paths;
  }

  // The request JSON of the `index`-th request: its form field "data", base64-decoded.
  std::string DataOf(size_t index) const {
    return ZovTest::WebCallData(http_->Requests()[index].request.body);
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http_;
};

TEST_F(SocketWebCallsTest, EachOperationSendsItsCall) {
  auto& calls = Zov::Net::Socket::WebCalls();
  calls.GetLastMoveTimeToArea(LockType::Delayed);
  calls.GetOccupationPlanetAreaInfo(17, LockType::Delayed);
  calls.StationAttackInfo(LockType::None);
  calls.CouncilInformation(17, LockType::Delayed);
  calls.GuildActionSupportList(LockType::Delayed);
  calls.EventRebelsinfo(LockType::None);
  calls.FundCenterReward(LockType::None);
  calls.PackageStoreProductList(LockType::Delayed);
  calls.GetPrevChattingMessage(2, 40, LockType::None);
  // The operations only queue their calls. The requests go out while the frames advance, so the
  // paths can be read only after this.
  StepFrames(30);
  // The paths are compared as an ordered list, so the calls must also go out in the order in which
  // they were queued.
  EXPECT_EQ(Paths(), (std::vector<std::string>{
                         "/api/planet/get_last_move_time", "/api/planet/area_info",
                         "/api/user/account/refresh/station_attack_info", "/api/council/information/get",
                         "/api/guild/action/support_list", "/api/user/event/rebels/get",
                         "/api/user/account/fund/reward", "/api/user/account/store/bm/product/list",
                         "/api/user/chat/get"}));
}

TEST_F(SocketWebCallsTest, TheRefreshGuildAndMessengerOperationsSendTheirCallsWithTheirFlags) {
  using Zov::Net::Socket::RefreshFlag;
  using Zov::Net::Socket::RefreshGuildFlag;
  auto& calls = Zov::Net::Socket::WebCalls();
  int refreshed = 0;
  int rooms = 0;
  // The flags are passed as a list but sent as one combined number, checked below as 5 for these
  // two and as 3 for the guild flags.
  calls.Refresh({RefreshFlag::Module, RefreshFlag::Task}, LockType::Delayed, [&] { ++refreshed; });
  calls.RefreshGuild({RefreshGuildFlag::Info, RefreshGuildFlag::Member}, LockType::None);
  calls.RemoveFirstKillInfo(LockType::None);
  calls.GuildMember(42, LockType::None);
  calls.MessengerGetRooms(LockType::None, [&] { ++rooms; });
  StepFrames(30);
  EXPECT_EQ(Paths(), (std::vector<std::string>{
                         "/api/user/account/refresh/flag", "/api/user/account/refresh_guild/flag",
                         "/api/user/account/refresh/remove_first_kill_info", "/api/guild/members",
                         "/api/user/account/private_message/get_recent"}));
  // Must be an ASSERT, because DataOf indexes the requests without checking the range.
  ASSERT_EQ(http_->Requests().size(), 5u);
  EXPECT_NE(DataOf(0).find("\"refresh_flag\":5"), std::string::npos);
  EXPECT_NE(DataOf(1).find("\"refresh_flag\":3"), std::string::npos);
  EXPECT_NE(DataOf(3).find("\"target_guild_id\":42"), std::string::npos);
  // Each callback runs exactly once after its answer, not once per frame or per flag.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(rooms, 1);
}

TEST_F(SocketWebCallsTest, ThePackageAnswerReachesTheNoticesCallback) {
  // Two variables keep the outcomes apart: called shows that the callback ran, and received shows
  // that it was given a package and not null.
  std::shared_ptr<Zov::X::XObject> received;
  bool called = false;
  Zov::Net::Socket::WebCalls().StoreProductInfo(77, LockType::Delayed, [&](std::shared_ptr<Zov::X::XObject> package) {
    called = true;
    received = std::move(package);
  });
  StepFrames(10);
  ASSERT_EQ(Paths(), (std::vector<std::string>{"/api/user/account/store/bm/product/package/info"}));
  EXPECT_TRUE(called);
  EXPECT_TRUE(received);
}

}  // namespace
