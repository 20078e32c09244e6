// The guild bank as a member uses it: a deposit's sliders held to today's
// limit before the bank's total, the lower labels and the greyed button
// following the selection, the transport order with its exact fields, and
// the withdrawal page without a slider for what is not stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_war_records.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/content/guild/guild_building/ui_guild_building_fleet_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_storage.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildStorageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GB = Zov::Scene::Ui::Content::Guild::GuildBuilding;
using Engine::Ref;
using V = std::vector<std::string>;
using Bank = GB::UiGuildBuildingStorage;

TEST(GuildStorageLimits, TodaysLimitIsCheckedBeforeTheBanksTotal) {
  struct Case {
    const char* what;
    int64_t dailyCurrent, dailyMax, stored, totalMax, selected, excess;
  } cases[] = {
      {"500 more with 1900 of 2000 today: 400 too many", 1900, 2000, 0, 1'000'000, 500, 400},
      {"exactly today's limit passes", 1900, 2000, 0, 1'000'000, 100, 0},
      {"within today, past the total", 0, 10'000, 900, 1'000, 200, 100},
      {"exactly the total passes", 0, 10'000, 900, 1'000, 100, 0},
      {"past both: today's excess, not the total's", 1950, 2000, 900, 1'000, 300, 250},
      {"amounts past 2^31 do not wrap", 3'000'000'000, 5'000'000'000, 0, 9'000'000'000, 2'500'000'000, 500'000'000},
      // A stored amount held to the 64-bit range plus a selection stays held, not wrapped negative.
      {"held stock plus a selection", 0, 10'000, INT64_MAX, 1'000, 200, INT64_MAX - 1'000},
      {"held day total plus a selection", INT64_MAX, 2'000, 0, 1'000, 200, INT64_MAX - 2'000},
      {"a negative limit does not wrap the excess", 0, INT64_MIN, 0, 1'000, 1, INT64_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GB::StorageSaveExcess(c.dailyCurrent, c.dailyMax, c.stored, c.totalMax, c.selected), c.excess);
  }
}

// A bank member row's total: whole amounts, and a server value past 64 bits
// held to the range instead of wrapping the sum negative.
TEST(GuildBankStockTotal, WholeAmountsHeldToTheRange) {
  P::GuildStorageInfo record;
  record.stock["mineral"] = 1200.9;
  record.stock["metal"] = 300.2;
  EXPECT_EQ(GB::UiGuildBuildingFleetInfo::StockTotal(record), 1500);
  record.stock["gas"] = 1e300;
  EXPECT_EQ(GB::UiGuildBuildingFleetInfo::StockTotal(record), INT64_MAX);
}

// One stored amount as a bank row shows it and adds it up: its whole part,
// and a value no 64-bit number holds is held to the range, never converted.
TEST(GuildBankStockTotal, EachAmountsWholePartHeldToTheRange) {
  constexpr double kTwoTo62 = 4611686018427387904.0;
  constexpr double kTwoTo63 = 9223372036854775808.0;
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    double amount;
    int64_t whole;
  } cases[] = {
      {"a fraction is dropped", 10.9, 10},
      {"a negative fraction goes toward zero", -5.5, -5},
      {"2^62 is held exactly", kTwoTo62, int64_t{1} << 62},
      {"the last double below 2^63", 9223372036854774784.0, 9223372036854774784LL},
      {"2^63 is one past the range", kTwoTo63, INT64_MAX},
      {"1e300", 1e300, INT64_MAX},
      {"infinity", inf, INT64_MAX},
      {"-2^63 is the lowest value itself", -kTwoTo63, INT64_MIN},
      {"-1e300", -1e300, INT64_MIN},
      {"minus infinity", -inf, INT64_MIN},
      {"NaN counts as nothing", std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GB::UiGuildBuildingFleetInfo::WholeStock(c.amount), c.whole);
    P::GuildStorageInfo record;
    record.stock["mineral"] = c.amount;
    record.stock["metal"] = 0.5;
    EXPECT_EQ(GB::UiGuildBuildingFleetInfo::StockTotal(record), c.whole) << "the total of it and half a unit";
  }
  // Two held amounts do not wrap the total.
  P::GuildStorageInfo record;
  record.stock["mineral"] = 1e300;
  record.stock["gas"] = kTwoTo62;
  EXPECT_EQ(GB::UiGuildBuildingFleetInfo::StockTotal(record), INT64_MAX);
  record.stock["mineral"] = -inf;
  record.stock["gas"] = -kTwoTo62;
  EXPECT_EQ(GB::UiGuildBuildingFleetInfo::StockTotal(record), INT64_MIN);
}

class GuildStorageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildBuildingStorage"});
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_BANK_SAVE_DAILY","VALUE":"2000","TYPE":"int"},)"
        R"({"KEY":"GUILD_BANK_SAVE_DAILY_INCREASE","VALUE":"100","TYPE":"int"},)"
        R"({"KEY":"GUILD_BANK_WALKER_SPEED","VALUE":"1","TYPE":"float"}])",
        false));
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = 5000;
    r->metal.resource_type = "metal";
    r->metal.normal = 800;
    Zov::Data::Manager::UpdateSourceData({r});
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<Bank> OpenBank(Bank::ActionType type, const P::GuildStorageMyStockInfo& stock) {
    auto page = Zov::UI_::OpenContent<Bank>(std::string("Guild bank"));
    if (page) page->SetContent(type, "gb-2", Engine::Vector2Int(10, 20), stock);
    StepFrames(3);
    return page;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(GuildStorageTest, ADepositIsHeldToTodaysLimitAndSendsWhatTheSlidersHold) {
  P::GuildStorageMyStockInfo stock;
  stock.last_date_stock = 1900;
  stock.stock_data["mineral"] = 300;
  stock.storage_max_stock = 1'000'000;
  auto page = OpenBank(Bank::ActionType::Save, stock);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->daily_max, 2000) << "level 0: the daily setting alone";
  ASSERT_EQ(page->SliderResourceList.size(), 4u);
  auto mineral = page->SliderResourceList[0];
  ASSERT_TRUE(Shown(mineral));
  EXPECT_EQ(mineral->max(), 5000) << "the member's normal mineral";
  EXPECT_EQ(page->LabelDaily->text(), "1.9K / 2K");

  mineral->SetValue(500, true);  // the player drags the bar to 500
  StepFrames(2);
  EXPECT_EQ(mineral->value(), 100) << "today's total meets the limit";
  EXPECT_EQ(page->ResourceBottomList[0]->text(), "300 + 100");
  EXPECT_EQ(page->LabelDaily->text(), "2K / 2K");
  EXPECT_EQ(page->LabelSaveTotal->text(), "400 / 1M");

  TakeCalls();
  Tap(page->BtnSave->GetComponent<DevKit_::Button_::ElementButton>());
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/account/battle/depart_guild_storage"});
  const std::string& body = bodies.back();
  for (const char* field : {R"("is_retrieve":false)", R"("destination":[10,20])", R"("target_entity_id":"gb-2")",
                            R"("mineral":100)", R"("metal":0)"}) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
  EXPECT_FALSE(page->IsOpened()) << "the order closes the page";
}

TEST_F(GuildStorageTest, TheBanksTotalHoldsWhenTodayStillHasRoom) {
  P::GuildStorageMyStockInfo stock;
  stock.stock_data["mineral"] = 900;
  stock.storage_max_stock = 1000;
  auto page = OpenBank(Bank::ActionType::Save, stock);
  ASSERT_TRUE(page);
  page->SliderResourceList[1]->SetValue(600, true);
  StepFrames(2);
  EXPECT_EQ(page->SliderResourceList[1]->value(), 100);
  EXPECT_EQ(page->LabelSaveTotal->text(), "1K / 1K");
}

TEST_F(GuildStorageTest, AWithdrawalOffersOnlyWhatIsStored) {
  P::GuildStorageMyStockInfo stock;
  stock.stock_data["mineral"] = 250;
  auto page = OpenBank(Bank::ActionType::Return, stock);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->SliderResourceList[0]));
  EXPECT_EQ(page->SliderResourceList[0]->max(), 250);
  EXPECT_FALSE(Shown(page->SliderResourceList[1])) << "no metal stored: labels but no slider";
  EXPECT_TRUE(Shown(page->ResourceBottomList[1]));
  EXPECT_FALSE(Shown(page->DailyMaximumInfo));
  EXPECT_TRUE(Shown(page->ReturnNoticeInfo));
  page->SliderResourceList[0]->SetValue(50, true);
  StepFrames(2);
  EXPECT_EQ(page->ResourceBottomList[0]->text(), "5000 + 50");
  TakeCalls();
  Tap(page->BtnReturn->GetComponent<DevKit_::Button_::ElementButton>());
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/account/battle/depart_guild_storage"});
  EXPECT_NE(bodies.back().find(R"("is_retrieve":true)"), std::string::npos) << bodies.back();
}

// A stored amount the server writes past what 64 bits hold is held to the
// range instead of wrapping into a negative stock.
TEST_F(GuildStorageTest, AStoredAmountOutOfRangeIsHeldToTheRange) {
  P::GuildStorageMyStockInfo stock;
  stock.stock_data["mineral"] = 1e300;
  stock.stock_data["metal"] = -5.5;
  auto page = OpenBank(Bank::ActionType::Return, stock);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->saved_resource_list[0], INT64_MAX);
  EXPECT_EQ(page->saved_resource_list[1], -5) << "the whole part";
  EXPECT_FALSE(Shown(page->SliderResourceList[1])) << "nothing stored: no slider";
}

// Two stored amounts held to the range: the total past the bank's room gives
// the dragged slider back to 0, and the labels show that state (held, not
// wrapped), although the slider had nothing to give back at its floor.
TEST_F(GuildStorageTest, TwoHeldAmountsFillTheBankAndADepositGivesEverythingBack) {
  P::GuildStorageMyStockInfo stock;
  stock.stock_data["mineral"] = 1e300;
  stock.stock_data["gas"] = 1e300;
  stock.storage_max_stock = 1000;
  auto page = OpenBank(Bank::ActionType::Save, stock);
  ASSERT_TRUE(page);
  auto metal = page->SliderResourceList[1];
  ASSERT_TRUE(Shown(metal));
  metal->SetValue(500, true);
  StepFrames(2);
  EXPECT_EQ(metal->value(), 0) << "the bank has no room";
  EXPECT_EQ(page->ResourceBottomList[1]->text(), "0");
  EXPECT_EQ(page->LabelDaily->text(), "0 / 2K") << "the selection given back is not counted for today";
  const std::string total = page->LabelSaveTotal->text();
  EXPECT_EQ(total.substr(total.size() - 5), " / 1K") << total;
  EXPECT_NE(total[0], '-') << "held, not wrapped: " << total;
}

// A withdrawal the server refuses leaves the member's resources as they
// were shown; one it accepts shows the amounts of its answer.
TEST_F(GuildStorageTest, AWithdrawalTheServerRefusesChangesNothingShown) {
  for (const bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    answers["/api/user/account/battle/depart_guild_storage"] =
        accepted ? R"({"status":0,"resources":{"mineral":{"normal":5050,"protection":0}}})" : R"({"status":4})";
    P::GuildStorageMyStockInfo stock;
    stock.stock_data["mineral"] = 250;
    auto page = OpenBank(Bank::ActionType::Return, stock);
    ASSERT_TRUE(page);
    page->SliderResourceList[0]->SetValue(50, true);
    StepFrames(2);
    TakeCalls();
    Tap(page->BtnReturn->GetComponent<DevKit_::Button_::ElementButton>());
    Settle();
    ASSERT_EQ(TakeCalls(), V{"/api/user/account/battle/depart_guild_storage"});
    auto resources = Zov::Data::Manager::Common::Resources();
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->GetNormal(Zov::Data::EResourceType::mineral), accepted ? 5050 : 5000);
  }
}

}  // namespace
}  // namespace GuildStorageTest
