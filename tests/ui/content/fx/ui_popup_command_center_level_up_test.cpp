// The command centre's level-up celebration as the player sees it: a level's
// rewards and then the modules it unlocks, pages that move on by themselves,
// a tap that jumps ahead, and what the trigger system hears.
#include "ui/content/fx/ui_popup_command_center_level_up.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/state/state_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/module_tables.h"
#include "data/tables/reward_tables.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Fx::CommandCenterLevelUp::UiPopupCommandCenterLevelUp;
using LevelUpState = UiPopupCommandCenterLevelUp::State;

// Feeds the popup small hand-written tables, so the number of rewards and modules for each level
// is known, while the pause between pages comes from the real game_config asset. SetData takes the
// levels before each rise: 1 means the page for reaching level 2. A level shows its rewards first
// and then its modules, and the tests follow the visible list, the effect state and the animator's
// state from page to page. Two replaced callbacks write to one list, so the order between
// interface reports and trigger reports is checked as well.
std::string CommandCenterLvUpAsset(const char* name) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream file(std::string(source ? source : ".") + "/assets/tables/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Level 2 rewards group 1 (three items) and unlocks two modules; level 3
// rewards nine items; level 4 has neither; level 5 rewards and unlocks one.
constexpr const char* kCommandCenterRows = R"([
  {"KEY": "commandcenter_02", "REWARD_GROUP": 1},
  {"KEY": "commandcenter_03", "REWARD_GROUP": 9},
  {"KEY": "commandcenter_04", "REWARD_GROUP": 0},
  {"KEY": "commandcenter_05", "REWARD_GROUP": 1}
])";
// A module belongs to the level in ACTIVE_ALARM_LEVEL, so reaching level 2 finds radar and mine_3,
// and reaching level 5 finds only storage.
constexpr const char* kModuleRows = R"([
  {"KEY": "radar", "_NAME": 100001, "ACTIVE_ALARM_LEVEL": 2},
  {"KEY": "storage", "_NAME": 100001, "ACTIVE_ALARM_LEVEL": 5},
  {"KEY": "mine_3", "_NAME": 100001, "ACTIVE_ALARM_LEVEL": 2}
])";
// Rows are gathered by CODE. Code 11 has two and code 12 has one, and DICE does not thin them out:
// the page for level 2 shows all three. Code 91 has nine rows, one more than a page holds, to
// reach the limit of eight.
constexpr const char* kNineItemGroup = R"([
  {"KEY": 11001, "CODE": 11, "ITEM": 11010001, "NUM": 5, "DICE": 70},
  {"KEY": 11002, "CODE": 11, "ITEM": 12010001, "NUM": 1, "DICE": 30},
  {"KEY": 12001, "CODE": 12, "ITEM": 21010001, "NUM": 3, "DICE": 100},
  {"KEY": 91001, "CODE": 91, "ITEM": 11010001, "NUM": 1}, {"KEY": 91002, "CODE": 91, "ITEM": 11010001, "NUM": 2},
  {"KEY": 91003, "CODE": 91, "ITEM": 11010001, "NUM": 3}, {"KEY": 91004, "CODE": 91, "ITEM": 11010001, "NUM": 4},
  {"KEY": 91005, "CODE": 91, "ITEM": 11010001, "NUM": 5}, {"KEY": 91006, "CODE": 91, "ITEM": 11010001, "NUM": 6},
  {"KEY": 91007, "CODE": 91, "ITEM": 11010001, "NUM": 7}, {"KEY": 91008, "CODE": 91, "ITEM": 11010001, "NUM": 8},
  {"KEY": 91009, "CODE": 91, "ITEM": 11010001, "NUM": 9}
])";
// Links a level's REWARD_GROUP to item codes: group 1 joins codes 11 and 12 for 2 + 1 = 3 items,
// and group 9 uses code 91 alone.
constexpr const char* kRewardGroups = R"([
  {"KEY": 1, "GROUP1": 11, "GROUP2": 12},
  {"KEY": 9, "GROUP1": 91}
])";

class UiPopupCommandCenterLevelUpTest : public WidgetsFixture {
 protected:
  // The pause is read from game_config, so that table has to be loaded before the GetFloat call.
  // Both callbacks are saved before they are replaced.
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Table::Manager::module_commandcenter.LoadTable(kCommandCenterRows, false);
    Zov::Table::Manager::module_base.LoadTable(kModuleRows, false);
    Zov::Table::Manager::item_group.LoadTable(kNineItemGroup, false);
    Zov::Table::Manager::item_group_reward.LoadTable(kRewardGroups, false);
    Zov::Table::Manager::game_config.LoadTable(CommandCenterLvUpAsset("game_config"), false);
    InstallFrames({"ui_frame/UiPopupCommandCenterLevelUp"});
    pause = Zov::Table::Manager::game_config.GetFloat(UiPopupCommandCenterLevelUp::kLoopToEndTimeKey);
    savedUi_ = Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI;
    savedActivated_ = Zov::Data::StateSeamsOf().ReportTriggerActivated;
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = [this](const std::string& target, bool open) {
      if (target == "Popup") return;  // what every popup reports
      facts.push_back(target + (open ? " open" : " close"));
    };
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [this](const std::string& target, bool on) {
      facts.push_back(target + (on ? " on" : " off"));
    };
  }
  // Both callbacks hold a pointer to this fixture, so they are put back before the base fixture is
  // taken down.
  void TearDown() override {
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = savedUi_;
    Zov::Data::StateSeamsOf().ReportTriggerActivated = savedActivated_;
    WidgetsFixture::TearDown();
  }
  Ref<UiPopupCommandCenterLevelUp> Open() { return OpenPopup<UiPopupCommandCenterLevelUp>(false, false); }
  static std::string Text(const Ref<Widgets::Label>& label) { return label ? label->text() : "<none>"; }
  // Asks for activity in the whole hierarchy, so a list under a hidden parent counts as hidden,
  // and so does a missing one.
  static bool Shown(const Ref<Widgets::Widget>& list) { return list && list->sceneObject()->activeInHierarchy(); }
  static Ref<Engine::Animator> AnimatorOf(const Ref<UiPopupCommandCenterLevelUp>& popup) {
    return popup->effectanimationRoot->GetComponent<Engine::Animator>();
  }

  float pause = 0.0f;
  std::vector<std::string> facts;

 private:
  std::function<void(const std::string&, bool)> savedUi_;
  std::function<void(const std::string&, bool)> savedActivated_;
};

TEST_F(UiPopupCommandCenterLevelUpTest, OneLevelShowsItsRewardsThenATapShowsItsModulesAndTheNextCloses) {
  auto popup = Open();
  ASSERT_TRUE(popup && popup->IsOpened());
  // Level 1 is the level before the rise, hence "1" and "2" on the labels and the rows of
  // commandcenter_02.
  popup->SetData({1});
  EXPECT_EQ(Text(popup->labelLevelPre), "1");
  EXPECT_EQ(Text(popup->labelLevelNext), "2");
  EXPECT_TRUE(Shown(popup->widgetItemList));
  EXPECT_FALSE(Shown(popup->widgetUnlockModuleList));
  EXPECT_EQ(popup->VisibleItems().size(), 3u);
  // The modules are already filled in while their list is hidden; turning the page only switches
  // which list shows.
  EXPECT_EQ(popup->VisibleModules().size(), 2u) << "radar and the gas mine, waiting for the second page";
  EXPECT_EQ(popup->EffectState(), LevelUpState::EnableSkip) << "its second page is a tap away";
  EXPECT_EQ(AnimatorOf(popup)->CurrentState(), UiPopupCommandCenterLevelUp::kStateRewards);

  StepFrames(3);
  Tap(popup->buttonSkip);
  EXPECT_FALSE(Shown(popup->widgetItemList));
  EXPECT_TRUE(Shown(popup->widgetUnlockModuleList));
  EXPECT_EQ(popup->EffectState(), LevelUpState::CompleteAnimation);
  EXPECT_EQ(AnimatorOf(popup)->CurrentState(), UiPopupCommandCenterLevelUp::kStateModules);
  // A page reached by a tap does not play from its start: the animator stands at or beyond the
  // skipped opening's share of the animation.
  EXPECT_GE(AnimatorOf(popup)->NormalizedTime(), UiPopupCommandCenterLevelUp::kSkippedOpeningTime);

  Tap(popup->buttonSkip);
  EXPECT_FALSE(popup->IsOpened());
  // The order matters: the popup reports its own close before the end of the effect is switched on
  // and off again.
  EXPECT_EQ(facts, (std::vector<std::string>{"UiPopupCommandCenterLevelUp open", "UiPopupCommandCenterLevelUp close",
                                             "EndCommandCenterLevelUpEffect on", "EndCommandCenterLevelUpEffect off"}));
}

TEST_F(UiPopupCommandCenterLevelUpTest, ATapJumpsToTheLastLevelWhoseModulesStillFollowByThemselves) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  // These stand for reaching levels 2, 3 and 5. The tap below goes from 2 straight to 5, so the
  // page for level 3 never shows.
  popup->SetData({1, 2, 4});
  EXPECT_EQ(popup->EffectState(), LevelUpState::EnableSkip);
  BackKey();
  EXPECT_TRUE(popup->IsOpened()) << "the back key waits for the last page";

  Tap(popup->buttonSkip);
  EXPECT_EQ(Text(popup->labelLevelNext), "5");
  // The jump uses up the waiting levels, the skipped one included, so nothing is left to show
  // after level 5.
  EXPECT_TRUE(popup->RewardLevels().empty());
  EXPECT_TRUE(Shown(popup->widgetItemList));
  EXPECT_EQ(popup->VisibleModules().size(), 1u);
  EXPECT_EQ(popup->EffectState(), LevelUpState::CompleteAnimation) << "several levels: the last page 1 closes on a tap";

  // Read while the rewards state is current, since the animator gives the length of the state it
  // is in.
  const float rewardsLength = AnimatorOf(popup)->GetCurrentAnimationLength();
  // The tap left only part of the animation to play, so the wait is that remainder, the pause and
  // a margin of 0.2. With a length of 2, a skipped share of 0.5 and a pause of 1, it would be 1 +
  // 1 + 0.2 = 2.2 seconds.
  RunFor(rewardsLength * (1 - UiPopupCommandCenterLevelUp::kSkippedOpeningTime) + pause + 0.2);
  EXPECT_TRUE(Shown(popup->widgetUnlockModuleList)) << "the modules follow after the animation and the pause";
  EXPECT_FALSE(Shown(popup->widgetItemList));
  EXPECT_EQ(AnimatorOf(popup)->CurrentState(), UiPopupCommandCenterLevelUp::kStateModules);

  // The length is read again because the animator is now in the modules state. This page came by
  // itself, so its full length is waited out.
  const float modulesLength = AnimatorOf(popup)->GetCurrentAnimationLength();
  RunFor(modulesLength + pause + 0.2);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupCommandCenterLevelUpTest, APageShowsAtMostEightRewardsAndALevelWithoutAnyShowsAnEmptyPage) {
  struct Case {
    int32_t level;
    size_t rewards;
    bool itemList;
  };
  // Level 2 leads to level 3, whose nine items are cut to eight. Level 3 leads to level 4, whose
  // reward group is 0. Level 7 leads to level 8, which has no row at all and is treated like a
  // level without rewards.
  for (const Case& c : {Case{2, 8, true}, Case{3, 0, false}, Case{7, 0, false}}) {
    SCOPED_TRACE(c.level);
    auto popup = Open();
    ASSERT_TRUE(popup);
    popup->SetData({c.level});
    EXPECT_EQ(popup->VisibleItems().size(), c.rewards);
    EXPECT_EQ(Shown(popup->widgetItemList), c.itemList);
    EXPECT_FALSE(Shown(popup->widgetUnlockModuleList));
    // None of these levels unlocks a module, so the first page is also the last and a single tap
    // closes it.
    EXPECT_EQ(popup->EffectState(), LevelUpState::CompleteAnimation);
    Tap(popup->buttonSkip);
    EXPECT_FALSE(popup->IsOpened());
  }
}

TEST_F(UiPopupCommandCenterLevelUpTest, NoLevelsClosesAtOnceAndTellsTheEnd) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData({});
  StepFrames(2);
  EXPECT_FALSE(popup->IsOpened());
  // Even with no page shown, the end is reported, and "off" is the last thing heard.
  EXPECT_EQ(facts.back(), "EndCommandCenterLevelUpEffect off");
}

}  // namespace
}  // namespace UiWidgetsTest
