// Every registered call answered by the development server's sample with one
// field changed at a time, the nested records' fields included: the field
// sent as null, left out, (a number) at each end of its record field's type,
// and as a value of each other JSON type. Whatever the answer, the call ends
// as a success or as a failure that posts nothing of it; no exception escapes
// a fill or a handler, and the sanitizers see nothing. A value of another
// type that the call took as a success read whole: its answer reads as the
// sample does (the value in a type that carries it), never as the records
// were made, so that no state is lost. The earlier full answer of each call
// is what the store holds when the changed ones come.
//
// The wire is JSON: a NaN or an infinity cannot be sent (the largest finite
// numbers stand for them). The slices of the registry are cases of their
// own, so that the test programs' shards run them side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/util/files/base64.h"
#include "core/x/record.h"
#include "core/x/x_json_parser.h"
#include "data/records/json_activator.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "devserver/web_api.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/devserver_fixture.h"
#include "net/protocol/hostile_variants.h"
#include "net/protocol/sweep_calls.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"
#include "support/web_call_data.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
using WebMgr = Zov::Net::Web::Manager;
using ZovTest::Variant;
using ZovTest::VariantsOf;

constexpr int kSlices = 8;
// The fields of one answer that are changed, nearest the top first.
constexpr size_t kFieldsPerCall = 128;
constexpr const char* kGameUrl = "http://game";
constexpr const char* kGatewayUrl = "http://gateway";

// An answer as the call reads it, written again: what its records took.
std::string AsRead(const Zov::X::RecordInfo& response, const std::string& body) {
  Zov::Net::JsonActivator activator;
  auto read = Zov::X::detail::ReadOne(response, body, &activator);
  return read ? Zov::X::XJsonParser::ToJson(read) : std::string("(no record)");
}

class HostileAnswersTest : public ZovTest::CatalogueFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    http_ = ZovTest::FakeHttpClient::Install();
    WebMgr::SetGameUrl(kGameUrl);
    WebMgr::SetGatewayUrl(kGatewayUrl);
    api_ = std::make_unique<Zov::DevServer::WebApi>(ZovTest::DevServerDataDir());
    http_->SetResponder([this](const Engine::Net::HttpRequest& request) -> std::optional<Engine::Net::HttpResponse> {
      std::string path = request.url;
      for (const char* base : {kGameUrl, kGatewayUrl}) {
        if (path.rfind(base, 0) == 0) path.erase(0, std::string(base).size());
      }
      const auto answer = api_->Answer(path, Zov::Utility::Base64::Encode(ZovTest::WebCallData(request.body)));
      // The changed answer goes to the swept call alone: a call its success
      // sends gets the server's own answer.
      const bool changed = sweptRequest_ && !variant_.empty();
      sweptRequest_ = false;
      if (!changed) sample_ = answer.httpStatus == 200 ? answer.body : std::string();
      if (answer.httpStatus != 200) return ZovTest::FakeHttpClient::HttpError(answer.httpStatus, "refused");
      return ZovTest::FakeHttpClient::Ok(changed ? variant_ : answer.body);
    });
    // The posts go to the data store as well, so that each call finds what
    // its earlier answers (and the account selection) left there.
    PProtocol::SetSourceDataSink([this](const PProtocol::SourceDatas& records) {
      posts_.push_back(records);
      Zov::Data::Manager::UpdateSourceData(records);
    });
    // The trigger hub and the guild's help list sit above the catalogue;
    // what the answers report to them is not what this test checks.
    Zov::Data::StateSeamsOf().ReportTriggerLevel = [](const std::string&, int32_t) {};
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [](const std::string&, bool) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    Zov::Data::StateSeamsOf().GuildActionSupportList = [] {};
  }

  // The device login and the account selection, as the development server answers them.
  void LogIn() {
    auto post = [&](const std::string& path, const nlohmann::json& request) {
      const auto answer = api_->Answer(path, Zov::Utility::Base64::Encode(request.dump()));
      return nlohmann::json::parse(answer.body, nullptr, false);
    };
    const auto gateway = post("/gateway/authenticate", {{"provider", "device"}, {"uuid", "hostile-device"}});
    ASSERT_TRUE(gateway.is_object() && gateway.contains("user_id"));
    accountUserId_ = gateway["user_id"].get<std::string>();
    WebMgr::SetAccessToken(gateway["access_token"].get<std::string>());
    auto done = Send([]() -> std::shared_ptr<Zov::Net::Web::IProtocol> {
      return std::make_shared<PProtocol::AuthSelect>();
    });
    ASSERT_TRUE(done && done->IsSuccess());
    token_ = WebMgr::AccessToken();
    user_ = accountUserId_;
  }

  // Sends a new call in the session and steps frames until it completes
  // (null when it did not), and then until the calls its success sent are
  // answered too, so that none is answered while the next call is swept. A
  // changed answer may have set another token or user (an account
  // selection's, a login's): each call goes with the session's.
  std::shared_ptr<Zov::Net::Web::IProtocol> Send(const ZovTest::MakeCall& make) {
    if (!token_.empty()) WebMgr::SetAccessToken(token_);
    if (!user_.empty()) accountUserId_ = user_;
    sweptRequest_ = true;
    auto call = WebMgr::Send(make());
    for (int frame = 0; frame < 40 && !call->IsCompleted(); ++frame) StepFrame();
    size_t started = http_->Requests().size();
    for (int frame = 0, quiet = 0; frame < 40 && quiet < 3; ++frame) {
      StepFrame();
      const bool idle = http_->OpenCount() == 0 && http_->Requests().size() == started;
      quiet = idle ? quiet + 1 : 0;
      started = http_->Requests().size();
    }
    return call->IsCompleted() ? call : nullptr;
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<ZovTest::FakeHttpClient> http_;
  std::unique_ptr<Zov::DevServer::WebApi> api_;
  std::string token_;    // the session's
  std::string user_;
  std::string sample_;   // the last answer of the server
  std::string variant_;  // what the server answers the swept call instead, when set
  bool sweptRequest_ = false;  // the next request is the swept call's
};

TEST_P(HostileAnswersTest, EveryCallSurvivesEachFieldNullMissingOrAtItsEnds) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  const std::map<std::string, std::string> leftOut = ZovTest::SweepLeftOut();
  const std::map<std::string, ZovTest::MakeCall> withArguments = ZovTest::CallsWithArguments(accountUserId_);
  struct Swept {
    std::string name;
    const Zov::X::RecordInfo* response;
    ZovTest::MakeCall make;
  };
  std::vector<Swept> sweep;
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    if (leftOut.count(info.fullName)) continue;
    const auto special = withArguments.find(info.name);
    sweep.push_back({info.fullName, info.response,
                     special != withArguments.end() ? special->second : ZovTest::MakeCall(info.create)});
  }
  for (const ZovTest::OtherPath& other : ZovTest::OtherPathCalls()) {
    const PProtocol::CallInfo* info = PProtocol::FindCall("Zov.Net.Web.Protocol." + other.name);
    ASSERT_NE(info, nullptr) << other.name;
    sweep.push_back({other.url, info->response, ZovTest::MakeCall(other.create)});
  }

  ZovTest::LogCapture log;
  size_t calls = 0;
  size_t variants = 0;
  size_t failures = 0;
  // The values of another type: all of them, those that failed the call as
  // an unreadable answer, and those the call took whole.
  size_t typed = 0;
  size_t typedUnreadable = 0;
  size_t typedTaken = 0;
  std::vector<std::string> refused;
  for (size_t index = static_cast<size_t>(GetParam()); index < sweep.size(); index += kSlices) {
    const Swept& swept = sweep[index];
    SCOPED_TRACE(swept.name);
    // The full answer first: what the store holds when the changed ones come.
    variant_.clear();
    auto full = Send(swept.make);
    ASSERT_NE(full, nullptr);
    if (!full->IsSuccess() || sample_.empty()) {
      refused.push_back(swept.name);
      continue;
    }
    ++calls;
    for (const Variant& variant : VariantsOf(sample_, *swept.response, kFieldsPerCall)) {
      SCOPED_TRACE(variant.what);
      ++variants;
      log.Clear();
      posts_.clear();
      variant_ = variant.body;
      auto call = Send(swept.make);
      ASSERT_NE(call, nullptr) << "the call did not complete";
      bool fillEnded = false;
      for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("Callback Exception"), std::string::npos) << line;
        EXPECT_EQ(line.find("OnComplete Exception"), std::string::npos) << line;
        if (line.rfind("XJsonUtil.Parse. Exception.", 0) == 0) fillEnded = true;
      }
      if (fillEnded) {
        EXPECT_FALSE(call->IsSuccess()) << "an answer whose fill ended early is no success";
      }
      if (!call->IsSuccess()) {
        ++failures;
        EXPECT_TRUE(posts_.empty()) << "a failed call posted " << posts_.size() << " updates";
      }
      if (variant.same.empty()) continue;
      ++typed;
      if (call->State() == Zov::Net::Web::ProtocolState::FailParseResponse) ++typedUnreadable;
      if (call->IsSuccess()) {
        EXPECT_EQ(AsRead(*swept.response, variant.body), AsRead(*swept.response, variant.same))
            << "a value of another type was taken as a success and read otherwise: lost";
        ++typedTaken;
      }
    }
    variant_.clear();
  }
  // Calls whose sample the server refuses with default arguments (they were
  // not changed): the account removal carries no token.
  EXPECT_LE(refused.size(), 1u) << ::testing::PrintToString(refused);
  std::cout << "slice " << GetParam() << ": " << calls << " calls, " << variants << " changed answers, " << failures
            << " ended as failures; " << typed << " of them a value of another type: " << typedUnreadable
            << " unreadable answers, " << typedTaken << " taken whole\n";
  EXPECT_GT(calls, 0u);
}

INSTANTIATE_TEST_SUITE_P(Slices, HostileAnswersTest, ::testing::Range(0, kSlices));

}  // namespace
