// The VIP store as the player reaches it from the VIP page: what it asks the
// server on each wake-up, its event's time, its goods as rows and folds by
// the grade they need, each refusal on the client, a purchase with what it
// sends and the server refusing it, and a pooled row shown again for
// another good.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/tables/event_tables.h"
#include "data/tables/system_tables.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/vip/ui_vip.h"
#include "screens/store/vip/ui_vip_item_buy_and_use.h"
#include "screens/store/vip/ui_vip_product_list.h"
#include "screens/store/vip/ui_vip_store.h"
#include "vip_fixture.h"

namespace VipScreensTest {
namespace {

namespace VipNs = Zov::Scene::Ui::Content::VIP;
using Row = VipNs::UiFrameScrollViewItemProduct;
using Slider = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using Zov::Scene::Ui::Result;
using V = std::vector<std::string>;

// Drives the VIP store from outside: tests seed tables, records and canned server answers, tap
// through the pages, then read widgets, toasts, boxes and the log of sent calls. SetUp loads the
// goods and answers before a test opens a page, because the store asks the server as it wakes.
// Later changes arrive as records through UpdateSourceData, and the tests step a few frames before
// they look at the widgets again. TakeSent empties the call log, so what it returns covers just
// the stretch since the previous take. The last test needs no screen and checks the purchase limit
// as plain arithmetic.
constexpr const char* kVipStoreList = "/api/user/account/store/vip_product/list";
constexpr const char* kVipStoreLobby = "/api/user/event/lobby/get";
constexpr const char* kVipStoreBuy = "/api/user/account/store/vip_product/buy";

class VipStoreTest : public VipFixture {
 protected:
  // The base and OpenVipScreens come first: they put in the frames and the item rows 8001 and 8002
  // that the goods below name.
  void SetUp() override {
    VipFixture::SetUp();
    OpenVipScreens();
    // Goods for any grade (one of them sold out), for grade 3, and two for grade 7.
    ASSERT_TRUE(Zov::Table::Manager::store_vip_limit.LoadTable(
        R"([{"KEY":21,"VIP":0,"SORT":3,"ITEM":8001,"NUM":2,"LIMIT":5,"CASH":300,"DISCOUNT_RATE":20},)"
        R"({"KEY":22,"VIP":3,"SORT":1,"ITEM":8002,"NUM":1,"LIMIT":2,"CASH":100,"DISCOUNT_RATE":0},)"
        R"({"KEY":23,"VIP":7,"SORT":2,"ITEM":8001,"NUM":1,"LIMIT":1,"CASH":200,"DISCOUNT_RATE":0},)"
        R"({"KEY":24,"VIP":7,"SORT":4,"ITEM":8002,"NUM":1,"LIMIT":1,"CASH":200,"DISCOUNT_RATE":0}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":23,"_NAME":102364,"_DESC":102364}])", false));
    // Counts are keyed by the good's table key. Five bought against a LIMIT of 5 makes good 21
    // sold out, while 22 is absent and so counts as none bought.
    answers[kVipStoreList] = R"({"status":0,"buy_list":{"21":5}})";
    answers[kVipStoreLobby] = R"({"status":0,"event_list":[]})";
  }
  // Tables are static and outlast a test. The two cleared here are those VipFixture does not know
  // of; it clears store_vip_limit and game_config itself.
  void TearDown() override {
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Table::Manager::error_code.dicData.Clear();
    VipFixture::TearDown();
  }
  // Takes the player's own path, so the store's requests come from a real wake-up. The result is
  // empty when a page did not open, which is why callers assert it before use.
  Ref<VipNs::UiVIPStore> OpenFromVipPage() {
    auto vip = Zov::UI_::OpenContent<VipNs::UiVIP>();
    StepFrames(3);
    if (!vip) return {};
    Tap(vip->buttonVipShop);
    Settle();
    return Zov::UI_::GetTopContent<VipNs::UiVIPStore>();
  }
  // A row without a product is skipped, so a row that shows nothing cannot match. An unknown key
  // gives an empty Ref.
  static Ref<Row> RowOf(const std::vector<Ref<Row>>& rows, const std::string& key) {
    for (const auto& row : rows) {
      if (row->Product() && row->Product()->tableKey == key) return row;
    }
    return {};
  }
  // Looks through the plain rows first, then the folds. A closed fold reports no rows, so its
  // goods are found only while it is open.
  static Ref<Row> RowOf(const Ref<VipNs::UiVIPStore>& store, const std::string& key) {
    auto list = store->ProductList();
    if (auto row = RowOf(list->Rows(), key)) return row;
    for (const auto& fold : list->Folds()) {
      if (auto row = RowOf(fold->Rows(), key)) return row;
    }
    return {};
  }
  // For rows that reach the count popup. A row refused earlier, for grade, inactive VIP or
  // credits, answers with a toast or a box, and those tests tap its button directly.
  Ref<Slider> TapBuy(const Ref<Row>& row) {
    Tap(row->buttonGetAndUse);
    StepFrames(25);
    return Zov::UI_::GetTopPopup<Slider>();
  }
};

TEST_F(VipStoreTest, EachWakeUpAsksForTheBoughtCountsAndTheEventsAndShowsTheEventsTime) {
  Player(5, 0, kVipNow + 3600);
  auto store = OpenFromVipPage();
  ASSERT_TRUE(store);
  EXPECT_EQ(Paths(TakeSent()), (V{kVipStoreList, kVipStoreLobby})) << "the bought counts, then the events";
  EXPECT_FALSE(Shown(store->labelListTitleTime)) << "no store event runs";

  // The event's record arrives: its time left, every second.
  auto lobby = std::make_shared<P::EveneLobby>();
  P::BaseEventStructure event;
  // The code matches the event_base row loaded in SetUp.
  event.event_code = 23;
  event.start_time = kVipNow - 60;
  // 90'061 s is one day, one hour, one minute and one second, so the event is far from ending
  // while the test runs.
  event.end_time = kVipNow + 90'061;
  lobby->push_back(event);
  Zov::Data::Manager::UpdateSourceData({lobby});
  StepFrames(2);
  ASSERT_TRUE(Shown(store->labelListTitleTime));
  // A copy of the text, compared later with the label's new one. The test relies on the text
  // changing, not on its format.
  const std::string first = store->labelListTitleTime->text();
  EXPECT_FALSE(first.empty());
  RunFor(2.0, 0.25);
  EXPECT_NE(store->labelListTitleTime->text(), first) << "counting down";

  // Back on the store from another page: both requests again.
  Zov::UI_::OpenContent<VipNs::UiVIP>();
  StepFrames(3);
  // Drops whatever was sent up to here, so the next take holds just what the return to the store
  // asks for.
  TakeSent();
  Zov::UI_::Back();
  Settle();
  ASSERT_EQ(Zov::UI_::GetTopContent<VipNs::UiVIPStore>(), store);
  EXPECT_EQ(Paths(TakeSent()), (V{kVipStoreList, kVipStoreLobby}));

  // The event gone from the next list: the time hides.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::EveneLobby>()});
  StepFrames(2);
  EXPECT_FALSE(Shown(store->labelListTitleTime));
}

TEST_F(VipStoreTest, GoodsForTheGradeAreRowsInOrderAndHigherGradesWaitInAnOpenFold) {
  Player(5, 0, kVipNow + 3600);
  Credits(1'000);
  auto store = OpenFromVipPage();
  ASSERT_TRUE(store);
  auto list = store->ProductList();
  ASSERT_TRUE(list);
  // The player's grade 5 covers goods 21 (VIP 0) and 22 (VIP 3). Goods 23 and 24 need grade 7 and
  // share one fold.
  ASSERT_EQ(list->Rows().size(), 2u);
  ASSERT_EQ(list->Folds().size(), 1u);
  // Table order: the rows by their order, the fold after them.
  const auto children = list->table->GetChildList();
  // Two rows and one fold: goods inside the fold are not children of this table. Good 22 has SORT
  // 1 and 21 has SORT 3; good 23 with SORT 2 does not come between them, since it belongs to the
  // fold.
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0], RowOf(store, "22")->transform());
  EXPECT_EQ(children[1], RowOf(store, "21")->transform());
  auto fold = list->Folds()[0];
  EXPECT_EQ(children[2], fold->transform());
  EXPECT_EQ(fold->labelTitleFold->text(), "From VIP 7");
  EXPECT_TRUE(fold->toggleFold->IsToggle()) << "a fold starts open";
  EXPECT_EQ(ItemIds(fold->Rows()), (std::vector<int32_t>{8001, 8002}));

  auto sold = RowOf(store, "21");
  EXPECT_TRUE(Shown(sold->widgetSoldOut));
  // Limit 5 less 5 bought leaves 0. The trailing space is part of the label's text.
  EXPECT_EQ(sold->labelDescription->text(), Text(102352) + "0 ");
  EXPECT_TRUE(Shown(sold->widgetDiscountRate));
  EXPECT_EQ(sold->labelDiscountRate->text(), "20%");
  EXPECT_EQ(sold->labelGetAndUseButton->text(), Text(101813));
  // The label shows the row's CASH as it is; the 20% is not taken off again.
  EXPECT_EQ(sold->labelPrice->text(), "300");
  auto open = RowOf(store, "22");
  EXPECT_FALSE(Shown(open->widgetSoldOut));
  EXPECT_FALSE(Shown(open->widgetDiscountRate));
  EXPECT_TRUE(Shown(open->widgetGetAndUseEnableButton));
  auto waiting = RowOf(store, "23");
  ASSERT_TRUE(waiting);
  EXPECT_TRUE(Shown(waiting->widgetGetAndUseDisableButton)) << "grade 7 is above the player's";

  // Closing the fold hides its goods; the list lays out again.
  Tap(fold->toggleFold);
  EXPECT_FALSE(fold->toggleFold->IsToggle());
  EXPECT_TRUE(fold->Rows().empty());
  Tap(fold->toggleFold);
  EXPECT_EQ(fold->Rows().size(), 2u);

  // A good for a higher grade is refused on the client.
  TakeSent();
  // This row was looked up before the fold closed and opened again. Both goods of the fold need
  // grade 7, so the refusal holds for either one.
  Tap(waiting->buttonGetAndUse);
  EXPECT_EQ(ui->toasts, V{Text(102366)});
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(VipStoreTest, APurchaseSendsTheGoodAndCountAndTheServersRefusalChangesNothing) {
  Player(5, 0, kVipNow + 3600);
  Credits(1'000);
  auto store = OpenFromVipPage();
  ASSERT_TRUE(store);
  // Sold out: the popup offers nothing and buys nothing.
  auto popup = TapBuy(RowOf(store, "21"));
  ASSERT_TRUE(popup);
  // A sold-out row still opens the popup, but 5 - 5 leaves a maximum of 0, so its button has
  // nothing to confirm.
  EXPECT_EQ(popup->GetEntity()->Max(), 0);
  TakeSent();
  Tap(popup->buttonRight);
  StepFrames(25);
  EXPECT_EQ(ui->OpenBoxCount(), 0u);
  EXPECT_TRUE(TakeSent().empty());

  popup = TapBuy(RowOf(store, "22"));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->GetEntity()->Max(), 2) << "two left of the limit; the credits pay for ten";
  EXPECT_EQ(popup->GetEntity()->Price(), 100);
  EXPECT_EQ(popup->labelTitle->text(), Text(101813));
  // The slider is not touched, so the count of 1 in the request below is the one the popup starts
  // with.
  Tap(popup->buttonRight);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, Text(103016));

  // The server refuses: its code's message, and the list as it was.
  struct Hooks {
    // The old hook is copied before the body replaces it. While this object lives, records handed
    // to the seam are dropped, and the auth manager's net events are registered so that a refused
    // status reaches the player as a message.
    Hooks() : kept(Zov::Net::Seams().UpdateSourceData) {
      Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records&) {};
      Zov::Net::Auth::AuthManager::InitializeNetEvents();
    }
    // Runs as well when a failed ASSERT leaves the test early, so the replaced hook cannot leak
    // into the next test.
    ~Hooks() {
      Zov::Net::Auth::AuthManager::ClearNetEvents();
      Zov::Net::Seams().UpdateSourceData = kept;
    }
    decltype(Zov::Net::NetSeams::UpdateSourceData) kept;
  } hooks;
  ASSERT_TRUE(Zov::Table::Manager::error_code.LoadTable(
      R"([{"KEY":4601,"MSG_TYPE":1,"_DESC":102366,"INSERT_CODE_NUM":1,"SHORTCUT_KEY":0}])", false));
  // Has to be in place before the box is answered, because Yes is what sends the purchase.
  answers[kVipStoreBuy] = R"({"status":4601})";
  ui->CloseLast(Result::Yes);
  Settle();
  const auto sent = TakeSent();
  // Exactly one call: a refused purchase does not ask for the list again.
  ASSERT_EQ(Paths(sent), V{kVipStoreBuy});
  EXPECT_TRUE(Has(sent[0].second, R"("meta_key":"22")")) << sent[0].second;
  EXPECT_TRUE(Has(sent[0].second, R"("item_id":"8002")")) << sent[0].second;
  EXPECT_TRUE(Has(sent[0].second, R"("count":1)")) << sent[0].second;
  EXPECT_TRUE(Has(sent[0].second, R"("price":100)")) << sent[0].second;
  EXPECT_EQ(ui->toasts, V{Text(102366) + "\n4601"});
  EXPECT_EQ(RowOf(store, "22")->labelDescription->text(), Text(102352) + "2 ") << "nothing bought";
}

TEST_F(VipStoreTest, WithoutActiveVipOrCreditsTheBuyButtonAsksFirst) {
  // VIP ended ten seconds ago on the synced clock. The grade is still 5, so good 22 is disabled
  // for the lapsed time and not for its grade.
  Player(5, 0, kVipNow - 10);
  Credits(1'000);
  auto store = OpenFromVipPage();
  ASSERT_TRUE(store);
  EXPECT_TRUE(Shown(store->widgetVipInactive));
  auto row = RowOf(store, "22");
  EXPECT_TRUE(Shown(row->widgetGetAndUseDisableButton));
  Tap(row->buttonGetAndUse);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, Text(102365));
  ui->CloseLast(Result::Yes);
  StepFrames(3);
  auto items = Zov::UI_::GetTopContent<VipNs::UiVIPItemBuyAndUse>();
  ASSERT_TRUE(items) << "the VIP time items";
  EXPECT_EQ(items->ProductList()->VipItemType(), Zov::Data::Target::EnumVIPProductType::Active);

  // Too few credits: the price is red and the credit store is offered.
  Zov::UI_::Back();
  StepFrames(3);
  Player(5, 0, kVipNow + 3600);
  Credits(50);
  // An empty record of bought counts, sent after the new VIP end and the 50 credits, so the list
  // is built with all three in place.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StoreVIPInformation>(std::map<std::string, int32_t>{})});
  StepFrames(2);
  // Looked up again, because a rebuilt list may show good 22 on another pooled row.
  row = RowOf(store, "22");
  ASSERT_TRUE(row);
  EXPECT_FLOAT_EQ(row->labelPrice->color.g, 0.0f) << "red";
  EXPECT_FLOAT_EQ(row->labelPrice->color.r, 1.0f);
  Tap(row->buttonGetAndUse);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, Text(101493));
  ui->CloseLast(Result::Yes);
  EXPECT_EQ(creditStoreOpened, 1);
  // A closed-beta build only says so.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1","TYPE":"int"}])", false));
  // The row was drawn before this setting was loaded, so the choice between the two boxes has to
  // be made at the tap.
  Tap(row->buttonGetAndUse);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_FALSE(ui->boxes.back().yesNo);
  EXPECT_EQ(ui->boxes.back().message, Text(101493));
}

TEST_F(VipStoreTest, APooledRowShownForAnotherGoodSetsEveryField) {
  Player(5, 0, kVipNow + 3600);
  Credits(1'000);
  auto store = OpenFromVipPage();
  ASSERT_TRUE(store);
  auto soldOut = RowOf(store, "21");
  ASSERT_TRUE(soldOut);
  // The counts change: the list is built again from its pooled rows.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StoreVIPInformation>(std::map<std::string, int32_t>{{"22", 1}})});
  StepFrames(2);
  ASSERT_EQ(store->ProductList()->Rows().size(), 2u);
  ASSERT_TRUE(soldOut->Product());
  // Rows are given back in order, 22's and then 21's. The one that showed 21 is therefore on top
  // of the pool and goes to 22, which is first in the new list; its sold-out mark and discount
  // badge must be switched off.
  ASSERT_EQ(soldOut->Product()->tableKey, "22") << "the last row in is the first out";
  EXPECT_FALSE(Shown(soldOut->widgetSoldOut));
  EXPECT_FALSE(Shown(soldOut->widgetDiscountRate));
  // Limit 2 less the 1 bought in the new record.
  EXPECT_EQ(soldOut->labelDescription->text(), Text(102352) + "1 ");
  EXPECT_EQ(soldOut->labelPrice->text(), "100");
  auto other = RowOf(store, "21");
  EXPECT_FALSE(Shown(other->widgetSoldOut)) << "none of 21 bought now";
  EXPECT_TRUE(Shown(other->widgetDiscountRate));
}

// The result is the smaller of limit - sale and credits / price: 5 - 2 = 3 wins over 1'000 / 100 =
// 10, while 50 - 0 loses to that same 10.
TEST(VipStoreFigures, TheMostToBuyIsWhatIsLeftAndWhatTheCreditsPayFor) {
  struct Case {
    int32_t limit, sale;
    int64_t credits;
    int32_t price;
    // Wider than the limit and the sale, since their difference can be 4'000'000'000, more than 32
    // bits hold.
    int64_t most;
  } cases[] = {
      {5, 5, 1'000, 100, 0},
      {5, 2, 1'000, 100, 3},
      {50, 0, 1'000, 100, 10},
      {3, 0, 10, 0, 3},  // a price of 0 counts as 1
      {2'000'000'000, 0, 6'000'000'000, 2, 2'000'000'000},
      {2'000'000'000, -2'000'000'000, 9'000'000'000, 1, 4'000'000'000},  // summed in 64 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VipNs::VipStoreMaxCount(c.limit, c.sale, c.credits, c.price), c.most)
        << c.limit << " - " << c.sale << ", " << c.credits << " / " << c.price;
  }
}

}  // namespace
}  // namespace VipScreensTest
