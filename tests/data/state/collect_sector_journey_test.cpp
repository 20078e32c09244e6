// The collect event's levels, reward order and daily missions, the sector
// project's ranks and missions, and the journey-war ranking groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/state/progress/collect_sector_journey.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using TableMgr = Zov::Table::Manager;

// Loads small event tables that the targets look their rows up in. Each test then applies records
// with UpdateBy and reads the merged state.
class CollectSectorJourneyTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Event 121 has keys 5 to 8 for levels 1 to 4. Key 9 belongs to event 99 and must not appear
    // among the rewards of 121.
    ASSERT_TRUE(TableMgr::event_collect_level.LoadTable(
        R"([{"KEY":5,"SUB_KEY":121,"LEVEL":1,"EXP":10},{"KEY":6,"SUB_KEY":121,"LEVEL":2,"EXP":20,"EFX":3},
            {"KEY":7,"SUB_KEY":121,"LEVEL":3},{"KEY":8,"SUB_KEY":121,"LEVEL":4},{"KEY":9,"SUB_KEY":99,"LEVEL":1}])",
        false));
    // Listed out of KIND and STEP order, so the sorted result cannot come from the table order.
    ASSERT_TRUE(TableMgr::event_collect_mission.LoadTable(
        R"([{"KEY":31,"KIND":2,"STEP":1},{"KEY":32,"KIND":1,"STEP":2},{"KEY":33,"KIND":1,"STEP":1}])", false));
    ASSERT_TRUE(TableMgr::event_new_sector.LoadTable(R"([{"KEY":1,"KIND":2},{"KEY":2,"KIND":3},{"KEY":3,"KIND":2}])",
                                                    false));
  }
  void TearDown() override {
    // The tables are static and outlive the fixture; without clearing, these rows would be visible
    // to later tests in the same process.
    TableMgr::event_collect_level.dicData.Clear();
    TableMgr::event_collect_mission.dicData.Clear();
    TableMgr::event_new_sector.dicData.Clear();
    LoopFixture::TearDown();
  }
  static P::CollectLegacyDailyMission Daily(const std::string& id, int32_t value, int32_t flags) {
    P::CollectLegacyDailyMission m;
    m.mission_id = id;
    m.value = value;
    m.flags = flags;
    return m;
  }
};

TEST_F(CollectSectorJourneyTest, CollectLevelsKeepTheirRowValuesAndRewardsReceivedGoLast) {
  T::TargetEventCollect collect;
  // The event id arrives as text and is stored under the number 121. Key 6 selects the row with
  // level 2 and EXP 20, and the collected 25 reaches that.
  collect.UpdateBy(std::make_shared<P::EventCollectLegacy>("121", 6, 25));
  // Held by reference on purpose: the checks after later updates read the same entry, which must
  // be updated in place.
  const auto& state = collect.Data().at(121);
  EXPECT_EQ(state.Level, 2);
  EXPECT_EQ(state.MaxSaveCollectItemCount, 20);
  EXPECT_TRUE(state.CanRecieveReward());
  EXPECT_FALSE(state.IsRecieveReward());
  // No row has key 77, so only the key changes; level 2, count 20 and EFX 3 stay from row 6.
  collect.UpdateBy(std::make_shared<P::EventCollectLegacy>("121", 77, 1));
  EXPECT_EQ(state.EventKey, 77);
  EXPECT_EQ(std::vector<int32_t>({state.Level, state.MaxSaveCollectItemCount, state.EFX}),
            std::vector<int32_t>({2, 20, 3})) << "a key without a row keeps the row values";

  collect.UpdateBy(std::make_shared<P::EventCollectLegacyRewardIndexList>("121", std::vector<int32_t>{5, 7}));
  std::vector<int32_t> keys;
  for (const auto* row : state.RewardList()) keys.push_back(row->KEY);
  // Rewards not yet received come first, 6 and 8, then the received 5 and 7, with key order kept
  // inside both parts.
  EXPECT_EQ(keys, (std::vector<int32_t>{6, 8, 5, 7}));
}

// A mission record for an event without its level record yet creates the
// event's state, as the other records do.
TEST_F(CollectSectorJourneyTest, DailyMissionsMergeByIdAndSortByKindAndStep) {
  T::TargetEventCollect collect;
  collect.UpdateBy(std::make_shared<P::EventCollectLegacyMission>(
      "121", std::vector<P::CollectLegacyDailyMission>{Daily("31", 1, 1), Daily("32", 1, 1), Daily("x", 0, 1)}));
  ASSERT_EQ(collect.Data().count(121), 1u);
  const auto& state = collect.Data().at(121);
  // 33 is new and 31 replaces its earlier value 1 with 9, while 32 and x stay although this record
  // does not mention them.
  collect.UpdateBy(std::make_shared<P::EventCollectLegacyMission>(
      "121", std::vector<P::CollectLegacyDailyMission>{Daily("33", 4, 1), Daily("31", 9, 2)}));
  std::vector<std::string> order;
  for (const auto& mission : *state.Missions) order.push_back(mission._id + ":" + std::to_string(mission.ProgressValue));
  // "x" has no table row and sorts first. Then come 33 (kind 1, step 1), 32 (kind 1, step 2) and
  // 31 (kind 2).
  EXPECT_EQ(order, (std::vector<std::string>{"x:0", "33:4", "32:1", "31:9"}));
  EXPECT_TRUE(state.HasRewardMission());
}

TEST_F(CollectSectorJourneyTest, SectorProjectRanksAndOneMissionPerRow) {
  T::TargetEventSectorProject project;
  // Each list holds a value and then its rank: the first is complete, the second lacks the rank,
  // and the third is empty.
  project.UpdateBy(std::make_shared<P::SourceUpdateSectorProjectRank>(std::vector<int32_t>{900, 4},
                                                                       std::vector<int32_t>{30},
                                                                       std::vector<int32_t>{}));
  EXPECT_EQ(std::vector<int32_t>({project.Force, project.ForceRank, project.CommanderLevel, project.CommanderRank,
                                  project.CommandCenterLevel, project.CommandCenterRank}),
            std::vector<int32_t>({900, 4, 30, 0, 0, 0})) << "a short list reads 0 for what it lacks";

  // Even an empty record yields one mission for each of the three table rows, with value 0.
  project.UpdateBy(std::make_shared<P::SourceUpdateSectorProjectMission>());
  ASSERT_EQ(project.Mission().size(), 3u);
  EXPECT_EQ(project.Mission()[0].Value, 0);
  P::PacketSectorProjectMission third;
  third.mission_id = "3";
  third.value = 5;
  third.flags = 2;
  // Not a whole number, so the goal reads 0 instead of 7.
  third.goal = "7x";
  project.UpdateBy(std::make_shared<P::SourceUpdateSectorProjectMission>(std::vector<P::PacketSectorProjectMission>{third}));
  // The record with mission_id "3" lands on the row with KEY 3, at index 2, although it is the
  // only one sent.
  EXPECT_EQ(project.Mission()[2].Value, 5);
  EXPECT_EQ(project.Mission()[2].Goal, 0);
  EXPECT_EQ(project.GetMissionByType(2).size(), 2u);
  // Kind 2 covers rows 1 and 3, and row 3 now has flags 2. The only row of kind 3 received no
  // record, so it shows no dot.
  EXPECT_TRUE(project.ReddotByType(2));
  EXPECT_FALSE(project.ReddotByType(3));
}

TEST_F(CollectSectorJourneyTest, JourneyWarGroupsByRoundInTextOrderAndHistoryNewestFirst) {
  auto record = std::make_shared<P::JourneyWarRanking>();
  P::JourneyWarGradeRank a, b, c;
  // Rounds are text and are compared as such: "10" comes before "2", because '1' sorts before '2'.
  a.rotate = "2";
  a.rank = 2;
  a.account_id = "p1";
  a.point = "15";
  b.rotate = "10";
  b.rank = 1;
  c.rotate = "2";
  c.rank = 1;
  record->ranking_data = {a, b, c};
  P::JourneyWarHistoryRank h1, h2;
  h1.update_time = "2024-01-01";
  h2.update_time = "2024-02-01";
  record->history_data = {h1, h2};
  T::JourneyWarRankingData ranking;
  ranking.UpdateBy(record);
  ASSERT_EQ(ranking.ranking_data.size(), 2u);
  EXPECT_EQ(ranking.ranking_data[0].first, "10");
  // Inside round "2" the entries go by rank: c with rank 1 is first, so a is at index 1.
  EXPECT_EQ(ranking.ranking_data[1].second[1].account_id, "p1");
  EXPECT_EQ(ranking.ranking_data[1].second[1].point, 15);
  // The skin id is the account id with a fixed suffix, which keeps it distinct from the plain
  // account id.
  EXPECT_EQ(ranking.ranking_data[1].second[1].skin_account_id, "p1JourneyWarRanking");
  // h2 was given last but is newer, so it moves to the front.
  EXPECT_EQ(ranking.history_data[0].first, "2024-02-01");
}

}  // namespace
