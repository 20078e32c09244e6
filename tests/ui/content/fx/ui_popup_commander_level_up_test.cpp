// The commander's level-up celebration as the player sees it: one page per
// rewarding level that moves on by itself, a tap that jumps to the last
// level, a tap on the last page that closes, and the levels the tables lack.
#include "ui/content/fx/ui_popup_commander_level_up.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/state/base/inventory_targets.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/reward_tables.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/kit/element_button.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Fx::CommanderLevelUp::UiPopupCommanderLevelUp;
using UiPopupCommanderLevelUpState = UiPopupCommanderLevelUp::State;

// Shows the popup a hand-written experience table, whose steps between levels are known, together
// with the real reward and setting assets. SetData takes the levels before each rise, so 1 means
// the page for reaching level 2, and each page compares the rows of the two levels. Pages move on
// when their animation and a pause have passed, or a tap jumps to the last one; the effect state
// is EnableSkip while pages remain and CompleteAnimation on the last. The final test goes through
// the popup queue's seam, where the levels arrive as text and the close comes back as a callback.
std::string CommanderLvUpAsset(const char* name) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream file(std::string(source ? source : ".") + "/assets/tables/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Influence 10 -> 130 -> 130 -> 125: a gain of 120, none, then a loss of 5.
constexpr const char* kCommanderExp = R"([
  {"LEVEL": 1, "EXP": 100, "SP": 1, "EXP_STACK": 100, "SP_STACK": 1, "INF": 10, "REWARD": 0},
  {"LEVEL": 2, "EXP": 200, "SP": 2, "EXP_STACK": 300, "SP_STACK": 3, "INF": 130, "REWARD": 1},
  {"LEVEL": 3, "EXP": 300, "SP": 3, "EXP_STACK": 600, "SP_STACK": 6, "INF": 130, "REWARD": 0},
  {"LEVEL": 4, "EXP": 400, "SP": 4, "EXP_STACK": 1000, "SP_STACK": 10, "INF": 125, "REWARD": 1}
])";

class UiPopupCommanderLevelUpTest : public WidgetsFixture {
 protected:
  // The pause and the reward count are read from the tables, so they come after the loading.
  // Counting group 1 here, rather than writing a number down, keeps the tests valid when the
  // asset's rewards change.
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Table::Manager::commander_exp.LoadTable(kCommanderExp, false);
    Zov::Table::Manager::game_config.LoadTable(CommanderLvUpAsset("game_config"), false);
    Zov::Table::Manager::item_group.LoadTable(CommanderLvUpAsset("item_group"), false);
    Zov::Table::Manager::item_group_reward.LoadTable(CommanderLvUpAsset("item_group_reward"), false);
    InstallFrames({"ui_frame/UiPopupCommanderLevelUp"});
    pause = Zov::Table::Manager::game_config.GetFloat(UiPopupCommanderLevelUp::kLoopToEndTimeKey);
    rewards = Zov::Table::Manager::item_group_reward.GetRewardItems(1).size();
  }
  Ref<UiPopupCommanderLevelUp> Open() { return OpenPopup<UiPopupCommanderLevelUp>(false, false); }
  static std::string Text(const Ref<Widgets::Label>& label) { return label ? label->text() : "<none>"; }
  // Counts only the items that are present and active, because a frame given back to the pool must
  // not count as a shown reward.
  static size_t ShownRewards(const Ref<UiPopupCommanderLevelUp>& popup) {
    size_t shown = 0;
    for (const auto& item : popup->VisibleItems()) shown += item && item->sceneObject()->activeInHierarchy();
    return shown;
  }
  // The page's animation: its one state, from the template.
  static float AnimationLength(const Ref<UiPopupCommanderLevelUp>& popup) {
    return popup->effectanimationRoot->GetComponent<Engine::Animator>()->GetCurrentAnimationLength();
  }

  float pause = 0.0f;
  size_t rewards = 0;
};

TEST_F(UiPopupCommanderLevelUpTest, EachLevelHasItsPageAndTheLastClosesByItself) {
  // Without a pause, the check just before the page turns could not tell a page that waits from
  // one that leaves when its animation ends.
  ASSERT_GT(pause, 0.0f) << "the pause after a page is a game setting";
  ASSERT_GT(rewards, 0u);
  auto popup = Open();
  ASSERT_TRUE(popup && popup->IsOpened());
  popup->SetData({1, 2});
  EXPECT_EQ(Text(popup->labelLevel), "2");
  // Attack is the difference in INF between the two levels: 130 - 10 = 120, shown with a plus.
  EXPECT_EQ(Text(popup->labelAttackValue), "+120");
  EXPECT_EQ(Text(popup->labelSkillPointValue), "+2");
  EXPECT_EQ(ShownRewards(popup), rewards);
  EXPECT_EQ(popup->EffectState(), UiPopupCommanderLevelUpState::EnableSkip);
  EXPECT_NE(Text(popup->labelTouch), "102368") << "the hint is a text, not its id";

  const float length = AnimationLength(popup);
  ASSERT_GT(length, 0.0f);
  // Stops 0.2 seconds before the page is due to turn, and the next step of 0.4 ends 0.2 after it.
  // With a length of 1 and a pause of 2, the label is read at 2.8 and then at 3.2 seconds.
  RunFor(length + pause - 0.2);
  EXPECT_EQ(Text(popup->labelLevel), "2") << "the page waits the pause after its animation";
  RunFor(0.4);
  EXPECT_EQ(Text(popup->labelLevel), "3");
  EXPECT_EQ(Text(popup->labelAttackValue), "0") << "no gain shows no sign";
  // Level 3 has REWARD 0, so the items of level 2's page must be gone and not carried over.
  EXPECT_EQ(ShownRewards(popup), 0u) << "the last page's rewards are taken back";
  EXPECT_EQ(popup->EffectState(), UiPopupCommanderLevelUpState::CompleteAnimation);
  RunFor(length + pause + 0.2);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupCommanderLevelUpTest, ATapJumpsToTheLastLevelAndTheNextCloses) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  // These stand for reaching levels 2, 3 and 4; the tap goes from 2 to 4, passing over the page
  // for level 3.
  popup->SetData({1, 2, 3});
  StepFrames(3);
  ASSERT_EQ(popup->EffectState(), UiPopupCommanderLevelUpState::EnableSkip);
  BackKey();
  EXPECT_TRUE(popup->IsOpened()) << "the back key waits for the last page";

  Tap(popup->buttonSkip);
  EXPECT_EQ(Text(popup->labelLevel), "4");
  // Influence falls from 130 at level 3 to 125 at level 4. The difference is taken from the level
  // just below, not from the page that was on screen, which would also give 125 - 130 here only
  // because levels 2 and 3 are equal.
  EXPECT_EQ(Text(popup->labelAttackValue), "-5") << "a loss keeps its minus and gets no plus";
  EXPECT_EQ(Text(popup->labelSkillPointValue), "+4");
  EXPECT_EQ(ShownRewards(popup), rewards) << "the page's frames come back from the pool";
  EXPECT_EQ(popup->EffectState(), UiPopupCommanderLevelUpState::CompleteAnimation);
  // The levels passed over are dropped as well, so the next tap has no page to turn to and closes
  // the popup.
  EXPECT_TRUE(popup->RewardLevels().empty());
  auto animator = popup->effectanimationRoot->GetComponent<Engine::Animator>();
  EXPECT_GE(animator->NormalizedTime(), UiPopupCommanderLevelUp::kSkippedOpeningTime)
      << "a skipped page shows the end of its opening";

  Tap(popup->buttonSkip);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupCommanderLevelUpTest, TheBackKeyClosesTheLastPage) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData({3});
  // With a single level the first page is the last, so the back key works at once, without waiting
  // for the animation.
  ASSERT_EQ(popup->EffectState(), UiPopupCommanderLevelUpState::CompleteAnimation);
  BackKey();
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupCommanderLevelUpTest, NoLevelsOrALevelTheTableLacksClose) {
  struct Case {
    std::vector<int32_t> levels;
    const char* logged;
  };
  // A page needs the rows of both levels. For 9 neither exists; for 4 the row is there but level 5
  // is not, so the table's highest level cannot be shown as a start. An empty list closes too, and
  // no message is expected for it.
  for (const Case& c : {Case{{}, nullptr}, Case{{9}, "UiPopupCommanderLevelUp: no commander_exp row for level 9 or 10"},
                        Case{{4}, "UiPopupCommanderLevelUp: no commander_exp row for level 4 or 5"}}) {
    // front() may not be called on an empty list, so that case is given a name of its own.
    SCOPED_TRACE(c.levels.empty() ? std::string("none") : std::to_string(c.levels.front()));
    ZovTest::LogCapture logs;
    auto popup = Open();
    ASSERT_TRUE(popup);
    popup->SetData(c.levels);
    StepFrames(2);
    EXPECT_FALSE(popup->IsOpened());
    if (c.logged) {
      EXPECT_TRUE(logs.Contains(c.logged));
    }
  }
}

// The ordered popup queue opens it by name with the levels as text and waits
// for its close, which comes at once when there is nothing to show.
TEST_F(UiPopupCommanderLevelUpTest, TheQueueOpensItWithItsLevelsAndHearsItClose) {
  Zov::UiFacadeSeam seam;
  int closed = 0;
  // The text keeps 1 and 2 and drops "x" and the empty part. Level 1 becomes the page on show,
  // labelled "2", which leaves only 2 waiting. The callback counts into a local variable, so a
  // second call for the same close would be noticed.
  ASSERT_TRUE(seam.OpenPopup(UiPopupCommanderLevelUp::FullName, "1,x,,2", [&](Zov::Scene::Ui::Result) { ++closed; }));
  auto popup = Zov::UI_::GetPopUp<UiPopupCommanderLevelUp>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Text(popup->labelLevel), "2");
  EXPECT_EQ(popup->RewardLevels(), (std::deque<int32_t>{2})) << "what is no level is left out";
  // The first tap moves to the page for level 3, and the second closes it.
  Tap(popup->buttonSkip);
  Tap(popup->buttonSkip);
  EXPECT_EQ(closed, 1);

  // An empty text gives no levels, yet opening still succeeds and the close is reported through
  // the callback, so whoever waits on it is not left hanging.
  ASSERT_TRUE(seam.OpenPopup(UiPopupCommanderLevelUp::FullName, "", [&](Zov::Scene::Ui::Result) { ++closed; }));
  StepFrames(2);
  EXPECT_EQ(closed, 2) << "nothing to show: closed, and the queue goes on";
}

}  // namespace
}  // namespace UiWidgetsTest
