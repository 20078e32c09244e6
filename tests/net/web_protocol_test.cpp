// Web calls end to end: the real call base, manager and HTTP transport against
// a loopback server, the loop's clock faked.
#include "net/web_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/files/base64.h"
#include "data/records/module_records.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_http_server.h"
#include "support/recording_ui.h"

namespace {

using WebMgr = Zov::Net::Web::Manager;
using Zov::Net::Web::ProtocolState;
using Zov::Net::Web::ResponseCode;
using ZovTest::LoopbackReply;

// Real calls travel through the manager to two loopback servers, and the tests check what arrives
// there, which state each answer leads to and in which order handlers, callbacks and locks run.
// The records here describe the JSON going out and coming in, and the call classes tie a request
// and a response record to a path. The fixture sets addresses, token and recording seams before
// each test. A test then scripts a reply, sends a call and pumps the loop until the call
// completes.
struct GuildRequest : Zov::Net::Web::RequestBase {
  ZOV_RECORD(GuildRequest, Zov::Net::Web::RequestBase, "ZovTest.GuildRequest")
  int64_t server_id = 0;
  int32_t target_guild_id = 0;
  std::string note;
  // Fields are written in the order they are described, after those of the base record. The body
  // test compares the whole text, so reordering these changes its expected JSON.
  static void DescribeFields(Zov::X::Fields<GuildRequest>& f) {
    f("server_id", &GuildRequest::server_id)("target_guild_id", &GuildRequest::target_guild_id)("note",
                                                                                                 &GuildRequest::note);
  }
};

struct GuildResponse : Zov::Net::Web::ResponseBase {
  ZOV_RECORD(GuildResponse, Zov::Net::Web::ResponseBase, "ZovTest.GuildResponse")
  std::string name;
  // Held by its base type; the class of the object is picked from the module_type field when the
  // answer is read.
  std::shared_ptr<Zov::Data::Source::Packet::ModuleBase> module;
  static void DescribeFields(Zov::X::Fields<GuildResponse>& f) {
    f("name", &GuildResponse::name)("module", &GuildResponse::module);
  }
};

// Set to the fixture's vector during a test and null otherwise, so handlers running outside a test
// trace nothing.
std::vector<std::string>* g_trace = nullptr;
void WebProtocolTrace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

// The path is given per object, so one test can script a different answer for each call. The
// logged name stays GuildInfo whatever the path is.
class GuildInfo : public Zov::Net::Web::Protocol_<GuildInfo, GuildRequest, GuildResponse> {
 public:
  // The 7 and the default 12 reappear in the expected JSON of the body test. Token and user id are
  // not set here; they are filled in when the request is built.
  explicit GuildInfo(int32_t guildId = 12, std::string path = "/api/guild/info") : path_(std::move(path)) {
    Send.server_id = 7;
    Send.target_guild_id = guildId;
  }
  std::string Url() const override { return path_; }
  void OnSuccess() override {
    WebProtocolTrace("OnSuccess:" + path_);
    // Thrown after the trace line, so the trace shows that the handler was entered.
    if (throwInHandler) throw std::runtime_error("handler boom");
  }
  void OnError() override { WebProtocolTrace("OnError:" + path_); }
  bool throwInHandler = false;

 private:
  std::string path_;
};

// Its base adds no token or user id to the JSON, unlike the base of GuildRequest.
struct GatewayRequest : Zov::Net::Web::GatewayRequestBase {
  ZOV_RECORD(GatewayRequest, Zov::Net::Web::GatewayRequestBase, "ZovTest.GatewayRequest")
  std::string uuid;
  static void DescribeFields(Zov::X::Fields<GatewayRequest>& f) { f("uuid", &GatewayRequest::uuid); }
};

class GatewayStatus : public Zov::Net::Web::Protocol_<GatewayStatus, GatewayRequest, Zov::Net::Web::ResponseBase> {
 public:
  GatewayStatus() { Send.uuid = "device-1"; }
  std::string Url() const override { return "/gateway/status"; }
  // Selects the gateway address instead of the game address when the full URL is put together.
  Zov::Net::Web::ProtocolType Type() const override { return Zov::Net::Web::ProtocolType::Gateway; }
  void OnSuccess() override {}
};

class WebCallTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_trace = &trace_;
    ui_ = ZovTest::RecordingUi::Install();
    WebMgr::SetGameUrl(game_.BaseUrl());
    // The extra path segment proves that a base address keeps its own path: the call's path is
    // appended to it and does not replace it.
    WebMgr::SetGatewayUrl(gateway_.BaseUrl() + "/gw");
    WebMgr::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("user-1"); };
    // These two seams just record what they are given, so the tests can count the calls as well as
    // check the values.
    Zov::Net::Seams().TimerSync = [this](int64_t ticks) { synced_.push_back(ticks); };
    Zov::Net::Seams().UpdateSourceData = [this](const Zov::Net::NetSeams::Records& r) { posted_.push_back(r); };
    Zov::Net::Auth::AuthManager::InitializeNetEvents();
  }
  void TearDown() override {
    g_trace = nullptr;
    LoopFixture::TearDown();
  }
  // Suits calls that get as far as processing. One that fails to build never completes, so waiting
  // for it would run into the pump's limit.
  template <typename T>
  bool WaitCompleted(const std::shared_ptr<T>& call) {
    return ZovTest::PumpUntil(Clock(), [&] { return call->IsCompleted(); });
  }
  static std::string DecodedData(const ZovTest::RecordedRequest& r) {
    // The marker turns undecodable data into a plain mismatch in the comparison instead of an
    // exception.
    return Zov::Utility::Base64::Decode(r.FormField("data")).value_or("<not base64>");
  }

  ZovTest::LoopbackHttpServer game_;
  ZovTest::LoopbackHttpServer gateway_;
  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::vector<std::string> trace_;
  std::vector<int64_t> synced_;
  std::vector<Zov::Net::NetSeams::Records> posted_;
};

TEST_F(WebCallTest, ThreeCallsSentInOneFrameReachTheServerStrictlyOneAfterAnother) {
  for (const char* path : {"/a", "/b", "/c"}) {
    // The delay keeps each request open for a while, so that overlapping calls would show up in
    // MaxConcurrent.
    game_.Handle(path, LoopbackReply::Slow(LoopbackReply::Json(R"({"status":0})"), 0.05));
  }
  std::vector<std::string> completed;
  auto record = [&](GuildInfo& c) { completed.push_back(c.Url()); };
  auto a = WebMgr::Send(std::make_shared<GuildInfo>(1, "/a"), record);
  auto b = WebMgr::Send(std::make_shared<GuildInfo>(2, "/b"), record);
  auto c = WebMgr::Send(std::make_shared<GuildInfo>(3, "/c"), record);
  // Only the first is on the wire; the lock of the others is not raised yet.
  EXPECT_EQ(a->State(), ProtocolState::Requesting);
  EXPECT_EQ(b->State(), ProtocolState::Waiting);
  // The lock is raised when a call starts on the wire, not when it is queued.
  EXPECT_EQ(ui_->lockCount, 1);
  ASSERT_TRUE(WaitCompleted(c));
  const auto requests = game_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, "/a");
  EXPECT_EQ(requests[1].path, "/b");
  EXPECT_EQ(requests[2].path, "/c");
  EXPECT_EQ(game_.MaxConcurrent(), 1u);
  // A request may arrive no earlier than the moment the previous one was finished.
  for (size_t i = 1; i < requests.size(); ++i) EXPECT_GE(requests[i].arrivalSeconds, requests[i - 1].finishSeconds);
  EXPECT_EQ(completed, (std::vector<std::string>{"/a", "/b", "/c"}));
  // Every lock raised was lowered after its call's processing.
  EXPECT_EQ(ui_->lockCount, 0);
  // The next call starts before the finished one is processed, so locks overlap and have to be
  // counted. The count runs 1, 2, 1, 2, 1, 0; a plain on/off flag would drop the lock while B is
  // still on the wire.
  EXPECT_EQ(ui_->lockCalls, (std::vector<std::string>{"Activate:2", "Activate:2", "Deactivate", "Activate:2",
                                                      "Deactivate", "Deactivate"}));
}

TEST_F(WebCallTest, TheBodyIsOneFormFieldOfBase64Json) {
  game_.Handle("/api/guild/info", LoopbackReply::Json(R"({"status":0})"));
  auto call = std::make_shared<GuildInfo>();
  // Written as UTF-8 bytes; the JSON writer turns the letter into an ASCII escape and puts a
  // backslash before the quotes. The expected text is a raw string, so its backslashes are
  // literal.
  call->Send.note = "caf\xC3\xA9 \"q\"";
  WebMgr::Send(call);
  ASSERT_TRUE(WaitCompleted(call));
  const auto r = game_.Requests().at(0);
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
  // Searching backwards from position 0 can match at the start alone, which makes this a
  // starts-with check.
  EXPECT_EQ(r.body.rfind("data=", 0), 0u);
  const std::string json =
      R"({"access_token":"tok","user_id":"user-1","server_id":7,"target_guild_id":12,"note":"caf\u00e9 \"q\""})";
  EXPECT_EQ(DecodedData(r), json);
  EXPECT_EQ(call->RequestJson, json);
  // Base64 can contain plus, slash and equals signs, which have meanings of their own in a form
  // body, so the encoded text is percent-encoded on top. An unescaped plus would be read back as a
  // space.
  EXPECT_EQ(r.body, "data=" + Engine::Net::FormUrlEncodeComponent(Zov::Utility::Base64::Encode(json)));
}

TEST_F(WebCallTest, GatewayCallGoesToTheGatewayWithItsOwnFieldsOnly) {
  gateway_.Handle("/gw/gateway/status", LoopbackReply::Json(R"({"status":0})"));
  auto call = WebMgr::Send(std::make_shared<GatewayStatus>());
  EXPECT_EQ(call->GetFullUrl(), gateway_.BaseUrl() + "/gw/gateway/status");
  ASSERT_TRUE(WaitCompleted(call));
  EXPECT_TRUE(call->IsSuccess());
  EXPECT_EQ(DecodedData(gateway_.Requests().at(0)), R"({"uuid":"device-1"})");
  // A call routed to the wrong address would show up here.
  EXPECT_EQ(game_.RequestCount(), 0u);
}

TEST_F(WebCallTest, WithoutATokenNothingIsSent) {
  WebMgr::SetAccessToken("");
  bool called = false;
  auto call = WebMgr::Send(std::make_shared<GuildInfo>(), [&](GuildInfo&) { called = true; });
  // The build fails inside Send, so the call never enters the queue. That is why no callback runs,
  // no lock is raised and the call does not complete.
  EXPECT_EQ(call->State(), ProtocolState::FailBuildRequest);
  StepFrames(5);
  EXPECT_EQ(game_.RequestCount(), 0u);
  EXPECT_FALSE(called);
  EXPECT_FALSE(call->IsCompleted());
  EXPECT_TRUE(ui_->lockCalls.empty());
}

TEST_F(WebCallTest, ASilentServerTimesOutAfterFifteenSecondsOfTheLoopClock) {
  game_.GoSilent();
  auto call = WebMgr::Send(std::make_shared<GuildInfo>());
  auto next = WebMgr::Send(std::make_shared<GuildInfo>(2));
  // The request has to reach the server before the clock is moved; otherwise the timeout could hit
  // a call that was never delivered.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return game_.RequestCount() == 1; }, 5.0, 0.0));
  EXPECT_FALSE(WebMgr::IsSessionValid());
  // Splitting the time pins the limit from both sides: still Requesting at 14.9 seconds, timed out
  // at 15.0.
  RunFor(14.9);
  EXPECT_EQ(call->State(), ProtocolState::Requesting);
  RunFor(0.1);
  EXPECT_EQ(call->State(), ProtocolState::ErrorNetwork);
  EXPECT_EQ(call->ResponseMessage(), "Code:0 Text:Request timeout");
  // A timeout counts as a finished call, so it renews the session as an answer would.
  EXPECT_TRUE(WebMgr::IsSessionValid());
  // The next call went out when the first one timed out.
  EXPECT_EQ(next->State(), ProtocolState::Requesting);
  // The outcome is set when the request ends, but completion takes another frame, in which the
  // manager processes the call.
  StepFrame();
  EXPECT_TRUE(call->IsCompleted());
}

TEST_F(WebCallTest, ANewCallStartsClean) {
  GuildInfo call;
  EXPECT_EQ(call.State(), ProtocolState::Create);
  EXPECT_EQ(call.RetryCount(), 0);
  EXPECT_EQ(call.LockType(), Zov::Scene::Ui::LockType::Delayed);
  EXPECT_FALSE(call.IsCompleted());
  // Success is also the starting value, so this code alone does not prove that an answer came. Use
  // the state or IsSuccess for that.
  EXPECT_EQ(call.ResponseCode(), ResponseCode::Success);
  EXPECT_EQ(call.Name(), "GuildInfo");
  // There is no response object before an answer has been read, so code reaching for it early has
  // to expect null.
  EXPECT_EQ(call.ReceiveBase(), nullptr);
}

TEST_F(WebCallTest, AnswersBecomeStates) {
  struct Case {
    const char* name;
    LoopbackReply reply;
    ProtocolState state;
    // Not compared in full for ErrorNetwork, where the text comes from the transport and just its
    // prefix is checked.
    std::string message;
    ResponseCode code;
  };
  // A one-element array is unwrapped and read like the object inside it, while two elements fail
  // to parse. The code moves away from Success just for the refused answer; the parse, HTTP and
  // network failures leave it as it was, so those are told apart by state.
  const std::vector<Case> cases = {
      {"object", LoopbackReply::Json(R"({"status":0,"name":"Orion"})"), ProtocolState::Responsed, "",
       ResponseCode::Success},
      {"one-element array", LoopbackReply::Json(R"([{"status":0,"name":"Orion"}])"), ProtocolState::Responsed, "",
       ResponseCode::Success},
      {"two-element array", LoopbackReply::Json(R"([{},{}])"), ProtocolState::FailParseResponse, "",
       ResponseCode::Success},
      {"not json", LoopbackReply::Text("<html>"), ProtocolState::FailParseResponse, "", ResponseCode::Success},
      // A field of a type its record does not take would be posted at its starting value.
      {"text as an object", LoopbackReply::Json(R"({"status":0,"name":{"first":"Orion"}})"),
       ProtocolState::FailParseResponse, "the answer's name came in a type its record does not take",
       ResponseCode::Success},
      {"record as a list", LoopbackReply::Json(R"({"status":0,"name":"Orion","module":[{"id":1}]})"),
       ProtocolState::FailParseResponse, "the answer's module came in a type its record does not take",
       ResponseCode::Success},
      {"refused", LoopbackReply::Json(R"({"status":-40103,"message":"need more"})"), ProtocolState::ResponsedFail,
       "need more", ResponseCode::InsufficientResource},
      {"http 500", LoopbackReply::Text("oops", 500), ProtocolState::ErrorHttp,
       "Code:500 Text:HTTP/1.1 500 Internal Server Error", ResponseCode::Success},
      {"closed early", LoopbackReply::CloseEarly(), ProtocolState::ErrorNetwork, "", ResponseCode::Success},
  };
  for (const auto& c : cases) {
    // Replaces the reply for the same path. This works because each call is awaited before the
    // next case begins.
    game_.Handle("/api/guild/info", c.reply);
    auto call = WebMgr::Send(std::make_shared<GuildInfo>());
    ASSERT_TRUE(WaitCompleted(call)) << c.name;
    EXPECT_EQ(call->State(), c.state) << c.name;
    if (c.state != ProtocolState::ErrorNetwork) {
      EXPECT_EQ(call->ResponseMessage(), c.message) << c.name;
    } else {
      // The code is 0 because no HTTP status was ever received.
      EXPECT_EQ(call->ResponseMessage().rfind("Code:0 Text:", 0), 0u) << c.name;
    }
    EXPECT_EQ(call->ResponseCode(), c.code) << c.name;
    // The parsed record is looked at for successful answers alone, since a failed one may not have
    // it.
    if (c.state == ProtocolState::Responsed) {
      EXPECT_EQ(call->Receive->name, "Orion") << c.name;
    }
  }
}

TEST_F(WebCallTest, FailuresAreLoggedByNameAndState) {
  ZovTest::LogCapture log;
  game_.Handle("/refused", LoopbackReply::Json(R"({"status":-40103,"message":"need more"})"));
  game_.Handle("/unnamed", LoopbackReply::Json(R"({"status":-7,"message":""})"));
  game_.Handle("/http", LoopbackReply::Text("", 500));
  game_.Handle("/garbage", LoopbackReply::Text("nope"));
  auto refused = WebMgr::Send(std::make_shared<GuildInfo>(1, "/refused"));
  auto unnamed = WebMgr::Send(std::make_shared<GuildInfo>(1, "/unnamed"));
  auto http = WebMgr::Send(std::make_shared<GuildInfo>(1, "/http"));
  auto garbage = WebMgr::Send(std::make_shared<GuildInfo>(1, "/garbage"));
  // Calls are processed in the order they were sent, so once the last is complete the log holds
  // the lines of the earlier ones too.
  ASSERT_TRUE(WaitCompleted(garbage));
  EXPECT_TRUE(log.Has("Protocol::GuildInfo = ResponsedFail, error = need more"));
  EXPECT_TRUE(log.Has("GuildInfo: Error Response - Status: InsufficientResource\nMessage:need more"));
  // A status with a name in ResponseCode is logged by that name, as with InsufficientResource
  // above; one without a name is logged as its number.
  EXPECT_TRUE(log.Has("GuildInfo: Error Response - Status: -7\nMessage:"));
  EXPECT_TRUE(log.Has("Protocol::GuildInfo = ErrorHttp, error = Code:500 Text:HTTP/1.1 500 Internal Server Error"));
  EXPECT_TRUE(log.Has("GuildInfo: Protocol Fail - State:ErrorHttp\nError:Code:500 Text:HTTP/1.1 500 Internal Server "
                      "Error"));
  EXPECT_TRUE(log.Has("Protocol::GuildInfo - FailParseResponse"));
  EXPECT_TRUE(log.Has("GuildInfo: Protocol Fail - State:FailParseResponse\nError:"));
}

TEST_F(WebCallTest, HandlersAndCallbacksRunInOrder) {
  game_.Handle("/ok", LoopbackReply::Json(R"({"status":0})"));
  game_.Handle("/bad", LoopbackReply::Json(R"({"status":-1})"));
  // The lambda keeps just the pointer, which is fine because string literals live as long as the
  // program.
  auto cb = [](const char* what) { return [what](GuildInfo& c) { WebProtocolTrace(std::string(what) + ":" + c.Url()); }; };
  WebMgr::Send(std::make_shared<GuildInfo>(1, "/ok"), cb("complete"), cb("success"), cb("fail"));
  auto bad = WebMgr::Send(std::make_shared<GuildInfo>(1, "/bad"), cb("complete"), cb("success"), cb("fail"));
  ASSERT_TRUE(WaitCompleted(bad));
  // For each call its own handler runs first, then the completion callback, then the success or
  // failure callback. The second call's lines start after the first call's have ended.
  EXPECT_EQ(trace_, (std::vector<std::string>{"OnSuccess:/ok", "complete:/ok", "success:/ok", "OnError:/bad",
                                              "complete:/bad", "fail:/bad"}));
}

TEST_F(WebCallTest, ThrowingHandlersAreLoggedAndTheCallStillCompletes) {
  ZovTest::LogCapture log;
  game_.Handle("/api/guild/info", LoopbackReply::Json(R"({"status":0})"));
  auto call = std::make_shared<GuildInfo>();
  call->throwInHandler = true;
  bool successRan = false;
  WebMgr::Send(
      call, [](GuildInfo&) { throw std::runtime_error("callback boom"); },
      [&](GuildInfo&) { successRan = true; });
  ASSERT_TRUE(WaitCompleted(call));
  // The message says True although the call ends as FailParseResponse: it carries the value from
  // before the handler's failure changed the state.
  EXPECT_TRUE(log.Has("Net.Web.Protocol::Callback Exception IsSuccess:True handler boom\n"));
  EXPECT_TRUE(log.Has("Net.Web.Protocol::OnComplete Exception callback boom\n"));
  EXPECT_FALSE(successRan);  // a throwing completion callback skips the success callback
  // A handler that could not apply its answer has not applied it.
  EXPECT_EQ(call->State(), Zov::Net::Web::ProtocolState::FailParseResponse);
  // Neither exception may keep the lock raised, or the interface would stay blocked.
  EXPECT_EQ(ui_->lockCount, 0);
}

TEST_F(WebCallTest, SuccessSynchronisesTheClockAndPostsTheExtraBlock) {
  game_.Handle("/with", LoopbackReply::Json(
                            R"({"status":0,"server_time":1700000000,"extra":{"force_value":55,"event_alarm":["1/30001/abc"]}})"));
  game_.Handle("/without", LoopbackReply::Json(R"({"status":0})"));
  game_.Handle("/null", LoopbackReply::Json(R"({"status":0,"extra":null})"));
  game_.Handle("/failed", LoopbackReply::Json(R"({"status":-1,"server_time":1700000001})"));
  WebMgr::Send(std::make_shared<GuildInfo>(1, "/with"));
  WebMgr::Send(std::make_shared<GuildInfo>(1, "/without"));
  WebMgr::Send(std::make_shared<GuildInfo>(1, "/null"));
  auto failed = WebMgr::Send(std::make_shared<GuildInfo>(1, "/failed"));
  ASSERT_TRUE(WaitCompleted(failed));
  // Seconds become ticks of 100 nanoseconds, hence the factor of ten million. There is a single
  // entry: two answers carry no server_time, and the one from the failed call is ignored.
  EXPECT_EQ(synced_, (std::vector<int64_t>{1700000000LL * 10000000LL}));
  // One post for each success and none for the failed call.
  ASSERT_EQ(posted_.size(), 3u);
  auto first = std::dynamic_pointer_cast<Zov::Net::Web::Extra>(posted_[0].at(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->force_value, 55);
  EXPECT_EQ(first->DataKeys(), (std::vector<std::string>{"Zov.Net.Web.Extra"}));
  auto second = std::dynamic_pointer_cast<Zov::Net::Web::Extra>(posted_[1].at(0));
  ASSERT_TRUE(second);
  // A missing extra block is posted as a fresh record with its starting values, so -1 means that
  // nothing was received.
  EXPECT_EQ(second->force_value, -1);
  EXPECT_TRUE(second->event_alarm.empty());
  ASSERT_EQ(posted_[2].size(), 1u);
  // An explicit null is different from a missing block: the posted list then holds a null pointer,
  // which receivers have to expect.
  EXPECT_EQ(posted_[2][0], nullptr);
}

TEST_F(WebCallTest, ModulesGetTheirClassFromTheTypeField) {
  struct Case {
    const char* body;
    const char* expectedClass;  // null: the field stays empty
  };
  // An unknown module_type falls back to the base class. A missing one ends the reading at that
  // field, yet the response is still returned, partly filled.
  const std::vector<Case> cases = {
      {R"({"status":0,"module":{"module_type":"harbor"}})", "Zov.Data.Source.Packet.harbor_module"},
      {R"({"status":0,"module":{"module_type":"no_such"}})", "Zov.Data.Source.Packet.ModuleBase"},
      {R"({"status":0,"name":"x","module":{"level":3}})", nullptr},
  };
  for (const auto& c : cases) {
    // Parses directly, without a server, since the class choice depends on the body alone.
    auto response = Zov::Net::Web::BuildResponse<GuildResponse>(c.body);
    ASSERT_TRUE(response) << c.body;
    if (c.expectedClass) {
      ASSERT_TRUE(response->module) << c.body;
      EXPECT_EQ(response->module->GetRecordInfo().FullName(), c.expectedClass);
    } else {
      // The holder's filling ended at the module; what came before it stays.
      EXPECT_FALSE(response->module) << c.body;
      EXPECT_EQ(response->name, "x");
    }
  }
}

TEST_F(WebCallTest, RoutinesWaitForTheResponseAndTheCompletion) {
  game_.Handle("/api/guild/info", LoopbackReply::Json(R"({"status":0})"));
  auto call = WebMgr::Send(std::make_shared<GuildInfo>());
  std::vector<std::string> steps;
  // Call and output are passed as parameters because the lambda is a temporary: captures would
  // dangle after the first suspension, while parameters are kept in the coroutine's frame. The
  // vector is still held by reference and has to outlive the routine.
  Engine::Routines::Start([](std::shared_ptr<GuildInfo> c, std::vector<std::string>& out) -> Engine::Routine {
    co_await c->WaitForResponse();
    // The answer "no" shows that the routine resumes in the gap between the answer's arrival and
    // the call's processing.
    out.push_back(std::string("response completed=") + (c->IsCompleted() ? "yes" : "no"));
    co_await c->WaitForComplete();
    out.push_back("complete");
  }(call, steps));
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return steps.size() == 2; }));
  EXPECT_EQ(steps, (std::vector<std::string>{"response completed=no", "complete"}));
}

TEST_F(WebCallTest, RetriedCallIsQueuedAgainAsTheSameObject) {
  game_.Handle("/api/guild/info", LoopbackReply::Json(R"({"status":0})"));
  int completes = 0;
  auto call = WebMgr::Send(std::make_shared<GuildInfo>(), [&](GuildInfo&) { ++completes; });
  ASSERT_TRUE(WaitCompleted(call));
  for (int i = 0; i < 3; ++i) {
    WebMgr::SetAccessToken("tok" + std::to_string(i));
    call->Retry();
    // Works because Retry clears the completed flag; if it stayed set, the wait would end at once,
    // before the new attempt.
    ASSERT_TRUE(WaitCompleted(call));
  }
  EXPECT_EQ(call->RetryCount(), 3);
  // One run for the first send and three for the retries: the callback given to Send is kept.
  EXPECT_EQ(completes, 4);
  ASSERT_EQ(game_.RequestCount(), 4u);
  // Each attempt is built again with the token of its time.
  EXPECT_NE(DecodedData(game_.Requests()[3]).find(R"("access_token":"tok2")"), std::string::npos);
}

TEST_F(WebCallTest, NoSecretReachesTheLog) {
  ZovTest::LogCapture log;
  WebMgr::SetAccessToken("SECRET-TOKEN");
  // The secret sits in name and not in message, because the message of a refused answer is logged
  // on purpose.
  game_.Handle("/refused", LoopbackReply::Json(R"({"status":-1,"message":"m","name":"SECRET-BODY"})"));
  game_.Handle("/http", LoopbackReply::Text("SECRET-BODY", 500));
  game_.Handle("/garbage", LoopbackReply::Text("SECRET-BODY"));
  auto call = std::make_shared<GuildInfo>(1, "/refused");
  call->Send.note = "SECRET-REQUEST";
  WebMgr::Send(call);
  WebMgr::Send(std::make_shared<GuildInfo>(1, "/http"));
  auto last = WebMgr::Send(std::make_shared<GuildInfo>(1, "/garbage"));
  ASSERT_TRUE(WaitCompleted(last));
  // Without this check, an empty log would let the loop below pass without testing anything.
  ASSERT_GT(log.Lines().size(), 0u);
  for (const auto& line : log.Texts()) {
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
  }
}

}  // namespace
