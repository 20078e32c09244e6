// How answers are read into responses: every call's handler against an
// answer that leaves everything out (what the fields a response creates empty
// are for), and answers whose records need more than the generic mapping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "core/x/x_json_parser.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;

// A record as JSON by its dynamic class (a pointer writes its pointee's class;
// this one owns nothing).
std::string JsonOf(const Zov::X::XObject& record) {
  return Zov::X::XJsonParser::ToJson(
      std::shared_ptr<Zov::X::XObject>(std::shared_ptr<void>(), const_cast<Zov::X::XObject*>(&record)));
}

class ResponseReadingTest : public ZovTest::CatalogueFixture {};

// A server may leave out whatever it has nothing to say about. Handlers rely
// on what their responses create empty (lists, dictionaries, records) and
// check the rest, so every handler runs on a bare answer without crashing or
// throwing; what it may log is its own reaction (a missing field, no held
// state), which the family tests pin.
TEST_F(ResponseReadingTest, EveryHandlerCopesWithAnAnswerThatLeavesEverythingOut) {
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetGatewayUrl("http://gateway");
  ZovTest::LogCapture log;
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    SCOPED_TRACE(info.fullName);
    log.Clear();
    // A bare account selection hands out an empty token; each call is sent
    // with the session's.
    Zov::Net::Web::Manager::SetAccessToken("token-1");
    auto call = Zov::Net::Web::Manager::Send(info.create());
    for (int frame = 0; frame < 20 && !call->IsCompleted(); ++frame) StepFrame();
    ASSERT_TRUE(call->IsCompleted()) << "state " << static_cast<int>(call->State());
    for (const std::string& line : log.Texts()) {
      EXPECT_EQ(line.find("Exception"), std::string::npos) << line;
    }
    // The answer named nothing, so the response kept its starting values.
    ASSERT_NE(call->ReceiveBase(), nullptr);
    EXPECT_EQ(JsonOf(*call->ReceiveBase()), JsonOf(*info.response->Create()));
  }
}

// A task whose type key is no text ends the fill of the answer that holds
// it, so the fields after it keep their starting values: posted, they would
// pass a gold of 0 or no ships off as the server's. The call fails as an
// unreadable answer instead and posts nothing; the mapper's line names the
// field it stopped at. So does an answer without a record its handler needs,
// or with a field its records refuse: no caller takes it for a success.
TEST_F(ResponseReadingTest, AnAnswerWhoseRecordStoppedFillingIsAFailedParseAndPostsNothing) {
  auto http = ZovTest::FakeHttpClient::Install();
  std::string body;
  http->SetResponder([&](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(body); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  struct Case {
    std::shared_ptr<Zov::Net::Web::IProtocol> call;
    std::string body;
    std::string line;
  };
  const std::string nullType = R"({"task_id":"t1","task_type":null})";
  const std::vector<Case> cases = {
      {std::make_shared<PProtocol::ShipUpgradeComplete>("t1", true),
       R"({"status":0,"ship":{"ship_id":1101,"anchor":20},"task":)" + nullType + R"(,"gold":300})",
       "task The type key \"task_type\" is not a text"},
      {std::make_shared<PProtocol::ShipRepairProduce>("m1", Zov::X::IntDict<int32_t>{}, false),
       R"({"status":0,"resource":{"mineral":5},"task":)" + nullType + R"(,"ships":[{"ship_id":1101,"anchor":5}]})",
       "task The type key \"task_type\" is not a text"},
      {std::make_shared<PProtocol::ShipUpgradeComplete>("t1", true), R"({"status":0,"gold":300})",
       "ShipUpgradeComplete.OnSuccess: the answer has no task; nothing posted"},
      {std::make_shared<PProtocol::FundCenterMenuAndReward>(),
       R"({"status":0,"menu":["200004",null],"date":{},"reward":[],"menu_init":200004})",
       "FundCenterMenuAndReward.OnSuccess: the answer's menu cannot be read"},
  };
  ZovTest::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    log.Clear();
    posts_.clear();
    body = c.body;
    auto call = Zov::Net::Web::Manager::Send(c.call);
    for (int frame = 0; frame < 20 && !call->IsCompleted(); ++frame) StepFrame();
    ASSERT_TRUE(call->IsCompleted());
    EXPECT_EQ(call->State(), Zov::Net::Web::ProtocolState::FailParseResponse);
    EXPECT_TRUE(posts_.empty()) << posts_.size() << " posts";
    size_t named = 0;
    for (const std::string& line : log.Texts()) {
      if (line.find(c.line) != std::string::npos) ++named;
    }
    EXPECT_EQ(named, 1u) << "the field is named once";
  }
}

TEST_F(ResponseReadingTest, TheCreditStoreListIsReadFromTheAnswer) {
  PProtocol::CreditStoreProductList call;
  Answer(call, R"({"status":0,"product_list":[{"KEY":7,"CREDIT":300},{"KEY":8}],"time":50})");
  auto posted = Posted<Packet::CreditStoreProductList>(0, 0);
  ASSERT_TRUE(posted);
  ASSERT_EQ(posted->product_list.size(), 2u);
  EXPECT_EQ(posted->product_list[0].KEY, 7);
  EXPECT_EQ(posted->product_list[0].CREDIT, 300);
  EXPECT_EQ(posted->time, 50);
}

TEST_F(ResponseReadingTest, AnAttackWithoutAnIdKeepsMinusOne) {
  PProtocol::AssembleAttackList bare(std::string("acc"));
  Answer(bare, R"({"status":0,"world_event":{"command":3}})");
  ASSERT_TRUE(bare.Receive->world_event);
  EXPECT_EQ(bare.Receive->world_event->id, -1);

  PProtocol::AssembleAttackList full(std::string("acc"));
  Answer(full, R"({"status":0,"world_event":{"id":12,"depart_authority":true,"destination":[4,5]}})");
  const PProtocol::WorldEvent& event = *full.Receive->world_event;
  EXPECT_EQ(event.id, 12);
  EXPECT_TRUE(event.depart_authority);
  EXPECT_EQ(event.destination, (std::vector<int32_t>{4, 5}));
}

}  // namespace
