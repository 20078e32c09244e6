// The advance auth pass as the player meets it: the banner's one action by
// the pass's state, the rewards only while it is not bought, the five
// privileges with their help, a receipt then the pass and the marks again,
// and a purchase that asks for the pass and the modules only on success.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/fund_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/advance/ui_advance_auth.h"
#include "ui/kit/element_button.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace AdvanceAuthTest {
namespace {

namespace AA = Zov::Scene::Ui::Content::Module::FundCenter::AdvanceAuth;
namespace S = Zov::Scene::Ui::Content::StoreBM;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

// These paths serve both as keys for the prepared answers and as the expected entries in the
// recorded calls.
constexpr const char* kList = "/api/user/account/fund/list";
constexpr const char* kReceive = "/api/user/account/fund/auth/receive";
constexpr const char* kReward = "/api/user/account/fund/reward";
constexpr const char* kRefresh = "/api/user/account/refresh/flag";
// A fixed clock keeps the tests independent of the day they run. SetUp multiplies it by 10'000'000
// for Timer::Sync, which gives 18'000'000'000'000'000 and still fits in 64 bits.
constexpr int64_t kNow = 1'800'000'000;

// Builds a list answer with a single pass, varying just what decides the page's state. ID 41 and
// product 8001 come back in the purchase check, and ITEM 10 is the reward group that SetUp loads.
std::string Pass(int isBuy, int left, int receipt) {
  return R"({"status":0,"fund_list":[{"ID":41,"PRODUCT_KEY":8001,"IS_BUY":)" + std::to_string(isBuy) +
         R"(,"LEFTOVER_DAY":)" + std::to_string(left) + R"(,"RECEIPT_COUNT":)" + std::to_string(receipt) +
         R"(,"ITEM":10,"REFRESH_ITEM":10}]})";
}

// A null reference counts as not shown. The check takes the parents into account, so a button that
// is on under a hidden parent is not shown either.
template <class C_>
bool Shown(const Ref<C_>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

// Fixture that puts a fake store and a prepared pass list behind the page. Tests choose the pass
// through the list's answer, and play the store's part by calling the callback kept in receipt.
class AdvanceAuthTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiAdvanceAuth", "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":101939}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":10,"GROUP1":100}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(R"([{"KEY":100001,"CODE":100,"ITEM":11010001,"NUM":5}])", false));
    // The refresh gift is checked against this setting: it shows with 2 days left and is hidden
    // with 9.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"FINANCE_CENTER_COMMODITY_RENEWAL_DAYS","VALUE":"4"}])", false));
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    auto& seams = S::StorePurchaseSeamsOf();
    seams.GetPurchasePriceStringByCulture = [](int32_t key) { return "$" + std::to_string(key); };
    // Nothing is completed here: the purchase is noted as key/event/id and its callback kept, so a
    // test decides when and how the store answers. The lambda holds this, so it must not outlive
    // the fixture.
    seams.BuyProductEventID = [this](int32_t key, int32_t eventId, int32_t id, std::function<void(bool)> done) {
      bought.push_back(std::to_string(key) + "/" + std::to_string(eventId) + "/" + std::to_string(id));
      receipt = std::move(done);
    };
  }
  void TearDown() override {
    // Puts default seams back, since the ones from SetUp point into this fixture.
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::item_group_reward.dicData.Clear();
    Zov::Table::Manager::item_group.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The answer is set before SetContent, which leads to the request for the list. EXPECT is used
  // because ASSERT cannot return from a function with a value; the page may therefore be null, and
  // callers check it.
  Ref<AA::UiAdvanceAuth> OpenPage(const std::string& pass) {
    answers[kList] = pass;
    auto page = Zov::UI_::OpenContent<AA::UiAdvanceAuth>(std::string("Auth"));
    EXPECT_TRUE(page);
    if (page) page->SetContent(200007);
    Settle();
    return page;
  }
  std::vector<std::string> bought;
  // Empty until a purchase starts, and calling an empty std::function throws, so tests assert it
  // first. It is kept after a call and can be called again.
  std::function<void(bool)> receipt;
};

// Checks the rule without a page. A waiting reward wins with 10 days left as well as with 0;
// without one, 0 days means buy, 2 still means renew now, and 3 is where the countdown begins.
TEST(AdvanceAuthRules, WaitingRewardsComeFirstThenBuyRenewAndTheCountdown) {
  struct Case {
    int left, receipt;
    AA::AdvanceAction action;
  } cases[] = {
      {10, 1, AA::AdvanceAction::Receive}, {0, 0, AA::AdvanceAction::Buy},      {2, 0, AA::AdvanceAction::RenewBuy},
      {3, 0, AA::AdvanceAction::RenewAfter}, {0, 2, AA::AdvanceAction::Receive},
  };
  for (const auto& c : cases) {
    AA::AdvanceProduct info;
    info.LEFTOVER_DAY = c.left;
    info.RECEIPT_COUNT = c.receipt;
    EXPECT_EQ(AA::AdvanceActionOf(info), c.action) << c.left << "/" << c.receipt;
  }
}

TEST_F(AdvanceAuthTest, APassNotBoughtShowsItsRewardsAndBuysOnlyOnTheStoresSuccess) {
  auto page = OpenPage(Pass(0, 0, 0));
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->widgetRoot));
  EXPECT_TRUE(Shown(page->uiframeItem));
  // The pass's ITEM 10 leads to GROUP1 100, whose one item_group row names item 11010001, hence a
  // single entry with the name 101939.
  ASSERT_EQ(page->uiframeItem->Items().size(), 1u);
  EXPECT_EQ(page->uiframeItem->Items()[0]->labelName->text(), ToLocalize(101939));
  auto banner = page->uiframeBanner;
  EXPECT_TRUE(Shown(banner->buttonBuy));
  EXPECT_EQ(banner->labelPrice->text(), "$8001");
  EXPECT_FALSE(Shown(banner->labelDays));
  EXPECT_FALSE(Shown(banner->buttonRefreshGift));
  const auto rows = page->uiframeList->Rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->labelTitle->text(), ToLocalize(101970));
  EXPECT_EQ(rows[4]->spriteIcon->spriteName, "icon_privileges_luckybox");
  Tap(rows[1]->buttonHelp);
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(101973));
  Tap(box->buttonOk);
  StepFrames(25);

  // Clears the calls made while opening, otherwise the check for no calls after a failed purchase
  // could not hold.
  TakeCalls();
  Tap(banner->buttonBuy);
  // Product key and pass ID come from the list's answer; 200007 in the middle is the value given
  // to SetContent.
  EXPECT_EQ(bought, V{"8001/200007/41"});
  ASSERT_TRUE(receipt);
  // The same callback is answered twice, first as a failure and then as a success, to show that
  // the requests depend on the result and not on the tap.
  receipt(false);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  receipt(true);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kList, kRefresh}));
  // The refresh call is the later of the two, so its body is the last one recorded.
  EXPECT_NE(bodies.back().find(R"("refresh_flag":1)"), std::string::npos) << bodies.back();
}

TEST_F(AdvanceAuthTest, ABoughtPassOffersItsRenewalAndAWaitingRewardIsReceived) {
  auto page = OpenPage(Pass(1, 2, 0));
  ASSERT_TRUE(page);
  auto banner = page->uiframeBanner;
  EXPECT_FALSE(Shown(page->uiframeItem)) << "bought: no reward frame";
  EXPECT_TRUE(Shown(banner->buttonRenewBuy));
  EXPECT_EQ(banner->labelRenewBuy->text(), ToLocalize(102162));
  EXPECT_TRUE(Shown(banner->buttonRefreshGift)) << "2 days left, the setting says 4";
  EXPECT_EQ(banner->labelDays->text(), Zov::Text::Format(ToLocalize(102322), 2));

  // The same page is filled again, so the buttons of the former state must go away too. With 9
  // days left the pass is past the renew-now range and above the setting of 4.
  answers[kList] = Pass(1, 9, 0);
  page->SetContent(200007);
  Settle();
  EXPECT_TRUE(Shown(banner->buttonRenewAfter));
  EXPECT_FALSE(Shown(banner->buttonRefreshGift));

  // The days stay at 9 and just the receipt count changes, so the switch to the receive button
  // comes from the count alone.
  answers[kList] = Pass(1, 9, 2);
  page->SetContent(200007);
  Settle();
  ASSERT_TRUE(Shown(banner->buttonReceived));
  EXPECT_EQ(banner->labelReceived->text(), Zov::Text::Format(ToLocalize(102323), 2));
  TakeCalls();
  Tap(banner->buttonReceived);
  Settle();
  // The order matters: the receipt is sent first, then the pass is read again, and the marks come
  // last.
  EXPECT_EQ(TakeCalls(), (V{kReceive, kList, kReward}));
  EXPECT_EQ(ui->toasts, V{ToLocalize(101980)});
}

// The pass and the fund centre's marks are read again after a receipt even
// when the player leaves the page before the pass's list answers.
TEST_F(AdvanceAuthTest, AReceiptStillRefreshesTheMarksWhenThePageClosedBeforeThePassListAnswered) {
  auto page = OpenPage(Pass(1, 9, 2));
  ASSERT_TRUE(page);
  auto banner = page->uiframeBanner;
  ASSERT_TRUE(Shown(banner->buttonReceived));
  // The pass's list goes unanswered until the test answers it.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    // Skips the scheme and host: with four letters each, "://" is found at 4, the search starts at
    // 7 and the path begins at 11.
    const std::string path = r.url.substr(r.url.find('/', r.url.find("://") + 3));
    calls.push_back(path);
    if (path == kList) return std::nullopt;
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  TakeCalls();
  Tap(banner->buttonReceived);
  Settle();
  // No request for the marks yet: it waits for the pass's list, which is still pending.
  ASSERT_EQ(TakeCalls(), (V{kReceive, kList}));
  page->Close();
  StepFrames(3);
  ASSERT_FALSE(page->IsOpened());
  // The list was the last request sent, so the last index is the pending one. It is answered after
  // the page has closed.
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(Pass(1, 9, 0)));
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReward}) << "the fund centre's marks follow the receipt";
}

// The privilege list's top edge follows what shows above it: 8 units under
// the rewards while the pass is not bought, 8 under the banner once it is;
// its title and its first privilege come along.
TEST_F(AdvanceAuthTest, ThePrivilegeListSitsUnderTheRewardsThenUnderTheBannerOnceBought) {
  auto page = OpenPage(Pass(0, 0, 0));
  ASSERT_TRUE(page);
  const auto root = page->widgetRoot->transform();
  // Sides are measured relative to the page's root so that different widgets can be compared;
  // index 1 is the top edge and 3 the bottom. The y axis points up, so a lower edge has a smaller
  // value.
  const auto top = [&root](const auto& c) { return c->sceneObject()->template GetComponent<Widgets::Widget>()->GetSides(root)[1].y; };
  const auto bottom = [&root](const auto& c) { return c->sceneObject()->template GetComponent<Widgets::Widget>()->GetSides(root)[3].y; };
  const auto list = page->uiframeList;
  ASSERT_EQ(list->Rows().size(), 5u);
  // Reads the rows anew at each call, because the purchase fills the page again and an earlier row
  // might no longer be the one in use.
  const auto firstRowTop = [&] { return top(list->Rows()[0]); };
  EXPECT_FLOAT_EQ(top(list), bottom(page->uiframeItem) - 8) << "under the rewards";
  // Taken before the purchase, as the checks at the end compare the new layout with these values.
  const float listTop = top(list), listBottom = bottom(list);
  const float titleGap = listTop - top(list->labelTitle), rowGap = listTop - firstRowTop();
  EXPECT_GE(titleGap, 0);
  EXPECT_GT(rowGap, titleGap) << "the privileges start under the title";

  Tap(page->uiframeBanner->buttonBuy);
  ASSERT_TRUE(receipt);
  // Must be changed before the receipt is answered, since a successful purchase asks for the list
  // again and the page then takes the bought state from it.
  answers[kList] = Pass(1, 30, 0);
  receipt(true);
  Settle();
  ASSERT_FALSE(Shown(page->uiframeItem));
  EXPECT_FLOAT_EQ(top(list), bottom(page->uiframeBanner) - 8) << "under the banner";
  // A larger y is higher up. With the top raised and the bottom unchanged, the list grows instead
  // of sliding up.
  EXPECT_GT(top(list), listTop) << "moved up into the rewards' place";
  EXPECT_FLOAT_EQ(bottom(list), listBottom) << "its bottom stays";
  // The gaps are compared instead of positions, since title and rows must move by the same
  // distance as the top edge.
  EXPECT_FLOAT_EQ(top(list) - top(list->labelTitle), titleGap) << "the title follows the top edge";
  EXPECT_FLOAT_EQ(top(list) - firstRowTop(), rowGap) << "so does the first privilege";
}

}  // namespace
}  // namespace AdvanceAuthTest
