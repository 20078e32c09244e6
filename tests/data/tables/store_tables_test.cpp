/*
 * Loads small JSON row texts into the store tables, which are static members of the table Manager,
 * and checks what their look-ups answer. A load with false as its second argument replaces the
 * rows, so a test loads what it needs before it asks. A parts row that was once found is the
 * exception, as it outlives the replacement. The attribution texts also depend on the process-wide
 * platform, which the fixture puts back after each test.
 */
#include "data/tables/store_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "platform/engine/application.h"
#include "support/loop_fixture.h"

namespace {

using Engine::RuntimePlatform;
using TableMgr = Zov::Table::Manager;

class StoreTablesTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    Engine::Application::SetPlatform(platform_);
    LoopFixture::TearDown();
  }
  // Read while the fixture object is built, so it holds the platform from before the test body
  // changes it; gtest builds a new fixture for each test.
  RuntimePlatform platform_ = Engine::Application::platform();
};

TEST_F(StoreTablesTest, PartsPricesAreKeptOnceFound) {
  ASSERT_TRUE(TableMgr::store_parts.LoadTable(
      R"([{"KEY":1,"ITEM":5001,"VALUE":300},{"KEY":2,"ITEM":5001,"VALUE":999},{"KEY":3,"ITEM":5002,"VALUE":40}])", false));
  EXPECT_EQ(TableMgr::store_parts.GetPrice(5001), 300) << "the first row of the item";
  // A miss gives 0 and is not remembered, which is why the same item can be priced at 70 after the
  // next load.
  EXPECT_EQ(TableMgr::store_parts.GetPrice(7000), 0);

  // After a reload the found item answers from the kept row; a miss scans again.
  ASSERT_TRUE(TableMgr::store_parts.LoadTable(R"([{"KEY":8,"ITEM":5001,"VALUE":1},{"KEY":9,"ITEM":7000,"VALUE":70}])",
                                             false));
  EXPECT_EQ(TableMgr::store_parts.GetPrice(5001), 300);
  // KEY 1 exists only in the first text, where the reloaded row of this item has KEY 8, so the
  // whole row is kept and not just its price.
  EXPECT_EQ(TableMgr::store_parts.FindItem(5001)->KEY, 1);
  EXPECT_EQ(TableMgr::store_parts.GetPrice(7000), 70);
  // Item 5002 was in the first text but was never looked up, so nothing was kept for it and the
  // new rows have no match.
  EXPECT_EQ(TableMgr::store_parts.GetPrice(5002), 0);
}

TEST_F(StoreTablesTest, VipBoxesByGradeName) {
  ASSERT_TRUE(TableMgr::store_vip_box.LoadTable(
      R"([{"KEY":1,"NAME":"VIP1","INAPP_CODE_KEY":11},{"KEY":2,"NAME":"VIP1"},{"KEY":3,"NAME":""}])", false));
  EXPECT_EQ(TableMgr::store_vip_box.GetItemByVIPName("VIP1")->KEY, 1);
  EXPECT_EQ(TableMgr::store_vip_box.GetItemByVIPName("vip1"), nullptr) << "case-sensitive";
  EXPECT_EQ(TableMgr::store_vip_box.GetItemByVIPName(""), nullptr) << "an empty name never matches the empty row";
}

TEST_F(StoreTablesTest, AttributionReportTextsByPlatform) {
  ASSERT_TRUE(TableMgr::store_inapp.LoadTable(R"([
    {"KEY":1,"SDK":"p1","AOS":"aos_unknown","IOS":"iosid5900"},
    {"KEY":2,"SDK":"p1","AOS":"aosid12000","IOS":"ios_unknown"},
    {"KEY":3,"SDK":"p2","AOS":"aosid119000","IOS":"iosid119000"}])",
                                             false));
  struct Case {
    RuntimePlatform platform;
    const char* product;
    const char* text;
  };
  // Android reads the AOS id and the iPhone the IOS id. For p1 on Android the usable id is
  // aosid12000 in the second row, hence 12000; on the iPhone it is iosid5900 in the first. Another
  // platform gets the invalid text even though p1 has rows.
  for (const Case& c : {Case{RuntimePlatform::Android, "p1", "130_PYM Gift 12000"},
                        Case{RuntimePlatform::IPhonePlayer, "p1", "129_PYM Gift 5900"},
                        Case{RuntimePlatform::Android, "p2", "134_PYM Gift 119000"},
                        Case{RuntimePlatform::LinuxPlayer, "p1", "invalid purchase report p1"},
                        Case{RuntimePlatform::Android, "nope", "invalid purchase report nope"}}) {
    Engine::Application::SetPlatform(c.platform);
    EXPECT_EQ(TableMgr::store_inapp.GetProductAttributionReportText(c.product), c.text) << c.product;
  }
}

TEST_F(StoreTablesTest, NamesAndLimits) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":10,"ENG":"Deposit"},{"KEY":11,"ENG":"Shield"}])", false));
  ASSERT_TRUE(TableMgr::store_bank.LoadTable(R"([{"KEY":1,"_NAME":10,"MIN_CREDIT":5,"IS_USE":1}])", false));
  ASSERT_TRUE(TableMgr::store_buff.LoadTable(R"([{"KEY":1,"_NAME":11,"DEPART":3}])", false));
  // _NAME holds a string table key, so 10 becomes "Deposit" through str_table, which has to be
  // loaded as well.
  EXPECT_EQ(TableMgr::store_bank.GetItem(1)->NAME(), "Deposit");
  EXPECT_EQ(TableMgr::store_buff.GetItem(1)->NAME(), "Shield");
  ASSERT_TRUE(TableMgr::store_guild.LoadTable(R"([{"KEY":1,"BUY_LIMIT":2,"PLANET_KEY":"0"},{"KEY":2}])", false));
  EXPECT_TRUE(TableMgr::store_guild.GetItem(1)->HasLimit());
  // Row 2 has no BUY_LIMIT member, and an absent limit counts as none.
  EXPECT_FALSE(TableMgr::store_guild.GetItem(2)->HasLimit());
  EXPECT_EQ(TableMgr::store_guild.GetItem(1)->PLANET_KEY, "0");
  EXPECT_EQ(TableMgr::store_consume.RowInfo().Fields().size(), 11u);
  // Fields are indexed from 0 in declaration order, so a column added before ONESTORE breaks this
  // check.
  EXPECT_EQ(TableMgr::store_inapp.RowInfo().Fields()[5].Name(), "ONESTORE");
}

}  // namespace
