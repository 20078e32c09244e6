// The resource exchange page opened from its template on the exchange module
// of the client state: rows locked by the command centre's level, free
// exchanges sent at once, a gold exchange sent only after the box and then
// without it, the limit greying every row, and one request in flight.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/exchange/ui_module_exchange.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "core/util/text/string_format.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/inventory/ui_use_titanium_resource.h"
#include "ui/widgets/message_box.h"

namespace ModuleExchangeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace E = Zov::Scene::Ui::Content::Module::Exchange;
using E::UiExchangeItem;
using E::UiExchangeItemLock;
using E::UiModuleExchange;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kExchangePath = "/api/user/station/exchange/resource";

class ModuleExchangeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleExchange", "UiTopResource", "MessageBox", "UiUseTitaniumResource"});
    ASSERT_TRUE(T::Manager::module_base.LoadTable(
        R"([{"KEY":"commandcenter","UPGRADE":1},{"KEY":"exchange","UPGRADE":1}])", false));
    ASSERT_TRUE(T::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_10"}])", false));
    ASSERT_TRUE(T::Manager::module_exchange.LoadTable(
        R"([{"KEY":"exchange_03","NEED_R1":1,"NEED_R2":1,"NEED_R3":5,"NEED_R4":10,"NEED_R5":15}])", false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"EXCHANGE_LIMIT_DICE","VALUE":"10"}])", false));
    auto cc = std::make_shared<P::commandcenter_module>();
    cc->module_id = "cc";
    cc->module_type = "commandcenter";
    cc->level = 10;
    cc->hp = cc->max_hp = 100;
    Zov::Data::Manager::Module::Resister(cc);
    Zov::Data::Manager::UpdateSourceData({cc});
    auto r = std::make_shared<P::Resource>();
    r->gold = 100000;
    Zov::Data::Manager::UpdateSourceData({r});
  }
  void TearDown() override {
    T::Manager::module_base.dicData.Clear();
    T::Manager::module_commandcenter.dicData.Clear();
    T::Manager::module_exchange.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Exchange(int32_t count, int32_t free, int32_t itemFree) {
    auto record = std::make_shared<P::exchange_module>();
    record->module_id = "ex";
    record->module_type = "exchange";
    record->level = 3;
    record->exchange_count = count;
    record->free_count = free;
    record->item_free_count = itemFree;
    const char* names[] = {"mineral", "metal", "gas", "silver", "titanium"};
    for (int i = 0; i < 5; ++i) {
      P::exchangeResourceData d;
      d.value = 1000 * (i + 1);
      d.gold = 50 * (i + 1);
      record->resource_values[names[i]] = d;
    }
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  Ref<UiModuleExchange> OpenPage() {
    auto module = Zov::Data::Manager::Module::Get("ex");
    auto page = Zov::UI_::OpenContent<UiModuleExchange>(module);
    if (page) page->SetContent(module);
    StepFrames(3);
    return page;
  }
  static Ref<UiExchangeItem> Row(const Ref<UiModuleExchange>& page, int index) {
    auto object = page->GetExchangeItem(static_cast<Zov::Data::EResourceType>(index + 1));
    return object ? object->GetComponent<UiExchangeItem>() : Ref<UiExchangeItem>();
  }
  // The calls a tap on the first row sends.
  std::vector<std::string> CallsOfATapOnTheFirstRow(const Ref<UiModuleExchange>& page) {
    Tap(Row(page, 0));
    Settle();
    return TakeCalls();
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(ModuleExchangeTest, RowsAreLockedByTheCommandCentreLevelAndFreeExchangesSendAtOnce) {
  Exchange(0, 1, 2);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Grid->transform()->childCount(), 5);
  for (int i = 0; i < 4; ++i) {
    auto row = Row(page, i);
    ASSERT_TRUE(row) << i;
    EXPECT_TRUE(row->labelFree->sceneObject()->activeSelf()) << "free mark";
    EXPECT_FALSE(row->widgetCreditInfo->sceneObject()->activeSelf());
  }
  EXPECT_EQ(Row(page, 0)->labelExchangeResourceValue->text(), "1,000");
  auto locked = page->GetExchangeItem(Zov::Data::EResourceType::titanium)->GetComponent<UiExchangeItemLock>();
  ASSERT_TRUE(locked) << "titanium needs level 15";
  EXPECT_EQ(locked->labelCondtion->text(), Zov::Text::Format(ToLocalize(103113), 15));
  EXPECT_EQ(page->labelFreeCount->text(), ToLocalize(102803));
  EXPECT_EQ(page->labelFreeCountValue->text(), "3");
  EXPECT_EQ(page->labelTicektValue->text(), "0");

  TakeCalls();
  // Two touches in one frame: the second finds the first in flight.
  page->OnClickExchangeButton(Zov::Data::EResourceType::gas);
  page->OnClickExchangeButton(Zov::Data::EResourceType::gas);
  EXPECT_TRUE(page->isSending);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kExchangePath}) << "one request in flight";
  EXPECT_NE(bodies.back().find(R"("module_id":"ex")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("resource_type":3)"), std::string::npos) << bodies.back();
  Tap(Row(page, 2));
  Settle();
  EXPECT_EQ(TakeCalls().size(), 1u) << "the answer cleared the flag";
}

TEST_F(ModuleExchangeTest, AGoldExchangeAsksOnceThenSendsAtOnce) {
  Exchange(3, 0, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto row = Row(page, 1);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->widgetCreditInfo->sceneObject()->activeSelf());
  EXPECT_EQ(row->labelResourceValue->text(), "100");
  EXPECT_EQ(page->labelFreeCount->text(), ToLocalize(102807));
  EXPECT_EQ(page->labelFreeCountValue->text(), "7");
  TakeCalls();
  Tap(row);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box";
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kExchangePath});
  EXPECT_TRUE(page->_buyUseGold);
  Tap(row);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kExchangePath}) << "no second box on this page";
}

// The in-flight flag is cleared by the answer, which dies with the opening
// that asked: a page closed before its answer must not come back with its
// exchanges refused for good.
TEST_F(ModuleExchangeTest, AnExchangeUnansweredAtCloseLeavesTheNextOpeningFreeToSend) {
  Exchange(0, 1, 0);
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    calls.push_back(r.url.substr(r.url.find("/api/")));
    return std::nullopt;  // a silent server
  });
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  ASSERT_EQ(CallsOfATapOnTheFirstRow(page), std::vector<std::string>{kExchangePath});
  page->Close();
  StepFrames(25);
  // The answer arrives after the close: the closed opening hears nothing of it.
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  StepFrames(6);
  page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(CallsOfATapOnTheFirstRow(page), std::vector<std::string>{kExchangePath});
}

// Without a ticket, its button says which item is missing: text 102915 with
// the ticket's name.
TEST_F(ModuleExchangeTest, TheTicketButtonWithoutATicketNamesTheTicket) {
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":300101,"_NAME":100194}])", false));
  Exchange(0, 1, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const size_t boxes = ui->boxes.size();
  Tap(page->buttonTicket);
  ASSERT_EQ(ui->boxes.size(), boxes + 1);
  EXPECT_EQ(ui->boxes.back().message, Zov::Text::Format(ToLocalize(102915), ToLocalize(100194)));
}

// A refused exchange ends its request like an answered one: the next touch
// sends again.
TEST_F(ModuleExchangeTest, ARefusedExchangeLeavesTheNextTouchFreeToSend) {
  Exchange(0, 2, 0);
  answers[kExchangePath] = R"({"status":1})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  ASSERT_EQ(CallsOfATapOnTheFirstRow(page), std::vector<std::string>{kExchangePath});
  EXPECT_FALSE(page->isSending);
  StepFrames(30);  // whatever the refusal shows
  EXPECT_EQ(CallsOfATapOnTheFirstRow(page), std::vector<std::string>{kExchangePath});
}

// The counts are the server's: their sum and the remaining count are not
// wrapped to a negative number.
TEST_F(ModuleExchangeTest, TheFreeAndRemainingCountsOfHugeServerCountsDoNotWrap) {
  struct Case {
    int32_t count, free, itemFree;
    const char* shown;
  };
  for (const Case& c : {Case{0, 2'147'483'647, 1, "2147483648"}, Case{-2'147'483'647 - 1, 0, 0, "2147483658"}}) {
    Exchange(c.count, c.free, c.itemFree);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelFreeCountValue->text(), c.shown) << c.count << " " << c.free << " " << c.itemFree;
    page->Close();
    StepFrames(25);
  }
}

TEST_F(ModuleExchangeTest, TheLimitGreysEveryRowAndTouchesSendNothing) {
  Exchange(10, 0, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Row(page, i)->uigrayscale->isGray()) << i;
  EXPECT_EQ(page->labelFreeCount->text(), ToLocalize(102808));
  EXPECT_FALSE(page->labelFreeCountValue->sceneObject()->activeSelf());
  TakeCalls();
  page->OnClickExchangeButton(Zov::Data::EResourceType::mineral);  // the row itself takes no touch
  Settle();
  EXPECT_EQ(TakeCalls().size(), 0u) << "no box sent anything";
}

TEST_F(ModuleExchangeTest, OpeningForTheModuleAloneBuildsTheRowsAsTheCommandRingDoes) {
  Exchange(0, 1, 0);
  auto page = Zov::UI_::OpenContent<UiModuleExchange>(Zov::Data::Manager::Module::Get("ex"));
  StepFrames(3);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Grid->transform()->childCount(), 5);
  EXPECT_EQ(page->labelFreeCountValue->text(), "1");
}

// A row whose copy cannot be made (here a page without its locked-row
// template, gas locked) leaves its own place empty: the rows after it show
// and send their own resources, not the one before them.
TEST_F(ModuleExchangeTest, ARowThatCannotBeMadeLeavesTheLaterRowsTheirOwnResources) {
  ASSERT_TRUE(T::Manager::module_exchange.LoadTable(
      R"([{"KEY":"exchange_03","NEED_R1":1,"NEED_R2":1,"NEED_R3":15,"NEED_R4":1,"NEED_R5":1}])", false));
  Exchange(0, 1, 0);
  auto module = Zov::Data::Manager::Module::Get("ex");
  auto page = Zov::UI_::OpenContent<UiModuleExchange>(module);
  ASSERT_TRUE(page);
  page->ItemLocked = {};
  page->SetContent(module);
  StepFrames(3);
  EXPECT_EQ(page->Grid->transform()->childCount(), 4);
  EXPECT_FALSE(page->GetExchangeItem(Zov::Data::EResourceType::gas));
  const char* names[] = {"mineral", "metal", "gas", "silver", "titanium"};
  for (int i : {0, 1, 3, 4}) {
    auto row = Row(page, i);
    ASSERT_TRUE(row) << names[i];
    EXPECT_EQ(row->spriteExchangeResouece->spriteName, std::string("icon_resource_") + names[i]);
    EXPECT_EQ(row->labelExchangeResourceValue->text(), Zov::Scene::Ui::Extension::ToNumberWithComma(1000 * (i + 1)));
  }
  TakeCalls();
  Tap(Row(page, 3));
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kExchangePath});
  EXPECT_NE(bodies.back().find(R"("resource_type":4)"), std::string::npos) << "silver: " << bodies.back();
}

// The titanium button opens the titanium page filled, as the crafting pages
// open it: the player's holdings show at once.
TEST_F(ModuleExchangeTest, TheTitaniumButtonOpensTheTitaniumPageWithTheHoldings) {
  Exchange(0, 1, 0);
  auto r = std::make_shared<P::Resource>();
  r->gold = 100000;
  r->titanium = 1200;
  Zov::Data::Manager::UpdateSourceData({r});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonTitanium);
  StepFrames(25);
  auto titanium = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Inventory::UiUseTitaniumResource>();
  ASSERT_TRUE(titanium);
  EXPECT_EQ(titanium->labelCurrentHoldingsValue->text(), "1,200");
}

}  // namespace
}  // namespace ModuleExchangeTest
