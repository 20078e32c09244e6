/*
 * Checks when coroutine routines start, resume and end, against a frame loop that the tests step
 * by hand. A test starts a routine on a Host component or directly through Routines::Start, steps
 * frames of chosen lengths, then compares counters or an ordered list of strings with the expected
 * trace. A routine runs inside the starting call up to its first wait, so counts stand at one
 * before a frame has passed. The bodies get pointers to the test's locals as parameters, which are
 * copied into the coroutine frame, so those locals must outlive the routine's last step.
 */
#include "platform/engine/routine.h"
#include "platform/engine/routine_wake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::Routine;
using Engine::SceneObject;

class Host : public Engine::Component {
 public:
  // Null keeps the host silent, for tests that look at step counts or need a trace without an
  // entry per frame.
  std::vector<std::string>* calls = nullptr;

 protected:
  void Update() override {
    if (calls) calls->push_back("Update");
  }
};

class RoutineTest : public ZovTest::LoopFixture {
 protected:
  // The host writes to the same list that tests hand to their routine bodies, so one sequence
  // shows how Update and the routines interleave.
  Ref<Host> MakeHost() {
    auto h = SceneObject::Create("host")->AddComponent<Host>();
    h->calls = &calls;
    return h;
  }
  std::vector<std::string> calls;
};

using V = std::vector<std::string>;

// Counts before it waits: the start gives 1, and n frames that resume it give n + 1. It has no end
// of its own, so it stays in Routines::Count() until something stops it.
Routine Counter(int* steps) {
  for (;;) {
    ++*steps;
    co_await Engine::WaitForNextFrame{};
  }
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrameAfterUpdate) {
  auto host = MakeHost();
  auto steps = std::make_shared<int>(0);
  auto body = [](std::vector<std::string>* calls) -> Routine {
    calls->push_back("first");
    co_await Engine::WaitForNextFrame{};
    calls->push_back("second");
    co_await Engine::WaitForNextFrame{};
    calls->push_back("third");
  };
  auto handle = host->StartCoroutine(body(&calls));
  EXPECT_TRUE(handle.IsValid());
  EXPECT_EQ(calls, (V{"first"}));
  StepFrame(0.01);
  StepFrame(0.01);
  StepFrame(0.01);
  // "first" comes from the start itself. Frames one and two each give "Update" and then a
  // resumption; the body ends in frame two, so frame three adds just "Update".
  EXPECT_EQ(calls, (V{"first", "Update", "second", "Update", "third", "Update"}));
  EXPECT_FALSE(Engine::Routines::IsRunning(handle));
}

TEST_F(RoutineTest, WaitForSecondsResumesAfterThatMuchLoopTime) {
  auto host = MakeHost();
  host->calls = nullptr;
  double resumed_at = -1;
  auto body = [](double* at) -> Routine {
    co_await Engine::WaitForSeconds(1.0);
    *at = Engine::FrameLoop::Main().Time().time;
  };
  host->StartCoroutine(body(&resumed_at));
  // Leaves the loop at 0.98, one frame of 0.02 short of the wait's end; resumed_at still holds its
  // negative start value.
  RunFor(0.98, 0.02);
  EXPECT_LT(resumed_at, 0);
  StepFrame(0.02);
  EXPECT_NEAR(resumed_at, 1.0, 1e-6);

  // Scaled time: at half speed one second of game time takes two of the clock.
  Loop().MutableTime().timeScale = 0.5;
  // Both bodies report real time, whichever clock they wait on, so the two results can be
  // compared. The clock already stands past zero here, hence the subtraction of start below.
  double scaled = -1, real = -1;
  auto scaled_body = [](double* at) -> Routine {
    co_await Engine::WaitForSeconds(1.0);
    *at = Engine::FrameLoop::Main().Time().realtimeSinceStartup;
  };
  auto real_body = [](double* at) -> Routine {
    co_await Engine::WaitForSecondsRealtime(1.0);
    *at = Engine::FrameLoop::Main().Time().realtimeSinceStartup;
  };
  const double start = Loop().Time().realtimeSinceStartup;
  host->StartCoroutine(scaled_body(&scaled));
  host->StartCoroutine(real_body(&real));
  // A frame of 0.02 adds 0.01 of scaled time, so the scaled wait needs 100 frames and ends with
  // the last of them, while the realtime wait ends after 50.
  RunFor(2.0, 0.02);
  EXPECT_NEAR(real - start, 1.0, 1e-6);
  EXPECT_NEAR(scaled - start, 2.0, 1e-6);
}

TEST_F(RoutineTest, StopsWithItsOwnerDestroyedOrDeactivatedButNotDisabled) {
  auto a = MakeHost();
  auto b = MakeHost();
  auto c = MakeHost();
  a->calls = b->calls = c->calls = nullptr;
  int sa = 0, sb = 0, sc = 0;
  a->StartCoroutine(Counter(&sa));
  b->StartCoroutine(Counter(&sb));
  c->StartCoroutine(Counter(&sc));
  EXPECT_EQ(Engine::Routines::Count(), 3u);
  StepFrame();
  Engine::Destroy(a->sceneObject());
  b->sceneObject()->SetActive(false);
  c->enabled(false);
  StepFrame();
  StepFrame();
  // All three stood at 2 after the start and one frame. The next two frames reach the disabled
  // component's routine alone, which goes on to 4.
  EXPECT_EQ(sa, 2);
  EXPECT_EQ(sb, 2);
  EXPECT_EQ(sc, 4);
  EXPECT_EQ(Engine::Routines::Count(), 1u);
  // Reactivation does not bring a stopped routine back; starting on an inactive object fails.
  b->sceneObject()->SetActive(true);
  StepFrame();
  EXPECT_EQ(sb, 2);
  b->sceneObject()->SetActive(false);
  ZovTest::LogCapture log;
  EXPECT_FALSE(b->StartCoroutine(Counter(&sb)).IsValid());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAllAndARoutineThatDestroysItsOwner) {
  auto host = MakeHost();
  host->calls = nullptr;
  int s1 = 0, s2 = 0;
  auto h1 = host->StartCoroutine(Counter(&s1));
  host->StartCoroutine(Counter(&s2));
  host->StopCoroutine(h1);
  StepFrame();
  // Stopped before a frame ran, the first routine keeps the 1 from its start; the second adds one
  // for the frame.
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(s2, 2);
  host->StopAllCoroutines();
  StepFrame();
  EXPECT_EQ(s2, 2);

  // Destroying the owner from inside the routine ends it at its next wait.
  auto self_destroy = [](Ref<Host> owner, int* after) -> Routine {
    // This wait moves the destruction out of StartCoroutine and into the loop's own resumption of
    // the routine, so the owner goes while the loop is running it.
    co_await Engine::WaitForNextFrame{};
    Engine::DestroyImmediate(owner->sceneObject());
    ++*after;  // still runs: the routine ends at its next wait
    co_await Engine::WaitForNextFrame{};
    ++*after;
  };
  int after = 0;
  host->StartCoroutine(self_destroy(host, &after));
  StepFrame();
  StepFrame();
  // The first increment follows the destruction in the same resumption. The second lies behind a
  // wait that is not resumed, though two frames were stepped.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Engine::Routines::Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndPassTheirExceptionsUp) {
  auto inner = [](std::vector<std::string>* calls, bool fail) -> Routine {
    calls->push_back("inner start");
    co_await Engine::WaitForNextFrame{};
    if (fail) throw std::runtime_error("inner failed");
    calls->push_back("inner end");
  };
  // The captured copy of inner lives in this closure and not in the coroutine frame, so outer must
  // stay in scope until the routine has ended.
  auto outer = [inner](std::vector<std::string>* calls) -> Routine {
    calls->push_back("outer start");
    co_await inner(calls, false);
    calls->push_back("outer after inner");
    try {
      co_await inner(calls, true);
    } catch (const std::exception& ex) {
      calls->push_back(std::string("caught ") + ex.what());
    }
    co_await inner(calls, true);  // not caught: ends the whole routine
    calls->push_back("never");
  };
  ZovTest::LogCapture log;
  auto h = Engine::Routines::Start(outer(&calls));
  EXPECT_EQ(calls, (V{"outer start", "inner start"}));
  StepFrames(4);
  // Frame one ends the first inner and, without a frame between, starts the second. Frame two
  // throws into the try block and starts the third. Frame three throws with no handler, which ends
  // the outer routine too, so the fourth frame adds nothing.
  EXPECT_EQ(calls, (V{"outer start", "inner start", "inner end", "outer after inner", "inner start",
                      "caught inner failed", "inner start"}));
  EXPECT_FALSE(Engine::Routines::IsRunning(h));
  EXPECT_TRUE(log.Has("Unhandled exception in routine: inner failed"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  auto bad = []() -> Routine {
    co_await Engine::WaitForNextFrame{};
    throw std::runtime_error("boom");
  };
  ZovTest::LogCapture log;
  int steps = 0;
  Engine::Routines::Start(bad());
  Engine::Routines::Start(Counter(&steps));
  StepFrames(3);
  // One step at the start and one in each of three frames: the neighbour's exception in the first
  // frame cost this routine no step.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1u);
  EXPECT_EQ(Engine::Routines::Count(), 1u);
  // Thrown before the first wait: logged at the start, nothing else changes.
  auto at_once = []() -> Routine {
    throw std::runtime_error("at once");
    // Not reached, but it makes the lambda a coroutine. Without it the throw would leave the call
    // at_once() directly and never pass through Routines::Start.
    co_return;
  };
  auto h = Engine::Routines::Start(at_once());
  EXPECT_FALSE(Engine::Routines::IsRunning(h));
  EXPECT_TRUE(log.Has("Unhandled exception in routine: at once"));
}

TEST_F(RoutineTest, ConditionEndOfFrameFixedUpdateAndAsyncWaits) {
  bool flag = false;
  auto body = [](std::vector<std::string>* calls, bool* f) -> Routine {
    Engine::WaitUntil until([f] { return *f; });
    co_await until;
    calls->push_back("until");
    Engine::WaitWhile whilst([f] { return *f; });
    co_await whilst;
    calls->push_back("while");
    co_await Engine::WaitForEndOfFrame{};
    calls->push_back("end of frame");
    co_await Engine::WaitForFixedUpdate{};
    calls->push_back("fixed");
    auto op = Engine::SceneManager::LoadSceneAsync("Next");
    co_await op;
    calls->push_back("loaded " + Engine::SceneManager::GetActiveScene().name());
  };
  // Loading needs a registered name; empty content is enough, as the body looks at nothing but the
  // active scene's name.
  Engine::SceneManager::RegisterSceneContent("Next", [](Engine::Scene) {});
  // Both subscriptions are made before the routine starts, and still its entries come first in the
  // phases they share: "end of frame" before "frame end", "fixed" before "fixed step".
  Loop().Subscribe(Engine::Phase::EndOfFrame, [&] { calls.push_back("frame end"); });
  Loop().Subscribe(Engine::Phase::FixedUpdate, [&] { calls.push_back("fixed step"); });
  Engine::Routines::Start(body(&calls, &flag));
  StepFrame(0.01);
  EXPECT_EQ(calls, (V{"frame end"}));
  calls.clear();
  flag = true;
  StepFrame(0.01);
  // Two frames of 0.01 add up to a fixed step of 0.02. The flag is still true, so the routine
  // passes WaitUntil and is then held by WaitWhile.
  EXPECT_EQ(calls, (V{"fixed step", "until", "frame end"}));
  calls.clear();
  flag = false;
  StepFrame(0.01);  // "while" resumes in update; the end-of-frame wait ends in this frame's end
  EXPECT_EQ(calls, (V{"while", "end of frame", "frame end"}));
  calls.clear();
  StepFrame(0.02);  // the fixed step wait resumes right after the engine's fixed step
  // The 0.01 left from the frame before and this 0.02 make 0.03: one fixed step, with 0.01 carried
  // over to complete another in the next frame.
  EXPECT_EQ(calls, (V{"fixed", "fixed step", "frame end"}));
  calls.clear();
  StepFrame(0.01);  // the scene loads at the next frame's update
  EXPECT_EQ(calls, (V{"fixed step", "loaded Next", "frame end"}));
}

}  // namespace

namespace {

// Counts its steps and hands out its own handle, then waits a frame or ten
// seconds at a time.
Routine WakeableCounter(int* steps, Engine::RoutineHandle* self, bool longWait) {
  *self = co_await Engine::ThisRoutine{};
  // Fetching the handle costs no frame: when StartCoroutine returns, self is already set and the
  // first step counted.
  for (;;) {
    ++*steps;
    if (longWait) {
      co_await Engine::WaitForSeconds(10.0);
    } else {
      co_await Engine::WaitForNextFrame{};
    }
  }
}

// The wake comes from early in a frame's update, where the transport's poll
// sits: the routine runs then, and the frame's own walk of the routines,
// later in the same update, does not run it again.
TEST_F(RoutineTest, AWokenRoutineRunsAtOnceAndIsNotResumedAgainForTheWaitItLeft) {
  for (const bool longWait : {false, true}) {
    SCOPED_TRACE(longWait ? "waiting ten seconds" : "waiting a frame");
    auto host = MakeHost();
    host->calls = nullptr;
    int steps = 0;
    Engine::RoutineHandle self;
    host->StartCoroutine(WakeableCounter(&steps, &self, longWait));
    ASSERT_TRUE(self.IsValid());
    EXPECT_EQ(steps, 1);
    bool wake = false;
    int stepsAtWake = -1;
    auto& loop = Engine::FrameLoop::Main();
    // The flag makes this a single wake per round, in a frame the test picks. Reading steps
    // straight after WakeRoutine shows whether the routine ran inside that call or later in the
    // frame.
    const auto early = loop.Subscribe(Engine::Phase::Update, [&] {
      if (!wake) return;
      wake = false;
      Engine::WakeRoutine(self);
      stepsAtWake = steps;
    }, -1000);
    StepFrame(0.01);
    const int before = steps;  // a frame's wait ran it once; a long wait did not
    EXPECT_EQ(before, longWait ? 1 : 2);
    wake = true;
    StepFrame(0.01);
    EXPECT_EQ(stepsAtWake, before + 1) << "on the waker's stack";
    EXPECT_EQ(steps, before + 1) << "once in the frame of the wake";
    StepFrame(0.01);
    // The wake began a new wait. With frame waits the count goes 1, 2, 3, 4 over the start and
    // three frames; with long waits it goes 1, 1, 2, 2, as the new ten seconds have barely begun.
    EXPECT_EQ(steps, longWait ? before + 1 : before + 2);
    // The subscriber refers to locals of this pass, and the routine writes through a pointer to
    // steps, so both have to be gone before the next pass makes new ones.
    loop.Unsubscribe(early);
    Engine::Destroy(host->sceneObject());
    StepFrame(0.01);
  }
}

TEST_F(RoutineTest, AWakeLeavesAloneARoutineThatEndedOrWhoseOwnerIsInactive) {
  auto host = MakeHost();
  host->calls = nullptr;
  int steps = 0;
  Engine::RoutineHandle self;
  // The ten-second wait cannot run out in this test, so a change in steps could come from a wake
  // alone.
  auto handle = host->StartCoroutine(WakeableCounter(&steps, &self, true));
  host->sceneObject()->SetActive(false);
  Engine::WakeRoutine(self);
  EXPECT_EQ(steps, 1) << "an inactive owner's routine is not run";
  StepFrame(0.01);
  EXPECT_FALSE(Engine::Routines::IsRunning(handle)) << "the loop stops it, as it would have";
  // A handle whose routine has ended and a handle that never named one are both accepted and do
  // nothing.
  Engine::WakeRoutine(self);
  Engine::WakeRoutine(Engine::RoutineHandle{});
  EXPECT_EQ(steps, 1);
}

}  // namespace
