/*
 * Drives the keyed timer registry through two small registries, stepping the loop to let
 * countdowns run. An add creates or re-sets the timer of a key and, when given texts, may schedule
 * a notification under the id from KeyToInt. SentLog keeps what was scheduled and Pending what is
 * still due, so the tests can tell a replaced or cancelled notification from one never sent.
 * Ending, cancelling or releasing a key must clean up both the timer entry and the notification.
 */
#include "core/time/generic_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_core_services.h"
#include "platform/engine/local_notifications.h"
#include "support/loop_fixture.h"
#include "timer_recorder.h"

namespace {

using Engine::LocalNotifications;
using TimerTest::TimerRecorder;
using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;
using Strings = std::vector<std::string>;

constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kTimerServerNow = 1'700'000'000 * kSecond;

// A registry of the shape every feature registry has.
class TestTimer : public Zov::GenericTimer<int32_t, TestTimer> {
 public:
  // Static, because Release discards the instance and the count has to span the old and the new
  // one.
  static inline int initializeCount = 0;
  static inline bool filter = true;
  void Initialize() override { ++initializeCount; }
  // False holds back the notification only; the timer still runs.
  bool FilterBy(const int32_t&) override { return filter; }
  int KeyToInt(const int32_t& key) override { return 900 + key; }
};

// Has another key type, so that ReleaseAll is tried on registries that share no template
// arguments.
class OtherTimer : public Zov::GenericTimer<std::string, OtherTimer> {
 public:
  // The length is enough of an id here: the one key used, "fleet", gives 5 and is added without a
  // notification.
  int KeyToInt(const std::string& key) override { return static_cast<int>(key.size()); }
};

class KeyedTimerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Statics outlive a test, so both are reset before Instance() can call Initialize.
    TestTimer::initializeCount = 0;
    TestTimer::filter = true;
    Timer::Sync(kTimerServerNow);
    // Notifications have a clock of their own, so expected fire times are 5000 plus the delay,
    // whatever the game clock says.
    LocalNotifications::SetNow(5000.0);
  }
  int64_t Now() const { return Timer::SynchronizedTick(); }
};

TEST_F(KeyedTimerTest, AnEmptySpanLeavesTheKeyAbsent) {
  auto registry = TestTimer::Instance();
  ITimerPtr timer = registry->AddOrSet(1, Now(), Now(), "title", "message", 0);
  EXPECT_EQ(timer, Timer::NullTimerInstance());
  EXPECT_EQ(registry->Get(1), nullptr);
  EXPECT_FALSE(registry->IsWorking(1));
  EXPECT_TRUE(registry->All().empty());
  EXPECT_TRUE(LocalNotifications::SentLog().empty());
  int ends = 0;
  // The null timer counts as already over, so it answers during Subscribe and no frame is needed.
  timer->ObservableOnEnd().Subscribe([&](const ITimerPtr&) { ++ends; });
  EXPECT_EQ(ends, 1);  // at once
  // The cast selects the form that takes a duration in ticks. A negative duration is treated like
  // an empty span.
  EXPECT_EQ(registry->AddOrSet(2, int64_t{-kSecond}), Timer::NullTimerInstance());
  EXPECT_TRUE(registry->All().empty());
}

TEST_F(KeyedTimerTest, AddingAPresentKeyResetsItsTimer) {
  auto registry = TestTimer::Instance();
  ITimerPtr first = registry->AddOrSet(7, Now(), Now() + 60 * kSecond, "t", "m", 0);
  // Subscribing after the add is early enough: begin is published by a later step, not inside
  // AddOrSet.
  TimerRecorder rec(first);
  RunFor(1.0);
  ITimerPtr second = registry->AddOrSet(7, Now(), Now() + 120 * kSecond, "t", "m", 0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(registry->All().size(), 1u);
  EXPECT_EQ(first->DurationTicks(), 120 * kSecond);
  RunFor(1.0);
  // The re-set moves the span of the same run, so there is neither a cancel nor a second begin.
  EXPECT_EQ(rec.Milestones(), (Strings{"begin"}));
  // The notification was scheduled again for the new remaining time, replacing the first.
  ASSERT_EQ(LocalNotifications::SentLog().size(), 2u);
  EXPECT_DOUBLE_EQ(LocalNotifications::SentLog()[0].notification.fireTime, 5060.0);
  EXPECT_DOUBLE_EQ(LocalNotifications::SentLog()[1].notification.fireTime, 5120.0);
  // Both were sent under id 907, that is 900 + 7, so the later one takes the place of the earlier.
  EXPECT_EQ(LocalNotifications::Pending().size(), 1u);

  // The duration form re-sets from now.
  registry->AddOrSetWithSeconds(7, 30.0);
  EXPECT_EQ(first->StartedTick(), Now());
  EXPECT_EQ(first->DurationTicks(), 30 * kSecond);
}

// The seconds forms count in whole milliseconds, a half one away from zero,
// as the clock does: what rounds to nothing is an empty span.
TEST_F(KeyedTimerTest, SecondsFormsRoundToWholeMilliseconds) {
  auto registry = TestTimer::Instance();
  // 0.0005 s is half a millisecond and rounds up to one, or 10'000 ticks; 0.0004 s rounds to zero
  // and gives the null timer.
  EXPECT_EQ(registry->AddOrSetWithSeconds(1, 0.0005)->DurationTicks(), 10'000);
  EXPECT_EQ(registry->AddOrSetWithSeconds(2, 0.0004), Timer::NullTimerInstance());
  EXPECT_EQ(registry->AddOrSetWithSeconds(3, 2.5, "t", "m", 0)->DurationTicks(), 25'000'000);
  const int64_t second = kTimerServerNow / kSecond;
  EXPECT_EQ(registry->AddOrSetWithSeconds(4, second, second + 90)->DurationTicks(), 90 * kSecond);
}

// Durations in seconds come from the server and the tables: one past what
// ticks can hold is a very long countdown, on a new key and on a present one.
TEST_F(KeyedTimerTest, ADurationPastTheTickRangeCountsAsTheLongestSpan) {
  auto registry = TestTimer::Instance();
  ITimerPtr timer = registry->AddOrSetWithSeconds(4, 1e300);
  RunFor(1.0);
  EXPECT_TRUE(registry->IsWorking(4));
  EXPECT_GT(timer->RemainTicks(), 0);

  // Key 4 is present now, so this takes the re-set path. Now is already 1.7e16 ticks, and adding
  // the longest span to it would not fit an int64.
  EXPECT_EQ(registry->AddOrSetWithSeconds(4, 1e300), timer);
  RunFor(1.0);
  EXPECT_TRUE(registry->IsWorking(4)) << "re-set from now, the span must not wrap into the past";
  EXPECT_GT(timer->RemainTicks(), 0);
}

TEST_F(KeyedTimerTest, NotificationsNeedMoreThanTwoSecondsAndCutTheFraction) {
  struct Case {
    int64_t remain;
    bool scheduled;
    double delay;
  };
  // The limit is strict: exactly 20'000'000 ticks schedules nothing, one tick more does. The delay
  // drops the fraction, so 25'000'000 ticks fire after 2 seconds, not 3.
  const Case cases[] = {{20'000'000, false, 0}, {20'000'001, true, 2}, {25'000'000, true, 2}, {30'000'000, true, 3}};
  int key = 0;
  for (const Case& c : cases) {
    const size_t before = LocalNotifications::SentLog().size();
    // Each case takes a new key, so it is always an add and never a re-set of the case before.
    TestTimer::Instance()->AddOrSet(++key, c.remain, "title", "message", 0);
    const auto& log = LocalNotifications::SentLog();
    // Must be fatal: after a missing entry, back() would read the previous case's notification or
    // an empty log.
    ASSERT_EQ(log.size(), before + (c.scheduled ? 1u : 0u)) << c.remain;
    if (c.scheduled) {
      EXPECT_DOUBLE_EQ(log.back().notification.fireTime, 5000.0 + c.delay) << c.remain;
      EXPECT_EQ(log.back().notification.title, "title");
      EXPECT_EQ(log.back().notification.text, "message");
      EXPECT_EQ(log.back().channel, "pym");
    }
  }
}

TEST_F(KeyedTimerTest, AShortcutIdGoesWithTheNotificationFromOne) {
  auto registry = TestTimer::Instance();
  registry->AddOrSet(1, 10 * kSecond, "a", "b", 2000118);
  registry->AddOrSet(2, 10 * kSecond, "a", "b", 0);
  const auto& log = LocalNotifications::SentLog();
  ASSERT_EQ(log.size(), 2u);
  // The id travels as a JSON string, not a number; 0 means no shortcut and leaves the data empty.
  EXPECT_EQ(log[0].notification.data, "{\"shortcut\":\"2000118\"}");
  EXPECT_EQ(log[1].notification.data, "");
}

TEST_F(KeyedTimerTest, AFilteredKeyRunsWithoutANotification) {
  TestTimer::filter = false;
  ITimerPtr timer = TestTimer::Instance()->AddOrSet(3, 60 * kSecond, "t", "m", 0);
  EXPECT_TRUE(timer->IsWorking());
  EXPECT_TRUE(LocalNotifications::SentLog().empty());
}

TEST_F(KeyedTimerTest, AnEndingTimerLeavesTheRegistryBeforeCallersHearIt) {
  auto registry = TestTimer::Instance();
  ITimerPtr timer = registry->AddOrSet(4, Now(), Now() + 5 * kSecond, "t", "m", 0);
  ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
  std::vector<bool> seen;
  timer->ObservableOnEnd().Subscribe([&](const ITimerPtr&) {
    // Read inside the callback, because the order is the point. A subscriber may add the key again
    // right here, and must not meet the ended timer.
    seen.push_back(registry->Get(4) == nullptr);
    seen.push_back(LocalNotifications::Pending().empty());
  });
  RunFor(6.0);
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_TRUE(registry->All().empty());
}

TEST_F(KeyedTimerTest, CancelAndCompleteStopOrEndTheKeyAndIgnoreAbsentKeys) {
  auto registry = TestTimer::Instance();
  ITimerPtr a = registry->AddOrSet(1, 60 * kSecond);
  ITimerPtr b = registry->AddOrSet(2, 60 * kSecond);
  TimerRecorder ra(a), rb(b);
  bool absentOnCancel = false;
  // The same order holds for a cancel: the key is gone before subscribers are told.
  a->ObservableOnCanceled().Subscribe([&](const ITimerPtr&) { absentOnCancel = registry->Get(1) == nullptr; });
  registry->Cancel(1);
  registry->Complete(2);
  // Key 99 was never added; all four calls must pass without effect.
  registry->Cancel(99);
  registry->Complete(99);
  registry->CancelNotification(99);
  registry->RegisterNotification(99, "t", "m", 0);
  EXPECT_EQ(ra.Milestones(), (Strings{"canceled"}));
  EXPECT_EQ(rb.Milestones(), (Strings{"end"}));
  EXPECT_TRUE(absentOnCancel);
  // Cancel and Complete both dispose the timer, unlike a countdown that runs out, which can be
  // started again.
  EXPECT_TRUE(a->IsDisposed());
  EXPECT_TRUE(b->IsDisposed());
  EXPECT_TRUE(registry->All().empty());
}

TEST_F(KeyedTimerTest, ReleaseStopsEverythingAndTheNextInstanceIsNew) {
  auto registry = TestTimer::Instance();
  EXPECT_EQ(TestTimer::initializeCount, 1);
  EXPECT_EQ(TestTimer::Instance(), registry);
  ITimerPtr a = registry->AddOrSet(1, 60 * kSecond, "t", "m", 0);
  ITimerPtr b = registry->AddOrSet(2, 60 * kSecond, "t", "m", 0);
  TimerRecorder ra(a), rb(b);
  registry->Release();
  // Release cancels with notice, so holders of a timer learn that it stopped.
  EXPECT_EQ(ra.Milestones(), (Strings{"canceled"}));
  EXPECT_EQ(rb.Milestones(), (Strings{"canceled"}));
  EXPECT_TRUE(registry->All().empty());
  EXPECT_TRUE(LocalNotifications::Pending().empty());

  auto fresh = TestTimer::Instance();
  EXPECT_NE(fresh, registry);
  EXPECT_TRUE(fresh->All().empty());
  EXPECT_EQ(TestTimer::initializeCount, 2);
}

TEST_F(KeyedTimerTest, ReleaseAllReleasesEveryRegistry) {
  auto numbers = TestTimer::Instance();
  auto texts = OtherTimer::Instance();
  ITimerPtr a = numbers->AddOrSet(1, 60 * kSecond);
  ITimerPtr b = texts->AddOrSet("fleet", 60 * kSecond);
  // Counts registries of all key types together, so none may be left over from an earlier test.
  EXPECT_EQ(Zov::TimerInstance::InstanceCount(), 2u);
  Zov::TimerInstance::ReleaseAll();
  EXPECT_EQ(Zov::TimerInstance::InstanceCount(), 0u);
  EXPECT_TRUE(a->IsDisposed());
  EXPECT_TRUE(b->IsDisposed());
  EXPECT_NE(TestTimer::Instance(), numbers);
  EXPECT_NE(OtherTimer::Instance(), texts);
}

TEST_F(KeyedTimerTest, ATimerDisposedByItsHolderIsReplacedOnTheNextAdd) {
  auto registry = TestTimer::Instance();
  ITimerPtr held = registry->AddOrSet(5, 60 * kSecond);
  held->Dispose();  // no notice: the registry does not hear of it
  // Get returns whatever is stored, even a disposed timer; only IsWorking tells whether the key
  // still counts down.
  EXPECT_EQ(registry->Get(5), held);
  EXPECT_FALSE(registry->IsWorking(5));
  ITimerPtr next = registry->AddOrSet(5, 60 * kSecond);
  // A disposed timer ignores Set and Start, so re-using it would leave the key dead.
  EXPECT_NE(next, held);
  EXPECT_TRUE(registry->IsWorking(5));
  EXPECT_EQ(registry->All().size(), 1u);
}

TEST_F(KeyedTimerTest, AnOldTimerRunAgainLeavesTheKeysNewTimerAlone) {
  auto registry = TestTimer::Instance();
  ITimerPtr old = registry->AddOrSet(6, kSecond);
  RunFor(1.5);
  ASSERT_EQ(registry->Get(6), nullptr);
  ITimerPtr fresh = registry->AddOrSet(6, 60 * kSecond, "t", "m", 0);
  // The registry may still hear this timer end. It has to compare timers, not just keys, or the
  // old end would remove the fresh timer and its notification.
  old->Restart(kSecond, 0, false);  // the caller kept the old timer
  RunFor(1.5);
  EXPECT_EQ(registry->Get(6), fresh);
  EXPECT_EQ(LocalNotifications::Pending().size(), 1u);
}

TEST_F(KeyedTimerTest, CancelAllNotificationKeepsTheTimers) {
  auto registry = TestTimer::Instance();
  registry->AddOrSet(1, 60 * kSecond, "t", "m", 0);
  registry->AddOrSet(2, 60 * kSecond, "t", "m", 0);
  registry->CancelAllNotification();
  EXPECT_TRUE(LocalNotifications::Pending().empty());
  EXPECT_TRUE(registry->IsWorking(1));
  EXPECT_TRUE(registry->IsWorking(2));
  // A notification registered for the key's current timer comes back.
  registry->RegisterNotification(1, "t", "m", 0);
  // Only key 1 was registered again; key 2 runs on without a notification.
  EXPECT_EQ(LocalNotifications::Pending().size(), 1u);
}

}  // namespace
