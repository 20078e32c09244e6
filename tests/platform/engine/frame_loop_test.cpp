/*
 * Checks the frame loop that runs callbacks phase by phase and keeps the game's time. Most tests
 * subscribe or post callbacks, step the fixture's loop by chosen frame lengths and compare what
 * ran and in which order. Two make a loop of their own with a fake clock, to look at its effect on
 * shared state and at what a clock change resets. The last test, apart from the loop, covers the
 * registry of static resets.
 */
#include "platform/engine/frame_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/smooth_delta_time.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Phase;

class FrameLoopTest : public ZovTest::LoopFixture {};

TEST_F(FrameLoopTest, PhasesRunFixedUpdateLateEndInOrder) {
  std::vector<std::string> calls;
  // Subscribed in reverse to show the order comes from the phase, not the call.
  Loop().Subscribe(Phase::EndOfFrame, [&] { calls.push_back("end"); });
  Loop().Subscribe(Phase::LateUpdate, [&] { calls.push_back("late"); });
  Loop().Subscribe(Phase::Update, [&] { calls.push_back("update"); });
  Loop().Subscribe(Phase::FixedUpdate, [&] { calls.push_back("fixed"); });
  // A fixed step is 0.02 s, so a 0.04 s frame runs FixedUpdate twice before the single Update.
  StepFrame(0.04);
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "fixed", "update", "late", "end"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
  int fixed = 0;
  Loop().Subscribe(Phase::FixedUpdate, [&] { ++fixed; });
  RunFor(1.0, 0.01);
  EXPECT_EQ(fixed, 50);
  // Half speed: one more real second adds 0.5 s of game time and so 25 fixed steps, taking 50 to
  // 75. The unscaled time still gains the full second.
  Loop().MutableTime().timeScale = 0.5;
  RunFor(1.0, 0.01);
  EXPECT_EQ(fixed, 75);
  EXPECT_NEAR(Loop().Time().time, 1.5, 1e-9);
  EXPECT_NEAR(Loop().Time().unscaledTime, 2.0, 1e-9);
  EXPECT_EQ(Loop().Time().frameCount, 200);
}

TEST_F(FrameLoopTest, LongFrameIsClampedToMaximumDelta) {
  int fixed = 0;
  Loop().Subscribe(Phase::FixedUpdate, [&] { ++fixed; });
  StepFrame(10.0);
  // 1/3 s times 50 is 16.67, and the part step does not run.
  EXPECT_EQ(fixed, 16);  // one third of a second at 50 steps a second
  // The clamp applies to the frame's delta; real time still counts the full 10 seconds.
  EXPECT_NEAR(Loop().Time().realtimeSinceStartup, 10.0, 1e-9);
}

TEST_F(FrameLoopTest, SubscribeAndUnsubscribeDuringAPhase) {
  std::vector<int> calls;
  // Filled in by Subscribe after the callback was made, hence the capture by reference.
  Engine::FrameLoop::Handle self = 0;
  self = Loop().Subscribe(Phase::Update, [&] {
    calls.push_back(1);
    Loop().Unsubscribe(self);
    // Added while Update is running, so it waits for the next frame; otherwise the first check
    // would see {1, 2}.
    Loop().Subscribe(Phase::Update, [&] { calls.push_back(2); });
  });
  StepFrame();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  StepFrame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(FrameLoopTest, PostRunsOnceInThisOrTheNextFrame) {
  std::vector<std::string> calls;
  Loop().Subscribe(Phase::Update, [&] {
    // Posts in the first frame alone, so the later frames show whether a post repeats.
    if (Loop().Time().frameCount == 1) {
      // LateUpdate is still to come in this frame, so the post runs in it. The one to Update below
      // goes to a phase already under way and waits a frame.
      Loop().Post(Phase::LateUpdate, [&] { calls.push_back("late-same-frame"); });
      Loop().Post(Phase::Update, [&] { calls.push_back("update-next-frame"); });
    }
  });
  StepFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"late-same-frame"}));
  StepFrame();
  StepFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"late-same-frame", "update-next-frame"}));
}

TEST_F(FrameLoopTest, PostToAPhaseThatAlreadyRanThisFrameRunsInTheNextFrame) {
  std::vector<std::string> calls;
  // FixedUpdate comes before Update, so its turn in frame 1 has passed by the time this runs; the
  // inner post is held for frame 2. The same goes for Update seen from EndOfFrame.
  Loop().Post(Phase::Update, [&] {
    Loop().Post(Phase::FixedUpdate, [&] { calls.push_back("fixed@" + std::to_string(Loop().Time().frameCount)); });
  });
  Loop().Post(Phase::EndOfFrame, [&] {
    Loop().Post(Phase::Update, [&] { calls.push_back("update@" + std::to_string(Loop().Time().frameCount)); });
  });
  // A third frame shows that neither post runs again.
  StepFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"fixed@2", "update@2"}));
}

TEST_F(FrameLoopTest, AThrowingCallbackIsLoggedAndOthersStillRun) {
  ZovTest::LogCapture log;
  int after = 0;
  Loop().Subscribe(Phase::Update, [] { throw std::runtime_error("boom"); });
  Loop().Subscribe(Phase::Update, [&] { ++after; });
  StepFrame();
  StepFrame();
  EXPECT_EQ(after, 2);
  // One entry for each frame: a callback that throws stays subscribed and is called again.
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 2u);
  EXPECT_TRUE(log.Contains("boom"));
}

// The smoothed frame duration follows steady frames exactly and moves only
// part of the way on one long frame; a loop made beside the main one leaves
// it alone.
TEST_F(FrameLoopTest, TheSmoothedDeltaFollowsSteadyFramesAndDampsALongOne) {
  StepFrames(10, 0.02);
  EXPECT_NEAR(Engine::SmoothDeltaTime(), 0.02, 1e-9);
  StepFrame(0.3);
  // One fifth of the difference is taken up in each frame: 0.02 + 0.28 * 0.2 = 0.076.
  EXPECT_NEAR(Engine::SmoothDeltaTime(), 0.02 + (0.3 - 0.02) * 0.2, 1e-9);
  EXPECT_NEAR(Loop().Time().deltaTime, 0.3, 1e-9);
  // The distance shrinks to 0.8 of itself in each frame, so after 30 frames the 0.056 left over is
  // about 0.00007, well inside the tolerance.
  StepFrames(30, 0.02);
  EXPECT_NEAR(Engine::SmoothDeltaTime(), 0.02, 1e-3);

  const double before = Engine::SmoothDeltaTime();
  Engine::FrameLoop other;
  auto clock = std::make_shared<Engine::FakeClock>(1.0);
  other.SetClock(clock);
  // Half a second would clearly move the smoothed value if this second loop fed it.
  clock->Advance(0.5);
  other.Step();
  EXPECT_EQ(Engine::SmoothDeltaTime(), before);
}

TEST_F(FrameLoopTest, OrderRunsLowerFirst) {
  std::vector<int> calls;
  // Order values sort first; the two callbacks with order 10 keep the order in which they were
  // subscribed, giving 2 before 3.
  Loop().Subscribe(Phase::Update, [&] { calls.push_back(2); }, 10);
  Loop().Subscribe(Phase::Update, [&] { calls.push_back(1); }, -10);
  Loop().Subscribe(Phase::Update, [&] { calls.push_back(3); }, 10);
  StepFrame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(FrameLoopTest, SystemSubscriptionsSurviveResetAndFixedStepsSeeTheirTime) {
  int system_runs = 0, plain_runs = 0;
  Engine::FrameLoop loop;
  auto clock = std::make_shared<Engine::FakeClock>(5.0);
  loop.SetClock(clock);
  loop.SubscribeSystem(Phase::Update, [&] { ++system_runs; });
  loop.Subscribe(Phase::Update, [&] { ++plain_runs; });
  std::vector<double> fixed_level_times;
  // Read inside the step: each one sees its own time, 0.02 then 0.04, and not the end of the frame
  // for both.
  loop.Subscribe(Phase::FixedUpdate, [&] { fixed_level_times.push_back(loop.Time().timeSinceLevelLoad); });
  clock->Advance(0.04);
  loop.Step();
  EXPECT_EQ(fixed_level_times.size(), 2u);
  EXPECT_NEAR(fixed_level_times[0], 0.02, 1e-9);
  EXPECT_NEAR(fixed_level_times[1], 0.04, 1e-9);
  loop.SetClock(clock);  // resets: plain subscriptions go, system ones stay
  clock->Advance(0.01);
  loop.Step();
  // The system callback ran before and after the reset, the plain one just before it.
  EXPECT_EQ(system_runs, 2);
  EXPECT_EQ(plain_runs, 1);
}

}  // namespace

namespace {

TEST(StaticResetTest, AResetThatRegistersAnotherDoesNotBreakTheWalk) {
  int inner = 0;
  int outer = 0;
  Engine::StaticReset::Register("Test.Outer", [&] {
    ++outer;
    // Enough registrations to force the list to grow while it is walked.
    for (int i = 0; i < 64; ++i) {
      Engine::StaticReset::Register("Test.Inner." + std::to_string(i), [&] { ++inner; });
    }
  });
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(outer, 1);
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(outer, 2);
  // 64 after two walks, not 128: names added during the first walk wait for the second, and
  // registering the same names again does not make them run twice.
  EXPECT_EQ(inner, 64);
  // Leave nothing behind that points at this test's locals.
  Engine::StaticReset::Register("Test.Outer", nullptr);
  // The callbacks refer to locals by reference while the registry outlives this test, so each name
  // used above is given an empty callback.
  for (int i = 0; i < 64; ++i) Engine::StaticReset::Register("Test.Inner." + std::to_string(i), nullptr);
}

}  // namespace
