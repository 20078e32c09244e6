/*
 * Feeds a few JSON rows to the shared tables behind TableMgr and checks what the ship look-ups,
 * the auto-set scoring and the damage rate make of them. The atlas name test needs no table and
 * fills a row by hand. The look-up and scoring tests load first and read afterwards, since their
 * results come from those static tables. Expected scores and orders follow from the literal rows,
 * so a changed row means working its numbers out again.
 */
#include "data/tables/ship_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

class ShipTablesTest : public ZovTest::LoopFixture {};

TEST_F(ShipTablesTest, AtlasNameByPrefabAndGrade) {
  struct Case {
    const char* prefab;
    int32_t grade;
    const char* atlas;
  };
  // The name is the prefab up to its first underscore plus a grade band: grades 1 and 5 take 0105,
  // 6 to 8 take 0608, 9 and 10 take 0910. So abc_x_y at grade 1 gives abc_0105, and a prefab
  // without an underscore is kept whole.
  const Case cases[] = {
      {"abc_05", 5, "abc_0105"}, {"abc_06", 6, "abc_0608"}, {"abc_08", 8, "abc_0608"},
      {"abc_09", 9, "abc_0910"}, {"abc_x_y", 1, "abc_0105"}, {"plain", 10, "plain_0910"},
      {"", 7, "_0608"},
  };
  for (const auto& c : cases) {
    Zov::Table::unit_shipTableItem row;
    row.PREFAB = c.prefab;
    row.GRADE = c.grade;
    EXPECT_EQ(row.AtlasName(), c.atlas) << c.prefab << " grade " << c.grade;
  }
}

TEST_F(ShipTablesTest, ShipsByKindAndGradeInRowOrder) {
  ASSERT_TRUE(TableMgr::unit_ship.LoadTable(
      R"([{"KEY":3,"KIND":1,"GRADE":2},{"KEY":1,"KIND":1,"GRADE":2},{"KEY":2,"KIND":2,"GRADE":2}])", false));
  using KIND = Zov::Table::unit_shipTable::KIND;
  EXPECT_EQ(TableMgr::unit_ship.GetShipTableData(KIND::KIND1, 2)->KEY, 3) << "the first in row order";
  EXPECT_EQ(TableMgr::unit_ship.GetShipTableData(2, 3), nullptr);
  std::vector<int32_t> keys;
  for (auto* row : TableMgr::unit_ship.GetShipTableData(KIND::KIND1)) keys.push_back(row->KEY);
  EXPECT_EQ(keys, (std::vector<int32_t>{3, 1}));
  EXPECT_TRUE(TableMgr::unit_ship.GetShipTableData(KIND::KIND4).empty());
}

TEST_F(ShipTablesTest, AutoSetPicksDefaultRowsAndScoresShips) {
  // Two DEFAULT rows share the target STATION, 2 and 4, and the earlier one answers for it.
  ASSERT_TRUE(TableMgr::team_autoset.LoadTable(R"([
    {"KEY":1,"TYPE":"EVENT","TARGET":"FCAMP"},
    {"KEY":2,"TYPE":"DEFAULT","TARGET":"STATION","SHIP_PRIORITY":"TYPE","SHIP_A":"ship_2","SHIP_B":"ship_3",
     "ABIL_K_1":101,"ABIL_P_1":1.5,"ABIL_K_3":103,"ABIL_P_3":0.5,"ABIL_K_4":101,"ABIL_P_4":9},
    {"KEY":3,"TYPE":"DEFAULT","TARGET":"PIRATE","SHIP_PRIORITY":"GRADE","SHIP_A":"ship_1","SHIP_D":"ship_4"},
    {"KEY":4,"TYPE":"DEFAULT","TARGET":"STATION"}])",
                                                false));
  EXPECT_EQ(TableMgr::team_autoset.GetItem("FCAMP"), nullptr) << "only DEFAULT rows are looked up";
  EXPECT_EQ(TableMgr::team_autoset.GetItem("station"), nullptr) << "ordinal comparison";
  const auto* station = TableMgr::team_autoset.GetItem("STATION");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->KEY, 2);
  EXPECT_EQ(TableMgr::team_autoset.GetItem(4)->KEY, 4) << "the key look-up stays";

  struct Case {
    int32_t grade;
    int32_t kind;
    int32_t point;
  };
  // With TYPE priority the slot counts hundreds and the grade is added: ship_2 in SHIP_A is worth
  // 4, so grade 3 gives 4 * 100 + 3 = 403, while a kind in no slot scores its bare grade.
  for (const Case& c : {Case{3, 2, 403}, Case{3, 1, 3}, Case{1, 2, 401}, Case{10, 4, 10}, Case{3, 3, 303}}) {
    EXPECT_EQ(station->ShipDepartPoint(c.grade, c.kind), c.point) << c.grade << "/" << c.kind;
  }
  const auto* pirate = TableMgr::team_autoset.GetItem("PIRATE");
  // GRADE priority swaps the weights: grade 9 gives 9 * 100 + 4 = 904 in SHIP_A and 901 in SHIP_D.
  EXPECT_EQ(pirate->ShipDepartPoint(10, 3), 1000);
  EXPECT_EQ(pirate->ShipDepartPoint(9, 1), 904);
  EXPECT_EQ(pirate->ShipDepartPoint(9, 4), 901);
  // A grade at the ends of the int's range sorts first or last, not wrapped to the other end.
  EXPECT_EQ(pirate->ShipDepartPoint(30000000, 1), 2147483647);
  EXPECT_EQ(pirate->ShipDepartPoint(-30000000, 1), -2147483647 - 1);
  // Here the sum overflows, not the product: 400 + 2147483647.
  EXPECT_EQ(station->ShipDepartPoint(2147483647, 2), 2147483647);
  EXPECT_EQ(pirate->KindPoint(""), 3) << "an empty SHIP_B names the empty kind";

  ZovTest::LogCapture log;
  const auto points = station->AbilityPoints();
  // Key 101 keeps its first value, 1.5; the later 9 is dropped.
  EXPECT_EQ(points, (std::vector<std::pair<int32_t, float>>{{101, 1.5f}, {103, 0.5f}}));
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "the repeated key is logged, not fatal";
  EXPECT_TRUE(pirate->AbilityPoints().empty());
}

TEST_F(ShipTablesTest, DamageRateIsAlwaysFull) {
  EXPECT_EQ(TableMgr::shipmatch.GetDamageRate("", 0), 100);
  // TYPE_11 holds 50, yet the rate below stays 100.
  ASSERT_TRUE(TableMgr::shipmatch.LoadTable(R"([{"KEY":1,"BATTLE_ORDER":2,"TYPE_11":50}])", false));
  EXPECT_EQ(TableMgr::shipmatch.GetDamageRate("ship_1", 11), 100);
}

}  // namespace
