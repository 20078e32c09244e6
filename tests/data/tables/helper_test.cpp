/*
 * Checks how module keys, types and levels lead to table rows, and what a caller gets when no row
 * fits. Where rows are needed, a test loads a small JSON text into one of the Manager's shared
 * static tables and then asks through Helper, the free functions of Zov::Table or the table
 * itself, so the load has to come first. LoadTable with false as its second argument replaces the
 * rows the table held. A miss comes back as null, 0 or an empty optional, depending on the call.
 * The last test also installs an ability function in TableServices, because upgrade costs depend
 * on it.
 */
#include "data/tables/helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/captain_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/table_services.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Table::Helper;
using TableMgr = Zov::Table::Manager;

class HelperTest : public ZovTest::LoopFixture {};

TEST_F(HelperTest, LevelsReadFromModuleKeys) {
  struct Case {
    const char* key;
    // 0 is also the answer for a key without a usable level, so a caller cannot tell "radar_" from
    // a real level 0 by this number alone.
    int32_t level;
  };
  // The level is the last part of the key, not the first number in it: "shipfactory_2_12" gives 12
  // and "mine_3_05" gives 5. Two digits are no upper limit, as "radar_100" shows, and
  // "spaceport_05" gives 0 although it ends in digits.
  const Case cases[] = {
      {"radar_07", 7},         {"shipfactory_2_12", 12}, {"mine_3_05", 5}, {"radar_100", 100},
      {"commandcenter", 0},    {"radar_", 0},            {"radar_x", 0},   {"none", 0},
      {"", 0},                 {"spaceport_05", 0},      {"mine_3_", 0},   {"turret_10", 10},
  };
  for (const auto& c : cases) EXPECT_EQ(Helper::GetLevelFromModuleKey(c.key), c.level) << c.key;

  Zov::Data::ModuleKeyParts parts;
  ASSERT_TRUE(Zov::Data::ParseModuleKey("mine_3_05", parts));
  EXPECT_EQ(parts.type, EModuleType::mine);
  EXPECT_EQ(parts.resource, 3);
  // The same parts object is parsed into again while it still holds resource 3 from the mine key,
  // so the 0 expected below shows that a successful parse overwrites the old resource. The 2 of
  // "shipfactory_2_12" belongs to the type, not to a resource.
  ASSERT_TRUE(Zov::Data::ParseModuleKey("shipfactory_2_12", parts));
  EXPECT_EQ(parts.type, EModuleType::shipfactory_2);
  EXPECT_EQ(parts.resource, 0);
}

TEST_F(HelperTest, ModuleTablesByTypeAndLevel) {
  ASSERT_TRUE(TableMgr::module_base.LoadTable(R"([{"KEY":"radar","_NAME":1},{"KEY":"mine_4","_NAME":2}])", false));
  EXPECT_EQ(TableMgr::module_base.GetItem(EModuleType::radar)->NAME_, 1);
  // A mine row is found by type and resource together: silver leads to the key "mine_4". With
  // resource 0 there is no such key and the result is null.
  EXPECT_EQ(TableMgr::module_base.GetItem(EModuleType::mine, EResourceType::silver)->NAME_, 2);
  EXPECT_EQ(TableMgr::module_base.GetItem(EModuleType::mine, 0), nullptr);

  ASSERT_TRUE(TableMgr::module_turret.LoadTable(
      R"([{"KEY":"turret_09","INF":9},{"KEY":"turret_10","INF":10},{"KEY":"turret_02"},{"KEY":"turret_10","INF":11}])",
      false));
  EXPECT_EQ(TableMgr::module_turret.MaxLevelItem()->INF_(), 11) << "numeric order, the repeated key replaced in place";
  // Levels are compared as numbers, since as text "radar_2" would sort above "radar_10". The key
  // "radar_10b" does not count as level 10; otherwise its INF of 0 would compete with the row
  // expected here.
  ASSERT_TRUE(TableMgr::module_radar.LoadTable(
      R"([{"KEY":"radar_01","INF":1},{"KEY":"radar_10","INF":10},{"KEY":"radar_10b","INF":0},{"KEY":"radar_2","INF":2}])",
      false));
  EXPECT_EQ(TableMgr::module_radar.MaxLevelItem()->INF_(), 10);
  // Two keys of the top level: the first in the table wins.
  ASSERT_TRUE(TableMgr::module_radar.LoadTable(
      R"([{"KEY":"radar_03","INF":3},{"KEY":"radar_07","INF":70},{"KEY":"radar_7","INF":7}])", false));
  EXPECT_EQ(TableMgr::module_radar.MaxLevelItem()->KEY_(), "radar_07");
  // A table object of its own, apart from the Manager's, so it holds no rows whatever the other
  // tests loaded.
  Zov::Table::module_storageTable empty;
  EXPECT_EQ(empty.MaxLevelItem(), nullptr);

  ASSERT_TRUE(TableMgr::module_shipmanagement.LoadTable(R"([{"KEY":"shipmanagement_03","MAX_SHIP":40}])", false));
  EXPECT_EQ(TableMgr::module_shipmanagement.GetMaxShip(3), 40);
  // A level without a row gives a ship limit of 0, not that of the nearest lower level.
  EXPECT_EQ(TableMgr::module_shipmanagement.GetMaxShip(4), 0);
}

TEST_F(HelperTest, LevelKeysAndLevelTablesOfModuleTypes) {
  struct KeyCase {
    std::string key;
    const char* expected;
  };
  // The level is padded to at least two digits and longer numbers are kept whole. The sign does
  // not count towards the width: -5 becomes "-05", where printf's %02d would give "-5".
  const KeyCase keys[] = {
      {Zov::Table::ModuleLevelKey(EModuleType::radar, 7), "radar_07"},
      {Zov::Table::ModuleLevelKey(EModuleType::radar, 0), "radar_00"},
      {Zov::Table::ModuleLevelKey(EModuleType::radar, 100), "radar_100"},
      {Zov::Table::ModuleLevelKey(EModuleType::shipfactory_3, 12), "shipfactory_3_12"},
      {Zov::Table::ModuleLevelKey(EModuleType::radar, -5), "radar_-05"},
      {Zov::Table::MineLevelKey(3, 5), "mine_3_05"},
      {Zov::Table::MineLevelKey(1, 10), "mine_1_10"},
  };
  for (const auto& c : keys) EXPECT_EQ(c.key, c.expected);

  using Zov::Table::GetModuleLevelTable;
  // Addresses are compared, so the function has to hand out the Manager's own table objects and
  // not copies. Rows loaded through either path are then seen by both.
  EXPECT_EQ(GetModuleLevelTable(EModuleType::radar), &TableMgr::module_radar);
  EXPECT_EQ(GetModuleLevelTable(EModuleType::blackmarket), &TableMgr::module_blackmarket);
  EXPECT_EQ(GetModuleLevelTable(EModuleType::shipfactory_4), &TableMgr::module_shipfactory_4);
  EXPECT_EQ(GetModuleLevelTable(EModuleType::mine, EResourceType::gas), &TableMgr::module_mine_3);
  EXPECT_EQ(GetModuleLevelTable(EModuleType::mine, EResourceType::silver), &TableMgr::module_mine_4);
  // Mines have one table per resource, so the type alone is not enough: without a resource, or
  // with one that has no mine table such as gold, the answer is null.
  EXPECT_EQ(GetModuleLevelTable(EModuleType::mine, EResourceType::gold), nullptr);
  EXPECT_EQ(GetModuleLevelTable(EModuleType::mine), nullptr);
  EXPECT_EQ(GetModuleLevelTable(EModuleType::market), nullptr);
  EXPECT_EQ(GetModuleLevelTable(EModuleType::quiz), nullptr);

  ASSERT_TRUE(TableMgr::module_mine_3.LoadTable(R"([{"KEY":"mine_3_05","MAX":500},{"KEY":"mine_3_06","MAX":600}])", false));
  ASSERT_TRUE(TableMgr::module_radar.LoadTable(R"([{"KEY":"radar_00","INF":0},{"KEY":"radar_07","INF":70}])", false));
  using Zov::Table::GetModuleLevelItem;
  // The item comes back through a common interface, and MAX_ is reached by a cast to the mine
  // interface. The cast also gives null when the lookup found nothing, so the assertion below
  // covers both cases.
  auto* mine = dynamic_cast<Zov::Table::IModuleMine*>(GetModuleLevelItem(EModuleType::mine, EResourceType::gas, 5));
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->MAX_(), 500);
  EXPECT_EQ(GetModuleLevelItem(EModuleType::radar, EResourceType::none, 7)->INF_(), 70);
  // Level 0 is looked up like other levels, as the key "radar_00"; it does not mean "no level".
  EXPECT_EQ(GetModuleLevelItem(EModuleType::radar, EResourceType::none, 0)->KEY_(), "radar_00");
  EXPECT_EQ(GetModuleLevelItem(EModuleType::radar, EResourceType::none, 8), nullptr);
  // The loaded level 5 belongs to the gas mine and is not used for another resource.
  EXPECT_EQ(GetModuleLevelItem(EModuleType::mine, EResourceType::metal, 5), nullptr);
  EXPECT_EQ(GetModuleLevelItem(EModuleType::market, EResourceType::none, 1), nullptr);
}

TEST_F(HelperTest, ShipFactoriesByModuleType) {
  ASSERT_TRUE(TableMgr::module_shipfactory_1.LoadTable(
      R"([{"KEY":"shipfactory_1_00","GRADE":1},{"KEY":"shipfactory_1_01","GRADE":1},
          {"KEY":"shipfactory_1_03","GRADE":2},{"KEY":"shipfactory_1_04","GRADE":3}])",
      false));
  EXPECT_EQ(Helper::GetModuleShipFactoryTable(EModuleType::shipfactory_1), &TableMgr::module_shipfactory_1);
  EXPECT_EQ(Helper::GetModuleShipFactoryTable(EModuleType::shipfactory_4), &TableMgr::module_shipfactory_4);
  EXPECT_EQ(Helper::GetModuleShipFactoryTable(EModuleType::radar), nullptr);
  ASSERT_NE(Helper::GetModuleShipFactoryTableItem(EModuleType::shipfactory_1, 3), nullptr);
  EXPECT_EQ(Helper::GetModuleShipFactoryTableItem(EModuleType::shipfactory_1, 3)->KEY_(), "shipfactory_1_03");
  EXPECT_EQ(Helper::GetModuleShipFactoryTableItem(EModuleType::radar, 3), nullptr);

  struct Case {
    int32_t grade;
    int32_t level;
  };
  // Level 2 has no row and is passed over.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 3}, {3, 4}, {4, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Helper::GetModuleShipFactoryAbleProductionMinGrade(EModuleType::shipfactory_1, c.grade), c.level)
        << c.grade;
  }
  EXPECT_EQ(Helper::GetModuleShipFactoryAbleProductionMinGrade(EModuleType::radar, 1), 0);

  // Datas gives pairs of key and row in table order, so index 2 is shipfactory_1_03 and not level
  // 2, which has no row.
  const auto datas = TableMgr::module_shipfactory_1.Datas();
  ASSERT_EQ(datas.size(), 4u);
  EXPECT_EQ(datas[2].first, "shipfactory_1_03");
  EXPECT_EQ(datas[2].second->GRADE_(), 2);

  ASSERT_TRUE(TableMgr::unit_ship.LoadTable(
      R"([{"KEY":1101,"KIND":1,"GRADE":1},{"KEY":2101,"KIND":2,"GRADE":1},{"KEY":1102,"KIND":1,"GRADE":2}])", false));
  // The factory's number selects the ship KIND: shipfactory_1 gets the KIND 1 rows, 1101 and 1102,
  // in table order. A module that is no ship factory gets an empty optional, not an empty list.
  const auto ships = Helper::GetShipList(EModuleType::shipfactory_1);
  ASSERT_TRUE(ships.has_value());
  ASSERT_EQ(ships->size(), 2u);
  EXPECT_EQ((*ships)[1]->KEY, 1102);
  EXPECT_FALSE(Helper::GetShipList(EModuleType::radar).has_value());
  EXPECT_EQ(Helper::GetShip(EModuleType::shipfactory_2, 2101)->GRADE, 1);
  // Ship 1101 exists but is of KIND 1, so asking for it through factory 2 finds nothing. The key
  // alone does not decide.
  EXPECT_EQ(Helper::GetShip(EModuleType::shipfactory_2, 1101), nullptr);
  EXPECT_EQ(Helper::GetShip(EModuleType::embassy, 1101), nullptr);
  EXPECT_EQ(TableMgr::unit_ship.GetShipTableData(1, 2)->KEY, 1102);
  EXPECT_EQ(TableMgr::unit_ship.GetShipTableData(Zov::Table::unit_shipTable::KIND::KIND3, 1), nullptr);
}

TEST_F(HelperTest, LookUpsByKeysOfOtherTypes) {
  // Hero keys are text. The number 7 is turned into "7" without padding, so the row "07" is a
  // different hero and must not be returned.
  ASSERT_TRUE(TableMgr::hero_base.LoadTable(R"([{"KEY":"7"},{"KEY":"07"}])", false));
  ASSERT_NE(Helper::GetHeroTableItem(7), nullptr);
  EXPECT_EQ(Helper::GetHeroTableItem(7)->KEY, "7");
  EXPECT_EQ(Helper::GetHeroTableItem(8), nullptr);

  ASSERT_TRUE(TableMgr::item_base.LoadTable(R"([{"KEY":11010001,"GRADE":2}])", false));
  // Here the conversion runs the other way, from text to an integer key. Leading blanks are
  // accepted, but one character after the digits rejects the whole text, and "5" is a valid number
  // without a row.
  EXPECT_EQ(Zov::Table::item_base_Extension::GetItem(TableMgr::item_base, " 11010001")->GRADE, 2);
  EXPECT_EQ(Zov::Table::item_base_Extension::GetItem(TableMgr::item_base, "11010001x"), nullptr);
  EXPECT_EQ(Zov::Table::item_base_Extension::GetItem(TableMgr::item_base, "5"), nullptr);

  ASSERT_TRUE(TableMgr::item_option_rate.LoadTable(R"([{"KEY":1,"STEP1":50,"STEP6":1}])", false));
  EXPECT_EQ(Helper::GetOptionRateTableItem(1)->STEP6, 1);
  ASSERT_TRUE(TableMgr::guild_quest.LoadTable(R"([{"KEY":3}])", false));
  EXPECT_NE(Helper::GetGuilQuestItem(3), nullptr);
  EXPECT_EQ(Helper::GetGuilQuestItem(4), nullptr);
}

TEST_F(HelperTest, UpgradeCostsAfterTheReductions) {
  std::vector<std::string> asked;
  // Gives percentages by target, 10 for "all" and 5 for "r1", and records each question so that
  // the test can check which reductions were looked up.
  Zov::Table::TableServices().abilityGet = [&](std::string_view key, std::string_view target) {
    asked.push_back(std::string(key) + "/" + std::string(target));
    return target == "all" ? 10.0f : target == "r1" ? 5.0f : 0.0f;
  };
  ASSERT_TRUE(TableMgr::module_radar.LoadTable(
      R"([{"KEY":"radar_01","RESOURCES1":1000,"RESOURCES2":333,"RESOURCES3":0,"RESOURCES4":-5}])", false));
  const auto& row = *TableMgr::module_radar.GetItem("radar_01");
  using Ext = Zov::Table::IModuleCommonTableItemExtension;
  // The two percentages are added before they are applied: 1000 less 15 % is 850, whereas taking
  // 10 % and then 5 % off would give 855.
  EXPECT_EQ(Ext::GetNeedResourceForUpgrade(row, EResourceType::mineral), 850);  // 15 % off
  EXPECT_EQ(Ext::GetNeedResourceForUpgrade(row, EResourceType::metal), 299);    // floor(0.9 x 333)
  // Emptied so that the comparison below sees only what the gas call asks for.
  asked.clear();
  EXPECT_EQ(Ext::GetNeedResourceForUpgrade(row, EResourceType::gas), 0);
  EXPECT_EQ(asked, std::vector<std::string>{"const_resource_down/all"}) << "no reduction looked up for gas";
  // RESOURCES4 is -5 in the row; a negative cost is reported as 0 and never as a gain.
  EXPECT_EQ(Ext::GetNeedResourceForUpgrade(row, EResourceType::silver), 0);
  EXPECT_EQ(Ext::GetNeedResourceForUpgrade(row, EResourceType::gold), 0);
}

}  // namespace
