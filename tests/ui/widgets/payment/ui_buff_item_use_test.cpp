// The buff item page as the harbour's preset screen opens it: the buff store
// rows of one kind, used when owned, else bought for gold and used, and the
// rows following the inventory.
#include <gtest/gtest.h>

#include "data/store/local/toast_message.h"
#include "data/tables/to_localize.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "data/tables/store_tables.h"
#include "payment_fixture.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/widgets/ui_buff_item_use.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"

namespace PaymentTest {
namespace {

using Zov::Scene::Ui::Content::UiBuffItemUse;
using Zov::Scene::Ui::Content::Commander::UiFrameItemList;
using Zov::Scene::Ui::Content::Commander::UiFrameItem;

// Kind 10: a sold item (SORT 3), an unsold one (SORT 1), two sold ones of
// equal SORT 2 (table order kept); kind 11: one more.
constexpr const char* kStoreBuff = R"([
  {"KEY":7001,"_NAME":100001,"KIND":10,"IS_SELL":1,"ITEM":1801001,"SORT":3,"CASH":300,"_DESC1":100002},
  {"KEY":7002,"_NAME":100003,"KIND":10,"IS_SELL":0,"ITEM":1801002,"SORT":1,"CASH":100,"_DESC1":100004},
  {"KEY":7003,"_NAME":100005,"KIND":10,"IS_SELL":1,"ITEM":1801003,"SORT":2,"CASH":50,"_DESC1":100004},
  {"KEY":7005,"_NAME":100003,"KIND":10,"IS_SELL":1,"ITEM":1801005,"SORT":2,"CASH":70,"_DESC1":100004},
  {"KEY":7004,"_NAME":100001,"KIND":11,"IS_SELL":1,"ITEM":1801004,"SORT":1,"CASH":10,"_DESC1":100002}])";

// Store and item tables are seeded, the page is opened over a chosen inventory, and its buttons
// are tapped. The outcome is read through Rows() for what is drawn, TakeCalls() and bodies for
// what was sent, and Toasts() for what the player is told. Replies are staged by path in answers
// before the tap that needs them, or held back through unanswered.
class BuffItemUseTest : public PaymentFixture {
 protected:
  // The frame names are set in the constructor because it runs before any SetUp, so the base
  // fixture's SetUp already finds them.
  BuffItemUseTest() { extraFrames = {"UiBuffItemUse", "UiFrameItemList", "ToastMessageCenterScroll"}; }
  void SetUp() override {
    PaymentFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::store_buff.LoadTable(kStoreBuff, false));
    std::string rows;
    // Every item named in the store rows gets a base row. The rows differ only in their key, and a
    // comma goes before all but the first to keep the array valid JSON.
    for (int id : {1801001, 1801002, 1801003, 1801004, 1801005}) {
      rows += (rows.empty() ? "" : ",") + std::string(R"({"KEY":)") + std::to_string(id) +
              R"(,"KIND":18,"CODE":1801,"_THAN":"MORE","LEVEL":0})";
    }
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable("[" + rows + "]", false));
  }
  void TearDown() override {
    Zov::Table::Manager::store_buff.dicData.Clear();
    PaymentFixture::TearDown();
  }
  // Opens the page as the preset screen does, with the inventory the server gives.
  Ref<UiBuffItemUse> Open(const std::vector<Held>& held, int32_t kind = 10) {
    // This only decides what the fake server will answer. The client's own inventory changes when
    // the request sent next is answered during Run.
    SetInventory(held);
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::InventoryGetInventory>());
    Run(0.2);
    auto page = Zov::UI_::OpenContent<UiBuffItemUse>(Zov::Extension::ToLocalize(100968),
                                                     Zov::UI_::EContentType::gold);
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // by hand and the null page returned. Callers assert on the page before using it.
    if (!page) {
      ADD_FAILURE() << "no page: " << ::testing::PrintToString(log_->Texts());
      return page;
    }
    page->SetContent(kind, Zov::Extension::ToLocalize(101164));
    Run(0.2);
    // Traffic from opening the page is dropped from both records together, so that calls and
    // bodies start empty and a test can match them by index.
    TakeCalls();
    bodies.clear();
    return page;
  }
  // Each shown row: its name, then "use", or "buy <price>" with the price's colour.
  static V Rows(const Ref<UiBuffItemUse>& page) {
    V out;
    auto list = page->ItemList();
    if (!list) return out;
    for (int32_t id : list->ShownItems()) {
      auto row = list->RowOf(id);
      // An item can be listed without having a drawn row. It is then reported as text, so that a
      // failed comparison names the item instead of the test crashing.
      if (!row) {
        out.push_back(std::to_string(id) + " not drawn");
        continue;
      }
      std::string line = row->labelName->text() + " ";
      // The price icon's visibility is what tells a buy row from a use row.
      if (row->widgetPriceIcon->sceneObject()->activeInHierarchy()) {
        // Any price colour other than white is written as " red"; the exact shade is not checked.
        line += row->labelButton->text() + " " + row->labelPrice->text() +
                (row->labelPrice->color == Engine::Color::white() ? "" : " red") + " " + row->spriteButton->spriteName;
      } else {
        line += row->labelButton->text() + " " + row->spriteButton->spriteName;
      }
      out.push_back(line);
    }
    return out;
  }
  // Toasts whose data is of another type are skipped, and a missing target gives an empty list,
  // the same as no toast shown.
  static V Toasts() {
    V out;
    auto target = Zov::Data::Local::ToastMessage::ToastMessage::GetTarget();
    if (!target) return out;
    for (const auto& m : target->Messages()) {
      if (auto data = std::dynamic_pointer_cast<Zov::Scene::Ui::Content::ToastMessage::ScrollToastData>(m->Data)) {
        out.push_back(data->text);
      }
    }
    return out;
  }
  // A missing list or row gives an empty reference, so the lookup itself does not dereference
  // null.
  Ref<Widgets::Button> ButtonOf(const Ref<UiBuffItemUse>& page, int32_t item) {
    auto row = page->ItemList() ? page->ItemList()->RowOf(item) : Ref<UiFrameItem>();
    return row ? row->button : Ref<Widgets::Button>();
  }
};

// A row of the kind is listed if it is sold or owned, and ownership wins over price: an owned item
// offers its use and shows no price. SORT gives the order, with ties kept in table order.
TEST_F(BuffItemUseTest, TheListShowsOwnedAndSoldItemsOfTheKindBySort) {
  SetGold(100);
  auto page = Open({{1801002, 2}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelItemDesc->text(), "Use or buy a buff item for your fleets.");
  EXPECT_EQ(Rows(page), (V{"Radar Use btn_small_03",                         // owned, though not sold
                           "Ship Factory Buy 50 btn_small_02",                // SORT 2, first in the table
                           "Radar Buy 70 btn_small_02",                       // SORT 2, second
                           "Command Center Buy 300 red btn_small_02"}));      // more than the gold
  auto row = page->ItemList()->RowOf(1801003);
  ASSERT_TRUE(row);
  // The description comes from the store row's _DESC1, which is 100004 for item 1801003.
  EXPECT_EQ(row->labelDescription->text(), Zov::Extension::ToLocalize(100004));
  EXPECT_EQ(row->spritePriceItem->spriteName, "110500") << "the gold icon";

  // An unsold item the player does not own is not listed; another kind lists its own rows.
  page = Open({});
  // Without the owned 1801002 the SORT values left are 2, 2 and 3, which gives 1801003, 1801005
  // and then 1801001.
  EXPECT_EQ(page->ItemList()->ShownItems(), (std::vector<int32_t>{1801003, 1801005, 1801001}));
  // SetContent on a page already open must replace the rows of the former kind, not add to them.
  page->SetContent(11, "");
  Run(0.1);
  EXPECT_EQ(page->ItemList()->ShownItems(), (std::vector<int32_t>{1801004}));
  page->SetContent(42, "");
  Run(0.1);
  EXPECT_TRUE(page->ItemList()->ShownItems().empty()) << "a kind without rows";
}

TEST_F(BuffItemUseTest, AnOwnedItemIsUsedWithoutAPurchase) {
  auto page = Open({{1801001, 1}});
  ASSERT_TRUE(page);
  // An amount of 0 in the answer means that none is left, which is what turns the row back into a
  // buy row at the end of the test.
  answers["/api/user/account/item/inventory/normal/use"] =
      R"({"status":0,"use_item":{"item_id":"1801001","amount":0,"expire_time":0}})";
  Tap(ButtonOf(page, 1801001));
  Run(0.2);
  const V calls = TakeCalls();
  // Exactly one request may go out. Together with the path check below, this shows that owning the
  // item skips the purchase.
  ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(calls);
  EXPECT_EQ(calls[0].find("/store/"), std::string::npos) << "no purchase: " << calls[0];
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("1801001"), std::string::npos) << bodies[0];
  EXPECT_EQ(Toasts(), (V{"Command Center used."}));
  // 1801001 has the highest SORT of its kind, so it is the last row. Its price is red because this
  // test sets no gold to cover 300.
  EXPECT_EQ(Rows(page).back(), "Command Center Buy 300 red btn_small_02") << "the last one used";
}

// The tap alone starts the whole chain: no confirmation is answered in between, and the use is
// sent only after the purchase has succeeded.
TEST_F(BuffItemUseTest, AnItemNotOwnedIsBoughtForGoldThenUsedAndTurnsBackIntoABuyRow) {
  SetGold(300);
  auto page = Open({});
  ASSERT_TRUE(page);
  answers["/api/user/account/store/product/buy"] =
      R"({"status":0,"item_info":{"item_id":"1801001","amount":1,"expire_time":0},"cash":0})";
  answers["/api/user/account/item/inventory/normal/use"] =
      R"({"status":0,"use_item":{"item_id":"1801001","amount":0,"expire_time":0}})";
  Tap(ButtonOf(page, 1801001));
  Run(0.2);
  V calls = TakeCalls();
  // Both requests must exist before bodies[0] and bodies[1] are read by index.
  ASSERT_GE(calls.size(), 2u) << ::testing::PrintToString(calls);
  EXPECT_EQ(calls[0], "/api/user/account/store/product/buy");
  // The purchase names the store row and the item separately: meta_key is the row's KEY, sent as a
  // string, and item_id is its ITEM, sent as a number. The price is the row's CASH for a single
  // piece.
  for (const char* field : {"\"store_type\":4", "\"meta_key\":\"7001\"", "\"item_id\":1801001", "\"count\":1",
                            "\"price\":300"}) {
    EXPECT_NE(bodies[0].find(field), std::string::npos) << field << " in " << bodies[0];
  }
  EXPECT_NE(bodies[1].find("1801001"), std::string::npos) << "the bought item is used: " << bodies[1];
  EXPECT_EQ(Toasts(), (V{"Command Center used."}));
  // The bought item is used up: its row offers it for gold again.
  EXPECT_EQ(Rows(page).back(), "Command Center Buy 300 btn_small_02");
}

// The use is what the player paid for: a purchase answered after the page
// closed still uses the item bought; only the toast that tells of it is the
// page's. A failed purchase uses nothing either way.
TEST_F(BuffItemUseTest, AnItemBoughtIsUsedAlsoWhenThePageClosedBeforeThePurchaseWasAnswered) {
  constexpr const char* kBuy = "/api/user/account/store/product/buy";
  constexpr const char* kUse = "/api/user/account/item/inventory/normal/use";
  // Both passes take the same steps and differ only in the server's late answer, so the use
  // request can be traced to the purchase having succeeded.
  for (const bool bought : {true, false}) {
    SCOPED_TRACE(bought ? "bought" : "refused");
    SetGold(300);
    auto page = Open({});
    ASSERT_TRUE(page);
    // The path is marked before the tap so that the purchase stays pending while the page is
    // closed.
    unanswered.insert(kBuy);
    Tap(ButtonOf(page, 1801001));
    Run(0.2);
    // Taking the calls here also empties the record, so the check after the late answer sees only
    // what that answer set off.
    ASSERT_EQ(TakeCalls(), (V{kBuy}));
    const size_t held = HeldRequest(kBuy);
    // The index must point at a recorded request before it is handed to Respond.
    ASSERT_LT(held, http->Requests().size());
    Zov::UI_::ContentRoot()->CloseAllUiFrame();
    Run(0.2);
    // The page has to be closed before the answer arrives, or this would only repeat the ordinary
    // purchase.
    ASSERT_FALSE(page->IsOpened());
    unanswered.erase(kBuy);
    http->Respond(held, ZovTest::FakeHttpClient::Ok(
                            bought ? R"({"status":0,"item_info":{"item_id":"1801001","amount":1,"expire_time":0},"cash":0})"
                                   : R"({"status":-1})"));
    Run(0.3);
    // A popup raised by the answer would otherwise stay open into the next pass.
    Zov::UI_::CloseAllPopUp();
    Run(0.1);
    EXPECT_EQ(TakeCalls(), bought ? V{kUse} : V{});
    if (bought) {
      EXPECT_NE(bodies.back().find("1801001"), std::string::npos) << bodies.back();
    }
    EXPECT_TRUE(Toasts().empty()) << "the page that would tell of it has closed";
  }
}

// One gold too few, 299 against 300, stops at the prompt before any request. With 300 the request
// goes out, and its failure must end the chain there.
TEST_F(BuffItemUseTest, ShortGoldOffersTheStoreAndAFailedPurchaseUsesNothing) {
  SetGold(299);
  auto page = Open({});
  ASSERT_TRUE(page);
  Tap(ButtonOf(page, 1801001));
  Run(0.1);
  EXPECT_TRUE(TakeCalls().empty()) << "nothing is bought";
  auto box = Box();
  ASSERT_TRUE(box) << "the gold store prompt";
  EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(101493));
  Zov::UI_::CloseAllPopUp();
  Run(0.1);

  // The same page is used again: closing the popups leaves it open, and the new gold amount now
  // covers the price.
  SetGold(300);
  answers["/api/user/account/store/product/buy"] = R"({"status":-1})";
  Tap(ButtonOf(page, 1801001));
  Run(0.3);
  Zov::UI_::CloseAllPopUp();
  Run(0.1);
  // The list must match exactly, so a use sent after the refusal would show up as a second entry.
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/store/product/buy"})) << "no use after a failed purchase";
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(BuffItemUseTest, InventoryChangesRebuildTheRows) {
  auto page = Open({});
  ASSERT_TRUE(page);
  // The first row is 1801003, which has the lowest SORT among the sold items. It is red because no
  // gold is set in this test.
  EXPECT_EQ(Rows(page)[0], "Ship Factory Buy 50 red btn_small_02");
  // From here on the page itself is not touched: only the inventory answer changes, so new rows
  // prove that the page follows the inventory by itself.
  SetInventory({{1801003, 1}, {1801002, 1}});
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::InventoryGetInventory>());
  Run(0.2);
  // The unsold 1801002 appears in front with its SORT of 1 because it is now owned. 1801003 was
  // already listed and keeps its place before 1801005; only its button changes from buy to use.
  EXPECT_EQ(page->ItemList()->ShownItems(), (std::vector<int32_t>{1801002, 1801003, 1801005, 1801001}));
  EXPECT_EQ(Rows(page)[1], "Ship Factory Use btn_small_03");
  SetInventory({});
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::InventoryGetInventory>());
  Run(0.2);
  // Losing both items has two effects: 1801002 leaves the list, since it is not sold, while
  // 1801003 stays and is offered for gold.
  EXPECT_EQ(page->ItemList()->ShownItems(), (std::vector<int32_t>{1801003, 1801005, 1801001}))
      << "a used-up item is a buy row again";
}

}  // namespace
}  // namespace PaymentTest
