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

using Key = Zov::CouncilTimer::CouncilTimerKey;
using TimerTest::TimerRecorder;
using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;
using Zov::CouncilTimer;
using Strings = std::vector<std::string>;

constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kServerNow = 1'700'000'000 * kSecond;
// Server ids are 64-bit: this one does not fit 32 bits.
constexpr int64_t kServer = 5'000'000'001;

class CouncilTimerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(kServerNow);
    options.serverId = 7'000'000'007;
    options.Install();
  }
  int64_t Now() const { return Timer::SynchronizedTick(); }
  TimerTest::FakeOptions options;
};

TEST_F(CouncilTimerTest, TableKeysMapToKinds) {
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(102), Key::PanopticonSystem);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(103), Key::SystemShutdown);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(201), Key::ResourceSupply);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(208), Key::ForceTransfer);
  EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(214), Key::QuestionBox);
  for (int outside : {0, 101, 104, 200, 215, -1}) {
    EXPECT_EQ(CouncilTimer::KeyToCouncilTimerKey(outside), Key::Count) << outside;
  }
  EXPECT_EQ(CouncilTimer::AddOrSet(kServer, Key::Count, Now(), Now() + kSecond, 0), nullptr);
  EXPECT_EQ(CouncilTimer::AddOrSet(kServer, static_cast<Key>(40), Now(), Now() + kSecond, 0), nullptr);
  EXPECT_EQ(CouncilTimer::Get(Key::Count, kServer), nullptr);
  EXPECT_FALSE(CouncilTimer::Remove(Key::Count, kServer));
}

TEST_F(CouncilTimerTest, OwnServerIsTheAccountsServer) {
  auto info = CouncilTimer::AddOrSet(CouncilTimer::kOwnServer, Key::RapidSupport, Now(), Now() + 60 * kSecond, 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(CouncilTimer::Get(Key::RapidSupport, 7'000'000'007), info);
  EXPECT_EQ(CouncilTimer::Get(Key::RapidSupport, CouncilTimer::kOwnServer), info);
  EXPECT_EQ(CouncilTimer::Get(Key::RapidSupport, 7'000'000'007 - (int64_t{1} << 32)), nullptr);
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(Key::RapidSupport, CouncilTimer::kOwnServer));
}

TEST_F(CouncilTimerTest, ANewEntryWhoseCoolTimeIsOverHoldsNullTimers) {
  auto info = CouncilTimer::AddOrSet(kServer, Key::HarborClosure, Now() - 60 * kSecond, Now() - 30 * kSecond,
                                     Now() - 10 * kSecond);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->timer, Timer::NullTimerInstance());
  EXPECT_EQ(info->cooltimeTimer, Timer::NullTimerInstance());
  EXPECT_FALSE(CouncilTimer::IsActiveCouncilTimer(info));
  EXPECT_FALSE(CouncilTimer::IsActiveCooltimeCouncilTimer(info));
  int ends = 0;
  info->timer->ObservableOnEnd().Subscribe([&](const ITimerPtr&) { ++ends; });
  EXPECT_EQ(ends, 1);

  // A later update with a live span gives it working timers.
  CouncilTimer::AddOrSet(kServer, Key::HarborClosure, Now(), Now() + 60 * kSecond, Now() + 120 * kSecond);
  EXPECT_NE(info->timer, Timer::NullTimerInstance());
  EXPECT_TRUE(info->timer->IsWorking());
  EXPECT_TRUE(CouncilTimer::IsActiveCouncilTimer(info));
  EXPECT_TRUE(CouncilTimer::IsActiveCooltimeCouncilTimer(info));
  EXPECT_EQ(CouncilTimer::IsActiveCouncilTimer(Key::HarborClosure, kServer), CouncilTimer::IsActiveCouncilTimer(info));
}

TEST_F(CouncilTimerTest, WithoutACoolTimeTheCoolTimerIsNull) {
  auto info = CouncilTimer::AddOrSet(kServer, Key::Tranking, Now(), Now() + 10 * kSecond, 0);
  EXPECT_EQ(info->cooltimeTimer, Timer::NullTimerInstance());
  EXPECT_TRUE(info->timer->IsWorking());
  RunFor(11.0);
  EXPECT_FALSE(info->IsCooltime());
  EXPECT_FALSE(CouncilTimer::IsActiveCouncilTimer(Key::Tranking, kServer));
}

TEST_F(CouncilTimerTest, CoolTimeFollowsTheEnd) {
  auto info = CouncilTimer::AddOrSet(kServer, Key::RepairCraftsman, Now(), Now() + 5 * kSecond, Now() + 15 * kSecond);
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
  auto info = CouncilTimer::AddOrSet(kServer, Key::ForceTransfer, start, start + 10 * kSecond, start + 20 * kSecond);
  ITimerPtr timer = info->timer;
  ITimerPtr cool = info->cooltimeTimer;
  TimerRecorder rt(timer), rc(cool);
  RunFor(1.0);
  auto again =
      CouncilTimer::AddOrSet(kServer, Key::ForceTransfer, start, start + 30 * kSecond, start + 40 * kSecond);
  EXPECT_EQ(again, info);
  EXPECT_EQ(info->timer, timer);
  EXPECT_EQ(info->cooltimeTimer, cool);
  EXPECT_EQ(info->end, start + 30 * kSecond);
  RunFor(1.0);
  EXPECT_EQ(rt.Milestones(), (Strings{"begin", "begin"}));
  EXPECT_EQ(rc.Milestones(), (Strings{"begin", "begin"}));
  EXPECT_NEAR(timer->RemainSeconds(), 28.0, 0.1);
  EXPECT_NEAR(cool->RemainSeconds(), 38.0, 0.1);
}

TEST_F(CouncilTimerTest, TheMeasureThatCountsIsTheOneWithMoreTimeLeft) {
  const int64_t now = Now();
  // Only key2 present: key2, even while it cools down.
  CouncilTimer::AddOrSet(kServer, Key::SystemShutdown, now - 20 * kSecond, now - 10 * kSecond, now + 60 * kSecond);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(Key::PanopticonSystem, Key::SystemShutdown, kServer),
            Key::SystemShutdown);
  // Neither present.
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(Key::QuestionBox, Key::Tranking, kServer), Key::Count);

  // Both active with equal time left: key2.
  CouncilTimer::AddOrSet(kServer, Key::ResourceSupply, now, now + 50 * kSecond, 0);
  CouncilTimer::AddOrSet(kServer, Key::MilitaryDemonstration, now, now + 50 * kSecond, 0);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(Key::ResourceSupply, Key::MilitaryDemonstration, kServer),
            Key::MilitaryDemonstration);
  // More time left on key1: key1.
  CouncilTimer::AddOrSet(kServer, Key::ResourceSupply, now, now + 80 * kSecond, 0);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(Key::ResourceSupply, Key::MilitaryDemonstration, kServer),
            Key::ResourceSupply);
  // key1 cooling: key2; key2 cooling: key1; both cooling: Count.
  CouncilTimer::AddOrSet(kServer, Key::PanopticonSystem, now - 20 * kSecond, now - 10 * kSecond, now + 60 * kSecond);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(Key::PanopticonSystem, Key::ResourceSupply, kServer),
            Key::ResourceSupply);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(Key::ResourceSupply, Key::PanopticonSystem, kServer),
            Key::ResourceSupply);
  EXPECT_EQ(CouncilTimer::GetActiveCouncilTimer(Key::PanopticonSystem, Key::SystemShutdown, kServer), Key::Count);
}

TEST_F(CouncilTimerTest, RemoveCancelsOneEntryAndLeavesTheRest) {
  const int64_t now = Now();
  auto info = CouncilTimer::AddOrSet(kServer, Key::WideAreaProtection, now, now + 60 * kSecond, now + 90 * kSecond);
  auto other = CouncilTimer::AddOrSet(kServer, Key::RapidSupport, now, now + 60 * kSecond, 0);
  auto elsewhere = CouncilTimer::AddOrSet(kServer + 1, Key::WideAreaProtection, now, now + 60 * kSecond, 0);
  TimerRecorder rt(info->timer), rc(info->cooltimeTimer);
  // A cancel handler that removes the kind again finds nothing to remove.
  std::vector<bool> removedAgain;
  info->cooltimeTimer->ObservableOnCanceled().Subscribe(
      [&](const ITimerPtr&) { removedAgain.push_back(CouncilTimer::Remove(Key::WideAreaProtection, kServer)); });
  EXPECT_TRUE(CouncilTimer::Remove(Key::WideAreaProtection, kServer));
  EXPECT_EQ(removedAgain, (std::vector<bool>{false}));
  EXPECT_FALSE(CouncilTimer::Remove(Key::WideAreaProtection, kServer));
  EXPECT_EQ(rt.Milestones(), (Strings{"canceled"}));
  EXPECT_EQ(rc.Milestones(), (Strings{"canceled"}));
  EXPECT_TRUE(info->timer->IsDisposed());
  EXPECT_TRUE(info->cooltimeTimer->IsDisposed());
  EXPECT_EQ(CouncilTimer::Get(Key::WideAreaProtection, kServer), nullptr);
  EXPECT_EQ(CouncilTimer::Get(Key::RapidSupport, kServer), other);
  EXPECT_EQ(CouncilTimer::Get(Key::WideAreaProtection, kServer + 1), elsewhere);
  EXPECT_TRUE(other->timer->IsWorking());

  auto fresh = CouncilTimer::AddOrSet(kServer, Key::WideAreaProtection, now, now + 60 * kSecond, 0);
  EXPECT_NE(fresh, info);
  EXPECT_NE(fresh->timer, info->timer);
  EXPECT_TRUE(fresh->timer->IsWorking());
}

TEST_F(CouncilTimerTest, SurvivesTheReleaseOfTheKeyedRegistries) {
  auto info = CouncilTimer::AddOrSet(kServer, Key::QuestionBox, Now(), Now() + 60 * kSecond, 0);
  Zov::TimerInstance::ReleaseAll();
  EXPECT_EQ(CouncilTimer::Get(Key::QuestionBox, kServer), info);
  EXPECT_TRUE(info->timer->IsWorking());
}

}  // namespace
