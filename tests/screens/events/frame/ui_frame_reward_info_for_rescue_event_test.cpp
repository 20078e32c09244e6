// The rescue-style reward summary from its template: a caption without a
// text is hidden and the others kept; the count with separators moves the
// bar; a box's tap reports its key and state; the countdown writes the time
// left every second, plain or through a format, and stops when the frame
// sleeps.
#include "screens/events/frame/ui_frame_reward_info_for_rescue_event.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/reward/ui_progress_event_reward.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/common/common_fixture.h"

namespace RescueRewardInfoTest {
namespace {

namespace E = Zov::Scene::Ui::Content::Event;
using Engine::Ref;

class RescueRewardInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameRewardInfoForRescueEvent"});
    frame = mode->OpenUiFrame<E::UiFrameRewardInfoForRescueEvent>(false);
    ASSERT_TRUE(frame);
    StepFrames(2);
  }
  static bool Shown(const Ref<Widgets::Label>& l) { return l && l->sceneObject()->activeSelf(); }
  Ref<E::UiFrameRewardInfoForRescueEvent> frame;
};

TEST_F(RescueRewardInfoTest, CaptionsCountBoxesAndTheirTaps) {
  frame->SetStaticLabelsText("Rewards", "Time left", "");
  EXPECT_TRUE(Shown(frame->labelRewardTitle));
  EXPECT_EQ(frame->labelStaticTime->text(), "Time left");
  EXPECT_FALSE(Shown(frame->labelStaticCount)) << "an empty caption is hidden";

  std::vector<std::pair<int32_t, E::RewardState>> taps;
  frame->SetRewardInfo(std::map<int32_t, int32_t>{{1, 100}, {2, 3000}, {3, 6000}})
      .SetClickRewardBox([&](int32_t key, E::RewardState state) { taps.emplace_back(key, state); })
      .SetPoint(3500)
      .SetRewardState(0, E::RewardState::Complete)
      .SetRewardState(1, E::RewardState::Enable);
  EXPECT_EQ(frame->labelCount->text(), "3,500");
  EXPECT_NEAR(frame->uiprogressReward->progressPoint->fraction(), 2 / 3.0f + (500 / 3000.0f) / 3, 1e-4);
  Tap(frame->uiprogressReward->GetItem(1)->buttonBox);
  EXPECT_EQ(taps, (std::vector<std::pair<int32_t, E::RewardState>>{{2, E::RewardState::Enable}}));
}

TEST_F(RescueRewardInfoTest, TheCountdownFollowsItsTimerUntilTheFrameSleeps) {
  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  auto timer = Vantel::Utility::Timer::CreateFromSeconds(now, now + 3600, int64_t{0});
  timer->Start();
  frame->SetTimer(timer, "");
  StepFrames(60, 0.05);
  EXPECT_EQ(frame->labelTime->text().substr(0, 5), "00:59") << frame->labelTime->text();

  frame->SetTimer(timer, "{0:0} s");
  StepFrames(30, 0.05);
  const std::string formatted = frame->labelTime->text();
  EXPECT_NE(formatted.find(" s"), std::string::npos) << formatted;

  // Closed, the frame sleeps first: its countdown ends.
  frame->Close();
  StepFrames(2);
  frame->labelTime->text("asleep");
  StepFrames(60, 0.05);
  EXPECT_EQ(frame->labelTime->text(), "asleep") << "no countdown while asleep";
}

}  // namespace
}  // namespace RescueRewardInfoTest
