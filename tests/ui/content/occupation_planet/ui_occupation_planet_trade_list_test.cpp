// The planet trade offers as the player reads and taps them: the slots and
// each row's counts, price resource, reward and Trade button from the
// tables and the trade history; a row's Trade asking the server again and
// each answer state's reaction, the dispatch only when the deal may go
// ahead; the cell's jump; the page closing at the offers' renewal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/task_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_item.h"

namespace TradeListTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace OP = Zov::Scene::Ui::Content::OccupationPlanet;
using Engine::Ref;
using V = std::vector<std::string>;
using Page = OP::UiOccupationPlanetTradeList;
using Row = OP::UiOccupationPlanetTradeListItem;

// The price amount and type travel in the offer itself, while the tables hold prices of their own.
// The tests keep both in agreement: trade 11 costs 500 metal and trade 12 costs 90 mineral in
// either place.
P::OccupationPlanetTradeInfo Offer(const std::string& planet, const std::string& trade, int32_t ports, int32_t cost,
                                   int32_t change = 0, const std::string& type = "metal") {
  P::OccupationPlanetTradeInfo o;
  o.planet_key = planet;
  o.trade_key = trade;
  // The open port count belongs to the offer and the total belongs to the planet's table row, so
  // p1 can read "Ports 4" and "Open 2" at once.
  o.planet_avail_port_count = ports;
  o.entity_id = "ent-" + planet;
  o.need_resource_info = std::make_shared<P::TradeResourceInfo>();
  o.need_resource_info->cost = cost;
  o.need_resource_info->type = type;
  o.need_resource_info->change = change;
  return o;
}

// The tables, the player's resources and the two ways out of the page are set up here. Dispatch
// and map jump are replaced by recorders, so a test checks which planet or cell was handed over
// without opening either target.
class TradeListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiOccupationPlanetTradeList", "UiTopResource", "UiIconItem"});
    // This value is the right-hand number of the slot label, as in "1/5", and the limit that the
    // used trades are held against.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TRADE_SLOT_BASE_NUMBER","VALUE":"5","TYPE":"int"}])", false));
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(
        R"([{"KEY":"p1","_NAME":101785,"GRADE":3,"IS_TRADE":1,"X":100,"Y":120,"TRADE_PORT_COUNT":4},
            {"KEY":"p2","_NAME":102976,"GRADE":5,"IS_TRADE":1,"X":900,"Y":40,"TRADE_PORT_COUNT":2}])",
        false));
    // 11 pays in metal and rewards metal; 12 rewards an item only.
    ASSERT_TRUE(Zov::Table::Manager::planet_trade.LoadTable(
        R"([{"KEY":11,"LIMIT_COUNT":3,"TIME":5400,"PRICE_R1":0,"PRICE_R2":500,"REWARD_R2":900,"BONUS_R1":40},
            {"KEY":12,"LIMIT_COUNT":1,"TIME":600,"PRICE_R1":90,"REWARD_ITEM":300001,"REWARD_ITEM_COUNT":7,
             "BONUS_ITEM":300002,"BONUS_ITEM_COUNT":2}])",
        false));
    // 1000 mineral and 800 metal cover both prices, 90 and 500. A row that hides its Trade button
    // therefore does so for want of a slot or a port, not of resources.
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = 1000;
    r->metal.resource_type = "metal";
    r->metal.normal = 800;
    Zov::Data::Manager::UpdateSourceData({r});
    // The icon bundle: the icon templates of the assets.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
      // The cache outlives a single test, so each template is loaded from the assets once. A name
      // whose load failed stays null and is tried again on the next request; meanwhile the caller
      // gets an empty reference.
      static std::map<std::string, std::shared_ptr<Engine::Template>> icons;
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    OP::OccupationPlanetTradeSeamsOf().OpenTradeDispatch = [this](const P::OccupationPlanetTradeInfo& offer) {
      dispatched.push_back(offer.planet_key);
    };
    // Node names pile up, but the values are those of the latest call only.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node, const V& values) {
      nodes.push_back(node);
      nodeValues = values;
    };
  }
  // The tables are static and would carry their rows into the next test. module_mine_3 is cleared
  // here too, although only the server answer test fills it, because its row closes gas.
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::planet_etc.dicData.Clear();
    Zov::Table::Manager::planet_trade.dicData.Clear();
    Zov::Table::Manager::module_mine_3.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // A reset of 0 stands for one hour from now, which keeps the renewal from closing the page in
  // the middle of a test. The offers and the used count go to the store in one update, before the
  // page is opened.
  static void Post(std::vector<P::OccupationPlanetTradeInfo> offers, int32_t used = 0, int64_t reset = 0) {
    auto history = std::make_shared<P::MyTradeHistory>();
    history->trade_count = used;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::OccupationPlanetTradeInfoList>(offers, reset ? reset : Now() + 3600), history});
  }
  Ref<Page> OpenPage() {
    auto page = Zov::UI_::OpenContent<Page>(std::string("Planet trade list"));
    StepFrames(3);
    return page;
  }
  // Inactive rows are dropped, and the rest are sorted by height on screen, because the order of
  // the children need not be the order the player sees. rows[0] is then the first offer posted.
  std::vector<Ref<Row>> Rows(const Ref<Page>& page) {
    std::vector<Ref<Row>> rows;
    for (const auto& row : page->scrollView->transform()->GetComponentsInChildren<Row>()) {
      if (row->sceneObject()->activeInHierarchy()) rows.push_back(row);
    }
    // In list order: the first row is the highest.
    std::sort(rows.begin(), rows.end(), [](const Ref<Row>& a, const Ref<Row>& b) {
      return a->transform()->position().y > b->transform()->position().y;
    });
    return rows;
  }
  // A missing component counts as not shown, and so does one that is active itself but lies under
  // an inactive parent.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::vector<std::string> dispatched;
  std::vector<std::string> nodes;
  V nodeValues;
};

// The first offer can go ahead and the second lacks an open port. Their price changes, -3 and 4,
// have opposite signs, so each row must pick a different arrow.
TEST_F(TradeListTest, EachRowShowsItsDealAndOffersTradeOnlyWhenItCanGoAhead) {
  Post({Offer("p1", "11", 2, 500, -3), Offer("p2", "12", 0, 90, 4, "mineral")}, 1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelSlot->text(), "1/5");
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);

  const auto& metal = rows[0];
  EXPECT_EQ(metal->spriteGrade->spriteName, "icon_planet_grade_03");
  EXPECT_EQ(metal->labelLocation->text(), "X100:Y120");
  EXPECT_EQ(metal->labelTotalPort->text(), "Ports 4");
  EXPECT_EQ(metal->labelOpenPort->text(), "Open 2");
  // The number is the LIMIT_COUNT of trade 11. The one trade already used takes a slot at the top
  // of the page but does not lower this count.
  EXPECT_EQ(metal->labelRemain->text(), "Deals left 3");
  EXPECT_EQ(metal->spriteResource->spriteName, "icon_resource_metal") << "no mineral price: metal is paid";
  EXPECT_TRUE(Shown(metal->spriteDown));
  EXPECT_FALSE(Shown(metal->spriteUp));
  EXPECT_TRUE(Shown(metal->buttonTrade)) << "slots, ports, deals and 800 metal for 500";
  EXPECT_FALSE(Shown(metal->spriteDisabled));
  // REWARD_R2 alone gives the 900; the row's BONUS_R1 of 40 is not added to it.
  EXPECT_EQ(metal->itemReward->IconItem()->labelCount->text(), "900") << "the metal reward";

  // Four slots are free and 1000 mineral covers the price of 90, so the missing port is the only
  // thing that closes this row.
  const auto& closed = rows[1];
  EXPECT_EQ(closed->labelOpenPort->text(), "Open [ff0000]0") << "no open port is red";
  EXPECT_FALSE(Shown(closed->buttonTrade));
  EXPECT_TRUE(Shown(closed->spriteDisabled));
  EXPECT_TRUE(Shown(closed->spriteUp));
  EXPECT_EQ(closed->itemReward->IconItem()->ItemKey(), 300001) << "a reward without a resource amount is the item";
  EXPECT_EQ(closed->itemReward->IconItem()->labelCount->text(), "7");
}

// Both offers have two open ports and a price the player can pay, so the five used slots alone
// must close them.
TEST_F(TradeListTest, AllSlotsUsedLeavesNoRowToTrade) {
  Post({Offer("p1", "11", 2, 500), Offer("p2", "12", 2, 90, 0, "mineral")}, 5);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelSlot->text(), "5/5");
  for (const auto& row : Rows(page)) {
    EXPECT_FALSE(Shown(row->buttonTrade));
    EXPECT_TRUE(Shown(row->spriteDisabled));
  }
}

// A used count at the end of its range leaves slots free in exact arithmetic:
// the row offers its trade instead of overflowing.
TEST_F(TradeListTest, AUsedCountAtTheEndOfItsRangeStillLeavesTheSlotsFree) {
  // Five slots less -2147483648 is 2147483653, just above the largest 32-bit value. Wrapped to 32
  // bits it would be -2147483643 and read as no slot left.
  Post({Offer("p1", "11", 2, 500, -3)}, std::numeric_limits<int32_t>::min());
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(Shown(rows[0]->buttonTrade));
}

// The deals are pasted into the array as they are, so an empty string gives an empty trade list.
// The text must go on beginning with {"status":0, which is 11 characters: the last refusal case
// cuts exactly those off to put another status in front.
std::string TradeAnswer(int state, const std::string& deals, int used = 1, int64_t reset = 0) {
  return R"({"status":0,"trade_avail_state":)" + std::to_string(state) + R"(,"trade_list":[)" + deals +
         R"(],"trade_list_reset_time":)" + std::to_string(reset) + R"(,"my_trade_info":{"trade_count":)" +
         std::to_string(used) + "}}";
}
// Planet, trade and cost match the offer posted on the page; only the port count and the resource
// type vary between cases.
std::string Deal(int ports, const std::string& type = "metal") {
  return R"({"planet_key":"p1","trade_key":"11","planet_avail_port_count":)" + std::to_string(ports) +
         R"(,"entity_id":"ent-p1","need_resource_info":{"cost":500,"type":")" + type + R"(","change":0}})";
}

// The tapped row is the same open deal in every case, so toast, dispatch and closing depend on the
// server's answer alone and not on what the page showed before.
TEST_F(TradeListTest, TradeAsksTheServerAgainAndDispatchesOnlyADealThatMayGoAhead) {
  const int64_t reset = Now() - 100;
  // An empty toast means that no toast at all may appear. The longest expected wait, 10675199d
  // 02:48:05, is 922337203685 seconds, or 2^63 ticks of 100 nanoseconds: a reset at the top of its
  // range is held at that end instead of wrapping into the past.
  struct Case {
    const char* what;
    std::string answer;
    std::string toast;  // "" for none
    bool dispatch;
  } cases[] = {
      {"the planet does not trade", TradeAnswer(0, Deal(2)), "This planet is not trading now.", false},
      {"trading closed", TradeAnswer(2, Deal(2)), "Trading is not open now.", false},
      {"the list reopens ten minutes after its reset: 100 s ago leaves 500 s", TradeAnswer(3, Deal(2), 1, reset),
       "The trade list opens in " +
           Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(500)) + ".",
       false},
      {"a reset at the bottom of its range leaves no wait", TradeAnswer(3, Deal(2), 1, INT64_MIN),
       "The trade list opens in 00:00:00.", false},
      {"a reset at the top of its range leaves a very long wait", TradeAnswer(3, Deal(2), 1, INT64_MAX),
       "The trade list opens in 10675199d 02:48:05.", false},
      {"today's trades done", TradeAnswer(4, Deal(2)), "Today's trades are done.", false},
      {"an unknown state", TradeAnswer(7, Deal(2)), "", false},
      {"open but no deal", TradeAnswer(1, ""), "", false},
      {"the price's resource is closed", TradeAnswer(1, Deal(2, "gas")), "The traded resources are not open yet.", false},
      {"no slot left", TradeAnswer(1, Deal(2), 5), "No trade slot left.", false},
      {"no port left", TradeAnswer(1, Deal(0)), "No trade port left on this planet.", false},
      {"the deal goes ahead", TradeAnswer(1, Deal(2)), "", true},
      // A refusal is no state: its body reads as state 0 and must not say
      // the planet does not trade, nor dispatch what it happens to carry.
      {"a refusal", R"({"status":4})", "", false},
      {"a refusal with an open deal", R"({"status":4)" + TradeAnswer(1, Deal(2)).substr(11), "", false},
  };
  // Gas opens at command centre level 12.
  ASSERT_TRUE(Zov::Table::Manager::module_mine_3.LoadTable(R"([{"KEY":"mine_3_00","NEED_MODULE1":"commandcenter_12"}])",
                                                          false));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Posting again puts back an open offer with one slot used, so the row has its Trade button
    // whatever the previous case's answer carried.
    Post({Offer("p1", "11", 2, 500)}, 1);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 1u);
    answers["/api/planet/trade_list"] = c.answer;
    // Toasts, dispatches and calls are emptied after the page has opened, so that the checks below
    // see only what the tap caused.
    ui->toasts.clear();
    dispatched.clear();
    TakeCalls();
    Tap(rows[0]->buttonTrade);
    Settle();
    ASSERT_EQ(TakeCalls(), V{"/api/planet/trade_list"});
    EXPECT_NE(bodies.back().find(R"("planet_key":"p1")"), std::string::npos) << bodies.back();
    EXPECT_EQ(ui->toasts, c.toast.empty() ? V{} : V{c.toast});
    EXPECT_EQ(dispatched, c.dispatch ? V{"p1"} : V{});
    EXPECT_EQ(page->IsOpened(), !c.dispatch) << "the page gives way to the dispatch only";
    // The dispatch case has already closed its page. The others are closed by hand, and the frames
    // let that finish before the next case opens a new one.
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
}

TEST_F(TradeListTest, AnAnswerToAClosedPageDoesNothing) {
  Post({Offer("p1", "11", 2, 500)}, 1);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // The check stays on the wire while the page closes.
  http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  Tap(Rows(page)[0]->buttonTrade);
  // Exactly one request is out, so index 0 below is surely the trade check.
  ASSERT_EQ(http->Requests().size(), 1u);
  page->Close();
  StepFrames(3);
  // This is the answer that dispatches in the test above, given only after the closing. With the
  // page still open it would have filled the list of dispatches.
  http->Respond(0, ZovTest::FakeHttpClient::Ok(TradeAnswer(1, Deal(2))));
  Settle();
  EXPECT_TRUE(dispatched.empty());
  EXPECT_TRUE(ui->toasts.empty());
}

// The cell comes from the planet's table row, X 100 and Y 120, passed on as text. The entity value
// stays empty although the offer carries "ent-p1".
TEST_F(TradeListTest, TheCellJumpsToThePlanetOnTheMap) {
  Post({Offer("p1", "11", 2, 500)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(Rows(page)[0]->buttonLocation);
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.SelectFieldPosition"});
  EXPECT_EQ(nodeValues, (V{"100", "120", ""})) << "the planet's cell, no entity";
}

TEST_F(TradeListTest, TheRenewalClosesThePageWithItsNotice) {
  // The renewal lies two seconds ahead, so the page can still open. The four one-second frames
  // below pass that moment, and the ten short ones leave time for the closing.
  Post({Offer("p1", "11", 2, 500)}, 0, Now() + 2);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (int i = 0; i < 4; ++i) StepFrame(1.0);
  StepFrames(10);
  EXPECT_FALSE(page->IsOpened());
  EXPECT_EQ(ui->BoxMessages(), V{"The trade offers were renewed"});
}

}  // namespace
}  // namespace TradeListTest
