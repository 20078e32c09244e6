// The buy popup as the inventory's store tab opens it: the count slider held
// by the owned gold, the total price, the confirmation and the purchase call
// against the fake web, whose answer changes the inventory and the gold.
#include <gtest/gtest.h>

#include <optional>

#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "support/fake_http_client.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/item_popups/ui_popup_buy_item.h"
#include "ui/widgets/message_box.h"
#include "item_popups_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Data::Target::CashData;
using Zov::Data::Target::Inventory;
using Zov::Scene::Ui::Content::Popup::MessageBox;
using Zov::Scene::Ui::Content::Popup::UiPopupBuyItem;
namespace Protocol = Zov::Net::Web::Protocol;

// The one key in the fixture's item_base, and the item_id the purchase call must carry.
constexpr int32_t kItem = 7;

// The fake web records the path of each call and holds it unanswered until the test responds, so
// the popup can be examined between the confirming tap and the server's answer. Each test starts
// with an empty inventory and 1,050 gold; a price of 100 then pays for ten pieces with 50 left
// over, which also shows that the slider's maximum rounds down.
class UiPopupBuyItemTest : public ItemPopupsFixture {
 protected:
  void SetUp() override {
    ItemPopupsFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":7,"KIND":21,"CODE":2101,"_NAME":500002}])", false));
    InstallFrames({"ui_frame/MessageBox", "ui_frame/UiIconItem", "ui_frame/UiPopupBuyItem"});
    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      // Keeps the path from "/api" on, without the host. A url lacking "/api" would make substr
      // throw, as find then returns npos.
      urls.push_back(r.url.substr(r.url.find("/api")));
      return std::nullopt;  // each test answers when it wants
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
    // Starting from nothing, the count found after a purchase can come only from the server's
    // answer.
    Zov::Data::Manager::Common::SetInventory(std::make_shared<Inventory>());
    Gold(1'050);
  }
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    ItemPopupsFixture::TearDown();
  }
  // Puts a new CashData in place of the old one and steps a frame, so that a popup already open
  // has taken up the change before the next check.
  void Gold(int64_t gold) {
    auto cash = std::make_shared<CashData>();
    cash->gold = gold;
    Zov::Data::Manager::Common::SetCash(cash);
    StepFrame();
  }
  // Opened as the store tab opens it: its own purchase call as the send function.
  Ref<UiPopupBuyItem> Open(int32_t price, int32_t count) {
    auto popup = OpenPopup<UiPopupBuyItem>();
    if (!popup) return popup;
    // The popup calls this function with the slider's count only once the purchase is confirmed,
    // after Open has returned; price is therefore captured by value. The final argument is the
    // count the slider starts at.
    popup->SetContents(kItem, price,
                       [price](int32_t n) -> std::shared_ptr<Zov::Net::Web::IProtocol> {
                         return Zov::Net::Web::Manager::Send(
                             std::make_shared<Protocol::StoreProductBuy>(3, "meta7", kItem, n, price));
                       },
                       "Bought in bulk", count);
    return popup;
  }
  // Compares the amount without its colour markup, so the same check serves for affordable and
  // short totals.
  static std::string Plain(const Ref<Widgets::Label>& label) { return Widgets::ParseMarkup(label->text(), true).plain; }
  // Looks at the raw text: a leading "[" is the start of the colour tag, which the label does not
  // carry while the gold suffices.
  static bool Red(const Ref<Widgets::Label>& label) { return label->text().rfind("[", 0) == 0; }
  // Needs an open popup page, since PopupPage() is dereferenced unchecked; the result is empty
  // when no message box is open on it.
  Ref<MessageBox> Box() { return PopupPage()->GetOpened<MessageBox>(); }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::vector<std::string> urls;
};

TEST_F(UiPopupBuyItemTest, TheSliderRunsToWhatTheGoldPaysAndThePriceFollowsIt) {
  auto popup = Open(100, 1);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelName->text(), "Speed-up 5 Minutes") << "the item's own name";
  EXPECT_EQ(popup->labelDetail->text(), "Bought in bulk");
  EXPECT_EQ(popup->labelTitle->text(), "Buy");
  EXPECT_EQ(popup->IconItem()->ItemKey(), kItem);
  EXPECT_EQ(popup->slider->max(), 10);
  EXPECT_EQ(Plain(popup->labelGoldValue), "100");
  // Twelve taps from 1 would reach 13, so the value ending at 10 shows that the maximum holds it.
  // Ten at 100 each make 1,000, shown shortened as "1K".
  for (int i = 0; i < 12; ++i) popup->slider->ButtonPlus()->OnClick();
  EXPECT_EQ(popup->slider->value(), 10);
  EXPECT_EQ(Plain(popup->labelGoldValue), "1K");
  EXPECT_FALSE(Red(popup->labelGoldValue));
  // Less gold: the maximum drops, the value stays and the total turns red.
  Gold(950);
  // 950 gold pays for nine at 100. The slider keeps its 10, whose total of 1,000 is now more than
  // the gold, and the buy button must lead elsewhere than to the purchase.
  EXPECT_EQ(popup->slider->max(), 9);
  EXPECT_EQ(popup->slider->value(), 10);
  EXPECT_TRUE(Red(popup->labelGoldValue));
  Tap(popup->buttonGold);
  ASSERT_TRUE(Box());
  EXPECT_NE(Box()->labelMessage->text(), "Do you want to buy it?") << "short gold goes to the gold store prompt";
  Tap(Box()->buttonCancel);
  EXPECT_TRUE(urls.empty());
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(UiPopupBuyItemTest, ConfirmedBuySendsTheCallAndClosesOnlyWhenItHasCompleted) {
  auto popup = Open(100, 3);
  ASSERT_TRUE(popup);
  Tap(popup->buttonGold);
  auto box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), "Do you want to buy it?");
  Tap(box->buttonCancel);
  EXPECT_TRUE(popup->IsOpened()) << "No leaves the popup open";
  EXPECT_EQ(popup->slider->value(), 3);
  EXPECT_TRUE(urls.empty());

  Tap(popup->buttonGold);
  box = Box();
  ASSERT_TRUE(box);
  Tap(box->buttonOk);
  // No frame is stepped between the tap and this check: the call goes out within the tap on OK.
  ASSERT_EQ(urls, (std::vector<std::string>{"/api/user/account/store/product/buy"}));
  ASSERT_TRUE(popup->Protocol());
  const std::string data = RequestData(*http, 0);
  // The price sent is that of one piece, 100, not the total of 300; the count travels beside it.
  for (const char* field : {"\"count\":3", "\"price\":100", "\"item_id\":7", "\"store_type\":3"}) {
    EXPECT_NE(data.find(field), std::string::npos) << field << " in " << data;
  }
  StepFrames(3);
  EXPECT_TRUE(popup->IsOpened()) << "open while the call runs";
  // The answer carries the new state: three of item 7, and 1,050 - 3 × 100 = 750 gold. The checks
  // below read these from the client's data, so they fail if the answer is not applied.
  http->Respond(0, ZovTest::FakeHttpClient::Ok(
                       R"({"status":0,"item_info":{"item_id":"7","amount":3},"resources":{"gold":750}})"));
  StepFrames(4);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(Zov::Data::Manager::Common::Inventory()->GetItemCount(kItem), 3);
  EXPECT_EQ(Zov::Data::Manager::Common::Cash()->gold, 750);
}

TEST_F(UiPopupBuyItemTest, AFailedBuyClosesTooAndAPriceOfZeroOffersNothing) {
  // A failed purchase closes the popup without telling its opener it was bought.
  struct Case {
    const char* name;
    Engine::Net::HttpResponse answer;
    Zov::Scene::Ui::Result result;
  } cases[] = {
      {"bought", ZovTest::FakeHttpClient::Ok(R"({"status":0})"), Zov::Scene::Ui::Result::Yes},
      {"refused by the server", ZovTest::FakeHttpClient::Ok(R"({"status":1})"), Zov::Scene::Ui::Result::Closed},
      {"lost", ZovTest::FakeHttpClient::HttpError(500, "server"), Zov::Scene::Ui::Result::Closed},
  };
  Ref<UiPopupBuyItem> popup;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    urls.clear();
    // The fake web keeps its requests across the cases while urls is cleared, so the index of the
    // coming call is taken beforehand: 0, 1, then 2.
    const size_t sent = http->Requests().size();
    popup = Open(100, 2);
    ASSERT_TRUE(popup);
    std::vector<Zov::Scene::Ui::Result> results;
    // Collected in a vector so that a result reported twice fails as well as a wrong one.
    popup->SubscribeResult([&results](Zov::Scene::Ui::Result r) { results.push_back(r); });
    Tap(popup->buttonGold);
    auto confirm = Zov::UI_::GetTopPopup<MessageBox>();
    ASSERT_TRUE(confirm);
    Tap(confirm->buttonOk);
    ASSERT_EQ(urls.size(), 1u);
    http->Respond(sent, c.answer);
    StepFrames(4);
    EXPECT_FALSE(popup->IsOpened()) << "the web pipeline shows a failure";
    EXPECT_EQ(results, (std::vector<Zov::Scene::Ui::Result>{c.result}));
  }
  urls.clear();

  popup = Open(0, 1);
  ASSERT_TRUE(popup);
  // A price of zero gives a maximum of 0 instead of a division by zero, and the starting count of
  // 1 stays although it lies above that maximum.
  EXPECT_EQ(popup->slider->max(), 0);
  EXPECT_EQ(popup->slider->value(), 1);
  // Cancel answers No: the popup goes and nothing is sent.
  EXPECT_EQ(popup->labelCancel->text(), "Cancel");
  Tap(popup->buttonCancel);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(urls.empty());
}

TEST_F(UiPopupBuyItemTest, AnItemWithoutItsRowShowsNothingOfTheLastOpening) {
  auto popup = Open(100, 3);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->labelName->text(), "Speed-up 5 Minutes");
  Tap(popup->buttonClose);
  auto again = OpenPopup<UiPopupBuyItem>();
  ASSERT_EQ(again.Get(), popup.Get()) << "the pooled instance comes back";
  // This send function only notes the count it is given and returns no protocol, so nothing
  // reaches the fake web. Key 404 has no item_base row, which must leave the name blank and not
  // showing the previous item's.
  std::vector<int32_t> counts;
  again->SetContents(
      404, 50,
      [&counts](int32_t n) {
        counts.push_back(n);
        return std::shared_ptr<Zov::Net::Web::IProtocol>();
      },
      "Another deal", 1);
  EXPECT_EQ(again->labelName->text(), "");
  EXPECT_EQ(again->labelDetail->text(), "Another deal");
  EXPECT_EQ(again->slider->max(), 21) << "1,050 gold at 50 each";
  EXPECT_EQ(again->slider->value(), 1);
  EXPECT_EQ(Plain(again->labelGoldValue), "50");
  Tap(again->buttonGold);
  auto confirm = Zov::UI_::GetTopPopup<MessageBox>();
  ASSERT_TRUE(confirm);
  Tap(confirm->buttonOk);
  EXPECT_EQ(counts, (std::vector<int32_t>{1})) << "the count of this opening, not the last one's 3";
}

TEST_F(UiPopupBuyItemTest, ACallOfAnEarlierOpeningDoesNotAnswerTheReopenedPopup) {
  auto popup = Open(100, 1);
  ASSERT_TRUE(popup);
  Tap(popup->buttonGold);
  ASSERT_TRUE(Box());
  Tap(Box()->buttonOk);
  ASSERT_EQ(urls.size(), 1u);
  Tap(popup->buttonClose);  // closed while the purchase runs
  auto again = Open(100, 2);
  ASSERT_EQ(again.Get(), popup.Get()) << "the pooled instance comes back";
  // The first opening's call is answered only now, when the same pooled instance is already
  // serving the second. If the popup closed on whatever call completed, this answer would close it
  // although nothing was bought in this opening.
  http->Respond(0, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  StepFrames(4);
  EXPECT_TRUE(again->IsOpened()) << "only this opening's purchase closes it";
  // The reopened popup must not still hold the earlier call either; its own purchase was never
  // started.
  EXPECT_FALSE(again->Protocol());
}

}  // namespace
}  // namespace UiWidgetsTest
