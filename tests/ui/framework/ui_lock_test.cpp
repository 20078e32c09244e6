// The input lock: its count and level, the loading popup it opens on the
// system layer and its spinner's timing on the fake clock, and the paths on
// which a raise must still meet its lower.
#include "ui/framework/ui_lock.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/task_records.h"
#include "data/state/base/task_data.h"
#include "net/auth_manager.h"
#include "net/web_manager.h"
#include "net/web_protocol.h"
#include "support/fake_http_client.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui_facade_fixture.h"

namespace {

using Zov::Scene::Ui::Helper;
using Zov::Scene::Ui::Helper_;
using Zov::Scene::Ui::LockType;
using Zov::Scene::Ui::Content::Popup::UiLoadingPopup;

class LockTest : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Install(Basic());
  }
  Engine::Ref<UiLoadingPopup> Popup() { return Helper_::Loading(); }
  bool PopupOpen() { return Popup() && Popup()->IsOpened(); }
  bool SpinnerShown() {
    auto icon = Popup() && Popup()->Locker ? Popup()->Locker->main_object : Engine::Ref<Engine::SceneObject>();
    return icon && icon->activeInHierarchy();
  }
};

TEST_F(LockTest, TheStrongestLevelSinceTheCountWasZeroTimesTheSpinner) {
  // Delayed, then Force before the delay ran out: the spinner at once.
  Helper_::ActivateLock(LockType::Delayed);
  EXPECT_TRUE(PopupOpen());
  EXPECT_TRUE(Popup()->IsBlockingInput());
  RunFor(1.0);
  EXPECT_FALSE(SpinnerShown());
  Helper_::ActivateLock(LockType::Force);
  EXPECT_TRUE(SpinnerShown());
  EXPECT_EQ(Helper_::CurrentLockType(), LockType::Force);
  // A weaker request leaves it shown and the level where it is.
  Helper_::ActivateLock(LockType::Delayed);
  RunFor(2.0);
  EXPECT_TRUE(SpinnerShown());
  EXPECT_EQ(Helper_::LoadingRefCount(), 3);
  Helper_::DeactivateLock();
  Helper_::DeactivateLock();
  EXPECT_TRUE(PopupOpen());
  EXPECT_EQ(Helper_::CurrentLockType(), LockType::Force);
  Helper_::DeactivateLock();
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  EXPECT_EQ(Helper_::CurrentLockType(), LockType::None);
}

TEST_F(LockTest, SpinnerTimingByLevelAndDelay) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    double endAfter;  // seconds until the lower; the spinner is looked at just before
    bool shownBeforeEnd;
  } cases[] = {
      {"WithoutUi never shows it", [] { Helper_::ActivateLock(LockType::WithoutUi); }, 5.0, false},
      {"Delayed ended after 1 s never shows it", [] { Helper_::ActivateLock(LockType::Delayed); }, 1.0, false},
      {"Delayed shows it after 1.5 s", [] { Helper_::ActivateLock(LockType::Delayed); }, 1.6, true},
      {"4 s delay: not at 3.9 s", [] { Helper_::ActivateLock(4.0f); }, 3.9, false},
      {"4 s delay: shown at 4.1 s", [] { Helper_::ActivateLock(4.0f); }, 4.1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.raise();
    EXPECT_TRUE(Popup()->IsBlockingInput());
    RunFor(c.endAfter);
    EXPECT_EQ(SpinnerShown(), c.shownBeforeEnd);
    Helper_::DeactivateLock();
    EXPECT_FALSE(PopupOpen());
    // A closed popup's pending timer never fires later.
    RunFor(5.0);
    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  }
}

TEST_F(LockTest, DisableLockForceDropsTheRequestsAndLaterEndsChangeNothing) {
  for (int i = 0; i < 3; ++i) Helper_::ActivateLock(LockType::Force);
  Helper_::DisableLockForce();
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  // Disabled: raises are not counted, ends absorbed.
  Helper_::ActivateLock(LockType::Force);
  EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  for (int i = 0; i < 3; ++i) Helper_::DeactivateLock();
  EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  EXPECT_EQ(Helper_::CurrentLockType(), LockType::None);
  Helper_::EnableLock();
  Helper_::ActivateLock(LockType::Delayed);
  EXPECT_EQ(Helper_::LoadingRefCount(), 1);
  EXPECT_TRUE(PopupOpen());
  Helper_::DeactivateLock();
}

// ---- every raise meets its lower ----

class Ping : public Zov::Net::Web::Protocol_<Ping, Zov::Net::Web::RequestBase, Zov::Net::Web::ResponseBase> {
 public:
  std::string Url() const override { return "/api/ping"; }
  void OnSuccess() override {}
};

class LockBalanceTest : public LockTest {
 protected:
  void SetUp() override {
    LockTest::SetUp();
    Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
  }
};

TEST_F(LockBalanceTest, AWebCallThatFailsLowersTheLockItRaised) {
  auto http = ZovTest::FakeHttpClient::Install();
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::IsEnable(true);
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Net::Auth::AuthManager::InitializeNetEvents();
  struct Case {
    const char* name;
    std::optional<Engine::Net::HttpResponse> answer;  // none: the server stays silent until the time-out
  } cases[] = {
      {"network error", ZovTest::FakeHttpClient::NetworkError("refused")},
      {"HTTP 500", ZovTest::FakeHttpClient::HttpError(500, "Internal Server Error")},
      {"time-out", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    http->SetResponder([&](const Engine::Net::HttpRequest&) { return c.answer; });
    auto call = Zov::Net::Web::Manager::Send(std::make_shared<Ping>(), LockType::Force);
    // The pre-request hook raised the lock as the call went out.
    EXPECT_EQ(Helper_::LoadingRefCount(), 1);
    EXPECT_TRUE(SpinnerShown());
    RunFor(c.answer ? 0.2 : 40.0, 0.1);
    EXPECT_NE(call->State(), Zov::Net::Web::ProtocolState::Requesting);
    EXPECT_FALSE(call->IsSuccess());
    EXPECT_EQ(Helper_::LoadingRefCount(), 0);
    EXPECT_FALSE(PopupOpen());
  }
  Zov::Net::Auth::AuthManager::ClearNetEvents();
}

TEST_F(LockBalanceTest, ALockWhoseLoadingPopupCannotOpenIsStillCountedAndLowered) {
  struct Case {
    const char* name;
    std::vector<UiFacadeTest::TemplatePtr> templates;
  } cases[] = {
      {"no loading popup template", {UiFacadeTest::MainRoot(), UiFacadeTest::SystemRoot()}},
      {"no system root", {UiFacadeTest::MainRoot(), UiFacadeTest::LoadingPopup()}},
      {"no main root", {UiFacadeTest::SystemRoot(), UiFacadeTest::LoadingPopup()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install(c.templates);
    log_->Clear();
    Zov::Scene::Ui::Helper::ActivateLock(LockType::Force);
    EXPECT_EQ(Helper_::LoadingRefCount(), 1);
    Zov::Scene::Ui::Helper::DeactivateLock();
    EXPECT_EQ(Helper_::LoadingRefCount(), 0);
    EXPECT_EQ(Helper_::CurrentLockType(), LockType::None);
  }
}

// A frame that waits under a lock for as long as it lives.
class WaitingFrame : public Vantel::Framework::UI::UiFrame {
 public:
  void Wait() { lock = Helper_::Lock(LockType::Force); }
  Helper_::Lock lock;
};

TEST_F(LockBalanceTest, AFrameDestroyedWhileLockedLowersItsLock) {
  auto object = Engine::SceneObject::Create("Waiting");
  auto frame = object->AddComponent<WaitingFrame>();
  frame->Wait();
  EXPECT_EQ(Helper_::LoadingRefCount(), 1);
  Engine::Destroy(object);
  StepFrame();  // the frame is freed at the end of the frame
  EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  EXPECT_FALSE(PopupOpen());
  // A lock taken while locking is off counts nothing and lowers nothing.
  Helper_::ActivateLock(LockType::Delayed);
  Helper_::DisableLock();
  {
    Helper_::Lock ignored(LockType::Force);
    EXPECT_FALSE(ignored.IsHeld());
  }
  EXPECT_EQ(Helper_::LoadingRefCount(), 1);
  Helper_::EnableLock();
  Helper_::DeactivateLock();
  EXPECT_EQ(Helper_::LoadingRefCount(), 0);
}

TEST_F(LockBalanceTest, TheLoadingPopupDestroyedByAUiRebuildWhileLockedIsReopenedAndClosed) {
  Helper_::ActivateLock(LockType::Force);
  auto first = Popup();
  ASSERT_TRUE(first);
  // A new list destroys the three roots and the popup with them; the count
  // and the level survive.
  Install(Basic());
  StepFrame();
  EXPECT_FALSE(first);
  EXPECT_EQ(Helper_::LoadingRefCount(), 1);
  EXPECT_EQ(Helper_::CurrentLockType(), LockType::Force);
  Helper_::ActivateLock(LockType::Force);
  EXPECT_TRUE(PopupOpen());
  EXPECT_NE(Popup().InstanceId(), first.InstanceId());
  Helper_::DeactivateLock();
  Helper_::DeactivateLock();
  EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  EXPECT_FALSE(PopupOpen());
}

// ReInit alone (the roots destroyed, the same list kept): the rebuilt UI makes
// its loading popup again, so a lock held over the rebuild still blocks input
// on screen once the next request comes.
TEST_F(LockBalanceTest, AfterAReInitWhileLockedTheNextLockOpensANewLoadingPopup) {
  for (bool stepBetween : {false, true}) {
    SCOPED_TRACE(stepBetween ? "a frame between" : "at once");
    Helper_::ActivateLock(LockType::Force);
    auto first = Popup();
    ASSERT_TRUE(first && first->IsOpened());
    Zov::UI_::ReInit();
    if (stepBetween) StepFrame();
    Helper_::ActivateLock(LockType::Delayed);
    ASSERT_TRUE(PopupOpen()) << ::testing::PrintToString(log_->Texts());
    EXPECT_NE(Popup().InstanceId(), first.InstanceId());
    EXPECT_TRUE(Popup()->IsBlockingInput());
    EXPECT_TRUE(SpinnerShown()) << "the level held over the rebuild shows its spinner";
    Helper_::DeactivateLock();
    Helper_::DeactivateLock();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Helper_::LoadingRefCount(), 0);
    StepFrame();
  }
  EXPECT_FALSE(log_->Contains("no frame of"));
}

// The completion's answer as the server sends it: the completed task, the
// module, the resources and the work bench.
constexpr const char* kCompleteAnswer =
    R"({"status":0,"complete_task":{"task_id":"t1","task_type":"upgrade"},)"
    R"("module":{"module_id":"m1","module_type":"radar","level":2},"resource":{"mineral":{"resource_type":"mineral","normal":5200,"protection":0}},)"
    R"("gold_flag":0,"reward":{},"workbench":{"MU1":{},"MU2":{}}})";

TEST_F(LockBalanceTest, FinishingATaskWithGoldSendsTheCallOfItsTypeOnYesOnly) {
  auto http = ZovTest::FakeHttpClient::Install();
  std::vector<std::string> urls;
  http->SetResponder([&](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    urls.push_back(r.url.substr(r.url.find("/api")));
    return ZovTest::FakeHttpClient::Ok(kCompleteAnswer);
  });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::IsEnable(true);
  Zov::Net::Web::Manager::SetAccessToken("tok");
  struct Case {
    const char* type;
    Zov::Scene::Ui::Result answer;
    std::vector<std::string> urls;
    int successes;
  } cases[] = {
      {"upgrade", Zov::Scene::Ui::Result::Yes, {"/api/user/station/workbench/complete"}, 1},
      {"upgrade", Zov::Scene::Ui::Result::No, {}, 0},
      {"manufacture", Zov::Scene::Ui::Result::Yes, {}, 0},
      {"study", Zov::Scene::Ui::Result::Yes, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(static_cast<int>(c.answer)));
    urls.clear();
    auto record = std::make_shared<Zov::Data::Source::Packet::TaskBase>();
    record->task_id = "t1";
    record->task_type = c.type;
    auto task = std::make_shared<Zov::Data::Target::DataTaskBase>();
    task->SetTaskBase(record);
    int successes = 0;
    Helper_::OnRequestImmediate(Vantel::Framework::UI::Opening::None(), c.answer, task, [&] { ++successes; });
    StepFrames(4);
    EXPECT_EQ(urls, c.urls);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(Helper_::LoadingRefCount(), 0);
  }
}

// The popup that asked closed and opened again before the finishing call
// was answered: the task's records still come in, but the asker's callback
// belongs to its first opening and is not run for the next one.
TEST_F(LockBalanceTest, AFinishAnsweredAfterTheAskersOpeningEndedRunsNoneOfItsCallback) {
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::IsEnable(true);
  Zov::Net::Web::Manager::SetAccessToken("tok");
  auto record = std::make_shared<Zov::Data::Source::Packet::TaskBase>();
  record->task_id = "t1";
  record->task_type = "upgrade";
  auto task = std::make_shared<Zov::Data::Target::DataTaskBase>();
  task->SetTaskBase(record);
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened" : "still open");
    auto popup = Zov::UI_::OpenPopUp<UiFrameworkTest::PopupA>();
    ASSERT_TRUE(popup);
    int successes = 0;
    Helper_::OnRequestImmediate(Vantel::Framework::UI::Opening::Of(*popup.Get()), Zov::Scene::Ui::Result::Yes, task,
                                [&] { ++successes; });
    StepFrames(2);
    if (reopened) {
      ASSERT_TRUE(popup->Close());
      StepFrames(2);
      ASSERT_EQ(Zov::UI_::OpenPopUp<UiFrameworkTest::PopupA>().Get(), popup.Get());
    }
    http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(kCompleteAnswer));
    StepFrames(4);
    EXPECT_EQ(successes, reopened ? 0 : 1);
    popup->Close();
    StepFrames(2);
  }
}

}  // namespace

namespace {

// Finishing a research with gold while the player wants to confirm it: the
// confirming popup comes with the laboratory's screens. Until it exists the
// open says so in an error line and sends nothing; without the wish to
// confirm, the completion goes at once.
TEST_F(LockBalanceTest, ResearchWithGoldSendsAtOnceOrSaysLoudlyThatItsConfirmationWaits) {
  auto http = ZovTest::FakeHttpClient::Install();
  std::vector<std::string> urls;
  http->SetResponder([&](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    urls.push_back(r.url.substr(r.url.find("/api")));
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::IsEnable(true);
  Zov::Net::Web::Manager::SetAccessToken("tok");
  auto record = std::make_shared<Zov::Data::Source::Packet::TaskBase>();
  record->task_id = "r1";
  record->task_type = "tech_research";
  auto task = std::make_shared<Zov::Data::Target::DataTaskBase>();
  task->SetTaskBase(record);
  // A game clock days past the last "not today" tick (none: the epoch).
  Vantel::Utility::Timer::Sync(Engine::DateTime(2026, 3, 1, 12, 0, 0).Ticks() - Engine::DateTime::UnixEpochTicks);
  bool confirm = true;
  Zov::GetCoreServices().systemIsOn = [&confirm](Zov::Data::SystemOptionType) { return confirm; };
  EXPECT_FALSE(Zov::UI_::OpenTechResearchConfirmCreditOrStoreWithCheck(task, false, true));
  RunFor(0.5);
  EXPECT_TRUE(urls.empty());
  EXPECT_TRUE(log_->Contains("UiPopupLaboratoryWrapUp is not registered")) << ::testing::PrintToString(log_->Texts());
  EXPECT_TRUE(log_->Contains("the research r1 is not finished with gold"));
  confirm = false;
  EXPECT_FALSE(Zov::UI_::OpenTechResearchConfirmCreditOrStoreWithCheck(task, false, true));
  RunFor(0.5);
  EXPECT_EQ(urls, (std::vector<std::string>{"/api/user/account/tech_laboratory/complete"}));
  Zov::GetCoreServices().systemIsOn = nullptr;
}

}  // namespace
