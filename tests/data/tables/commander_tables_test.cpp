/*
 * Checks that cumulative experience maps to a commander level, with an error line when none fits,
 * and that skin columns load under the spelling used in the data.
 */
#include "data/tables/commander_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

class CommanderTablesTest : public ZovTest::LoopFixture {};

TEST_F(CommanderTablesTest, LevelByCumulativeExperience) {
  ASSERT_TRUE(TableMgr::commander_exp.LoadTable(R"([
    {"LEVEL":1,"EXP":100,"EXP_STACK":100},{"LEVEL":2,"EXP":200,"EXP_STACK":300},
    {"LEVEL":3,"EXP":0,"EXP_STACK":400},{"LEVEL":4,"EXP":2147483647,"EXP_STACK":2147483647}])", false));
  struct Case {
    int64_t exp;
    int32_t level;  // 0: none
  };
  // Rows are tried in order, each from EXP_STACK minus EXP up to but excluding EXP_STACK. Level 3
  // is empty (400 to 400) and level 4 starts at 0, so 300 lands on level 4 while 99 stays with
  // level 1. The last case needs 64 bits: cut to 32, it would become 0 and match level 1.
  for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 4}, Case{-1, 0},
                        Case{2147483646, 4}, Case{2147483647, 0}, Case{int64_t{1} << 33, 0}}) {
    ZovTest::LogCapture log;
    const auto* row = TableMgr::commander_exp.GetItemByExpStack(c.exp);
    EXPECT_EQ(row ? row->LEVEL : 0, c.level) << c.exp;
    // Compares both ways, so a line logged for a found level fails as well.
    EXPECT_EQ(log.Has("commander_exp.GetItemByExpStack: no level for experience " + std::to_string(c.exp)),
              c.level == 0)
        << c.exp;
  }
  EXPECT_EQ(TableMgr::commander_exp.GetItem(2)->GetKey(), 2);
}

TEST_F(CommanderTablesTest, SkinColumnsKeepTheirFileSpelling) {
  ASSERT_TRUE(TableMgr::skin_category.LoadTable(R"([{"KEY":1,"ICON":"i","_NAME":5,"DEFUALT":1}])", false));
  EXPECT_EQ(TableMgr::skin_category.GetItem(1)->DEFUALT, 1);
  // The JSON column _NAME is held in the member NAME_.
  EXPECT_EQ(TableMgr::skin_category.GetItem(1)->NAME_, 5);
  ASSERT_TRUE(TableMgr::skin_base.LoadTable(R"([{"KEY":7,"GROUP":3,"PREFAB":"skin_a","CHECK_ITEM":9}])", false));
  EXPECT_EQ(TableMgr::skin_base.GetItem(7)->GROUP, 3);
  EXPECT_EQ(TableMgr::skin_base.GetItem(7)->CHECK_ITEM, 9);
  EXPECT_EQ(TableMgr::skin_base.RowInfo().Fields().size(), 13u);
  EXPECT_EQ(TableMgr::skin_group.RowInfo().Fields().size(), 11u);
}

}  // namespace
