// The guild store as members and officers use it: cells by stock, limit and
// planet condition; a member's request; a purchase with exactly enough honor
// points; an officer's stocking when the guild lacks points, with and without
// the right to send the donation command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/ui/ui_seam.h"
#include "data/records/guild_records.h"
#include "data/records/task_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_history.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/store/ui_guild_store.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_item.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildStoreTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Scene::Ui::Content::Guild::GuildStore;
using Box = Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreItem;
using History = Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreHistory;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Scene::Ui::Result;

// Each right is one bit of the 64-bit permission mask handed to Player, so rights combine with |.
constexpr int64_t kUseStore = int64_t{1} << 15;   // USE_GUILD_STORE
constexpr int64_t kSendOrder = int64_t{1} << 2;   // SEND_GUILD_ORDER

// Builds one entry of the guild's store list. Prices, limits and the planet come from the
// store_guild row with the same key, so the key must be loaded there. The item id is the same for
// all entries; tests tell them apart by key.
P::GuildStoreItemInfoData Entry(int key, int quantity, int requests = 0, bool requested = false, int bought = 0) {
  P::GuildStoreItemInfoData e;
  e.key = key;
  e.item = 11010001;
  e.quantity = quantity;
  e.request_count = requests;
  e.requested = requested;
  e.buy_count = bought;
  return e;
}

class GuildStoreTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The base fixture is set up first, then the tables are filled. A failed load ends the set-up at
  // once, since prices and limits in the tests are worked out from these rows.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildStore", "UiPopupGuildStoreItem", "UiPopupGuildStoreHistory", "MessageBox"});
    // 1: 200 honor, buy limit 2; 2: a planet's item; 3: no limits, 500 guild points to stock.
    ASSERT_TRUE(Zov::Table::Manager::store_guild.LoadTable(
        R"([{"KEY":1,"ITEM":11010001,"_NAME":101661,"GP2":200,"GP3":100,"ORDER_LIMIT":10,"BUY_LIMIT":2,"PLANET_KEY":"0"},)"
        R"({"KEY":2,"ITEM":11010001,"_NAME":100335,"GP2":50,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":0,"PLANET_KEY":"planet_9"},)"
        R"({"KEY":3,"ITEM":11010001,"_NAME":100337,"GP2":50,"GP3":500,"ORDER_LIMIT":0,"BUY_LIMIT":0,"PLANET_KEY":"0"}])",
        false));
    // Gives planet_9 the name that the messages about an unheld planet print, "Durability".
    ASSERT_TRUE(Zov::Table::Manager::planet_etc.LoadTable(R"([{"KEY":"planet_9","_NAME":101939}])", false));
  }
  // The tables and the data manager are static and outlive a fixture, so they are emptied here
  // before the base goes down. This includes error_code, which a single test fills; a table newly
  // filled by a test belongs in this list as well.
  void TearDown() override {
    Zov::Table::Manager::store_guild.dicData.Clear();
    Zov::Table::Manager::planet_etc.dicData.Clear();
    Zov::Table::Manager::error_code.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The player of rank 1 with `mask` as rank 1's permissions; the guild's
  // points and the player's honor points.
  static void Player(int64_t mask, int64_t guildPoint, int64_t honor) {
    // The guild id must agree with the 7 in the MyGuild record below, which makes the player a
    // member of this guild at rank 1.
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->point = guildPoint;
    // The first slot belongs to rank 1; the other ranks get no rights.
    guild->permissions = {mask, 0, 0, 0};
    auto r = std::make_shared<P::Resource>();
    r->honor_point = honor;
    // The records go in as one update. A test may call Player again while a page is open to change
    // rights and points under it, as the purchase test does to drop to 199 honor.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1), guild, r});
  }
  // Puts the list in the data manager before the page opens, so the page has to show data that was
  // already there. The cells are looked at only after a few frames. Callers check the returned
  // reference themselves.
  Ref<S::UiGuildStore> OpenStore(std::vector<P::GuildStoreItemInfoData> entries) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildStoreInfo>(std::move(entries))});
    auto page = Zov::UI_::OpenContent<S::UiGuildStore>(std::string("Guild store"));
    StepFrames(3);
    return page;
  }
  // Taps the cell's own button, which buys, asks or offers to order depending on stock and rights.
  // The separate buttonOrder goes straight to stocking. The index is not checked, so the cell
  // count must be known first.
  void TapCell(const Ref<S::UiGuildStore>& page, size_t i) { Tap(page->Cells()[i]->GetComponent<Widgets::Button>()); }
  // A stocking right and 2,600 guild points; the first cell's order button
  // opens its count box.
  Ref<Box> OpenOrderBox(P::GuildStoreItemInfoData entry) {
    // The order button refreshes the guild before it looks at the points, so this answer must be
    // in place before the tap. Its refresh_info is empty and leaves the points given by Player as
    // they are.
    answers["/api/user/account/refresh_guild/flag"] = R"({"status":0,"refresh_info":{}})";
    Player(kUseStore, 2600, 0);
    auto page = OpenStore({std::move(entry)});
    // An empty reference lets the caller's own ASSERT_TRUE report the failure.
    if (!page) return {};
    Tap(page->Cells()[0]->buttonOrder);
    // The refresh has to be answered before the box can open; the frames after it give the popup
    // time to appear.
    Settle();
    StepFrames(25);
    return Zov::UI_::GetPopUp<Box>();
  }
  // Asks for activeInHierarchy, so a widget under a hidden parent counts as not shown, and so does
  // a null reference.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(GuildStoreTest, CellsShowStockLimitsAndThePlayersRights) {
  Player(kUseStore, 1000, 5000);
  // Key 1 still has 3 in stock, but the player has bought 2 of its limit of 2. Key 2 is empty and
  // tied to planet_9. Key 3 is empty with 4 requests, none of them this player's.
  auto page = OpenStore({Entry(1, 3, 0, false, 2), Entry(2, 0, 0, false), Entry(3, 0, 4, false)});
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Cells().size(), 3u);
  EXPECT_EQ(page->labelHonor->text(), "5,000");
  EXPECT_EQ(page->labelPoint->text(), "1,000");
  auto soldOut = page->Cells()[0];
  EXPECT_TRUE(Shown(soldOut->widgetSoldOut)) << "2 of 2 bought";
  EXPECT_FALSE(Shown(soldOut->widgetPrice));
  EXPECT_TRUE(Shown(page->Cells()[1]->widgetPlanetLock)) << "no stock and the planet is not held";
  EXPECT_TRUE(Shown(page->Cells()[2]->spriteRequested)) << "empty and asked for, seen by an officer";
  EXPECT_TRUE(Shown(page->Cells()[2]->buttonOrder));

  // The list shrinks: the pooled cells come back without the last user's state.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildStoreInfo>(std::vector{Entry(3, 5)})});
  // The open page picks up the new list by itself; the frames let it lay out the cells again.
  StepFrames(3);
  ASSERT_EQ(page->Cells().size(), 1u);
  EXPECT_EQ(page->Cells()[0]->StoreItemData().key, 3);
  // This cell showed key 1 as sold out before, so both the sold-out widget and the request mark
  // must follow the new entry.
  EXPECT_FALSE(Shown(page->Cells()[0]->widgetSoldOut));
  EXPECT_FALSE(Shown(page->Cells()[0]->spriteRequested));
  EXPECT_EQ(page->Cells()[0]->labelStock->text(), "5");
}

TEST_F(GuildStoreTest, AStoreOpenedAgainShowsTheListReadBeforeItOpened) {
  Player(kUseStore, 1000, 5000);
  auto page = OpenStore({Entry(1, 3)});
  ASSERT_TRUE(page);
  // The first page is closed before the next list arrives, so it cannot be the one to take the
  // update in.
  page->Close();
  StepFrames(3);
  // The node reads the list while no store page is open, then opens one.
  auto again = OpenStore({Entry(2, 0), Entry(3, 7)});
  ASSERT_TRUE(again);
  ASSERT_EQ(again->Cells().size(), 2u);
  EXPECT_EQ(again->Cells()[1]->labelStock->text(), "7");
}

TEST_F(GuildStoreTest, AnUnheldPlanetStopsEveryoneBeforeAnyPermissionCheck) {
  // Without the store right a tap on an empty cell would ask the officers, with it the tap would
  // offer an order. The planet has to stop both before either question appears.
  for (int64_t mask : {int64_t{0}, kUseStore}) {
    SCOPED_TRACE(mask);
    Player(mask, 1000, 5000);
    auto page = OpenStore({Entry(2, 0)});
    ASSERT_TRUE(page);
    // Empties the record of calls made while the page opened, so the check after the tap sees the
    // tap's calls alone.
    TakeCalls();
    ui->toasts.clear();
    ui->boxes.clear();
    TapCell(page, 0);
    Settle();
    EXPECT_EQ(TakeCalls(), V{});
    EXPECT_TRUE(ui->boxes.empty());
    ASSERT_EQ(ui->toasts.size(), 1u);
    EXPECT_EQ(ui->toasts[0], "The guild must hold the planet Durability.");
    // The next pass changes the rights and opens a page of its own.
    page->Close();
    StepFrames(3);
  }
}

TEST_F(GuildStoreTest, AMemberAsksForAnItemOnce) {
  Player(0, 1000, 5000);
  // Both items are empty. Key 3 has not been asked for; key 1 carries this player's own request.
  auto page = OpenStore({Entry(3, 0), Entry(1, 0, 1, true)});
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->Cells()[0]->buttonOrder)) << "no store right: no order button";
  EXPECT_TRUE(Shown(page->Cells()[1]->spriteRequested));
  TakeCalls();
  TapCell(page, 1);
  Settle();
  EXPECT_TRUE(ui->boxes.empty()) << "already asked: no box";
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "You asked the officers to stock this item.");

  // The answer carries the whole entry, now with requested set, so the cell can change without the
  // list being read again.
  answers["/api/guild/action/store/ask"] =
      R"({"status":0,"store_item_info":{"key":3,"item":11010001,"quantity":0,"request_count":1,"requested":true}})";
  TapCell(page, 0);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, "Ask the officers to stock this item?");
  // The tap on the other cell left a toast with the same words; without this the single toast
  // expected below would be two.
  ui->toasts.clear();
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(ui->toasts, V{"You asked the officers to stock this item."}) << "the ask's own answer refreshes the cells";
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/store/ask"});
  // The request names the table key 3, not the item id 11010001.
  EXPECT_NE(bodies.back().find(R"("item_key":3)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(Shown(page->Cells()[0]->spriteRequested)) << "the answer's entry replaced the old one";
}

TEST_F(GuildStoreTest, ExactlyEnoughHonorBuysThroughTheCountBox) {
  // No rights are needed to buy, so the mask is 0.
  Player(0, 1000, 200);
  auto page = OpenStore({Entry(1, 5)});
  ASSERT_TRUE(page);
  TapCell(page, 0);
  StepFrames(25);
  auto box = Zov::UI_::GetPopUp<Box>();
  ASSERT_TRUE(box) << "200 honor for a price of 200";
  EXPECT_FALSE(box->IsOrder());
  EXPECT_EQ(box->MaxCount(), 1) << "min(200 / 200, 2 - 0, 5)";
  // The cost of the chosen count: 1 at 200 honor.
  EXPECT_EQ(box->labelResourcePoint->text(), "200");
  answers["/api/guild/action/store/buy"] =
      R"({"status":0,"store_item_info":{"key":1,"item":11010001,"quantity":4,"buy_count":1}})";
  TakeCalls();
  Tap(box->buttonUse);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/store/buy"});
  EXPECT_NE(bodies.back().find(R"("quantity":1)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(box->IsOpened());
  // The stock comes from the entry in the purchase's answer, which went from 5 to 4.
  EXPECT_EQ(page->Cells()[0]->labelStock->text(), "4");

  // After one purchase the limit still leaves 2 - 1 = 1 and the stock is 4, so honor, at 199
  // against 200, is the sole thing in the way.
  Player(0, 1000, 199);
  TapCell(page, 0);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<Box>()) << "one short: the way to the research page instead";
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, "Not enough honor points. Donate to a research to earn some?");
}

TEST_F(GuildStoreTest, AnOfficerShortOfGuildPointsIsOfferedTheDonationCommandOrTold) {
  answers["/api/user/account/refresh_guild/flag"] = R"({"status":0,"refresh_info":{}})";
  // Stocking key 3 costs 500 guild points, so 400 do not pay for even one.
  Player(kUseStore | kSendOrder, 400, 0);
  auto page = OpenStore({Entry(3, 2)});
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->Cells()[0]->buttonOrder);
  Settle();
  // The refresh is the one call before the question: the points are judged on fresh guild data,
  // and the command waits for the Yes.
  ASSERT_EQ(TakeCalls(), V{"/api/user/account/refresh_guild/flag"});
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, "Not enough guild points. Send the donation command?");
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/guild_command/send"});
  EXPECT_NE(bodies.back().find("guild_command_donation"), std::string::npos);

  // The same page and the same shortage, now without the right to send the command: the box just
  // informs.
  Player(kUseStore, 400, 0);
  ui->boxes.clear();
  Tap(page->Cells()[0]->buttonOrder);
  Settle();
  // Drops the refresh made by this second tap, so the last check sees what closing the box sends.
  TakeCalls();
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, "Not enough guild points.");
  ui->CloseLast(Result::Ok);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/store/info"}) << "closing the box reads the store again";
}

TEST_F(GuildStoreTest, StockingWithoutAnOrderLimitIsCappedOnlyByTheGuildsPoints) {
  auto box = OpenOrderBox(Entry(3, 40));
  ASSERT_TRUE(box) << "ORDER_LIMIT 0: 40 in stock is no obstacle";
  EXPECT_TRUE(box->IsOrder());
  // The 100 points left over from 5 × 500 buy nothing; the division rounds down.
  EXPECT_EQ(box->MaxCount(), 5) << "2,600 / 500";
  // One more in stock, 40 to 41, and 500 points fewer, 2,600 to 2,100.
  answers["/api/guild/action/store/fill"] = R"({"status":0,"store_item_info":{"key":3,"quantity":41},"guild_point":2100})";
  TakeCalls();
  Tap(box->buttonUse);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/store/fill"});
  EXPECT_FALSE(box->IsOpened());
  EXPECT_EQ(ui->toasts.back(), "The item was stocked.");
}


// The count box closed while the stocking call is out: the server still
// stocks the item, and the player is still told so.
TEST_F(GuildStoreTest, AStockingAnsweredAfterTheBoxClosedIsStillTold) {
  auto box = OpenOrderBox(Entry(3, 40));
  ASSERT_TRUE(box);
  TakeCalls();
  // Holds back the answer to this path, so the call stays out while the box is closed.
  unanswered.insert("/api/guild/action/store/fill");
  Tap(box->buttonUse);
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/store/fill"});
  Tap(box->buttonClose);
  StepFrames(25);
  // The box is gone before any answer exists, so the toast cannot depend on the box being open.
  EXPECT_FALSE(box->IsOpened());
  unanswered.clear();
  ui->toasts.clear();
  // Answers the newest request by its index, so the stocking call must be the last one sent up to
  // here.
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"store_item_info":{"key":3,"quantity":41},"guild_point":2100})"));
  Settle();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"The item was stocked."});
}

// The store's list read again between the order's question and its Yes puts
// another item in the tapped (pooled) cell: the order still stocks the item
// the player tapped (key 3: 2,600 / 500 = 5 at most; key 1 would allow 10).
TEST_F(GuildStoreTest, ARefreshBeforeTheYesOrdersTheItemThatWasTapped) {
  // Needed once the Yes is given: the order refreshes the guild before the count box opens.
  answers["/api/user/account/refresh_guild/flag"] = R"({"status":0,"refresh_info":{}})";
  Player(kUseStore, 2600, 0);
  auto page = OpenStore({Entry(3, 0)});
  ASSERT_TRUE(page);
  TapCell(page, 0);
  ASSERT_EQ(ui->boxes.size(), 1u) << "the sold-out item asks to order";
  // The new list also has one entry, so the same cell object is reused and now holds key 1.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildStoreInfo>(std::vector<P::GuildStoreItemInfoData>{Entry(1, 0)})});
  StepFrames(3);
  // Without this switch the rest would prove nothing, hence the ASSERT.
  ASSERT_EQ(page->Cells()[0]->StoreItemData().key, 1) << "the cell shows the other item now";
  ui->CloseLast(Result::Yes);
  Settle();
  StepFrames(25);
  auto box = Zov::UI_::GetPopUp<Box>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->IsOrder());
  // Key 1 would give 2,600 / 100 = 26, held to 10 by its ORDER_LIMIT, so a 5 can only come from
  // key 3.
  EXPECT_EQ(box->MaxCount(), 5) << "the tapped item's price";
}

TEST_F(GuildStoreTest, TheHistorySplitsPurchasesFromOrdersWithAnEmptyTextPerTab) {
  Player(0, 1000, 5000);
  auto page = OpenStore({Entry(1, 3)});
  ASSERT_TRUE(page);
  // The types 1 and 2 both stand for orders, which leaves the purchase tab, shown first, with
  // nothing to list.
  answers["/api/guild/action/store/history"] =
      R"({"status":0,"history_data":[{"type":1,"nickname":"[ff0000]Kael","store_key":3,"quantity":5,"time":0},)"
      R"({"type":2,"nickname":"Rin","store_key":1,"quantity":1,"time":0}]})";
  TakeCalls();
  Tap(page->buttonHistory);
  Settle();
  StepFrames(25);
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/store/history"});
  auto history = Zov::UI_::GetPopUp<History>();
  ASSERT_TRUE(history);
  EXPECT_EQ(history->CurrentToggle(), History::EToggleHistory::PurchaseHisthroy);
  EXPECT_TRUE(history->CurrentList().empty()) << "only orders: every non-zero type is an order";
  EXPECT_TRUE(Shown(history->labelEmpty));
  EXPECT_EQ(history->labelEmpty->text(), "No purchases yet.");

  auto tabs = history->togglegroup->Toggles();
  ASSERT_EQ(tabs.size(), 2u);
  // The second tab holds the orders; the empty text must go as soon as there are lines.
  Tap(tabs[1]);
  EXPECT_EQ(history->CurrentToggle(), History::EToggleHistory::OrderHistory);
  ASSERT_EQ(history->CurrentList().size(), 2u);
  EXPECT_FALSE(Shown(history->labelEmpty));
  // The order tab's text names who, which item and how many; a name is text, not markup.
  auto lines = history->scrollview->GetComponentsInChildren<Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreHistoryItem>();
  std::vector<std::string> texts;
  for (const auto& line : lines) {
    // The search may also return lines that are not in use, so only the active ones are read.
    if (line->sceneObject()->activeInHierarchy()) texts.push_back(line->labelDesc->text());
  }
  // Makes the comparison independent of the order of the lines. 'R' sorts before '[', so Rin comes
  // first.
  std::sort(texts.begin(), texts.end());
  // "[[]" is the label's escape for a plain "[", so the colour code in the nickname is printed
  // instead of applied. The item names come from the _NAME of store keys 1 and 3.
  EXPECT_EQ(texts, (V{"Rin stocked 1 × Attack.", "[[]ff0000]Kael stocked 5 × Speed."}));
}

TEST_F(GuildStoreTest, TheCountBoxStartsAtWhatTheBuyLimitLeavesAndStopsAtZeroWithoutGuildPoints) {
  ASSERT_TRUE(Zov::Table::Manager::store_guild.LoadTable(
      R"([{"KEY":5,"ITEM":11010001,"_NAME":101661,"GP2":10,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":5,"PLANET_KEY":"0"},)"
      R"({"KEY":6,"ITEM":11010001,"_NAME":101661,"GP2":30,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":0,"PLANET_KEY":"0"}])",
      false));
  Player(0, 50, 100);
  // The box is opened directly, without a store page, so its contents are whatever the Set calls
  // give it.
  auto box = OpenPopup<Box>();
  ASSERT_TRUE(box);
  // 100 / 10 = 10 are affordable and 10 are in stock, so the limit's 5 - 3 = 2 decides. The passed
  // count of 1 gives way to that maximum.
  box->SetBuyContent(Entry(5, 10, 0, false, 3), 1);
  EXPECT_EQ(box->MaxCount(), 2) << "5 allowed, 3 bought";
  EXPECT_EQ(box->slider->value(), 2) << "a limited purchase starts at its maximum";
  box->SetBuyContent(Entry(6, 2), 1);
  EXPECT_EQ(box->MaxCount(), 2) << "100 / 30 = 3 affordable, 2 in stock";
  EXPECT_EQ(box->slider->value(), 1) << "without a limit the given count";
  // 50 / 100 rounds down to 0, and the maximum stays there instead of being raised to 1.
  box->SetOrderContent(Entry(6, 2), 1, 1);
  EXPECT_EQ(box->MaxCount(), 0) << "50 guild points buy no stocking of 100";
}

// The purchases left are the limit less what was bought, also for a limit at
// the top of the table's range and a count from the server at either end of
// its own.
TEST_F(GuildStoreTest, TheBuyLimitLineCountsWhatIsLeftWithoutWrapping) {
  ASSERT_TRUE(Zov::Table::Manager::store_guild.LoadTable(
      R"([{"KEY":5,"ITEM":11010001,"_NAME":101661,"GP2":10,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":5,"PLANET_KEY":"0"},)"
      R"({"KEY":7,"ITEM":11010001,"_NAME":101661,"GP2":10,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":2147483647,"PLANET_KEY":"0"}])",
      false));
  Player(0, 50, 100);
  auto box = OpenPopup<Box>();
  ASSERT_TRUE(box);
  // The last two rows leave the 32-bit range: 2147483647 + 1 and 5 + 2147483648. The subtraction
  // must be done in a wider type to print them. The lowest int is written as -2147483647 - 1
  // because 2147483648 does not fit an int.
  struct Case {
    int key, bought;
    const char* line;
  } cases[] = {
      {5, 3, "Can buy 2/5"},
      {5, 5, "Can buy 0/5"},
      {7, -1, "Can buy 2147483648/2147483647"},
      {5, -2147483647 - 1, "Can buy 2147483653/5"},
  };
  for (const auto& c : cases) {
    // The same box is filled again for each case, so the line must be rewritten each time.
    box->SetBuyContent(Entry(c.key, 10, 0, false, c.bought), 1);
    EXPECT_TRUE(Shown(box->widgetBuyLimit)) << c.line;
    EXPECT_EQ(box->labelBuyLimit->text(), c.line);
  }
}

// One count box serves purchases and stockings in turn: each use shows only
// its own rows, and the cancel button answers No without sending anything.
TEST_F(GuildStoreTest, TheReusedCountBoxShowsOnlyItsOwnRowsAndItsCancelAnswersNo) {
  ASSERT_TRUE(Zov::Table::Manager::store_guild.LoadTable(
      R"([{"KEY":5,"ITEM":11010001,"_NAME":101661,"_DESC":100335,"GP2":10,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":5,"PLANET_KEY":"0"},)"
      R"({"KEY":6,"ITEM":11010001,"_NAME":100337,"_DESC":101661,"GP2":30,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":0,"PLANET_KEY":"0"}])",
      false));
  Player(0, 450, 100);
  // The item icon comes from its template of the assets, kept for the pool.
  static std::shared_ptr<Engine::Template> iconTemplate;
  // Replaces the loader of assets so the icon can be made from its template file. The template is
  // static and is loaded once, then handed out from there.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    if (!iconTemplate) iconTemplate = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return iconTemplate ? iconTemplate->Prototype() : Ref<Engine::SceneObject>();
  };
  auto box = OpenPopup<Box>();
  // The hook is shared by the whole program and is needed only while the box is set up, so it is
  // taken out before any check can end the test.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  ASSERT_TRUE(box);
  ASSERT_TRUE(box->IconItem()) << "the icon is taken once, at set-up";
  EXPECT_EQ(box->labelCancel->text(), Zov::Extension::ToLocalize(101654));
  EXPECT_EQ(box->labelNeedStaff->text(), Zov::Extension::ToLocalize(103363));

  // Of the limit of 5, 2 are bought and 3 are left; 10 are affordable and 10 in stock, so the
  // count starts at 3.
  box->SetBuyContent(Entry(5, 10, 0, false, 2), 1);
  EXPECT_TRUE(Shown(box->widgetBuyLimit));
  EXPECT_EQ(box->labelBuyLimit->text(), "Can buy 3/5");
  EXPECT_FALSE(Shown(box->widgetStaffNum));
  EXPECT_EQ(box->labelName->text(), Zov::Extension::ToLocalize(101661));
  EXPECT_EQ(box->labelDetail->text(), Zov::Extension::ToLocalize(100335));
  EXPECT_EQ(box->IconItem()->ItemKey(), 11010001);
  EXPECT_EQ(box->spriteResource->spriteName, "icon_guild_honorpoint");
  EXPECT_EQ(box->labelResourcePoint->text(), "30") << "3 at 10 honor";

  // The 4 requests of the entry fill the staff row, which a purchase hides. 450 / 100 = 4 could be
  // stocked, so the passed count of 2 stands.
  box->SetOrderContent(Entry(6, 2, 4), 1, 2);
  EXPECT_FALSE(Shown(box->widgetBuyLimit));
  EXPECT_TRUE(Shown(box->widgetStaffNum));
  EXPECT_EQ(box->labelNeedStaffValue->text(), "4");
  EXPECT_EQ(box->labelDetail->text(), Zov::Extension::ToLocalize(101661));
  EXPECT_EQ(box->spriteResource->spriteName, "icon_guild_honorpoint_01");
  EXPECT_EQ(box->labelResourcePoint->text(), "200") << "2 at 100 guild points";

  // Declared before the subscription, which writes to it by reference, so it is destroyed after
  // it.
  std::vector<Result> answered;
  auto watch = box->SetBuyContent(Entry(6, 2), 1).Subscribe([&](Result r) { answered.push_back(r); });
  EXPECT_FALSE(Shown(box->widgetBuyLimit)) << "no limit on this item";
  EXPECT_FALSE(Shown(box->widgetStaffNum));
  TakeCalls();
  Tap(box->buttonCancel);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  // Exactly one answer: closing the box must not add a second result after the No.
  EXPECT_EQ(answered, std::vector<Result>{Result::No});
  EXPECT_FALSE(box->IsOpened());
}

TEST_F(GuildStoreTest, TheStockingRefusalsTheErrorTableLeavesToTheScreenAreTold) {
  answers["/api/user/account/refresh_guild/flag"] = R"({"status":0,"refresh_info":{}})";
  // The server's status is the table's key made negative: -45308 is looked up as 45308.
  ASSERT_TRUE(Zov::Table::Manager::error_code.LoadTable(R"([{"KEY":45308,"MSG_TYPE":20},{"KEY":45309,"MSG_TYPE":20}])", false));
  ASSERT_TRUE(Zov::Table::Manager::store_guild.LoadTable(
      R"([{"KEY":7,"ITEM":11010001,"_NAME":101661,"GP2":10,"GP3":100,"ORDER_LIMIT":10,"BUY_LIMIT":0,"PLANET_KEY":"planet_9"}])",
      false));
  // A null text means that this kind of message must not appear at all.
  struct Case {
    const char* answer;
    const char* toast;    // or none
    const char* message;  // or none
    bool popupsClosed;
  };
  const Case cases[] = {
      {R"({"status":-45308})", "At most 10 can be stocked.", nullptr, false},
      {R"({"status":-45309})", nullptr, "Hold the planet Durability to stock this item.", true},
  };
  // 5,000 points pay for 50 at 100 each, so the refusal comes from the server's answer and not
  // from a shortage.
  Player(kUseStore, 5000, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    auto box = OpenPopup<Box>();
    ASSERT_TRUE(box);
    // Setting the box directly skips the page's own planet check, so the call is sent and the
    // server does the refusing.
    box->SetOrderContent(Entry(7, 1), 1, 1);
    answers["/api/guild/action/store/fill"] = c.answer;
    ui->toasts.clear();
    ui->boxes.clear();
    ui->allPopupsClosed = 0;
    Tap(box->buttonUse);
    Settle();
    if (c.toast) {
      ASSERT_EQ(ui->toasts.size(), 1u);
      EXPECT_EQ(ui->toasts[0], c.toast);
    } else {
      EXPECT_TRUE(ui->toasts.empty());
    }
    if (c.message) {
      ASSERT_EQ(ui->boxes.size(), 1u);
      EXPECT_EQ(ui->boxes[0].message, c.message);
    } else {
      EXPECT_TRUE(ui->boxes.empty());
    }
    // The planet refusal closes all popups, the limit refusal leaves the count box open for
    // another try.
    EXPECT_EQ(ui->allPopupsClosed > 0, c.popupsClosed);
    EXPECT_TRUE(box->IsOpened() || c.popupsClosed) << "a refusal reports no result";
    // Leaves no box behind for the next case, which opens its own.
    if (box->IsOpened()) box->Close();
    StepFrames(25);
  }

  // The same planet refusal of the donation command the store offers an officer short of points.
  Player(kUseStore | kSendOrder, 50, 0);
  auto page = OpenStore({Entry(7, 1)});
  ASSERT_TRUE(page);
  answers["/api/guild/action/guild_command/send"] = R"({"status":-45309})";
  ui->boxes.clear();
  Tap(page->Cells()[0]->buttonOrder);
  Settle();
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->CloseLast(Result::Yes);
  Settle();
  // The answered question stays in the list of boxes, so the refusal is the second one.
  ASSERT_EQ(ui->boxes.size(), 2u);
  EXPECT_EQ(ui->boxes[1].message, "Hold the planet Durability to stock this item.");
}

}  // namespace
}  // namespace GuildStoreTest
