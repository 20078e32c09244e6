/*
 * Checks the mission, quest and voyage-log tables: their column order, the sums and lists they
 * build from rows, and the texts they compose. The tables are static managers filled from JSON
 * inside each test, and the text look-ups also need str_table loaded first. Mission rows of
 * different tables are read through IMissionItem, which maps differently named columns to one set
 * of accessors and gives fixed answers where a table has nothing to offer. The daily reward lists
 * are the exception to reading current rows, as they outlive a reload.
 */
#include "data/tables/mission_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Table::IMissionItem;
using TableMgr = Zov::Table::Manager;

class MissionTablesTest : public ZovTest::LoopFixture {};

TEST_F(MissionTablesTest, ColumnsInDeclarationOrder) {
  struct Case {
    const Zov::Table::ITable* table;
    size_t count;
    size_t index;
    const char* name;
  };
  // Each case names one column near a place where a shift would show, often the last one. For
  // example, mission_daily_level has 32 columns, so index 31 is its last.
  for (const Case& c : {Case{&TableMgr::mission_main, 24, 23, "APPS_LOG_CODE"}, Case{&TableMgr::quest, 35, 33, "SHORT_CUT2"},
                        Case{&TableMgr::quest_beginner, 30, 4, "QUEST1"},
                        Case{&TableMgr::mission_daily_level, 32, 31, "QUEST31"},
                        Case{&TableMgr::mission_sector_achievement, 25, 24, "_DESC4"},
                        Case{&TableMgr::chapter_base, 18, 4, "TITLE"}}) {
    const auto& fields = c.table->RowInfo().Fields();
    // Asserted, since a shorter list would make the index on the next line run past its end.
    ASSERT_EQ(fields.size(), c.count) << c.table->RowInfo().FullName();
    EXPECT_EQ(fields[c.index].Name(), c.name) << c.table->RowInfo().FullName();
  }
}

TEST_F(MissionTablesTest, VoyageLogLevelsPricesAndRewards) {
  // The rows are out of LEVEL order on purpose for the checks below: level 5 is loaded before
  // level 4. Only KIND 1 rows count as levels of a group, while the KIND 2 row is the one
  // GetGroupLastMission returns.
  ASSERT_TRUE(TableMgr::mission_voyagelog_reward.LoadTable(R"([
    {"KEY":1,"GROUP":1,"KIND":1,"LEVEL":3,"EXP":30,"CREDIT":100,"FREE_REWARD_GROUP":31,"RAID_REWARD_GROUP":32},
    {"KEY":2,"GROUP":1,"KIND":1,"LEVEL":5,"EXP":50,"CREDIT":300,"FREE_REWARD_GROUP":51,"RAID_REWARD_GROUP":52},
    {"KEY":3,"GROUP":1,"KIND":1,"LEVEL":4,"EXP":40,"CREDIT":200,"FREE_REWARD_GROUP":0,"RAID_REWARD_GROUP":42},
    {"KEY":4,"GROUP":1,"KIND":2,"LEVEL":99,"EXP":7},
    {"KEY":5,"GROUP":2,"KIND":1,"LEVEL":4,"CREDIT":1000}])",
                                                          false));
  const auto& table = TableMgr::mission_voyagelog_reward;
  EXPECT_EQ(table.GetGroup(1).size(), 3u);
  EXPECT_EQ(table.GetGroupLastMission(1)->KEY, 4);
  // Group 2 has no KIND 2 row, so callers must expect null.
  EXPECT_EQ(table.GetGroupLastMission(2), nullptr);
  EXPECT_EQ(table.GetMaxLevel(1), 5) << "the KIND 2 row does not count";
  EXPECT_EQ(table.GetMaxLevel(9), 0);
  EXPECT_EQ(table.GetLevelExp(1, 4), 40);
  // Level 99 exists only on the KIND 2 row, so its EXP of 7 is not found.
  EXPECT_EQ(table.GetLevelExp(1, 99), 0);
  struct Case {
    int32_t start, end, credit;
  };
  // The start level is excluded and the end level included: 3 to 5 costs 200 + 300 = 500, and 0 to
  // 5 costs 100 + 200 + 300 = 600. An equal or reversed range costs 0, and group 2's price of 1000
  // never enters these sums.
  for (const Case& c : {Case{3, 5, 500}, Case{0, 5, 600}, Case{5, 5, 0}, Case{5, 3, 0}, Case{4, 4, 0}}) {
    EXPECT_EQ(table.GetLevelUpTotalCredit(1, c.start, c.end), c.credit) << c.start << ".." << c.end;
  }
  // Each level adds its raid group and then its free group: level 4 gives 42 and 0, level 5 gives
  // 52 and 51. A caller must therefore cope with zero ids.
  EXPECT_EQ(table.GetLevelUpTotalReward(1, 3, 5), (std::vector<int32_t>{42, 0, 52, 51})) << "by LEVEL, zeros kept";
  EXPECT_TRUE(table.GetLevelUpTotalReward(1, 5, 3).empty());
  // Prices that pass 32 bits together are summed whole.
  ASSERT_TRUE(TableMgr::mission_voyagelog_reward.LoadTable(R"([
    {"KEY":1,"GROUP":3,"KIND":1,"LEVEL":1,"CREDIT":2000000000},{"KEY":2,"GROUP":3,"KIND":1,"LEVEL":2,"CREDIT":2000000000},
    {"KEY":3,"GROUP":3,"KIND":1,"LEVEL":3,"CREDIT":2000000000}])",
                                                          false));
  // Two of these prices already exceed the 32-bit limit of 2147483647, so the sum has to be kept
  // in 64 bits while it is being added up.
  EXPECT_EQ(table.GetLevelUpTotalCredit(3, 0, 3), int64_t{6'000'000'000});

  ASSERT_TRUE(TableMgr::mission_voyagelog.LoadTable(R"([
    {"KEY":1,"GROUP":1,"MISSION_WEEK":2},{"KEY":2,"GROUP":1,"MISSION_WEEK":4},{"KEY":3,"GROUP":2,"MISSION_WEEK":-3}])",
                                                   false));
  // The maximum never falls below 0, so group 2, whose only week is -3, reads the same as group 3,
  // which has no rows.
  EXPECT_EQ(TableMgr::mission_voyagelog.GetWeekMax(1), 4);
  EXPECT_EQ(TableMgr::mission_voyagelog.GetWeekMax(2), 0);
  EXPECT_EQ(TableMgr::mission_voyagelog.GetWeekMax(3), 0);
}

TEST_F(MissionTablesTest, DailyRewardListsAreStoredPerLevel) {
  ASSERT_TRUE(TableMgr::mission_daily_reward.LoadTable(
      R"([{"KEY":1,"LEVEL":2,"POINT":10},{"KEY":2,"LEVEL":3},{"KEY":3,"LEVEL":2,"POINT":20}])", false));
  const auto& two = TableMgr::mission_daily_reward.FindItem(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]->KEY, 1);
  EXPECT_EQ(two[1]->KEY, 3);
  // A level without rows also gets a stored empty list. Adding it must not move the list of level
  // 2, whose reference is compared again after the reload.
  const auto& none = TableMgr::mission_daily_reward.FindItem(7);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(&TableMgr::mission_daily_reward.FindItem(7), &none) << "the same stored list";

  // A reload keeps the stored lists, and they stay readable.
  ASSERT_TRUE(TableMgr::mission_daily_reward.LoadTable(R"([{"KEY":9,"LEVEL":2,"POINT":99}])", false));
  const auto& again = TableMgr::mission_daily_reward.FindItem(2);
  // The list built on the first call is returned unchanged: the new row 9 of level 2 does not
  // appear, and the old row still reads 20 points.
  EXPECT_EQ(&again, &two);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1]->POINT, 20);
}

TEST_F(MissionTablesTest, SectorAchievementTextsAndIcons) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([
    {"KEY":1,"ENG":"Reach {0} with {1}"},{"KEY":2,"ENG":"Hold {0}"},{"KEY":3,"ENG":"planets"},{"KEY":4,"ENG":"Go"}])",
                                           false));
  ASSERT_TRUE(TableMgr::mission_sector_achievement.LoadTable(R"([
    {"KEY":1,"CATEGORY":3,"RESULT_VALUE":50,"_NAME":1,"_DESC1":1,"_DESC3":3,"ICON":"a","ICON_TYPE":2,"TARGET_STRING":12},
    {"KEY":2,"CATEGORY":1,"RESULT_VALUE":50,"_NAME":1,"_DESC1":2,"_DESC3":3,"ICON":"b","ICON_TYPE":1}])",
                                                            false));
  const auto* three = TableMgr::mission_sector_achievement.GetItem(1);
  const auto* one = TableMgr::mission_sector_achievement.GetItem(2);
  // For CATEGORY 3 the name's {0} becomes RESULT_VALUE and {1} the text of _DESC3. Row 2 has
  // CATEGORY 1 and shows its name with the placeholders left in.
  EXPECT_EQ(three->NAME(), "Reach 50 with planets");
  EXPECT_EQ(one->NAME(), "Reach {0} with {1}");
  EXPECT_EQ(three->CONDITION(), "Reach 50 with planets");
  // For CATEGORY 1 the condition puts the _DESC3 text into {0}, where CATEGORY 3 puts the number
  // 50.
  EXPECT_EQ(one->CONDITION(), "Hold planets");
  EXPECT_EQ(three->ICON_(), "icon_commander_a");
  EXPECT_EQ(one->ICON_(), "b");
  // Only ICON_TYPE 2 adds the "icon_commander_" prefix; the neighbouring values leave ICON as it
  // is.
  for (int32_t type : {0, 1, 3}) {
    Zov::Table::mission_sector_achievementTableItem row;
    row.ICON = "x";
    row.ICON_TYPE = type;
    EXPECT_EQ(row.ICON_(), "x") << type;
  }
  // Here the numeric target is simply written out as text, unlike the daily mission below.
  EXPECT_EQ(static_cast<const IMissionItem*>(three)->TARGET_STRING_(), "12");

  ASSERT_TRUE(TableMgr::mission_daily.LoadTable(R"([{"KEY":5,"TARGET_STRING":4,"_DESC1":1,"SHORT_CUT1":8}])", false));
  const IMissionItem& daily = *TableMgr::mission_daily.GetItem(5);
  EXPECT_EQ(daily.TARGET_STRING_(), "Go") << "a daily mission's target is a text id";
  EXPECT_EQ(daily.DESC1(), 1);
  EXPECT_EQ(daily.SHORT_CUT1_(), 8);

  ASSERT_TRUE(TableMgr::quest.LoadTable(R"([{"KEY":1,"_DESC1":3,"_DESC2":4}])", false));
  // A quest's DESC1() and DESC2() return the localized texts, whereas the interface's DESC1()
  // above returns the text id.
  EXPECT_EQ(TableMgr::quest.GetItem(1)->DESC1(), "planets");
  EXPECT_EQ(TableMgr::quest.GetItem(1)->DESC2(), "Go");
}

TEST_F(MissionTablesTest, MissionRowsAnswerTheInterfaceFromTheirColumns) {
  ASSERT_TRUE(TableMgr::mission_main.LoadTable(
      R"([{"KEY":1,"KIND":2,"SORT":7,"MODULE_LEVEL":"radar_03","CODE":1001,"ICON_TYPE":"i","TARGET_STRING":"t",
           "TARGET_INT":3,"VALUE":4,"_DESC1":5,"_DESC2":6,"SHORT_CUT_TYPE":7,"SHORT_CUT1":8}])",
      false));
  ASSERT_TRUE(TableMgr::mission_etc.LoadTable(R"([{"KEY":2,"SORT":9,"SHORT_CUT1":3,"_DESC1":4}])", false));
  ASSERT_TRUE(TableMgr::mission_7days.LoadTable(R"([{"KEY":3,"_DESC2":5,"SHORT_CUT_TYPE":1,"SHORT_CUT1":2}])", false));
  ASSERT_TRUE(TableMgr::chapter_mission.LoadTable(
      R"([{"KEY":4,"MISSION_CODE":2002,"SHORTCUT_TYPE":6,"SHORTCUT":66,"_DESC2":7}])", false));
  ASSERT_TRUE(TableMgr::mission_voyagelog.LoadTable(R"([{"KEY":5,"MISSION_CODE":3003,"_DESC1":1,"_DESC2":2}])", false));

  const IMissionItem& main = *TableMgr::mission_main.GetItem(1);
  EXPECT_EQ(main.KEY_(), 1);
  EXPECT_EQ(main.KIND_(), 2);
  EXPECT_EQ(main.SORT_(), 7);
  EXPECT_EQ(main.MODULE_LEVEL_(), "radar_03");
  EXPECT_EQ(main.ICON_TYPE_(), "i");
  EXPECT_EQ(main.SHORT_CUT_TYPE_(), 7);
  const IMissionItem& etc = *TableMgr::mission_etc.GetItem(2);
  EXPECT_EQ(etc.SORT_(), 9);
  // The row does have a SHORT_CUT1 of 3, yet its shortcut type reads 0, so a type of 0 does not
  // mean that the target is empty.
  EXPECT_EQ(etc.SHORT_CUT_TYPE_(), 0);
  EXPECT_EQ(etc.MODULE_LEVEL_(), "");
  const IMissionItem& days = *TableMgr::mission_7days.GetItem(3);
  EXPECT_EQ(days.DESC1(), 0);
  EXPECT_EQ(days.DESC2(), 5);
  // The loaded row sets no SORT, and this table answers 1 where others give the column's value.
  EXPECT_EQ(days.SORT_(), 1);
  const IMissionItem& chapter = *TableMgr::chapter_mission.GetItem(4);
  EXPECT_EQ(chapter.KIND_(), 0);
  // Chapter missions use other column names: CODE_() reads MISSION_CODE, SHORT_CUT1_() reads
  // SHORTCUT and SHORT_CUT_TYPE_() reads SHORTCUT_TYPE.
  EXPECT_EQ(chapter.CODE_(), 2002);
  EXPECT_EQ(chapter.SHORT_CUT1_(), 66);
  EXPECT_EQ(chapter.SHORT_CUT_TYPE_(), 6);
  const IMissionItem& voyage = *TableMgr::mission_voyagelog.GetItem(5);
  EXPECT_EQ(voyage.CODE_(), 3003);
  // The row's _DESC1 is 1, so the 0 comes from the accessor and not from a missing value.
  EXPECT_EQ(voyage.DESC1(), 0) << "a voyage-log mission has no first description";
}

}  // namespace
