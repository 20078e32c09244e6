// The black market as the player meets it: the page asks for its module on
// waking, shows the refresh it can make, renews free at once and for credits
// after the box, greys the button when no refresh is left, buys an offer
// through its popup, keeps the offers in slot order and re-picks the
// discount showcase.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "core/time/timer.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_pool.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/blackmarket/ui_black_market.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace BlackMarketTest {
namespace {

namespace BM = Zov::Scene::Ui::Content::Module::BlackMarket;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

constexpr const char* kRefresh = "/api/user/account/refresh/module";
constexpr const char* kRenewal = "/api/user/station/blackmarket/renewal";
constexpr const char* kTrade = "/api/user/station/blackmarket/trade";
// The same id is written out in ModuleJson and in the expected request bodies, so a change here
// has to be made there too.
constexpr const char* kModuleId = "bm-1";
// In seconds, as is next_refresh_time; SetUp turns it into 100 ns ticks for the timer.
constexpr int64_t kNow = 1'800'000'000;

struct Offer {
  int slotItem;  // the item key
  // The discount tier, with 0 the best. Tiers 0 and 1 show the great-discount mark and play an
  // effect; 2 is an ordinary one.
  int rate;
  int original;
  int discount;
  const char* currency;
  bool soldOut;
};

// Writes the module as the server's JSON. The offers carry no slot of their own, so their slot is
// their place in the array, and NUM is fixed at 2, which is where the "X 2" of the labels comes
// from.
std::string ModuleJson(int freeCount, int paidCount, int pay, const std::vector<Offer>& offers) {
  std::string items;
  for (size_t i = 0; i < offers.size(); ++i) {
    const auto& o = offers[i];
    items += std::string(i ? "," : "") + R"({"item_data":{"KEY":1,"ITEM":)" + std::to_string(o.slotItem) +
             R"(,"NUM":2,"KIND":0,"LEVEL":0,"SELL_TYPE":0},"discount_rate":)" + std::to_string(o.rate) +
             R"(,"original_price":)" + std::to_string(o.original) + R"(,"discount_price":)" +
             std::to_string(o.discount) + R"(,"resource_type":")" + o.currency + R"(","sold_out":)" +
             (o.soldOut ? "true" : "false") + "}";
  }
  // The next refresh is 1 h, 1 min and 1 s ahead, so the countdown test has to step past 3661 s to
  // reach its end.
  return R"({"module_id":"bm-1","module_type":"blackmarket","level":1,"next_refresh_time":)" +
         std::to_string(kNow + 3661) + R"(,"free_refresh_count":)" + std::to_string(freeCount) + R"(,"paid_refresh_count":)" +
         std::to_string(paidCount) + R"(,"refresh_credit_value":)" + std::to_string(pay) +
         R"(,"black_market_items":[)" + items + "]}";
}

// False for a null reference as well as for a widget that is inactive itself or through a parent.
template <class C_>
bool Shown(const Ref<C_>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

// Loads the small tables the page reads, sets the clock and the player's resources, and supplies
// the module. A test calls Module first and OpenPage after it, since the page is opened on the
// registered module.
class BlackMarketTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiBlackMarket", "UiPopupBlackMarketBuyItem", "UiTopResource", "MessageBox"});
    // CASH is the unit price the showcase starts from, and GRADE picks the background of the
    // item's icon: grade 3 gives Bg_icontier_03.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":101939,"GRADE":3,"CASH":1000},{"KEY":11010002,"_NAME":102187,"GRADE":1,"CASH":10}])",
        false));
    // The showcase test expects the second row: 3 pieces at 1000 make 3000, and the 15 percent
    // configured below brings that to 2550.
    ASSERT_TRUE(T::Manager::store_blackmarket.LoadTable(
        R"([{"KEY":1,"ITEM":11010002,"NUM":1,"KIND":0,"SELL_TYPE":0},{"KEY":2,"ITEM":11010001,"NUM":3,"KIND":5,"SELL_TYPE":5}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"BLACKMARKET_ROTATION","VALUE":"5"},{"KEY":"BLACKMARKET_RATE0_DISCOUNT","VALUE":"15"}])", false));
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    // Enough to pay for any of the gold or metal offers, the dearest being 2000 gold and 400
    // metal; a test that needs a shortage posts smaller amounts.
    Resources(100000, 5000);
  }
  void TearDown() override {
    // Tables and manager are shared by the whole test program, so they are emptied for the next
    // test.
    T::Manager::item_base.dicData.Clear();
    T::Manager::store_blackmarket.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Posts a new resource record through the manager, as an update from the server would, so it can
  // also be called while a page is open to change what the player can afford.
  static void Resources(int64_t gold, int64_t metal) {
    auto r = std::make_shared<P::Resource>();
    r->gold = gold;
    r->metal.resource_type = "metal";
    r->metal.normal = metal;
    Zov::Data::Manager::UpdateSourceData({r});
  }
  // The module as the server sends it: registered at start-up, then posted
  // by the answers.
  void Module(int freeCount, int paidCount, int pay, const std::vector<Offer>& offers) {
    // Refresh, renewal and trade all answer with the same module, so the page looks alike after
    // each of them. A test that wants a different result replaces that one answer after calling
    // this.
    answers[kRefresh] = R"({"status":0,"module":)" + ModuleJson(freeCount, paidCount, pay, offers) + "}";
    answers[kRenewal] = answers[kRefresh];
    answers[kTrade] = answers[kRefresh];
    // The registered record has only its id, type and level. The counts, the price and the offers
    // reach the page through the answer to its own refresh call.
    auto record = std::make_shared<P::blackmarket_module>();
    record->module_id = kModuleId;
    record->module_type = "blackmarket";
    record->level = 1;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  Ref<BM::UiBlackMarket> OpenPage() {
    auto module = Zov::Data::Manager::Module::Get(kModuleId);
    auto page = Zov::UI_::OpenContent<BM::UiBlackMarket>(module, Zov::Data::EResourceType::mineral);
    // An ASSERT cannot be used in a function that returns a value, so a failure is only noted here
    // and each test asserts on the returned page.
    EXPECT_TRUE(page);
    // Lets the refresh sent on waking be answered, so the tests read labels that are already
    // filled.
    Settle();
    return page;
  }
  // Empty when no message box is on top, which the tests use to show that nothing was asked.
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
  // Covers the three tiers, three currencies and a sold-out offer in one list. Only the gold one
  // shows a crossed-out price.
  static std::vector<Offer> ThreeOffers() {
    return {{11010001, 0, 3000, 2000, "gold", false},
            {11010002, 1, 500, 400, "metal", false},
            {11010001, 2, 800, 700, "mineral", true}};
  }
};

// The unit price is discounted and cut first and multiplied by the count afterwards: 10 less 33
// percent is 6.7, cut to 6, and 7 of them cost 42, where cutting the total would give 46. In the
// last case the unit grows to about 8e18, which still fits 64 bits, but ten of them do not.
TEST(BlackMarketPrices, TheShowcaseCutsTheUnitPriceTowardZeroAndCountsIn64Bits) {
  struct Case {
    int32_t cash, num;
    float rate;
    int64_t discounted, original;
  } cases[] = {
      {1000, 3, 15.0f, 2550, 3000},
      {1000, 3, 0.0f, 3000, 3000},
      {999, 1, 15.0f, 849, 999},    // 849.15 cut to 849
      {10, 7, 33.0f, 42, 70},       // 6.7 cut to 6, then times 7
      {2'000'000'000, 3, 0.0f, 6'000'000'000, 6'000'000'000},
      // A settings' discount that raises the unit past what a count of
      // them holds: the total is held at the end of the range.
      {2'000'000'000, 10, -4e11f, std::numeric_limits<int64_t>::max(), 20'000'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    const auto price = BM::BlackMarketShowcasePrice(c.cash, c.num, c.rate);
    EXPECT_EQ(price.discounted, c.discounted);
    EXPECT_EQ(price.original, c.original);
  }
  EXPECT_EQ(BM::BlackMarketShowcaseCurrency(5), Zov::Data::EResourceType::gold);
  EXPECT_EQ(BM::BlackMarketShowcaseCurrency(2), Zov::Data::EResourceType::metal);
  // Sell type 0 draws a currency at random, so no single value can be expected; the repeats check
  // that the draw stays within 1 to 5.
  for (int i = 0; i < 50; ++i) {
    const int drawn = static_cast<int>(BM::BlackMarketShowcaseCurrency(0));
    EXPECT_TRUE(drawn >= 1 && drawn <= 5) << drawn;
  }
}

TEST_F(BlackMarketTest, WakingAsksForTheModuleAndAFreeRefreshRenewsAtOnce) {
  Module(1, 3, 50, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Reads calls without emptying it, which is why TakeCalls comes before the tap below.
  ASSERT_EQ(calls, V{kRefresh});
  EXPECT_NE(bodies.back().find(R"("module_type":"blackmarket")"), std::string::npos) << bodies.back();
  EXPECT_EQ(page->labelRefreshLeftTimeTitle->text(), ToLocalize(102993));
  EXPECT_TRUE(Shown(page->widgetFree));
  EXPECT_FALSE(Shown(page->widgetPayed));
  // Three paid refreshes are left as well, but the free one goes first and its count is the one
  // shown.
  EXPECT_EQ(page->labelFreeButton->text(), ToLocalize(102187) + " x 1");
  EXPECT_TRUE(page->buttonRefresh->isEnabled());

  TakeCalls();
  Tap(page->buttonRefresh);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRenewal}) << "no confirmation for a free refresh";
  EXPECT_NE(bodies.back().find(R"("module_id":"bm-1")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(TopBox());
}

// Goes through the box twice, first declining with buttonClose and then accepting with buttonGold,
// so it also shows that a declined refresh can be asked for again.
TEST_F(BlackMarketTest, APaidRefreshAsksFirstAndNoRefreshLeftGreysTheButton) {
  Module(0, 2, 50, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->widgetFree));
  EXPECT_TRUE(Shown(page->widgetPayed));
  // The label shows the number of paid refreshes left, 2, and the price of one is in a label of
  // its own.
  EXPECT_EQ(page->labelPayedButton->text(), ToLocalize(102994) + " x 2");
  EXPECT_EQ(page->labelRefreshPrice->text(), "50");

  TakeCalls();
  Tap(page->buttonRefresh);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box";
  auto box = TopBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(103016));
  Tap(box->buttonClose);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "declined: nothing sent";

  Tap(page->buttonRefresh);
  Settle();
  // Fetched again, because the first box was closed and this tap opened another.
  box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kRenewal});

}

// With both counts at 0 the page keeps the paid view, so the disabled button and its gray scaler
// are what tell the player that nothing is left.
TEST_F(BlackMarketTest, WithNoRefreshLeftTheButtonIsGreyAndSendsNothing) {
  Module(0, 0, 50, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  EXPECT_TRUE(Shown(page->widgetPayed));
  EXPECT_FALSE(Shown(page->widgetFree));
  EXPECT_FALSE(page->buttonRefresh->isEnabled());
  ASSERT_TRUE(page->buttonRefresh->grayScaler);
  EXPECT_TRUE(page->buttonRefresh->grayScaler->isGray());
  // The tap is made on the disabled button on purpose: it must bring neither a call nor a box.
  Tap(page->buttonRefresh);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(TopBox());
}

TEST_F(BlackMarketTest, OffersShowTheirTierPriceAndSoldOutMarkInSlotOrder) {
  Module(1, 0, 0, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // A reference to the frame's own list, so it changes when Set is called further down.
  const auto& items = page->uiframeSellItems->Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->labelSellItemNameAndCount->text(), ToLocalize(101939) + " X 2");
  EXPECT_EQ(items[0]->labelPriceReal->text(), "2,000");
  EXPECT_EQ(items[0]->labelPriceOriginal->text(), "3,000");
  EXPECT_TRUE(Shown(items[0]->widgetPriceView)) << "credits show the crossed-out price";
  EXPECT_FALSE(Shown(items[1]->widgetPriceView));
  EXPECT_EQ(items[1]->spritePriceItemIcon->spriteName, "icon_resource_metal");
  EXPECT_EQ(items[0]->spriteSellItemGrade->spriteName, "Bg_icontier_03");
  EXPECT_TRUE(Shown(items[0]->widgetDiscountGreat));
  EXPECT_TRUE(Shown(items[1]->widgetDiscountGreat));
  EXPECT_FALSE(Shown(items[2]->widgetDiscountGreat));
  EXPECT_TRUE(Shown(items[2]->widgetSoldOut));
  EXPECT_FALSE(Shown(items[0]->widgetSoldOut));
  // Tier 7 lies outside the tiers the offers use and still has to get a colour. The channels are
  // compared with a tolerance because they are bytes divided by 255.
  const Engine::Color best = BM::BlackMarketTierColor(0);
  EXPECT_NEAR(items[0]->spriteDiscountGrade->color.r, 0x90 / 255.0f, 1e-4);
  EXPECT_NEAR(best.b, 0x23 / 255.0f, 1e-4);
  EXPECT_NEAR(BM::BlackMarketTierColor(1).b, 0x96 / 255.0f, 1e-4);
  EXPECT_NEAR(BM::BlackMarketTierColor(7).b, 0x8A / 255.0f, 1e-4);

  // Offers handed over out of order lay out by slot, the frames reused.
  auto a = page->Data()->SellItems[0], b = page->Data()->SellItems[1], c = page->Data()->SellItems[2];
  // Handed over as a, b, c with slots 2, 0, 1, the offers have to come out as b, c, a.
  a.SlotIndex = 2, b.SlotIndex = 0, c.SlotIndex = 1;
  // A copy is needed here, since items refers to the list that the next Set rearranges.
  const auto before = items;
  page->uiframeSellItems->Set({a, b, c});
  const auto& again = page->uiframeSellItems->Items();
  ASSERT_EQ(again.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(again[static_cast<size_t>(i)]->Item()->SlotIndex, i);
  // Each frame in use must be one of the earlier three, which shows that none was created for the
  // new order.
  for (const auto& frame : again) EXPECT_NE(std::find(before.begin(), before.end(), frame), before.end());
  // The order of the list alone is not enough: the transforms must follow it among their siblings
  // too.
  EXPECT_LT(again[0]->transform()->GetSiblingIndex(), again[1]->transform()->GetSiblingIndex());
  EXPECT_LT(again[1]->transform()->GetSiblingIndex(), again[2]->transform()->GetSiblingIndex());
  // The last frame pushed (it showed the sold-out offer) is popped first and
  // now shows the first offer, which is on sale.
  EXPECT_EQ(again[2], before[2]);
  EXPECT_FALSE(Shown(again[2]->widgetSoldOut)) << "a reused frame drops the last offer's mark";
  EXPECT_TRUE(Shown(again[1]->widgetSoldOut));
}

// Buys the metal offer twice, first with 5000 metal and then with 10 against a price of 400, to
// see both sides of the popup's check.
TEST_F(BlackMarketTest, BuyingAnOfferGoesThroughThePopupAndThePayment) {
  Module(1, 0, 0, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const auto metal = page->uiframeSellItems->Items()[1];
  Tap(metal->buttonBuy);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<BM::UiPopupBuyItem>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(104664));
  EXPECT_EQ(popup->labelPriceValue->text(), "400");
  EXPECT_EQ(popup->labelItemNameAndCount->text(), ToLocalize(102187) + " X 2");
  // White and red differ in the green channel, so this one value tells them apart.
  EXPECT_FLOAT_EQ(popup->labelPriceValue->color.g, 1.0f) << "enough metal: white";

  // Enough metal: paid at once, no box; the popup closes.
  TakeCalls();
  Tap(popup->buttonBuy);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kTrade});
  EXPECT_NE(bodies.back().find(R"("module_id":"bm-1")"), std::string::npos) << bodies.back();
  // Slots count from zero, so the second offer is sent as 1.
  EXPECT_NE(bodies.back().find(R"("slot_num":1)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(TopBox());
  EXPECT_FALSE(Zov::UI_::GetTopPopup<BM::UiPopupBuyItem>());
  // The successful purchase leaves exactly one message for the player.
  EXPECT_EQ(Zov::Data::Local::ToastMessage::ToastMessage::GetDataCount(
                Zov::Data::Local::ToastMessage::ToastCategory::CenterScroll),
            1);

  // Short of metal: red price, and buying sends nothing.
  Resources(100000, 10);
  // The balance was changed with the page still open, and the popup opened by this tap has to
  // judge the price by the new one.
  Tap(metal->buttonBuy);
  StepFrames(25);
  popup = Zov::UI_::GetTopPopup<BM::UiPopupBuyItem>();
  ASSERT_TRUE(popup);
  EXPECT_FLOAT_EQ(popup->labelPriceValue->color.g, 0.0f);
  Tap(popup->buttonBuy);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(BlackMarketTest, TheShowcaseShowsTheDiscountedRowAndKeepsItWithoutOffers) {
  Module(1, 0, 0, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The same frame is kept for the whole test, so the later checks see whatever a new pick writes
  // into it.
  auto showcase = page->uiframeDiscountItemInformation;
  EXPECT_EQ(showcase->labelSellItemNameAndCount->text(), ToLocalize(101939) + " X 3");
  EXPECT_EQ(showcase->labelPriceReal->text(), "2,550");
  EXPECT_EQ(showcase->labelPriceOriginal->text(), "3,000");
  EXPECT_TRUE(Shown(showcase->widgetPriceView));
  EXPECT_EQ(showcase->spritePriceItemIcon->spriteName, "icon_resource_gold");

  // Without offers the showcase keeps what it showed while it re-picks.
  answers[kRenewal] = R"({"status":0,"module":)" + ModuleJson(1, 0, 0, {}) + "}";
  // With the rate at 0 a new pick would show 3,000, so a price that stays at 2,550 proves that the
  // showcase was not redrawn.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"BLACKMARKET_ROTATION","VALUE":"5"},{"KEY":"BLACKMARKET_RATE0_DISCOUNT","VALUE":"0"}])", false));
  Tap(page->buttonRefresh);
  Settle();
  // Steps past the configured rotation of 5, so the timed pick comes due as well and must also
  // leave the showcase alone.
  StepFrame(6.0);
  StepFrames(2);
  EXPECT_EQ(showcase->labelPriceReal->text(), "2,550") << "kept: no offers";
  EXPECT_TRUE(page->uiframeSellItems->Items().empty());

  // With offers again the next pick shows the new rate (0: both prices alike).
  answers[kRenewal] = answers[kRefresh];
  // This renewal brings the offers back, and the showcase takes the new rate at once, without a
  // wait for the rotation.
  Tap(page->buttonRefresh);
  Settle();
  EXPECT_EQ(showcase->labelPriceReal->text(), "3,000");
  EXPECT_EQ(showcase->labelPriceOriginal->text(), "3,000");
}

TEST_F(BlackMarketTest, TheCountdownShowsTheTimeLeftAndItsEndAsksAgain) {
  Module(1, 0, 0, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  StepFrame(1.0);
  StepFrames(2);
  EXPECT_FALSE(page->labelRefreshLeftTimeValue->text().empty());
  TakeCalls();
  // Longer than the 3661 s to the next refresh, so the countdown runs out within this one step.
  StepFrame(3700.0);
  StepFrames(3);
  Settle();
  const auto sent = TakeCalls();
  // Looks for the refresh among all calls sent, so other calls around it do not fail the test.
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string(kRefresh)), sent.end());
  auto box = TopBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(103004));
}

TEST_F(BlackMarketTest, AnOfferPlaysTheEffectOfItsTierAndStopsTheOther) {
  // Holds the loaded templates for as long as the pool may use their prototypes. The loader
  // captures this map by reference, so it has to be removed before the test returns.
  std::map<std::string, std::shared_ptr<Engine::Template>> effects;
  Core_::Manager_::Storage_::Pool::SetBundleLoader([&effects](int, const std::string& name) {
    auto& t = effects[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("effects_prefabs/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  });
  Module(1, 0, 0, ThreeOffers());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto offer = page->uiframeSellItems->Items()[1];  // tier 1
  // Looks for an active child of the effect pivot whose name contains the given text. A stopped
  // effect may stay under the pivot inactive, so activeSelf decides, and a shortened name matches
  // several effects.
  const auto playing = [&](const char* name) {
    auto pivot = offer->widgetFxPivotGreat->transform();
    for (int i = 0; i < pivot->childCount(); ++i) {
      auto child = pivot->GetChild(i)->sceneObject();
      if (child->activeSelf() && child->name().find(name) != std::string::npos) return true;
    }
    return false;
  };
  StepFrame();
  EXPECT_TRUE(offer->IsTierEffectPlaying(1));
  EXPECT_TRUE(playing("fx_ui_uiblackmarket_great_02"));
  // Works on a copy of the shown item, so only the tier differs between one Set and the next and
  // the change of effect can come from nothing else.
  auto item = *offer->Item();
  item.DiscountRate = 0;
  offer->Set(item);
  StepFrames(2);
  EXPECT_FALSE(playing("fx_ui_uiblackmarket_great_02")) << "the tier-1 effect stops";
  EXPECT_TRUE(playing("fx_ui_uiblackmarket_great_01"));
  EXPECT_TRUE(offer->IsTierEffectPlaying(0));
  item.DiscountRate = 2;
  offer->Set(item);
  StepFrames(2);
  // The name stops before its last digit, so it matches the effects of both great tiers.
  EXPECT_FALSE(playing("fx_ui_uiblackmarket_great_0")) << "an ordinary tier plays none";
  // Removes the loader while the map it refers to still exists.
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
}

}  // namespace
}  // namespace BlackMarketTest
