// Rows kept across a reload of their table: the same row while the table is
// unchanged, the new row of the key after a reload, null when the key is gone.
#include "data/tables/row_ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/battle_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_row_ref.h"
#include "data/tables/module_tables.h"
#include "support/loop_fixture.h"

namespace Zov::Table {
namespace {

class RowRefTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    Manager::Reset();
    LoopFixture::TearDown();
  }
};

TEST_F(RowRefTest, AKeptRowFollowsItsKeyThroughEveryChangeOfItsTable) {
  Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":5208},{"KEY":209,"_NAME":5209}])", false);
  RowRef<council_hallTableItem> kept = Manager::council_hall.GetItem(208);
  const council_hallTableItem* first = kept;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(kept.Get(), Manager::council_hall.GetItem(208));
  EXPECT_EQ(kept->NAME_, 5208);

  // Each of these frees the rows the table had: the kept row reads the
  // table as it is afterwards.
  struct Step {
    const char* what;
    void (*change)();
    int expectedName;  // 0: the key is gone
  };
  const std::vector<Step> steps = {
      {"a reload", [] { Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":6208}])", false); }, 6208},
      {"an added text replacing the row",
       [] { Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":7208}])", true); }, 7208},
      {"a reload without the key", [] { Manager::council_hall.LoadTable(R"([{"KEY":209,"_NAME":1}])", false); }, 0},
      {"the key back", [] { Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":8208}])", false); }, 8208},
      {"a clear", [] { Manager::council_hall.dicData.Clear(); }, 0},
      {"a reset and a load", [] {
         Manager::Reset();
         Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":9208}])", false);
       }, 9208},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(kept.Get(), Manager::council_hall.GetItem(208));
    EXPECT_EQ(kept ? kept->NAME_ : 0, step.expectedName);
  }
  EXPECT_TRUE(kept.IsSet());
}

TEST_F(RowRefTest, TextKeysNullAndCopiesBehaveAsTheRowTheyName) {
  Manager::resource_info.LoadTable(R"([{"KEY":"gold","SPD":1}])", false);
  RowRef<resource_infoTableItem> gold = Manager::resource_info.GetItem("gold");
  RowRef<resource_infoTableItem> copy = gold;
  RowRef<resource_infoTableItem> none = Manager::resource_info.GetItem("iron");
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.IsSet());
  EXPECT_TRUE(none == nullptr);
  Manager::resource_info.LoadTable(R"([{"KEY":"gold","SPD":2}])", false);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->SPD, 2.0f);
  EXPECT_EQ(gold.Get(), copy.Get());
  gold.Reset();
  EXPECT_EQ(gold.Get(), nullptr);
}

TEST_F(RowRefTest, ARowMadeByHandIsReadAsItsTablesRowOfThatKey) {
  council_hallTableItem own;
  own.KEY = 208;
  RowRef<council_hallTableItem> kept = &own;
  EXPECT_TRUE(kept.IsSet());
  EXPECT_EQ(kept.Get(), nullptr);  // the table has no row 208
  Manager::council_hall.LoadTable(R"([{"KEY":208,"_NAME":5208}])", false);
  EXPECT_EQ(kept.Get(), Manager::council_hall.GetItem(208));
}

// A list of kept rows reads each entry as its key's row now: the order it was
// given in stays, a key gone reads null in its place and comes back with it.
TEST_F(RowRefTest, AListOfKeptRowsFollowsEachKeyInItsOrder) {
  Manager::council_hall.LoadTable(R"([{"KEY":1,"_NAME":11},{"KEY":2,"_NAME":12},{"KEY":3,"_NAME":13}])", false);
  std::vector<const council_hallTableItem*> sorted = {Manager::council_hall.GetItem(3), Manager::council_hall.GetItem(1),
                                                      Manager::council_hall.GetItem(2)};
  RowRefList<council_hallTableItem> kept = sorted;
  const auto names = [&kept] {
    std::vector<int32_t> out;
    for (const council_hallTableItem* row : kept) out.push_back(row ? row->NAME_ : 0);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<int32_t>{13, 11, 12}));
  EXPECT_EQ(kept.Rows(), sorted);

  Manager::council_hall.LoadTable(R"([{"KEY":2,"_NAME":22},{"KEY":3,"_NAME":23}])", false);
  EXPECT_EQ(kept.size(), 3u);
  EXPECT_EQ(names(), (std::vector<int32_t>{23, 0, 22}));
  EXPECT_EQ(kept[0], Manager::council_hall.GetItem(3));
  EXPECT_EQ(kept[1], nullptr);

  Manager::council_hall.LoadTable(R"([{"KEY":1,"_NAME":31},{"KEY":2,"_NAME":32},{"KEY":3,"_NAME":33}])", false);
  EXPECT_EQ(names(), (std::vector<int32_t>{33, 31, 32}));
  kept.clear();
  EXPECT_TRUE(kept.empty());
}

// A level row kept through the interface several level tables share finds its
// own table, whichever it is, and reads it as a RowRef does.
TEST_F(RowRefTest, ALevelRowKeptByItsInterfaceFollowsItsOwnTable) {
  Manager::module_radar.LoadTable(R"([{"KEY":"radar_01","TIME":60},{"KEY":"radar_02","TIME":120}])", false);
  Manager::module_shipfactory_2.LoadTable(R"([{"KEY":"shipfactory_2_01","GRADE":3,"TIME":5}])", false);
  ModuleRowRef<IModuleCommonTableItem> radar =
      static_cast<const IModuleCommonTableItem*>(Manager::module_radar.GetItem("radar_02"));
  ModuleRowRef<IModuleShipFactoryTableItem> factory =
      static_cast<const IModuleShipFactoryTableItem*>(Manager::module_shipfactory_2.GetItem("shipfactory_2_01"));
  ASSERT_TRUE(radar && factory);
  EXPECT_EQ(radar->TIME_(), 120);
  EXPECT_EQ(factory->GRADE_(), 3);

  Manager::module_radar.LoadTable(R"([{"KEY":"radar_02","TIME":240}])", false);
  Manager::module_shipfactory_2.LoadTable(R"([{"KEY":"shipfactory_2_01","GRADE":4}])", false);
  ASSERT_TRUE(radar && factory);
  EXPECT_EQ(radar.Get(), Manager::module_radar.GetItem("radar_02"));
  EXPECT_EQ(radar->TIME_(), 240);
  EXPECT_EQ(factory->GRADE_(), 4);

  Manager::module_radar.LoadTable(R"([{"KEY":"radar_01"}])", false);
  EXPECT_EQ(radar.Get(), nullptr);
  EXPECT_TRUE(radar.IsSet());

  // A row no table holds is kept by its key where a table has it, else not at all.
  module_radarTableItem own;
  own.KEY = "radar_01";
  ModuleRowRef<IModuleCommonTableItem> byKey = static_cast<const IModuleCommonTableItem*>(&own);
  EXPECT_EQ(byKey.Get(), Manager::module_radar.GetItem("radar_01"));
  own.KEY = "radar_09";
  ModuleRowRef<IModuleCommonTableItem> nowhere = static_cast<const IModuleCommonTableItem*>(&own);
  EXPECT_FALSE(nowhere.IsSet());
  ModuleRowRef<IModuleCommonTableItem> none = nullptr;
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace Zov::Table
