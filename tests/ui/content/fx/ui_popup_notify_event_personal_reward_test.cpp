// The personal-reward notice as the player sees it: which boxes are
// collected, ready or locked, where the bar starts and where it fills to,
// the fill sound for the fill's length, the close after the pause, and a tap
// that closes at any time.
#include "ui/content/fx/ui_popup_notify_event_personal_reward.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Fx::NotifyEventPersonalReward::UiPopupNotifyEventPersonalReward;
using Box = Zov::Scene::Ui::Content::Fx::NotifyEventPersonalReward::UiFrameNotifyEventPersonalRewardBoxItem;

// Feeds the popup one mission, key 7 with steps at 100, 300 and 600 points, and replaces the fill
// sound with a recorder, so a test can compare the sound's key and length as text. The tests call
// SetData directly or go through the queue seam, then read the widgets and step simulated time to
// follow the fill, the pause and the close.
class UiPopupNotifyEventPersonalRewardTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Table::Manager::event_personal.LoadTable(
        R"([{"KEY": 7, "POINT1": 100, "POINT2": 300, "POINT3": 600}])", false);
    // The pause comes from the project's own config table, so the timings here follow an edit to
    // it. ZOV_SOURCE_DIR names the project root; without it the path is relative to the working
    // directory. If the file does not open, LoadTable gets an empty string.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    std::ifstream file(std::string(source ? source : ".") + "/assets/tables/game_config.txt");
    std::stringstream text;
    text << file.rdbuf();
    Zov::Table::Manager::game_config.LoadTable(text.str(), false);
    pause = Zov::Table::Manager::game_config.GetFloat("UI_EFFECT_LOOP_TO_END_TIME");
    // The length arrives together with the key, so the popup makes one call per fill and no
    // separate stop call is recorded.
    Zov::Scene::Ui::Content::Fx::EffectPopupSeamsOf().PlaySoundUILoopFor = [this](int32_t key, float seconds) {
      sounds.push_back(std::to_string(key) + " for " + std::to_string(seconds));
    };
    InstallFrames({"ui_frame/UiPopupNotifyEventPersonalReward"});
  }
  Ref<UiPopupNotifyEventPersonalReward> Open() { return OpenPopup<UiPopupNotifyEventPersonalReward>(false, false); }
  // The three boxes' states as "CRL" (collected, ready, locked).
  static std::string Boxes(const Ref<UiPopupNotifyEventPersonalReward>& popup) {
    std::string s;
    // VisibleItems holds the boxes before the last step. The last step has a box of its own,
    // appended here so that the letters run in step order.
    std::vector<Ref<Box>> boxes = popup->VisibleItems();
    boxes.push_back(popup->uiframeRewardCompleteBox);
    for (const auto& box : boxes) {
      const bool lock = box->widgetLock->sceneObject()->activeSelf();
      const bool ready = box->widgetReadyToReward->sceneObject()->activeSelf();
      const bool done = box->widgetComplete->sceneObject()->activeSelf();
      // The three flags add up as integers, and a sum other than 1 means that no state or several
      // states show at once. The '?' then makes the comparison with the expected letters fail.
      s += lock + ready + done != 1 ? '?' : lock ? 'L' : ready ? 'R' : 'C';
    }
    return s;
  }
  float pause = 0.0f;
  std::vector<std::string> sounds;
};

TEST_F(UiPopupNotifyEventPersonalRewardTest, TheBarPositionCountsOneSegmentPerStep) {
  const std::vector<int32_t> steps{100, 300, 600};
  // Each of the three steps owns a third of the bar, however many points it spans. 400 points lie
  // 100 into the 300 wide last segment, so the position is 2/3 + (100/300)/3 = 0.7778. Points
  // below zero stay at 0 and points past the last step stay at 1.
  const struct {
    int32_t points;
    float position;
  } cases[] = {{400, 0.7778f}, {0, 0.0f}, {-50, 0.0f}, {50, 1.0f / 6}, {100, 1.0f / 3},
               {300, 2.0f / 3}, {600, 1.0f}, {9000, 1.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(UiPopupNotifyEventPersonalReward::CalculateCurrenPointProgressValue(c.points, steps), c.position, 1e-4)
        << c.points;
  // Steps from the tables at the ends of the 32-bit range measure their
  // segments without wrapping: 50 of the way from the smallest step to 100.
  const std::vector<int32_t> wide{std::numeric_limits<int32_t>::min(), 100, std::numeric_limits<int32_t>::max()};
  EXPECT_NEAR(UiPopupNotifyEventPersonalReward::CalculateCurrenPointProgressValue(50, wide), 2.0f / 3, 1e-4);
}

TEST_F(UiPopupNotifyEventPersonalRewardTest, BoxesShowTheStepsReachedAndTheBarFillsFromTheLastCollected) {
  // The highest step reached is the ready one, those before it are collected and those after it
  // locked. The bar starts at the last collected step: with steps 1 and 2 reached it starts at
  // 1/3. For 150 points it ends at 1/3 + (50/200)/3 = 0.4167.
  const struct {
    std::vector<int32_t> reached;
    int32_t points;
    const char* boxes;
    float start;
    float end;
  } cases[] = {{{1}, 150, "RLL", 0.0f, 0.4167f}, {{1, 2}, 400, "CRL", 1.0f / 3, 0.7778f},
               {{1, 2, 3}, 600, "CCR", 2.0f / 3, 1.0f}};
  for (const auto& c : cases) {
    sounds.clear();
    auto popup = Open();
    ASSERT_TRUE(popup);
    popup->SetData(7, c.points, c.reached);
    EXPECT_EQ(Boxes(popup), c.boxes);
    EXPECT_EQ(popup->VisibleItems()[0]->labelPoint->text(), "100");
    EXPECT_EQ(popup->uiframeRewardCompleteBox->labelPoint->text(), "600");
    auto bar = popup->progressbarPoint;
    auto fill = bar->GetComponent<DevKit_::ProgressBar_::ElementProgressBarAnimation>();
    ASSERT_TRUE(fill);
    EXPECT_NEAR(bar->fraction(), c.start, 1e-4) << "before the fill";
    EXPECT_NEAR(fill->TargetValue(), c.end, 1e-4);
    EXPECT_EQ(sounds, (std::vector<std::string>{"303065 for " + std::to_string(fill->FixedDuration())}));
    // The extra 0.05 s lands just past the end of the fill but still inside the pause, so the
    // popup must still be open. This needs a configured pause longer than that margin.
    RunFor(fill->FixedDuration() + 0.05);
    EXPECT_NEAR(bar->fraction(), c.end, 1e-4) << "filled";
    EXPECT_TRUE(popup->IsOpened());
    // The 0.05 s already spent carries this step past the end of the pause, which is counted from
    // the end of the fill.
    RunFor(pause);
    EXPECT_FALSE(popup->IsOpened()) << "closed after the pause";
    StepFrames(2);
  }
}

TEST_F(UiPopupNotifyEventPersonalRewardTest, ATapClosesAtOnceAndNothingToShowClosesByItself) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData(7, 150, std::vector<int32_t>{1});
  // No time has been run since SetData, so the tap arrives while the bar is still filling.
  Tap(popup->buttonSkip);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(popup->VisibleItems().empty()) << "the boxes went back to the pool";
  EXPECT_EQ(sounds.size(), 1u) << "the fill sound ends by its own delayed stop";

  // The three ways to have nothing to show: a mission missing from the table, an empty list of
  // steps and no list at all.
  const struct {
    int32_t mission;
    std::optional<std::vector<int32_t>> reached;
  } nothing[] = {{99, std::vector<int32_t>{1}}, {7, std::vector<int32_t>{}}, {7, std::nullopt}};
  for (const auto& c : nothing) {
    popup = Open();
    ASSERT_TRUE(popup);
    popup->SetData(c.mission, 10, c.reached);
    StepFrames(2);
    EXPECT_FALSE(popup->IsOpened()) << c.mission;
  }
}

TEST_F(UiPopupNotifyEventPersonalRewardTest, TheQueueOpensItWithTheMissionPointsAndStepsAndHearsItClose) {
  Zov::UiFacadeSeam seam;
  int closed = 0;
  // The text carries the same values as SetData(7, 400, {1, 2}), so the boxes must read the same
  // as in that case above.
  ASSERT_TRUE(seam.OpenPopup(UiPopupNotifyEventPersonalReward::FullName, "mission=7;point=400;reward=1,2",
                             [&](Zov::Scene::Ui::Result) { ++closed; }));
  auto popup = Zov::UI_::GetPopUp<UiPopupNotifyEventPersonalReward>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Boxes(popup), "CRL");
  Tap(popup->buttonSkip);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace UiWidgetsTest
