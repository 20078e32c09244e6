// The request manager's queue, processing and session, driven with scripted
// calls whose time on the wire the test decides.
#include "net/web_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Net::Web::IProtocol;
using WebMgr = Zov::Net::Web::Manager;
using Zov::Net::Web::ProtocolState;
using Zov::Scene::Ui::LockType;

// Hand-driven calls go through the manager while the calls and the manager's hooks append lines to
// one shared trace, which the tests compare with an expected order. A test sends calls, ends each
// with Finish, which lets the next one leave, and then steps a frame to have the finished ones
// processed. This pointer leads to the running fixture's vector. It is null outside a test, so
// late lines are dropped.
std::vector<std::string>* g_trace = nullptr;

void Trace(const std::string& line) {
  if (g_trace) g_trace->push_back(line);
}

// Puts the test in charge of the wire: ObservableRequest just stores the manager's continuation,
// and Finish runs it. The stored continuation doubles as the on-the-wire flag.
class ScriptedCall : public IProtocol {
 public:
  using OnComplete = std::function<void(ScriptedCall&)>;

  explicit ScriptedCall(std::string name, bool buildable = true) : name_(std::move(name)), buildable_(buildable) {}

  std::string Name() const override { return name_; }
  ProtocolState State() const override { return state_; }
  // Leans on the declared order of ProtocolState: the outcomes passed to Finish must come after
  // Requesting, or Process would return early.
  bool IsDone() const override { return state_ > ProtocolState::Requesting; }
  bool IsSuccess() const override { return state_ == ProtocolState::Responsed; }
  bool IsCompleted() const override { return completed_; }
  Zov::Scene::Ui::LockType LockType() const override { return lock_; }
  Zov::Net::Web::IRequest* SendBase() override { return nullptr; }
  Zov::Net::Web::ResponseBase* ReceiveBase() override { return nullptr; }
  Zov::Net::Web::ResponseCode ResponseCode() const override { return Zov::Net::Web::ResponseCode::Success; }
  std::string ResponseMessage() const override { return {}; }
  int32_t RetryCount() const override { return retries_; }
  void SetLockType(Zov::Scene::Ui::LockType lock) override { lock_ = lock; }
  bool PrepareSend() override {
    // Reset here so that a retried call reads as unfinished until it is processed again.
    completed_ = false;
    state_ = buildable_ ? ProtocolState::Waiting : ProtocolState::FailBuildRequest;
    return buildable_;
  }
  // The callbacks are stored before building, so they are kept even if the build fails, and Retry
  // can hand the same ones back.
  bool PrepareSend(OnComplete c, OnComplete s, OnComplete f) {
    onComplete_ = std::move(c);
    onSuccess_ = std::move(s);
    onFail_ = std::move(f);
    return PrepareSend();
  }
  void ObservableRequest(int timeout, std::function<void()> finished) override {
    Trace("start:" + name_ + ":" + std::to_string(timeout));
    state_ = ProtocolState::Requesting;
    finished_ = std::move(finished);
  }
  // Leaves the state at Requesting and never tells the manager. A later Finish on this call would
  // fail its assertion.
  void CancelRequest() override {
    Trace("cancel:" + name_);
    finished_ = nullptr;
  }
  // The order matters to the traces: received hook, own line, callbacks, then the completed flag.
  // Callbacks therefore still see IsCompleted as false. The complete hook is not raised here but
  // by the manager.
  void Process() override {
    if (!IsDone()) return;
    WebMgr::InvokeReceivedProtocol(*this);
    Trace("process:" + name_);
    if (onComplete_) onComplete_(*this);
    if (IsSuccess() && onSuccess_) onSuccess_(*this);
    if (!IsSuccess() && onFail_) onFail_(*this);
    completed_ = true;
  }
  // The call must be owned by a shared_ptr for shared_from_this to work. The cast restores the
  // concrete type that the stored callbacks take, and passing lock_ keeps the lock type over the
  // retry.
  void Retry() override {
    ++retries_;
    WebMgr::Send(std::static_pointer_cast<ScriptedCall>(shared_from_this()), onComplete_, onSuccess_, onFail_, lock_);
  }

  bool OnWire() const { return static_cast<bool>(finished_); }
  // The request finishes on the wire with `state`.
  void Finish(ProtocolState state = ProtocolState::Responsed) {
    // A failed ASSERT leaves just this function; the test that called Finish goes on.
    ASSERT_TRUE(finished_) << name_ << " is not on the wire";
    state_ = state;
    Trace("finish:" + name_);
    // Moved out and cleared before it runs, so OnWire is already false while the manager reacts.
    // Clearing afterwards could wipe a continuation stored during the call, and a moved-from
    // function is not guaranteed to be empty.
    auto f = std::move(finished_);
    finished_ = nullptr;
    f();
  }

 private:
  std::string name_;
  bool buildable_;
  ProtocolState state_ = ProtocolState::Create;
  bool completed_ = false;
  Zov::Scene::Ui::LockType lock_ = Zov::Scene::Ui::LockType::Delayed;
  int32_t retries_ = 0;
  std::function<void()> finished_;
  OnComplete onComplete_, onSuccess_, onFail_;
};

class WebManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    g_trace = &trace_;
    // The hooks capture nothing and go through g_trace, so they fall silent once TearDown has
    // cleared it.
    WebMgr::OnPreProtocol().Add([](IProtocol& c) { Trace("pre:" + c.Name()); });
    WebMgr::OnReceivedProtocol().Add([](IProtocol& c) { Trace("received:" + c.Name()); });
    WebMgr::OnCompleteProtocol().Add([](IProtocol& c) { Trace("complete:" + c.Name()); });
  }
  void TearDown() override {
    g_trace = nullptr;
    LoopFixture::TearDown();
  }
  static std::shared_ptr<ScriptedCall> Call(const std::string& name, bool buildable = true) {
    return std::make_shared<ScriptedCall>(name, buildable);
  }
  std::vector<std::string> trace_;
};

TEST_F(WebManagerTest, OneCallOnTheWireAtATimeInSendOrder) {
  auto a = WebMgr::Send(Call("A"));
  auto b = WebMgr::Send(Call("B"));
  auto c = WebMgr::Send(Call("C"), LockType::Force);
  EXPECT_EQ(c->LockType(), LockType::Force);
  // Only A started; B raised no pre hook while it waits.
  EXPECT_EQ(trace_, (std::vector<std::string>{"pre:A", "start:A:15"}));
  EXPECT_TRUE(a->OnWire());
  EXPECT_FALSE(b->OnWire());
  // Passing frames do not free the wire; B waits until A finishes.
  StepFrames(3);
  EXPECT_EQ(b->State(), ProtocolState::Waiting);

  trace_.clear();
  a->Finish();
  // The next call leaves as soon as the previous one finished on the wire.
  EXPECT_EQ(trace_, (std::vector<std::string>{"finish:A", "pre:B", "start:B:15"}));
  b->Finish();
  // A network failure frees the wire and joins the batch just as a success does.
  c->Finish(ProtocolState::ErrorNetwork);
  trace_.clear();
  StepFrame();
  // All three finished before this frame: one batch, in finishing order.
  EXPECT_EQ(trace_, (std::vector<std::string>{"received:A", "process:A", "complete:A", "received:B", "process:B",
                                              "complete:B", "received:C", "process:C", "complete:C"}));
  EXPECT_TRUE(a->IsCompleted() && b->IsCompleted() && c->IsCompleted());
}

TEST_F(WebManagerTest, ProcessingWaitsForTheFrameAfterTheCallFinished) {
  auto a = WebMgr::Send(Call("A"));
  // Finished inside a frame's update (as the transport's poll does it).
  Loop().Post(Engine::Phase::Update, [&] { a->Finish(); }, -2000);
  trace_.clear();
  StepFrame();
  // Because A finished during this frame's update, it is not processed in the same frame. In the
  // previous test the calls finished between frames, and the very next step processed them.
  EXPECT_EQ(trace_, (std::vector<std::string>{"finish:A"}));
  StepFrame();
  EXPECT_EQ(trace_, (std::vector<std::string>{"finish:A", "received:A", "process:A", "complete:A"}));
  // Further frames add nothing: a finished call is processed once.
  StepFrames(2);
  EXPECT_EQ(trace_.size(), 4u);
}

TEST_F(WebManagerTest, UnbuildableCallIsNeitherQueuedNorHooked) {
  int callbacks = 0;
  auto bad = WebMgr::Send(
      Call("Bad", false), [&](ScriptedCall&) { ++callbacks; }, [&](ScriptedCall&) { ++callbacks; },
      [&](ScriptedCall&) { ++callbacks; });
  EXPECT_EQ(bad->State(), ProtocolState::FailBuildRequest);
  StepFrames(3);
  // Send reports the failed build through the state alone: no hook, no start and not even the
  // failure callback. A caller that needs to know has to look at State.
  EXPECT_TRUE(trace_.empty());
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(bad->IsCompleted());
  // The queue is not blocked by it.
  auto good = WebMgr::Send(Call("Good"));
  EXPECT_TRUE(good->OnWire());
}

TEST_F(WebManagerTest, DisabledManagerLeavesCallsUntouched) {
  WebMgr::IsEnable(false);
  auto a = WebMgr::Send(Call("A"), LockType::Force);
  // Still Create rather than Waiting, so the call was not even prepared, and the Force lock was
  // not applied to it.
  EXPECT_EQ(a->State(), ProtocolState::Create);
  EXPECT_EQ(a->LockType(), LockType::Delayed);
  EXPECT_TRUE(trace_.empty());
  WebMgr::IsEnable(true);
  // Enabling twice must act like enabling once.
  WebMgr::IsEnable(true);
  auto b = WebMgr::Send(Call("B"));
  // This also shows that A did not slip into the queue on enabling: it would hold the wire, and
  // Finish on B would fail.
  b->Finish();
  StepFrame();
  EXPECT_EQ(trace_.back(), "complete:B");
}

TEST_F(WebManagerTest, ClearAbandonsTheCallOnTheWireAndTheQueue) {
  auto a = WebMgr::Send(Call("A"));
  auto b = WebMgr::Send(Call("B"));
  WebMgr::Clear();
  EXPECT_EQ(trace_.back(), "cancel:A");
  // The abandoned call keeps its last state, so Requesting alone does not prove that a call is
  // still on the wire.
  EXPECT_EQ(a->State(), ProtocolState::Requesting);
  StepFrames(2);
  EXPECT_FALSE(a->IsCompleted());
  EXPECT_EQ(b->State(), ProtocolState::Waiting);
  EXPECT_FALSE(b->OnWire());
  // A fresh loop starts with the next call.
  auto c = WebMgr::Send(Call("C"));
  EXPECT_TRUE(c->OnWire());
}

TEST_F(WebManagerTest, SessionIsValidForAnHourAfterTheLastFinishedCall) {
  EXPECT_FALSE(WebMgr::IsSessionValid());
  auto a = WebMgr::Send(Call("A"));
  // Sending does not open the session; finishing does.
  EXPECT_FALSE(WebMgr::IsSessionValid());
  Clock().Advance(600);
  a->Finish(ProtocolState::ErrorNetwork);  // a failure renews it too
  // The hour counts from the finish at 600 seconds, not from the send. After 3540 more seconds the
  // session is valid, and at exactly 3600 it has expired.
  Clock().Advance(59 * 60);
  EXPECT_TRUE(WebMgr::IsSessionValid());
  Clock().Advance(60);
  EXPECT_FALSE(WebMgr::IsSessionValid());
}

TEST_F(WebManagerTest, AddressesAndToken) {
  WebMgr::SetGameUrl("http://game");
  // The two Set functions for addresses keep the old value when given an empty one, whereas
  // GameUrl with an argument overwrites it. SetAccessToken also takes an empty value, so a token
  // can be cleared.
  WebMgr::SetGameUrl("");
  EXPECT_EQ(WebMgr::GameUrl(), "http://game");
  WebMgr::SetGatewayUrl("http://gw");
  WebMgr::SetGatewayUrl("");
  EXPECT_EQ(WebMgr::GatewayUrl(), "http://gw");
  WebMgr::GameUrl("");
  EXPECT_EQ(WebMgr::GameUrl(), "");
  WebMgr::SetAccessToken("token");
  WebMgr::SetAccessToken("");
  EXPECT_EQ(WebMgr::AccessToken(), "");
}

TEST_F(WebManagerTest, ThrowingHooksAreLoggedAndTheBatchGoesOn) {
  ZovTest::LogCapture log;
  // This throws from inside A's own Process. A completes all the same because
  // InvokeReceivedProtocol catches the exception itself; if it escaped, the completed flag would
  // stay unset.
  WebMgr::OnReceivedProtocol().Add([](IProtocol& c) {
    if (c.Name() == "A") throw std::runtime_error("received boom");
  });
  WebMgr::OnCompleteProtocol().Add([](IProtocol& c) {
    if (c.Name() == "A") throw std::runtime_error("complete boom");
  });
  auto a = WebMgr::Send(Call("A"));
  auto b = WebMgr::Send(Call("B"));
  a->Finish();
  b->Finish();
  trace_.clear();
  StepFrame();
  EXPECT_TRUE(log.Has("[<color=yellow>Net.Web.Manager</color>]InvokeReceivedProtocol::Exception received boom\n"));
  EXPECT_TRUE(log.Has("[<color=yellow>Net.Web.Manager</color>]Exception:complete boom\n"));
  EXPECT_TRUE(a->IsCompleted());
  EXPECT_TRUE(b->IsCompleted());
  EXPECT_EQ(trace_.back(), "complete:B");
  // Later calls are processed as usual.
  auto c = WebMgr::Send(Call("C"));
  c->Finish();
  StepFrame();
  EXPECT_TRUE(c->IsCompleted());
}

TEST_F(WebManagerTest, RetryQueuesTheSameObjectAtTheBack) {
  int completes = 0;
  auto a = WebMgr::Send(Call("A"), [&](ScriptedCall&) { ++completes; });
  auto b = WebMgr::Send(Call("B"));
  // A's finish also puts B on the wire, before A is processed in the next frame.
  a->Finish(ProtocolState::ErrorHttp);
  StepFrame();
  EXPECT_EQ(completes, 1);
  a->Retry();  // B is on the wire: A waits behind it
  EXPECT_EQ(a->RetryCount(), 1);
  EXPECT_EQ(a->State(), ProtocolState::Waiting);
  EXPECT_FALSE(a->IsCompleted());
  trace_.clear();
  b->Finish();
  EXPECT_EQ(trace_, (std::vector<std::string>{"finish:B", "pre:A", "start:A:15"}));
  a->Finish();
  StepFrame();
  EXPECT_EQ(completes, 2);  // the stored callback came along
}

}  // namespace
