// The profile button: the force value counting from the old to the new
// value once its effect reaches the loop state, the restarts of a count,
// what sleep and wake-up do to it, the new mark and the two buttons.
#include "ui/widgets/hud/ui_frame_profile_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "hud_fixture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "ui/framework/ui_framework_seams.h"

namespace HudTest {
namespace {

using Zov::Scene::Ui::Content::UiFrameProfileButton;
using V = std::vector<std::string>;

class ProfileButtonTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    Zov::Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest = [this] { return boundAccount; };
    button = Open<UiFrameProfileButton>("UiFrameProfileButton");
    ASSERT_TRUE(button && button->effectanimationForceValue);
    StepFrame();
  }
  // The effect's animator moving into a state, as its animation controller does.
  void EffectEnters(const char* state) {
    auto animator = button->effectanimationForceValue->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator);
    animator->Play(state);
  }
  // The state the effect's animator plays now.
  std::string EffectState() const {
    auto animator = button->effectanimationForceValue->GetComponent<Engine::Animator>();
    return animator ? animator->CurrentState() : std::string();
  }
  std::string Label() const { return button->labelForceValue->text(); }
  // Each distinct text the label shows, one frame at a time, for `seconds`.
  V Count(double seconds) {
    V seen{Label()};
    for (double t = 0; t < seconds; t += 0.1) {
      StepFrame(0.1);
      if (seen.back() != Label()) seen.push_back(Label());
    }
    return seen;
  }
  bool boundAccount = true;
  Ref<UiFrameProfileButton> button;
};

TEST_F(ProfileButtonTest, TheForceValueCountsOnceTheEffectLoops) {
  button->SetForceValue(1000, true);
  EXPECT_EQ(Label(), "1,000");
  button->SetForceValue(1500, false);
  auto effect = button->effectanimationForceValue;
  EXPECT_EQ(EffectState(), UiFrameProfileButton::kStateStart);
  StepFrames(3);
  EXPECT_EQ(Label(), "1,000") << "the number waits for the effect's loop";
  EXPECT_FALSE(button->IsCounting());
  EffectEnters(UiFrameProfileButton::kStateLoop);
  ASSERT_TRUE(button->IsCounting());
  const V seen = Count(1.05);
  EXPECT_EQ(seen.front(), "1,000");
  EXPECT_EQ(seen.back(), "1,500") << "the last step shows the target";
  EXPECT_GE(seen.size(), 8u) << "passing through the values between";
  EXPECT_TRUE(std::is_sorted(seen.begin() + 1, seen.end() - 1)) << "rising";
  EXPECT_FALSE(button->IsCounting());
  EXPECT_EQ(EffectState(), UiFrameProfileButton::kStateEnd);

  // A falling value counts down.
  button->SetForceValue(900, false);
  EffectEnters(UiFrameProfileButton::kStateLoop);
  const V down = Count(1.05);
  EXPECT_EQ(down.front(), "1,500");
  EXPECT_EQ(down.back(), "900");
  auto number = [](std::string text) {
    std::erase(text, ',');
    return std::stoll(text);
  };
  for (size_t i = 1; i < down.size(); ++i) EXPECT_LT(number(down[i]), number(down[i - 1])) << down[i];
}

TEST_F(ProfileButtonTest, AChangeDuringTheCountOrTheStartRestartsFromThePreviousTarget) {
  button->SetForceValue(1000, true);
  button->SetForceValue(1500, false);
  EffectEnters(UiFrameProfileButton::kStateLoop);
  StepFrames(3, 0.1);
  ASSERT_TRUE(button->IsCounting());
  // While counting: the count starts over at once, from the last target.
  button->SetForceValue(2000, false);
  EXPECT_EQ(Label(), "1,500");
  EXPECT_EQ(Count(1.05).back(), "2,000");

  // While the start state still waits for its loop: the start plays again
  // with the new values, and the count runs from the first change's target.
  button->SetForceValue(2500, false);
  button->SetForceValue(2800, false);
  EXPECT_EQ(EffectState(), UiFrameProfileButton::kStateStart);
  EffectEnters(UiFrameProfileButton::kStateLoop);
  const V seen = Count(1.05);
  EXPECT_EQ(seen.front(), "2,500");
  EXPECT_EQ(seen.back(), "2,800");
}

TEST_F(ProfileButtonTest, SleepStopsTheCountAndTheWakeUpWritesTheCurrentValue) {
  button->SetForceValue(1000, true);
  button->SetForceValue(3000, false);
  EffectEnters(UiFrameProfileButton::kStateLoop);
  StepFrames(3, 0.1);
  const std::string held = Label();
  button->OnSleep();
  EXPECT_FALSE(button->IsCounting());
  EXPECT_FALSE(button->effectanimationForceValue->IsPlaying());
  StepFrames(20, 0.1);
  EXPECT_EQ(Label(), held) << "the label holds what it showed";
  button->OnWakeUp();
  EXPECT_EQ(Label(), "0") << "the store's force value, at once";
}

TEST_F(ProfileButtonTest, TheNewMarkAndTheButtons) {
  EXPECT_FALSE(Shown(button->widgetNew)) << "nothing wants attention";
  boundAccount = false;
  button->RefreshReddot();
  EXPECT_TRUE(Shown(button->widgetNew)) << "a guest account is asked to bind a login";

  Tap(button->buttonCommander);
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.OpenUiCommander"}));
}

}  // namespace
}  // namespace HudTest
