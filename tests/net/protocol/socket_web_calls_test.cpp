// The socket notices' web calls reach the catalogue's calls: each installed
// operation queues its call with the given lock level and its arguments.
#include "net/protocol/socket_web_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/catalogue_test_support.h"
#include "net/socket/socket_seams.h"
#include "support/fake_http_client.h"

namespace {

using LockType = Zov::Scene::Ui::LockType;

class SocketWebCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    http_ = ZovTest::FakeHttpClient::Install();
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
  StepFrames(30);
  EXPECT_EQ(Paths(), (std::vector<std::string>{
                         "/api/planet/get_last_move_time", "/api/planet/area_info",
                         "/api/user/account/refresh/station_attack_info", "/api/council/information/get",
                         "/api/guild/action/support_list", "/api/user/event/rebels/get",
                         "/api/user/account/fund/reward", "/api/user/account/store/bm/product/list",
                         "/api/user/chat/get"}));
}

TEST_F(SocketWebCallsTest, ThePackageAnswerReachesTheNoticesCallback) {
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
