// A real-money purchase as the player makes it: a tap on a package slot's or
// a credit pack's buy button, the server's list check, the platform's
// purchase (a stand-in that records what it was asked and answers when the
// test says), and what follows a confirmed, a cancelled or a refused
// purchase. The web calls are answered by a fake transport by path.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "data/records/skin_records.h"
#include "data/state/commander/store_targets.h"
#include "data/store/categories/store.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/store_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/complete/ui_popup_package_buy_complete.h"
#include "screens/store/credit/ui_store_credit.h"
#include "screens/store/offers/ui_popup_vip1_special_package.h"
#include "screens/store/package/ui_store_package.h"
#include "screens/store/package/ui_store_package_list.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/common/common_fixture.h"

namespace StorePurchaseTest {
namespace {

namespace S = Zov::Scene::Ui::Content::StoreBM;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using V = std::vector<std::string>;

// The package store and the credit store share this path; only store_type in the request body, 2
// or 1, tells them apart. A credit test therefore replaces the answer under this same key.
constexpr const char* kList = "/api/user/account/store/bm/product/list";
constexpr const char* kCheck = "/api/user/account/store/bm/product/check";
constexpr const char* kFundReward = "/api/user/account/fund/reward";

// Two categories; package 5001 (two items, 500 credits, listed in both) and 5002.
constexpr const char* kPackageList = R"({"status":0,"time":777,"product_list":{
  "category_list":[
    {"ID":1,"NAME":"Special","ICON":"icon_a","SHOW":[{"CATEGORY_ID":1,"SHOW_ID":5002},{"CATEGORY_ID":1,"SHOW_ID":5001}]},
    {"ID":2,"NAME":"Fleet","ICON":"icon_b","SHOW":[{"CATEGORY_ID":2,"SHOW_ID":5001}]}],
  "show_list":[
    {"ID":5001,"PRODUCT_KEY":11,"GOLD_PAID":500,"SALE_PER":300,"SHORTCUT":"package_5001","BUY_COUNT_TYPE":1,
     "BUY_LEFTOVER_COUNT":2,"CURRENT":[5003,5004],"ITEM":[{"ITEM_ID":11010001,"AMOUNT":3},{"ITEM_ID":11010002,"AMOUNT":1}]},
    {"ID":5002,"PRODUCT_KEY":12,"GOLD_PAID":1200,"SHORTCUT":"package_5002","CURRENT":[],"ITEM":[]}],
  "reward_free_box":0}})";

// The platform's store: each purchase asked for, answered when the test says.
struct StandInStore {
  // One request to the platform. onReceipt is the purchase's continuation: it is kept here instead
  // of being called, so a test can act between the request and its confirmation.
  struct Purchase {
    int32_t productKey, itemId;
    P::StoreTypePacket storeType;
    std::function<void(bool)> onReceipt;
  };
  // Answered entries stay in the vector, so its size counts every request of the test, and an
  // unchanged size proves that a later tap never reached the platform.
  std::vector<Purchase> purchases;
  std::vector<std::pair<std::string, int32_t>> packageStoreRuns;
  // Answers the latest purchase. The callback is moved out of the record first, because running it
  // could append another purchase and reallocate the vector underneath it. A failed assertion here
  // leaves only this function; the test body goes on.
  void Answer(bool result) {
    ASSERT_FALSE(purchases.empty());
    auto receipt = std::move(purchases.back().onReceipt);
    ASSERT_TRUE(receipt);
    receipt(result);
  }
};

// Puts the purchase flow between two controlled ends: web calls get canned text from the answers
// map, and platform calls land in the store member. Tests tap or call the flow, let it settle, and
// then compare the recorded calls and purchases in order. The seams, tables and data manager are
// global, so TearDown has to undo what SetUp and the tests put there.
class StorePurchaseTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiStorePackage", "UiStoreCredit", "UiFrameStoreCredit", "UiPopupPackageBuyComplete",
          "UiPopupCreditBuyComplete", "UiPopupVIP1SpecialPackage", "MessageBox"});
    // These are the two items package 5001 contains. A fatal failure here ends SetUp before the
    // seams are installed, and GoogleTest then skips the test body but still runs TearDown.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":101939,"USE_INVENTORY":0},{"KEY":11010002,"_NAME":100333,"USE_INVENTORY":0}])", false));
    // Taken by reference: the assignments below must change the shared seams the store code calls,
    // not a copy.
    auto& seams = S::StorePurchaseSeamsOf();
    // Records the request and returns without answering. Nothing that depends on a receipt happens
    // until the test calls Answer.
    seams.BuyProductID = [this](int32_t key, int32_t id, P::StoreTypePacket type, std::function<void(bool)> done) {
      store.purchases.push_back({key, id, type, std::move(done)});
    };
    // Only key 11 costs 1.99; every other key costs 9.99. The number and the text below must
    // agree, since a slot shows the text as its price and derives the struck reference price from
    // the number.
    seams.GetPurchaseItemPriceDecimal = [](int32_t key) { return key == 11 ? 1.99f : 9.99f; };
    seams.GetPurchasePriceStringByCulture = [](int32_t key) { return key == 11 ? std::string("$1.99") : std::string("$9.99"); };
    seams.GetPurchaseCurrencySymbol = [](int32_t) { return std::string("$"); };
    seams.OpenUiPackageStore = [this](const std::string& shortcut, int32_t id) { store.packageStoreRuns.emplace_back(shortcut, id); };
    // Defaults for a current list and a passing check. A test that needs another outcome
    // overwrites the entry before the step that sends the request.
    answers[kList] = kPackageList;
    answers[kCheck] = R"({"status":0,"result":true})";
  }
  void TearDown() override {
    // The installed lambdas hold a pointer to this fixture, which is destroyed after the test, so
    // the global seams must not keep them any longer.
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Table::Manager::item_base.dicData.Clear();
    // Only the VIP tests fill this table and the next, but clearing them here for everyone keeps a
    // box row from reaching a later test, even when an assertion ended its test early.
    Zov::Table::Manager::store_vip_box.dicData.Clear();
    Zov::Table::Manager::item_group_reward.dicData.Clear();
    // The VIP box test publishes a purchase list through the data manager. Left behind, it would
    // make a later purchase of box 7 stop before its check.
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The package store as its node leaves it: opened, then told what to show.
  Ref<S::UiStorePackage> OpenPackageStore() {
    // A failed opening comes back as an empty reference, so callers assert the page before using
    // it. The list request is already in the call log on return, which is why tests empty the log
    // before the tap they examine.
    auto page = Zov::UI_::OpenContent<S::UiStorePackage>(std::string("Packages"));
    if (!page) return page;
    page->SetContent();
    Settle();
    StepFrames(4);  // the strip's two delayed steps
    return page;
  }
  static std::vector<Ref<S::UiStorePackageListItem>> Slots(const Ref<S::UiStorePackage>& page) {
    // Collects only the items the scroll view has active at the moment. A package further down the
    // list can be missing, so SlotOf scrolls before it searches.
    std::vector<Ref<S::UiStorePackageListItem>> slots;
    for (const auto& item : page->uiframePakcageList->scrollview->ActivateItems()) {
      if (auto slot = item.Instance.As<S::UiStorePackageListItem>()) slots.push_back(slot);
    }
    return slots;
  }
  // The slot of that package, scrolled to the top of the list as a player drags it there.
  Ref<S::UiStorePackageListItem> SlotOf(const Ref<S::UiStorePackage>& page, int32_t id) {
    // Works in two steps: the product's index in the list data gives the scroll position, then the
    // active slots are searched for the ID. The result is empty when the selected category doesn't
    // list the package.
    const auto& products = page->uiframePakcageList->Products();
    for (size_t i = 0; i < products.size(); ++i) {
      if (products[i].ID != id) continue;
      page->uiframePakcageList->scrollview->Focus(static_cast<int>(i), DevKit_::ScrollView_::ElementScrollView::Location::Front);
      // The slots are read only after these frames, so that the list has followed the jump.
      StepFrames(3);
    }
    for (const auto& slot : Slots(page)) {
      if (slot->Product().ID == id) return slot;
    }
    return {};
  }
  std::string BodyOf(const std::string& path) const {
    for (size_t i = calls.size(); i-- > 0;) {
      if (calls[i] == path) return bodies[i];
    }
    return {};
  }

  // The seam lambdas write here through the fixture pointer. GoogleTest builds a new fixture for
  // each test, so both records start empty.
  StandInStore store;
};

TEST_F(StorePurchaseTest, APackageBoughtFromItsSlotIsCheckedBoughtAndShown) {
  auto page = OpenPackageStore();
  ASSERT_TRUE(page);
  auto slot = SlotOf(page, 5001);
  ASSERT_TRUE(slot) << "the first category lists 5002 and 5001";
  EXPECT_EQ(slot->labelPrice->text(), "$1.99");
  EXPECT_EQ(slot->labelPricePrev->text(), "$5") << "1.99 x 300% = 5.97, cut toward zero";
  // Empties the call log, so the next comparison sees only what the tap sends. Request bodies are
  // still read through bodies.back() after such a call.
  TakeCalls();

  Tap(slot->buttonBuy);
  Settle();
  // Comparing the whole vector checks order and absence together: one check request, and no list
  // or reward request beside it.
  ASSERT_EQ(TakeCalls(), V{kCheck});
  EXPECT_NE(bodies.back().find(R"("store_type":2)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("time":777)"), std::string::npos) << "the list's own time goes back: " << bodies.back();
  ASSERT_EQ(store.purchases.size(), 1u);
  // The platform is asked with PRODUCT_KEY, while the package's own ID travels as the item id.
  // Swapping the two would charge for a different product.
  EXPECT_EQ(store.purchases[0].productKey, 11);
  EXPECT_EQ(store.purchases[0].itemId, 5001);
  EXPECT_EQ(store.purchases[0].storeType, P::StoreTypePacket::PackageStore);
  EXPECT_FALSE(Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>()) << "nothing before the platform confirms";

  store.Answer(true);
  StepFrames(25);
  auto done = Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>();
  ASSERT_TRUE(done);
  ASSERT_EQ(done->Items().size(), 2u);
  EXPECT_EQ(done->Items()[0].itemId, 11010001);
  EXPECT_EQ(done->Items()[0].count, 3);
  EXPECT_TRUE(done->widgetCredit->sceneObject()->activeSelf());
  EXPECT_EQ(done->labelCredit->text(), "500");
  EXPECT_EQ(done->labelDesc->text(), "Your purchase has been delivered.") << "no description: the default line";
  // The store page reloads at the package that follows this one.
  ASSERT_EQ(store.packageStoreRuns.size(), 1u);
  // 5003 is the first entry in CURRENT of package 5001. The list holds no such package, which
  // doesn't matter here because the seam only records the request.
  EXPECT_EQ(store.packageStoreRuns[0], std::make_pair(std::string(), 5003));
  Settle();
  // The list path is absent because this route reloads through the package store seam, which sends
  // no web call in the test.
  EXPECT_EQ(TakeCalls(), V{kFundReward});
}

TEST_F(StorePurchaseTest, AnOutdatedListStopsBeforeThePurchaseAndReloads) {
  auto page = OpenPackageStore();
  ASSERT_TRUE(page);
  // Status 0 with result false is a call that succeeded and says the list is out of date. A failed
  // call has another status and is covered by the next test.
  answers[kCheck] = R"({"status":0,"result":false})";
  TakeCalls();
  Tap(SlotOf(page, 5002)->buttonBuy);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kCheck, kList})) << "the check asks for the fresh list itself";
  // The last body now belongs to the list request, so this shows that the package list is reloaded
  // and not the credit list.
  EXPECT_NE(bodies.back().find(R"("store_type":2)"), std::string::npos);
  EXPECT_TRUE(store.purchases.empty());
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "The offers have changed. Please try again.");
}

TEST_F(StorePurchaseTest, ACancelledRefusedOrUncheckedPurchaseEndsWithNothing) {
  auto page = OpenPackageStore();
  ASSERT_TRUE(page);
  // Cancelled in the store, or not confirmed by the server: the platform answers false.
  TakeCalls();
  Tap(SlotOf(page, 5002)->buttonBuy);
  Settle();
  ASSERT_EQ(store.purchases.size(), 1u);
  // Drops the check request that led to the purchase; what is logged from here on could only come
  // from the refused receipt.
  TakeCalls();
  store.Answer(false);
  Settle();
  StepFrames(25);
  // Settling and 25 frames give a wrong follow-up time to appear, so the empty log and the absent
  // popup mean more than that nothing has happened yet.
  EXPECT_EQ(TakeCalls(), V{}) << "no fund reward, no list request";
  EXPECT_FALSE(Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>());
  EXPECT_TRUE(store.packageStoreRuns.empty());

  // The check call itself fails: the pipeline's error reaction, no purchase.
  answers[kCheck] = R"({"status":1})";
  Tap(SlotOf(page, 5002)->buttonBuy);
  Settle();
  // Still the one entry of the cancelled purchase above: the second tap ended at the failed check
  // and added none.
  EXPECT_EQ(store.purchases.size(), 1u);
}

TEST_F(StorePurchaseTest, ACreditPackCreditsItsBonusOnlyBeforeTheFirstPurchase) {
  // For credits, product_list is a plain array, not the object with categories that packages use.
  // The two packs differ in BUY, 0 against 1, so only the first still earns its bonus. The answer
  // must be in place before the page is told to load.
  answers[kList] = R"({"status":0,"time":55,"product_list":[
    {"KEY":1,"PRODUCT_KEY":21,"CREDIT":1000,"BONUS_CREDIT":500,"BONUS_TYPE":1,"BUY":0,"TAG":1},
    {"KEY":2,"PRODUCT_KEY":22,"CREDIT":3000,"BONUS_CREDIT":900,"BONUS_TYPE":1,"BUY":1,"TAG":2}]})";
  auto page = Zov::UI_::OpenContent<S::UiStoreCredit>(std::string("Credits"));
  ASSERT_TRUE(page);
  page->SetContent();
  Settle();
  auto frame = page->Frame();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->Slots().size(), 2u);
  auto first = frame->Slots()[0];
  EXPECT_TRUE(first->widgetBonus->sceneObject()->activeSelf());
  EXPECT_EQ(first->labelBonusValue->text(), " + 500");
  EXPECT_TRUE(first->widgetHot->sceneObject()->activeSelf()) << "credit packs: 1 is hot";
  EXPECT_FALSE(frame->Slots()[1]->widgetBonus->sceneObject()->activeSelf()) << "bought once: no bonus";
  TakeCalls();

  Tap(first->buttonBuy);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kCheck});
  EXPECT_NE(bodies.back().find(R"("store_type":1)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("time":55)"), std::string::npos) << bodies.back();
  ASSERT_EQ(store.purchases.size(), 1u);
  EXPECT_EQ(store.purchases[0].productKey, 21);
  // A credit pack's item id is its KEY, here 1, while the platform gets PRODUCT_KEY 21.
  EXPECT_EQ(store.purchases[0].itemId, 1);
  EXPECT_EQ(store.purchases[0].storeType, P::StoreTypePacket::CreditStore);
  store.Answer(true);
  StepFrames(25);
  auto done = Zov::UI_::GetPopUp<S::UiPopupCreditBuyComplete>();
  ASSERT_TRUE(done);
  // 1,000 credits plus the 500 bonus, since BUY was 0 when the pack was bought.
  EXPECT_EQ(done->labelCredit->text(), "1,500");
  Settle();
  EXPECT_EQ(TakeCalls(), V{kFundReward}) << "the credit list is not asked for again";
}

TEST_F(StorePurchaseTest, ThePackagePopupsPurchaseQueuesTheRewardBeforeTheListAndShowsTheGoodsAtOnce) {
  P::PackageStoreProduct product;
  product.ID = 5001;
  product.PRODUCT_KEY = 11;
  product.GOLD_PAID = 0;
  bool closed = false;
  // With no opening to watch, the callback runs on success without a condition, as the check of
  // closed below shows. The product is built by hand, so no store page or loaded list is needed.
  S::BuyPackageFromPopup(Vantel::Framework::UI::Opening::None(), product, [&] { closed = true; });
  Settle();
  ASSERT_EQ(TakeCalls(), V{kCheck});
  ASSERT_EQ(store.purchases.size(), 1u);
  EXPECT_EQ(store.purchases[0].storeType, P::StoreTypePacket::PackageStore);
  store.Answer(true);
  // Before any answer: the goods are shown and the popup closed.
  auto done = Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>();
  ASSERT_TRUE(done);
  EXPECT_TRUE(done->widgetCredit->sceneObject()->activeSelf()) << "a package shows its credits, also 0";
  EXPECT_EQ(done->labelCredit->text(), "0");
  EXPECT_TRUE(closed);
  Settle();
  // The order matters: the reward request goes out first and the list request follows it.
  EXPECT_EQ(TakeCalls(), (V{kFundReward, kList}));
  EXPECT_TRUE(store.packageStoreRuns.empty()) << "the popup reloads the list itself, not through the store's node";
}

// The purchase runs to its end for the player's payment, but the popup that
// asked is closed by it only while the opening that asked lasts: a popup
// closed and opened again for another offer before the receipt stays.
TEST_F(StorePurchaseTest, APurchaseConfirmedAfterTheAskersOpeningEndedClosesNothingOfALaterOne) {
  P::PackageStoreProduct product;
  product.ID = 5001;
  product.PRODUCT_KEY = 11;
  // The completion popup stands in as the asker here; what counts is that it comes from a pool and
  // can be opened a second time.
  auto asker = OpenPopup<S::UiPopupPackageBuyComplete>();
  ASSERT_TRUE(asker);
  bool closed = false;
  // The opening is captured now, before the popup closes. It identifies this one showing of the
  // popup, not the object, which will be the same in both showings.
  S::BuyPackageFromPopup(Vantel::Framework::UI::Opening::Of(asker.As<Engine::Component>()), product,
                         [&] { closed = true; });
  Settle();
  ASSERT_EQ(store.purchases.size(), 1u);
  ASSERT_TRUE(asker->Close());
  StepFrames(25);
  // Makes sure the test examines the hard case: with the same object back on screen, a check of
  // the pointer or of whether the popup is open would wrongly let the callback run.
  ASSERT_EQ(OpenPopup<S::UiPopupPackageBuyComplete>().Get(), asker.Get()) << "the pool hands the same popup out";
  TakeCalls();
  store.Answer(true);
  Settle();
  EXPECT_FALSE(closed) << "the later opening is not the asker's";
  EXPECT_EQ(TakeCalls(), (V{kFundReward, kList})) << "the purchase's own steps run whatever is open";
}

// The list's top edge follows what is above it: the credits block for a
// package, the headline without one. Its bottom stays where it is, so the
// list grows into the room the block leaves and no hole opens above the
// description.
TEST_F(StorePurchaseTest, TheCompletedListStartsUnderTheCreditsOrUnderTheHeadline) {
  auto done = OpenPopup<S::UiPopupPackageBuyComplete>();
  ASSERT_TRUE(done && done->scrollview && done->labelBuyComplete && done->widgetCredit);
  auto list = done->scrollview->sceneObject()->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(list);
  // Edges are measured in the popup's own space, so its place on the screen has no influence on
  // the comparison.
  const auto space = done->transform();
  // GetSides returns four points; index 1 is read as the top edge and index 3 as the bottom.
  const auto top = [&](const auto& rect) { return rect->GetSides(space)[1].y; };
  const auto bottom = [&](const auto& rect) { return rect->GetSides(space)[3].y; };
  // Taken before the first Set, so that both layouts are held to the original bottom edge and not
  // to one that has already moved.
  const float listBottom = bottom(list);

  // The second round goes from the credits layout back to the one without. A single round would
  // miss a list edge that moves down once and never returns.
  for (int round = 0; round < 2; ++round) {
    // This overload takes group reward data and has no credit amount, so the credits block is
    // hidden. The overload used below takes package items and an amount, and shows the block.
    done->Set(std::vector<Zov::Table::item_group_rewardTableItem::GroupRewardData>{}, "");
    StepFrames(2);
    EXPECT_NEAR(top(list), bottom(done->labelBuyComplete), 0.5f) << "without credits, round " << round;
    EXPECT_NEAR(bottom(list), listBottom, 0.5f) << round;

    done->Set(std::vector<P::PackageStoreProductItem>{}, 500, "");
    StepFrames(2);
    EXPECT_NEAR(top(list), bottom(done->widgetCredit), 0.5f) << "with credits, round " << round;
    EXPECT_NEAR(bottom(list), listBottom, 0.5f) << round;
  }
}

TEST_F(StorePurchaseTest, AVipSpecialBoxIsCheckedByTheServerAndNeverBoughtTwice) {
  // The box row links the rest: INAPP_CODE_KEY 31 is the key the platform is asked for, and
  // PAIDBOX_REWARD 900 names the reward group loaded next.
  ASSERT_TRUE(Zov::Table::Manager::store_vip_box.LoadTable(
      R"([{"KEY":7,"NAME":"VIP1","FREEBOX_REWARD":0,"PAIDBOX_REWARD":900,"INAPP_CODE_KEY":31}])", false));
  ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":900,"GROUP1":0}])", false));
  constexpr const char* kBoxCheck = "/api/commander/vip_privilege/special_package/check";
  // The server refuses: nothing more.
  answers[kBoxCheck] = R"({"status":0,"result":0})";
  // A null callback is allowed here, since the refusal ends the flow before anything would be
  // closed.
  S::BuyVipSpecialBox(Vantel::Framework::UI::Opening::None(), 7, nullptr);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kBoxCheck});
  EXPECT_NE(bodies.back().find(R"("box_key":7)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(store.purchases.empty());

  answers[kBoxCheck] = R"({"status":0,"result":1})";
  bool closed = false;
  S::BuyVipSpecialBox(Vantel::Framework::UI::Opening::None(), 7, [&] { closed = true; });
  Settle();
  ASSERT_EQ(store.purchases.size(), 1u);
  EXPECT_EQ(store.purchases[0].productKey, 31);
  EXPECT_EQ(store.purchases[0].itemId, 7);
  EXPECT_EQ(store.purchases[0].storeType, P::StoreTypePacket::VIPSpecialPackage);
  TakeCalls();
  store.Answer(true);
  StepFrames(25);
  auto done = Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>();
  ASSERT_TRUE(done);
  EXPECT_FALSE(done->widgetCredit->sceneObject()->activeSelf()) << "a box brings no credits";
  EXPECT_EQ(done->labelDesc->text(), "You bought the VIP special package.");
  EXPECT_TRUE(closed);
  Settle();
  // After a box purchase the privilege state is requested first and the fund reward second; unlike
  // a package purchase, no product list is requested.
  EXPECT_EQ(TakeCalls(), (V{"/api/commander/vip_privilege/info", kFundReward}));

  // Once the privilege state lists the box, a tap sends nothing at all.
  auto info = std::make_shared<P::VIPPrivilegeInfo>();
  // Publishes the state as if the server had listed box 7 as bought. The next purchase must stop
  // at this local knowledge, before even the check request, so the log stays empty and the
  // purchase count stays at 1.
  info->special_box_purchase_list = {7};
  Zov::Data::Manager::UpdateSourceData({info});
  S::BuyVipSpecialBox(Vantel::Framework::UI::Opening::None(), 7, nullptr);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_EQ(store.purchases.size(), 1u);
}

TEST_F(StorePurchaseTest, TheVip1PopupShowsItsBoxsPriceBuysItAndClosesAfterSuccess) {
  // The row must be loaded before the popup opens, because the price is read right after opening.
  // INAPP_CODE_KEY is 11 here, the key the price seam answers with $1.99.
  ASSERT_TRUE(Zov::Table::Manager::store_vip_box.LoadTable(
      R"([{"KEY":7,"NAME":"VIP1","FREEBOX_REWARD":0,"PAIDBOX_REWARD":900,"INAPP_CODE_KEY":11}])", false));
  answers["/api/commander/vip_privilege/special_package/check"] = R"({"status":0,"result":1})";
  auto popup = OpenPopup<Zov::Scene::Ui::Content::Popup::UiPopupVIP1SpecialPackage>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPackagePrice->text(), "$1.99");
  TakeCalls();
  Tap(popup->buttonPackageBuy);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/commander/vip_privilege/special_package/check"});
  ASSERT_EQ(store.purchases.size(), 1u);
  EXPECT_EQ(store.purchases[0].productKey, 11);
  EXPECT_EQ(store.purchases[0].itemId, 7);
  EXPECT_TRUE(popup->IsOpened()) << "open until the platform confirms";
  store.Answer(true);
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>());
}

// Confirmed after the popup closed and opened again, the purchase still shows
// its goods and leaves the new opening alone.
TEST_F(StorePurchaseTest, TheVip1PopupsLateConfirmationClosesNotItsNextOpening) {
  ASSERT_TRUE(Zov::Table::Manager::store_vip_box.LoadTable(
      R"([{"KEY":7,"NAME":"VIP1","FREEBOX_REWARD":0,"PAIDBOX_REWARD":900,"INAPP_CODE_KEY":11}])", false));
  answers["/api/commander/vip_privilege/special_package/check"] = R"({"status":0,"result":1})";
  auto popup = OpenPopup<Zov::Scene::Ui::Content::Popup::UiPopupVIP1SpecialPackage>();
  ASSERT_TRUE(popup);
  Tap(popup->buttonPackageBuy);
  Settle();
  ASSERT_EQ(store.purchases.size(), 1u);
  // The player closes the popup while the receipt is still outstanding. The assertion below
  // confirms that the first opening has really ended before the second begins.
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());
  auto again = OpenPopup<Zov::Scene::Ui::Content::Popup::UiPopupVIP1SpecialPackage>();
  ASSERT_TRUE(again && again->IsOpened());
  store.Answer(true);
  StepFrames(25);
  // The two results are separate: the goods are shown whatever has become of the asker, while
  // closing is bound to the opening that started the purchase.
  EXPECT_TRUE(Zov::UI_::GetPopUp<S::UiPopupPackageBuyComplete>());
  EXPECT_TRUE(again->IsOpened());
}

// The strip remembers the category for as long as the page lives, and the
// pooled page lives on after a close: opened again, it goes back to that
// category and lists its packages, not the first category's.
TEST_F(StorePurchaseTest, AReopenedStoreReturnsToTheCategoryLastLookedAtWithItsPackages) {
  auto page = OpenPackageStore();
  ASSERT_TRUE(page);
  // Category 2 lists only package 5001, while category 1 lists 5002 and 5001, so the slots alone
  // tell which category is on show.
  auto fleet = page->uiframePakcageCategory->ItemOf(2);
  ASSERT_TRUE(fleet);
  Tap(fleet->toggle->button);
  Settle();
  StepFrames(4);
  ASSERT_EQ(page->uiframePakcageCategory->CurrentSelectCategoryId(), 2);
  page->Close();
  StepFrames(4);

  auto again = OpenPackageStore();
  // Without the same page object coming back, the remembered category would prove nothing about
  // state that survives a close.
  ASSERT_EQ(again, page) << "the pooled page is handed out again";
  EXPECT_EQ(again->uiframePakcageCategory->CurrentSelectCategoryId(), 2);
  auto centred = again->uiframePakcageCategory->ItemOf(2);
  ASSERT_TRUE(centred);
  EXPECT_TRUE(centred->toggle->IsToggle());
  std::vector<int32_t> shown;
  for (const auto& slot : Slots(again)) shown.push_back(slot->Product().ID);
  // Selecting the category in the strip isn't enough; the list must follow it. A list left on the
  // first category would give 5002 and 5001 here.
  EXPECT_EQ(shown, std::vector<int32_t>{5001}) << "the packages of the category it returned to";
}

}  // namespace
}  // namespace StorePurchaseTest
