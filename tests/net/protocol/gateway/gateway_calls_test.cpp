// The gateway calls: the placeholder token, authentication and its answers,
// the table archive's address and the option calls.
#include "net/protocol/gateway/gateway_calls.h"

#include <gtest/gtest.h>

#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/gateway/gateway_option_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using WebMgr = Zov::Net::Web::Manager;
using Names = std::vector<std::vector<std::string>>;

// Answers gateway calls with fixed JSON and checks the access token in WebMgr, the fixture's user
// id and the records posted. The token is static state shared by the calls, so tests that expect
// it unchanged set it first. An authentication answer changes the token, the user and the posts
// together or, when it holds a maintenance window or lacks the sector addresses, none of them. The
// remaining tests compare request JSON or the records made from table and option answers.
class GatewayCallsTest : public ZovTest::CatalogueFixture {};

TEST_F(GatewayCallsTest, ThePlaceholderTokenIsSetOnlyWhenNoneIsHeld) {
  // An earlier test may have left a token, so it is emptied first. One status call serves both
  // halves: refused without a token, then built with an empty body once the preset is there.
  WebMgr::SetAccessToken("");
  PProtocol::GatewayServerStatus status;
  EXPECT_FALSE(status.PrepareSend()) << "no token: the request is not built";

  PProtocol::EnsurePresetAccessToken();
  EXPECT_EQ(WebMgr::AccessToken(), "preset_marker");
  EXPECT_EQ(RequestJson(status), "{}");

  WebMgr::SetAccessToken("real-token");
  PProtocol::EnsurePresetAccessToken();
  EXPECT_EQ(WebMgr::AccessToken(), "real-token");
}

const char* kAuthAnswer = R"({"server_time":1700000000,"user_id":"u-77","status":0,"message":"",
  "access_token":"session-token",
  "server_url":{"server_id":12,"game_url":"http://game.example:8080","tcp_url":"game.example","tcp_port":9000},
  "banner_info":{"banner_event_url":"http://cdn/e"}})";

TEST_F(GatewayCallsTest, AuthenticationSetsTheUserTheTokenAndPostsTheSectorAddresses) {
  auto call = std::make_shared<PProtocol::GatewayAuthenticate>(PProtocol::GatewayAuthenticate::Request{});
  Answer(*call, kAuthAnswer);
  EXPECT_EQ(accountUserId_, "u-77");
  EXPECT_EQ(WebMgr::AccessToken(), "session-token");
  ASSERT_EQ(PostedNames(), (Names{{"GatewayAuthenticate", "BannerInfo"}}));
  auto posted = Posted<Packet::GatewayAuthenticate>(0, 0);
  EXPECT_EQ(posted->server_url.game_url, "http://game.example:8080");
  EXPECT_EQ(posted->server_url.tcp_port, 9000);
  EXPECT_EQ(Posted<Packet::BannerInfo>(0, 1)->banner_event_url, "http://cdn/e");
}

TEST_F(GatewayCallsTest, PlatformAuthenticationAnswersTheSameWay) {
  auto call = std::make_shared<PProtocol::GatewayAuthenticateSdk>(PProtocol::GatewayAuthenticateSdk::Request{});
  // Only game_url is given in server_url, and there is no status field; that is still enough for
  // the token, the user and the address post.
  Answer(*call, R"({"user_id":"u-9","access_token":"sdk-token","server_url":{"game_url":"http://g"}})");
  EXPECT_EQ(accountUserId_, "u-9");
  EXPECT_EQ(WebMgr::AccessToken(), "sdk-token");
  EXPECT_EQ(PostedNames(), (Names{{"GatewayAuthenticate", "null"}})) << "no banner: a null the store skips";
}

TEST_F(GatewayCallsTest, AMaintenanceAnswerChangesNothing) {
  WebMgr::SetAccessToken("preset_marker");
  auto call = std::make_shared<PProtocol::GatewayAuthenticate>(PProtocol::GatewayAuthenticate::Request{});
  // The answer also carries a user, a token and addresses, so the maintenance window alone has to
  // stop them all from being applied.
  Answer(*call, R"({"user_id":"u-77","access_token":"session-token","maintenance":{"start_time":1,"end_time":2},
                   "server_url":{"game_url":"http://g"}})");
  EXPECT_EQ(WebMgr::AccessToken(), "preset_marker");
  EXPECT_EQ(accountUserId_, "user-1");
  EXPECT_TRUE(posts_.empty());
  EXPECT_EQ(call->Receive->maintenance->end_time, 2) << "the sender reads the window";
}

TEST_F(GatewayCallsTest, AnAnswerWithoutTheSectorAddressesChangesNothingAndSaysWhy) {
  ZovTest::LogCapture log;
  WebMgr::SetAccessToken("preset_marker");
  auto call = std::make_shared<PProtocol::GatewayAuthenticate>(PProtocol::GatewayAuthenticate::Request{});
  // User and token are in the answer, yet neither may be applied: the addresses have to be checked
  // before anything is set, or the client would hold a session with no sector to reach.
  Answer(*call, R"({"user_id":"u-77","access_token":"session-token"})");
  EXPECT_EQ(WebMgr::AccessToken(), "preset_marker");
  EXPECT_EQ(accountUserId_, "user-1");
  EXPECT_TRUE(posts_.empty());
  EXPECT_TRUE(log.Has("GatewayAuthenticate.OnSuccess: the answer has no server_url; nothing posted"));
  // The log line names the missing field without quoting the answer, which would put the token in
  // the log.
  EXPECT_FALSE(log.Contains("session-token"));
}

TEST_F(GatewayCallsTest, TheDeviceLoginRequestCarriesOnlyItsOwnFields) {
  PProtocol::GatewayAuthenticate::Request request;
  request.uuid = "uuid-1";
  request.provider = "device";
  request.locale = "KR";
  request.language = "ko";
  request.force_flag = true;
  PProtocol::GatewayAuthenticate call(request);
  // Comparing the whole text pins the field order too, and that unset fields go out as null
  // instead of being left out or sent as empty text.
  EXPECT_EQ(RequestJson(call),
            R"({"uuid":"uuid-1","provider":"device","client_version":null,"auth_id":null,"auth_token":null,)"
            R"("device_id":null,"device_type":null,"device_model":null,"device_token":null,"locale":"KR",)"
            R"("language":"ko","platform":null,"force_flag":true})");
}

TEST_F(GatewayCallsTest, RequestsTellAnEmptyTextFromNull) {
  PProtocol::GatewayAuthBindSdkCheck check("auth-1", "tok-2");
  // The provider is not among the arguments and is sent as empty text, whereas the list request's
  // unset texts are null.
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(check), "provider"), R"("")");
  PProtocol::GatewayServerList list;
  EXPECT_EQ(RequestJson(list), R"({"user_id":null,"access_token":null,"server_id":0})");
}

TEST_F(GatewayCallsTest, TheTableArchiveAddressIsPostedAsOneRecord) {
  PProtocol::GatewayMetaCDN call;
  Answer(call, R"({"url":"http://cdn/tables","version":"42","sub_version":"3"})");
  ASSERT_EQ(PostedNames(), (Names{{"MetaCDN"}}));
  auto meta = Posted<Packet::MetaCDN>(0, 0);
  EXPECT_EQ(meta->url, "http://cdn/tables");
  EXPECT_EQ(meta->version, "42");
  EXPECT_EQ(meta->sub_version, "3");
}

// The handler itself posts the empty record; through the call's processing an
// answer that left it out keeps the held flags (unanswered_records_test.cpp).
TEST_F(GatewayCallsTest, OptionAnswersWithoutOptionsPostEmptyRecords) {
  PProtocol::Option::Push::Get push;
  Answer(push, "{}");
  PProtocol::Option::System::Update system(true, false);
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(system), "system_equip"), "true");
  Answer(system, R"({"options":{"system_equip":true}})");
  PProtocol::Option::Platform::Get platform;
  Answer(platform, R"({"platform":{"type":"google"}})");
  // Each call makes a post of its own, so the first index below is the call's place and the second
  // is 0.
  ASSERT_EQ(PostedNames(), (Names{{"PushOption"}, {"SystemOption"}, {"Platform"}}));
  EXPECT_FALSE(Posted<Packet::PushOption>(0, 0)->push_msg_flag);
  EXPECT_TRUE(Posted<Packet::SystemOption>(1, 0)->system_equip);
  EXPECT_EQ(Posted<Packet::Platform>(2, 0)->type, "google");
}

}  // namespace
