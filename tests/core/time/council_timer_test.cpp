/*
 * Tests the table of timed council measures, which is keyed by server and kind and pairs a running
 * timer with a cool-time timer. AddOrSet creates an entry or updates it in place, Get and the
 * activity queries read it, and Remove cancels both timers and drops it. Times are absolute server
 * ticks, so the fixture first synchronises the clock and installs the account's server id. Timers
 * advance with the frame loop, and the tests mix checks made straight after a call with checks
 * made after running for some seconds.
 */
#include "core/time/council_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/generic_timer.h"
#include "core/time/timer.h"
#include "fake_core_services.h"
#include "support/loop_fixture.h"
#include "timer_recorder.h"

namespace {

using CouncilTimerKey = Zov::CouncilTimer::CouncilTimerKey;
using TimerTest::TimerRecorder;
using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;
using Zov::CouncilTimer;
using Strings = std::vector<std::string>;

// Ten million ticks make a second, so a tick is 100 ns. RunFor takes seconds, while the times
// passed to AddOrSet are ticks.
constexpr int64_t kSecond = 10'000'000;
// The 64-bit kSecond widens the product, 17,000,000,000,000,000 ticks, which would not fit in 32
// bits.
constexpr int64_t kServerNow = 1'700'000'000 * kSecond;
// Server ids are 64-bit: this one does not fit 32 bits.
constexpr int64_t kServer = 5'000'000'001;

class CouncilTimerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Synchronising first gives the tests a known server time, from which Now() continues as
    // frames run.
    Timer::Sync(kServerNow);
    options.serverId = 7'000'000'007;
    options.Install();
  }
  int64_t Now() const { return Timer::SynchronizedTick(); }
  TimerTest::FakeOptions options;
};

TEST_F(CouncilTimerTest, TableKeysMapToKinds) {
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(102), CouncilTimerKey::PanopticonSystem);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(103), CouncilTimerKey::SystemShutdown);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(201), CouncilTimerKey::ResourceSupply);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(208), CouncilTimerKey::ForceTransfer);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(214), CouncilTimerKey::QuestionBox);
  // These values sit just outside the mapped groups: 101 and 104 around 102 to 103, 200 and 215
  // around 201 to 214. An unknown key gives Count, which the calls below refuse without adding an
  // entry.
  for (int outside : {0, 101, 104, 200, 215, -1}) {
    EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(outside), CouncilTimerKey::Count) << outside;
  }
  EXPECT_EQ(CouncilTimer::AddOrSet(kServer, CouncilTimerKey::Count, Now(), Now() + kSecond, 0), nullptr);
  // A number cast to the enum can lie beyond its kinds, so the range is checked as well as Count
  // itself.
  EXPECT_EQ(CouncilTimer::AddOrSet(kServer, static_cast<CouncilTimerKey>(40), Now(), Now() + kSecond, 0), nullptr);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::Count, kServer), nullptr);
  EXPECT_FALSE(CouncilTimer::Remove(CouncilTimerKey::Count, kServer));
}

TEST_F(CouncilTimerTest, OwnServerIsTheAccountsServer) {
  // kOwnServer is resolved to the account's server id when the entry is stored, so the entry is
  // found under the real id and under the alias.
  auto info = CouncilTimer::AddOrSet(CouncilTimer::kOwnServer, CouncilTimerKey::RapidSupport, Now(), Now() + 60 * kSecond, 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::RapidSupport, 7'000'000'007), info);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::RapidSupport, CouncilTimer::kOwnServer), info);
  // Subtracting 2^32 gives 2,705,032,711, which has the same low 32 bits as the real id. A key cut
  // down to 32 bits would wrongly find the entry here.
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::RapidSupport, 7'000'000'007 - (int64_t{1} << 32)), nullptr);
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(CouncilTimerKey::RapidSupport, CouncilTimer::kOwnServer));
}

TEST_F(CouncilTimerTest, ANewEntryWhoseCoolTimeIsOverHoldsNullTimers) {
  // The measure ended 30 s ago and its cool-time 10 s ago, so there is nothing left to count on
  // either timer.
  auto info = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::HarborClosure, Now() - 60 * kSecond, Now() - 30 * kSecond,
                                     Now() - 10 * kSecond);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->timer, Timer::NullTimerInstance());
  EXPECT_EQ(info->cooltimeTimer, Timer::NullTimerInstance());
  EXPECT_FALSE(CouncilTimer::IsActiveCouncilTimer(info));
  EXPECT_FALSE(CouncilTimer::IsActiveCooltimeCouncilTimer(info));
  int ends = 0;
  // Subscribing to the null timer's end reports it at once, without a frame. Code waiting for the
  // end of a finished measure is therefore still called.
  info->timer->ObservableOnEnd().Subscribe([&](const ITimerPtr&) { ++ends; });
  EXPECT_EQ(ends, 1);

  // A later update with a live span gives it working timers.
  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::HarborClosure, Now(), Now() + 60 * kSecond, Now() + 120 * kSecond);
  // The entry is the same object as before, but its null timers have been replaced. Code that kept
  // the old timer pointer would not see the new span.
  EXPECT_NE(info->timer, Timer::NullTimerInstance());
  EXPECT_TRUE(info->timer->IsWorking());
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(info));
  EXPECT_TRUE(CouncilTimer::IsActiveCooltimeCouncilTimer(info));
  EXPECT_EQ(CouncilTimer::IsActiveCouncilTimer(CouncilTimerKey::HarborClosure, kServer), CouncilTimer::IsActiveCouncilTimer(info));
}

TEST_F(CouncilTimerTest, WithoutACoolTimeTheCoolTimerIsNull) {
  // A cool-time end of 0 means the measure has none, so once its 10 s are over it is neither
  // active nor cooling.
  auto info = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::Tranking, Now(), Now() + 10 * kSecond, 0);
  EXPECT_EQ(info->cooltimeTimer, Timer::NullTimerInstance());
  EXPECT_TRUE(info->timer->IsWorking());
  RunFor(11.0);
  EXPECT_FALSE(info->IsCooltime());
  EXPECT_FALSE(CouncilTimer::IsActiveCouncilTimer(CouncilTimerKey::Tranking, kServer));
}

// The times are the server's, turned into ticks held at the ends of their
// range: a measure ending past the calendar is simply active, a cool-time
// ending there simply running, and asking about them is no error.
TEST_F(CouncilTimerTest, TimesAtTheEndsOfTheTickRangeAreActiveOrOverAsTheirSignSays) {
  // Adding to or converting such an end could overflow, so the queries must cope with the largest
  // 64-bit value. The measure counts as active, and its cool-time has not begun.
  auto endless = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::QuestionBox, Now(), INT64_MAX, INT64_MAX);
  ASSERT_TRUE(endless);
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(CouncilTimerKey::QuestionBox, kServer));
  EXPECT_FALSE(endless->IsCooltime());

  // This one ended a second ago and cools down without a practical end, so the choice below falls
  // to the other key, which is active.
  auto cooling = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::Tranking, Now() - 60 * kSecond, Now() - kSecond, INT64_MAX);
  ASSERT_TRUE(cooling);
  EXPECT_TRUE(cooling->IsCooltime());
  EXPECT_TRUE(CouncilTimer::IsActiveCooltimeCouncilTimer(cooling));
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::Tranking, CouncilTimerKey::QuestionBox, kServer),
            CouncilTimerKey::QuestionBox);
}

TEST_F(CouncilTimerTest, CoolTimeFollowsTheEnd) {
  // The cool-time runs from the measure's end at 5 s to 15 s. At 6 s the entry is cooling, and at
  // 16 s it is over.
  auto info = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::RepairCraftsman, Now(), Now() + 5 * kSecond, Now() + 15 * kSecond);
  EXPECT_FALSE(info->IsCooltime());
  RunFor(6.0);
  EXPECT_TRUE(info->IsCooltime());
  EXPECT_FALSE(CouncilTimer::IsActiveCouncilTimer(info));
  EXPECT_TRUE(CouncilTimer::IsActiveCooltimeCouncilTimer(info));
  RunFor(10.0);
  EXPECT_FALSE(info->IsCooltime());
}

TEST_F(CouncilTimerTest, AnUpdateExtendsAndRestartsBothTimers) {
  const int64_t start = Now();
  auto info = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::ForceTransfer, start, start + 10 * kSecond, start + 20 * kSecond);
  // The pointers are kept from before the update to show that live timers are reused, so existing
  // subscribers stay attached.
  ITimerPtr timer = info->timer;
  ITimerPtr cool = info->cooltimeTimer;
  TimerRecorder rt(timer), rc(cool);
  // Running a second here lets the first begin be reported before the update. The second begin
  // then comes from the restart.
  RunFor(1.0);
  auto again =
      CouncilTimer::AddOrSet(kServer, CouncilTimerKey::ForceTransfer, start, start + 30 * kSecond, start + 40 * kSecond);
  EXPECT_EQ(again, info);
  EXPECT_EQ(info->timer, timer);
  EXPECT_EQ(info->cooltimeTimer, cool);
  EXPECT_EQ(info->end, start + 30 * kSecond);
  RunFor(1.0);
  EXPECT_EQ(rt.Milestones(), (Strings{"begin", "begin"}));
  EXPECT_EQ(rc.Milestones(), (Strings{"begin", "begin"}));
  // Two seconds have passed since start, so 30 leaves 28 and 40 leaves 38. Remaining time is
  // measured to the absolute end, not from the moment of the update, and the tolerance covers the
  // frame steps.
  EXPECT_NEAR(timer->RemainSeconds(), 28.0, 0.1);
  EXPECT_NEAR(cool->RemainSeconds(), 38.0, 0.1);
}

// An update with an empty span (a measure ended early, a cool-time gone)
// leaves a running timer over nothing, which disposes itself at its start.
// The next update with a live span must count again: a disposed timer would
// ignore it for good, and pages would show the measure as over while its end
// says it runs.
TEST_F(CouncilTimerTest, AnUpdateAfterAnEmptySpanCountsAgain) {
  const int64_t now = Now();
  auto info = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::HarborClosure, now, now + 60 * kSecond, now + 90 * kSecond);
  ASSERT_TRUE(info->timer->IsWorking() && info->cooltimeTimer->IsWorking());
  // Start equals end and there is no cool-time, so both running timers are left with nothing to
  // count. The entry reads as inactive at once, before a frame runs.
  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::HarborClosure, now, now, 0);
  EXPECT_FALSE(CouncilTimer::IsActiveCouncilTimer(info));
  EXPECT_FALSE(CouncilTimer::IsActiveCooltimeCouncilTimer(info));
  // The loop has to run here so that the emptied timers reach their start and dispose themselves.
  // Without it the next update would meet timers that are still usable.
  RunFor(1.0);

  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::HarborClosure, Now(), Now() + 60 * kSecond, Now() + 90 * kSecond);
  EXPECT_TRUE(info->timer->IsWorking());
  EXPECT_TRUE(info->cooltimeTimer->IsWorking());
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(info));
  EXPECT_TRUE(CouncilTimer::IsActiveCooltimeCouncilTimer(info));
  EXPECT_EQ(CouncilTimer::IsActiveCouncilTimer(CouncilTimerKey::HarborClosure, kServer), CouncilTimer::IsActiveCouncilTimer(info));
  // Recording starts after the update, yet begin is still seen, because it is raised on a later
  // frame. The 61 s then carry the 60 s measure past its end.
  TimerRecorder rec(info->timer);
  RunFor(61.0);
  EXPECT_EQ(rec.Milestones(), (Strings{"begin", "end"}));
}

TEST_F(CouncilTimerTest, TheMeasureThatCountsIsTheOneWithMoreTimeLeft) {
  const int64_t now = Now();
  // Only key2 present: key2, even while it cools down.
  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::SystemShutdown, now - 20 * kSecond, now - 10 * kSecond, now + 60 * kSecond);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::PanopticonSystem, CouncilTimerKey::SystemShutdown, kServer),
            CouncilTimerKey::SystemShutdown);
  // Neither present.
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::QuestionBox, CouncilTimerKey::Tranking, kServer), CouncilTimerKey::Count);

  // Both active with equal time left: key2.
  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::ResourceSupply, now, now + 50 * kSecond, 0);
  // Both have 50 s left, and a tie goes to the second argument. Raising the first to 80 s below
  // turns the choice round.
  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::MilitaryDemonstration, now, now + 50 * kSecond, 0);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::ResourceSupply, CouncilTimerKey::MilitaryDemonstration, kServer),
            CouncilTimerKey::MilitaryDemonstration);
  // More time left on key1: key1.
  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::ResourceSupply, now, now + 80 * kSecond, 0);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::ResourceSupply, CouncilTimerKey::MilitaryDemonstration, kServer),
            CouncilTimerKey::ResourceSupply);
  // key1 cooling: key2; key2 cooling: key1; both cooling: Count.
  CouncilTimer::AddOrSet(kServer, CouncilTimerKey::PanopticonSystem, now - 20 * kSecond, now - 10 * kSecond, now + 60 * kSecond);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::PanopticonSystem, CouncilTimerKey::ResourceSupply, kServer),
            CouncilTimerKey::ResourceSupply);
  // The same pair with the arguments swapped shows that a cooling measure loses to an active one
  // whatever its position.
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::ResourceSupply, CouncilTimerKey::PanopticonSystem, kServer),
            CouncilTimerKey::ResourceSupply);
  // With both present and both cooling neither counts, unlike the first case, where a single
  // cooling measure was returned because the other key had no entry.
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey::PanopticonSystem, CouncilTimerKey::SystemShutdown, kServer), CouncilTimerKey::Count);
}

TEST_F(CouncilTimerTest, RemoveCancelsOneEntryAndLeavesTheRest) {
  const int64_t now = Now();
  auto info = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::WideAreaProtection, now, now + 60 * kSecond, now + 90 * kSecond);
  auto other = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::RapidSupport, now, now + 60 * kSecond, 0);
  // Same kind on the neighbouring server: removing must match both parts of the key.
  auto elsewhere = CouncilTimer::AddOrSet(kServer + 1, CouncilTimerKey::WideAreaProtection, now, now + 60 * kSecond, 0);
  TimerRecorder rt(info->timer), rc(info->cooltimeTimer);
  // A cancel handler that removes the kind again finds nothing to remove.
  std::vector<bool> removedAgain;
  // The handler runs inside the outer Remove. The single false it records shows that the entry
  // leaves the table before its timers are cancelled, so a nested call cannot cancel them twice.
  info->cooltimeTimer->ObservableOnCanceled().Subscribe(
      [&](const ITimerPtr&) { removedAgain.push_back(CouncilTimer::Remove(CouncilTimerKey::WideAreaProtection, kServer)); });
  EXPECT_TRUE(CouncilTimer::Remove(CouncilTimerKey::WideAreaProtection, kServer));
  EXPECT_EQ(removedAgain, (std::vector<bool>{false}));
  EXPECT_FALSE(CouncilTimer::Remove(CouncilTimerKey::WideAreaProtection, kServer));
  // No frame has run since the entry was made, so cancelled is reported without a begin before it.
  EXPECT_EQ(rt.Milestones(), (Strings{"canceled"}));
  EXPECT_EQ(rc.Milestones(), (Strings{"canceled"}));
  EXPECT_TRUE(info->timer->IsDisposed());
  EXPECT_TRUE(info->cooltimeTimer->IsDisposed());
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::WideAreaProtection, kServer), nullptr);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::RapidSupport, kServer), other);
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::WideAreaProtection, kServer + 1), elsewhere);
  EXPECT_TRUE(other->timer->IsWorking());

  auto fresh = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::WideAreaProtection, now, now + 60 * kSecond, 0);
  // A removed entry is not revived: its timers stay disposed, and whoever still holds it must
  // fetch the new one to see the new span.
  EXPECT_NE(fresh, info);
  EXPECT_NE(fresh->timer, info->timer);
  EXPECT_TRUE(fresh->timer->IsWorking());
}

TEST_F(CouncilTimerTest, SurvivesTheReleaseOfTheKeyedRegistries) {
  auto info = CouncilTimer::AddOrSet(kServer, CouncilTimerKey::QuestionBox, Now(), Now() + 60 * kSecond, 0);
  // Releasing the keyed timer registries must not reach the council timers, which would otherwise
  // stop while their measures still run.
  Zov::TimerInstance::ReleaseAll();
  EXPECT_EQ(CouncilTimer::Get(CouncilTimerKey::QuestionBox, kServer), info);
  EXPECT_TRUE(info->timer->IsWorking());
}

}  // namespace
