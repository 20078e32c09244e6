/*
 * Runs the feature registries against a synced clock, a fake option source and a recorder that
 * stands in for the notification service. A test adds timers through a registry's shared
 * Instance(), flips an alarm switch and then counts the register and cancel calls by notification
 * id. Switches act on notifications only; the countdowns go on. The last tests compare server
 * epoch times with the same clock, including values too large for the calendar.
 */
#include "core/time/feature_timers.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/time/fleet_timer.h"
#include "core/time/task_timer.h"
#include "core/time/time_extensions.h"
#include "fake_core_services.h"
#include "platform/engine/local_notifications.h"
#include "support/loop_fixture.h"

namespace {

using TimerTest::FakeOptions;
using TimerTest::RecordingNotifications;
using Vantel::Utility::Timer;
using Zov::TaskTimer;
using Zov::Data::PushAlarmType;
namespace ExtExtensions = Zov::Utility::Time::Extensions;

constexpr int64_t kSecond = 10'000'000;
// A whole number of seconds, so the epoch tests can write the same moment as 1'700'000'000 and
// compare it exactly.
constexpr int64_t kFeatureServerNow = 1'700'000'000 * kSecond;

class FeatureTimerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The clock reads this value plus the loop's real time since the sync. No test in this fixture
    // steps a frame, so now stays at exactly this tick.
    Timer::Sync(kFeatureServerNow);
    // Registries hook into the options when Instance() first creates them, so the options and the
    // recorder must be in place before a test body asks for one.
    options.Install();
    notifications = std::make_shared<RecordingNotifications>();
    Zov::LocalNotificationSeam::Install(notifications);
  }
  FakeOptions options;
  std::shared_ptr<RecordingNotifications> notifications;
};

TEST_F(FeatureTimerTest, TaskKeysWithTheirSwitchOffRunWithoutNotifications) {
  // Written straight into the map, so no change callback runs: the add itself has to look the
  // switch up.
  options.pushAlarms[PushAlarmType::produce_upgrage] = false;
  auto tasks = TaskTimer::Instance();
  auto bench = tasks->AddOrSet(TaskTimer::Key::WorkBench_1, 60 * kSecond, "t", "m", 0);
  auto banking = tasks->AddOrSet(TaskTimer::Key::Banking, 60 * kSecond, "t", "m", 0);
  EXPECT_TRUE(bench->IsWorking());
  EXPECT_TRUE(banking->IsWorking());
  // Task keys use their own number as the notification id: 1 is WorkBench_1 and 23 is Banking.
  EXPECT_EQ(notifications->Count("register", 1), 0);
  EXPECT_EQ(notifications->Count("register", 23), 1);  // Banking has no switch
}

TEST_F(FeatureTimerTest, SwitchingASwitchOffCancelsItsKeysAndKeepsTheTimers) {
  auto tasks = TaskTimer::Instance();
  auto craft = tasks->AddOrSet(TaskTimer::Key::Crafting, 60 * kSecond, "t", "m", 0);
  ASSERT_EQ(notifications->Count("register", 15), 1);
  // Unlike a write to the map, Changed also reaches the registries' callbacks, which cancel what
  // was registered earlier.
  options.Changed(PushAlarmType::produce_craft, false);
  EXPECT_EQ(notifications->Count("cancel", 15), 1);
  EXPECT_TRUE(craft->IsWorking());
  EXPECT_TRUE(tasks->IsWorking(TaskTimer::Key::Crafting));

  // produce_upgrage off cancels its six keys in order, whether they run or not.
  notifications->calls.clear();
  options.Changed(PushAlarmType::produce_upgrage, false);
  std::vector<int> cancelled;
  for (const auto& c : notifications->calls) cancelled.push_back(c.id);
  EXPECT_EQ(cancelled, (std::vector<int>{1, 2, 10, 11, 12, 13, 15}));
}

TEST_F(FeatureTimerTest, TaskSwitchesFollowTheTable) {
  using K = TaskTimer::Key;
  EXPECT_EQ(TaskTimer::PushAlarmOf(K::ProduceShip_3), PushAlarmType::produce_upgrage);
  EXPECT_EQ(TaskTimer::PushAlarmOf(K::ShipRepair), PushAlarmType::produce_shiprepair);
  EXPECT_EQ(TaskTimer::PushAlarmOf(K::Supplyship), PushAlarmType::produce_supplyship);
  EXPECT_EQ(TaskTimer::PushAlarmOf(K::CaptainFreeTicket), PushAlarmType::produce_captain);
  EXPECT_EQ(TaskTimer::PushAlarmOf(K::VipEnd), PushAlarmType::system_vipexpiration);
  // An empty result means that no switch governs the key.
  EXPECT_EQ(TaskTimer::PushAlarmOf(K::TechResearch), std::nullopt);
  EXPECT_EQ(TaskTimer::PushAlarmOf(K::Turret_2), std::nullopt);
}

TEST_F(FeatureTimerTest, AFleetIdAlwaysGivesTheSameNotificationId) {
  auto fleets = Zov::FleetTimer::Instance();
  // The id is derived from the text of the key. It must come out the same on each call, because a
  // cancel finds its notification by this number alone.
  const int id = fleets->KeyToInt("fleet-42");
  EXPECT_EQ(fleets->KeyToInt("fleet-42"), id);
  EXPECT_NE(fleets->KeyToInt("fleet-43"), id);
  fleets->AddOrSet("fleet-42", 60 * kSecond, "t", "m", 0);
  fleets->Cancel("fleet-42");
  EXPECT_EQ(notifications->Count("register", id), 1);
  EXPECT_EQ(notifications->Count("cancel", id), 1);

  // With produce_fleetreturn off, every fleet's notification goes.
  fleets->AddOrSet("a", 60 * kSecond, "t", "m", 0);
  fleets->AddOrSet("b", 60 * kSecond, "t", "m", 0);
  options.Changed(PushAlarmType::produce_fleetreturn, false);
  EXPECT_EQ(notifications->Count("cancel", fleets->KeyToInt("a")), 1);
  EXPECT_EQ(notifications->Count("cancel", fleets->KeyToInt("b")), 1);
  // The switch stays off after the change, so a fleet added later registers nothing.
  fleets->AddOrSet("c", 60 * kSecond, "t", "m", 0);
  EXPECT_EQ(notifications->Count("register", fleets->KeyToInt("c")), 0);
}

TEST_F(FeatureTimerTest, SkillCoolDownsFollowTheSkillAlarmSwitch) {
  auto cool = Zov::CommanderActiveSkillCoolTimer::Instance();
  cool->AddOrSet(101, 60 * kSecond, "t", "m", 0);
  cool->AddOrSet(102, 60 * kSecond, "t", "m", 0);
  options.Changed(PushAlarmType::system_skillalarm, false);
  EXPECT_EQ(notifications->Count("cancel", cool->KeyToInt(101)), 1);
  EXPECT_EQ(notifications->Count("cancel", cool->KeyToInt(102)), 1);
  EXPECT_TRUE(cool->IsWorking(101));
  // Active-time skill timers have no switch.
  auto active = Zov::CommanderActiveSkillTimer::Instance();
  // The same skill code as above, but this registry maps it to another id, so the count below sees
  // this registration alone.
  active->AddOrSet(101, 60 * kSecond, "t", "m", 0);
  EXPECT_EQ(notifications->Count("register", active->KeyToInt(101)), 1);
}

TEST_F(FeatureTimerTest, AfterReleaseAllOnlyNewRegistriesHearOptionChanges) {
  auto oldTasks = TaskTimer::Instance();
  Zov::FleetTimer::Instance();
  Zov::CommanderActiveSkillCoolTimer::Instance();
  // One callback for each of the three registries, added on first use.
  EXPECT_EQ(options.callbacks.size(), 3u);
  Zov::TimerInstance::ReleaseAll();
  EXPECT_TRUE(options.callbacks.empty());
  auto tasks = TaskTimer::Instance();
  // oldTasks still holds the released registry, so the new one cannot land on its address and pass
  // for it.
  EXPECT_NE(tasks, oldTasks);
  EXPECT_EQ(options.callbacks.size(), 1u);
  // Callbacks are filed under the registry's address.
  EXPECT_EQ(options.callbacks.count(tasks.get()), 1u);
}

TEST_F(FeatureTimerTest, RegistriesNeverShareNotificationIds) {
  const int key = 5;
  std::set<int> ids = {
      TaskTimer::Instance()->KeyToInt(TaskTimer::Key::ShipRepair),
      Zov::CommanderActiveSkillCoolTimer::Instance()->KeyToInt(key),
      Zov::CommanderActiveSkillTimer::Instance()->KeyToInt(key),
      Zov::EventTimer::Instance()->KeyToInt(key),
      Zov::EventSoonTimer::Instance()->KeyToInt(key),
      Zov::TimeCapsuleTimer::Instance()->KeyToInt(key),
      Zov::SkinTimer::Instance()->KeyToInt(key),
  };
  // A set drops duplicates, so seven entries mean seven different ids. ShipRepair is number 5
  // itself and would clash with key 5 in any registry that used the bare key.
  EXPECT_EQ(ids.size(), 7u);
  EXPECT_EQ(ids.count(5), 1u);  // the task key keeps its own number
  for (int id : ids) EXPECT_GE(id, 0);
  // Fleet ids stay in their own block whatever the hash.
  const int fleet = Zov::FleetTimer::Instance()->KeyToInt("x");
  // A shift result of 1 puts the id between 134'217'728 and 268'435'455, so it is also never
  // negative.
  EXPECT_EQ(fleet >> 27, 1);
  // An event and a skin with the same code both keep their notification.
  Zov::EventTimer::Instance()->AddOrSet(key, 60 * kSecond, "event", "m", 0);
  Zov::SkinTimer::Instance()->AddOrSet(key, 60 * kSecond, "skin", "m", 0);
  Zov::EventTimer::Instance()->Cancel(key);
  EXPECT_EQ(notifications->Count("cancel", Zov::SkinTimer::Instance()->KeyToInt(key)), 0);
}

TEST_F(FeatureTimerTest, EpochSecondsAgainstTheGameClock) {
  const int64_t now = 1'700'000'000;
  EXPECT_NEAR(ExtExtensions::EndToRemainSeconds(now + 90), 90.0, 1e-3);
  EXPECT_NEAR(ExtExtensions::EndToRemainSeconds(now - 10), -10.0, 1e-3);
  // The floating-point form keeps the fraction of a second.
  EXPECT_NEAR(ExtExtensions::EndToRemainSeconds(static_cast<double>(now) + 1.5), 1.5, 1e-3);
  EXPECT_TRUE(ExtExtensions::IsSecondsPassed(now - 1));
  EXPECT_FALSE(ExtExtensions::IsSecondsPassed(now + 1));
  EXPECT_FALSE(ExtExtensions::IsSecondsPassed(now));  // equal to now is not passed
  EXPECT_TRUE(ExtExtensions::IsTicksPassed(kFeatureServerNow - 1));
  EXPECT_TRUE(ExtExtensions::IsSecondsPassed(static_cast<double>(now) - 0.5));
  EXPECT_EQ(ExtExtensions::SecondsToTick(0.5f), 5'000'000);
  EXPECT_EQ(ExtExtensions::SecondsToTick(2), 20'000'000);
  // Rounding is to whole milliseconds: 0.4 ms becomes 0, while 0.5 ms becomes 1 ms, which is
  // 10'000 ticks.
  EXPECT_EQ(ExtExtensions::SecondsToTick(0.0004), 0);
  EXPECT_EQ(ExtExtensions::SecondsToTick(0.0005), 10'000);
}

// End times come from the server: one past the calendar is far ahead (or far
// behind) and passed or not as its sign says, never an error out of the
// countdown that asks.
TEST_F(FeatureTimerTest, EpochSecondsPastTheCalendarAreFarAwayNotAnError) {
  // The calendar ends at second 253'402'300'799. Holding the value there would leave about 2.5e11
  // seconds, so this bound demands more than a clamp to year 9999.
  EXPECT_GT(ExtExtensions::EndToRemainSeconds(int64_t{400'000'000'000}), 3e11);
  // An int64 of ticks reaches about 9.22e11 seconds either way, hence bounds of 9e11 here and
  // below.
  EXPECT_LT(ExtExtensions::EndToRemainSeconds(INT64_MIN), -9e11);
  EXPECT_GT(ExtExtensions::EndToRemainSeconds(1e300), 9e11);
  EXPECT_FALSE(ExtExtensions::IsSecondsPassed(INT64_MAX));
  EXPECT_FALSE(ExtExtensions::IsSecondsPassed(1e300));
  EXPECT_TRUE(ExtExtensions::IsSecondsPassed(-1e300));
  EXPECT_TRUE(ExtExtensions::IsTicksPassed(INT64_MIN));
  // Converting a double this large straight to int64_t is undefined in C++, so the limit has to be
  // applied before the cast.
  EXPECT_EQ(ExtExtensions::SecondsToTick(1e300), INT64_MAX);
}

}  // namespace
