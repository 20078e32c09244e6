// The level-up cards: one per level passed, each for the configured time on
// the game clock, a background tap skipping to the last, the rewards of the
// step's first level and the points of the level reached, and a missing row
// skipped with its error line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "support/log_capture.h"
#include "screens/commander/profile/ui_popup_level_up_effect.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace CommanderLevelUpEffectTest {
namespace {

namespace T = Zov::Table;
using Popup = Zov::Scene::Ui::Content::Commander::UiPopupLevelUpEffect;
using Engine::Ref;
using Zov::Extension::ToLocalize;

class LevelUpEffectTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_LV_UP_EFFECT_TIME","VALUE":"3"}])", false));
    // Level 9 rewards group 70 (two items); level 10 group 71 (none in item_group).
    ASSERT_TRUE(T::Manager::commander_exp.LoadTable(
        R"([{"LEVEL":9,"SP":1,"INF":1000,"REWARD":500},{"LEVEL":10,"SP":2,"INF":1500,"REWARD":501},
            {"LEVEL":11,"SP":3,"INF":2100,"REWARD":0},{"LEVEL":12,"SP":4,"INF":2800,"REWARD":0}])",
        false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(
        R"([{"KEY":500,"GROUP1":70,"GROUP2":71},{"KEY":501,"GROUP1":72}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":1,"CODE":71,"ITEM":13120001,"NUM":9},{"KEY":2,"CODE":70,"ITEM":13120002,"NUM":3},
            {"KEY":3,"CODE":70,"ITEM":13120001,"NUM":1}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":13120001,"KIND":13,"CODE":1312,"_NAME":103174},{"KEY":13120002,"KIND":13,"CODE":1312,"_NAME":103304}])",
        false));
    Open({"UiPopupLevelUpEffect"});
  }
  void TearDown() override {
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::game_config.dicData.Clear();
    T::Manager::commander_exp.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  static std::string Card(const Ref<Popup>& p) {
    std::string s = p->labelLevel->text() + " " + p->labelAttackPowerValue->text() + " " +
                    p->labelSkillPointValue->text() + " [";
    for (const auto& cell : p->visibleItem) s += cell->labelItemName->text() + " x" + cell->labelItemCount->text() + ";";
    return s + "]";
  }
  bool Open_() { return static_cast<bool>(Zov::UI_::GetPopUp<Popup>()); }
};

TEST_F(LevelUpEffectTest, TheCardsFollowEachOtherAndThePopupClosesAfterTheLast) {
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelAttackPowerTitle->text(), ToLocalize(101925));
  EXPECT_EQ(popup->labelSkillPointTitle->text(), ToLocalize(103174));
  EXPECT_EQ(popup->labelRewards->text(), ToLocalize(103304));
  popup->SetLevels({9, 10, 11});
  StepFrame();
  // The rewards of the step's first level (only its first group), the points of the level reached.
  EXPECT_EQ(Card(popup), "10 +500 +2 [" + ToLocalize(103304) + " x3;" + ToLocalize(103174) + " x1;]");
  EXPECT_TRUE(popup->buttonBg->isEnabled());
  RunFor(2.9);
  EXPECT_EQ(popup->labelLevel->text(), "10") << "still within the configured time";
  RunFor(0.2);
  EXPECT_EQ(Card(popup), "11 +600 +3 []") << "a reward row whose group has no items";
  RunFor(3.0);
  EXPECT_EQ(Card(popup), "12 +700 +4 []");
  EXPECT_FALSE(popup->buttonBg->isEnabled()) << "the last card: nothing to skip to";
  RunFor(3.1);
  StepFrames(25);
  EXPECT_FALSE(Open_());
}

TEST_F(LevelUpEffectTest, ATapSkipsToTheLastCard) {
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetLevels({9, 10, 11});
  StepFrame();
  Tap(popup->buttonBg);
  EXPECT_EQ(popup->labelLevel->text(), "12");
  EXPECT_EQ(popup->WaitingLevels(), 0u);
  EXPECT_FALSE(popup->buttonBg->isEnabled());
  RunFor(2.5);
  EXPECT_TRUE(Open_());
  RunFor(0.6);
  StepFrames(25);
  EXPECT_FALSE(Open_());

  // A single level: nothing to skip from the start.
  popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetLevels({10});
  StepFrame();
  EXPECT_FALSE(popup->buttonBg->isEnabled());
  EXPECT_EQ(popup->labelLevel->text(), "11");
}

TEST_F(LevelUpEffectTest, AMissingRowSkipsItsCardWithAnErrorLine) {
  ZovTest::LogCapture logs;
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetLevels({12, 9});
  StepFrame();
  EXPECT_EQ(popup->labelLevel->text(), "10") << "the card of 12 (no row 13) is skipped at once";
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error),
            (std::vector<std::string>{"UiPopupLevelUpEffect: no commander_exp data for level 12 or level 13"}));
}

// A card skipped for a missing row must not leave the card after it running
// on its own: a tap then started the last card beside it, and the stray card
// closed the popup when its own time was up.
TEST_F(LevelUpEffectTest, ATapAfterASkippedCardStillGivesTheLastCardItsWholeTime) {
  ZovTest::LogCapture logs;
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetLevels({9, 20, 10, 11});  // no row for 20
  StepFrame();
  RunFor(3.1);
  ASSERT_EQ(popup->labelLevel->text(), "11") << "the card of 20 is skipped at once";
  ASSERT_TRUE(popup->buttonBg->isEnabled());
  RunFor(0.5);
  Tap(popup->buttonBg);
  ASSERT_EQ(popup->labelLevel->text(), "12");
  RunFor(2.5);
  StepFrames(10);
  EXPECT_TRUE(Open_()) << "the last card shows for its whole time";
  EXPECT_EQ(popup->labelLevel->text(), "12");
  RunFor(0.5);
  StepFrames(25);
  EXPECT_FALSE(Open_());
}

// Closed in the middle, the popup forgets the cards still waiting: opened
// again it shows only its new levels, for their whole time.
TEST_F(LevelUpEffectTest, AClosedPopupKeepsNoCardsForItsNextOpening) {
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetLevels({9, 10, 11});
  RunFor(1.0);
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);
  ASSERT_FALSE(Open_());
  popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetLevels({10});
  StepFrame();
  EXPECT_EQ(popup->labelLevel->text(), "11");
  EXPECT_EQ(popup->WaitingLevels(), 0u);
  EXPECT_FALSE(popup->buttonBg->isEnabled());
  RunFor(2.5);
  EXPECT_EQ(popup->labelLevel->text(), "11") << "no card of the last opening comes back";
  EXPECT_TRUE(Open_());
  RunFor(0.6);
  StepFrames(25);
  EXPECT_FALSE(Open_());
}

TEST_F(LevelUpEffectTest, TheLastLevelOfTheRangeHasNoNextLevelAndNamesItWithoutWrapping) {
  ZovTest::LogCapture logs;
  auto popup = OpenPopup<Popup>();
  ASSERT_TRUE(popup);
  popup->SetLevels({2147483647, 9});
  StepFrame();
  EXPECT_EQ(popup->labelLevel->text(), "10");
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error),
            (std::vector<std::string>{
                "UiPopupLevelUpEffect: no commander_exp data for level 2147483647 or level 2147483648"}));
}

}  // namespace
}  // namespace CommanderLevelUpEffectTest
