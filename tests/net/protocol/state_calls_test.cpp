// The client-state models' web calls: the bookmarks are read and saved on the
// server, each answer's text reaching the model.
#include "net/protocol/state/state_calls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/social/chat_state.h"
#include "data/store/categories/tutorial.h"
#include "data/store/manager.h"
#include "data/state/state_seams.h"
#include "platform/net/http.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using ZovTest::FakeHttpClient;

class StateCallsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    http = FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Protocol::InstallStateCalls();
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::shared_ptr<FakeHttpClient> http;
};

TEST_F(StateCallsTest, BookmarksAreSavedWithTheirTextAndTheAnswerComesBack) {
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    return FakeHttpClient::Ok(R"({"status":0,"favorite_coordinate_string":"[saved]"})");
  });
  std::vector<std::string> answers;
  Zov::Data::StateSeamsOf().SetFavoriteCoordinate("[{\"type\":1}]", [&answers](const std::string& text) { answers.push_back(text); });
  StepFrames(5);
  ASSERT_EQ(http->Requests().size(), 1u);
  const auto& request = http->Requests()[0].request;
  EXPECT_NE(request.url.find("/api/commander/favorite_coordinate/set"), std::string::npos);
  const std::string data = ZovTest::WebCallData(request.body);
  EXPECT_NE(data.find(R"("favorite_coordinate_string":"[{\"type\":1}]")"), std::string::npos) << data;
  EXPECT_EQ(answers, (std::vector<std::string>{"[saved]"}));

  // A refused save calls nothing back.
  http->SetResponder([](const Engine::Net::HttpRequest&) { return FakeHttpClient::Ok(R"({"status":1})"); });
  Zov::Data::StateSeamsOf().SetFavoriteCoordinate("x", [&answers](const std::string& text) { answers.push_back(text); });
  StepFrames(5);
  while (ui->OpenBoxCount() > 0) ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  EXPECT_EQ(answers.size(), 1u);
}

// A history request the web manager does not take (it refuses calls while
// disabled, as around a reconnect) ends the chat's wait at once: otherwise no
// earlier line could be asked for again until the next login.
TEST_F(StateCallsTest, AChatHistoryRequestTheWebManagerRefusesEndsItsWait) {
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    return FakeHttpClient::Ok(R"({"status":0,"chat_data_index":0,"chat_logs":[]})");
  });
  Zov::Data::Target::DataChat::MessageNotify chat;
  Zov::Net::Web::Manager::IsEnable(false);
  chat.GetPrevChatMessage();
  StepFrames(5);
  EXPECT_TRUE(http->Requests().empty());
  EXPECT_FALSE(chat.isWaitReceiveData());

  Zov::Net::Web::Manager::IsEnable(true);
  chat.GetPrevChatMessage();
  EXPECT_TRUE(chat.isWaitReceiveData()) << "a request under way";
  StepFrames(5);
  EXPECT_EQ(http->Requests().size(), 1u);
  EXPECT_FALSE(chat.isWaitReceiveData()) << "its answer ends the wait";
}

// A tutorial start the server refuses, or one the web manager does not take
// (disabled, as around a reconnect), puts the tutorial back as it was: left
// "Communicating" it would count as running for the rest of the session and
// hold back every other tutorial, guide and queued popup.
TEST_F(StateCallsTest, ATutorialStartThatIsRefusedOrNotTakenPutsTheTutorialBack) {
  using State = Zov::Data::Target::DataTutorial::TargetTutorial::State;
  namespace Data = Zov::Data;
  struct Case {
    const char* name;
    bool enabled;
    const char* answer;
    State after;
    int successes;
  };
  const Case cases[] = {
      {"accepted", true, R"({"status":0,"result":{"tutorial_id":"7","flag":1}})", State::Running, 1},
      {"refused", true, R"({"status":1})", State::None, 0},
      {"not taken", false, R"({"status":0,"result":{"tutorial_id":"7","flag":1}})", State::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data::Manager::Reset();
    const std::string answer = c.answer;
    http->SetResponder([answer](const Engine::Net::HttpRequest&) { return FakeHttpClient::Ok(answer); });
    Data::Manager::Tutorial::Data()->UpdateState(7, State::None);
    int successes = 0;
    Zov::Net::Web::Manager::IsEnable(c.enabled);
    Data::Manager::Tutorial::Data()->SetState(7, State::Running, [&successes] { ++successes; });
    StepFrames(5);
    while (ui->OpenBoxCount() > 0) ui->CloseLast(Zov::Scene::Ui::Result::Ok);
    Zov::Net::Web::Manager::IsEnable(true);
    EXPECT_EQ(Data::Manager::Tutorial::Data()->GetState(7), c.after);
    EXPECT_EQ(Data::Manager::Tutorial::IsRunning(), c.after == State::Running);
    EXPECT_EQ(successes, c.successes);
  }
}

}  // namespace
