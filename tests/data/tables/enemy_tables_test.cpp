/*
 * Checks how enemy groups resolve to fleets, how fleets resolve to ships and battle points, and
 * how dialogue, trade and planet rows pick their values. A group names fleets by key, a fleet
 * lists ships in numbered slot and count columns, and battle points are computed from those ships.
 * The battle point formula and the random pick are reached through replaceable functions in
 * TableServices(), which the tests set to stubs before calling the rows that use them. The stubs
 * also record their arguments, so the tests can check what the rows pass on.
 */
#include "data/tables/enemy_tables.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;
using Zov::Table::TableServices;

class EnemyTablesTest : public ZovTest::LoopFixture {};

TEST_F(EnemyTablesTest, GroupKeysFleetsAndBattlePoints) {
  ASSERT_TRUE(TableMgr::enemy_group.LoadTable(R"([
    {"KEY":"pirate_1","KIND":1,"LEVEL":3,"HERO_CODE":"h7","ARCHIVE":12,"PREFAB":"pirate_ship",
     "GROUP_1":"f1","GROUP_2":"f2","GROUP_3":"none","GROUP_4":"gone","GROUP_16":"f1"},
    {"KEY":"pirate_2","KIND":1,"LEVEL":3},{"KEY":"camp_1","KIND":2,"LEVEL":3}])",
                                             false));
  ASSERT_TRUE(TableMgr::enemy_list.LoadTable(R"([
    {"KEY":"f1","SLOT_1":101,"NUM1":2,"SLOT_2":0,"NUM2":5,"SLOT_3":102,"NUM3":0,"SLOT_8":103,"NUM8":1},
    {"KEY":"f2","SLOT_1":101,"NUM1":1,"SLOT_4":101,"NUM4":3}])",
                                            false));
  const auto* group = TableMgr::enemy_group.GetItem("pirate_1");
  // GROUP_5 to GROUP_15 are empty texts, not "none": they are listed as keys without fleets.
  std::vector<std::string> keys = group->GetGroupKeyList();
  ASSERT_GE(keys.size(), 3u);
  // "none" marks an unused entry and is dropped, while "gone" stays in the list although no fleet
  // row has that key.
  EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 3)), (std::vector<std::string>{"f1", "f2", "gone"}));
  // Of the 15 columns read, only GROUP_3 is dropped: 3 named keys plus the 11 empty texts of
  // GROUP_5 to GROUP_15 make 14.
  EXPECT_EQ(keys.size(), 14u) << "GROUP_16 is never read";
  EXPECT_EQ(group->SectorAchievementKey(), 12);

  const auto* f1 = TableMgr::enemy_list.GetItem("f1");
  // A slot needs both a ship and a count: slot 2 has ship 0 and slot 3 has count 0, so just slots
  // 1 and 8 remain.
  EXPECT_EQ(f1->DepartShips(), (std::map<int32_t, int32_t>{{101, 2}, {103, 1}}));
  // Slots holding the same ship are merged: 1 in slot 1 plus 3 in slot 4 gives 4.
  EXPECT_EQ(TableMgr::enemy_list.GetItem("f2")->DepartShips(), (std::map<int32_t, int32_t>{{101, 4}}));
  EXPECT_EQ(f1->GetSlot(7), 103);
  EXPECT_EQ(f1->GetNum(0), 2);
  EXPECT_EQ(f1->GetSlotKey(0), std::nullopt) << "the slot columns are numbers";
  {
    ZovTest::LogCapture log;
    // Index 8 becomes the column name SLOT_9; the table stops at SLOT_8, so the result is 0 with a
    // log entry.
    EXPECT_EQ(f1->GetSlot(8), 0);
    EXPECT_TRUE(log.Contains("no column SLOT_9"));
  }

  std::vector<std::string> captains;
  // The stub captures locals by reference, so it may be called only while this test body runs. It
  // tells the fleets apart by ship 103, which only f1 carries.
  TableServices().calcOtherFleetBattlePoint = [&](const std::map<int32_t, int32_t>& ships, std::string_view main,
                                                  std::string_view sub, int32_t target) {
    captains.push_back(std::string(main) + "/" + std::string(sub) + "/" + std::to_string(target));
    return ships.count(103) ? 10.7f : 20.9f;
  };
  // 10.7 becomes 10 and 20.9 becomes 20, giving 30; summing first would give 31.6 and so 31.
  EXPECT_EQ(group->BattlePoint(), 30) << "each fleet cut to an integer, then summed";
  // Two calls for 14 listed keys: keys without a fleet row never reach the formula. HERO_CODE is
  // passed as the main captain, with no sub captain and target 0.
  EXPECT_EQ(captains, (std::vector<std::string>{"h7//0", "h7//0"}));

  ASSERT_TRUE(TableMgr::unit_ship.LoadTable(R"([{"KEY":101,"INF":2.5},{"KEY":103,"INF":1.2}])", false));
  // A fleet asked directly uses the INF values of its ships, not the stub, which would have given
  // 10 here. The ship table must therefore be loaded first.
  EXPECT_EQ(f1->BattlePoint(), 6) << "2 x 2.5 + 1 x 1.2, rounded down";

  // pirate_1 and pirate_2 share kind 1 and level 3; the earlier row is returned.
  EXPECT_EQ(TableMgr::enemy_group.GetItemByKindLevel(1, 3)->KEY, "pirate_1");
  EXPECT_EQ(TableMgr::enemy_group.GetItemByKindLevel(2, 3)->KEY, "camp_1");
  EXPECT_EQ(TableMgr::enemy_group.GetItemByKindLevel(2, 4), nullptr);
  EXPECT_EQ(TableMgr::enemy_group.GetPrefabName("pirate_1"), "pirate_ship");
  EXPECT_EQ(TableMgr::enemy_group.GetPrefabName("nope"), "");
  EXPECT_EQ(TableMgr::enemy_group.GetRewardPoint("pirate_1"), 0);
  EXPECT_EQ(TableMgr::enemy_group.RowInfo().Fields().size(), 47u);
  EXPECT_EQ(TableMgr::enemy_list_dev.RowInfo().Fields().size(), 17u);
}

TEST_F(EnemyTablesTest, FleetsAtTheEndsOfTheirRangeSumWithoutWrapping) {
  ASSERT_TRUE(TableMgr::enemy_group.LoadTable(R"([
    {"KEY":"huge","HERO_CODE":"h1","GROUP_1":"f1","GROUP_2":"f2","GROUP_3":"f3"},
    {"KEY":"broken","GROUP_1":"f3","GROUP_2":"f4"}])", false));
  ASSERT_TRUE(TableMgr::enemy_list.LoadTable(R"([
    {"KEY":"f1","SLOT_1":101,"NUM1":2147483647,"SLOT_2":101,"NUM2":2147483647},
    {"KEY":"f2","SLOT_1":102,"NUM1":1},{"KEY":"f3","SLOT_1":103,"NUM1":1},{"KEY":"f4","SLOT_1":104,"NUM1":1}])",
                                            false));
  // Adding the two counts in 32 bits would wrap to -2.
  EXPECT_EQ(TableMgr::enemy_list.GetItem("f1")->DepartShips(), (std::map<int32_t, int32_t>{{101, 2147483647}}))
      << "one ship kind in two slots is held at the top, not wrapped";

  // A fleet valued beyond 64 bits (or not a number) is held, never cast past the range.
  TableServices().calcOtherFleetBattlePoint = [](const std::map<int32_t, int32_t>& ships, std::string_view,
                                                 std::string_view, int32_t) {
    // 3.0e38 fits a float but not a 64-bit integer, and casting such a value, or a NaN, is
    // undefined behaviour in C++. The value has to be checked before the cast.
    if (ships.count(101)) return 3.0e38f;
    if (ships.count(102)) return 8.0e18f;
    if (ships.count(103)) return 12.9f;
    return std::numeric_limits<float>::quiet_NaN();
  };
  // Two limits are at work: the first fleet is held at the 64-bit maximum, and adding 8.0e18 and
  // 12 to it must stay there instead of turning negative.
  EXPECT_EQ(TableMgr::enemy_group.GetItem("huge")->BattlePoint(), std::numeric_limits<int64_t>::max());
  // f3 gives 12.9, cut to 12, and f4 gives the NaN, which adds 0.
  EXPECT_EQ(TableMgr::enemy_group.GetItem("broken")->BattlePoint(), 12) << "a NaN value counts nothing";
}

TEST_F(EnemyTablesTest, DialogueLinesArePickedAtRandom) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":1,"ENG":"Fire!"},{"KEY":2,"ENG":"Hold!"},{"KEY":3,"ENG":"Win"}])",
                                           false));
  ASSERT_TRUE(TableMgr::enemy_group_dialogue_group.LoadTable(
      R"([{"KEY":1,"CODE":5,"_DIALOGUE":1},{"KEY":2,"CODE":6,"_DIALOGUE":3},{"KEY":3,"CODE":5,"_DIALOGUE":2}])", false));
  ASSERT_TRUE(TableMgr::enemy_group_dialogue.LoadTable(R"([{"KEY":1,"BATTLE_START":5,"BATTLE_END_WIN":6}])", false));
  std::vector<std::pair<int, int>> ranges;
  int next = 1;
  // Returns whatever next holds without checking it against the range, so next must stay below the
  // number of lines being picked from.
  TableServices().randomRange = [&](int min, int max) {
    ranges.emplace_back(min, max);
    return next;
  };
  const auto* dialogue = TableMgr::enemy_group_dialogue.GetItem(1);
  // BATTLE_START 5 selects the rows with CODE 5, which name texts 1 and 2 in table order; pick 1
  // is therefore "Hold!".
  EXPECT_EQ(dialogue->BattleStart(), "Hold!");
  next = 0;
  EXPECT_EQ(dialogue->BattleStart(), "Fire!") << "every read picks again";
  EXPECT_EQ(dialogue->BattleEndWin(), "Win");
  // The upper bound is exclusive, being the number of lines: two lines ask for 0 to 2, a single
  // line for 0 to 1.
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}, {0, 1}}));
  ZovTest::LogCapture log;
  EXPECT_EQ(dialogue->Skill(), "") << "a code without lines";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(EnemyTablesTest, TradesAndPirateBases) {
  ASSERT_TRUE(TableMgr::planet_trade.LoadTable(R"([
    {"KEY":1,"PRICE_R1":0,"PRICE_R3":500,"REWARD_CREDIT":20,"BONUS_R2":4},
    {"KEY":2,"REWARD_ITEM":7001,"REWARD_ITEM_COUNT":3,"BONUS_ITEM":9,"BONUS_ITEM_COUNT":0},
    {"KEY":3,"PRICE_R4":-1,"REWARD_R1":-5,"REWARD_R4":8}])",
                                              false));
  struct Case {
    int32_t key;
    const char* need;
    int32_t amount;
    const char* reward;
    int32_t count;
    const char* bonus;
    int32_t bonusCount;
  };
  // The first column above zero decides the resource. Row 1 skips PRICE_R1 at 0 and takes 500 from
  // PRICE_R3, gas; row 3 ignores its negative values and takes REWARD_R4, silver. Row 2 pays in
  // items, so the resource name is empty while the count comes from REWARD_ITEM_COUNT.
  for (const Case& c : {Case{1, "gas", 500, "gold", 20, "metal", 4}, Case{2, "", 0, "", 3, "", 0},
                        Case{3, "", 0, "silver", 8, "", 0}}) {
    const auto* trade = TableMgr::planet_trade.GetItem(c.key);
    EXPECT_EQ(trade->NeedResource(), c.need) << c.key;
    EXPECT_EQ(trade->NeedAmount(), c.amount) << c.key;
    EXPECT_EQ(trade->RewardResource(), c.reward) << c.key;
    EXPECT_EQ(trade->RewardItemCount(), c.count) << c.key;
    EXPECT_EQ(trade->BonusResource(), c.bonus) << c.key;
    EXPECT_EQ(trade->BonusItemCount(), c.bonusCount) << c.key;
  }
  EXPECT_EQ(TableMgr::planet_trade.GetItem(2)->RewardItemKey(), 7001);
  EXPECT_EQ(TableMgr::planet_trade.GetItem(2)->BonusItemKey(), 9);

  ASSERT_TRUE(TableMgr::pirate_resource_planet.LoadTable(
      R"([{"KEY":"a","R1":0,"R2":0,"R3":0,"R4":-5},{"KEY":"b","R2":0,"R3":70,"R4":9}])", false));
  EXPECT_EQ(TableMgr::pirate_resource_planet.GetItem("a")->TotalAmount(), 0);
  // One column is taken, not the sum: 70 from R3, where adding R4 would give 79. Row "a" shows
  // that a negative amount reads as 0.
  EXPECT_EQ(TableMgr::pirate_resource_planet.GetItem("b")->TotalAmount(), 70);

  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":4,"ENG":"Vega"}])", false));
  ASSERT_TRUE(TableMgr::planet_etc.LoadTable(R"([{"KEY":"p1","_NAME":4,"PREFAB":"planet_01","AREA_NUM":3}])", false));
  // _NAME is a text id resolved through str_table, which is why that table is loaded as well.
  EXPECT_EQ(TableMgr::planet_etc.GetItem("p1")->NAME(), "Vega");
  EXPECT_EQ(TableMgr::planet_etc.GetPrefabName("p1"), "planet_01");
  EXPECT_EQ(TableMgr::planet_etc.GetPrefabName("p2"), "");
  EXPECT_EQ(TableMgr::planet_etc.RowInfo().Fields().size(), 22u);
}

}  // namespace
