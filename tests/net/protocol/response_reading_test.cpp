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
