/*
 * Checks what an item row says about itself, such as its inventory tab, use button, level limit
 * and description, and how the item tables find and add up rows. Some tests fill a bare row by
 * hand, because the answer depends on its fields alone; the others load JSON into the Manager's
 * shared tables, since descriptions, material grades and option rates reach from one row to other
 * rows or tables. Unknown codes, missing rows and values at the ends of the int range each have an
 * expected result, so callers can rely on them.
 */
#include "data/tables/item_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Table::item_baseTableItem;
using TableMgr = Zov::Table::Manager;
using Acc = item_baseTableItem::AccelerationType;
using Tab = item_baseTableItem::InventoryTabType;
using Use = item_baseTableItem::InventoryUseType;

class ItemTablesTest : public ZovTest::LoopFixture {};

TEST_F(ItemTablesTest, InventoryTabsButtonsAndAccelerationKinds) {
  struct Case {
    int32_t kind;
    Tab tab;
  };
  // Kinds without a tab of their own land in Etc, while 16, 17 and 37 are kept out of the tabs
  // with None. War is not a range: 21 lies between 18 and 33 and is still Etc.
  for (const Case& c : {Case{16, Tab::None}, Case{17, Tab::None}, Case{37, Tab::None}, Case{11, Tab::Resource},
                        Case{12, Tab::Acceleration}, Case{18, Tab::War}, Case{33, Tab::War}, Case{13, Tab::Etc},
                        Case{0, Tab::Etc}, Case{21, Tab::Etc}}) {
    item_baseTableItem row;
    row.KIND = c.kind;
    EXPECT_EQ(row.TabInInventoryType(), c.tab) << c.kind;
  }
  struct UseCase {
    int32_t button;
    Use use;
  };
  // Unlike the tabs, the default here is None: only the listed button numbers have a use, and the
  // neighbours 6 and 98 do not.
  for (const UseCase& c : {UseCase{1, Use::Use}, UseCase{5, Use::UseOnSelect}, UseCase{6, Use::None},
                           UseCase{98, Use::None}, UseCase{99, Use::Shortcut}, UseCase{0, Use::None}}) {
    item_baseTableItem row;
    row.INVEN_BTN = c.button;
    EXPECT_EQ(row.UseInInventoryType(), c.use) << c.button;
  }

  // The code is read as an acceleration type only when KIND is 12. The second row below has the
  // same code 1203 with KIND 13 and counts as None.
  item_baseTableItem acc;
  acc.KIND = 12;
  acc.CODE = 1203;
  EXPECT_EQ(acc.ItemAccelerationType(), Acc::Research);
  EXPECT_TRUE(acc.IsAnyAccelerationType({Acc::Common, Acc::Research}));
  // An empty list matches nothing; it does not mean "any type".
  EXPECT_FALSE(acc.IsAnyAccelerationType({}));
  item_baseTableItem other;
  other.KIND = 13;
  other.CODE = 1203;
  EXPECT_TRUE(other.IsAccelerationType(Acc::None));
}

TEST_F(ItemTablesTest, LevelsGradesAndEquipmentCodes) {
  struct Case {
    const char* than;
    int32_t level;
    bool available;
  };
  // The row's LEVEL is a bound for the level asked about, here 10, and both directions include the
  // bound: MORE needs 10 >= LEVEL, LESS needs 10 <= LEVEL. The word is case-sensitive, and an
  // empty or unknown one makes the item unavailable, not unrestricted.
  for (const Case& c : {Case{"MORE", 10, true}, Case{"MORE", 11, false}, Case{"LESS", 10, true},
                        Case{"LESS", 9, false}, Case{"LESS", 11, true}, Case{"", 10, false}, Case{"more", 10, false}}) {
    item_baseTableItem row;
    row.THAN_ = c.than;
    row.LEVEL = c.level;
    EXPECT_EQ(row.IsAvailableLevel(10), c.available) << c.than << " " << c.level;
  }
  // The previous level is five lower, so 15 gives 10, but 5 gives 1 and not 0. Near the bottom of
  // the int range the subtraction is held at INT32_MIN, because INT32_MIN + 2 - 5 would overflow,
  // which is undefined for signed integers.
  for (auto [level, prev] : std::vector<std::pair<int32_t, int32_t>>{
           {1, 1}, {5, 1}, {10, 5}, {15, 10}, {INT32_MIN + 5, INT32_MIN}, {INT32_MIN + 2, INT32_MIN}}) {
    item_baseTableItem row;
    row.LEVEL = level;
    EXPECT_EQ(row.GetEquipPrevLevel(), prev) << level;
  }
  EXPECT_TRUE(item_baseTableItem::isEquipCaptainCode(1605));
  EXPECT_FALSE(item_baseTableItem::isEquipCaptainCode(1607));
  EXPECT_TRUE(item_baseTableItem::isEquipCommanderCode(2306));
  EXPECT_FALSE(item_baseTableItem::isEquipCommanderCode(1601));
  // Grades 1 to 6 name the texts 101495 to 101500, one apart; other grades none.
  ASSERT_TRUE(TableMgr::str_table.LoadTable(
      R"([{"KEY":101494,"ENG":"below"},{"KEY":101495,"ENG":"G1"},{"KEY":101500,"ENG":"G6"},{"KEY":101501,"ENG":"above"}])",
      false));
  Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
  EXPECT_EQ(item_baseTableItem::GradeToString(1), "G1");
  EXPECT_EQ(item_baseTableItem::GradeToString(6), "G6");
  EXPECT_EQ(item_baseTableItem::GradeToString(0), "");
  EXPECT_EQ(item_baseTableItem::GradeToString(7), "");
}

TEST_F(ItemTablesTest, ShipItemDescriptionsAndMaterialGrades) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":500,"ENG":"Load +{0}"}])", false));
  ASSERT_TRUE(TableMgr::item_base.LoadTable(R"([
    {"KEY":20,"KIND":2,"_DESC":500},{"KEY":21,"KIND":2,"_DESC":500},
    {"KEY":31,"KIND":17,"CODE":1701,"GRADE":1},{"KEY":32,"KIND":17,"CODE":1701,"GRADE":2},
    {"KEY":33,"KIND":17,"CODE":1701,"GRADE":3},{"KEY":42,"KIND":17,"CODE":1702,"GRADE":2}])",
                                           false));
  // Item 20 has an item_ship row with the same KEY, and its LOADGE of 250 fills the {0} of text
  // 500. Item 21 shares the text but has no such row.
  ASSERT_TRUE(TableMgr::item_ship.LoadTable(R"([{"KEY":20,"KIND":3,"LOADGE":250,"ATK":9}])", false));
  EXPECT_EQ(TableMgr::item_base.GetItem(20)->DESC().find("250") != std::string::npos, true);
  EXPECT_NE(TableMgr::item_base.GetItem(21)->DESC().find("{0}"), std::string::npos) << "no item_ship row: unformatted";

  // Neighbouring grades of a material have neighbouring keys. Key 33 at grade 3 lies two above its
  // base, 31; key 42 at grade 2 would need 41, which is not in the table.
  EXPECT_EQ(TableMgr::item_base.GetItem(33)->MaterialBaseGradeItem()->KEY, 31);
  EXPECT_EQ(TableMgr::item_base.GetItem(42)->MaterialBaseGradeItem(), nullptr) << "a missing previous grade";
  EXPECT_EQ(TableMgr::item_base.GetItem(32)->GetNextGradeMaterialItem()->KEY, 33);
  {
    // Rows keyed at the ends of the int's range have no neighbour past them.
    ASSERT_TRUE(TableMgr::item_base.LoadTable(R"([{"KEY":2147483647,"GRADE":2},{"KEY":-2147483648,"GRADE":2}])", true));
    EXPECT_EQ(TableMgr::item_base.GetItem(2147483647)->GetNextGradeMaterialItem(), nullptr);
    // Written as a subtraction because the literal 2147483648 does not fit an int and the minus
    // sign is applied only afterwards.
    EXPECT_EQ(TableMgr::item_base.GetItem(-2147483647 - 1)->GetPrevMaterialGradelItem(), nullptr);
    EXPECT_EQ(TableMgr::item_base.GetItem(-2147483647 - 1)->MaterialBaseGradeItem(), nullptr);
  }
  EXPECT_TRUE(item_baseTableItem::IsEqualMaterial(1701, 32));
  EXPECT_FALSE(item_baseTableItem::IsEqualMaterial(1702, 32));
  EXPECT_FALSE(item_baseTableItem::IsEqualMaterial(1701, 99));

  using Code = item_baseTableItem::CodeType;
  using Kind = item_baseTableItem::KindType;
  EXPECT_EQ(TableMgr::item_base.GetItemList(Code::Material1).size(), 3u);
  EXPECT_EQ(TableMgr::item_base.GetItemList(Code::Material1, 2).front()->KEY, 32);
  // Rows 32 and 42 have kind 17 and grade 2. The two rows added above also have grade 2 but no
  // KIND, so they stay out of the list.
  EXPECT_EQ(TableMgr::item_base.GetItemList(Kind::Material, 2).size(), 2u);
  EXPECT_EQ(TableMgr::item_base.GetItemCodeFirst(1702)->KEY, 42);
  EXPECT_EQ(TableMgr::item_base.GetItemCodeFirst(Code::Box), nullptr);
  EXPECT_TRUE(TableMgr::item_base.EqualKind(31, Kind::Material));
  // A missing row has no code at all, so it does not even equal None.
  EXPECT_FALSE(TableMgr::item_base.EqualCode(99, Code::None));
}

TEST_F(ItemTablesTest, OptionGroupsAndRates) {
  ASSERT_TRUE(TableMgr::item_option_group.LoadTable(R"([{"KEY":7,"ABILITY_101":"a","ABILITY_103":"c"}])", false));
  EXPECT_EQ(TableMgr::item_option_group.GetOption(7, 101), "a");
  EXPECT_EQ(TableMgr::item_option_group.GetOption(7, 103), "c");
  // An ability column the row leaves out and a row that does not exist both read as empty text.
  EXPECT_EQ(TableMgr::item_option_group.GetOption(7, 104), "");
  EXPECT_EQ(TableMgr::item_option_group.GetOption(8, 101), "");

  // The steps are powers of two, so a sum tells exactly which steps went into it.
  ASSERT_TRUE(TableMgr::item_option_rate.LoadTable(R"([
    {"KEY":0,"STEP1":1},{"KEY":1,"STEP1":1,"STEP2":2,"STEP3":4},{"KEY":5,"STEP1":1,"STEP2":2,"STEP3":4,"STEP4":8,"STEP5":16,"STEP6":32},
    {"KEY":6,"STEP1":1}])",
                                                  false));
  // Key n adds its first n + 1 steps: key 1 gives 1 + 2 = 3 and leaves out STEP3, key 5 gives all
  // six, 63. Keys 0 and 6 give 0 although their STEP1 is 1.
  EXPECT_EQ(TableMgr::item_option_rate.GetTotalValue(1), 3);
  EXPECT_EQ(TableMgr::item_option_rate.GetTotalValue(5), 63);
  EXPECT_EQ(TableMgr::item_option_rate.GetTotalValue(0), 0);
  EXPECT_EQ(TableMgr::item_option_rate.GetTotalValue(6), 0);
  EXPECT_FLOAT_EQ(TableMgr::item_option_rate.GetItem(5)->GetTotal(), 63.0f);
  ZovTest::LogCapture log;
  // A key without a row gives 0 as well, but logs an error.
  EXPECT_EQ(TableMgr::item_option_rate.GetTotalValue(3), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(ItemTablesTest, RateStepsAtTheEndsOfTheirRangeAddUpWithoutWrapping) {
  // Key 2 adds three steps and key 4 adds five, so the first passes the top of the int range and
  // the second the bottom.
  ASSERT_TRUE(TableMgr::item_option_rate.LoadTable(R"([
    {"KEY":2,"STEP1":2147483647,"STEP2":2147483647,"STEP3":1,"STEP4":5,"STEP5":-2147483648,"STEP6":-2147483648},
    {"KEY":4,"STEP1":-2147483648,"STEP2":-2147483648,"STEP3":-1,"STEP4":-1,"STEP5":-1}])",
                                                  false));
  EXPECT_EQ(TableMgr::item_option_rate.GetTotalValue(2), 2147483647) << "held at the top, not wrapped negative";
  EXPECT_EQ(TableMgr::item_option_rate.GetTotalValue(4), -2147483647 - 1) << "held at the bottom";
  // The row's own total, a share's denominator, is the true sum.
  EXPECT_FLOAT_EQ(TableMgr::item_option_rate.GetItem(2)->GetTotal(), 4.0f);
  ASSERT_TRUE(TableMgr::item_option_rate.LoadTable(
      R"([{"KEY":3,"STEP1":2147483647,"STEP2":2147483647,"STEP3":2147483647,"STEP4":0,"STEP5":0,"STEP6":0}])", false));
  EXPECT_FLOAT_EQ(TableMgr::item_option_rate.GetItem(3)->GetTotal(), 3.0f * 2147483647.0f);
}

}  // namespace
