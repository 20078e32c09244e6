// The item-count popup as its callers drive it: everything it shows from
// the entity, the count the slider writes before the entity hears of it,
// the buttons and the price by their settings, the guides' "ItemUsePopup"
// fact, and a pooled popup that never runs its last caller's actions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "data/records/skin_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/payment.h"

namespace CommanderPopupsTest {
namespace {

using Count = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using Engine::Ref;

// Runs the count popup with a set of callbacks and checks what its widgets, the packet and the
// reported facts hold afterwards. Shop builds the callbacks, OpenCount passes them in with an item
// id and a count, and the tests then tap buttons and read widgets. Reports and purchases come back
// through facts and used, which the lambdas fill through the captured fixture. gtest makes a new
// fixture object for each test, so both lists start empty. The data manager and the report seam
// outlive the fixture, so SetUp prepares them and TearDown puts them back.
class UiPopupItemSliderCountTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupItemSliderCount"});
    // Saved before the assignment below overwrites it. Without the copy, TearDown could not put
    // the handler back, and the seam would keep a lambda that points to a destroyed fixture.
    kept = Zov::Data::StateSeamsOf().ReportTriggerActivated;
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [this](const std::string& target, bool on) {
      // Target and state become one string, so comparing the list checks the order and the number
      // of reports together: the target "ItemUsePopup:130101" with true is stored as
      // "ItemUsePopup:130101 on".
      facts.push_back(target + (on ? " on" : " off"));
    };
  }
  void TearDown() override {
    // Put back before the base fixture tears down, so a report raised during that work goes to the
    // earlier handler and not into facts.
    Zov::Data::StateSeamsOf().ReportTriggerActivated = kept;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void SetGold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData(
        Zov::Data::SourceDatas{std::make_shared<Zov::Data::Source::Packet::Cash>(gold)});
    StepFrames(2);
  }
  template <class T>
  static bool Shown(const Ref<T>& w) {
    // activeInHierarchy is false when a parent is inactive too, so a widget hidden through its
    // container counts as not shown. A null reference gives false as well.
    return w && w->sceneObject()->activeInHierarchy();
  }
  // Returns a null reference when the popup does not open, which is why the tests assert on it
  // before use. The entity is set before Refresh, because Refresh fills the widgets from its
  // callbacks. A caller that keeps its own shared pointer can still change callbacks afterwards,
  // as both sides hold the same object.
  Ref<Count> OpenCount(int32_t itemId, int64_t count, std::shared_ptr<Count::Entity> entity) {
    auto popup = OpenPopup<Count>(false, true);
    if (popup) popup->SetEntity(Count::Packet(itemId, count), std::move(entity)).Refresh();
    StepFrames(2);
    return popup;
  }
  // Seven owned items bought for 100 gold each, the price on the right button.
  std::shared_ptr<Count::Entity> Shop() {
    auto e = std::make_shared<Count::Entity>();
    e->_onTitle = [](const Count::Packet&) { return std::string("Buy and use"); };
    e->_onName = [](const Count::Packet&) { return std::string("Action points x50"); };
    // Computed from the packet, so the text reveals which count the packet held when the callback
    // ran: 1 gives 150 and 3 gives 250.
    e->_onDescriptionFirst = [](const Count::Packet& p) { return "After use: " + std::to_string(100 + 50 * p._itemCount); };
    e->_onDescriptionSecond = [](const Count::Packet&) { return std::string("Bought with gold."); };
    // Lies below the lowest count the popup lets through, so the slider test can tell the popup's
    // own floor of 1 from this minimum.
    e->_onMin = [](const Count::Packet&) { return int64_t{0}; };
    e->_onMax = [](const Count::Packet&) { return int64_t{7}; };
    e->_onVlaue = [](const Count::Packet&) { return int64_t{1}; };
    e->_onPriceViewPosition = [](const Count::Packet&) { return Count::PriceViewPosition::Right; };
    e->_onPaymentItem = [](const Count::Packet&) {
      return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentGold));
    };
    // The price of the whole count, not of one item: 3 items ask for 300 and the maximum of 7 asks
    // for 700.
    e->_onPrice = [](const Count::Packet& p) { return p._itemCount * 100; };
    e->_onLeftButtonText = [](const Count::Packet&) { return std::string("Cancel"); };
    e->_onRightButtonText = [](const Count::Packet&) { return std::string("Buy"); };
    // Stores the count held at the moment of the click. The lambda writes into the fixture, so it
    // must not run after the test has ended.
    e->_onRightButtonClick = [this](const Count::Packet& p) { used.push_back(p._itemCount); };
    return e;
  }
  std::function<void(const std::string&, bool)> kept;
  std::vector<std::string> facts;
  std::vector<int64_t> used;
};

TEST_F(UiPopupItemSliderCountTest, AnEntityWithoutCallbacksShowsNothingAndEachButtonOnlyCloses) {
  // A tap closes the popup, so each button needs an opening of its own. Clearing facts lets the
  // second round compare just its own reports.
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    facts.clear();
    auto popup = OpenCount(130101, 1, std::make_shared<Count::Entity>());
    ASSERT_TRUE(popup);
    EXPECT_EQ(facts, (std::vector<std::string>{"ItemUsePopup:130101 on"}));
    EXPECT_EQ(popup->labelTitle->text(), "");
    EXPECT_EQ(popup->labelName->text(), "");
    EXPECT_FALSE(Shown(popup->labelDescriptionFirst));
    EXPECT_FALSE(Shown(popup->labelDescriptionSecond));
    // Without range callbacks both ends of the slider fall back to 0.
    EXPECT_EQ(popup->slider->min(), 0);
    EXPECT_EQ(popup->slider->max(), 0);
    // The defaults differ here: with no setting for the buttons both are visible, but with no
    // position for the price it stays hidden.
    EXPECT_TRUE(Shown(popup->buttonLeft));
    EXPECT_TRUE(Shown(popup->buttonRight));
    EXPECT_FALSE(Shown(popup->widgetPrice));
    EXPECT_FALSE(Shown(popup->widgetPriceIcon));
    Tap(left ? popup->buttonLeft : popup->buttonRight);
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(facts, (std::vector<std::string>{"ItemUsePopup:130101 on", "ItemUsePopup:130101 off"}))
        << "the fact ends once, at the close";
  }
}

TEST_F(UiPopupItemSliderCountTest, TheSliderWritesTheCountBeforeTheEntityHearsAndThePriceFollows) {
  // 250 lies between the price of two items, 200, and that of three, 300, so the price colour
  // changes on the second tap of plus.
  SetGold(250);
  auto entity = Shop();
  std::vector<int64_t> heard;
  auto popup = OpenCount(130101, 1, entity);
  ASSERT_TRUE(popup);
  // Assigned after the popup has opened, which takes effect because the entity is shared. The
  // description and the price are refreshed from inside the callback, so their new texts prove
  // that the packet was already updated at that point.
  entity->_onSliderChange = [&heard, p = popup](const Count::Packet& packet) {
    heard.push_back(packet._itemCount);
    p->RefreshDescriptionFirst();
    p->RefreshPrice();
  };
  EXPECT_EQ(popup->labelTitle->text(), "Buy and use");
  EXPECT_EQ(popup->labelName->text(), "Action points x50");
  EXPECT_EQ(popup->labelDescriptionFirst->text(), "After use: 150");
  EXPECT_EQ(popup->labelDescriptionSecond->text(), "Bought with gold.");
  EXPECT_EQ(popup->labelPrice->text(), "100");
  EXPECT_EQ(popup->labelPrice->color, Engine::Color::white());
  // The price sits in the right button with its icon, the button's table moved over for it.
  EXPECT_EQ(popup->widgetPrice->transform()->parent(), popup->tableRightButton->transform());
  // The icon hangs on the button itself and the price on the table inside it, so shifting the
  // table by 16 makes no change to the icon's own position.
  EXPECT_EQ(popup->widgetPriceIcon->transform()->parent(), popup->buttonRight->transform());
  EXPECT_TRUE(Shown(popup->widgetPriceIcon));
  EXPECT_EQ(popup->spritePriceIcon->spriteName, "110500");
  EXPECT_EQ(popup->tableRightButton->transform()->localPosition(), Engine::Vector3(16, 0, 0));
  EXPECT_EQ(popup->tableLeftButton->transform()->localPosition(), Engine::Vector3(0, 0, 0));

  Tap(popup->slider->ButtonPlus());
  Tap(popup->slider->ButtonPlus());
  // The kit's number field echoes each change; every notice already sees the new count.
  ASSERT_FALSE(heard.empty());
  // The echoes leave the number of notices open, so just the ends are compared: two taps from 1
  // give 2 first and 3 last.
  EXPECT_EQ(heard.front(), 2);
  EXPECT_EQ(heard.back(), 3);
  EXPECT_EQ(popup->labelDescriptionFirst->text(), "After use: 250");
  EXPECT_EQ(popup->labelPrice->text(), "300");
  EXPECT_EQ(popup->labelPrice->color, Engine::Color(1, 0, 0)) << "250 gold cannot pay 300";
  // From 3, two taps reach 1, and the other three press against the floor.
  for (int i = 0; i < 5; ++i) Tap(popup->slider->ButtonMinus());
  EXPECT_EQ(entity->Packet._itemCount, 1) << "never below 1, although the minimum is 0";

  Tap(popup->buttonRight);
  // The single entry shows that the action ran once, and with the floored count instead of the
  // slider's minimum.
  EXPECT_EQ(used, (std::vector<int64_t>{1}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupItemSliderCountTest, AStartValueOutsideTheRangeIsClampedIntoThePacket) {
  auto entity = Shop();
  entity->_onVlaue = [](const Count::Packet&) { return int64_t{40}; };
  auto popup = OpenCount(130101, 40, entity);
  ASSERT_TRUE(popup);
  // Both the packet and the start callback ask for 40, but the maximum is 7. The limited value has
  // to reach the packet too, or the price callback would return 40 * 100 = 4000 and not 700.
  EXPECT_EQ(popup->slider->value(), 7);
  EXPECT_EQ(entity->Packet._itemCount, 7);
  EXPECT_EQ(popup->labelPrice->text(), "700");
}

TEST_F(UiPopupItemSliderCountTest, TheButtonsAndThePriceFollowTheirSettings) {
  // One value for the button setting and which of the two side buttons it must leave visible.
  struct Case {
    int32_t buttons;
    bool left, right;
  };
  // Center matches neither side, so both side buttons disappear.
  for (const auto& c : std::vector<Case>{{Count::Left, true, false}, {Count::Right, false, true}, {Count::Center, false, false}}) {
    SCOPED_TRACE(c.buttons);
    auto entity = Shop();
    // The case is copied into the lambda, so the callback does not depend on the loop's list
    // staying alive.
    entity->_onViewButton = [c](const Count::Packet&) { return c.buttons; };
    auto popup = OpenCount(130101, 1, entity);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Shown(popup->buttonLeft), c.left);
    EXPECT_EQ(Shown(popup->buttonRight), c.right);
    popup->Close();
    StepFrames(25);
  }

  // Left with a kind that has no icon: the text in the left button, no
  // icon, the table left where it is; a price of 0 reads "0" and the unit.
  auto entity = Shop();
  entity->_onPriceViewPosition = [](const Count::Packet&) { return Count::PriceViewPosition::Left; };
  entity->_onPaymentItem = [](const Count::Packet&) {
    return std::optional<std::type_index>(typeid(Zov::Scene::Ui::PaymentContributionPoint));
  };
  entity->_onPrice = [](const Count::Packet&) { return int64_t{0}; };
  entity->_onPriceUnit = [](const Count::Packet&) { return std::string(" pts"); };
  auto popup = OpenCount(130101, 1, entity);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->widgetPrice->transform()->parent(), popup->tableLeftButton->transform());
  EXPECT_TRUE(Shown(popup->widgetPrice));
  EXPECT_FALSE(Shown(popup->widgetPriceIcon));
  EXPECT_EQ(popup->tableLeftButton->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(popup->labelPrice->text(), "0 pts");
  popup->Close();
  StepFrames(25);

  entity = Shop();
  // The payment kind and the price callback are still set, so the position alone is what hides the
  // price and its icon.
  entity->_onPriceViewPosition = [](const Count::Packet&) { return Count::PriceViewPosition::None; };
  popup = OpenCount(130101, 1, entity);
  EXPECT_FALSE(Shown(popup->widgetPrice)) << "no price shown";
  EXPECT_FALSE(Shown(popup->widgetPriceIcon));
}

TEST_F(UiPopupItemSliderCountTest, APooledPopupOpenedWithoutAnEntityNeverRunsTheLastCallersAction) {
  auto popup = OpenCount(130101, 1, Shop());
  ASSERT_TRUE(popup);
  popup->Close();
  StepFrames(25);
  // Drops the on and off reports of the first opening, so the last check covers the second opening
  // alone.
  facts.clear();
  auto again = OpenPopup<Count>(false, true);
  // An assertion that stops the test, since the checks below say something about reuse only when
  // the pool returned the same object.
  ASSERT_EQ(again.Get(), popup.Get());
  // Refresh runs here with no SetEntity before it, so the popup has to cope with having no entity
  // at all.
  again->Refresh();
  Tap(again->buttonRight);
  EXPECT_TRUE(used.empty()) << "the last caller's buy never runs";
  StepFrames(25);
  EXPECT_FALSE(again->IsOpened());
  EXPECT_TRUE(facts.empty()) << "a popup never configured reports nothing";
}

// Opened again after the player typed into its count and closed it, the
// popup shows the count its caller gives, not the typed text.
TEST_F(UiPopupItemSliderCountTest, ReopenedAfterTypingTheCountShowsTheCallersCount) {
  // The two texts leave different remains behind: "abc" is no number, while "6" is a valid count
  // below the maximum of 7.
  for (const std::string& typed : {std::string("abc"), std::string("6")}) {
    SCOPED_TRACE(typed);
    auto popup = OpenCount(130101, 1, Shop());
    ASSERT_TRUE(popup && popup->slider && popup->slider->Input());
    Type(popup->slider->Input(), typed);
    StepFrames(2);
    Tap(popup->buttonLeft);
    StepFrames(25);
    ASSERT_FALSE(popup->IsOpened());
    auto again = OpenCount(130101, 1, Shop());
    ASSERT_EQ(again.Get(), popup.Get());
    EXPECT_EQ(again->slider->value(), 1);
    // The slider's number and the field's text are checked separately, because a correct number
    // could still stand beside the old text.
    EXPECT_EQ(again->slider->Input()->Value(), "1");
    // Closes the popup so that the next text starts from a fresh opening.
    Tap(again->buttonLeft);
    StepFrames(25);
  }
}

}  // namespace
}  // namespace CommanderPopupsTest
