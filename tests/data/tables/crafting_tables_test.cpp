/*
 * Feeds small JSON tables to the manager's shared static tables and checks the row helpers that
 * turn an index into a numbered column, for item recipes and for captain equipment. Rows are
 * loaded first, then fetched by key, then read through the helpers. Indexes count from 0 while the
 * columns count from 1, and an index outside the columns yields 0 and a log entry rather than a
 * failure. Log captures sit in inner blocks so that they see just the lookups meant to miss.
 */
#include "data/tables/crafting_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/sector_achievement_contents_item.h"
#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

class CraftingTablesTest : public ZovTest::LoopFixture {};

TEST_F(CraftingTablesTest, RecipeMaterialsByIndex) {
  ASSERT_TRUE(TableMgr::item_combine.LoadTable(R"([
    {"KEY":1,"KIND":2,"RESULT":500,"COMBINE1":1701,"NUM1":3,"COMBINE3":1702,"NUM3":4,"COMBINE4":1703,"NUM4":5},
    {"KEY":2,"KIND":3,"RESULT":501},{"KEY":3,"KIND":2,"RESULT":500}])", false));
  const auto& row = *TableMgr::item_combine.GetItem(1);
  // Counts filled slots, not the highest one: COMBINE2 is left out, so slots 1, 3 and 4 give 3.
  EXPECT_EQ(row.CombineCount(), 3);
  EXPECT_EQ(TableMgr::item_combine.GetItem(2)->CombineCount(), 0);
  struct Case {
    int32_t index;
    int32_t key;
    int32_t value;
  };
  // A gap does not shift later materials: index 1 reads 0 and index 3 still reads COMBINE4. A loop
  // bounded by CombineCount() would stop at index 2 and miss 1703.
  for (const Case& c : {Case{0, 1701, 3}, Case{1, 0, 0}, Case{2, 1702, 4}, Case{3, 1703, 5}}) {
    EXPECT_EQ(row.GetCombineKey(c.index), c.key) << c.index;
    EXPECT_EQ(row.GetCombineValue(c.index), c.value) << c.index;
  }
  {
    // Index 4 is one past the last slot and -1 is below the first; each call returns 0 and logs
    // the same error text once.
    ZovTest::LogCapture log;
    EXPECT_EQ(row.GetCombineKey(4), 0);
    EXPECT_EQ(row.GetCombineValue(-1), 0);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"Combine table out of range", "Combine table out of range"}));
  }
  EXPECT_EQ(row.GetIntItemValue("NUM4"), 5);
  EXPECT_EQ(row.GetIntItemValue("NUM5"), 0);
  EXPECT_EQ(TableMgr::item_combine.GetItemListByKind(2).size(), 2u);
  // Rows 1 and 3 both make 500; a single row comes back, the earlier one in the table.
  EXPECT_EQ(TableMgr::item_combine.GetItemByRESULT(500)->KEY, 1);
  EXPECT_EQ(TableMgr::item_combine.GetItemByRESULT(502), nullptr);
}

TEST_F(CraftingTablesTest, CaptainRecipesAndSetsReadColumnsByIndex) {
  ASSERT_TRUE(TableMgr::item_captain_equip_info.LoadTable(R"([
    {"KEY":1,"SET_KEY":9,"COMBINE_1":1701,"COMBINE_1_MIN_GRADE":3,"COMBINE_1_NUM":2,"ITEM_2":60,"ITEM_2_NUM":4},
    {"KEY":2,"SET_KEY":8},{"KEY":3,"SET_KEY":9}])", false));
  const auto& info = *TableMgr::item_captain_equip_info.GetItem(1);
  EXPECT_EQ(info.GetMaterialCount(), 1);
  // ITEM_2 is counted although ITEM_1 is empty, and it is read below with index 1.
  EXPECT_EQ(info.GetPartItemCount(), 1);
  EXPECT_EQ(info.GetMaterialItemCode(0), 1701);
  EXPECT_EQ(info.GetMaterialMinGrade(0), 3);
  EXPECT_EQ(info.GetMaterialNeedCount(0), 2);
  EXPECT_EQ(info.GetPartItemKey(1), 60);
  EXPECT_EQ(info.GetPartItemNeedCount(1), 4);
  {
    ZovTest::LogCapture log;
    // The index is turned into a column name, so 2 asks for COMBINE_3, which the row type lacks.
    EXPECT_EQ(info.GetMaterialItemCode(2), 0);
    EXPECT_TRUE(log.Has("Zov.Table.item_captain_equip_infoTableItem: no column COMBINE_3"));
  }
  EXPECT_EQ(TableMgr::item_captain_equip_info.GetInfoList(9).size(), 2u);
  EXPECT_TRUE(TableMgr::item_captain_equip_info.GetInfoList(7).empty());

  ASSERT_TRUE(TableMgr::item_captain_equip_set.LoadTable(R"([
    {"KEY":9,"ICON":"icon_captain_equip_set_03","ARCHIVE":4,"OPTION_1_NUM":2,"OPTION_1_ABILITY":11,
     "OPTION_1_VALUE":5,"OPTION_3_NUM":4,"OPTION_3_ABILITY":12,"OPTION_3_VALUE":9},
    {"KEY":8}])", false));
  const auto& set = *TableMgr::item_captain_equip_set.GetItem(9);
  // The unfilled second option keeps its place, so position n always stands for the OPTION_n+1
  // columns.
  ASSERT_EQ(set.Options().size(), 3u);
  EXPECT_EQ(set.Options()[0].PieceCount, 2);
  EXPECT_EQ(set.Options()[0].AbilityKey, 11);
  EXPECT_EQ(set.Options()[0].AbilityValue, 5);
  EXPECT_EQ(set.Options()[1].PieceCount, 0);
  EXPECT_EQ(set.Options()[2].AbilityValue, 9);
  // "small_" goes in before the trailing number; the row without an icon, key 8, gives an empty
  // text instead of a broken name.
  EXPECT_EQ(set.IconSmall(), "icon_captain_equip_set_small_03");
  EXPECT_EQ(set.SectorAchievementKey(), 4);
  // A set is one of the contents a sector achievement opens, read through the
  // same interface as the areas, enemy groups and convergence grades.
  const auto* content = dynamic_cast<const Zov::Data::Target::ISectorAchievementContentsItem*>(&set);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->SectorAchievementKey(), 4);
  EXPECT_EQ(TableMgr::item_captain_equip_set.GetItem(8)->IconSmall(), "");
  EXPECT_EQ(TableMgr::item_commander_equip_set.RowInfo().Fields().size(), 15u);
  EXPECT_EQ(TableMgr::item_commander_equip_info.RowInfo().Fields().size(), 15u);
}

}  // namespace
