// What the sector's cleared missions open (the highest resource-planet and
// enemy levels, the convergence grade) and the sector log entries with their
// read marks, texts and icons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/progress/mission_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/battle_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using TableMgr = Zov::Table::Manager;

// Feeds small hand-written tables and packet records to two sector achievement targets and checks
// what each derives from them. The first test matches cleared mission keys against the ARCHIVE
// column of planet, enemy and skill rows to get the highest open levels. The second merges log
// entries by index, then reads text, icon and reward state through the entries themselves. The
// tables are static members of the table manager, so TearDown empties the ones loaded here before
// the base fixture goes down.
class SectorAchievementLogsTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    TableMgr::resource_planet.dicData.Clear();
    TableMgr::enemy_group.dicData.Clear();
    TableMgr::skill_buffsp_list.dicData.Clear();
    TableMgr::mission_sector_achievement.dicData.Clear();
    TableMgr::mission_sector_achievement_log.dicData.Clear();
    TableMgr::str_table.dicData.Clear();
    LoopFixture::TearDown();
  }
  // The claim states, the first argument, stay empty because the history is tested on the cleared
  // keys alone.
  static std::shared_ptr<P::SourceSectorAchievementMissionState> Cleared(std::vector<std::string> keys) {
    return std::make_shared<P::SourceSectorAchievementMissionState>(
        std::vector<P::SectorAchievementMissionRewardStateData>{}, std::move(keys));
  }
};

TEST_F(SectorAchievementLogsTest, ClearedMissionsRaiseTheOpenLevelsOncePerNewKey) {
  ASSERT_TRUE(TableMgr::resource_planet.LoadTable(
      R"([{"KEY":"gas_1","LEVEL":3},{"KEY":"gas_2","LEVEL":7,"ARCHIVE":11},{"KEY":"metal","LEVEL":2,"ARCHIVE":12}])",
      false));
  ASSERT_TRUE(TableMgr::enemy_group.LoadTable(
      R"([{"KEY":"e1","KIND":1,"LEVEL":4},{"KEY":"e2","KIND":1,"LEVEL":9,"ARCHIVE":11},{"KEY":"e3","KIND":2,"LEVEL":5,"ARCHIVE":13}])",
      false));
  ASSERT_TRUE(TableMgr::skill_buffsp_list.LoadTable(R"([{"KEY":1,"GRADE":2},{"KEY":2,"GRADE":5,"ARCHIVE":12}])", false));
  T::TargetSectorAchievementHistory history;
  EXPECT_EQ(history.GetMaxOpenLevelResourcePlanet("gas"), 1) << "before the first change";
  EXPECT_EQ(history.MaxOpenGradeConvergence, 0);

  // Neither key matches an ARCHIVE value below, yet the update reports a change. It also brings in
  // the rows without ARCHIVE, so gas goes from the starting 1 to 3.
  EXPECT_TRUE(history.UpdateBy(Cleared({"x", "99"})));
  EXPECT_EQ(history.GetMaxOpenLevelResourcePlanet("gas"), 3);
  EXPECT_EQ(history.GetMaxOpenLevelResourcePlanet("metal"), 1);
  EXPECT_EQ(history.GetMaxOpenLevelEnemy(1), 4);
  // The only row of kind 2 waits for mission 13, which is never cleared here, so the answer stays
  // at the lowest level, 1.
  EXPECT_EQ(history.GetMaxOpenLevelEnemy(2), 1);
  EXPECT_EQ(history.MaxOpenGradeConvergence, 2);

  // Mission 11 opens gas_2 and e2, mission 12 opens metal and the grade 5 row.
  EXPECT_TRUE(history.UpdateBy(Cleared({"11", "12"})));
  EXPECT_EQ(history.GetMaxOpenLevelResourcePlanet("gas"), 7) << "levels 3 and 7 of one type";
  EXPECT_EQ(history.GetMaxOpenLevelResourcePlanet("metal"), 2) << "a key without \"_\" is its own type";
  EXPECT_EQ(history.GetMaxOpenLevelEnemy(1), 9);
  EXPECT_EQ(history.MaxOpenGradeConvergence, 5);
  // Key 11 is already held, so nothing changes. The record does not list 12 either, and 12 still
  // counts as cleared afterwards: keys add up and are not replaced.
  EXPECT_FALSE(history.UpdateBy(Cleared({"11"})));
  EXPECT_TRUE(history.IsClearMission(12));
}

TEST_F(SectorAchievementLogsTest, LogsMergeByIndexAndAnswerTheirReadMarksTextsAndIcons) {
  ASSERT_TRUE(TableMgr::mission_sector_achievement.LoadTable(R"([{"KEY":501,"ICON_TYPE":2,"ICON":"7"}])", false));
  ASSERT_TRUE(TableMgr::mission_sector_achievement_log.LoadTable(
      R"([{"KEY":1,"LOG":9001,"UI_TYPE":2},{"KEY":2,"LOG":9002,"UI_TYPE":1}])", false));
  ASSERT_TRUE(TableMgr::str_table.LoadTable(
      R"([{"KEY":9001,"ENG":"{@param/name} cleared it"},{"KEY":100806,"ENG":"at {0}"}])", false));
  bool rewardable = true;
  // The lambda reads the local flag by reference, so flipping it later changes the answer of an
  // entry that was built long before.
  Zov::Data::StateSeamsOf().IsRewardableSectorMission = [&rewardable](int32_t id) { return rewardable && id == 501; };

  T::TargetSectorAchievementLogs logs;
  // The last-read index is 1 and the current index is 3.
  logs.UpdateBy(std::make_shared<P::SourceSectorAchievementLogIndex>(1, 3));
  P::SectorAchievementLogData first, second;
  first.id = 1;
  first.log_id = 1;
  first.achievement_key = "501";
  first.message_param = {{"name", "Vega"}};
  first.create_time = 1'700'000'000;  // 11/14/2023 22:13:20 UTC
  second.id = 2;
  second.log_id = 2;
  second.achievement_key = "x";
  // Index 2 comes before index 1 in the batch, and the target holds them that way round: Logs[0]
  // is second and Logs[1] is first.
  logs.UpdateBy(std::make_shared<P::SourceSectorAchievementLogs>(std::vector<P::SectorAchievementLogData>{second, first}));
  first.message_param = {{"name", "Rigel"}};
  logs.UpdateBy(std::make_shared<P::SourceSectorAchievementLogs>(std::vector<P::SectorAchievementLogData>{first}));

  ASSERT_EQ(logs.Logs.size(), 2u) << "an index already held is updated in place";
  // The last batch carried only index 1, so this is the highest index held and not the latest one
  // received.
  EXPECT_EQ(logs.LastLogIndex, 2);
  EXPECT_FALSE(logs.IsReceiveAllLog()) << "the current index is 3";
  EXPECT_FALSE(logs.IsReadAllLog());
  const auto& entry = logs.Logs[1];
  EXPECT_TRUE(entry.IsRead()) << "up to and including the last-read index";
  EXPECT_FALSE(logs.Logs[0].IsRead());
  // log_id 1 leads to text 9001, whose placeholder is filled from message_param. "Rigel" shows
  // that the later record replaced "Vega".
  EXPECT_EQ(entry.Description(), "Rigel cleared it");
  EXPECT_EQ(entry.IconName, "icon_commander_7");
  EXPECT_TRUE(entry.IsShowIcon());
  EXPECT_FALSE(logs.Logs[0].IsShowIcon());
  // The key "x" is no number and becomes mission 0.
  EXPECT_EQ(logs.Logs[0].MissionId, 0);
  // Text 100806 wraps the date, and the hour 22 is written on a twelve-hour clock as 10.
  EXPECT_EQ(entry.CreateTimeText(), "at 11/14/2023 10:13:20");
  EXPECT_TRUE(entry.IsReadyToReward());
  rewardable = false;
  EXPECT_FALSE(entry.IsReadyToReward());
}

}  // namespace
