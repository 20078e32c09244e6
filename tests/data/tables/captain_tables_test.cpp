/*
 * Checks the captain tables: skill slots, rows found by composed keys, stats by star and levels by
 * experience. Each test loads a few JSON rows into the manager's static tables and reads them back
 * through the row and table methods. Log captures sit beside the look-ups because some misses must
 * leave an error line while others must stay silent.
 */
#include "data/tables/captain_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

class CaptainTablesTest : public ZovTest::LoopFixture {};

TEST_F(CaptainTablesTest, SkillsSkipEmptyAndExactNoneSlots) {
  // Only the exact lower-case "none" marks an empty slot; "None" and "NONE" count as skill names.
  ASSERT_TRUE(TableMgr::hero_base.LoadTable(R"([
    {"KEY":"7_1","LIST_KEY":"7","STAR":1,"ABILITY1":"s_atk","ABILITY2":"none","ABILITY3":"","ABILITY4":"s_def"},
    {"KEY":"7_2","LIST_KEY":"7","STAR":2,"ABILITY1":"None","ABILITY2":"NONE"},
    {"KEY":"8_10","LIST_KEY":"8","STAR":10}])", false));
  const auto* first = TableMgr::hero_base.GetItem("7_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Skills(), (std::vector<std::string>{"s_atk", "s_def"}));
  EXPECT_EQ(&first->Skills(), &first->Skills());  // built once
  EXPECT_EQ(TableMgr::hero_base.GetItem("7_2")->Skills(), (std::vector<std::string>{"None", "NONE"}));
  EXPECT_TRUE(TableMgr::hero_base.GetItem("8_10")->Skills().empty());

  EXPECT_EQ(first->GetSkillColumn(0), "s_atk");
  // The index is zero-based and addresses the raw column, so 3 is ABILITY4, although s_def stands
  // second in the compacted skill list.
  EXPECT_EQ(first->GetSkillColumn(3), "s_def");
  EXPECT_EQ(first->GetSkillColumn(5), "");
  EXPECT_EQ(first->GetSkillColumn(-1), "");
  ZovTest::LogCapture log;
  EXPECT_EQ(first->GetSkillKey("ABILITY6"), "");
  EXPECT_TRUE(log.Has("Zov.Table.hero_baseTableItem: no column ABILITY6"));
  EXPECT_EQ(first->GetSkillKey("STAR"), "");  // not a text column
  EXPECT_EQ(TableMgr::hero_base.GetSkillColumnCount(), 5);
}

TEST_F(CaptainTablesTest, StarRowsAndStatusRowsByComposedKeys) {
  ASSERT_TRUE(TableMgr::hero_base.LoadTable(R"([
    {"KEY":"7_1","LIST_KEY":"7","STAR":1},{"KEY":"8_1","LIST_KEY":"8"},{"KEY":"7_10","LIST_KEY":"7","STAR":10}])",
                                           false));
  // Row 7_7 is a decoy: the level is padded to two digits, so level 7 must find 7_07.
  ASSERT_TRUE(TableMgr::hero_status.LoadTable(
      R"([{"KEY":"7_07","CMD_1":1.5},{"KEY":"7_120"},{"KEY":"7_7"},{"KEY":"7_-05"}])", false));
  ZovTest::LogCapture log;
  EXPECT_EQ(TableMgr::hero_base.GetItemByListKeyAndStar("7", 10), TableMgr::hero_base.GetItem("7_10"));
  EXPECT_EQ(TableMgr::hero_base.GetItemByListKeyAndStar("7", 3), nullptr);
  EXPECT_TRUE(log.Has("hero_base.GetItemByListKeyAndStar: no row 7_3"));
  EXPECT_EQ(TableMgr::hero_base.GetItemByListKeyAndStar("", 1), nullptr);
  // One error is for the missing row 7_3 and one for the empty list key.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);

  const auto sevens = TableMgr::hero_base.GetItemsByListKey("7");
  ASSERT_TRUE(sevens.has_value());
  ASSERT_EQ(sevens->size(), 2u);
  EXPECT_EQ((*sevens)[1]->KEY, "7_10");
  // An unknown list key gives an empty list, while an empty key gives no list at all; callers have
  // to tell the two apart.
  const auto none = TableMgr::hero_base.GetItemsByListKey("9");
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
  EXPECT_FALSE(TableMgr::hero_base.GetItemsByListKey("").has_value());

  struct Case {
    int32_t level;
    const char* key;
  };
  // Padding applies to the digits and not the sign, so -5 becomes "-05", and 120 is already wide
  // enough to stay as it is.
  for (const Case& c : {Case{7, "7_07"}, Case{120, "7_120"}, Case{-5, "7_-05"}}) {
    const auto* row = TableMgr::hero_status.GetItemByListKeyAndLevel("7", c.level);
    ASSERT_NE(row, nullptr) << c.level;
    EXPECT_EQ(row->KEY, c.key);
  }
  EXPECT_EQ(TableMgr::hero_status.GetItemByListKeyAndLevel("7", 8), nullptr);
  EXPECT_EQ(TableMgr::hero_status.GetItemByListKeyAndLevel("", 7), nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);  // the status look-ups are silent
}

TEST_F(CaptainTablesTest, StatsByStarReadTheirBlock) {
  // The star picks the column by suffix, and a leading underscore marks the integer twin: star 1
  // reads CMD_1 as 1.5 and _CMD_1 as 1500. The unsuffixed CMD must not be picked up.
  ASSERT_TRUE(TableMgr::hero_status.LoadTable(R"([{"KEY":"7_01","CMD":9.5,"_CMD":9,
    "CMD_1":1.5,"_CMD_1":1500,"SPD_1":2.25,"_SPD_1":7,"CMD_5":5.5,"_CMD_5":5500,"DEV_3":3.0,"_ATK_4":44}])", false));
  const auto& row = *TableMgr::hero_status.GetItem("7_01");
  EXPECT_FLOAT_EQ(row.GetCMD(1), 1.5f);
  EXPECT_EQ(row.GetIntCMD(1), 1500);
  EXPECT_FLOAT_EQ(row.GetSPD(1), 2.25f);
  EXPECT_EQ(row.GetIntSPD(1), 7);
  EXPECT_FLOAT_EQ(row.GetCMD(5), 5.5f);
  EXPECT_EQ(row.GetIntCMD(5), 5500);
  EXPECT_FLOAT_EQ(row.GetDEV(3), 3.0f);
  EXPECT_EQ(row.GetIntATK(4), 44);
  EXPECT_FLOAT_EQ(row.GetCHA(2), 0.0f);

  ZovTest::LogCapture log;
  // Stars outside 1 to 5 have no column; the getter returns 0 and logs the column name it
  // composed.
  EXPECT_FLOAT_EQ(row.GetCMD(0), 0.0f);
  EXPECT_EQ(row.GetIntCMD(6), 0);
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            (std::vector<std::string>{"Zov.Table.hero_statusTableItem: no column CMD_0",
                                      "Zov.Table.hero_statusTableItem: no column _CMD_6"}));
}

TEST_F(CaptainTablesTest, ExperienceRangesPerGrade) {
  // A level covers EXP_STACK minus EXP up to, but not including, EXP_STACK. For grade 1, level 2
  // runs from 300 - 100 = 200 to 299 and level 3 from 300 to 399. Level 1 has both at 0, so its
  // range is empty and 199 finds nothing.
  ASSERT_TRUE(TableMgr::hero_exp.LoadTable(R"([
    {"LEVEL":1,"EXP_1":0,"EXP_STACK_1":0,"EXP_2":50,"EXP_STACK_2":50,"INF_3":4},
    {"LEVEL":2,"EXP_1":100,"EXP_STACK_1":300,"EXP_2":50,"EXP_STACK_2":100},
    {"LEVEL":3,"EXP_1":100,"EXP_STACK_1":400}])", false));
  struct Case {
    int32_t grade;
    int32_t exp;
    int32_t level;  // 0: none
  };
  for (const Case& c : {Case{1, 199, 0}, Case{1, 200, 2}, Case{1, 299, 2}, Case{1, 300, 3}, Case{1, 400, 0},
                        Case{2, 0, 1}, Case{2, 49, 1}, Case{2, 50, 2}, Case{3, 0, 0}, Case{0, 0, 0},
                        Case{4, 0, 0}}) {
    // A fresh capture for each case: three cases look up experience 0 without a match, and a
    // shared log would let the first one's line satisfy the others.
    ZovTest::LogCapture log;
    const auto* row = TableMgr::hero_exp.GetItemByExpStack(c.grade, c.exp);
    EXPECT_EQ(row ? row->LEVEL : 0, c.level) << c.grade << " " << c.exp;
    if (c.level == 0) {
      EXPECT_TRUE(log.Has("hero_exp.GetItemByExpStack: no level for experience " + std::to_string(c.exp)));
    }
  }
  const auto& first = *TableMgr::hero_exp.GetItem(1);
  EXPECT_EQ(first.GetINF(3), 4);
  EXPECT_EQ(first.GetExp(2), 50);
  EXPECT_EQ(first.GetExp(0), 0);
  EXPECT_EQ(first.GetExp(4), 0);
  // One entry per grade from 1 to 3, so grade 2 is at index 1, and a column absent from the JSON
  // counts as 0.
  EXPECT_EQ(first.expStackList(), (std::vector<int32_t>{0, 50, 0}));
}

}  // namespace
