// Sector achievement missions and their claim states: claim windows, states
// that stay received, the countdown to the earliest closing window, group
// red dots and the unread log count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/generic_timer.h"
#include "core/time/timer.h"
#include "data/state/progress/sector_achievement.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using TableMgr = Zov::Table::Manager;
using Vantel::Utility::Timer;

// Drives the sector mission list and the alarm with packet records against a server clock set to
// kNow, so that each limited claim window is a short offset from it. The alarm carries claim
// states from one update to the next and runs a timer to the earliest closing window. When that
// timer ends it asks for a check through a seam, which SetUp replaces with a counter, and the test
// plays the server's answer as the next record.
constexpr int64_t kNow = 2'000'000'000;

P::SectorAchievementMissionRewardStateData Reward(const std::string& id, int64_t end) {
  P::SectorAchievementMissionRewardStateData reward;
  reward.mission_id = id;
  reward.reward_time = end;
  return reward;
}

class SectorAchievementTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The clock must be set before a record arrives, because remaining time and open windows are
    // measured against it.
    Timer::Sync(Timer::SecondsToTick(kNow));
    ASSERT_TRUE(TableMgr::mission_sector_achievement.LoadTable(
        R"([{"KEY":501,"LIST":1,"GROUP_1":3,"GROUP_2":31,"VALUE":10},{"KEY":502,"LIST":0,"GROUP_1":4,"VALUE":10}])",
        false));
    Zov::Data::StateSeamsOf().SendSectorAchievementCheck = [this] { ++checks; };
  }
  void TearDown() override {
    TableMgr::mission_sector_achievement.dicData.Clear();
    // Timers live outside the target, so they are released here and cannot fire into a later test.
    Zov::TimerInstance::ReleaseAll();
    LoopFixture::TearDown();
  }
  static std::shared_ptr<P::SourceSectorAchievementMissionState> State(
      std::vector<P::SectorAchievementMissionRewardStateData> rewards, std::vector<std::string> completed) {
    return std::make_shared<P::SourceSectorAchievementMissionState>(std::move(rewards), std::move(completed));
  }
  int checks = 0;
};

TEST_F(SectorAchievementTest, ClaimStatesStayReceivedAndTheEarliestWindowIsTimed) {
  T::TargetSectorAchievementAlarm alarm;
  // The windows end after 20 and 10 seconds and the timer takes the 10. The end 0 of 503 means no
  // limit and is not taken as the earliest time.
  alarm.UpdateBy(State({Reward("501", kNow + 20), Reward("502", kNow + 10), Reward("503", 0), Reward("x", 5)}, {}));
  EXPECT_EQ(alarm.MissionStates().size(), 3u) << "an id that is no number is skipped";
  EXPECT_TRUE(alarm.IsExistMissionReward);
  ASSERT_NE(alarm.AlarmTimer(), nullptr);
  EXPECT_NEAR(alarm.AlarmTimer()->RemainSeconds(), 10, 0.05);
  EXPECT_TRUE(alarm.IsAlarmMissionMainGroup(4));
  EXPECT_TRUE(alarm.IsAlarmMissionMainGroup(0)) << "503 has no row: group 0";
  EXPECT_TRUE(alarm.IsAlarmMissionSubGroup(31));

  // This passes the end of 502 but not that of 501, which has about 10 seconds left.
  RunFor(10.1);
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(alarm.IsRewardableMission(502)) << "its window closed";
  EXPECT_TRUE(alarm.IsRewardableMission(503)) << "no end: claimable without limit";

  // The check's answer: 501 claimed; listed again later as a reward it stays received.
  alarm.UpdateBy(State({}, {"501"}));
  // The new window would be open until kNow + 100, but the received state wins over it.
  alarm.UpdateBy(State({Reward("501", kNow + 100)}, {}));
  EXPECT_FALSE(alarm.IsRewardableMission(501));
  EXPECT_FALSE(alarm.IsAlarmMissionMainGroup(3));
  EXPECT_EQ(alarm.AlarmTimer(), nullptr) << "only the unlimited claim is open";
  // The run goes past kNow + 100. A timer started for the claimed mission would have raised the
  // count to 2.
  RunFor(100);
  EXPECT_EQ(checks, 1);
}

TEST_F(SectorAchievementTest, MissionsClaimWithinTheirWindowAndTheLogCountsUnreadEntries) {
  T::TargetSectorAchievementMissions missions;
  P::SectorAchievementMissionData open, closed, hidden;
  open.mission_id = "501";
  open.flags = 2;
  open.value = 50;
  open.reward_time = kNow + 5;
  closed = open;
  closed.reward_time = kNow - 5;
  hidden.mission_id = "502";
  hidden.flags = 2;
  missions.UpdateBy(std::make_shared<P::SourceSectorAchievementMissions>(std::vector<P::SectorAchievementMissionData>{open, hidden}));
  ASSERT_NE(missions.GetMission(501), nullptr);
  EXPECT_TRUE(missions.GetMission(501)->IsReadyToReward());
  // The sent value 50 is capped at the row's VALUE of 10.
  EXPECT_EQ(missions.GetMission(501)->CurrentValue(), 10);
  EXPECT_TRUE(missions.GetMission(501)->IsShow());
  // Mission 502 is held and can be looked up, but its row has LIST 0 and so it is not shown.
  EXPECT_FALSE(missions.GetMission(502)->IsShow());
  // A mission record replaces the whole list: 502 is missing from this one and is gone afterwards.
  missions.UpdateBy(std::make_shared<P::SourceSectorAchievementMissions>(std::vector<P::SectorAchievementMissionData>{closed}));
  EXPECT_EQ(missions.Missions.size(), 1u);
  // Flags and value equal those of the open mission, so the window that ended 5 seconds ago alone
  // decides.
  EXPECT_FALSE(missions.GetMission(501)->IsReadyToReward());

  T::TargetSectorAchievementAlarm alarm;
  // Last read 4 and current 9 give 9 - 4 = 5 unread entries.
  alarm.UpdateBy(std::make_shared<P::SourceSectorAchievementLogIndex>(4, 9));
  EXPECT_EQ(alarm.UnreadLogCount(), 5);
  // With the indexes the other way round the difference is -5, and the count is held at 0.
  alarm.UpdateBy(std::make_shared<P::SourceSectorAchievementLogIndex>(9, 4));
  EXPECT_EQ(alarm.UnreadLogCount(), 0);
}

}  // namespace
