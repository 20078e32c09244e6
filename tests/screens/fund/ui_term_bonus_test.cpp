// The term bonus as the player meets it: products listed waiting first, the
// button of each product's state (receive, buy, renewal countdown, renewal
// purchase), a receipt then the list and the menu again, a purchase only on
// the platform's success, and the empty list's label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fund_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "core/util/text/string_format.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/term/ui_term_bonus.h"
#include "ui/kit/element_button.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"

namespace TermBonusTest {
namespace {

namespace TB = Zov::Scene::Ui::Content::Module::FundCenter::TermBonus;
namespace S = Zov::Scene::Ui::Content::StoreBM;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

// These paths are both the keys into `answers`, which sets the body a request gets back, and the
// entries expected from TakeCalls(), so a test pins which calls go out and in what order.
constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/datebonus/receive";
constexpr const char* kMenuReward = "/api/user/account/fund/menu_reward";
constexpr int64_t kNow = 1'800'000'000;  // 08:00:00 UTC

// Filled by position in the braced lists of the tests, so the field order matters: {4, 5, 2, 0} is
// product 4 with 5 days left, 2 receipts waiting and tag 0.
struct P {
  int id, left, receipt, tag;
};

// PRODUCT_KEY is made by writing the id's digits straight after 900, so product 1 sells under
// 9001, the number that the price and purchase checks look for. The daily amount is large on
// purpose: over 30 days it passes the 32-bit range.
std::string Products(const std::vector<P>& products) {
  std::string list;
  for (size_t i = 0; i < products.size(); ++i) {
    const auto& p = products[i];
    list += std::string(i ? "," : "") + R"({"ID":)" + std::to_string(p.id) + R"(,"NAME":"Term )" + std::to_string(p.id) +
            R"(","DESC":"Daily","BANNER":"term_1","PRODUCT_KEY":900)" + std::to_string(p.id) + R"(,"TAG":)" +
            std::to_string(p.tag) + R"(,"LEFTOVER_DAY":)" + std::to_string(p.left) + R"(,"RECEIPT_COUNT":)" +
            std::to_string(p.receipt) +
            R"(,"DAYS":30,"ITEM":[{"ITEM_ID":11010001,"AMOUNT":100000000}],"REFRESH_ITEM":[{"ITEM_ID":11010001,"AMOUNT":1}]})";
  }
  return R"({"status":0,"fund_list":[)" + list + "]}";
}

template <class C_>
bool Shown(const Ref<C_>& c) {
  // A null Ref counts as not shown, and so does an active widget under an inactive parent.
  // EXPECT_FALSE(Shown(x)) therefore also passes when x is missing.
  return c && c->sceneObject()->activeInHierarchy();
}

class TermBonusTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiTermBonus", "UiPopupRewardSubtitleGroupInfo"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    // With the setting at 3, a product with 2 days left is offered for renewal and one with 10
    // days left is not; the products of the state test sit on both sides of it.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"FINANCE_CENTER_COMMODITY_RENEWAL_DAYS","VALUE":"3"}])", false));
    // Sync is given ticks, ten million to the second, so the factor turns the Unix seconds of kNow
    // into that unit. The product, 1.8e16, still fits in 64 bits.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    auto& seams = S::StorePurchaseSeamsOf();
    seams.GetPurchasePriceStringByCulture = [](int32_t key) { return "$" + std::to_string(key); };
    seams.BuyProductEventID = [this](int32_t key, int32_t eventId, int32_t id, std::function<void(bool)> done) {
      bought.push_back(std::to_string(key) + "/" + std::to_string(eventId) + "/" + std::to_string(id));
      // The callback is kept, not run, so a test decides when the platform answers and whether the
      // purchase succeeded.
      receipt = std::move(done);
    };
  }
  void TearDown() override {
    // The seams outlive the test and the purchase hook captures `this`, so they must be replaced
    // before the fixture is destroyed.
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<TB::UiTermBonus> OpenPage() {
    auto page = Zov::UI_::OpenContent<TB::UiTermBonus>(std::string("Term"));
    // EXPECT rather than ASSERT, because the fatal macros cannot be used in a function that
    // returns a value. The caller must assert on the page before using it.
    EXPECT_TRUE(page);
    if (page) page->SetContent(200002);
    Settle();
    return page;
  }
  std::vector<std::string> bought;
  std::function<void(bool)> receipt;
};

TEST(TermBonusRules, WaitingDaysFirstThenFewerDaysLeftThenNewestAndTheCountdownToMidnight) {
  std::vector<TB::TermProduct> products(4);
  const int ids[] = {1, 2, 3, 4}, left[] = {10, 2, 10, 10}, receipt[] = {0, 0, 2, 0};
  for (int i = 0; i < 4; ++i) {
    products[static_cast<size_t>(i)].ID = ids[i];
    products[static_cast<size_t>(i)].LEFTOVER_DAY = left[i];
    products[static_cast<size_t>(i)].RECEIPT_COUNT = receipt[i];
  }
  std::vector<int> order;
  // Product 3 leads because it has 2 receipts waiting. Of the rest, product 2 has the fewest days
  // left, and the tie at 10 days between 4 and 1 goes to the higher ID.
  for (const auto& p : TB::TermBonusListOrder(products)) order.push_back(p.ID);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
  EXPECT_EQ(TB::TermBonusSecondsToMidnight(kNow), 16 * 3600) << "08:00 UTC";
  EXPECT_EQ(TB::TermBonusSecondsToMidnight(86'400 * 5), 86'400) << "at midnight: a whole day";
}

TEST_F(TermBonusTest, EachProductShowsTheButtonOfItsStateInListOrder) {
  // The answer lists the products as 1, 2, 3, 4, so the expected 4, 1, 3, 2 can only come from the
  // page's own sorting.
  answers[kList] = Products({{1, 0, 0, 1}, {2, 10, 0, 2}, {3, 2, 0, 3}, {4, 5, 2, 0}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_FALSE(Shown(page->labelEmpty));
  const auto slots = page->Slots();
  ASSERT_EQ(slots.size(), 4u);
  std::vector<int> order;
  for (const auto& s : slots) order.push_back(s->Info().ID);
  EXPECT_EQ(order, (std::vector<int>{4, 1, 3, 2}));

  // Days waiting: receive, whatever is left.
  EXPECT_TRUE(Shown(slots[0]->buttonReceive));
  EXPECT_EQ(slots[0]->labelReceive->text(), Zov::Text::Format(ToLocalize(102323), 2));
  EXPECT_FALSE(Shown(slots[0]->buttonBuy));
  // Not owned: the plain price, the daily caption, no gift.
  EXPECT_TRUE(Shown(slots[1]->buttonBuy));
  EXPECT_EQ(slots[1]->labelPrice->text(), "$9001");
  EXPECT_FALSE(Shown(slots[1]->labelRemainDay));
  EXPECT_FALSE(Shown(slots[1]->buttonGift));
  EXPECT_TRUE(Shown(slots[1]->spriteTagNew));
  // Fewer days than the renewal setting: the renewal price and the gift.
  EXPECT_TRUE(Shown(slots[2]->buttonBuy));
  EXPECT_EQ(slots[2]->labelPrice->text(), ToLocalize(102162) + " $9003");
  EXPECT_TRUE(Shown(slots[2]->buttonGift));
  EXPECT_TRUE(Shown(slots[2]->spriteTagBigSale));
  // Enough days: the renewal button counts down to midnight and takes no tap.
  EXPECT_TRUE(Shown(slots[3]->buttonRenewal));
  EXPECT_FALSE(slots[3]->buttonRenewal->isEnabled());
  const std::string countdown = slots[3]->labelRenewal->text();
  // The clock may move on by a second while the page settles, so both readings are accepted.
  EXPECT_TRUE(countdown == "16:00:00" || countdown == "15:59:59") << countdown;
  EXPECT_EQ(slots[3]->labelRemainDay->text(), Zov::Text::Format(ToLocalize(102322), 10));
  // The whole term's amount counts in 64 bits: 30 days x 100,000,000.
  EXPECT_EQ(slots[3]->labelRewardNumber[0]->text(), "3,000,000,000");
  EXPECT_FALSE(Shown(slots[3]->widgetRewards[1])) << "one item, one row";
}

TEST_F(TermBonusTest, AReceiptAsksForTheListAndAPurchaseOnlyOnTheStoresSuccess) {
  answers[kList] = Products({{4, 5, 2, 0}, {1, 0, 0, 0}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto slots = page->Slots();
  ASSERT_EQ(slots.size(), 2u);
  // Drops the calls made by opening the page, so that the next check sees only what the tap
  // caused.
  TakeCalls();
  Tap(slots[0]->buttonReceive);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kReceive, kList, kMenuReward}));
  // The receipt is the first of the three calls just checked, so its body is third from the end.
  EXPECT_NE(bodies[bodies.size() - 3].find(R"("fund_key":4)"), std::string::npos) << bodies[bodies.size() - 3];
  EXPECT_EQ(ui->toasts, V{ToLocalize(101919)});

  slots = page->Slots();
  Tap(slots[1]->buttonBuy);
  // Product key, event id given to SetContent, then product ID.
  EXPECT_EQ(bought, V{"9001/200002/1"});
  ASSERT_TRUE(receipt);
  receipt(false);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a failed purchase changes nothing";
  // The same callback is run again, this time with success; only then are the list and the menu
  // asked for.
  receipt(true);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kList, kMenuReward}));
}

TEST_F(TermBonusTest, AnEmptyListShowsTheEmptyLabel) {
  answers[kList] = R"({"status":0,"fund_list":[]})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_TRUE(Shown(page->labelEmpty));
  EXPECT_TRUE(page->Slots().empty());
}

}  // namespace
}  // namespace TermBonusTest
