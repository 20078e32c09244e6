#include "core/time/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/loop_fixture.h"
#include "timer_recorder.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using TimerTest::TimerRecorder;
using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;
using Strings = std::vector<std::string>;

constexpr int64_t kSecond = 10'000'000;
// 2023-11-14 22:13:20 UTC in ticks since 1970.
constexpr int64_t kTimerTestServerNow = 1'700'000'000 * kSecond;

class GameClockTest : public ZovTest::LoopFixture {};

TEST_F(GameClockTest, ReadsTheLastSyncPlusTheRealTimeSinceIt) {
  StepFrames(7);
  Timer::Sync(kTimerTestServerNow);
  EXPECT_EQ(Timer::SynchronizedTick(), kTimerTestServerNow);
  EXPECT_DOUBLE_EQ(Timer::SynchronizedSecond(), 1'700'000'000.0);

  RunFor(2.5);
  EXPECT_EQ(Timer::SynchronizedTick(), kTimerTestServerNow + 25'000'000);
  EXPECT_NEAR(Timer::SynchronizedSecond(), 1'700'000'002.5, 1e-3);
  EXPECT_EQ(Timer::Now(), DateTime(2023, 11, 14, 22, 13, 22, 500, DateTimeKind::Utc));
  EXPECT_EQ(Timer::Now().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Timer::SynchronizedDateTime(), Timer::Now());

  // A later sync replaces the base outright, backwards too.
  Timer::Sync(kTimerTestServerNow);
  EXPECT_EQ(Timer::SynchronizedTick(), kTimerTestServerNow);
}

TEST_F(GameClockTest, BeforeAnySyncCountsFromTheEpochInWholeMilliseconds) {
  StepFrame(1.2345);
  EXPECT_EQ(Timer::SynchronizedTick(), 12'350'000);  // rounded to the millisecond
  EXPECT_EQ(Timer::Now().Year(), 1970);
  EXPECT_EQ(Timer::Now().Month(), 1);
}

TEST_F(GameClockTest, ConvertsEpochValuesToUtcDates) {
  EXPECT_EQ(Timer::SecondsToTick(int64_t{1}), kSecond);
  EXPECT_EQ(Timer::SecondsToTick(int64_t{0}), 0);
  EXPECT_EQ(Timer::ToEpochFromSeconds(0), Timer::Epoch);
  const DateTime nextDay = Timer::ToEpochFromSeconds(86400);
  EXPECT_EQ(nextDay, DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(nextDay.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Timer::ToEpochFromSeconds(1.0006) - Timer::ToEpochFromSeconds(1.0004),
            Engine::TimeSpan::FromTicks(10'000));
  EXPECT_EQ(Timer::ToEpochFromMiliseconds(1500), DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc));
  EXPECT_EQ(Timer::ToEpochFromTicks(kSecond), DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc));
  // Before year 1 or beyond 9999 the date type refuses; nothing wraps around.
  EXPECT_THROW(Timer::ToEpochFromSeconds(int64_t{400'000'000'000}), std::out_of_range);
  EXPECT_THROW(Timer::ToEpochFromSeconds(int64_t{-9'223'372'036'854}), std::out_of_range);
  EXPECT_THROW(Timer::ToEpochFromMiliseconds(INT64_MIN), std::out_of_range);
}

// A server's time past the calendar is held at its ends; every time the
// calendar holds is the very date the plain conversion gives.
TEST_F(GameClockTest, EpochSecondsHeldAtTheCalendarsEnds) {
  constexpr int64_t kLastSecond = 253'402'300'799;    // 9999-12-31 23:59:59
  constexpr int64_t kFirstSecond = -62'135'596'800;  // 0001-01-01 00:00:00
  for (const int64_t seconds : {int64_t{0}, int64_t{1'700'000'000}, int64_t{-86'400}, kLastSecond, kFirstSecond}) {
    EXPECT_EQ(Timer::ToEpochFromSecondsHeld(seconds), Timer::ToEpochFromSeconds(seconds)) << seconds;
  }
  for (const int64_t seconds : {kLastSecond + 1, int64_t{400'000'000'000}, INT64_MAX}) {
    const DateTime held = Timer::ToEpochFromSecondsHeld(seconds);
    EXPECT_EQ(held.Ticks(), DateTime::MaxTicks) << seconds;
    EXPECT_EQ(held.Kind(), DateTimeKind::Utc) << seconds;
  }
  for (const int64_t seconds : {kFirstSecond - 1, int64_t{-9'223'372'036'854}, INT64_MIN}) {
    EXPECT_EQ(Timer::ToEpochFromSecondsHeld(seconds).Ticks(), DateTime::MinTicks) << seconds;
  }
}

TEST_F(GameClockTest, StepStreamIsOneStreamOnOneEngineSubscription) {
  const auto& first = Timer::ObservableGlobalDeletaTicks();
  const auto& second = Timer::ObservableGlobalDeletaTicks();
  EXPECT_EQ(&first, &second);

  std::vector<int64_t> deltas;
  auto sub = first.Subscribe([&](const int64_t& d) { deltas.push_back(d); });
  for (int i = 0; i < 5; ++i) {
    Timer::ObservableGlobalDeletaTicks();  // more accesses subscribe nothing more
    StepFrame(0.02);
  }
  // One value per fixed step: a second engine subscription would double them.
  EXPECT_EQ(deltas, (std::vector<int64_t>(5, 200'000)));
  sub.Dispose();
}

TEST_F(GameClockTest, StepAfterABackwardSyncCarriesTheJump) {
  Timer::Sync(kTimerTestServerNow);
  std::vector<int64_t> deltas;
  auto sub = Timer::ObservableGlobalDeletaTicks().Subscribe([&](const int64_t& d) { deltas.push_back(d); });
  StepFrame(0.02);
  Timer::Sync(Timer::SynchronizedTick() - 3 * kSecond);
  StepFrame(0.02);
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_EQ(deltas[0], 200'000);
  EXPECT_EQ(deltas[1], -3 * kSecond + 200'000);
  sub.Dispose();
}

class TimerObjectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(kTimerTestServerNow);
  }
  int64_t Now() const { return Timer::SynchronizedTick(); }
};

TEST_F(TimerObjectTest, EmptyOrReversedSpansGiveTheSharedNullTimer) {
  const ITimerPtr null = Timer::NullTimerInstance();
  EXPECT_EQ(Timer::Create(int64_t{0}, int64_t{0}, false), null);
  EXPECT_EQ(Timer::Create(int64_t{-5}, int64_t{0}, false), null);
  EXPECT_EQ(Timer::Create(Now(), Now(), 0), null);
  EXPECT_EQ(Timer::Create(Now(), Now() - 1, 0), null);
  EXPECT_EQ(Timer::CreateFromSeconds(int64_t{10}, int64_t{9}, 0), null);

  // Every notification reaches a subscriber once, during the subscription.
  int ends = 0;
  bool completed = false;
  null->ObservableOnEnd().Subscribe([&](const ITimerPtr& t) { ends += t == null ? 1 : 100; },
                                    [&] { completed = true; });
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(null->IsDisposed());
  EXPECT_FALSE(null->IsWorking());
  EXPECT_EQ(null->StartedDateTime(), DateTime());
  null->Start();
  StepFrames(3);
  EXPECT_EQ(null->RemainTicks(), 0);
}

TEST_F(TimerObjectTest, DelayHoldsTheBeginButNotTheEnd) {
  const double t0 = Loop().Time().realtimeSinceStartup;
  ITimerPtr timer = Timer::Create(10 * kSecond, 3 * kSecond, false);
  TimerRecorder rec(timer);
  timer->Start();
  EXPECT_TRUE(timer->IsWorking());
  RunFor(11.0);
  EXPECT_EQ(rec.Milestones(), (Strings{"begin", "end"}));
  EXPECT_NEAR(rec.FirstAt("begin") - t0, 3.0, 0.05);
  EXPECT_NEAR(rec.events.back().at - t0, 10.0, 0.05);
  EXPECT_FALSE(timer->IsWorking());
  EXPECT_FALSE(timer->IsDisposed());
  EXPECT_LE(timer->RemainSeconds(), 0.0);
}

TEST_F(TimerObjectTest, EverySecondPacesAFiveSecondTimerFiveTimes) {
  ITimerPtr timer = Timer::Create(5 * kSecond, int64_t{0}, false);
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(6.0);
  EXPECT_EQ(rec.Count("second"), 5);
  // The first comes right behind the first update; the end step has neither.
  ASSERT_GE(rec.events.size(), 3u);
  EXPECT_EQ(rec.events[0].kind, "begin");
  EXPECT_EQ(rec.events[1].kind, "update");
  EXPECT_EQ(rec.events[2].kind, "second");
  EXPECT_EQ(rec.events[1].at, rec.events[2].at);
  EXPECT_EQ(rec.events.back().kind, "end");
  EXPECT_NE(rec.events[rec.events.size() - 2].at, rec.events.back().at);
}

TEST_F(TimerObjectTest, StopCancelsOnceAndIsTerminal) {
  ITimerPtr timer = Timer::Create(10 * kSecond, int64_t{0}, false);
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(1.0);
  timer->Stop();
  EXPECT_EQ(rec.Count("canceled"), 1);
  EXPECT_EQ(rec.Count("end"), 0);
  EXPECT_TRUE(timer->IsDisposed());
  EXPECT_FALSE(timer->IsWorking());
  const size_t seen = rec.events.size();
  timer->Stop();
  timer->End();
  timer->Start();
  timer->Pause(true);
  RunFor(12.0);
  EXPECT_EQ(rec.events.size(), seen);
  EXPECT_FALSE(timer->IsWorking());
}

TEST_F(TimerObjectTest, EndOfANeverStartedTimerEndsAndDisposesIt) {
  ITimerPtr timer = Timer::Create(10 * kSecond, int64_t{0}, false);
  TimerRecorder rec(timer);
  timer->End();
  EXPECT_EQ(rec.Milestones(), (Strings{"end"}));
  EXPECT_TRUE(timer->IsDisposed());
}

TEST_F(TimerObjectTest, EndSubscribersSeeTheTimerStillWorking) {
  ITimerPtr timer = Timer::Create(Now(), Now() + kSecond, 0);
  std::vector<bool> workingAtEnd;
  timer->ObservableOnEnd().Subscribe([&](const ITimerPtr& t) { workingAtEnd.push_back(t->IsWorking()); });
  timer->Start();
  RunFor(2.0);
  EXPECT_EQ(workingAtEnd, (std::vector<bool>{true}));
  EXPECT_FALSE(timer->IsWorking());
  EXPECT_FALSE(timer->IsDisposed());
  EXPECT_EQ(Timer::LiveTimerCount(), 0u);

  // An ended timer can run again; its span is over, so it begins and ends.
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(0.2);
  EXPECT_EQ(rec.Milestones(), (Strings{"begin", "end"}));
  EXPECT_EQ(rec.Count("update"), 0);
}

TEST_F(TimerObjectTest, ASpanAlreadyOverBeginsThenEndsWithoutUpdates) {
  ITimerPtr timer = Timer::Create(Now() - 20 * kSecond, Now() - 10 * kSecond, 0);
  TimerRecorder rec(timer);
  timer->Start();
  StepFrames(2);
  EXPECT_EQ(rec.Milestones(), (Strings{"begin", "end"}));
  EXPECT_EQ(rec.Count("update"), 0);
  EXPECT_EQ(timer->RemainTicks(), timer->DurationTicks() - timer->PassedTicks());
  EXPECT_LT(timer->RemainSeconds(), -9.9);  // never clamped
}

TEST_F(TimerObjectTest, SetMovesTheSpanOfARunningTimer) {
  const int64_t start = Now();
  ITimerPtr timer = Timer::Create(start, start + 2 * kSecond, 0);
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(1.0);
  timer->Set(start, start + 5 * kSecond);  // later end: the run goes on
  RunFor(3.0);
  EXPECT_EQ(rec.Milestones(), (Strings{"begin"}));
  EXPECT_TRUE(timer->IsWorking());
  EXPECT_NEAR(timer->RemainSeconds(), 1.0, 0.05);

  timer->Set(start, Now() - kSecond);  // an end behind now: over at the next step
  StepFrame();
  EXPECT_EQ(rec.Milestones(), (Strings{"begin", "end"}));
}

TEST_F(TimerObjectTest, SetFromSecondsWithAnEmptySpanDisposesSilently) {
  ITimerPtr timer = Timer::Create(10 * kSecond, int64_t{0}, false);
  TimerRecorder rec(timer);
  Timer::SetFromSeconds(timer, 1'700'000'100, 1'700'000'100);
  EXPECT_TRUE(timer->IsDisposed());
  EXPECT_FALSE(timer->IsWorking());
  StepFrames(3);
  EXPECT_TRUE(rec.events.empty());
}

// A keeper sets its timer again for each new span. The null timer (kept from
// an empty span) and a disposed one ignore Set and Start, so a keeper holding
// one would show nothing for good: it gets a new timer, and knows to
// subscribe again; a timer that can still run is kept with its subscribers.
TEST_F(TimerObjectTest, SetOrCreateGivesAKeeperATimerThatRunsWhateverItHeld) {
  const int64_t second = 1'700'000'000;
  struct Case {
    const char* held;
    ITimerPtr kept;
    bool replaced;
  };
  auto live = Timer::CreateFromSeconds(second, second + 3, 0);
  auto stopped = Timer::CreateFromSeconds(second, second + 3, 0);
  stopped->Stop();
  auto spent = Timer::CreateFromSeconds(second, second + 3, 0);
  Timer::SetFromSeconds(spent, second, second);  // an empty span disposes it
  for (Case c : {Case{"none", nullptr, true}, Case{"the null timer", Timer::NullTimerInstance(), true},
                 Case{"a stopped timer", stopped, true}, Case{"a timer once set empty", spent, true},
                 Case{"a live timer", live, false}}) {
    SCOPED_TRACE(c.held);
    const ITimerPtr before = c.kept;
    const int64_t now = Now() / kSecond;
    EXPECT_EQ(Timer::SetOrCreateFromSeconds(c.kept, now, now + 2), c.replaced);
    ASSERT_TRUE(c.kept);
    EXPECT_EQ(c.kept == before, !c.replaced);
    EXPECT_FALSE(c.kept->IsDisposed());
    TimerRecorder rec(c.kept);
    RunFor(2.5);
    EXPECT_EQ(rec.Milestones(), (Strings{"begin", "end"})) << "the new span runs to its end";
    EXPECT_GT(rec.Count("update"), 0);
  }

  // An empty span leaves the keeper what a fresh one gets: the null timer,
  // which answers each subscriber once; the live timer it replaces is disposed.
  ITimerPtr kept = Timer::CreateFromSeconds(second, second + 60, 0);
  kept->Start();
  const ITimerPtr old = kept;
  EXPECT_TRUE(Timer::SetOrCreateFromSeconds(kept, second + 5, second + 5));
  EXPECT_EQ(kept, Timer::NullTimerInstance());
  EXPECT_TRUE(old->IsDisposed());
  EXPECT_FALSE(Timer::SetOrCreateFromSeconds(kept, second + 5, second + 5)) << "the null timer again: nothing new";
}

// Epoch seconds are the server's: a span reaching past what ticks can hold
// must still give a timer (held at the ends of the range) rather than throw
// out of the screen that starts it, and count the way its ends say.
TEST_F(TimerObjectTest, SpansOfEpochSecondsPastTheTickRangeAreHeldAtItsEnds) {
  EXPECT_EQ(Timer::SecondsToTick(INT64_MAX), INT64_MAX);
  EXPECT_EQ(Timer::SecondsToTick(INT64_MIN), INT64_MIN);

  const int64_t nowSeconds = kTimerTestServerNow / kSecond;
  ITimerPtr endless = Timer::CreateFromSeconds(nowSeconds, INT64_MAX, 0);
  TimerRecorder endlessRec(endless);
  endless->Start();
  RunFor(3.0);
  EXPECT_TRUE(endless->IsWorking());
  EXPECT_EQ(endlessRec.Count("end"), 0);
  EXPECT_GT(endless->RemainTicks(), 0) << "a span that never ends has time left, not a wrapped negative";

  // Started before any tick count: long over, so it ends at its first value.
  ITimerPtr over = Timer::CreateFromSeconds(INT64_MIN, nowSeconds, 0);
  TimerRecorder overRec(over);
  over->Start();
  RunFor(1.0);
  EXPECT_EQ(overRec.Milestones(), (Strings{"begin", "end"}));
  EXPECT_LE(over->RemainTicks(), 0);

  ITimerPtr forLong = Timer::CreateFromSeconds(INT64_MAX, int64_t{0}, false);
  forLong->Start();
  RunFor(1.0);
  EXPECT_TRUE(forLong->IsWorking());

  ITimerPtr set = Timer::Create(10 * kSecond, int64_t{0}, false);
  Timer::SetFromSeconds(set, nowSeconds, INT64_MAX);
  RunFor(1.0);
  EXPECT_TRUE(set->IsWorking());
  EXPECT_GT(set->RemainTicks(), 0);
}

// Regression: the step after a sync carries the sync's jump; adding that delta
// on top of the clock reading counted the jump twice and ended timers early
// (after a resume, by the whole time the app was suspended).
TEST_F(TimerObjectTest, AForwardSyncMovesThePassedTimeOnceNotTwice) {
  ITimerPtr timer = Timer::Create(Now(), Now() + 60 * kSecond, 0);
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(1.0);
  Timer::Sync(Timer::SynchronizedTick() + 40 * kSecond);  // the server was ahead
  StepFrame();
  EXPECT_NEAR(timer->RemainSeconds(), 19.0, 0.1);
  EXPECT_EQ(rec.Count("end"), 0);
  EXPECT_TRUE(timer->IsWorking());
}

// A frame far longer than the loop's longest step (the client resumed from
// the background, a long hitch) is in the clock reading already; counted
// again as the step's own length it would end a countdown that much early.
TEST_F(TimerObjectTest, ALongFrameCountsOnceTowardsThePassedTime) {
  const int64_t end = Now() + 60 * kSecond;
  ITimerPtr timer = Timer::Create(Now(), end, 0);
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(1.0);
  StepFrame(30.0);
  EXPECT_NEAR(timer->RemainSeconds(), 29.0, 0.5);
  // No more than one step ahead of what the clock says is left.
  EXPECT_NEAR(timer->RemainSeconds(), static_cast<double>(end - Now()) / kSecond, 0.34);
  EXPECT_EQ(rec.Count("end"), 0);
  EXPECT_TRUE(timer->IsWorking());
}

TEST_F(TimerObjectTest, PauseHoldsTheBeginPhaseAndIsAnnounced) {
  ITimerPtr timer = Timer::Create(10 * kSecond, kSecond, false);
  TimerRecorder rec(timer);
  timer->Start();
  timer->Pause(true);
  EXPECT_TRUE(timer->IsPaused());
  RunFor(3.0);
  EXPECT_EQ(rec.Milestones(), (Strings{"paused"}));
  timer->Pause(false);
  EXPECT_FALSE(timer->IsPaused());
  RunFor(1.1);
  EXPECT_EQ(rec.Milestones(), (Strings{"paused", "paused", "begin"}));
  // The span itself kept counting while paused.
  EXPECT_NEAR(timer->PassedSeconds(), 4.1, 0.05);
}

TEST_F(TimerObjectTest, StartAndRestartReplaceTheRun) {
  ITimerPtr timer = Timer::Create(5 * kSecond, int64_t{0}, false);
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(1.0);
  timer->Start();
  RunFor(1.0);
  EXPECT_EQ(rec.Milestones(), (Strings{"begin", "begin"}));
  timer->Restart(2 * kSecond, int64_t{0}, false);
  EXPECT_EQ(timer->StartedTick(), Now());
  RunFor(3.0);
  EXPECT_EQ(rec.Milestones(), (Strings{"begin", "begin", "begin", "end"}));
}

TEST_F(TimerObjectTest, ARunningTimerLivesWithoutItsCreator) {
  int ends = 0;
  std::weak_ptr<Vantel::Utility::ITimer> weak;
  {
    ITimerPtr timer = Timer::Create(kSecond, int64_t{0}, false);
    timer->ObservableOnEnd().Subscribe([&](const ITimerPtr&) { ++ends; });
    timer->Start();
    weak = timer;
  }
  EXPECT_FALSE(weak.expired());
  RunFor(1.5);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(weak.expired());  // the ended run let it go
}

TEST_F(TimerObjectTest, ReleaseDisposesLiveTimersWithoutNotice) {
  ITimerPtr a = Timer::Create(5 * kSecond, int64_t{0}, false);
  ITimerPtr b = Timer::Create(Now(), Now() + 5 * kSecond, 0);
  TimerRecorder ra(a), rb(b);
  a->Start();
  EXPECT_EQ(Timer::LiveTimerCount(), 2u);
  Timer::Release();
  EXPECT_TRUE(a->IsDisposed());
  EXPECT_TRUE(b->IsDisposed());
  EXPECT_EQ(Timer::LiveTimerCount(), 0u);
  RunFor(6.0);
  EXPECT_TRUE(ra.events.empty());
  EXPECT_TRUE(rb.events.empty());
}

TEST_F(TimerObjectTest, ALoopingTimerBeginsEachPeriodAndNeverEnds) {
  ITimerPtr timer = Timer::Create(kSecond, int64_t{0}, true);
  TimerRecorder rec(timer);
  timer->Start();
  RunFor(3.5);
  EXPECT_EQ(rec.Count("begin"), 4);
  EXPECT_EQ(rec.Count("end"), 0);
  EXPECT_TRUE(timer->IsWorking());
  EXPECT_GT(timer->RemainSeconds(), 0.0);
}

TEST_F(TimerObjectTest, AnEndSubscriberMayStartTheTimerAgain) {
  ITimerPtr timer = Timer::Create(kSecond, int64_t{0}, false);
  int ends = 0;
  timer->ObservableOnEnd().Subscribe([&](const ITimerPtr& t) {
    if (++ends == 1) t->Restart(kSecond, 0, false);
  });
  timer->Start();
  RunFor(1.5);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(timer->IsWorking());  // the new run survived the end of the old one
  RunFor(1.0);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(timer->IsWorking());
}

}  // namespace
