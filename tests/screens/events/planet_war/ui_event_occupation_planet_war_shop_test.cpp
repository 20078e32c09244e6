// The war's point shop as the war status fills it: what is left of each
// goods row (never below nothing), the cover on what cannot be bought, the
// purchase handed to the count popup with its cap and cost, and the alarm
// check box that can only be switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/events/planet_war/planet_war_seams.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war_shop.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace PlanetWarShopTest {
namespace {

namespace E = Zov::Scene::Ui::Content::Event;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Shop = E::OccupationPlanet::UiEventOccupationPlanetWarShop;
using V = std::vector<std::string>;
// These paths serve twice: as keys of answers, which sets what a request gets back, and as the
// values TakeCalls is compared with.
constexpr const char* kStatus = "/api/user/period_event/planet_war/status";
constexpr const char* kBuy = "/api/user/period_event/planet_war/buy";
constexpr const char* kAlarm = "/api/user/period_event/planet_war/toggle_store_alarm";

// Points and alarm vary while the history is fixed: row 1 bought 5 times, row 2 bought 7 times.
// The alarm toggle is answered with the same shape, so one builder serves both requests.
std::string Status(int64_t storePoint, bool alarm) {
  return R"({"status":0,"user_event_data":{"event_code":8,"occupy_store_point":)" + std::to_string(storePoint) +
         R"(,"store_alarm":)" + (alarm ? "true" : "false") +
         R"(,"occupy_store_history":[{"store_key":1,"item_id":11010001,"count":5},)"
         R"({"store_key":2,"item_id":11010002,"count":7}]}})";
}

class PlanetWarShopTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventOccupationPlanetWarShop", "UiFrameEventOccupationPlanetWarInformation", "UiTopResource"});
    // Sold out at its limit; bought past its limit; unlimited and cheap;
    // unlimited and dearer than the points.
    ASSERT_TRUE(Zov::Table::Manager::store_planet_war.LoadTable(
        R"([{"KEY":1,"TYPE":2,"SORT":0,"ITEM":11010001,"LIMIT":5,"POINT":100},)"
        R"({"KEY":2,"TYPE":2,"SORT":0,"ITEM":11010002,"LIMIT":5,"POINT":100},)"
        R"({"KEY":3,"TYPE":1,"SORT":0,"ITEM":11010001,"LIMIT":0,"POINT":300},)"
        R"({"KEY":4,"TYPE":1,"SORT":0,"ITEM":11010002,"LIMIT":0,"POINT":5000}])",
        false));
    // The second item has name key 0, which must give an empty label rather than a text looked up
    // for 0.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"KIND":11,"CODE":1101,"_NAME":101813},{"KEY":11010002,"KIND":11,"CODE":1101,"_NAME":0}])",
        false));
    // With 1000 points the row at 300 can be paid for and the row at 5000 cannot. The answer has
    // to be in place before a page opens, because opening asks for it.
    answers[kStatus] = Status(1000, true);
    // The count popup is replaced by a recorder, so a test reads the offer itself and confirms a
    // count by calling its onBuy.
    E::PlanetWarSeamsOf().OpenShopItemCount = [this](const E::PlanetWarShopPurchase& p) { offered.push_back(p); };
  }
  void TearDown() override {
    // The recorder captures this fixture, so it is removed before the fixture goes; a later call
    // would otherwise reach a destroyed object.
    E::PlanetWarSeamsOf().OpenShopItemCount = nullptr;
    // The tables are static and outlive the test, so their rows are cleared here to keep them out
    // of the next one.
    Zov::Table::Manager::store_planet_war.dicData.Clear();
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Settle runs before the page is returned, so callers can read rows already filled from the
  // status answer.
  Ref<Shop> OpenShop() {
    auto page = Zov::UI_::OpenContent<Shop>();
    Settle();
    return page;
  }
  std::vector<E::PlanetWarShopPurchase> offered;
};

TEST_F(PlanetWarShopTest, RowsShowWhatIsLeftAndCoverWhatCannotBeBought) {
  auto page = OpenShop();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->widgetShop->sceneObject()->activeInHierarchy());
  EXPECT_EQ(page->labelPoint->text(), "1,000");
  const auto& items = page->Items();
  ASSERT_EQ(items.size(), 4u);
  const std::string left = ToLocalize(102352) + " ";
  struct Case {
    const char* what;
    std::string count;
    bool covered;
  };
  // The cases follow the table's row order. Left is limit minus history: 5 - 5 = 0, and 5 - 7 = -2
  // shown as 0. A LIMIT of 0 means no limit, so those rows have no count text and the cover
  // depends on the price alone: 300 fits in 1000 points, 5000 does not.
  const Case cases[] = {
      {"sold out at its limit", left + "0", true},
      {"history past its limit", left + "0", true},
      {"unlimited and affordable", "", false},
      {"unlimited and too dear", "", true},
  };
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(items[i]->labelCount->text(), cases[i].count);
    EXPECT_EQ(items[i]->spriteCover->sceneObject()->activeSelf(), cases[i].covered);
  }
  EXPECT_EQ(items[0]->labelName->text(), ToLocalize(101813));
  EXPECT_EQ(items[1]->labelName->text(), "") << "an item without a name";
  // The label is searched rather than compared whole, since a price the player cannot pay carries
  // colour markup around the number.
  EXPECT_NE(items[3]->labelPoint->text().find("5,000"), std::string::npos) << "the cost, red when short";

  // Taps on what cannot be bought offer nothing.
  Tap(items[0]->buttonBuy);
  // The two taps cover both reasons for a refusal: row 1 has nothing left although its 100 points
  // could be paid, row 4 has no limit but costs too much.
  Tap(items[3]->buttonBuy);
  EXPECT_TRUE(offered.empty());

  // The affordable row offers at most what the points pay for.
  Tap(items[2]->buttonBuy);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].itemId, 11010001);
  // 1000 / 300 rounds down to 3, leaving 100 points unused. This row has no limit, so the points
  // alone set the cap.
  EXPECT_EQ(offered[0].max, 3);
  EXPECT_EQ(offered[0].point, 300);
  EXPECT_EQ(offered[0].name, ToLocalize(101813));

  // The confirmed count is bought; nothing for none.
  TakeCalls();
  // Earlier bodies, such as the status request's, are dropped so that the size check below counts
  // the purchase alone.
  bodies.clear();
  // A count of zero must return without a request; the empty call list after Settle proves it.
  offered[0].onBuy(0);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  offered[0].onBuy(2);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kBuy});
  ASSERT_EQ(bodies.size(), 1u);
  // The row is named by its table KEY, 3, and not by its index, 2. The key travels as a string and
  // the quantity as a number.
  EXPECT_NE(bodies[0].find(R"("store_key":"3")"), std::string::npos) << bodies[0];
  EXPECT_NE(bodies[0].find(R"("quantity":2)"), std::string::npos) << bodies[0];
}

// A history count at the end of its range leaves a count held to the range of
// what is left, never an overflow.
TEST_F(PlanetWarShopTest, AHistoryCountAtTheEndOfItsRangeLeavesACountWithinItsRange) {
  // 5 - (-2147483648) is 2147483653, six more than a 32-bit signed integer holds, so the
  // subtraction needs a wider type before the result is held to 2147483647.
  answers[kStatus] = R"({"status":0,"user_event_data":{"event_code":8,"occupy_store_point":1000,)"
                     R"("store_alarm":true,"occupy_store_history":[{"store_key":1,"item_id":11010001,)"
                     R"("count":-2147483648}]}})";
  auto page = OpenShop();
  ASSERT_TRUE(page);
  const auto& items = page->Items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0]->labelCount->text(), ToLocalize(102352) + " 2147483647");
  Tap(items[0]->buttonBuy);
  ASSERT_EQ(offered.size(), 1u);
  // The offer takes the smaller of what is left and what can be paid: 1000 / 100 = 10, far below
  // 2147483647.
  EXPECT_EQ(offered[0].max, 10) << "the points pay for ten";
}

TEST_F(PlanetWarShopTest, TheAlarmCanBeSwitchedOffButNeverBackOn) {
  auto page = OpenShop();
  ASSERT_TRUE(page);
  auto toggle = page->toggleAlarm;
  // The box reads the other way round from the data: store_alarm is true here and the box is
  // unchecked. A checked box means the alarm is off.
  EXPECT_FALSE(toggle->IsToggle());
  EXPECT_TRUE(toggle->button->isEnabled());

  Tap(toggle);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, ToLocalize(105857));
  EXPECT_FALSE(toggle->button->isEnabled()) << "no second tap while the question is open";
  // Declining must undo the tap completely, leaving the box unchecked and enabled so that the
  // question can be asked again.
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  Settle();
  EXPECT_FALSE(toggle->IsToggle()) << "No puts the box back";
  EXPECT_TRUE(toggle->button->isEnabled());

  TakeCalls();
  // The answer is set before Yes is given, because the confirmation sends the request. It carries
  // store_alarm false, from which the box gets its final state.
  answers[kAlarm] = Status(1000, false);
  Tap(toggle);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  // A single call is expected: the toggle's own answer updates the page, with no second status
  // request.
  EXPECT_EQ(TakeCalls(), V{kAlarm});
  EXPECT_TRUE(toggle->IsToggle());
  EXPECT_FALSE(toggle->button->isEnabled()) << "once off, the alarm stays off";
}

}  // namespace
}  // namespace PlanetWarShopTest
