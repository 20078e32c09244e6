// The inventory's store sub page: reached by the shell's tab or opened
// directly on a category, its product rows priced against the player's gold,
// and a purchase through the catalogue's buy call.
#include <gtest/gtest.h>

#include "data/records/skin_records.h"
#include "data/state/commander/store_targets.h"
#include "data/store/categories/store.h"
#include "data/store/manager.h"
#include "inventory_fixture.h"
#include "platform/widgets/label.h"
#include "ui/framework/desc_elements.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/inventory/ui_inventory_store.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/item_popups/ui_popup_buy_item.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/element_button.h"
#include "net/protocol/store/store_calls.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/store_tables.h"

namespace InventoryTest {
namespace {

using V = std::vector<std::string>;
using StoreCategoryKind = Inv::StoreCategory::Kind;

// store_common: KIND is the category (2 resource, 3 war, 4 buff, 5 etc).
constexpr const char* kStore = R"([
  {"KEY":5001,"SHOP":3,"KIND":2,"SORT":2,"ITEM":1101001,"CASH":1500},
  {"KEY":5002,"SHOP":3,"KIND":2,"SORT":1,"ITEM":1101002,"CASH":200},
  {"KEY":5003,"SHOP":3,"KIND":3,"SORT":1,"ITEM":1401001,"CASH":900},
  {"KEY":5004,"SHOP":3,"KIND":1,"SORT":1,"ITEM":1201001,"CASH":50}])";
// The server's side of the same four products, keyed by the KEY of their kStore rows. Product 5004
// has KIND 1 and is expected in none of the tabs checked below.
constexpr const char* kProducts = R"({"status":0,"product_info":{
  "5001":{"IS_SELL":1,"ITEM":1101001,"SELL_TYPE":1,"CASH":1500},
  "5002":{"IS_SELL":1,"ITEM":1101002,"SELL_TYPE":1,"CASH":200},
  "5003":{"IS_SELL":1,"ITEM":1401001,"SELL_TYPE":1,"CASH":900},
  "5004":{"IS_SELL":1,"ITEM":1201001,"SELL_TYPE":1,"CASH":50}}})";

// Adds item and store tables, the prepared product list and a colour list on top of the opened
// inventory. Tests reach the store by tapping its tab or through OpenWithStore; in the second case
// they must set shell themselves before using Store, Rows or RowOf.
class InventoryStoreTest : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    // Item 1101002 has no name on purpose of the lookup being plain: its row text is an empty
    // name, a space and the price, so Rows() lists it as " 200".
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":1101001,"KIND":11,"CODE":1101,"_NAME":100905},{"KEY":1101002,"KIND":11,"CODE":1101},
            {"KEY":1401001,"KIND":14,"CODE":1401,"_NAME":100760},{"KEY":1201001,"KIND":12,"CODE":1201}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::store_common.LoadTable(kStore, false));
    answers["/api/user/account/store/product/list"] = kProducts;
    // The player starts with nothing, so the purchase test can expect exactly 1 of the bought
    // item.
    SetInventory({});
    // The game's colour list: entry 0 is the shortfall colour.
    auto colors = Engine::SceneObject::Create("Colors")->AddComponent<XUIColorList>();
    colors->preset.color_list = {{Engine::Color(1, 0.294f, 0.294f, 1), "short"}};
  }
  void TearDown() override {
    Zov::Table::Manager::store_common.dicData.Clear();
    InventoryFixture::TearDown();
  }
  // Delivers the gold as a source-data record, the way the store receives updates, then runs two
  // frames so that open rows can react.
  void SetGold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData(Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Cash>(gold)});
    Run(0.1);
  }
  // Null while no shell is set or its store page is not open.
  Ref<Inv::UiInventoryStore> Store() { return shell ? shell->GetOpened<Inv::UiInventoryStore>() : Ref<Inv::UiInventoryStore>(); }
  // The shown rows: item name and price text.
  V Rows() {
    V out;
    auto store = Store();
    if (!store) return out;
    for (auto& row : store->GetComponentsInChildren<Inv::UiInventoryStoreItem>()) {
      // The sample row and rows without a product are part of the hierarchy too and must not be
      // counted.
      if (row.Get() == store->Sample.Get() || !row->Product()) continue;
      out.push_back(row->LabelName->Text() + " " + row->Button->LabelDesc()->text());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // A product's key() is compared with an item id such as 1101001, not with a store KEY such as
  // 5001. The store page must be open. Rows are reused, so a row kept from here may show another
  // product after the next list.
  Ref<Inv::UiInventoryStoreItem> RowOf(int32_t item) {
    for (auto& row : Store()->GetComponentsInChildren<Inv::UiInventoryStoreItem>()) {
      if (row->Product() && row->Product()->key() == item) return row;
    }
    return {};
  }
};

TEST_F(InventoryStoreTest, TheShellsStoreTabAsksForTheCommonStoreAndListsItsResourceTab) {
  ASSERT_TRUE(Open());
  // Drops what opening the inventory sent, leaving only the calls caused by the tab.
  TakeCalls();
  bodies.clear();
  Tap(shell->Tab->ToggleGroup->Toggles()[1]);
  Run(0.2);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/store/product/list"}));
  ASSERT_EQ(bodies.size(), 1u);
  // Store type 3 is the SHOP value of the rows in kStore.
  EXPECT_NE(bodies[0].find("\"store_type\":3"), std::string::npos) << bodies[0];
  ASSERT_TRUE(Store());
  EXPECT_FALSE(shell->GetOpened<Inv::UiInventory>()) << "the item sub page closed";
  EXPECT_EQ(Store()->Category()->key, StoreCategoryKind::Resource);
  // Only the two KIND 2 products appear, and 1500 is printed with a thousands separator.
  EXPECT_EQ(Rows(), (V{" 200", "Resources 1,500"}));
  auto row = RowOf(1101001);
  ASSERT_TRUE(row && row->Icon());
  EXPECT_EQ(row->Icon()->ItemKey(), 1101001);
}

// The store tab's list arriving after Back opens nothing in the closed shell.
TEST_F(InventoryStoreTest, AStoreListThatArrivesAfterBackOpensNoPage) {
  ASSERT_TRUE(Open());
  TakeCalls();
  // Replaces the fixture's responder for the rest of this test: the list stays open, other paths
  // succeed, and bodies is no longer filled.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const std::string path = r.url.substr(r.url.find("/api"));
    calls.push_back(path);
    if (path == "/api/user/account/store/product/list") return std::nullopt;  // on its way
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  Tap(shell->Tab->ToggleGroup->Toggles()[1]);
  Run(0.2);
  ASSERT_EQ(TakeCalls(), (V{"/api/user/account/store/product/list"}));
  // The check above found the list request to be the only one sent since the log was emptied, so
  // it is the last in the transport's list.
  const size_t answered = http->Requests().size() - 1;
  Zov::UI_::ContentRoot()->Back();
  Run(0.3);
  ASSERT_FALSE(shell && shell->IsOpened()) << "Back closed the inventory";
  // The late answer is a complete, valid list, so an empty answer cannot be the reason that no
  // page opens.
  http->Respond(answered, ZovTest::FakeHttpClient::Ok(answers["/api/user/account/store/product/list"]));
  Run(0.5);
  EXPECT_FALSE(Store() && Store()->IsOpened());
}

// Recommend has no tab of its own to show here, so the page falls back to Resource; War opens as
// asked.
TEST_F(InventoryStoreTest, OpeningOnACategoryAsksOnceAndShowsThatTab) {
  struct Case {
    StoreCategoryKind kind;
    StoreCategoryKind shown;
    V rows;
  } cases[] = {
      {StoreCategoryKind::War, StoreCategoryKind::War, {"War 900"}},
      {StoreCategoryKind::Recommend, StoreCategoryKind::Resource, {" 200", "Resources 1,500"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    TakeCalls();
    Inv::UiInventoryMain::OpenWithStore(static_cast<int32_t>(c.kind));
    Run(0.3);
    EXPECT_EQ(TakeCalls(), (V{"/api/user/account/store/product/list"}));
    // Each pass opens the inventory anew, so the shell has to be fetched again before Store() and
    // Rows() are used.
    shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->Tab->ToggleGroup->SelectIndex(), 1);
    EXPECT_FALSE(shell->GetOpened<Inv::UiInventory>());
    ASSERT_TRUE(Store());
    EXPECT_EQ(Store()->Category()->key, c.shown);
    EXPECT_EQ(Rows(), c.rows);
    // The reservation that carried the category into the opening shell has been used up, so a
    // later plain opening is not sent to the store.
    EXPECT_FALSE(Inv::UiInventoryMain::IsReserveStore());
  }
}

TEST_F(InventoryStoreTest, AnAffordablePriceBuysAndAShortfallOffersTheGoldStore) {
  // Exactly the price of the cheap product, which tests the boundary; the other one costs 1500.
  SetGold(200);
  Inv::UiInventoryMain::OpenWithStore(static_cast<int32_t>(StoreCategoryKind::Resource));
  Run(0.3);
  shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell && Store());
  auto cheap = RowOf(1101002);
  auto dear = RowOf(1101001);
  ASSERT_TRUE(cheap && dear);
  // The normal colour is taken from a row that can be afforded, then checked to differ from the
  // shortfall colour, without which the later colour checks would prove nothing.
  const Engine::Color normal = cheap->Button->LabelDesc()->color;
  const Engine::Color shortfall(1, 0.294f, 0.294f, 1);
  EXPECT_NE(normal, shortfall);
  EXPECT_EQ(dear->Button->LabelDesc()->color, shortfall);

  // A price equal to the gold is affordable: the buy popup, no gold-store prompt.
  Tap(cheap->Button->Button);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>());
  auto buy = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupBuyItem>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->IconItem()->ItemKey(), 1101002);
  // Taps go by screen position, so the popup is closed before the row under it is tapped.
  Zov::UI_::CloseAllPopUp();
  Run(0.1);
  Tap(dear->Button->Button);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupBuyItem>());
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>()) << "the gold-store prompt";
  Zov::UI_::CloseAllPopUp();

  // Bought through the popup: the catalogue's buy call with the product's key, item, count and unit price.
  answers["/api/user/account/store/product/buy"] =
      R"({"status":0,"item_info":{"item_id":"1101002","amount":1,"expire_time":0}})";
  Tap(cheap->Button->Button);
  buy = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupBuyItem>();
  ASSERT_TRUE(buy);
  TakeCalls();
  bodies.clear();
  // The popup has two purchase buttons; the visible one is chosen because Tap fails on a hidden
  // target.
  Tap(buy->buttonUse->sceneObject()->activeInHierarchy() ? buy->buttonUse : buy->buttonGold);
  auto confirm = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(confirm) << "the buy popup asks first";
  Tap(confirm->buttonOk);
  Run(0.2);
  // The purchase sends this one request and does not fetch the list again.
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/store/product/buy"}));
  ASSERT_EQ(bodies.size(), 1u);
  // The store key travels as text and the item id as a number, so the quotes in these patterns
  // matter.
  for (const char* field : {"\"store_type\":3", "\"meta_key\":\"5002\"", "\"item_id\":1101002", "\"count\":1",
                            "\"price\":200"}) {
    EXPECT_NE(bodies[0].find(field), std::string::npos) << field << " in " << bodies[0];
  }
  EXPECT_EQ(Zov::Data::Manager::Common::Inventory()->GetItemCount(1101002), 1) << "the bought item reached the state";

  // One gold short of the price of 200 is enough to turn the row to the shortfall colour.
  SetGold(199);
  EXPECT_EQ(cheap->Button->LabelDesc()->color, shortfall) << "the gold change recoloured the rows";
  SetGold(5000);
  EXPECT_EQ(cheap->Button->LabelDesc()->color, normal);
}

TEST_F(InventoryStoreTest, AGoldChangeKeepsTheListWhereItIsAndANewProductListGoesBackToItsFront) {
  // Fifteen resource products: more than the list shows at once.
  std::string rows = "[", products = R"({"status":0,"product_info":{)";
  // Builds products 6000 to 6014 with prices 100 to 114, in the table and in the server's answer
  // alike.
  for (int i = 0; i < 15; ++i) {
    const std::string key = std::to_string(6000 + i);
    rows += (i ? "," : "") + (R"({"KEY":)" + key + R"(,"SHOP":3,"KIND":2,"SORT":)" + std::to_string(i) +
                              R"(,"ITEM":1101001,"CASH":)" + std::to_string(100 + i) + "}");
    products += (i ? ",\"" : "\"") + key + R"(":{"IS_SELL":1,"ITEM":)" + std::to_string(1102000 + i) +
                R"(,"SELL_TYPE":1,"CASH":)" + std::to_string(100 + i) + "}";
  }
  ASSERT_TRUE(Zov::Table::Manager::store_common.LoadTable(rows + "]", false));
  answers["/api/user/account/store/product/list"] = products + "}}";
  SetGold(100000);
  Inv::UiInventoryMain::OpenWithStore(static_cast<int32_t>(StoreCategoryKind::Resource));
  Run(0.3);
  shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell && Store());
  ASSERT_EQ(Store()->Category()->Products.size(), 15u);
  auto list = Store()->ScrollView;
  // The vertical clip offset of the panel serves as the scroll position, and is read afresh at
  // each call.
  auto offset = [&] { return list->ScrollView()->panel()->clipOffset().y; };
  const float front = offset();
  list->To(DevKit_::ScrollView_::ElementScrollView::Location::Back);
  Run(0.1);
  const float back = offset();
  // If the list fitted on the screen, both ends would have the same offset and the checks below
  // would pass without showing anything.
  ASSERT_NE(back, front) << "the list scrolls";
  // With 100 gold only the first product is still affordable; the other fourteen, at 101 to 114,
  // change colour while the list is scrolled to its end.
  SetGold(100);
  EXPECT_FLOAT_EQ(offset(), back) << "recoloured in place";
  // Asks for the list again directly, without touching the tabs, so the page has to react to the
  // new data by itself.
  Zov::Net::Web::Manager::Send(
      std::make_shared<Zov::Net::Web::Protocol::StoreProductList>(Zov::Data::Source::Packet::EStoreType::Common));
  Run(0.3);
  EXPECT_FLOAT_EQ(offset(), front) << "a new list starts at its front";
}

TEST_F(InventoryStoreTest, ANewProductListRebuildsTheShownTab) {
  Inv::UiInventoryMain::OpenWithStore(static_cast<int32_t>(StoreCategoryKind::Resource));
  Run(0.3);
  shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell && Store());
  auto inventory = Zov::Data::Manager::Store::Inventory();
  ASSERT_TRUE(inventory);
  EXPECT_EQ(Rows().size(), 2u);
  // The last argument adds to the loaded table instead of replacing it, so 5001 and 5002 keep
  // their rows beside the new 5005.
  ASSERT_TRUE(Zov::Table::Manager::store_common.LoadTable(
      R"([{"KEY":5005,"SHOP":3,"KIND":2,"SORT":3,"ITEM":1101003,"CASH":10}])", true));
  answers["/api/user/account/store/product/list"] = R"({"status":0,"product_info":{
      "5001":{"IS_SELL":1,"ITEM":1101001,"CASH":1500},"5002":{"IS_SELL":1,"ITEM":1101002,"CASH":200},
      "5005":{"IS_SELL":1,"ITEM":1101003,"CASH":10}}})";
  Zov::Net::Web::Manager::Send(
      std::make_shared<Zov::Net::Web::Protocol::StoreProductList>(Zov::Data::Source::Packet::EStoreType::Common));
  Run(0.3);
  // Two resource rows before and three after: 5001, 5002 and 5005.
  EXPECT_EQ(Rows().size(), 3u) << "the new list rebuilt the rows";
}

TEST_F(InventoryStoreTest, ANewProductListWhileTheBuyPopupIsOpenStillBuysTheProductTapped) {
  // Enough for either product, so the tap opens the buy popup and not the gold-store prompt.
  SetGold(5000);
  Inv::UiInventoryMain::OpenWithStore(static_cast<int32_t>(StoreCategoryKind::Resource));
  Run(0.3);
  shell = Zov::UI_::GetTopContent<Inv::UiInventoryMain>();
  ASSERT_TRUE(shell && Store());
  auto cheap = RowOf(1101002);
  ASSERT_TRUE(cheap);
  Tap(cheap->Button->Button);
  auto buy = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupBuyItem>();
  ASSERT_TRUE(buy);
  // The list comes again in another order: the tapped row now shows the other product.
  ASSERT_TRUE(Zov::Table::Manager::store_common.LoadTable(
      R"([{"KEY":5001,"SHOP":3,"KIND":2,"SORT":1,"ITEM":1101001,"CASH":1500},
          {"KEY":5002,"SHOP":3,"KIND":2,"SORT":2,"ITEM":1101002,"CASH":200}])",
      false));
  Zov::Net::Web::Manager::Send(
      std::make_shared<Zov::Net::Web::Protocol::StoreProductList>(Zov::Data::Source::Packet::EStoreType::Common));
  Run(0.3);
  ASSERT_TRUE(cheap->Product());
  // The test depends on this swap: the row that was tapped for item 1101002 now holds 1101001, so
  // a popup reading its product from the row would buy the wrong one.
  ASSERT_EQ(cheap->Product()->key(), 1101001) << "the pooled row was handed the other product";
  // A bare success is enough, since only the request is checked here.
  answers["/api/user/account/store/product/buy"] = R"({"status":0})";
  TakeCalls();
  bodies.clear();
  Tap(buy->buttonUse->sceneObject()->activeInHierarchy() ? buy->buttonUse : buy->buttonGold);
  auto confirm = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(confirm);
  Tap(confirm->buttonOk);
  Run(0.2);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/store/product/buy"}));
  ASSERT_EQ(bodies.size(), 1u);
  // These are the values of the product tapped, 5002 at 200, and not those the row shows now, 5001
  // at 1500.
  for (const char* field : {"\"meta_key\":\"5002\"", "\"item_id\":1101002", "\"price\":200"}) {
    EXPECT_NE(bodies[0].find(field), std::string::npos) << field << " in " << bodies[0];
  }
}

}  // namespace
}  // namespace InventoryTest
