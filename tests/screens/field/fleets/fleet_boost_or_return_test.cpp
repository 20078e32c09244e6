// The speed-up and return popup from its template: which items get a row and
// which button, the ad row first in the speed-up form only, a speed-up sent
// once while a second tap waits, a purchase that confirms then uses, a return
// that closes on success, and the closing rules (arrival, another player's
// fleet, an impossible time span).
#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/state/local_records.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "ui/widgets/ui_popup_ad_end.h"
#include "data/tables/game_config_table.h"
#include "ui/content/commander/ui_frame_item_boost_or_return.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"
#include "ui/kit/element_button.h"
#include "data/records/task_records.h"

namespace FleetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Popup = Zov::Scene::Ui::Content::Field::UiFieldUseFleetBoostOrReturnItem;
using Row = Popup::Row;

// Every start, end and ad time below is an offset from this instant, and Sync(kNow) makes it the
// present for the popup.
constexpr int64_t kNow = 1'000'000;

// The fixture loads four consumable rows, one ad row, one owned item, one ad view and one own
// fleet, path-1. OpenBoost() brings up the speed-up form, RowIds() reads the list as displayed and
// RowOf() finds a row to tap. Requests are checked through TakeCalls() for their paths and bodies
// for their contents.
class FleetBoostTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFieldUseFleetBoostOrReturnItem", "MessageBox", "UiPopupAdEnd"});
    Sync(kNow);
    // 510 owned; 520 only for sale; 530 neither; 540 a return item for sale.
    ASSERT_TRUE(T::Manager::store_consume.LoadTable(
        R"([{"KEY":1,"_NAME":300002,"KIND":14,"IS_SELL":1,"ITEM":520,"SORT":2,"CASH":40},
            {"KEY":2,"_NAME":300004,"KIND":14,"IS_SELL":0,"ITEM":510,"SORT":1,"CASH":10},
            {"KEY":3,"KIND":14,"IS_SELL":0,"ITEM":530,"SORT":3,"CASH":10},
            {"KEY":4,"KIND":4,"IS_SELL":1,"ITEM":540,"SORT":1,"CASH":90}])",
        false));
    // With one view stored below and a daily limit of 3, the ad row reads 1/3 and still has views
    // left.
    ASSERT_TRUE(T::Manager::ad_ui.LoadTable(R"([{"KEY":"FLEET_BOOST_TIME_AD","USE":1,"DAILY_LIMIT":3}])", false));
    P::Item owned;
    owned.item_id = "510";
    owned.amount = 2;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{owned})});
    Zov::Data::Source::AdData views;
    views.count = 1;
    // The view lies 100 s back, on the same UTC day as kNow (13:46:40 on that day), so it falls
    // within the current daily count.
    views.last_time = kNow - 100;
    Zov::X::Dict<Zov::Data::Source::AdData> ads;
    ads["FLEET_BOOST_TIME_AD"] = views;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AdInfo>(ads)});
    MyFleets({Fleet("path-1", kNow + 60)});
  }
  // The tables are static and shared by all tests in the process, so the rows loaded in SetUp are
  // cleared here.
  void TearDown() override {
    T::Manager::store_consume.dicData.Clear();
    T::Manager::ad_ui.dicData.Clear();
    CommonFixture::TearDown();
  }
  // The fleet id and the entity id differ on purpose: "path-1" gets the fleet id "f-path-1".
  // Requests name the fleet by path_entity_id, so a mix-up of the two would show in the body
  // checks.
  static P::FleetInfo Fleet(const std::string& entity, int64_t end) {
    P::FleetInfo f;
    f.fleet_id = "f-" + entity;
    f.entity_id = entity;
    f.event_command = 101;
    f.start_time = kNow - 10;
    f.end_time = end;
    return f;
  }
  // The list passed is the player's whole set of fleets. An empty list therefore makes a fleet
  // disappear, which the closing test relies on.
  static void MyFleets(std::vector<P::FleetInfo> fleets) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::move(fleets))});
  }
  // Both clocks the popup reads: the synchronised one and the progress bar's.
  static void Sync(int64_t seconds) {
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds));
    XDateTime::Init(XDateTime::EpochToDateTime(seconds));
  }
  static Engine::DateTime At(int64_t seconds) { return XDateTime::EpochToDateTime(seconds); }
  // The defaults describe the fleet from SetUp: 10 s gone, 60 s to go. SetContent with a time span
  // selects the speed-up form, while the entity id alone selects the return form. The two frames
  // let the rows be built and placed before a test reads them.
  Ref<Popup> OpenBoost(const std::string& entity = "path-1", int64_t start = kNow - 10, int64_t end = kNow + 60) {
    auto popup = OpenPopup<Popup>(true, true);
    if (popup) popup->SetContent(entity, At(start), At(end));
    StepFrames(2);
    return popup;
  }
  // The order comes from where the rows stand, not from the order of the child list. Rows further
  // down have a smaller y, so y is negated and an ascending sort runs top to bottom: heights 0,
  // -100 and -200 become keys 0, 100 and 200. The ad row is reported as 0, and inactive rows are
  // skipped.
  static std::vector<int32_t> RowIds(const Ref<Popup>& popup) {
    std::vector<std::pair<float, int32_t>> rows;
    for (const auto& child : popup->TableItemList->GetChildList()) {
      auto row = child->sceneObject()->GetComponent<Row>();
      if (row && child->sceneObject()->activeSelf()) rows.emplace_back(-child->localPosition().y, row->IsAd() ? 0 : row->ItemId());
    }
    std::sort(rows.begin(), rows.end());
    std::vector<int32_t> ids;
    for (const auto& [y, id] : rows) ids.push_back(id);
    return ids;
  }
  // Gives the first match, so with two rows of one item the second can't be reached this way. An
  // unknown id gives an empty reference, which callers assert on before tapping.
  static Ref<Row> RowOf(const Ref<Popup>& popup, int32_t id) {
    for (const auto& row : popup->visibleItems) {
      if (row->ItemId() == id) return row;
    }
    return {};
  }
  // A missing button counts as hidden, so a false result alone does not prove that the button
  // exists.
  static bool Shown(const Ref<Widgets::Button>& b) { return b && b->sceneObject()->activeSelf(); }
};

TEST_F(FleetBoostTest, TheSpeedUpFormListsTheAdFirstThenItemsOwnedOrForSaleBySort) {
  auto popup = OpenBoost();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelTitle->text(), ToLocalize(100396));
  EXPECT_TRUE(popup->FleetMoveInfo->sceneObject()->activeSelf());
  // 0 is the ad. 510 (SORT 1) precedes 520 (SORT 2) although its table row comes later. 530 is
  // neither owned nor for sale, and 540 is of the other KIND.
  EXPECT_EQ(RowIds(popup), (std::vector<int32_t>{0, 510, 520}));
  auto owned = RowOf(popup, 510);
  auto forSale = RowOf(popup, 520);
  ASSERT_TRUE(owned && forSale);
  EXPECT_TRUE(Shown(owned->ButtonUse()));
  EXPECT_FALSE(Shown(owned->ButtonBuy()));
  EXPECT_FALSE(Shown(forSale->ButtonUse()));
  EXPECT_TRUE(Shown(forSale->ButtonBuy()));
  EXPECT_EQ(forSale->labelName->text(), ToLocalize(300002));
  EXPECT_EQ(popup->adItem->labelItemCount->text(), "1/3");
  // Without the gold for it, the price wears the warning colour; with it, plain.
  EXPECT_NE(forSale->labelPrice->text().find("40[-]"), std::string::npos) << forSale->labelPrice->text();
  auto gold = std::make_shared<P::Resource>();
  gold->gold = 500;
  Zov::Data::Manager::UpdateSourceData({gold});
  // The row is redrawn explicitly, so the check covers how Refresh picks the colour and not
  // whether the row reacts to the new gold by itself.
  forSale->Refresh();
  EXPECT_EQ(forSale->labelPrice->text(), "40");

  // The return form: its own items, never the ad.
  popup->SetContent("path-1");
  StepFrames(2);
  EXPECT_EQ(popup->LabelTitle->text(), ToLocalize(102064));
  EXPECT_FALSE(popup->FleetMoveInfo->sceneObject()->activeSelf());
  // 540 is not owned, but IS_SELL is 1, which is enough for a row. No 0 appears, so the ad row of
  // the previous form is gone as well.
  EXPECT_EQ(RowIds(popup), (std::vector<int32_t>{540}));
}

TEST_F(FleetBoostTest, AFailedAdGrantsItsSpeedUpOnlyWhenItsWaitingPopupIsClosed) {
  // The waiting popup takes its countdown from this value: 3 at first, then one less for each 1.0
  // s frame stepped below.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"BROADCASR_BTN_WAIT_TIME","VALUE":"3"}])", false));
  using AdEnd = Zov::Scene::Ui::Content::Popup::UiPopupAdEnd;
  // The seam is static. A replacement left behind by another test would change what the ad button
  // does here, so the test starts by checking that there is none.
  ASSERT_TRUE(Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd == nullptr);
  struct Case {
    int32_t result;  // 0 watched, 1 failed to load, 2 failed to show
    bool waits;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    SCOPED_TRACE(c.result);
    Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = [c](std::function<void(int32_t)> onResult) {
      onResult(c.result);
    };
    auto popup = OpenBoost();
    ASSERT_TRUE(popup && popup->adItem);
    // TakeCalls() empties the record, so requests caused by opening the popup do not count towards
    // the tap.
    TakeCalls();
    Tap(popup->adItem->ButtonUse());
    StepFrames(25);
    // The order is part of the check: the speed-up goes out first and the ad counts are fetched
    // after it. The body of the speed-up is therefore the last but one.
    const std::vector<std::string> granted{"/api/user/account/battle/accelerate_fleet", "/api/common/advertising/get"};
    if (!c.waits) {
      Settle();
      EXPECT_EQ(TakeCalls(), granted);
      EXPECT_EQ(Zov::UI_::GetTopPopup<AdEnd>(), Ref<AdEnd>());
    } else {
      auto wait = Zov::UI_::GetTopPopup<AdEnd>();
      ASSERT_TRUE(wait);
      EXPECT_EQ(wait->labelAdEnd->text(), ToLocalize(AdEnd::kTextMessage));
      EXPECT_EQ(wait->labelWaitTime->text(), "3");
      EXPECT_FALSE(wait->buttonClose->sceneObject()->activeSelf());
      // Neither the back key nor the wait itself grants anything before the button.
      EXPECT_TRUE(wait->Back());
      // Two steps of one second bring the countdown from 3 to 1. The button is still hidden and no
      // request may have gone out yet.
      StepFrame(1.0);
      StepFrame(1.0);
      EXPECT_EQ(wait->labelWaitTime->text(), "1");
      Settle();
      EXPECT_TRUE(TakeCalls().empty());
      // The third second ends the wait: the number turns blank and the close button appears. The
      // grant still needs the tap on it.
      StepFrame(1.0);
      EXPECT_EQ(wait->labelWaitTime->text(), "");
      ASSERT_TRUE(wait->buttonClose->sceneObject()->activeSelf());
      Tap(wait->buttonClose);
      Settle();
      EXPECT_FALSE(wait->IsOpened());
      EXPECT_EQ(TakeCalls(), granted);
      EXPECT_NE(bodies[bodies.size() - 2].find("\"ad\":true"), std::string::npos) << bodies[bodies.size() - 2];
    }
    // The popup is closed and given frames to finish, so that the next case opens it from a closed
    // state.
    popup->Close();
    StepFrames(25);
  }
  // TearDown resets neither the seam nor the config table, so the test puts both back itself.
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = nullptr;
  T::Manager::game_config.dicData.Clear();
}

// The watched ad grants the speed-up of the fleet it was tapped for, however
// long the ad (or its waiting popup) takes: the popup may have closed and been
// handed out again for another fleet meanwhile.
TEST_F(FleetBoostTest, AnAdAnsweredAfterThePopupOpenedForAnotherFleetSpeedsUpTheFleetItWasTappedFor) {
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"BROADCASR_BTN_WAIT_TIME","VALUE":"1"}])", false));
  using AdEnd = Zov::Scene::Ui::Content::Popup::UiPopupAdEnd;
  // Both fleets stay in the list throughout, so the popup can be open for path-2 while path-1 is
  // still a fleet that can be sped up.
  MyFleets({Fleet("path-1", kNow + 60), Fleet("path-2", kNow + 90)});
  std::function<void(int32_t)> answerAd;
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = [&answerAd](std::function<void(int32_t)> onResult) {
    answerAd = std::move(onResult);
  };
  const std::vector<std::string> granted{"/api/user/account/battle/accelerate_fleet", "/api/common/advertising/get"};
  // Result 0 takes the direct way to the grant, and result 1 the way through the waiting popup.
  // Both must remember the fleet.
  for (const int32_t result : {0, 1}) {
    SCOPED_TRACE(result);
    auto popup = OpenBoost("path-1");
    ASSERT_TRUE(popup && popup->adItem && popup->adItem->sceneObject()->activeSelf());
    answerAd = nullptr;
    Tap(popup->adItem->ButtonUse());
    ASSERT_TRUE(answerAd);
    // The popup closes while the ad is still pending. The frames let it finish closing, so that
    // the next open can hand out the same object.
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
    auto again = OpenBoost("path-2", kNow - 10, kNow + 90);
    // The case depends on this reuse. With a different object, the old popup would still hold
    // path-1 and the test could pass without proving anything.
    ASSERT_EQ(again, popup) << "the pool hands the same popup out";
    TakeCalls();
    answerAd(result);
    StepFrames(2);
    // Only the failed ad brings up this popup. Its wait is set to 1 s, so two one-second frames
    // are enough to reveal the button.
    if (auto wait = Zov::UI_::GetTopPopup<AdEnd>()) {
      StepFrame(1.0);
      StepFrame(1.0);
      ASSERT_TRUE(wait->buttonClose->sceneObject()->activeSelf());
      Tap(wait->buttonClose);
    }
    Settle();
    ASSERT_EQ(TakeCalls(), granted);
    const std::string& accelerate = bodies[bodies.size() - 2];
    // The popup now shows path-2, so reading the fleet from it when the answer arrives would send
    // the wrong id.
    EXPECT_NE(accelerate.find("\"path_entity_id\":\"path-1\""), std::string::npos) << accelerate;
    // An ad speed-up uses no item: it sends the id 0 and sets the ad flag instead.
    EXPECT_NE(accelerate.find("\"item_id\":\"0\""), std::string::npos) << accelerate;
    EXPECT_NE(accelerate.find("\"ad\":true"), std::string::npos) << accelerate;
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
  }
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = nullptr;
  T::Manager::game_config.dicData.Clear();
}

TEST_F(FleetBoostTest, AnOwnedItemSpeedsUpOnceAndASecondTapWaits) {
  auto popup = OpenBoost();
  auto owned = RowOf(popup, 510);
  ASSERT_TRUE(owned);
  TakeCalls();
  Tap(owned->ButtonUse());
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/account/battle/accelerate_fleet"}));
  EXPECT_NE(bodies.back().find("\"path_entity_id\":\"path-1\""), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find("\"item_id\":\"510\""), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find("\"ad\":false"), std::string::npos) << bodies.back();
  // The request has been answered by now, yet the popup keeps waiting. The answer alone does not
  // release it.
  EXPECT_TRUE(popup->IsWaitingServer());
  EXPECT_FALSE(owned->ButtonUse()->isEnabled());
  // The button is disabled, so a tap could not reach the handler. Calling it directly tests the
  // popup's own guard.
  popup->OnClickBuyOrUse(510);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "the second tap waits for the refresh";
  // The ad counts changing meanwhile rebuild the rows with live buttons; a
  // tap on one still waits.
  Zov::Data::Source::AdData views;
  // Two views of three leave one, so the ad row stays usable while the changed count forces a
  // rebuild.
  views.count = 2;
  views.last_time = kNow - 100;
  Zov::X::Dict<Zov::Data::Source::AdData> counts;
  counts["FLEET_BOOST_TIME_AD"] = views;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AdInfo>(counts)});
  // The row is looked up again because the rebuild may have put another object in its place. Its
  // button is enabled, so only the popup's guard can stop the next tap.
  owned = RowOf(popup, 510);
  ASSERT_TRUE(owned && owned->ButtonUse()->isEnabled());
  Tap(owned->ButtonUse());
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a tap on a rebuilt row waits for the refresh too";
  // The ad row is not held by that wait.
  int ads = 0;
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = [&ads](std::function<void(int32_t)>) { ++ads; };
  ASSERT_TRUE(popup->adItem->ButtonUse()->isEnabled());
  Tap(popup->adItem->ButtonUse());
  EXPECT_EQ(ads, 1);
  Zov::Scene::Ui::Content::Field::FleetItemSeams().WatchAd = nullptr;
}

// Two consumable rows of one item: each row of the form's kind lists it, and
// both show the name and price of the first row in table order.
TEST_F(FleetBoostTest, AnItemOfTwoConsumableRowsIsListedTwiceWithTheFirstRowsNameAndPrice) {
  // SetUp has already loaded its own rows, so they are cleared first to leave only the two rows of
  // item 520.
  T::Manager::store_consume.dicData.Clear();
  ASSERT_TRUE(T::Manager::store_consume.LoadTable(
      R"([{"KEY":1,"_NAME":300002,"KIND":14,"IS_SELL":1,"ITEM":520,"SORT":2,"CASH":40},
          {"KEY":7,"_NAME":300004,"KIND":14,"IS_SELL":1,"ITEM":520,"SORT":3,"CASH":99}])",
      false));
  auto popup = OpenBoost();
  ASSERT_TRUE(popup);
  EXPECT_EQ(RowIds(popup), (std::vector<int32_t>{0, 520, 520}));
  // The ad row is not part of visibleItems: three rows are displayed, but only the two item rows
  // are held here.
  ASSERT_EQ(popup->visibleItems.size(), 2u);
  for (const auto& row : popup->visibleItems) {
    EXPECT_EQ(row->labelName->text(), ToLocalize(300002));
    // The second row has a price of 99 in the table but must show 40. No gold is set in this test,
    // so the price carries colour markup and is searched for rather than compared whole.
    EXPECT_NE(row->labelPrice->text().find("40"), std::string::npos) << row->labelPrice->text();
  }
}

TEST_F(FleetBoostTest, AnItemForSaleIsBoughtAfterTheConfirmationThenUsed) {
  auto popup = OpenBoost();
  auto forSale = RowOf(popup, 520);
  ASSERT_TRUE(forSale);
  auto gold = std::make_shared<P::Resource>();
  // 500 gold covers the price of 40, so the purchase can go ahead once confirmed.
  gold->gold = 500;
  Zov::Data::Manager::UpdateSourceData({gold});
  TakeCalls();
  Tap(forSale->ButtonBuy());
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the confirmation";
  Tap(box->buttonGold);
  Settle();
  // The use is sent in response to the purchase, so it gets a second round to go out and be
  // answered.
  Settle();
  const auto calls = TakeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "/api/user/account/store/product/buy");
  EXPECT_EQ(calls[1], "/api/user/account/battle/accelerate_fleet");
  // The purchase names the consumable row by its KEY, 1, and not the item 520. The price is that
  // row's CASH value.
  EXPECT_NE(bodies[bodies.size() - 2].find("\"meta_key\":\"1\""), std::string::npos) << bodies[bodies.size() - 2];
  EXPECT_NE(bodies[bodies.size() - 2].find("\"price\":40"), std::string::npos);
}

// The use is what the player paid for: a purchase answered after the popup
// closed (or was opened again for another fleet) still sends it, for the fleet
// and item bought, in both forms.
TEST_F(FleetBoostTest, AnItemBoughtIsUsedAlsoWhenThePopupClosedBeforeThePurchaseWasAnswered) {
  constexpr const char* kBuy = "/api/user/account/store/product/buy";
  struct Case {
    const char* name;
    int32_t item;
    const char* use;
    bool reopened;
  } cases[] = {
      {"speed-up, closed", 520, "/api/user/account/battle/accelerate_fleet", false},
      {"speed-up, opened again for another fleet", 520, "/api/user/account/battle/accelerate_fleet", true},
      {"return, closed", 540, "/api/user/account/battle/return_fleet", false},
  };
  auto gold = std::make_shared<P::Resource>();
  gold->gold = 500;
  Zov::Data::Manager::UpdateSourceData({gold});
  MyFleets({Fleet("path-1", kNow + 60), Fleet("path-2", kNow + 90)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = OpenPopup<Popup>(true, true);
    ASSERT_TRUE(popup);
    // The choice of SetContent decides the form: item 540 appears only in the return form, item
    // 520 only in the speed-up form.
    if (c.item == 540) {
      popup->SetContent("path-1");
    } else {
      popup->SetContent("path-1", At(kNow - 10), At(kNow + 60));
    }
    StepFrames(2);
    auto row = RowOf(popup, c.item);
    ASSERT_TRUE(row && Shown(row->ButtonBuy()));
    // The hold must be in place before the purchase goes out, so that its request stays open until
    // the test answers it.
    unanswered.insert(kBuy);
    Tap(row->ButtonBuy());
    StepFrames(25);
    auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
    ASSERT_TRUE(box);
    Tap(box->buttonGold);
    Settle();
    // Only the purchase has been sent. The use must not go out before the purchase is answered.
    ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kBuy}));
    // The size of the list stands for "not found" and is caught by the assertion after the loop.
    // Purchases of earlier cases have been answered and are no longer open, so the search lands on
    // the current one.
    size_t held = http->Requests().size();
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open && http->Requests()[i].request.url.find(kBuy) != std::string::npos) held = i;
    }
    ASSERT_LT(held, http->Requests().size());
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
    ASSERT_FALSE(popup->IsOpened());
    if (c.reopened) {
      auto again = OpenBoost("path-2", kNow - 10, kNow + 90);
      ASSERT_TRUE(again);
      EXPECT_EQ(again, popup) << "the pool hands the same popup out";
      TakeCalls();
    }
    // The hold is lifted first and the kept request is then answered by hand with status 0, which
    // the client takes as a success.
    unanswered.erase(kBuy);
    http->Respond(held, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
    Settle();
    Settle();
    ASSERT_EQ(TakeCalls(), (std::vector<std::string>{c.use}));
    // In the reopened case the popup shows path-2 by now, so the purchase must have carried its
    // own fleet and item along.
    EXPECT_NE(bodies.back().find("\"path_entity_id\":\"path-1\""), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find("\"item_id\":\"" + std::to_string(c.item) + "\""), std::string::npos) << bodies.back();
    if (c.reopened) {
      // The late use belongs to path-1. Marking the popup as waiting for it would block speed-ups
      // for path-2.
      EXPECT_FALSE(popup->IsWaitingServer()) << "the popup opened again for another fleet waits for nothing";
    }
    Zov::UI_::CloseAllPopUp();
    StepFrames(25);
    TakeCalls();
  }
}

TEST_F(FleetBoostTest, ASuccessfulReturnClosesThePopup) {
  P::Item returnItem;
  // Owning one 540 turns its row from buying to using, so the tap sends the return without a
  // purchase or a confirmation.
  returnItem.item_id = "540";
  returnItem.amount = 1;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{returnItem})});
  auto popup = OpenPopup<Popup>(true, true);
  popup->SetContent("path-1");
  StepFrames(2);
  auto row = RowOf(popup, 540);
  ASSERT_TRUE(row && Shown(row->ButtonUse()));
  // A negative status stands for a refusal by the server. Erasing the entry further down brings
  // back the default answer for the second try.
  answers["/api/user/account/battle/return_fleet"] = R"({"status":-1})";
  TakeCalls();
  Tap(row->ButtonUse());
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/account/battle/return_fleet"}));
  EXPECT_TRUE(popup->IsOpened()) << "a failed return leaves it open";
  answers.erase("/api/user/account/battle/return_fleet");
  Tap(row->ButtonUse());
  Settle();
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(FleetBoostTest, ItClosesOnArrivalOnAnotherPlayersFleetAndOnAnImpossibleSpan) {
  enum class Case { Arrival, OtherPlayer, LeavesList, ImpossibleSpan };
  for (Case c : {Case::Arrival, Case::OtherPlayer, Case::LeavesList, Case::ImpossibleSpan}) {
    SCOPED_TRACE(static_cast<int>(c));
    // The clock and the fleet list are restored for each case, because the arrival case moves the
    // clock on and another case empties the list.
    Sync(kNow);
    MyFleets({Fleet("path-1", kNow + 60)});
    Ref<Popup> popup;
    switch (c) {
      case Case::Arrival:
        // The span given to the popup ends at kNow + 1, while the fleet's record says kNow + 60.
        // Moving the clock to kNow + 2 must close it by its own span, without any change to the
        // list.
        popup = OpenBoost("path-1", kNow - 10, kNow + 1);
        Sync(kNow + 2);
        StepFrames(3);
        break;
      case Case::OtherPlayer:
        // An entity outside the player's list does not prevent opening. The popup closes at the
        // next list update, when the fleet is not found in it.
        popup = OpenBoost("someone-else");
        EXPECT_TRUE(popup->IsOpened());
        MyFleets({Fleet("path-1", kNow + 60)});
        break;
      case Case::LeavesList:
        popup = OpenBoost("path-1");
        MyFleets({});
        break;
      case Case::ImpossibleSpan:
        // The start, kNow + 9, lies after the end, kNow + 5, so the popup closes without any
        // further event.
        popup = OpenBoost("path-1", kNow + 9, kNow + 5);
        break;
    }
    StepFrames(25);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsOpened());
  }
  // A speed-up that moves the arrival keeps it open with the new span.
  Sync(kNow);
  auto popup = OpenBoost("path-1");
  MyFleets({Fleet("path-1", kNow + 30)});
  StepFrames(2);
  EXPECT_TRUE(popup->IsOpened());
  // The popup was opened with an end of kNow + 60 and takes over kNow + 30 from the updated list.
  // A changed arrival is not treated as a fleet that has left.
  EXPECT_EQ(popup->end_time, At(kNow + 30));
}

}  // namespace
}  // namespace FleetsTest
