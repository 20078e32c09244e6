// The catalyst market as the player uses it: the catalysts on sale in their
// market order, read once and again after the tables load again; one sale
// tile per unit held, the active convergence's units first and kept from
// sale; a sale confirmed by taps and
// answered by the server; a purchase short of moon stones sending nothing.
#include "screens/nuclear/catalyst/nuclear_catalyst_fixture.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_market.h"
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace NuclearCatalystTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
namespace CT = N::Catalytic;
using BuySell = N::PopUp::UiPopupCatalyticBuySell;

class CatalyticMarketFixture : public NuclearCatalystFixture {
 protected:
  // The catalyst page, its market tab tapped.
  Ref<N::UiNuclearCatalyticMarket> OpenMarket() {
    auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::nuclear);
    page = Zov::UI_::OpenContent<N::UiNuclearCatalyticMain>(module);
    Settle();
    if (!page) return {};
    TapTab(page->togglegroupMenu, 1);
    return page->CurrentOpenFrame().As<N::UiNuclearCatalyticMarket>();
  }
  void TapTab(const Ref<DevKit_::ToggleGroup_::ElementToggleGroup>& group, size_t index) {
    ASSERT_TRUE(group);
    ASSERT_GT(group->TogglesData().size(), index);
    Tap(group->TogglesData()[index]->Toggle);
  }
  static std::vector<std::pair<int32_t, bool>> Tiles(const Ref<N::UiNuclearCatalyticMarket>& market) {
    std::vector<std::pair<int32_t, bool>> tiles;
    for (const auto& tile : market->uiframeSellPage->VisibleItems()) tiles.emplace_back(tile->CatalystKey(), tile->IsEquip());
    return tiles;
  }
  Ref<N::UiNuclearCatalyticMain> page;
};

TEST_F(CatalyticMarketFixture, ThePurchaseListIsInMarketOrderAndReadOnce) {
  Module();
  MoonStones(49);
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  EXPECT_EQ(market->labelBronzePrice->text(), "49");
  EXPECT_TRUE(Shown(market->uiframePurchasePage));
  EXPECT_FALSE(Shown(market->uiframeSellPage));
  const auto rows = market->uiframePurchasePage->VisibleItems();
  V names;
  for (const auto& row : rows) names.push_back(row->labelName->text());
  EXPECT_EQ(names, (V{"Blue shard", "Gold shard", "Red shard"})) << "by the market's order; the grey shard is not on sale";
  EXPECT_EQ(rows[2]->labelGoldPrice->text() + "/" + rows[2]->labelSilverPrice->text(), "1/23");

  // Short of moon stones: where to get them, nothing sent.
  TakeCalls();
  Tap(rows[0]);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<BuySell>();
  ASSERT_TRUE(popup);
  Tap(popup->buttonBuy);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);

  // Enough: bought, the moon stones follow the answer.
  MoonStones(50);
  answers[kBuy] = Answer(ModuleJson("", R"("5001":1,"5002":1)"), 0);
  Tap(rows[0]);
  StepFrames(25);
  popup = Zov::UI_::GetTopPopup<BuySell>();
  ASSERT_TRUE(popup);
  Tap(popup->buttonBuy);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kBuy});
  EXPECT_TRUE(Sent(R"("item_key":"5002","module_id":"n")")) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(102138));
  EXPECT_EQ(market->labelBronzePrice->text(), "0");

  // Over to the sale sub-page and back: the same rows, not built again.
  TapTab(market->togglegroupMenu, 1);
  EXPECT_TRUE(Shown(market->uiframeSellPage));
  TapTab(market->togglegroupMenu, 0);
  EXPECT_EQ(market->uiframePurchasePage->VisibleItems(), rows);
}

// The tables are loaded again at each session start: the purchase list built
// before shows what they no longer hold, so it is built again once, at the
// next showing, with what they hold now.
TEST_F(CatalyticMarketFixture, ThePurchaseListIsReadAgainAfterTheTablesAreLoadedAgain) {
  Module();
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  ASSERT_EQ(market->uiframePurchasePage->VisibleItems().size(), 3u);
  TapTab(market->togglegroupMenu, 1);
  TB::Manager::store_parts.ResetTable();
  ASSERT_TRUE(TB::Manager::store_parts.LoadTable(
      R"([{"KEY":1,"SORT":3,"ITEM":5001,"SELL_TYPE":0,"VALUE":777},{"KEY":3,"SORT":2,"ITEM":5003,"SELL_TYPE":0,"VALUE":10000}])",
      false));
  TapTab(market->togglegroupMenu, 0);
  const auto rows = market->uiframePurchasePage->VisibleItems();
  V names;
  for (const auto& row : rows) names.push_back(row->labelName->text());
  EXPECT_EQ(names, (V{"Gold shard", "Red shard"})) << "the blue shard is no longer on sale";
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->labelSilverPrice->text() + "/" + rows[1]->labelBronzePrice->text(), "7/77")
      << "its price as the tables hold it now";
}

TEST_F(CatalyticMarketFixture, EachHeldUnitIsForSaleButTheActiveConvergencesUnits) {
  Module("42", {{"5001", 3}, {"5002", 1}});
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  TapTab(market->togglegroupMenu, 1);
  using Tile = std::pair<int32_t, bool>;
  EXPECT_EQ(Tiles(market), (std::vector<Tile>{{5001, true}, {5002, false}, {5001, false}, {5001, false}}))
      << "the unit in use first, then the rest by key, highest first";
  const auto first = market->uiframeSellPage->VisibleItems();
  EXPECT_TRUE(Shown(first[0]->spriteMounting));
  EXPECT_FALSE(Shown(first[1]->spriteMounting));

  TakeCalls();
  Tap(first[0]);
  StepFrames(25);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(102794));
  EXPECT_FALSE(Zov::UI_::GetTopPopup<BuySell>()) << "refused before any question";

  answers[kSell] = Answer(ModuleJson("42", R"("5001":3)"), 100);
  Tap(first[1]);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<BuySell>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->buttonSell));
  EXPECT_FALSE(Shown(popup->buttonBuy));
  EXPECT_EQ(popup->labelBronzePrice->text(), "50") << "the market price, for a sale too";
  Tap(popup->buttonSell);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSell});
  EXPECT_TRUE(Sent(R"("item_key":"5002","module_id":"n")")) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(102796));
  EXPECT_EQ(Tiles(market), (std::vector<Tile>{{5001, true}, {5001, false}, {5001, false}})) << "one tile fewer";
  EXPECT_EQ(market->uiframeSellPage->PoolCount(), 1u) << "tiles are parked, never destroyed";

  // Without an active convergence every unit is for sale.
  Module("", {{"5001", 2}});
  EXPECT_EQ(Tiles(market), (std::vector<Tile>{{5001, false}, {5001, false}}));

  // The tab opened again starts on the purchase sub-page. A switch to the
  // crafting tab only hides the market frame and a switch back brings it
  // back; it is opened again on a later opening of the page.
  ASSERT_TRUE(Shown(market->uiframeSellPage));
  page->Close();
  Settle();
  market = OpenMarket();
  ASSERT_TRUE(market);
  EXPECT_TRUE(Shown(market->uiframePurchasePage));
  EXPECT_FALSE(Shown(market->uiframeSellPage));
}

// A confirmed sale is the player's whatever is open when its answer comes:
// the confirmation still shows after the catalyst page was left.
TEST_F(CatalyticMarketFixture, ASaleAnsweredAfterThePageClosedStillToastsItsSuccess) {
  Module("", {{"5002", 1}});
  auto market = OpenMarket();
  ASSERT_TRUE(market);
  TapTab(market->togglegroupMenu, 1);
  const auto tiles = market->uiframeSellPage->VisibleItems();
  ASSERT_EQ(tiles.size(), 1u);
  Tap(tiles[0]);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<BuySell>();
  ASSERT_TRUE(popup);
  TakeCalls();
  ui->toasts.clear();
  unanswered.insert(kSell);
  Tap(popup->buttonSell);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSell});
  AnswerAfterClosing(page, Answer(ModuleJson("", ""), 100));
  EXPECT_NE(std::find(ui->toasts.begin(), ui->toasts.end(), ToLocalize(102796)), ui->toasts.end());
}

}  // namespace
}  // namespace NuclearCatalystTest
