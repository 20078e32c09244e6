// The facade's item-use flows: which call an item's kind and code sends,
// what happens instead of a call, and the paid work bench's price.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/ui/template_file.h"
#include "platform/engine/application.h"

#include "data/records/module_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "net/protocol/station/mine_calls.h"
#include "net/web_manager.h"
#include "net/web_iprotocol.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "ui/kit/element_button.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/widgets/message_box.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/label.h"
#include "ui_facade_fixture.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"
#include "../widgets/item_popups/item_popups_fixture.h"
#include "ui/kit/element_slider.h"

namespace UiFacadeTest {
namespace {

using Zov::UI_;
namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;

// Fixture for the item flows. It puts a fake HTTP client behind the web manager and loads a small
// item table, so a test can use an item by its key and then read two records: the paths that were
// requested and the answers the caller's callback got.
class ItemsTest : public Fixture {
 protected:
  // The order matters: the resources path has to be set before LoadTemplate can find the message
  // box, and the frame list has to be installed before a flow can open that box.
  void SetUp() override {
    Fixture::SetUp();
    // Without ZOV_SOURCE_DIR the assets are looked for below the working directory, so the test
    // then has to run from the source root.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    auto box = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/MessageBox");
    ASSERT_TRUE(box);
    Install(Basic({box}));
    http = ZovTest::FakeHttpClient::Install();
    // The responder reads answer when a request arrives, not when it is installed, so a test
    // changes the server's reply by assigning the field before its next call. The path is kept
    // from "/api" on, which drops the host; a URL without "/api" would make substr throw.
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      urls.push_back(r.url.substr(r.url.find("/api")));
      return ZovTest::FakeHttpClient::Ok(answer);
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
    // The keys 1 to 11 are arbitrary and what steers the flows is the rest of the row. Keys 1 and
    // 2 share KIND 13 and differ in CODE, as do 3 and 4 with KIND 19. Keys 10 and 11 share both
    // and differ in INVEN_BTN, which the use popup test relies on.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([
      {"KEY":1,"KIND":13,"CODE":1303,"_THAN":"MORE","LEVEL":0},
      {"KEY":2,"KIND":13,"CODE":1305,"_THAN":"MORE","LEVEL":0},
      {"KEY":3,"KIND":19,"CODE":1901,"_THAN":"MORE","LEVEL":0},
      {"KEY":4,"KIND":19,"CODE":1902,"_THAN":"MORE","LEVEL":0},
      {"KEY":5,"KIND":33,"CODE":3301,"_THAN":"MORE","LEVEL":0},
      {"KEY":6,"KIND":21,"CODE":2101,"_THAN":"MORE","LEVEL":0},
      {"KEY":7,"KIND":18,"CODE":1807,"_THAN":"MORE","LEVEL":0},
      {"KEY":8,"KIND":26,"CODE":2601,"_THAN":"MORE","LEVEL":0},
      {"KEY":9,"KIND":20,"CODE":2001,"_THAN":"MORE","LEVEL":0},
      {"KEY":10,"KIND":11,"CODE":1101,"INVEN_BTN":3,"_THAN":"MORE","LEVEL":0},
      {"KEY":11,"KIND":11,"CODE":1101,"INVEN_BTN":1,"_THAN":"MORE","LEVEL":0}])", false));
    // 106006 is the pattern of the ship toast, so "Corvette" and 3 give "Corvette x3". 501 is the
    // name that the ship rows of that test point to through _NAME.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":106006,"ENG":"{0} x{1}"},{"KEY":103042,"ENG":"A fleet is out"},
            {"KEY":101959,"ENG":"Rent for {0} hours"},{"KEY":501,"ENG":"Corvette"}])",
        false));
  }
  // The tables are static and outlive the fixture, so rows left here would be seen by later tests.
  // game_config and unit_ship are filled by single tests but cleared here for all of them, which
  // also holds when such a test stops early at an ASSERT.
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::unit_ship.dicData.Clear();
    Engine::Application::SetResourcesPath("");
    Fixture::TearDown();
  }
  // Uses the item and runs until its call (if any) has come back.
  std::vector<std::string> Use(int32_t itemId, int32_t selected = -1) {
    // Both records start empty, so what a test reads after Use belongs to that use alone, even
    // when it calls Use several times.
    urls.clear();
    received.clear();
    // Uses one piece of the item. The callback holds the fixture and not a local, because it may
    // run long after Use has returned: the teleport flow keeps it until its message box is
    // answered.
    UI_::ProcessOnUseItem(UI_::Opening::None(), itemId, 1, selected, [this](Zov::Net::Web::IProtocol* call) {
      // A null call is written down as "null", which keeps apart two outcomes: the caller was told
      // that no call was made (one entry), and the caller has not been told anything yet (no
      // entry).
      received.push_back(call ? call->Name() : "null");
    });
    // The reply is delivered while frames run, so without these steps received would be read
    // before the call has finished.
    StepFrames(4);
    return urls;
  }

  std::shared_ptr<ZovTest::FakeHttpClient> http;
  // Status 0 is a success. The boost test sets status 1 to have the server refuse.
  std::string answer = R"({"status":0})";
  // Request paths in the order they were sent, without the host.
  std::vector<std::string> urls;
  // One entry for each time the callback ran: the call's name, or "null".
  std::vector<std::string> received;
};

// Items 1 and 2 show that the kind is not enough: both have KIND 13, yet CODE 1303 goes to the VIP
// call and 1305 to the work bench. Item 3 is a box with CODE 1901 and is sent without a selection,
// unlike item 4 in the next test.
TEST_F(ItemsTest, TheKindAndCodeChooseTheCall) {
  struct Case {
    int32_t item;
    const char* url;
  } cases[] = {
      {1, "/api/commander/vip/use_item"},
      {2, "/api/user/account/item/inventory/workbench/use"},
      {3, "/api/user/account/item/inventory/box_item/use"},
      {5, "/api/user/account/item/inventory/ship_produce_max_increase"},
      {6, "/api/user/account/item/inventory/normal/use"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Comparing the whole list, not searching it, also catches a second request sent for the same
    // use.
    EXPECT_EQ(Use(c.item), (std::vector<std::string>{c.url}));
    // This has to be an ASSERT, as the next line reads element 0.
    ASSERT_EQ(received.size(), 1u) << "the finished call reaches the caller once";
    EXPECT_NE(received[0], "null");
  }
}

// Three ways to lack something the request needs. In each the callback still runs once, with null,
// so a caller that waits for its answer is not left waiting.
TEST_F(ItemsTest, WhatIsMissingSendsNothingAndAnswersNull) {
  struct Case {
    const char* name;
    int32_t item;
    int32_t selected;
  } cases[] = {
      {"a box to choose from with nothing chosen", 4, -1},
      {"a production boost without a resource", 7, -1},
      {"an item without a row", 999, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Use(c.item, c.selected).empty());
    EXPECT_EQ(received, (std::vector<std::string>{"null"}));
  }
  // The counterpart of the first case: the same item 4 is sent as soon as 77 is chosen, so the
  // missing choice was what held it back.
  EXPECT_EQ(Use(4, 77), (std::vector<std::string>{"/api/user/account/item/inventory/box_item/use"}));
}

// The toast is worked out by comparing the stored ships with those in the answer. Ship 301 goes
// from 5 to 8, which gives "Corvette x3"; ship 302 stays at 2 and gets no toast. Both rows carry
// the same name, so the count of toasts is what shows that 302 was left out.
TEST_F(ItemsTest, AShipBoxToastsTheShipsItAdded) {
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":301,"_NAME":501},{"KEY":302,"_NAME":501}])", false));
  auto ships = std::make_shared<Zov::Data::Target::ShipData>();
  Zov::Data::Source::Packet::Ship a;
  a.ship_id = 301;
  a.anchor = 5;
  Zov::Data::Source::Packet::Ship b;
  b.ship_id = 302;
  b.anchor = 2;
  ships->ship_list = {a, b};
  // The counts before the use have to be in the store first, since they are what the answer is
  // measured against.
  Zov::Data::Manager::Common::SetShips(ships);
  answer = R"({"status":0,"ships":[{"ship_id":301,"anchor":8},{"ship_id":302,"anchor":2}]})";
  EXPECT_EQ(Use(8), (std::vector<std::string>{"/api/user/account/item/inventory/ship_produce/use"}));
  auto toast = Toast::ToastMessage::GetData<Views::ToastMessageCenterScroll::Data>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->text, "Corvette x3");
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::CenterScroll), 1);
  // Takes the first toast out, so that the read after the second use cannot find it again.
  Toast::ToastMessage::RemoveData<Views::ToastMessageCenterScroll::Data>();

  // Counts the server gives that pass 32 bits together are still counted whole.
  ships->ship_list = {b};
  answer = R"({"status":0,"ships":[{"ship_id":301,"anchor":2147483647,"sailing":2147483647}]})";
  Use(8);
  toast = Toast::ToastMessage::GetData<Views::ToastMessageCenterScroll::Data>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->text, "Corvette x4,294,967,294");
}

// Item 9 makes no web call on either path. With a fleet in the list a message box opens and the
// callback is held back; with an empty list the shortcut runs with the item's key as its value,
// and the callback gets null.
TEST_F(ItemsTest, TheRandomTeleportWaitsForTheFleetsAndElseRunsItsShortcut) {
  std::vector<std::string> shortcuts;
  // The shortcut runner is replaced by a recorder, so the test sees the node and its value without
  // anything being navigated.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [&](const std::string& node, const std::string& value) {
    shortcuts.push_back(node + "=" + value);
  };
  auto fleets = std::make_shared<Zov::Data::Target::FieldOperationSlot>();
  // A fleet built from no source record is enough here: the flow asks whether the list holds a
  // fleet, not what the fleet is doing.
  fleets->fleet_list.push_back(std::make_shared<Zov::Data::Target::Fleet>(nullptr));
  Zov::Data::Manager::Common::SetFleetInfoList(fleets);
  EXPECT_TRUE(Use(9).empty());
  EXPECT_TRUE(shortcuts.empty());
  auto box = UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), "A fleet is out");
  EXPECT_TRUE(received.empty()) << "the caller hears when the box is answered";
  // The store holds this same object, so emptying the list through the local pointer is seen by
  // the next use without setting it again.
  fleets->fleet_list.clear();
  EXPECT_TRUE(Use(9).empty());
  EXPECT_EQ(shortcuts, (std::vector<std::string>{"Zov.Shortcut.Node.UseRandomTeleport=9"}));
  EXPECT_EQ(received, (std::vector<std::string>{"null"}));
}

// Two things choose the popup: the row's INVEN_BTN and the owned count. Item 10 has 3 there and
// gets the count popup when 6 are owned; item 11 has 1 and gets the single popup even with 4
// owned; item 10 owned once gets the single popup too.
TEST_F(ItemsTest, TheUsePopupFitsTheItem) {
  std::vector<TemplatePtr> frames;
  for (const char* name : {"ui_frame/MessageBox", "ui_frame/UiPopupUseItem", "ui_frame/UiPopupUseItemSingle"}) {
    frames.push_back(Vantel::Framework::TemplateFile::LoadTemplate(name));
    ASSERT_TRUE(frames.back()) << name;
  }
  // This replaces the list SetUp installed, which held the message box alone, so the box's
  // template has to be part of the new list as well.
  Install(Basic(frames));
  UiWidgetsTest::UseGameFrameAssets();
  std::vector<std::string> facts;
  // Records the trigger reports in order. A popup is expected to report true when it opens and
  // false when it closes, under its item's key.
  Zov::Data::StateSeamsOf().ReportTriggerActivated = [&facts](const std::string& target, bool on) {
    facts.push_back(target + (on ? " true" : " false"));
  };
  namespace Popup = Zov::Scene::Ui::Content::Popup;
  // An Item is given as key and owned count, so this is item 10 with none owned.
  Zov::Data::Target::Item none{10, 0};
  EXPECT_FALSE(UI_::OpenItemUsePopUp(none)) << "use-all of nothing opens nothing";
  // Use-all opens the count popup at the owned count; a use-type item, or
  // one owned once, the single popup.
  auto count = UI_::OpenItemUsePopUp(Zov::Data::Target::Item{10, 6}).As<Popup::UiPopupUseItem>();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->HeldItem()->Id, 10);
  // The slider starts at the full owned count, so confirming at once would use all 6.
  EXPECT_EQ(count->slider->value(), 6);
  // Closing before the next popup opens is what makes the reports come in true and false pairs
  // instead of being interleaved.
  UI_::CloseAllPopUp();
  for (const Zov::Data::Target::Item item : {Zov::Data::Target::Item{11, 4}, Zov::Data::Target::Item{10, 1}}) {
    SCOPED_TRACE(item.Id);
    auto single = UI_::OpenItemUsePopUp(item).As<Popup::UiPopupUseItemSingle>();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->HeldItem()->Id, item.Id);
    EXPECT_EQ(single->IconItem()->ItemKey(), item.Id);
    UI_::CloseAllPopUp();
  }
  // The popups come from the real asset files, so any error logged while they were built or shown
  // fails the test with its text.
  for (const auto& e : log_->Texts(Engine::LogLevel::Error)) ADD_FAILURE() << e;
  // Three popups opened, so six reports. Both popup classes report under the name ItemUsePopup,
  // and the refused item with count 0 leaves no entry.
  EXPECT_EQ(facts, (std::vector<std::string>{"ItemUsePopup:10 true", "ItemUsePopup:10 false", "ItemUsePopup:11 true",
                                             "ItemUsePopup:11 false", "ItemUsePopup:10 true", "ItemUsePopup:10 false"}));
  // The icon pool belongs to the class and not to a popup, so closing the popups does not empty
  // it.
  Zov::Scene::Ui::UiIcon::ClearIconPool();
}

// The price is the number of periods begun times the credits, and the hours shown are those
// periods in full. With 10 credits per 7200 seconds, 3600 seconds is half a period and still costs
// 10 for 2 hours, while 10000 seconds reaches into a second period and costs 20 for 4 hours.
TEST_F(ItemsTest, ThePaidWorkBenchIsPricedPerStartedPeriod) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"WORKBENCH_CREDITS","VALUE":"10","TYPE":"int"},{"KEY":"WORKBENCH_CREDITS_TIME","VALUE":"7200","TYPE":"int"}])",
      false));
  UI_::ProcessOpenWorkbench(3600, "m1");
  auto box = UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  // The price on the gold button, without the colour a short purse gives it.
  auto price = [](const Ref<Zov::Scene::Ui::Content::Popup::MessageBox>& b) {
    // The label's text may carry colour markup around the number, as no purse is set up here;
    // parsing it and taking the plain part makes the comparison independent of that.
    return Widgets::ParseMarkup(b->labelGoldCount->text(), true).plain;
  };
  EXPECT_EQ(box->labelMessage->text(), "Rent for 2 hours");
  EXPECT_EQ(price(box), "10");
  UI_::CloseAllPopUp();
  // 10000 / 7200 is about 1.39, rounded up to 2 periods. Rounding to the nearest would give 1 and
  // a price of 10.
  UI_::ProcessOpenWorkbench(10000, "m1");
  box = UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), "Rent for 4 hours");
  EXPECT_EQ(price(box), "20");
}

// Renting for an upgrade sends the price the box showed, held to the
// request's 32-bit gold: a price from the tables past that range is never sent
// wrapped into a negative amount.
TEST_F(ItemsTest, RentingTheWorkBenchForAnUpgradeSendsThePriceNeverWrapped) {
  // The purse is larger than the dearest price below, 4,000,000,000, so that the tap on the gold
  // button leads to the request in both cases.
  auto cash = std::make_shared<Zov::Data::Target::CashData>();
  cash->gold = 9'000'000'000;
  Zov::Data::Manager::Common::SetCash(cash);
  // An upgrade of 7200 seconds over a period of 3600 is 2 periods. 10 credits make 20, sent as it
  // is. 2,000,000,000 credits make 4,000,000,000, which is above the 32-bit maximum and is sent as
  // 2,147,483,647; a plain cast would give -294,967,296.
  struct Case {
    const char* credits;
    int32_t upgradeTime;
    const char* sent;
  } cases[] = {
      {"10", 7200, R"("client_use_gold":20)"},
      {"2000000000", 7200, R"("client_use_gold":2147483647)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credits);
    // The credits are spliced in as text because the table stores its values as strings and names
    // the type beside them.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"WORKBENCH_CREDITS","TYPE":"int","VALUE":")") + c.credits +
            R"("},{"KEY":"WORKBENCH_CREDITS_TIME","VALUE":"3600","TYPE":"int"}])",
        false));
    // The fake client keeps its requests over the whole test, so the second case has to count from
    // where the first one ended.
    const size_t before = http->Requests().size();
    UI_::ProcessOpenWorkbench(c.upgradeTime, "m1");
    auto box = UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
    ASSERT_TRUE(box);
    Tap(Engine::Ref<Widgets::Button>(box->buttonGold));
    StepFrames(2);
    ASSERT_EQ(http->Requests().size(), before + 1);
    // The call's data is wrapped inside the request body, so it is unpacked before the fields are
    // searched for.
    const std::string sent = ZovTest::WebCallData(http->Requests().back().request.body);
    EXPECT_NE(sent.find(R"("target_module_id":"m1")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("is_use_gold":true)"), std::string::npos) << sent;
    EXPECT_NE(sent.find(c.sent), std::string::npos) << sent;
    UI_::CloseAllPopUp();
  }
}

// A production boost's code is 180700 plus the resource type, and the two helpers convert in both
// directions: 180703 gives 3, and type 2 gives 180702. An offset of 100 makes 180800, which is no
// boost code any more and gives 0.
TEST_F(ItemsTest, ProductionBoostCodesAndTheHelpListsAddress) {
  EXPECT_EQ(UI_::GetResourceTypeFromProductBoostItemCode(180700 + 3), 3);
  EXPECT_EQ(UI_::GetResourceTypeFromProductBoostItemCode(180700 + 100), 0);
  EXPECT_EQ(UI_::GetProductBoostItemCodeFromResourceType(2), 180702);
  std::vector<std::string> shortcuts;
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [&](const std::string& node, const std::string& value) {
    shortcuts.push_back(node + "=" + value);
  };
  // An address that is given but empty is refused with an error and runs no shortcut. That differs
  // from the call further down that gives no address at all, which is valid and sends the id
  // alone.
  UI_::OpenHelpList(12, "");
  EXPECT_TRUE(shortcuts.empty());
  EXPECT_EQ(log_->Texts(Engine::LogLevel::Error),
            (std::vector<std::string>{"UI.OpenHelpList: the base address given is empty"}));
  UI_::OpenHelpList(12, "https://help");
  UI_::OpenHelpList(13);
  // The value is the id, followed by a bar and the address when there is one.
  EXPECT_EQ(shortcuts, (std::vector<std::string>{"Zov.Shortcut.Node.OpenHelpList=12|https://help",
                                                 "Zov.Shortcut.Node.OpenHelpList=13"}));
}

// The number of items used is the smaller of the idle mines and the owned items: 3 mines and 2
// items use 2, 3 mines and 5 items use 3. Whether the mines already have a boost does not change
// the count here, it changes the toast.
TEST_F(ItemsTest, BoostingFromTheInventoryUsesOneItemPerUnboostedIdleMineElseRenewsThemAll) {
  namespace P = Zov::Data::Source::Packet;
  // Key 180703 is the boost code for resource type 3, which is gas. The forms that get only the
  // item or only the resource can therefore work out the other.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":180703,"KIND":18,"CODE":1807,"_THAN":"MORE","LEVEL":0}])", true));
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":104651,"ENG":"Boosted"},{"KEY":104652,"ENG":"Renewed"}])", true));
  std::vector<std::string> sounds;
  Zov::Data::StateSeamsOf().PlaySoundUI = [&](int32_t key) { sounds.push_back(std::to_string(key)); };
  struct Case {
    const char* name;
    bool boosted;
    int32_t owned;
    int32_t used;
    const char* toast;
  } cases[] = {{"three unboosted mines, two items", false, 2, 2, "Boosted"},
               {"every idle mine boosted, five items", true, 5, 3, "Renewed"}};
  // The full form and the shorter ones, which fill item id or resource type.
  using OnRecieve = std::function<void(Zov::Net::Web::IProtocol*)>;
  // Four overloads that have to end in the same request, so every case below is run through each
  // of them and held to the same expectations.
  const std::pair<const char*, std::function<void(OnRecieve)>> forms[] = {
      {"item and resource", [](OnRecieve cb) { UI_::ProcessUseProductBoostItem(UI_::Opening::None(), 180703, 3, "", false, std::move(cb)); }},
      {"item", [](OnRecieve cb) { UI_::ProcessUseProductBoostItem(UI_::Opening::None(), 180703, std::move(cb)); }},
      {"resource", [](OnRecieve cb) { UI_::ProcessUseProductBoostItem(UI_::Opening::None(), Zov::Data::EResourceType::gas, std::move(cb)); }},
      {"resource, module, gold",
       [](OnRecieve cb) { UI_::ProcessUseProductBoostItem(UI_::Opening::None(), Zov::Data::EResourceType::gas, "", false, std::move(cb)); }},
  };
  // Four forms times two cases, eight runs in all. Inventory and mines are built anew in each, so
  // no run sees what an earlier one used up or boosted.
  for (const auto& [form, post] : forms)
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(form) + ": " + c.name);
    auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
    inventory->Items[180703] = std::make_shared<Zov::Data::Target::Item>(Zov::Data::Target::Item{180703, c.owned});
    Zov::Data::Manager::Common::SetInventory(inventory);
    std::vector<std::shared_ptr<P::mine_module>> mines;
    for (const char* id : {"m1", "m2", "m3"}) {
      auto mine = std::make_shared<P::mine_module>();
      mine->module_id = id;
      mine->module_type = "mine";
      mine->level = 1;
      mine->resource_type = "gas";
      if (c.boosted) {
        mine->buff_info = std::make_shared<P::mine_module::BuffInfo>();
        mine->buff_info->start_time = 0;
        // Far beyond any real clock, so the boost counts as running, and still with room for
        // adding a duration without overflowing 64 bits.
        mine->buff_info->end_time = INT64_MAX / 2;
      }
      mines.push_back(mine);
    }
    Zov::Data::Manager::Module::Arrange({mines[0], mines[1], mines[2]});
    Zov::Data::Manager::UpdateSourceData({mines[0], mines[1], mines[2]});
    std::vector<int32_t> used;
    sounds.clear();
    post([&](Zov::Net::Web::IProtocol* call) {
      auto* boost = dynamic_cast<Zov::Net::Web::Protocol::MineProductBoostBuff*>(call);
      // The cast gives null for a null call as well as for a call of another class. Both are
      // recorded as -1, which can match no expected count.
      used.push_back(boost ? boost->Send.use_count : -1);
    });
    // The callback refers to the local list, so the answer has to arrive here, before the loop
    // body ends.
    StepFrames(4);
    EXPECT_EQ(used, (std::vector<int32_t>{c.used})) << "one call, answered once";
    // The sound is played once per use of the button, not once per item or mine.
    EXPECT_EQ(sounds, (std::vector<std::string>{"303057"}));
    auto toast = Toast::ToastMessage::GetData<Views::ToastMessageCenterScroll::Data>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text, c.toast);
    // Without this the next run could read this run's toast, and the refusal below could not show
    // that no toast was posted.
    Toast::ToastMessage::RemoveData<Views::ToastMessageCenterScroll::Data>();
  }

  // A boost the server refused is neither played nor toasted as applied; the
  // caller still gets the finished call.
  answer = R"({"status":1})";
  sounds.clear();
  std::vector<bool> outcomes;
  UI_::ProcessUseProductBoostItem(UI_::Opening::None(), 180703, [&](Zov::Net::Web::IProtocol* call) {
    outcomes.push_back(call && call->IsSuccess());
  });
  StepFrames(4);
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
  EXPECT_TRUE(sounds.empty());
  EXPECT_FALSE(Toast::ToastMessage::GetData<Views::ToastMessageCenterScroll::Data>());
}

}  // namespace
}  // namespace UiFacadeTest
