// The reactions to failed calls by the rows of the error-code table.
#include "net/error_reactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "net/web_protocol.h"
#include "platform/engine/application.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Net::ProcessErrorMessage;
using WebMgr = Zov::Net::Web::Manager;
using Zov::Net::Web::ProtocolState;
using Zov::Scene::Ui::Result;
using ZovTest::FakeHttpClient;

// The smallest possible call: its success handler does nothing, so whatever the tests observe
// comes from the reaction to a failure.
class Ping : public Zov::Net::Web::Protocol_<Ping, Zov::Net::Web::RequestBase, Zov::Net::Web::ResponseBase> {
 public:
  std::string Url() const override { return "/api/ping"; }
  void OnSuccess() override {}
};

class ErrorReactionTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    http_ = FakeHttpClient::Install();
    WebMgr::SetGameUrl("http://game");
    WebMgr::SetAccessToken("tok");
    Zov::Net::Auth::AuthManager::InitializeNetEvents();
    // Navigation is replaced by recorders, so a reaction shows up as text in events_, in the order
    // it happened. The lambdas capture this fixture and are valid only while it lives.
    auto& seams = Zov::Net::Seams();
    seams.GoToPatchAndAuth = [this] { events_.push_back("GoToPatchAndAuth"); };
    seams.GoToIntro = [this] { events_.push_back("GoToIntro"); };
    seams.SocketDisconnect = [this] { events_.push_back("SocketDisconnect"); };
    seams.RunShortcut = [this](int key) { events_.push_back("Shortcut:" + std::to_string(key)); };
    // The _DESC column of the error rows below refers to these keys. Key 101352 is the caption of
    // the OK button on the retry box.
    Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":100,"ENG":"No connection"},{"KEY":101,"ENG":"Not enough"},{"KEY":102,"ENG":"Read this"},
            {"KEY":103,"ENG":"Go to the intro"},{"KEY":104,"ENG":"Goodbye"},{"KEY":101352,"ENG":"Retry"}])",
        false);
    // MSG_TYPE picks the reaction: 12 offers a retry, 1 shows a toast, 11 and 15 open a box with a
    // shortcut, 20 stays silent, 13 restarts at the intro and 14 quits. Type 77 has no reaction on
    // purpose. INSERT_CODE_NUM 1 puts the code on a line under the text.
    Zov::Table::Manager::error_code.LoadTable(
        R"([{"KEY":10001,"MSG_TYPE":12,"_DESC":100,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0},
            {"KEY":40103,"MSG_TYPE":1,"_DESC":101,"INSERT_CODE_NUM":1,"SHORTCUT_KEY":0},
            {"KEY":500,"MSG_TYPE":11,"_DESC":102,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":7},
            {"KEY":501,"MSG_TYPE":15,"_DESC":102,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":8},
            {"KEY":502,"MSG_TYPE":20,"_DESC":102,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0},
            {"KEY":503,"MSG_TYPE":13,"_DESC":103,"INSERT_CODE_NUM":1,"SHORTCUT_KEY":0},
            {"KEY":504,"MSG_TYPE":14,"_DESC":104,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0},
            {"KEY":505,"MSG_TYPE":12,"_DESC":100,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0},
            {"KEY":506,"MSG_TYPE":77,"_DESC":100,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0}])",
        false);
    SetRetrySetting("2");
  }
  void TearDown() override {
    // The tables are static and outlive the fixture, so rows left here would leak into the next
    // test.
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::error_code.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    LoopFixture::TearDown();
  }
  static void SetRetrySetting(const std::string& value) {
    // Clearing first means an empty value leaves no row at all, which is how a test gets the
    // missing setting.
    Zov::Table::Manager::game_config.dicData.Clear();
    if (!value.empty()) {
      Zov::Table::Manager::game_config.LoadTable(
          R"([{"KEY":"PROTOCOL_ERROR_RETRY_COUNT","VALUE":")" + value + R"(","TYPE":"int"}])", false);
    }
  }
  // Sends a call that the fake transport answers with `response`, and
  // processes it.
  std::shared_ptr<Ping> Fail(const Engine::Net::HttpResponse& response) {
    // The response is captured by value because the responder stays installed after this method
    // returns and answers the retries too.
    http_->SetResponder([response](const Engine::Net::HttpRequest&) { return response; });
    auto call = WebMgr::Send(std::make_shared<Ping>());
    StepFrames(3);
    return call;
  }
  static Engine::Net::HttpResponse Status(int status) {
    // The transport succeeds here and the failure sits in the body's status, unlike NetworkError
    // and HttpError, which fail below the protocol.
    return FakeHttpClient::Ok(R"({"status":)" + std::to_string(status) + R"(,"message":"m"})");
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<FakeHttpClient> http_;
  std::vector<std::string> events_;
};

// With the setting at 2, the first failure shows (1), the second (2), and the third has no number
// left: its OK leaves for patch and login instead of sending again.
TEST_F(ErrorReactionTest, RetryBoxCountsThenGoesBackToPatchAndLogin) {
  auto call = Fail(FakeHttpClient::NetworkError("down"));
  EXPECT_EQ(call->State(), ProtocolState::ErrorNetwork);
  ASSERT_EQ(ui_->boxes.size(), 1u);
  EXPECT_EQ(ui_->boxes[0].message, "No connection\n(1)");
  EXPECT_EQ(ui_->boxes[0].ok, "Retry");
  EXPECT_EQ(ui_->boxes[0].title, "");
  EXPECT_FALSE(ui_->boxes[0].isHideBackground);
  EXPECT_FALSE(ui_->boxes[0].isCloseOnBgClick);
  EXPECT_EQ(http_->Requests().size(), 1u);

  ui_->CloseLast(Result::Ok);  // retries the same call
  StepFrames(3);
  EXPECT_EQ(http_->Requests().size(), 2u);
  // The retry reuses the same call object, so its own counter goes from 0 to 1 and the next box
  // can show the following number.
  EXPECT_EQ(call->RetryCount(), 1);
  ASSERT_EQ(ui_->boxes.size(), 2u);
  EXPECT_EQ(ui_->boxes[1].message, "No connection\n(2)");

  ui_->CloseLast(Result::Ok);
  StepFrames(3);
  EXPECT_EQ(call->RetryCount(), 2);
  ASSERT_EQ(ui_->boxes.size(), 3u);
  EXPECT_EQ(ui_->boxes[2].message, "No connection");
  EXPECT_TRUE(events_.empty());
  ui_->CloseLast(Result::Ok);
  EXPECT_EQ(events_, (std::vector<std::string>{"GoToPatchAndAuth"}));
  StepFrames(3);
  EXPECT_EQ(http_->Requests().size(), 3u);  // no fourth attempt
  // Each attempt must release the UI lock it took; a count above zero would leave the screen
  // blocked after the retries end.
  EXPECT_EQ(ui_->lockCount, 0);
}

// With three retries the boxes show (1), (2) and (3), and the fourth failure shows the plain text.
TEST_F(ErrorReactionTest, MissingOrZeroRetrySettingMeansThree) {
  for (const std::string setting : {"", "0"}) {
    SetRetrySetting(setting);
    ui_->boxes.clear();
    // The HTTP status is not used as an error code: row 500 would show "Read this", yet the
    // connection text with its retry counter appears.
    auto call = Fail(FakeHttpClient::HttpError(500, "HTTP/1.1 500 Internal Server Error"));
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(ui_->boxes.size(), static_cast<size_t>(i + 1)) << setting;
      EXPECT_EQ(ui_->boxes.back().message, "No connection\n(" + std::to_string(i + 1) + ")") << setting;
      ui_->CloseLast(Result::Ok);
      StepFrames(3);
    }
    EXPECT_EQ(ui_->boxes.back().message, "No connection") << setting;
    // Closes the final box so that the next setting starts with none open.
    ui_->CloseLast(Result::Ok);
  }
}

TEST_F(ErrorReactionTest, AResponseStatusIsLookedUpByItsAbsoluteValue) {
  ZovTest::LogCapture log;
  // The server sends the negative status and the table holds 40103, so the sign has to be dropped
  // before the lookup.
  auto call = Fail(Status(-40103));
  EXPECT_EQ(call->State(), ProtocolState::ResponsedFail);
  EXPECT_TRUE(log.Has("Ping: Error Response - Status: InsufficientResource\nMessage:m"));
  // A toast with the code under the text (INSERT_CODE_NUM), exactly as received.
  EXPECT_EQ(ui_->toasts, (std::vector<std::string>{"Not enough\n40103"}));
  EXPECT_TRUE(ui_->boxes.empty());
}

TEST_F(ErrorReactionTest, MessageBoxesOpenOncePerCodeAndMayRunAShortcut) {
  Fail(Status(-500));
  // The second failure arrives while the box for 500 is still open, so it adds no box.
  Fail(Status(-500));
  ASSERT_EQ(ui_->OpenBoxCount(), 1u);
  EXPECT_EQ(ui_->boxes[0].message, "Read this");
  ui_->Close(0, Result::Closed);  // type 11: the shortcut runs whatever the result
  EXPECT_EQ(events_, (std::vector<std::string>{"Shortcut:7"}));
  // Closing the box released the code, so the same failure may open a new one.
  Fail(Status(-500));
  EXPECT_EQ(ui_->OpenBoxCount(), 1u);

  // Type 15: only OK runs the shortcut.
  events_.clear();
  Fail(Status(-501));
  ui_->CloseLast(Result::Closed);
  EXPECT_TRUE(events_.empty());
  Fail(Status(-501));
  ui_->CloseLast(Result::Ok);
  EXPECT_EQ(events_, (std::vector<std::string>{"Shortcut:8"}));
}

TEST_F(ErrorReactionTest, SilentTypesUnknownTypesAndUnknownCodes) {
  Fail(Status(-502));  // type 20: the screen handles it
  EXPECT_TRUE(ui_->boxes.empty());
  EXPECT_TRUE(ui_->toasts.empty());
  // A type without a reaction and a code without a row get the fallback box.
  Fail(Status(-506));
  Fail(Status(-9999));
  // The fallback box shows the call's own error text with the status as received, sign included,
  // not the absolute value used for the lookup.
  EXPECT_EQ(ui_->BoxMessages(), (std::vector<std::string>{"Ping: Error Response - Status: -506\nMessage:m",
                                                          "Ping: Error Response - Status: -9999\nMessage:m"}));
  // No response record and no row: nothing at all.
  ui_->boxes.clear();
  // This also removes row 10001, which a network failure relies on. The second answer is not JSON
  // and so yields no response record to build a fallback text from.
  Zov::Table::Manager::error_code.dicData.Clear();
  Fail(FakeHttpClient::NetworkError("down"));
  Fail(FakeHttpClient::Ok("not json"));
  EXPECT_TRUE(ui_->boxes.empty());
}

TEST_F(ErrorReactionTest, RestartTearsDownOnceAndGoesToTheIntro) {
  Fail(Status(-503));
  ASSERT_EQ(ui_->boxes.size(), 1u);
  EXPECT_EQ(ui_->boxes[0].message, "Go to the intro\n503");
  // The socket is dropped as soon as the box opens; only the move to the intro waits for OK.
  EXPECT_EQ(events_, (std::vector<std::string>{"SocketDisconnect"}));
  EXPECT_FALSE(WebMgr::IsEnable());
  EXPECT_FALSE(ui_->lockEnabled);
  // While the box is up nothing more is sent and no second box opens.
  auto ignored = WebMgr::Send(std::make_shared<Ping>());
  // A disabled manager hands the call back untouched: it never leaves Create.
  EXPECT_EQ(ignored->State(), ProtocolState::Create);
  // The error counts as handled even though no box opens, so a caller does not start a reaction of
  // its own.
  EXPECT_TRUE(ProcessErrorMessage::DefaultError(-503));
  EXPECT_EQ(ui_->boxes.size(), 1u);

  ui_->CloseLast(Result::Ok);
  // OK undoes both switches of the teardown; without that the intro could neither send calls nor
  // lock the screen.
  EXPECT_TRUE(WebMgr::IsEnable());
  EXPECT_TRUE(ui_->lockEnabled);
  EXPECT_EQ(events_.back(), "GoToIntro");
  // Until the game mode is left the teardown does not start again.
  EXPECT_TRUE(ProcessErrorMessage::DefaultError(503));
  EXPECT_EQ(ui_->boxes.size(), 1u);
  ProcessErrorMessage::Clear();
  EXPECT_TRUE(ProcessErrorMessage::DefaultError(503));
  EXPECT_EQ(ui_->boxes.size(), 2u);
}

TEST_F(ErrorReactionTest, QuitTearsDownAndQuitsOnOk) {
  auto call = WebMgr::Send(std::make_shared<Ping>());  // on the wire, unanswered
  EXPECT_TRUE(ProcessErrorMessage::Do(504));
  // The teardown aborts the request in the transport but leaves the call's state alone, so the
  // abort does not turn into a network error with a retry box.
  EXPECT_EQ(call->State(), ProtocolState::Requesting);
  EXPECT_TRUE(http_->Requests()[0].aborted);
  EXPECT_FALSE(Engine::Application::isQuitRequested());
  ui_->CloseLast(Result::Ok);
  EXPECT_TRUE(Engine::Application::isQuitRequested());
  EXPECT_TRUE(ui_->lockEnabled);
  // The quit request is static state of the engine and would otherwise still be set in later
  // tests.
  Engine::Application::Reset();
}

TEST_F(ErrorReactionTest, DoAndDefaultErrorReportWhatTheyHandled) {
  // The table has 40103 but no negative key, and Do does not drop the sign as DefaultError does.
  EXPECT_FALSE(ProcessErrorMessage::Do(-40103));  // Do takes the code itself
  EXPECT_FALSE(ProcessErrorMessage::Do(9999));
  EXPECT_FALSE(ProcessErrorMessage::DefaultError(-505));  // a retry row is no teardown
  EXPECT_FALSE(ProcessErrorMessage::DefaultError(9999));
  // A silent row still counts as handled: true means a reaction was found, not that something was
  // shown.
  EXPECT_TRUE(ProcessErrorMessage::Do(502));
  // This 77 is an error code, unrelated to the MSG_TYPE 77 above; the set of open errors is keyed
  // by code.
  EXPECT_FALSE(ProcessErrorMessage::IsOpenedError(77));
  ProcessErrorMessage::AddToOpenedError(77);
  EXPECT_TRUE(ProcessErrorMessage::IsOpenedError(77));
  ProcessErrorMessage::RemoveFromOpenedError(77);
  EXPECT_FALSE(ProcessErrorMessage::IsOpenedError(77));
}

TEST_F(ErrorReactionTest, ASilentServerEndsInTheNetworkReaction) {
  http_->SetResponder([](const Engine::Net::HttpRequest&) { return std::nullopt; });  // never answers
  auto call = WebMgr::Send(std::make_shared<Ping>());
  // Fifteen seconds without an answer are enough for the call to give up, and it then ends like a
  // lost connection instead of waiting forever.
  RunFor(15.0);
  StepFrame();
  EXPECT_EQ(call->State(), ProtocolState::ErrorNetwork);
  ASSERT_EQ(ui_->boxes.size(), 1u);
  EXPECT_EQ(ui_->boxes[0].message, "No connection\n(1)");  // the row of code 10001
}

}  // namespace
