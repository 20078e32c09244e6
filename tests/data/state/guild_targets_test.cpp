// The guild targets that derive their answers from tables: the daily quests'
// reward tiers and open count, the occupied planets' resource stores and their
// red dot, and (beside them, as the other power part read from tables) the
// captains' power.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/progress/occupation_planet_resource.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/reddot.h"
#include "data/tables/captain_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
using Badges = Zov::Data::Manager::Reddot::GuildReddot;
using Zov::Data::EResourceType;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Table = Zov::Table;
using DataGuildDailyQuestState = T::DataGuildDailyQuest::RewardState;

// Epoch seconds the fake clock is set to; planet start times and expected end times are written as
// offsets from it.
constexpr int64_t kNow = 2'000'000'000;

// Table rows live in static members of Table::Manager, outside the fixture object. The tables any
// test here loads are therefore listed in TearDown; a test that loads a further one must add it
// there, or its rows stay loaded for whatever runs next.
class GuildTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Sync takes ticks, not seconds, hence the conversion. It comes after the base SetUp and
    // before the store is reset, so the store starts at kNow.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Manager::Reset();
  }
  void TearDown() override {
    Table::Manager::guild_attendance.dicData.Clear();
    Table::Manager::item_group_reward.dicData.Clear();
    Table::Manager::item_group.dicData.Clear();
    Table::Manager::planet_etc.dicData.Clear();
    Table::Manager::game_config.dicData.Clear();
    Table::Manager::hero_list.dicData.Clear();
    Table::Manager::hero_base.dicData.Clear();
    Table::Manager::hero_exp.dicData.Clear();
    LoopFixture::TearDown();
  }
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  }
  // Builds a status record naming a single quest. The tier numbers are those counted after empty
  // tiers are dropped: {1} for quest 1 means the tier at 10, which sits in the POINT2 column.
  static std::shared_ptr<P::GuildDailyQuestStatus> Taken(int32_t mission, std::vector<int32_t> tiers) {
    P::GuildCoopMission taken;
    taken.mission_key = mission;
    taken.rewarded = std::move(tiers);
    return std::make_shared<P::GuildDailyQuestStatus>(std::vector<P::GuildCoopMission>{taken});
  }
};

TEST_F(GuildTargetsTest, DailyQuestTiersSkipEmptyCountsAndOnlyOpenTiersCount) {
  // Quest 1: tier 1 without a count, so its tiers are 10 (numbered 1) and 20
  // (numbered 2). Quest 2: one tier of 5.
  Table::Manager::guild_attendance.LoadTable(
      R"([{"KEY":1,"POINT1":0,"POINT2":10,"POINT3":20,"GROUP2":500,"P2_R3":30,"P3_R3":40,"P3_R1":-5},
          {"KEY":2,"POINT1":5,"P1_R3":7}])",
      false);
  // Item rewards are found in three steps: GROUP2 of quest 1 names row 500 here, its GROUP1 names
  // code 7, and the item_group row with CODE 7 gives item 9001, two pieces. The row's own KEY,
  // 70001, plays no part in the match.
  Table::Manager::item_group_reward.LoadTable(R"([{"KEY":500,"GROUP1":7}])", false);
  Table::Manager::item_group.LoadTable(R"([{"KEY":70001,"CODE":7,"ITEM":9001,"NUM":2}])", false);
  Post({std::make_shared<P::MyGuild>(3, 1)});
  const auto quests = Manager::Guild::DataGuildDailyQuest();

  Post({Taken(1, {1})});
  EXPECT_EQ(quests->GetCompleteQuestCount(), 0) << "a status before any quests leaves the views empty";

  ZovTest::LogCapture log;
  auto info = std::make_shared<P::GuildDailyQuestInfo>();
  // Keys are quest keys and values the progress reached. type1 quests are read back through
  // DailyQuest and type2 quests through RandomQuests.
  info->type1 = {{"1", 20}, {"99", 3}};
  info->type2 = {{"2", 4}};
  Post({info});
  EXPECT_TRUE(log.Contains("99")) << "a quest without a row is logged and skipped";
  ASSERT_EQ(quests->DailyQuest().size(), 1u);
  const T::DataGuildDailyQuest::QuestInformation& first = quests->DailyQuest()[0];
  EXPECT_EQ(first.MetaKey, "1");
  EXPECT_EQ(first.MaxCount, 20);
  ASSERT_EQ(first.RewardInformations.size(), 2u);
  // Numbering follows the tiers that are kept, not the columns: POINT1 is 0, so POINT2 becomes
  // number 1. Its rewards still come from the "2" columns, GROUP2 and P2_R3.
  EXPECT_EQ(first.RewardInformations[0].IndexByCount, 1);
  EXPECT_EQ(first.RewardInformations[0].Count, 10);
  ASSERT_EQ(first.RewardInformations[0].Items.size(), 1u);
  EXPECT_EQ(first.RewardInformations[0].Items[0].Id, 9001);
  EXPECT_EQ(first.RewardInformations[0].Items[0].Count, 2);
  // Gas comes from P3_R3. P3_R1 is -5, so comparing the whole map also proves that the negative
  // amount left no entry behind.
  EXPECT_EQ(first.RewardInformations[1].resources, (std::map<EResourceType, int64_t>{{EResourceType::gas, 40}}))
      << "amounts of 0 or less give no entry";

  // Quest 1 stands at progress 20 in these cases, so its tiers at 10 and 20 are reached and differ
  // only by what was taken. Their gas is 30 and 40: with tier 1 taken 40 is left, with none taken
  // 70, with both taken 0. Quest 2 has its one tier at 5, so progress 4 adds nothing to the open
  // count and 5 adds one.
  struct Case {
    std::vector<int32_t> taken;  // tiers of quest 1 already taken
    int32_t progress2;           // progress of quest 2
    DataGuildDailyQuestState tier1, tier2;
    int32_t open;
    int64_t dailyGas;
  } cases[] = {
      {{1}, 4, DataGuildDailyQuestState::Empty, DataGuildDailyQuestState::Open, 1, 40},   // progress equal to the count opens the tier
      {{}, 4, DataGuildDailyQuestState::Open, DataGuildDailyQuestState::Open, 2, 70},     // two open tiers of one quest count 2
      {{1, 2}, 5, DataGuildDailyQuestState::Empty, DataGuildDailyQuestState::Empty, 1, 0},  // taken whatever the progress; quest 2 opens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    info->type2 = {{"2", c.progress2}};
    // The quests go before the status in one post, because a status arriving with no quests to
    // apply to leaves the views empty. The same info object is changed and posted again, which
    // keeps quest 1's progress from above.
    Post({info, Taken(1, c.taken)});
    const auto& tiers = quests->DailyQuest()[0].RewardInformations;
    EXPECT_EQ(tiers[0].rewardStateType, c.tier1);
    EXPECT_EQ(tiers[1].rewardStateType, c.tier2);
    EXPECT_EQ(quests->GetCompleteQuestCount(), c.open);
    // The badge has to give the same number as the target, which counts open tiers over daily and
    // random quests together.
    EXPECT_EQ(Badges::GetCompleteGuildDailyQuest(), c.open);
    EXPECT_EQ(quests->GetDailyCompleteQuestResource(EResourceType::gas), c.dailyGas);
    // P1_R3 of quest 2 is 7. It is counted apart from the daily gas and only once progress reaches
    // 5.
    EXPECT_EQ(quests->GetRandomCompleteQuestResource(EResourceType::gas), c.progress2 >= 5 ? 7 : 0);
  }
  // Quest 2 still has progress 5 from the last case, so without the taken mark its tier would be
  // Open. Quest 1's tiers were both taken in that case; a status that no longer names the quest
  // opens them again.
  Post({info, Taken(2, {1})});
  EXPECT_EQ(quests->RandomQuests()[0].RewardInformations[0].rewardStateType, DataGuildDailyQuestState::Empty);
  EXPECT_EQ(quests->DailyQuest()[0].RewardInformations[1].rewardStateType, DataGuildDailyQuestState::Open)
      << "another quest's taken list leaves quest 1 alone";

  Post({std::make_shared<P::GuildDailyQuestReward>(std::map<std::string, int32_t>{{"9001", 2}, {"9002", 1}})});
  ASSERT_EQ(quests->LastRewardItem().size(), 2u);
  // The record's map is sorted by its string keys, so "9002" comes second. Ids stay strings here,
  // unlike the numeric Id of the tier items.
  EXPECT_EQ(quests->LastRewardItem()[1].ItemId, "9002");
}

TEST_F(GuildTargetsTest, AResourceAccumulatorCountsOnToItsCap) {
  T::OccupationPlanetResource store;
  store.AddPlanetData(10, 0.5f);
  // Set takes the start time and the cap. From 10 at 0.5 a second the missing 10 need 20 seconds,
  // which gives the end time below.
  store.Set(kNow, 20);
  EXPECT_EQ(store.EndTime(), kNow + 20);
  EXPECT_EQ(store.Current(), 10);
  // Runs ten seconds past the end: without the cap the amount would be 25.
  RunFor(30.0, 0.5);
  EXPECT_EQ(store.Current(), 20);
  EXPECT_TRUE(store.IsFull());
  store.Clear();
  // Clear drops both the amount and the rate. A rate of 0 gives no time to reach the cap, so the
  // end falls on the start, yet the store is not full: IsFull cannot be read off the end time
  // alone.
  store.Set(kNow, 20);
  EXPECT_EQ(store.EndTime(), kNow) << "no rate: it ends where it starts";
  EXPECT_EQ(store.Current(), 0);
  EXPECT_FALSE(store.IsFull());
}

TEST_F(GuildTargetsTest, PlanetStoresSumEveryPlanetSinceItsStartAndTheRedDotNeedsAPlanet) {
  Table::Manager::planet_etc.LoadTable(
      R"([{"KEY":"P1","R1_PRODUCTION":0.5,"R3_PRODUCTION":2.0},{"KEY":"P2","R1_PRODUCTION":1.0}])", false);
  Table::Manager::game_config.LoadTable(
      R"([{"KEY":"OCCUPIED_PLANET_R1_REWARD_MAX","VALUE":"100","TYPE":"long"},
          {"KEY":"OCCUPIED_PLANET_R3_REWARD_MAX","VALUE":"1000","TYPE":"long"}])",
      false);
  Post({std::make_shared<P::MyGuild>(3, 1)});
  // The values are the times each planet started producing, so the amount is rate times the
  // seconds since then. P1 has run 40 seconds and P2 ten; P9 has no table row.
  Post({std::make_shared<P::GuildOccupationPlanetResource>(
      std::map<std::string, int64_t>{{"P1", kNow - 40}, {"P2", kNow - 10}, {"P9", kNow - 10}})});
  const auto resource = Manager::Guild::GuildOccupationPlanetResource();
  // 0.5 x 40 + 1.0 x 10, then 1.5 a second; a planet without a row adds nothing.
  EXPECT_EQ(resource->mineral.Current(), 30);
  EXPECT_FLOAT_EQ(resource->mineral.Rate(), 1.5f);
  EXPECT_EQ(resource->mineral.EndTime(), kNow + 47);  // ceil(70 / 1.5)
  // Only P1 produces gas: 2.0 x 40. Metal stays at 0 because neither row gives it a production.
  EXPECT_EQ(resource->gas.Current(), 80);
  EXPECT_EQ(resource->metal.Current(), 0);
  EXPECT_FALSE(resource->RedDot());

  // 47 seconds is the first whole second at which the store is full: 30 + 1.5 x 47 is 100.5, held
  // at 100.
  RunFor(47.0, 0.5);
  EXPECT_TRUE(resource->mineral.IsFull());
  EXPECT_EQ(resource->mineral.Current(), 100);
  // The resource record names P1 too, but that does not make it an occupied planet; the dot needs
  // the separate planet list as well as a full store.
  EXPECT_FALSE(resource->RedDot()) << "no occupied planet in the list";
  // The main count may hold other badges, so the test compares the change and not the total.
  const int32_t before = Badges::GetGuildMainReddotCount();
  Post({std::make_shared<P::GuildOccupationPlanetList>(std::vector<std::string>{"P1"})});
  EXPECT_TRUE(resource->RedDot());
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), before + 1);
}

// The top experience row of each star is kept past a reload of the tables:
// it is read from the tables as they are then.
TEST_F(GuildTargetsTest, TheTopExperienceRowsOfTheStarsSurviveATableReload) {
  // The star limit says how many stars to look at, and each star's top level picks the hero_exp
  // row with that LEVEL: star 1 takes level 3, star 2 level 5.
  Table::Manager::game_config.LoadTable(
      R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"2","TYPE":"int"},{"KEY":"HERO_LEVEL_MAX_STAR_1","VALUE":"3","TYPE":"int"},
          {"KEY":"HERO_LEVEL_MAX_STAR_2","VALUE":"5","TYPE":"int"}])",
      false);
  Table::Manager::hero_exp.LoadTable(R"([{"LEVEL":3,"INF_1":10},{"LEVEL":5,"INF_1":50}])", false);
  // An empty captain list is enough, since the top rows come from the tables and not from the
  // captains held.
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{})});
  const auto heroes = Manager::Common::HeroList();
  ASSERT_TRUE(heroes);
  ASSERT_EQ(heroes->MaxLevelExpItems().size(), 2u);
  EXPECT_EQ(heroes->MaxLevelExpItems().at(2)->INF_1, 50);
  // Loading again replaces the rows, so a row pointer kept from before would not show 51. The
  // target has to look the row up again by level.
  Table::Manager::hero_exp.LoadTable(R"([{"LEVEL":3,"INF_1":11},{"LEVEL":5,"INF_1":51}])", false);
  ASSERT_TRUE(heroes->MaxLevelExpItems().at(2));
  EXPECT_EQ(heroes->MaxLevelExpItems().at(2)->INF_1, 51);
  EXPECT_EQ(heroes->MaxLevelExpItems().at(1)->INF_1, 11);
  Table::Manager::game_config.dicData.Clear();
}

TEST_F(GuildTargetsTest, CaptainPowerSumsTheAcquiredCaptainsOfListRowsInUse) {
  Table::Manager::hero_list.LoadTable(
      R"([{"KEY":"capA","USE":1,"GRADE":2},{"KEY":"capB","USE":1,"GRADE":1},{"KEY":"capC","USE":0,"GRADE":1}])", false);
  Table::Manager::hero_base.LoadTable(
      R"([{"KEY":"capA_1","LIST_KEY":"capA","STAR":1},{"KEY":"capA_2","LIST_KEY":"capA","STAR":2},
          {"KEY":"capB_1","LIST_KEY":"capB","STAR":1},{"KEY":"capC_1","LIST_KEY":"capC","STAR":1}])",
      false);
  Table::Manager::hero_exp.LoadTable(
      R"([{"LEVEL":3,"INF_1":10,"INF_2":20},{"LEVEL":5,"INF_1":50,"INF_2":60}])", false);
  // The id names the hero_base row, which changes with the star, while the name holds the
  // hero_list key, which stays the same for one captain.
  auto hero = [](const char* id, const char* name, int32_t level) {
    P::hero one;
    one.hero_id = id;
    one.hero_name = name;
    one.level = level;
    return one;
  };
  // capA at grade 2 (20), capB at grade 1 (50); capC's row is not in use; a
  // level without an exp row gives nothing.
  Post({std::make_shared<P::Heroes>(
      std::vector<P::hero>{hero("capA_1", "capA", 3), hero("capB_1", "capB", 5), hero("capC_1", "capC", 5)})});
  // The level picks the hero_exp row and the captain's GRADE picks the INF column: level 3 at
  // grade 2 is INF_2 = 20, level 5 at grade 1 is INF_1 = 50. capC would add another 50 if its USE
  // were 1.
  EXPECT_EQ(Manager::Commander::CaptainPower(), 70);
  // A star-up record names the same captain by a new id: it replaces the old one.
  Post({std::make_shared<P::hero>(hero("capA_2", "capA", 5))});
  // capA is now level 5 at grade 2, so 60 + 50. Had the old capA_1 stayed beside the new id, the
  // sum would be 130.
  EXPECT_EQ(Manager::Common::HeroList()->GetHeroPower(), 110);
  Post({std::make_shared<P::hero>(hero("capB_1", "capB", 9))});
  // No hero_exp row has LEVEL 9, so capB drops to 0 and capA's 60 remains.
  EXPECT_EQ(Manager::Commander::CaptainPower(), 60);
}

}  // namespace
