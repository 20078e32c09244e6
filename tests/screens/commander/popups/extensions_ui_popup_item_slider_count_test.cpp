// The item-count popup's configurations as the player meets them: the
// inventory's item use opening the count popup for an action-point item,
// buying with gold and then using, the experience cap and its overflow
// question, the VIP purchase question, and the calls' exact fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/widgets/label.h"
#include "screens/commander/popups/extensions_ui_popup_item_slider_count.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderPopupsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Count = Zov::Scene::Ui::Content::Commander::UiPopupItemSliderCount;
using Configure = Zov::Scene::Ui::Content::Commander::ExtensionsUiPopupItemSliderCount;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

// The item keys of the three kinds used here. Each one's CODE in item_base is the key without its
// last four digits, for example 1312 for 13120001, and the code decides which configuration
// accepts the item.
constexpr int32_t kActionPoints = 13010001;
constexpr int32_t kExperience = 13120001;
constexpr int32_t kVipTime = 13040001;

// Fixture with one item for each of three configurations, each with a use value and a store price,
// and a commander table that ends at level 3. The helpers set what a count is limited by, which is
// the owned amount, the gold or the experience, and read back the calls with their bodies.
class ItemSliderConfigurationsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // The general use popups are named beside the count popup, so that the first test can tell
    // which one an item use opens.
    Open({"UiPopupItemSliderCount", "UiPopupUseItem", "UiPopupUseItemSingle"});
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":13010001,"KIND":13,"CODE":1301,"INVEN_BTN":2,"_NAME":500013},
            {"KEY":13120001,"KIND":13,"CODE":1312,"INVEN_BTN":2,"_NAME":500017},
            {"KEY":13040001,"KIND":13,"CODE":1304,"INVEN_BTN":2,"_NAME":500015}])",
        false));
    // VALUE is what a single item gives, for example 50 action points, so a count of 2 is
    // predicted as 100.
    ASSERT_TRUE(T::Manager::item_use.LoadTable(
        R"([{"KEY":13010001,"VALUE":50},{"KEY":13120001,"VALUE":100},{"KEY":13040001,"VALUE":3600}])", false));
    // KEY is the number a purchase sends as meta_key, ITEM is the item it is for, and CASH is the
    // price of one.
    ASSERT_TRUE(T::Manager::store_consume.LoadTable(
        R"([{"KEY":701,"ITEM":13010001,"CASH":100},{"KEY":702,"ITEM":13120001,"CASH":80},{"KEY":703,"ITEM":13040001,"CASH":30}])",
        false));
    // Level 3 ends at 1,000 experience.
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(
        R"([{"LEVEL":1,"EXP":200,"EXP_STACK":200},{"LEVEL":2,"EXP":300,"EXP_STACK":500},{"LEVEL":3,"EXP":500,"EXP_STACK":1000}])",
        false));
    // Makes level 3, the last row above, the top level. The value is text in this table.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"3"}])", false));
    // The facade's item use reaches the configurations as the start-up wires it.
    kept = Zov::Scene::Ui::FrameworkSeamsOf().SetUpItemUseSliderCount;
    // The seam hands over a general frame, so it is narrowed to the count popup before the use
    // configuration is applied.
    Zov::Scene::Ui::FrameworkSeamsOf().SetUpItemUseSliderCount =
        [](const Ref<Vantel::Framework::UI::UiFrame>& popup, int32_t itemId, int32_t count) {
          Configure::SetUseItem(popup.As<Count>(), itemId, count);
        };
    Own({{kActionPoints, 7}, {kExperience, 5}, {kVipTime, 4}});
  }
  void TearDown() override {
    // The seam outlives the fixture, so the function found at the start is put back; otherwise
    // later tests would run with the one set here.
    Zov::Scene::Ui::FrameworkSeamsOf().SetUpItemUseSliderCount = kept;
    for (auto* table : {&T::Manager::item_use.dicData}) table->Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::store_consume.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    // Only the VIP experience test fills this table. Clearing it here also covers the case where
    // that test stops early at an assert.
    T::Manager::skill_vip_list.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Turns pairs of item key and amount into item records. The record holds the key as text, hence
  // the conversion.
  void Own(const std::vector<std::pair<int32_t, int32_t>>& owned) {
    std::vector<P::Item> items;
    for (const auto& [id, count] : owned) {
      P::Item item;
      item.item_id = std::to_string(id);
      item.amount = count;
      items.push_back(item);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(items)});
    StepFrames(2);
  }
  void Gold(int64_t gold) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)});
    StepFrames(2);
  }
  // The experience is what has been gathered inside the current level, not the total: level 3 with
  // 350 stands for 500 + 350 = 850 of the stack. The record is new on each call, so fields not set
  // here fall back to their defaults.
  void Commander(int32_t level, int32_t exp) {
    auto commander = std::make_shared<P::Commander>();
    commander->level = level;
    commander->exp = exp;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  // Opens the count popup for buying; the false handed to the configuration means buy, where true
  // means use. The item key chooses the configuration, and an id other than the three constants
  // leaves the popup without one. The default value is a wish that the configuration cuts to its
  // maximum.
  Ref<Count> OpenBuy(int32_t itemId, int32_t defaultValue) {
    auto popup = OpenPopup<Count>(false, true);
    if (!popup) return popup;
    if (itemId == kActionPoints) Configure::SetCommanderActionPointItem(popup, false, itemId, defaultValue);
    if (itemId == kExperience) Configure::SetCommanderExperienceItem(popup, false, itemId, defaultValue);
    if (itemId == kVipTime) Configure::SetVIPActiveItem(popup, false, itemId, defaultValue);
    StepFrames(2);
    return popup;
  }
  // The calls sent since the last take, each with its posted JSON.
  std::vector<std::pair<std::string, std::string>> TakeSent() {
    // Taking the calls does not empty the list of bodies, so the bodies wanted are its last ones.
    // With five bodies and two new paths, the first path belongs to bodies[3] and the second to
    // bodies[4].
    const auto paths = TakeCalls();
    std::vector<std::pair<std::string, std::string>> sent;
    for (size_t i = 0; i < paths.size(); ++i) sent.emplace_back(paths[i], bodies[bodies.size() - paths.size() + i]);
    return sent;
  }
  // Leaves out the bodies, so a test can compare the exact order of the calls in one line and look
  // at single fields afterwards.
  static std::vector<std::string> Paths(const std::vector<std::pair<std::string, std::string>>& sent) {
    std::vector<std::string> paths;
    for (const auto& s : sent) paths.push_back(s.first);
    return paths;
  }
  // Text search in the posted JSON. The quotes matter: some calls send the item id as text and
  // others as a number.
  static void Has(const std::string& body, const std::string& field) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
  // The seam's function as it was before the test, held from SetUp to TearDown.
  std::function<void(const Ref<Vantel::Framework::UI::UiFrame>&, int32_t, int32_t)> kept;
};

TEST_F(ItemSliderConfigurationsTest, TheInventoryUseOpensTheCountPopupAndUsesTheChosenActionPoints) {
  // Goes in through the facade and not through the configuration, so it depends on the seam set by
  // the fixture. The reference is empty when another popup than the count popup was opened.
  auto opened = Zov::UI_::OpenItemUsePopUp(Zov::Data::Target::Item{kActionPoints, 7}).As<Count>();
  ASSERT_TRUE(opened) << "the commander's count popup, not the general use popup";
  StepFrames(25);
  EXPECT_EQ(opened->labelTitle->text(), ToLocalize(101769));
  EXPECT_EQ(opened->labelName->text(), ToLocalize(500013));
  EXPECT_EQ(opened->labelDescriptionFirst->text(), Zov::Text::Format(ToLocalize(103175), 50));
  EXPECT_EQ(opened->labelDescriptionSecond->text(), ToLocalize(100034));
  // The maximum is the owned amount of 7, while the slider starts at 1 and not at the amount
  // handed in.
  EXPECT_EQ(opened->slider->max(), 7);
  EXPECT_EQ(opened->slider->value(), 1);
  EXPECT_FALSE(opened->widgetPrice->sceneObject()->activeInHierarchy()) << "no price when using";
  EXPECT_EQ(opened->labelRightButton->text(), ToLocalize(101668));
  // One step takes the count from 1 to 2, and the prediction from 50 to 2 x 50 = 100.
  Tap(opened->slider->ButtonPlus());
  EXPECT_EQ(opened->labelDescriptionFirst->text(), Zov::Text::Format(ToLocalize(103175), 100))
      << "the prediction follows the slider";
  TakeCalls();
  Tap(opened->buttonRight);
  Settle();
  const auto sent = TakeSent();
  ASSERT_EQ(Paths(sent), (std::vector<std::string>{"/api/commander/action_point/use_item"}));
  // This call sends the item id as text; the VIP call sends it as a number.
  Has(sent[0].second, R"("item_id":"13010001")");
  Has(sent[0].second, R"("item_count":2)");
  // The toast tells the points gained, 2 x 50, and not the number of items used.
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Text::Format(ToLocalize(103181), ToLocalize(102192), "100")}));
  StepFrames(25);
  EXPECT_FALSE(opened->IsOpened());
}

TEST_F(ItemSliderConfigurationsTest, BuyingIsBoundByTheGoldAndUsesOnlyAfterThePurchase) {
  Gold(950);
  auto popup = OpenBuy(kActionPoints, 20);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101813));
  EXPECT_EQ(popup->slider->max(), 9) << "950 gold buys nine at 100";
  // The wished 20 is cut to the maximum: 950 / 100 leaves nine whole items, which cost 900.
  EXPECT_EQ(popup->slider->value(), 9);
  EXPECT_EQ(popup->labelPrice->text(), "900");
  Tap(popup->slider->ButtonMinus());
  EXPECT_EQ(popup->labelPrice->text(), "800") << "the price follows the slider";
  TakeCalls();
  Tap(popup->buttonRight);
  // Two rounds are needed: the use is only sent once the purchase has been answered, and then
  // wants an answer of its own.
  Settle();
  Settle();
  const auto sent = TakeSent();
  ASSERT_EQ(Paths(sent), (std::vector<std::string>{"/api/user/account/store/product/buy",
                                                    "/api/commander/action_point/use_item"}));
  const auto& buy = sent[0].second;
  // The purchase names the store row by its KEY 701 as text and the item by number. The price is
  // that of one item, 100, and not the 800 shown for all eight.
  Has(buy, R"("store_type":2)");
  Has(buy, R"("meta_key":"701")");
  Has(buy, R"("item_id":13010001)");
  Has(buy, R"("count":8)");
  Has(buy, R"("price":100)");

  // A refused purchase uses nothing and says nothing.
  answers["/api/user/account/store/product/buy"] = R"({"status":1001})";
  ui->toasts.clear();
  StepFrames(25);
  popup = OpenBuy(kActionPoints, 1);
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonRight);
  Settle();
  Settle();
  // With the purchase refused, the use call that followed it in the first half must not appear,
  // even after two rounds.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/account/store/product/buy"}));
  EXPECT_TRUE(ui->toasts.empty());
}

// The tables are loaded again (a new session) while the buy popup is open:
// its limit is the gold over the price it opened with, and a buy still goes
// out, with no read of a row of the old load.
TEST_F(ItemSliderConfigurationsTest, ABuyPopupOpenAcrossANewLoadOfTheTablesStillBuys) {
  Gold(950);
  auto popup = OpenBuy(kActionPoints, 20);
  ASSERT_TRUE(popup);
  // Loads the same rows anew under the open popup, so the numbers expected stay those from before:
  // nine at most, eight after one step down.
  ASSERT_TRUE(T::Manager::store_consume.LoadTable(
      R"([{"KEY":701,"ITEM":13010001,"CASH":100},{"KEY":702,"ITEM":13120001,"CASH":80},{"KEY":703,"ITEM":13040001,"CASH":30}])",
      false));
  TakeCalls();
  // Moving the slider after the load makes the popup work out its price again, which is where a
  // row kept from before would be read.
  Tap(popup->slider->ButtonMinus());
  Tap(popup->buttonRight);
  Settle();
  Settle();
  const auto sent = TakeSent();
  // Stops the test when nothing was sent, because the next lines read the first call.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].first, "/api/user/account/store/product/buy");
  Has(sent[0].second, R"("count":8)");
}

TEST_F(ItemSliderConfigurationsTest, TheExperiencePredictionReadsItsPercentsAsShortNumbers) {
  // Level 3 with 123 of its 500: 24.6 % now; one item of 100 gives 44.6 %.
  Commander(3, 123);
  auto popup = OpenPopup<Count>(false, true);
  ASSERT_TRUE(popup);
  // In use mode with five items owned, a count of 1 is within the limit and stays as it is.
  Configure::SetCommanderExperienceItem(popup, true, kExperience, 1);
  StepFrames(2);
  // The percent keeps a decimal where it has one, as in 24.6; the next test shows a whole percent
  // written without it, as 70.
  EXPECT_EQ(popup->labelDescriptionFirst->text(), "Lv.3 (24.6%) \u2192 Lv.3 (44.6%)");
}

TEST_F(ItemSliderConfigurationsTest, ExperienceStopsAtTheTopLevelAndAsksBeforeItOverflows) {
  // Level 3 with 350 of its 500: 850 of 1,000, 150 short: two items of 100 at most.
  Commander(3, 350);
  auto popup = OpenPopup<Count>(false, true);
  ASSERT_TRUE(popup);
  Configure::SetCommanderExperienceItem(popup, true, kExperience, 5);
  StepFrames(2);
  // 150 experience short at 100 an item rounds up to two, since one item would leave 50 open. Five
  // are owned and five were wished for, so the experience sets the limit.
  EXPECT_EQ(popup->slider->max(), 2);
  EXPECT_EQ(popup->slider->value(), 2);
  // 350 + 200 = 550 of a bar of 500. There is no level 4 to carry the rest into, so the level
  // stays 3 and the percent runs over.
  EXPECT_EQ(popup->labelDescriptionFirst->text(), "Lv.3 (70%) \u2192 Lv.3 (110%)")
      << "on the top level the percent passes 100";
  TakeCalls();
  Tap(popup->buttonRight);
  Settle();
  // The use would go 50 over the total of 1,000, so the tap may only raise the question.
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the answer";
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(103184));
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "No sends nothing";

  // Calls the sending step directly, without a popup. The question belongs to this step, so it is
  // raised here as well and the Yes answers it.
  Configure::SendUseCommanderExperienceItem(kExperience, 2);
  ui->CloseLast(Result::Yes);
  Settle();
  const auto sent = TakeSent();
  ASSERT_EQ(Paths(sent), (std::vector<std::string>{"/api/commander/exp/use_item"}));
  // Experience items are sent as a map from item key to count, unlike the item_id and item_count
  // of the other use calls.
  Has(sent[0].second, R"("item_info":{"13120001":2})");
}

TEST_F(ItemSliderConfigurationsTest, VipTimeHasNoPredictionAndItsPurchaseAsksFirst) {
  Gold(100);
  auto popup = OpenBuy(kVipTime, 1);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->labelDescriptionFirst->sceneObject()->activeInHierarchy());
  // 100 gold at 30 an item buys three whole ones.
  EXPECT_EQ(popup->slider->max(), 3);
  TakeCalls();
  Tap(popup->buttonRight);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  ASSERT_FALSE(ui->boxes.empty());
  // The box must offer Yes and No, because the purchase goes on only after a Yes.
  EXPECT_TRUE(ui->boxes.back().yesNo);
  EXPECT_EQ(ui->boxes.back().title, ToLocalize(101671));
  EXPECT_EQ(ui->boxes.back().message, ToLocalize(103016));
  ui->CloseLast(Result::Yes);
  Settle();
  // The second round is for the use, which is sent after the purchase has been answered.
  Settle();
  const auto sent = TakeSent();
  ASSERT_EQ(Paths(sent), (std::vector<std::string>{"/api/user/account/store/product/buy", "/api/commander/vip/use_item"}));
  Has(sent[0].second, R"("meta_key":"703")");
  Has(sent[1].second, R"("item_id":13040001)");
  Has(sent[1].second, R"("item_count":1)");
  // The toast for VIP time takes the item's name and the number used, where the action points tell
  // the amount gained.
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(103182), ToLocalize(500015), "1"));
}

TEST_F(ItemSliderConfigurationsTest, AnItemOfAnotherCodeLeavesThePopupUnconfigured) {
  auto popup = OpenPopup<Count>(false, true);
  ASSERT_TRUE(popup);
  // The popup comes back even when the item is refused, so the return value does not tell whether
  // it was set up; the entity does. The item's code is 1301, and this configuration wants 1304.
  EXPECT_EQ(Configure::SetVIPActiveItem(popup, true, kActionPoints, 1).Get(), popup.Get());
  EXPECT_FALSE(popup->GetEntity()) << "an action-point item is no VIP time item";
  EXPECT_FALSE(Configure::SetCommanderExperienceItem(Ref<Count>(), true, kExperience, 1)) << "no popup, nothing set up";
}

// Nothing to use or to buy: the maximum is 0 and the right button only
// closes the popup, whatever the slider's minimum of one shows and whether
// the popup last held another count.
TEST_F(ItemSliderConfigurationsTest, WithAMaximumOfZeroTheRightButtonSendsNothing) {
  // A case sets the owned amount, the gold and the commander, and makes just the limit under test
  // come to nothing: 0 items owned, 99 gold for a price of 100, or level 3 with its 500 of 500
  // filled. The other values are left high enough not to be the cause.
  struct Case {
    const char* name;
    bool isUse;
    int32_t itemId;
    int32_t owned;
    int64_t gold;
    int32_t level, exp;
  };
  const std::vector<Case> cases{
      {"no action-point item owned", true, kActionPoints, 0, 5000, 1, 0},
      {"gold short of one action-point item", false, kActionPoints, 7, 99, 1, 0},
      {"no gold at all", false, kActionPoints, 7, 0, 1, 0},
      {"experience at the end of the top level", true, kExperience, 5, 5000, 3, 500},
      {"gold short of one experience item", false, kExperience, 5, 79, 1, 0},
      {"gold short of one VIP time item", false, kVipTime, 4, 29, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Own({{c.itemId, c.owned}});
    Gold(c.gold);
    Commander(c.level, c.exp);
    // The popup last held a count of 3 from another configuration.
    Own({{kVipTime, 4}});
    auto before = OpenPopup<Count>(false, true);
    ASSERT_TRUE(before);
    Configure::SetVIPActiveItem(before, true, kVipTime, 3);
    StepFrames(2);
    // Makes sure the earlier count really was 3; otherwise the case would not show that an old
    // count is left unused.
    ASSERT_EQ(before->slider->value(), 3);
    before->Close();
    StepFrames(25);

    auto popup = OpenPopup<Count>(false, true);
    ASSERT_TRUE(popup);
    if (c.itemId == kActionPoints) Configure::SetCommanderActionPointItem(popup, c.isUse, c.itemId, 1);
    if (c.itemId == kExperience) Configure::SetCommanderExperienceItem(popup, c.isUse, c.itemId, 1);
    if (c.itemId == kVipTime) Configure::SetVIPActiveItem(popup, c.isUse, c.itemId, 1);
    StepFrames(2);
    // An item that fits but has a maximum of 0 is still set up, unlike an item of another code. So
    // it is the count and not an unset popup that stops the call.
    ASSERT_TRUE(popup->GetEntity());
    EXPECT_EQ(popup->slider->max(), 0);
    TakeCalls();
    ui->toasts.clear();
    // Boxes are counted before the tap and compared after it, since the list is not emptied
    // between the cases.
    const size_t boxes = ui->boxes.size();
    Tap(popup->buttonRight);
    Settle();
    Settle();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(ui->boxes.size(), boxes) << "no question either";
    EXPECT_TRUE(ui->toasts.empty());
    StepFrames(25);
    EXPECT_FALSE(popup->IsOpened()) << "the button still closes the popup";
  }
}

// VIP experience items: the count stops at what reaches the top grade, the
// first line predicts the grade and percent the chosen count reaches, and
// the use tells the experience gained, as VIP or as SVIP experience.
TEST_F(ItemSliderConfigurationsTest, VipExperienceStopsAtTheTopGradeAndTellsTheGain) {
  constexpr int32_t kPoints = 13030001;     // 1,000 experience each
  constexpr int32_t kBigPoints = 13030002;  // reaches the top grade alone
  // Grades 1 to 12 (SVIP above 10); the bar of grade g is 1,000 g.
  std::string grades = "[";
  for (int g = 1; g <= 12; ++g) {
    // Builds one row for a grade, with a comma in front of all but the first. Grade 3, for
    // example, gets the name VIP 3 and a bar of 3,000.
    grades += std::string(g > 1 ? "," : "") + R"({"KEY":)" + std::to_string(g) + R"(,"NAME":"VIP )" + std::to_string(g) +
              R"(","EXP":)" + std::to_string(1000 * g) + "}";
  }
  ASSERT_TRUE(T::Manager::skill_vip_list.LoadTable(grades + "]", false));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":13030001,"KIND":13,"CODE":1303,"INVEN_BTN":2,"_NAME":500013},
          {"KEY":13030002,"KIND":13,"CODE":1303,"INVEN_BTN":2,"_NAME":500015}])",
      false));
  // From grade 2 with 500, the bars of grades 2 to 11 add up to 65,000, so 64,500 more reach grade
  // 12. One big item gives 90,000 and is enough alone, while three small ones give 3,000 and stay
  // far below.
  ASSERT_TRUE(T::Manager::item_use.LoadTable(R"([{"KEY":13030001,"VALUE":1000},{"KEY":13030002,"VALUE":90000}])", false));
  Own({{kPoints, 3}, {kBigPoints, 5}});
  // The experience counts inside the grade, as the commander's does inside the level. The frames
  // let the store's change reach the widgets.
  auto vip = [this](int32_t grade, int32_t experience) {
    auto commander = std::make_shared<P::Commander>();
    commander->SetVIPGrade(grade).SetVIPExperience(experience);
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  };
  vip(2, 500);

  auto popup = OpenPopup<Count>(false, true);
  ASSERT_TRUE(popup);
  // Five are owned and five are wished for, so the cut to 1 can only come from the top grade.
  Configure::SetVIPExperienceItem(popup, true, kBigPoints, 5);
  StepFrames(2);
  EXPECT_EQ(popup->slider->max(), 1) << "one item already reaches the top grade";
  EXPECT_EQ(popup->slider->value(), 1);
  popup->Close();
  StepFrames(25);

  popup = OpenPopup<Count>(false, true);
  ASSERT_TRUE(popup);
  Configure::SetVIPExperienceItem(popup, true, kPoints, 1);
  StepFrames(2);
  EXPECT_EQ(popup->slider->max(), 3) << "the owned count, far below the top";
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101769));
  // 500 of grade 2's 2,000; one item: 1,500 of 2,000.
  EXPECT_EQ(popup->labelDescriptionFirst->text(), "VIP 2 (25%) \u2192 VIP 2 (75%)");
  Tap(popup->slider->ButtonPlus());
  // Two items: grade 2 filled, 500 of grade 3's 3,000.
  EXPECT_EQ(popup->labelDescriptionFirst->text().rfind("VIP 2 (25%) \u2192 VIP 3 (", 0), 0u)
      << popup->labelDescriptionFirst->text();
  TakeCalls();
  // The server's answer agrees with the prediction: grade 3 with 500 in its bar.
  answers["/api/commander/vip/use_item"] = R"({"status":0,"vip_grade":3,"vip_exp":500,"vip_end_time":0})";
  Tap(popup->buttonRight);
  Settle();
  const auto sent = TakeSent();
  ASSERT_EQ(Paths(sent), (std::vector<std::string>{"/api/commander/vip/use_item"}));
  Has(sent[0].second, R"("item_id":13030001)");
  Has(sent[0].second, R"("item_count":2)");
  ASSERT_FALSE(ui->toasts.empty());
  // The gain is the count times the value, 2 x 1,000, written with a thousands separator.
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(103181), ToLocalize(102360), "2,000"));

  // An SVIP's gain (read once the use's answer is in) is told as SVIP experience.
  vip(11, 0);
  answers["/api/commander/vip/use_item"] = R"({"status":0,"vip_grade":11,"vip_exp":1000,"vip_end_time":0})";
  ui->toasts.clear();
  Configure::SendUseVIPExperienceItem(kPoints, 1);
  Settle();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(ToLocalize(103181), ToLocalize(100664), "1,000"));
}

// In use mode the price is hidden; an item the consume store does not sell
// still reads a price of 0, never the last configuration's price.
TEST_F(ItemSliderConfigurationsTest, AnItemTheStoreDoesNotSellReadsAPriceOfZero) {
  Gold(950);
  // The popup first shows a real price, 3 x 100 = 300, so that a price carried over would be seen
  // in the second half.
  auto popup = OpenBuy(kActionPoints, 3);
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->labelPrice->text(), "300");
  popup->Close();
  StepFrames(25);
  // The new load has no row for the action-point item, so there is no price to be found for it.
  ASSERT_TRUE(T::Manager::store_consume.LoadTable(R"([{"KEY":702,"ITEM":13120001,"CASH":80}])", false));
  popup = OpenPopup<Count>(false, true);
  ASSERT_TRUE(popup);
  Configure::SetCommanderActionPointItem(popup, true, kActionPoints, 2);
  StepFrames(2);
  EXPECT_FALSE(popup->widgetPrice->sceneObject()->activeInHierarchy());
  // The label is read although its widget is hidden, since the text is set either way.
  EXPECT_EQ(popup->labelPrice->text(), "0");
}

}  // namespace
}  // namespace CommanderPopupsTest
