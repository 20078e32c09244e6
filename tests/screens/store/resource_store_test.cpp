// The resource store as a player short of a resource uses it: the tab of the
// resource with its products (owned ones to use, others to buy for credits),
// a product bought through the buy popup with the exact purchase request and
// used at once, a refused purchase that uses nothing, the credit store's
// prompt when the credits are short, and the protected capacity without a
// storage module. (The shortcut that opens it is tested with the
// shortcut nodes.)
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/signal_targets.h"
#include "data/tables/module_tables.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_lock.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/product/ui_store_product_list.h"
#include "screens/store/resource/ui_resource_store.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/inventory/inventory_fixture.h"
#include "ui/widgets/item_info/ui_popup_icon_count.h"
#include "ui/widgets/item_popups/ui_popup_buy_item.h"

namespace ResourceStoreTest {
namespace {

using Engine::Ref;
using Zov::Data::EResourceType;
using Page = Zov::Scene::Ui::Content::Store::Resource::UiResourceStore;
using Row = Zov::Scene::Ui::Content::Store::UiStoreProductListItem;
using BuyPopup = Zov::Scene::Ui::Content::Popup::UiPopupBuyItem;
using Box = Zov::Scene::Ui::Content::Popup::MessageBox;
using V = std::vector<std::string>;

constexpr const char* kList = "/api/user/account/store/product/list";
constexpr const char* kBuy = "/api/user/account/store/product/buy";
constexpr const char* kUse = "/api/user/account/item/inventory/normal/use";

class ResourceStoreTest : public InventoryTest::InventoryFixture {
 protected:
  void SetUp() override {
    extraFrames = {"UiResourceStore", "UiTopResource"};
    InventoryFixture::SetUp();
    // Mineral: 2 for sale (sorted second), 3 not for sale (sorted first), 4
    // for sale; metal: 5.
    ASSERT_TRUE(Zov::Table::Manager::store_resource.LoadTable(
        R"([{"KEY":2,"_NAME":100194,"KIND":1,"IS_SELL":1,"ITEM":1101001,"SORT":2,"VALUE":1,"CASH":100},)"
        R"({"KEY":3,"_NAME":100195,"KIND":1,"IS_SELL":0,"ITEM":1101002,"SORT":1,"VALUE":1,"CASH":50},)"
        R"({"KEY":4,"_NAME":100196,"KIND":1,"IS_SELL":1,"ITEM":1101003,"SORT":3,"VALUE":1,"CASH":300},)"
        R"({"KEY":5,"_NAME":100197,"KIND":2,"IS_SELL":1,"ITEM":1102001,"SORT":1,"VALUE":1,"CASH":100}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":1101001,"KIND":11,"CODE":1101,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0,"_NAME":100194},)"
        R"({"KEY":1101002,"KIND":11,"CODE":1101,"INVEN_BTN":1,"SORT":2,"_THAN":"MORE","LEVEL":0,"_NAME":100195},)"
        R"({"KEY":1101003,"KIND":11,"CODE":1101,"INVEN_BTN":1,"SORT":3,"_THAN":"MORE","LEVEL":0,"_NAME":100196},)"
        R"({"KEY":1102001,"KIND":11,"CODE":1102,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":0,"_NAME":100197}])",
        false));
    answers[kList] = R"({"status":0,"product_info":{)"
                     R"("2":{"IS_SELL":1,"ITEM":1101001,"SELL_TYPE":1,"CASH":100},)"
                     R"("3":{"IS_SELL":0,"ITEM":1101002,"SELL_TYPE":1,"CASH":50},)"
                     R"("4":{"IS_SELL":1,"ITEM":1101003,"SELL_TYPE":1,"CASH":300},)"
                     R"("5":{"IS_SELL":1,"ITEM":1102001,"SELL_TYPE":1,"CASH":100}},"discount_info":[]})";
    SetInventory({});
    // The page's own facts (the content shell reports its own as well).
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = [this](const std::string& target, bool open) {
      if (target == Page::kTriggerName) triggers.push_back(target + (open ? " Open" : " Close"));
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = nullptr;
    Zov::Table::Manager::store_resource.dicData.Clear();
    Zov::Table::Manager::module_storage.dicData.Clear();
    Zov::Table::Manager::item_use.dicData.Clear();
    Zov::Data::Manager::Reset();
    InventoryFixture::TearDown();
  }
  void SetGold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Cash>(gold)});
    Run(0.1);
  }
  Ref<Page> OpenStore(EResourceType type) {
    auto page = Zov::UI_::OpenContent<Page>(std::string("Resources"));
    if (page) page->SetContent(type);
    Run(0.5);
    return page;
  }
  static Ref<Row> RowAt(const Ref<Page>& page, int index) {
    if (!page || !page->ProductListScroller) return {};
    return page->ProductListScroller->GetActivatedItem(index).As<Row>();
  }
  template <class C>
  static bool Shown(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
  // What each listed row shows: its item and its button ("use" or the price).
  static V Rows(const Ref<Page>& page) {
    V out;
    for (size_t i = 0; i < page->ProductListScroller->ItemDatas.size(); ++i) {
      auto row = RowAt(page, static_cast<int>(i));
      if (!row || !row->Data()) continue;
      out.push_back(std::to_string(row->Data()->Item.Id) + " " +
                    (Shown(row->ButtonUse) ? std::string("use") : row->LabelPrice->text()));
    }
    return out;
  }
  V triggers;
  // Buys the first row through the buy popup and its confirmation.
  void BuyFirstRow(const Ref<Page>& page) {
    auto row = RowAt(page, 0);
    ASSERT_TRUE(row);
    Tap(row->ButtonBuyAndUse);
    Run(0.5);
    auto buy = Zov::UI_::GetPopUp<BuyPopup>();
    ASSERT_TRUE(buy) << "the buy popup";
    // Its buy button (the template shows the one with the credit price).
    Tap(buy->buttonUse->sceneObject()->activeInHierarchy() ? buy->buttonUse : buy->buttonGold);
    auto confirm = Zov::UI_::GetTopPopup<Box>();
    ASSERT_TRUE(confirm) << "the buy popup asks first";
    Tap(confirm->buttonOk);
    Run(0.5);
  }
};

TEST_F(ResourceStoreTest, TheTabListsOwnedAndForSaleProductsInTheirOrder) {
  SetGold(1000);
  SetInventory({{1101002, 3}});
  auto page = OpenStore(EResourceType::mineral);
  ASSERT_TRUE(page);
  const V sent = TakeCalls();
  EXPECT_NE(std::find(sent.begin(), sent.end(), kList), sent.end()) << "opening asks for the store's list";
  EXPECT_EQ(triggers, V{"UiResourceStore Open"});
  EXPECT_EQ(page->SelectedResourceType(), EResourceType::mineral);
  // 3 is not for sale but owned (first by its order), 2 and 4 are for sale.
  EXPECT_EQ(Rows(page), (V{"1101002 use", "1101001 100", "1101003 300"}));
  // The tab's icon is named by the resource, not by its shown text.
  EXPECT_EQ(page->spriteIcon->spriteName, "icon_resource_mineral");
  EXPECT_TRUE(page->buttonUseAllSaftyResource->isEnabled()) << "an owned item can be used";
  // Without a storage module nothing is protected.
  EXPECT_EQ(page->labelProtectedResourceValue->text(), "0");

  // The metal tab by its toggle: only metal's product.
  Tap(page->toggleMetal);
  Run(0.2);
  EXPECT_EQ(page->SelectedResourceType(), EResourceType::metal);
  EXPECT_EQ(Rows(page), (V{"1102001 100"}));
  EXPECT_EQ(page->spriteIcon->spriteName, "icon_resource_metal");
  EXPECT_FALSE(page->buttonUseAllSaftyResource->isEnabled());

  // Closing forgets the tab and tells the triggers.
  Zov::UI_::ContentRoot()->Back();
  Run(0.5);
  EXPECT_EQ(page->SelectedResourceType(), EResourceType::none);
  EXPECT_EQ(triggers, (V{"UiResourceStore Open", "UiResourceStore Close"}));
}

TEST_F(ResourceStoreTest, ABoughtProductIsSentWithItsKeyItemCountAndPriceAndUsedAtOnce) {
  SetGold(1000);
  auto page = OpenStore(EResourceType::mineral);
  ASSERT_TRUE(page);
  ASSERT_EQ(Rows(page), (V{"1101001 100", "1101003 300"}));
  const int32_t locks = Zov::Scene::Ui::Helper_::LoadingRefCount();
  answers[kBuy] = R"({"status":0,"item_info":{"item_id":"1101001","amount":1,"expire_time":0}})";
  TakeCalls();
  bodies.clear();
  BuyFirstRow(page);
  ASSERT_EQ(TakeCalls(), (V{kBuy, kUse})) << "bought, then used";
  ASSERT_EQ(bodies.size(), 2u);
  for (const char* field : {"\"store_type\":1", "\"meta_key\":\"2\"", "\"item_id\":1101001", "\"count\":1",
                            "\"price\":100"}) {
    EXPECT_NE(bodies[0].find(field), std::string::npos) << field << " in " << bodies[0];
  }
  for (const char* field : {"\"item_id\":\"1101001\"", "\"item_count\":1"}) {
    EXPECT_NE(bodies[1].find(field), std::string::npos) << field << " in " << bodies[1];
  }
  EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks) << "the input lock is lowered again";

  // Owned now: the same row shows the use button, and a tap uses rather than buys.
  Zov::UI_::CloseAllPopUp();
  Run(0.5);
  ASSERT_EQ(Rows(page), (V{"1101001 use", "1101003 300"}));
  auto row = RowAt(page, 0);
  EXPECT_FALSE(Shown(row->ButtonBuyAndUse));
  Tap(row->ButtonUse);
  Run(0.5);
  EXPECT_FALSE(Zov::UI_::GetPopUp<BuyPopup>() && Zov::UI_::GetPopUp<BuyPopup>()->IsOpened());
  EXPECT_TRUE(Zov::UI_::IsOpenedPopup()) << "the item's use popup";
  EXPECT_EQ(TakeCalls(), V{});
}

TEST_F(ResourceStoreTest, ARefusedPurchaseUsesNothingAndLowersTheLock) {
  SetGold(1000);
  auto page = OpenStore(EResourceType::mineral);
  ASSERT_TRUE(page);
  const int32_t locks = Zov::Scene::Ui::Helper_::LoadingRefCount();
  answers[kBuy] = R"({"status":-1})";
  TakeCalls();
  BuyFirstRow(page);
  EXPECT_EQ(TakeCalls(), (V{kBuy}));
  EXPECT_EQ(Zov::Scene::Ui::Helper_::LoadingRefCount(), locks);
}

TEST_F(ResourceStoreTest, ShortCreditsAtTheTimeTheListIsBuiltLeadToTheCreditStorePrompt) {
  SetGold(100);
  auto page = OpenStore(EResourceType::mineral);
  ASSERT_TRUE(page);
  // 100 pays for the first exactly, not for the second (one credit more would not either).
  auto cheap = RowAt(page, 0);
  auto dear = RowAt(page, 1);
  ASSERT_TRUE(cheap && dear);
  EXPECT_NE(cheap->LabelPrice->color, dear->LabelPrice->color) << "enough and not-enough colours";
  TakeCalls();
  Tap(dear->ButtonBuyAndUse);
  Run(0.3);
  EXPECT_FALSE(Zov::UI_::GetPopUp<BuyPopup>());
  EXPECT_TRUE(Zov::UI_::GetPopUp<Box>()) << "the credit store's prompt";
  EXPECT_EQ(TakeCalls(), V{});
}

// With a storage module the protected amount is the smaller of the normal
// amount and the capacity, over the capacity; the rest is unprotected.
TEST_F(ResourceStoreTest, TheStorageModuleProtectsUpToItsSafeAmount) {
  ASSERT_TRUE(Zov::Table::Manager::module_storage.LoadTable(
      R"([{"KEY":"storage_03","SAFE1":20000,"SAFE2":500,"SAFE3":0,"SAFE4":0}])", false));
  auto storage = std::make_shared<Zov::Data::Source::Packet::storage_module>();
  storage->module_id = "storage-1";
  storage->module_type = "storage";
  storage->level = 3;
  Zov::Data::Manager::Module::Resister(storage);
  Zov::Data::Manager::UpdateSourceData({storage});
  struct Case {
    int64_t normal;
    const char* shownProtected;
    const char* shownUnprotected;
  } cases[] = {{50'000, "20,000\n/20,000", "30,000"},
               {10'000, "10,000\n/20,000", "0"},
               // An amount at the bottom of its range (a bad record) leaves nothing unprotected.
               {INT64_MIN, "-9,223,372,036,854,775,808\n/20,000", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.normal);
    auto resources = std::make_shared<Zov::Data::Source::Packet::Resource>();
    resources->mineral.normal = c.normal;
    resources->mineral.protection = 1'234;
    Zov::Data::Manager::UpdateSourceData({resources});
    auto page = OpenStore(EResourceType::mineral);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelSafeResourceValue->text(), "1,234");
    EXPECT_EQ(page->labelProtectedResourceValue->text(), c.shownProtected);
    EXPECT_EQ(page->labelUnsafeResourceValue->text(), c.shownUnprotected);
    Zov::UI_::ContentRoot()->Back();
    Run(0.5);
  }
}

// Using every owned safety item of the tab: the popup shows what they give
// together, and its button sends each item with its count in one request.
TEST_F(ResourceStoreTest, UsingAllSafetyItemsSendsEveryOwnedItemWithItsCount) {
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
      R"([{"KEY":1101001,"KIND":2,"VALUE":1000},{"KEY":1101002,"KIND":2,"VALUE":500}])", false));
  SetInventory({{1101001, 2}, {1101002, 3}});
  auto page = OpenStore(EResourceType::mineral);
  ASSERT_TRUE(page);
  ASSERT_EQ(Rows(page), (V{"1101002 use", "1101001 use", "1101003 300"}));
  TakeCalls();
  bodies.clear();
  Tap(page->buttonUseAllSaftyResource);
  Run(0.5);
  auto popup = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelAmount->text(), "3,500") << "2 x 1,000 + 3 x 500";
  EXPECT_EQ(TakeCalls(), V{}) << "nothing before the popup's button";
  Tap(popup->buttonUse);
  Run(0.5);
  ASSERT_EQ(TakeCalls(), V{"/api/user/account/item/inventory/resource/use_multiple"});
  for (const char* field : {"\"1101001\":2", "\"1101002\":3"}) {
    EXPECT_NE(bodies.back().find(field), std::string::npos) << field << " in " << bodies.back();
  }
}

// Owned items the command centre is not yet high enough to use: the popup
// shows a total of none and its button sends no empty request.
TEST_F(ResourceStoreTest, UsingAllWithNoItemTheCommandCentreAllowsSendsNothing) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":1101001,"KIND":11,"CODE":1101,"INVEN_BTN":1,"SORT":1,"_THAN":"MORE","LEVEL":99,"_NAME":100194},)"
      R"({"KEY":1101002,"KIND":11,"CODE":1101,"INVEN_BTN":1,"SORT":2,"_THAN":"MORE","LEVEL":99,"_NAME":100195},)"
      R"({"KEY":1101003,"KIND":11,"CODE":1101,"INVEN_BTN":1,"SORT":3,"_THAN":"MORE","LEVEL":0,"_NAME":100196}])",
      false));
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
      R"([{"KEY":1101001,"KIND":2,"VALUE":1000},{"KEY":1101002,"KIND":2,"VALUE":500}])", false));
  SetInventory({{1101001, 2}, {1101002, 3}});
  auto page = OpenStore(EResourceType::mineral);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->buttonUseAllSaftyResource->isEnabled()) << "items are owned";
  TakeCalls();
  Tap(page->buttonUseAllSaftyResource);
  Run(0.5);
  auto popup = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelAmount->text(), "0");
  Tap(popup->buttonUse);
  Run(0.5);
  EXPECT_EQ(TakeCalls(), V{}) << "nothing to use, nothing sent";
}

// Three piles of the most an inventory record holds, each giving the most
// an item gives: the total shown is held at the end of the 64-bit range.
TEST_F(ResourceStoreTest, UsingAllOfExtremePilesShowsTheTotalHeldAtTheEndOfTheRange) {
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
      R"([{"KEY":1101001,"KIND":2,"VALUE":2147483647},{"KEY":1101002,"KIND":2,"VALUE":2147483647},)"
      R"({"KEY":1101003,"KIND":2,"VALUE":2147483647}])",
      false));
  SetInventory({{1101001, 2147483647}, {1101002, 2147483647}, {1101003, 2147483647}});
  auto page = OpenStore(EResourceType::mineral);
  ASSERT_TRUE(page);
  Tap(page->buttonUseAllSaftyResource);
  Run(0.5);
  auto popup = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupIconCount>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelAmount->text(), "9,223,372,036,854,775,807");
}

// A guild member with a built exchange module asks the guild once: the
// request names the tab's resource, the guild chat opens, and the store's
// button is disabled from the next tab opening on.
// A guild member with a built exchange module who has not asked yet.
void GuildMemberWithExchange() {
  auto exchange = std::make_shared<Zov::Data::Source::Packet::exchange_module>();
  exchange->module_id = "exchange-1";
  exchange->module_type = "exchange";
  exchange->level = 1;
  Zov::Data::Manager::Module::Resister(exchange);
  auto extra = std::make_shared<Zov::Data::Source::Packet::AccountExtraInfo>();
  extra->resource_help_request_count = 0;
  Zov::Data::Manager::UpdateSourceData({exchange, std::make_shared<Zov::Data::Source::Packet::MyGuild>(7, 1), extra});
}

TEST_F(ResourceStoreTest, AGuildMemberAsksForSupportOnceAndTheChatOpens) {
  GuildMemberWithExchange();
  auto page = OpenStore(EResourceType::metal);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(page->buttonRequestSupport));
  ASSERT_TRUE(page->buttonRequestSupport->isEnabled());
  ASSERT_TRUE(page->spriteResourceIcon);
  EXPECT_EQ(page->spriteResourceIcon->spriteName, "icon_resource_metal");
  TakeCalls();
  bodies.clear();
  Tap(page->buttonRequestSupport);
  auto ask = Zov::UI_::GetTopPopup<Box>();
  ASSERT_TRUE(ask) << "the question first";
  Tap(ask->buttonOk);
  Run(0.5);
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/resource_support"});
  EXPECT_NE(bodies.back().find("\"resource_type\":\"metal\""), std::string::npos) << bodies.back();
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.OpenUiChatting(Guild)"});
  auto held = Zov::Data::Manager::Common::AccountExtraInfo();
  ASSERT_TRUE(held && held->Source);
  EXPECT_EQ(held->Source->resource_help_request_count, 1);

  Tap(page->toggleMineral);
  Run(0.2);
  EXPECT_TRUE(Shown(page->buttonRequestSupport));
  EXPECT_FALSE(page->buttonRequestSupport->isEnabled()) << "asked once already";
}

// The server holds the request once it has answered, whatever the client
// shows: a page closed before the answer opens no chat, but the request is
// counted, and the page opened again offers it no more.
TEST_F(ResourceStoreTest, ASupportRequestAnsweredAfterThePageClosedIsCountedAllTheSame) {
  constexpr const char* kSupport = "/api/guild/action/resource_support";
  GuildMemberWithExchange();
  auto page = OpenStore(EResourceType::metal);
  ASSERT_TRUE(page && Shown(page->buttonRequestSupport) && page->buttonRequestSupport->isEnabled());
  unanswered.insert(kSupport);
  TakeCalls();
  Tap(page->buttonRequestSupport);
  auto ask = Zov::UI_::GetTopPopup<Box>();
  ASSERT_TRUE(ask);
  Tap(ask->buttonOk);
  Run(0.5);
  ASSERT_EQ(TakeCalls(), V{kSupport});
  const size_t held = HeldRequest(kSupport);
  ASSERT_LT(held, http->Requests().size());
  Zov::UI_::ContentRoot()->CloseAllUiFrame();
  Run(0.5);
  ASSERT_FALSE(page->IsOpened());
  http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0,"pr_count":1})"));
  Run(0.5);
  EXPECT_TRUE(shortcuts.empty()) << "no chat opens for a page that has closed";
  auto counted = Zov::Data::Manager::Common::AccountExtraInfo();
  ASSERT_TRUE(counted && counted->Source);
  EXPECT_EQ(counted->Source->resource_help_request_count, 1);
  auto again = OpenStore(EResourceType::metal);
  ASSERT_TRUE(again && Shown(again->buttonRequestSupport));
  EXPECT_FALSE(again->buttonRequestSupport->isEnabled()) << "asked once already";
}

}  // namespace
}  // namespace ResourceStoreTest
