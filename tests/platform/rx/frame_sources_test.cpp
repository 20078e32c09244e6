/*
 * Drives the frame-based and time-based Rx sources by stepping a real frame loop and records in
 * which frame, phase or second each value arrives. Subscribing registers a callback with a loop
 * phase, and the tests count these to see that a stream that ended or was disposed gives its
 * callback back. Most expectations depend on when a subscription or push is made: between frames
 * it belongs to the frame just finished, and during a phase it takes effect from the next frame.
 * Expected strings therefore often carry the frame number after an "@".
 */
#include "platform/rx/frame_sources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/subject.h"
#include "rx_test_util.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Phase;
using Strings = std::vector<std::string>;

class FrameSourcesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    ZovTest::LoopFixture::SetUp();
    // Taken after the base SetUp, so that the callbacks registered by then are counted as the
    // engine's own. The cast relies on phases numbered 0 to 3; another phase would need a larger
    // array.
    for (int p = 0; p < 4; ++p) baseline_[p] = Loop().CallbackCount(static_cast<Phase>(p));
  }
  // Loop callbacks beyond the engine's own, which were there before the test.
  size_t Callbacks(Phase phase) { return Loop().CallbackCount(phase) - baseline_[static_cast<int>(phase)]; }
  int64_t Frame() { return Loop().Time().frameCount; }

 private:
  size_t baseline_[4] = {};
};

TEST_F(FrameSourcesTest, EveryPhaseSourceCountsItsRunsInPhaseOrder) {
  std::vector<std::string> calls;
  auto record = [&](const char* name) {
    return [&calls, name](int64_t n) { calls.push_back(RxTest::Cat(name, n)); };
  };
  // Subscribed in the reverse of the phase order, so the order seen below can only come from the
  // phases.
  Rx::EveryEndOfFrame().Subscribe(record("end"));
  Rx::EveryLateUpdate().Subscribe(record("late"));
  Rx::EveryUpdate().Subscribe(record("update"));
  Rx::EveryFixedUpdate().Subscribe(record("fixed"));
  StepFrame(0.04);  // two fixed steps
  StepFrame(0.02);
  // The counters run on across frames: the second frame has a single fixed step, which is the
  // third overall and so gives "fixed2".
  EXPECT_EQ(calls, (Strings{"fixed0", "fixed1", "update0", "late0", "end0", "fixed2", "update1", "late1", "end1"}));
}

TEST_F(FrameSourcesTest, UnsubscribingAFrameSourceRemovesItsLoopCallback) {
  EXPECT_EQ(Callbacks(Phase::Update), 0u);
  int a = 0, b = 0;
  Rx::Disposable da = Rx::EveryUpdate().Subscribe([&](int64_t) { ++a; });
  Rx::Disposable db = Rx::EveryUpdate().Subscribe([&](int64_t) { ++b; });
  EXPECT_EQ(Callbacks(Phase::Update), 2u);
  StepFrame();
  da.Dispose();
  EXPECT_EQ(Callbacks(Phase::Update), 1u);
  StepFrame();
  db.Dispose();
  EXPECT_EQ(Callbacks(Phase::Update), 0u);
  StepFrame();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);

  // Streams that end by themselves give their callback back too.
  Rx::EveryUpdate().Take(2).Subscribe([](int64_t) {});
  Rx::Timer(0.5).Subscribe([](int64_t) {});
  Rx::TimerFrame(1, Rx::FrameCountType::EndOfFrame).Subscribe([](int64_t) {});
  // Take(2) and the timer in seconds wait in Update, while the frame timer waits in the phase it
  // was given.
  EXPECT_EQ(Callbacks(Phase::Update), 2u);
  EXPECT_EQ(Callbacks(Phase::EndOfFrame), 1u);
  RunFor(1.0);
  EXPECT_EQ(Callbacks(Phase::Update), 0u);
  EXPECT_EQ(Callbacks(Phase::EndOfFrame), 0u);

  // A subscription disposed inside its own callback.
  Rx::Disposable self;
  int runs = 0;
  // The frame of 0.06 seconds holds three fixed steps, yet one run is expected: disposing has to
  // work for the later steps of the same frame. The handle is declared beforehand because the
  // callback refers to it.
  self = Rx::EveryFixedUpdate().Subscribe([&](int64_t) {
    ++runs;
    self.Dispose();
  });
  StepFrame(0.06);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Callbacks(Phase::FixedUpdate), 0u);
}

TEST_F(FrameSourcesTest, ASubscriptionMadeDuringAPhaseStartsInTheNextFrame) {
  std::vector<int64_t> frames;
  Rx::TimerFrame(0).Subscribe([&](int64_t) {
    Rx::EveryUpdate().Take(2).Subscribe([&](int64_t) { frames.push_back(Frame()); });
  });
  StepFrames(4);
  // The outer timer fires in the Update of frame 1. The inner subscription misses the rest of that
  // phase, so its two values come in frames 2 and 3.
  EXPECT_EQ(frames, (std::vector<int64_t>{2, 3}));
}

TEST_F(FrameSourcesTest, AThrowingSubscriberIsLoggedAndEveryoneGoesOn) {
  ZovTest::LogCapture log;
  int thrower = 0, other = 0;
  Rx::EveryUpdate().Subscribe([&](int64_t) {
    ++thrower;
    throw std::runtime_error("update broke");
  });
  Rx::EveryUpdate().Subscribe([&](int64_t) { ++other; });
  StepFrames(3);
  // Throwing does not end the subscription: it runs and is logged once in each of the three
  // frames.
  EXPECT_EQ(thrower, 3);
  EXPECT_EQ(other, 3);
  EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 3u);
  EXPECT_TRUE(log.Contains("update broke"));
}

TEST_F(FrameSourcesTest, NextFrameTimerFrameAndIntervalFrameCountFrames) {
  StepFrames(2);  // frame 2 done; subscriptions below are made between frames
  std::vector<std::string> calls;
  auto at = [&](const char* name) {
    return [&calls, name, this](auto) { calls.push_back(RxTest::Cat(name, "@", Frame())); };
  };
  Rx::NextFrame().Subscribe(at("next"));
  Rx::NextFrame(Rx::FrameCountType::EndOfFrame).Subscribe(at("nextEnd"));
  Rx::TimerFrame(0).Subscribe(at("timer0"));
  Rx::TimerFrame(2).Subscribe(at("timer2"));
  Rx::IntervalFrame(3).Take(2).Subscribe(at("every3"));
  StepFrames(8);
  // Counting starts at the frame after the subscription. From frame 2, a delay of 0 gives frame 3,
  // a delay of 2 gives frame 4, and an interval of 3 gives frames 5 and 8. "nextEnd" comes after
  // "timer0" despite its earlier subscription, as its phase is later in the frame.
  EXPECT_EQ(calls, (Strings{"next@3", "timer0@3", "nextEnd@3", "timer2@4", "every3@5", "every3@8"}));
}

TEST_F(FrameSourcesTest, TimersFollowTheirSchedulersClock) {
  Loop().MutableTime().timeScale = 0.5;
  std::vector<std::string> calls;
  auto at = [&](const char* name) {
    return [&calls, name, this](int64_t n) {
      // Time is rounded to tenths of a second, which hides the small errors of adding up 0.1.
      calls.push_back(RxTest::Cat(name, n, "@", std::lround(Loop().Time().realtimeSinceStartup * 10)));
    };
  };
  Rx::Timer(1.0).Subscribe(at("scaled"));
  Rx::Timer(1.0, Rx::Scheduler::MainThreadIgnoreTimeScale).Subscribe(at("real"));
  Rx::Timer(1.0, Rx::Scheduler::MainThreadFixedUpdate).Subscribe([&](int64_t) {
    // Fixed steps run before Update, which is why "fixed" comes ahead of "scaled" in the same
    // frame although it subscribed later.
    EXPECT_TRUE(Loop().Time().inFixedStep);
    at("fixed")(0);
  });
  RunFor(2.5, 0.1);
  // Scaled and fixed time run at half speed: they reach 1 s at 2 s of real time.
  EXPECT_EQ(calls, (Strings{"real0@10", "fixed0@20", "scaled0@20"}));
}

TEST_F(FrameSourcesTest, IntervalKeepsItsScheduleAndDropsPeriodsALongFrameMissed) {
  std::vector<int> tenths;
  Rx::Interval(1.0).Subscribe([&](int64_t n) {
    // Values are numbered without gaps, also after a period was dropped.
    EXPECT_EQ(n, static_cast<int64_t>(tenths.size()));
    tenths.push_back(static_cast<int>(std::lround(Loop().Time().time * 10)));
  });
  RunFor(3.0, 0.1);
  EXPECT_EQ(tenths, (std::vector<int>{10, 20, 30}));
  // Raised above 2.5, so that the long frame counts in full.
  Loop().MutableTime().maximumDeltaTime = 10.0;
  StepFrame(2.5);  // to 5.5 s: one value, the missed period is dropped
  RunFor(1.5, 0.1);
  // The long frame passes both 4.0 and 5.0 but gives one value, at 5.5. The next comes at 6.0 and
  // not at 6.5, because the schedule stays on whole seconds instead of restarting from the late
  // value.
  EXPECT_EQ(tenths, (std::vector<int>{10, 20, 30, 55, 60, 70}));
}

TEST_F(FrameSourcesTest, ThrottleFirstAtFiftyFixedStepsASecondPassesOneValueASecond) {
  std::vector<double> passed;
  Rx::EveryFixedUpdate().ThrottleFirst(1.0).Subscribe([&](int64_t) { passed.push_back(Loop().Time().fixedTime); });
  RunFor(10.0, 1.0 / 60.0);  // frames and fixed steps out of step on purpose
  ASSERT_EQ(passed.size(), 10u);
  // One second is 50 fixed steps of 0.02. If rounding made the gap look slightly shorter than a
  // second, the value would pass one step late and the distance would be 1.02.
  for (size_t i = 1; i < passed.size(); ++i) EXPECT_NEAR(passed[i] - passed[i - 1], 1.0, 1e-6);
}

TEST_F(FrameSourcesTest, ABatchOpenedInFrameFIsHandledAtTheEndOfFrameFPlusOne) {
  Rx::Subject<std::string> requests;
  std::vector<std::string> handled;
  requests.BatchFrame(0, Rx::FrameCountType::EndOfFrame).Subscribe([&](const std::vector<std::string>& batch) {
    std::string line = std::to_string(Frame()) + ":";
    for (const auto& r : batch) line += r;
    handled.push_back(line);
    // The new value must neither join the batch being handled nor get lost. It opens a batch in
    // frame 3, which is handled in frame 4.
    if (batch.front() == "e") requests.OnNext("f");  // opens the next batch while handling this one
  });
  // Pushes in every phase of frame 1, including its end, after the pass ran.
  Rx::EveryFixedUpdate().Take(1).Subscribe([&](int64_t) { requests.OnNext("a"); });
  Rx::EveryUpdate().Take(1).Subscribe([&](int64_t) { requests.OnNext("b"); });
  Rx::EveryEndOfFrame().Take(1).Subscribe([&](int64_t) { requests.OnNext("c"); });
  StepFrame();
  requests.OnNext("d");  // between frames 1 and 2: still frame 1
  EXPECT_TRUE(handled.empty());
  StepFrame();
  EXPECT_EQ(handled, (Strings{"2:abcd"}));
  requests.OnNext("e");  // frame 2
  StepFrame();
  StepFrame();
  StepFrame();
  EXPECT_EQ(handled, (Strings{"2:abcd", "3:e", "4:f"}));
  EXPECT_EQ(Callbacks(Phase::EndOfFrame), 0u);  // no batch open, no callback
}

TEST_F(FrameSourcesTest, BatchPerUpdateIsHandledOnTheNextFramesUpdateAndFlushedAtTheEnd) {
  Rx::Subject<int> done;
  RxTest::Recorder r;
  std::vector<int64_t> frames;
  // Without arguments the batch is handled in Update. It opens in the LateUpdate of frame 1, takes
  // both values and arrives in frame 2.
  done.BatchFrame().Subscribe(
      [&](const std::vector<int>& batch) {
        frames.push_back(Frame());
        r.events.push_back(std::to_string(batch.size()));
      },
      [&] { r.events.push_back("C"); });
  Rx::EveryLateUpdate().Take(1).Subscribe([&](int64_t) {
    done.OnNext(1);
    done.OnNext(2);
  });
  StepFrames(3);
  done.OnNext(3);
  done.OnCompleted();  // hands over what waits, then ends
  // The last batch was pushed after frame 3 and is flushed by the completion itself, so it still
  // shows frame 3.
  EXPECT_EQ(frames, (std::vector<int64_t>{2, 3}));
  EXPECT_EQ(r.events, (Strings{"2", "1", "C"}));
}

TEST_F(FrameSourcesTest, DelayFrameMovesEachValueAndTheEndByFrames) {
  Rx::Subject<int> s;
  std::vector<std::string> calls;
  s.DelayFrame(1).Subscribe([&](int v) { calls.push_back(RxTest::Cat(v, "@", Frame())); },
                            [&] { calls.push_back(RxTest::Cat("C@", Frame())); });
  s.OnNext(1);  // between frames 0 and 1: shows in frame 1
  StepFrame();
  s.OnNext(2);
  s.OnCompleted();
  StepFrames(3);
  // The end waits just as a value does. Both were pushed after frame 1, so they come in frame 2,
  // with the value first.
  EXPECT_EQ(calls, (Strings{"1@1", "2@2", "C@2"}));
  EXPECT_EQ(Callbacks(Phase::Update), 0u);
}

TEST_F(FrameSourcesTest, DelayWaitsOnItsClockAndAnErrorPassesAtOnce) {
  Loop().MutableTime().timeScale = 0;  // paused game: only real time moves
  Rx::Subject<int> s;
  std::vector<std::string> calls;
  auto record = [&](Rx::Observable<int> o, const char* name) {
    o.Subscribe([&calls, name, this](
                    int v) { calls.push_back(RxTest::Cat(name, v, "@", Frame())); },
                [&calls, name](std::exception_ptr e) { calls.push_back(RxTest::Cat(name, "E:", Rx::detail::Describe(e))); },
                [&calls, name, this] { calls.push_back(RxTest::Cat(name, "C@", Frame())); });
  };
  record(s.Delay(0.5, Rx::Scheduler::MainThreadIgnoreTimeScale), "real");
  record(s.Delay(0.5), "scaled");
  s.OnNext(1);
  StepFrames(5, 0.1);  // 0.5 s of real time: frame 5
  // Pushed after frame 5, so this value and the end are due another 0.5 seconds later, in frame
  // 10.
  s.OnNext(2);
  s.OnCompleted();
  StepFrames(10, 0.1);
  EXPECT_EQ(calls, (Strings{"real1@5", "real2@10", "realC@10"}));
  EXPECT_EQ(Callbacks(Phase::Update), 1u);  // the scaled delay still waits

  Rx::Subject<int> f;
  calls.clear();
  record(f.Delay(0.5, Rx::Scheduler::MainThreadIgnoreTimeScale), "x");
  f.OnNext(1);
  f.OnError(std::make_exception_ptr(std::runtime_error("gone")));
  StepFrames(10, 0.1);
  // The error overtakes the waiting value, which is dropped: nothing more arrives in the ten
  // frames that follow.
  EXPECT_EQ(calls, (Strings{"xE:gone"}));
}

TEST_F(FrameSourcesTest, ADroppedHandleLeavesTheSubscriptionRunning) {
  int runs = 0;
  // The returned handle is destroyed right away. Unlike a group, a single handle does not dispose
  // when it goes out of scope, so the stream runs on.
  Rx::EveryUpdate().Select([](int64_t n) { return n * 2; }).Subscribe([&](int64_t) { ++runs; });
  StepFrames(3);
  EXPECT_EQ(runs, 3);
}

}  // namespace
