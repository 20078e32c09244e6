/*
 * Runs pages and popups through SendAndWait, which sends a web call, raises the lock and waits for
 * a notice whose tag is the waiting class's registered name. The fixture leaves web requests open
 * until Answer is called and posts notices through Notice, so a test decides which comes first.
 * The recording UI counts the locks, and a finished wait has to bring its own back down. A page's
 * response needs only the notice, while a popup's also needs its call processed.
 */
#include "ui/framework/ui_page_socket_response.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/socket/notice_messages.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "framework_fixture.h"
#include "net/net_seams.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "support/fake_http_client.h"
#include "support/recording_ui.h"

namespace UiFrameworkTest {
namespace {

using Zov::Net::Web::Protocol::GuildBuildingInfoGetAll;
using Zov::Net::Web::Protocol::GuildBuildingRetrieve;
using Zov::Scene::Ui::UiPageSocketResponse;
using Zov::Scene::Ui::UiPopupContentSocketResponse;
using ZovTest::FakeHttpClient;

// These classes add no behaviour. They are needed as distinct types, since a wait is matched by
// class and not by object.
class BuildingPage : public UiPageSocketResponse {};
class OtherPage : public UiPageSocketResponse {};
class StatusPopup : public UiPopupContentSocketResponse {};

// Initializing this constant registers the types before a test installs templates that use them.
// The names double as the notice tags, so a changed name must also change in the tests' Notice
// calls.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<BuildingPage>("UiFrameworkTest.BuildingPage").Inherits<UiPageSocketResponse>();
  Engine::TemplateTypes::Register<OtherPage>("UiFrameworkTest.OtherPage").Inherits<UiPageSocketResponse>();
  Engine::TemplateTypes::Register<StatusPopup>("UiFrameworkTest.StatusPopup").Inherits<UiPopupContentSocketResponse>();
  return true;
}();

const char* kOk = R"({"status":0})";

class SocketResponseTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    http = FakeHttpClient::Install();
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    // Answers wait until the test gives them, so their order is the test's.
    http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
    Install({Engine::TemplateBuilder("BuildingPage").Active(false).Add<BuildingPage>().Make(),
             Engine::TemplateBuilder("OtherPage").Active(false).Add<OtherPage>().Make(),
             PopupTemplate<StatusPopup>("StatusPopup").Make()});
    MakeRoots();
    page = main->ControllerbleLayer->OpenNewUiFrame<BuildingPage>(false);
  }
  // Takes effect at once: the tests read the outcome right after the call, without stepping a
  // frame.
  static void Notice(const std::string& tag) {
    auto n = std::make_shared<Zov::Net::Socket::Protocol::UI_REFRESH_NOTIFY>();
    n->ui_gid = tag;
    Zov::Data::Manager::UpdateSourceData({n});
  }
  // Answers the next request still open.
  void Answer(Engine::Net::HttpResponse response) {
    // Takes the first open request in the list, so two calls in a row answer two different
    // requests. The response is moved out, so the loop must return after one match.
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open) {
        http->Respond(i, std::move(response));
        StepFrames(3);
        return;
      }
    }
    // Fails the test without stopping it, so each Answer also checks that a request was really
    // sent.
    ADD_FAILURE() << "no open request";
  }
  std::shared_ptr<GuildBuildingRetrieve> Retrieve() { return std::make_shared<GuildBuildingRetrieve>("b1"); }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::shared_ptr<FakeHttpClient> http;
  Ref<BuildingPage> page;
};

TEST_F(SocketResponseTest, TheNoticeWithThePagesTagEndsTheWaitAndRunsTheResponse) {
  auto call = Retrieve();
  int responses = 0;
  page->SendAndWait(call, [&] { ++responses; });
  // SendAndWait tags the call with the registered name of the page's class, and the notice must
  // repeat this string.
  EXPECT_EQ(call->UiGuid(), "UiFrameworkTest.BuildingPage");
  EXPECT_EQ(ui->lockLevel, Zov::Scene::Ui::LockType::Force);
  EXPECT_EQ(call->LockType(), Zov::Scene::Ui::LockType::None);  // the queue adds no lock of its own
  StepFrames(2);
  Answer(FakeHttpClient::Ok(kOk));
  EXPECT_EQ(ui->lockCount, 1);  // accepted: still waiting for the notice
  Notice("UiFrameworkTest.OtherPage");
  Notice("uiframeworktest.buildingpage");  // tags are compared exactly
  EXPECT_EQ(responses, 0);
  Notice("UiFrameworkTest.BuildingPage");
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(ui->lockCount, 0);
  Notice("UiFrameworkTest.BuildingPage");
  EXPECT_EQ(responses, 1);
}

TEST_F(SocketResponseTest, TwoPagesOfOneClassEndOnOneNoticeAndAnotherClassWaitsOn) {
  auto second = main->ControllerbleLayer->OpenNewUiFrame<BuildingPage>(false);
  auto other = main->ControllerbleLayer->OpenNewUiFrame<OtherPage>(false);
  int ended = 0;
  page->SendAndWait(Retrieve(), [&] { ++ended; });
  second->SendAndWait(Retrieve(), [&] { ++ended; });
  // Adds 10 and not 1, so a wrong end of this wait would show as 12 instead of 2 below.
  other->SendAndWait(Retrieve(), [&] { ended += 10; });
  EXPECT_EQ(ui->lockCount, 3);
  // Both BuildingPage waits share this tag, so one notice takes the count from 3 to 1. The lock
  // left is OtherPage's.
  Notice("UiFrameworkTest.BuildingPage");  // before any web answer
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(ui->lockCount, 1);
  EXPECT_TRUE(other->IsWaiting());
}

// Every path out of a wait lowers its lock once: the count returns to 0.
TEST_F(SocketResponseTest, EveryWayOutOfAWaitLowersItsLockOnce) {
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  // The actions read the page member when they run, not when the table is built, so each acts on
  // the page of its own round.
  const Case cases[] = {
      {"the web call fails", [this] { StepFrames(2), Answer(FakeHttpClient::NetworkError("down")); }},
      {"the page closes", [this] { page->Close(); }},
      {"the application resumes",
       [this] {
         Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ApplicationResumed>()});
       }},
      {"the notice comes, then the call fails",
       [this] {
         Notice("UiFrameworkTest.BuildingPage");
         StepFrames(2);
         Answer(FakeHttpClient::NetworkError("down"));
       }},
      {"the page closes, then the call fails",
       [this] {
         page->Close();
         StepFrames(2);
         Answer(FakeHttpClient::NetworkError("down"));
       }},
      {"a second wait replaces the first", [this] {
         // Two waits were started but only one notice follows, so the first wait's lock must come
         // down without a notice of its own.
         page->SendAndWait(Retrieve(), nullptr);
         Notice("UiFrameworkTest.BuildingPage");
       }},
      {"the page object is destroyed", [this] { Engine::ObjectOps::DestroyImmediate(page->sceneObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!page) page = main->ControllerbleLayer->OpenNewUiFrame<BuildingPage>(false);
    // Both records start empty each round, so an unbalanced lock is charged to the case that
    // caused it.
    ui->lockCount = 0;
    ui->lockCalls.clear();
    page->SendAndWait(Retrieve(), nullptr);
    EXPECT_EQ(ui->lockCount, 1);
    c.run();
    RunFor(1.0);
    EXPECT_EQ(ui->lockCount, 0);
    // As many lowers as raises: a second lower would take down someone else's lock.
    const auto raises = std::count_if(ui->lockCalls.begin(), ui->lockCalls.end(),
                                      [](const std::string& call) { return call.rfind("Activate", 0) == 0; });
    // Raises are matched by how the text begins, lowers by the whole text. "Deactivate" does not
    // begin with "Activate", so no entry counts as both.
    const auto lowers = std::count(ui->lockCalls.begin(), ui->lockCalls.end(), std::string("Deactivate"));
    EXPECT_EQ(raises, lowers);
    if (page) {
      EXPECT_FALSE(page->IsWaiting());
    }
    Notice("UiFrameworkTest.BuildingPage");  // a late notice changes nothing
    EXPECT_EQ(ui->lockCount, 0);
    // The web queue's own retry box for the failed call: give up on i
    while (ui->OpenBoxCount() > 0) ui->CloseLast(Zov::Scene::Ui::Result::No);
    Zov::Net::Web::Manager::Clear();
    page = main->ControllerbleLayer->OpenNewUiFrame<BuildingPage>(false);
  }
}

TEST_F(SocketResponseTest, TheRefreshFormSendsTheRefreshCallAndHandsItOverWhenAnswered) {
  auto refresh = std::make_shared<GuildBuildingInfoGetAll>();
  std::vector<std::string> got;
  // The first type is the call waited on, the second the refresh that follows its notice. The
  // response receives the refresh object itself, so it can ask how that call ended.
  page->SendAndWait<GuildBuildingRetrieve, GuildBuildingInfoGetAll>(
      Retrieve(), refresh, [&](std::shared_ptr<GuildBuildingInfoGetAll> r) { got.push_back(r->IsSuccess() ? "ok" : "failed"); });
  StepFrames(2);
  Answer(FakeHttpClient::Ok(kOk));
  Notice("UiFrameworkTest.BuildingPage");
  EXPECT_EQ(refresh->LockType(), Zov::Scene::Ui::LockType::Force);
  StepFrames(2);
  EXPECT_TRUE(got.empty());
  Answer(FakeHttpClient::NetworkError("down"));  // a failed refresh still reaches the response
  EXPECT_EQ(got, (std::vector<std::string>{"failed"}));
}

TEST_F(SocketResponseTest, ClosingThePageCancelsTheRefreshWatch) {
  auto refresh = std::make_shared<GuildBuildingInfoGetAll>();
  int got = 0;
  page->SendAndWait<GuildBuildingRetrieve, GuildBuildingInfoGetAll>(Retrieve(), refresh,
                                                                   [&](std::shared_ptr<GuildBuildingInfoGetAll>) { ++got; });
  // The notice sets the refresh going before any web answer. Closing the page then withdraws the
  // response but not the calls.
  Notice("UiFrameworkTest.BuildingPage");
  page->Close();
  StepFrames(2);
  // One answer is for the retrieve call and one for the refresh; Answer would fail the test if
  // either request were missing.
  Answer(FakeHttpClient::Ok(kOk));
  Answer(FakeHttpClient::Ok(kOk));
  EXPECT_EQ(got, 0);
}

// The popup's one-call form: the response (lowering the lock) runs once both
// the call was processed and the notice came, in either order.
TEST_F(SocketResponseTest, APopupWaitsForBothTheProcessedCallAndTheNotice) {
  for (bool noticeFirst : {true, false}) {
    SCOPED_TRACE(noticeFirst);
    auto popup = OpenPopup<StatusPopup>();
    ui->lockCount = 0;
    popup->SendAndWait(Retrieve());
    EXPECT_EQ(ui->lockCount, 1);
    StepFrames(2);
    // In this round the notice is early and has to be remembered: the lock stays up until the
    // answer, and no second notice is sent.
    if (noticeFirst) Notice("UiFrameworkTest.StatusPopup");
    EXPECT_EQ(ui->lockCount, 1);
    Answer(FakeHttpClient::Ok(kOk));
    if (!noticeFirst) {
      EXPECT_EQ(ui->lockCount, 1);
      Notice("UiFrameworkTest.StatusPopup");
    }
    EXPECT_EQ(ui->lockCount, 0);
    popup->Close();
  }
}

TEST_F(SocketResponseTest, APopupsFailedCallLowersTheLockWithoutItsResponse) {
  auto popup = OpenPopup<StatusPopup>();
  int responses = 0;
  // This form takes the popup's own action to raise the lock and its own response, which here does
  // not lower it. The count can return to 0 only because the wait lowers the lock when the call
  // fails.
  popup->SendAndWait(Retrieve(), [] { Zov::Scene::Ui::Helper::ActivateLock(Zov::Scene::Ui::LockType::Force); },
                     [&] { ++responses; });
  StepFrames(2);
  Answer(FakeHttpClient::NetworkError("down"));
  RunFor(0.5);
  EXPECT_EQ(ui->lockCount, 0);
  EXPECT_EQ(responses, 0);
  Notice("UiFrameworkTest.StatusPopup");
  EXPECT_EQ(responses, 0);
}

// A popup destroyed after its notice but before its call was processed never
// runs its response, which in the one-call form is what lowers the lock: the
// wait lowers it instead, or all input would stay blocked.
TEST_F(SocketResponseTest, APopupDestroyedAfterItsNoticeLeavesNoLockBehind) {
  for (bool ownActions : {false, true}) {
    SCOPED_TRACE(ownActions);
    auto popup = OpenPopup<StatusPopup>();
    ui->lockCount = 0;
    ui->lockCalls.clear();
    int responses = 0;
    // With its own actions the response would only count, while in the one-call form it would
    // lower the lock. Both rounds must end alike, so the lowering cannot depend on the response.
    if (ownActions) {
      popup->SendAndWait(Retrieve(), [] { Zov::Scene::Ui::Helper::ActivateLock(Zov::Scene::Ui::LockType::Force); },
                         [&] { ++responses; });
    } else {
      popup->SendAndWait(Retrieve());
    }
    StepFrames(2);
    Notice("UiFrameworkTest.StatusPopup");
    EXPECT_EQ(ui->lockCount, 1);
    Engine::ObjectOps::DestroyImmediate(popup->sceneObject());
    Answer(FakeHttpClient::Ok(kOk));
    RunFor(0.5);
    EXPECT_EQ(ui->lockCount, 0);
    // Exactly one lowering: the destruction and the late answer must not both take the lock down.
    EXPECT_EQ(std::count(ui->lockCalls.begin(), ui->lockCalls.end(), std::string("Deactivate")), 1);
    EXPECT_EQ(responses, 0);
  }
}

}  // namespace
}  // namespace UiFrameworkTest
