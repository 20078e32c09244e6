// Feeding a captain experience items: the count bounded by what is held and
// by what reaches the start of the top level, the predicted level, the
// question before experience past that start, the exact request, and a count
// of 0 that only closes the popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/commander/captain_hall/ui_popup_captain_use_exp_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainUseExpTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using UseExp = Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupCaptainUseExpItem;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

constexpr int32_t kExpItem = 13020001;

class CaptainUseExpTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainUseExpItem"});
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":13020001,"KIND":13,"CODE":1302,"_NAME":100200}])", false));
    ASSERT_TRUE(T::Manager::item_use.LoadTable(R"([{"KEY":13020001,"VALUE":100}])", false));
    // Levels 1 to 3 of grade 1: [0,100), [100,300), [300,600); level 3 tops star 1.
    ASSERT_TRUE(T::Manager::hero_exp.LoadTable(
        R"([{"LEVEL":1,"EXP_1":100,"EXP_STACK_1":100},{"LEVEL":2,"EXP_1":200,"EXP_STACK_1":300},
            {"LEVEL":3,"EXP_1":300,"EXP_STACK_1":600}])", false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"1"},{"KEY":"HERO_LEVEL_MAX_STAR_1","VALUE":"3"}])", false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"bo","USE":1,"GRADE":1,"_NAME":100200}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"bo_1","LIST_KEY":"bo","STAR":1}])", false));
  }
  void TearDown() override {
    for (auto* t : {&T::Manager::item_base.dicData}) t->Clear();
    T::Manager::item_use.dicData.Clear();
    T::Manager::hero_exp.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // bo at level 1 with `stack` experience; `held` items.
  void Post(int32_t stack, int32_t held) {
    P::hero h;
    h.hero_id = "bo_1";
    h.hero_name = "bo";
    h.level = 1;
    h.exp = stack;
    P::Item item;
    item.item_id = std::to_string(kExpItem);
    item.amount = held;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{h}),
                                          std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  // As the experience list opens it: by class name and the message.
  Ref<UseExp> OpenPopupFor() {
    auto popup = OpenPopup<UseExp>(false, true);
    if (popup) Engine::Messages::Send(popup->sceneObject(), "SetContent", std::make_pair(std::string("bo"), kExpItem));
    StepFrames(3);
    return popup;
  }
};

TEST_F(CaptainUseExpTest, TheCountStopsAtTheTopLevelsStartAndFeedingPastItAsksFirst) {
  Post(50, 10);  // 250 short of the top level's start, 100 a piece
  auto popup = OpenPopupFor();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->MaxItemCount(), 3) << "ten held, three reach the top level";
  EXPECT_EQ(popup->slider->max(), 3);
  EXPECT_EQ(popup->slider->value(), 1);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101769));
  EXPECT_NE(popup->labelPrediction->text().find("Lv.1 (50"), std::string::npos) << popup->labelPrediction->text();
  EXPECT_NE(popup->labelPrediction->text().find("Lv.2 (25"), std::string::npos) << popup->labelPrediction->text();

  Tap(popup->slider->ButtonPlus());
  Tap(popup->slider->ButtonPlus());
  EXPECT_EQ(popup->UseItemCount(), 3);
  EXPECT_NE(popup->labelPrediction->text().find("Lv.3"), std::string::npos) << popup->labelPrediction->text();
  TakeCalls();
  Tap(popup->buttonUse);
  EXPECT_FALSE(popup->IsOpened());
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(103184)}) << "50 past the start";
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());

  // Two send at once, with the captain, the item and the count.
  auto again = OpenPopupFor();
  Tap(again->slider->ButtonPlus());
  ASSERT_EQ(again->UseItemCount(), 2);
  Tap(again->buttonUse);
  EXPECT_EQ(ui->BoxMessages().size(), 1u) << "no new question";
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/hero_add_exp"});
  const std::string body = bodies.back();
  EXPECT_NE(body.find(R"("hero_id":"bo_1")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("item_id":13020001)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("amount":2)"), std::string::npos) << body;
}

TEST_F(CaptainUseExpTest, ExactlyReachingTheTopLevelSendsWithoutAskingAndZeroOnlyCloses) {
  Post(100, 2);  // 200 short: two pieces land on the start exactly
  auto popup = OpenPopupFor();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->MaxItemCount(), 2) << "held and needed agree";
  Tap(popup->slider->ButtonPlus());
  TakeCalls();
  Tap(popup->buttonUse);
  Settle();
  EXPECT_TRUE(ui->BoxMessages().empty());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/hero_add_exp"});

  auto zero = OpenPopupFor();
  Tap(zero->slider->ButtonMinus());
  ASSERT_EQ(zero->UseItemCount(), 0);
  Tap(zero->buttonUse);
  Settle();
  EXPECT_FALSE(zero->IsOpened());
  EXPECT_TRUE(TakeCalls().empty());
}

// An item whose inventory use starts at the most (use type 3) opens at the
// count that reaches the top level; any other opens at one.
TEST_F(CaptainUseExpTest, TheSliderStartsAtTheMostOnlyForAnItemThatAsksForIt) {
  Post(50, 10);  // three reach the top level's start
  for (const auto& [inventoryButton, start] : std::vector<std::pair<int, int64_t>>{{3, 3}, {1, 1}, {0, 1}}) {
    SCOPED_TRACE(inventoryButton);
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":13020001,"KIND":13,"CODE":1302,"_NAME":100200,"INVEN_BTN":)" + std::to_string(inventoryButton) +
            "}]",
        false));
    auto popup = OpenPopupFor();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->slider->value(), start);
    EXPECT_EQ(popup->UseItemCount(), start) << "the prediction is for the count shown";
    Tap(popup->buttonClose);
    StepFrames(25);
  }
}

}  // namespace
}  // namespace CaptainUseExpTest
