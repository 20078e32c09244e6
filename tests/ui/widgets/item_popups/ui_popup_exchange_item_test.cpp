// The item exchange popup: its rows from the item_swap table, what makes an
// exchange possible, the exchange call against the fake web and the rows
// rebuilt from the data change of its answer alone.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <optional>

#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "net/web_manager.h"
#include "platform/widgets/label.h"
#include "support/fake_http_client.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"
#include "item_popups_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Data::Target::Inventory;
using Zov::Data::Target::Item;
using Zov::Scene::Ui::Content::Popup::UiPopupExchangeItem;
using Zov::Scene::Ui::Content::Popup::UiPopupExchangeItemElement;

// The item given in exchange: two of the three item_swap rows ask for it.
constexpr int32_t kExchangeItem = 20;

// Tests set the owned count and the number of exchanges already made through the shared data, then
// read the rows the popup builds from them. Triggers and opened item information go to the trace
// through replaced seams, and web calls wait unanswered until the test responds.
class UiPopupExchangeItemTest : public ItemPopupsFixture {
 protected:
  void SetUp() override {
    ItemPopupsFixture::SetUp();
    namespace T = Zov::Table;
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":20},{"KEY":30},{"KEY":31}])", false));
    // Five for one, unlimited; two for three, twice at most; another item's row.
    ASSERT_TRUE(T::Manager::item_swap.LoadTable(
        R"([{"KEY":900,"ITEM_KEY":20,"ITEM_NUM":5,"RESULT_KEY":30,"RESULT_NUM":1,"LIMIT":0},
            {"KEY":902,"ITEM_KEY":99,"ITEM_NUM":1,"RESULT_KEY":30,"RESULT_NUM":1,"LIMIT":0},
            {"KEY":901,"ITEM_KEY":20,"ITEM_NUM":2,"RESULT_KEY":31,"RESULT_NUM":3,"LIMIT":2}])",
        false));
    InstallFrames({"ui_frame/UiIconItem", "ui_frame/UiPopupExchangeItem"});
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [](const std::string& target, bool on) {
      Trace("trigger " + target + (on ? " true" : " false"));
    };
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [](const std::string& node,
                                                                    const std::vector<std::string>& values) {
      std::string line = "node " + node;
      for (const auto& v : values) line += " " + v;
      Trace(line);
    };
    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      urls.push_back(r.url.substr(r.url.find("/api")));
      return std::nullopt;
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
  }
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::item_swap.dicData.Clear();
    ItemPopupsFixture::TearDown();
  }
  // Replaces the whole inventory. A count of zero leaves the item without an entry, which is how
  // an item not owned looks to the popup.
  void Own(int32_t count) {
    auto inventory = std::make_shared<Inventory>();
    if (count > 0) inventory->Items[kExchangeItem] = std::make_shared<Item>(Item{kExchangeItem, count});
    Zov::Data::Manager::Common::SetInventory(inventory);
  }
  // Replaces all the exchange counts with one, keyed by the item_swap row's KEY and not by an
  // item.
  void Made(int32_t key, int32_t made) {
    auto info = std::make_shared<Zov::Data::Target::OnItemExchangeInfo>();
    info->ExchangeInfo = std::map<int32_t, int32_t>{{key, made}};
    Zov::Data::Manager::Common::SetItemExchangeInfo(info);
  }
  // A button counts as usable only when it is enabled and not grey; without a gray scaler, being
  // enabled decides alone.
  static bool Possible(const Ref<UiPopupExchangeItemElement>& e) {
    return e->buttonExchange->isEnabled() && !(e->buttonExchange->grayScaler && e->buttonExchange->grayScaler->isGray());
  }
  // Take empties the trace, so lines with other prefixes are lost too, and a second call sees only
  // what was traced since.
  V Lines(const char* prefix) {
    V out;
    for (const auto& line : Take()) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::vector<std::string> urls;
};

TEST_F(UiPopupExchangeItemTest, EachRowShowsWhatItNeedsAndWhetherItCanBeMade) {
  struct Case {
    int32_t owned;
    std::optional<int32_t> made;  // of the limited row; none: the counts have not come
    const char* unlimited;
    bool unlimitedPossible;
    const char* limited;
    const char* left;
    bool limitedPossible;
  };
  // The first case traced: 3 owned is short of the 5 the unlimited row needs, so it is red and
  // impossible, but covers the 2 of the limited row, whose limit of 2 is still whole. With 7 made,
  // 2 - 7 = -5 shows as 0. With the lowest int made, 2 + 2147483648 = 2147483650 is held to
  // 2147483647.
  const Case cases[] = {
      {3, std::nullopt, "[ff0000]3/5[-]", false, "[ffffff]3/2[-]", "Exchanges left: 2", true},
      {5, 1, "[ffffff]5/5[-]", true, "[ffffff]5/2[-]", "Exchanges left: 1", true},
      {9, 2, "[ffffff]9/5[-]", true, "[ffffff]9/2[-]", "Exchanges left: 0", false},
      {9, 7, "[ffffff]9/5[-]", true, "[ffffff]9/2[-]", "Exchanges left: 0", false},  // never negative
      // A count at the end of its range: counted in 64 bits, held to an int.
      {9, std::numeric_limits<int32_t>::min(), "[ffffff]9/5[-]", true, "[ffffff]9/2[-]", "Exchanges left: 2147483647",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    Own(c.owned);
    // Clears the counts of the case before, so a case without a made count really runs without
    // any.
    Zov::Data::Manager::Common::SetItemExchangeInfo(nullptr);
    if (c.made) Made(901, *c.made);
    auto popup = OpenPopup<UiPopupExchangeItem>();
    ASSERT_TRUE(popup);
    popup->Set(kExchangeItem);
    // Row 902 stands between the two in the table but belongs to item 99 and is left out, so
    // element 0 is row 900 and element 1 is row 901.
    ASSERT_EQ(popup->Elements().size(), 2u) << "the item's rows, in the table's order";
    const auto& unlimited = popup->Elements()[0];
    const auto& limited = popup->Elements()[1];
    EXPECT_EQ(unlimited->labelLeft->text(), c.unlimited);
    EXPECT_FALSE(unlimited->labelExchanableCount->sceneObject()->activeSelf());
    EXPECT_EQ(Possible(unlimited), c.unlimitedPossible);
    EXPECT_EQ(limited->labelLeft->text(), c.limited);
    EXPECT_EQ(limited->labelExchanableCount->text(), c.left);
    EXPECT_EQ(Possible(limited), c.limitedPossible);
    EXPECT_EQ(unlimited->itemRight->IconItem()->ItemKey(), 30);
    EXPECT_EQ(limited->labelExchange->text(), "Exchange");
    ASSERT_TRUE(popup->Close());
  }
  // The trace is not read inside the loop, so it holds one line for each opening and one for each
  // close: ten for the five cases.
  EXPECT_EQ(Lines("trigger ItemUsePopup").size(), 2 * std::size(cases));
}

TEST_F(UiPopupExchangeItemTest, AnExchangeSendsOneCallAndItsAnswerRebuildsTheRows) {
  Own(3);
  auto popup = OpenPopup<UiPopupExchangeItem>();
  ASSERT_TRUE(popup);
  popup->Set(kExchangeItem);
  EXPECT_EQ(Lines("trigger ItemUsePopup"), (V{"trigger ItemUsePopup:20 true"}));
  // Of the two rows only this one can be made with 3 owned, as it needs 2 and the other 5.
  Tap(popup->Elements()[1]->buttonExchange);
  ASSERT_EQ(urls, (V{"/api/user/account/item/inventory/combination"}));
  const std::string data = RequestData(*http, 0);
  // The call names the exchange by the item_swap row's KEY, sent as a string, and asks for one
  // exchange.
  for (const char* field : {"\"combination_key\":\"901\"", "\"exchange_count\":1"}) {
    EXPECT_NE(data.find(field), std::string::npos) << field << " in " << data;
  }
  // The figures follow from row 901: 3 - 2 = 1 of item 20 remains, 3 of item 31 arrive, and one
  // exchange is counted.
  http->Respond(0, ZovTest::FakeHttpClient::Ok(
                       R"({"status":0,"item_info":[{"item_id":"20","amount":1},{"item_id":"31","amount":3}],)"
                       R"("item_exchange_info":{"901":1}})"));
  StepFrames(4);
  // The elements are fetched again from the popup, because the answer has rebuilt them. Set is not
  // called a second time.
  ASSERT_EQ(popup->Elements().size(), 2u);
  EXPECT_EQ(popup->Elements()[0]->labelLeft->text(), "[ff0000]1/5[-]");
  EXPECT_EQ(popup->Elements()[1]->labelLeft->text(), "[ff0000]1/2[-]");
  EXPECT_EQ(popup->Elements()[1]->labelExchanableCount->text(), "Exchanges left: 1");
  // One exchange is left under the limit, yet the single item owned is short of the two needed:
  // both conditions must hold.
  EXPECT_FALSE(Possible(popup->Elements()[1]));
  Take();
  ASSERT_TRUE(popup->Close());
  EXPECT_EQ(Lines("trigger ItemUsePopup"), (V{"trigger ItemUsePopup:20 false"}));
}

TEST_F(UiPopupExchangeItemTest, TheSlotsOpenTheItemInformationWithTheirAmounts) {
  Own(0);  // not owned: the row's own item and amount
  auto popup = OpenPopup<UiPopupExchangeItem>();
  ASSERT_TRUE(popup);
  popup->Set(kExchangeItem);
  const auto& row = popup->Elements()[0];
  EXPECT_EQ(row->itemLeft->IconItem()->ItemKey(), kExchangeItem);
  EXPECT_EQ(row->labelLeft->text(), "[ff0000]0/5[-]");
  Take();
  Tap(row->itemLeft);
  Tap(row->itemRight);
  // Each slot passes its item and amount: the 5 the row asks for, as none is owned, and the 1 it
  // gives.
  EXPECT_EQ(Lines("node"), (V{"node Zov.Shortcut.Node.OpenUiPopupPackageItemInfo 20 5",
                              "node Zov.Shortcut.Node.OpenUiPopupPackageItemInfo 30 1"}));
  // Owned: the owned count.
  Own(7);
  StepFrames(1);
  Take();
  // Reads the element anew, since the changed inventory rebuilt the rows and the reference taken
  // above may no longer be valid.
  Tap(popup->Elements()[0]->itemLeft);
  EXPECT_EQ(Lines("node"), (V{"node Zov.Shortcut.Node.OpenUiPopupPackageItemInfo 20 7"}));
  // A grey exchange takes no tap.
  Own(1);
  StepFrames(1);
  // One owned against five needed makes the button grey, and the empty list of urls shows that the
  // tap sent no call.
  Tap(popup->Elements()[0]->buttonExchange);
  EXPECT_TRUE(urls.empty());
}

}  // namespace
}  // namespace UiWidgetsTest
