// Rows kept across a reload of their table: the same row while the table is
// unchanged, the new row of the key after a reload, null when the key is gone.
#include "data/tables/row_ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/battle_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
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

}  // namespace
}  // namespace Zov::Table
