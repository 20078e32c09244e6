// The HUD effect page as the home base uses it: effects played over two
// objects in one frame each get an item that follows its object, the page
// stays until the last effect has ended and then closes, an effect that is
// no longer valid changes nothing, and the skip button runs exactly the
// action it was last given.
#include "ui/hud/effects/ui_hud_effect.h"

#include <gtest/gtest.h>

#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "data/tables/to_localize.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"
#include "ui/widgets/world/world_seams.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"

namespace HudEffectTest {
namespace {

using Engine::Ref;
namespace HE = Zov::Scene::Ui::Content::HudEffect;
namespace Fx = Zov::Effect::EffectFrame;

class HudEffectTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    Zov::Scene::Ui::Content::MainFrame::RegisterHudFrameTypes();
    // No game camera: the items stay where they are.
    Zov::Scene::Ui::Content::WorldSeamsOf().CurrentGameMode = [] {
      return std::optional<Zov::Scene::Ui::Content::GameModeView>();
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::WorldSeamsOf().CurrentGameMode = nullptr;
    HudFramesFixture::TearDown();
  }
  // A pooled animation effect of 1.2 seconds, returned to the pool at its end.
  static HE::UiHudEffect::Handler Effect() {
    auto effect = Fx::EffectPool::Get<Fx::Frames::EffectAnimation::PlayData>("fx_ui_uitopesource_resources_e01", true);
    auto data = std::make_shared<Fx::Frames::EffectAnimation::PlayData>();
    data->_startStateName = "ui_uitopesource_resources_plus";
    effect->SetPlayData(data);
    return effect;
  }
};

TEST_F(HudEffectTest, EffectsOverTwoObjectsShareThePageUntilTheLastEnds) {
  auto page = Open<HE::UiHudEffect>("UiHudEffect");
  StepFrame();
  ASSERT_TRUE(page);
  auto a = Engine::SceneObject::Create("moduleA");
  auto b = Engine::SceneObject::Create("moduleB");
  auto first = Effect();
  ASSERT_TRUE(first->IsValid());
  page->PlayHudEffect(first, a->transform());
  RunFor(0.6);
  page->PlayHudEffect(Effect(), b->transform());
  ASSERT_EQ(page->VisibleItems().size(), 2u);
  // Each effect sits in its own item, which follows its own module.
  for (size_t i = 0; i < 2; ++i) {
    const auto& item = page->VisibleItems()[i];
    ASSERT_TRUE(item->FollowTargetInGame);
    EXPECT_EQ(item->FollowTargetInGame->FollowTarget(), (i == 0 ? a : b)->transform()) << i;
  }
  EXPECT_NE(page->VisibleItems()[0], page->VisibleItems()[1]);
  RunFor(0.8);  // the first has ended, the second plays on
  EXPECT_TRUE(page->sceneObject()->activeSelf());
  RunFor(0.8);
  EXPECT_FALSE(page->sceneObject()->activeSelf()) << "closed after the last effect";
  EXPECT_TRUE(page->VisibleItems().empty());
  // An effect gone back to the pool is ignored.
  auto page2 = main->ControllerbleLayer->OpenUiFrame<HE::UiHudEffect>(false);
  StepFrame();
  auto gone = Effect();
  gone->SetParent(b->transform());
  gone->Play();
  RunFor(1.5);
  page2->PlayHudEffect(gone, a->transform());
  EXPECT_TRUE(page2->VisibleItems().empty());
  RunFor(2);
  EXPECT_TRUE(page2->IsOpened()) << "it waits for an effect to end";
}

TEST_F(HudEffectTest, TheSkipButtonRunsTheLastActionGiven) {
  auto skip = Open<Zov::Scene::Ui::Content::Skip::UiFrameSkip>("UiFrameSkip");
  StepFrame();
  ASSERT_TRUE(skip);
  EXPECT_EQ(skip->labelSkipButton->text(), Zov::Extension::ToLocalize(104564));
  int first = 0, second = 0;
  skip->SetOnClickSkip([&] { ++first; });
  skip->SetOnClickSkip([&] { ++second; });
  Tap(skip->buttonSkip);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// A module upgrade's gain, from the client's own effect templates: either of
// its two states plays with its values shown, over the HUD, and ends.
TEST_F(HudEffectTest, TheUpgradeGainEffectPlaysEitherStateWithItsValues) {
  using Gain = Fx::FrameData::FxUiCommonResourcesItemGetE02;
  using Animation = Fx::Frames::EffectAnimation;
  auto module = Engine::SceneObject::Create("module");
  for (const char* state : {Gain::kStateForceOnly, Gain::kStateForceAndExperience}) {
    SCOPED_TRACE(state);
    auto page = Open<HE::UiHudEffect>("UiHudEffect");  // it closes after its last effect
    StepFrame();
    ASSERT_TRUE(page);
    auto effect = Fx::EffectPool::Get<Animation::PlayData>("fx_ui_common_resources_item_get_e02", true);
    ASSERT_TRUE(effect && effect->IsValid());
    auto play = std::make_shared<Animation::PlayData>();
    play->_startStateName = state;
    effect->SetPlayData(play);
    auto gain = effect->GetEffectFrameData<Gain>();
    ASSERT_TRUE(gain);
    gain->SetForce(2500000).SetExperience(15);
    ASSERT_EQ(gain->labelForceValue.size(), 1u);
    ASSERT_TRUE(gain->labelForceValue[0] && gain->labelExpValue);
    EXPECT_EQ(gain->labelForceValue[0]->text(), "2,500,000");
    EXPECT_EQ(gain->labelExpValue->text(), "15");
    page->PlayHudEffect(effect, module->transform());
    ASSERT_EQ(page->VisibleItems().size(), 1u);
    EXPECT_EQ(gain->GetComponent<Animation>()->startStateName(), state);
    RunFor(1.6);
    EXPECT_TRUE(page->VisibleItems().empty()) << "the state ends after its length";
  }
}

}  // namespace
}  // namespace HudEffectTest
