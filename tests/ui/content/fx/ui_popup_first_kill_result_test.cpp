// The first-kill celebration as the player sees it: nothing to skip while the
// enemy's portrait loads, the rewards dropping in one by one once the
// animation loops, a tap that shows the rest at once and a tap that closes;
// the trigger hub hears the celebration start and end.
#include "ui/content/fx/ui_popup_first_kill_result.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/state/state_seams.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/animated_alpha.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Fx::FirstKill::UiFrameFirstKillItemList;
using Zov::Scene::Ui::Content::Fx::FirstKill::UiPopupFirstKillResult;
using UiPopupFirstKillResultState = UiPopupFirstKillResult::State;
using Items = std::vector<Zov::Data::Target::Item>;

class UiPopupFirstKillResultTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Table::Manager::enemy_group.LoadTable(
        R"([{"KEY": "g_pirate_1001", "KIND": 1, "LEVEL": 12, "_NAME": 0, "IMAGE": "npc_pirate_01", "FIRST_KILL": 1},
            {"KEY": "g_ghost_2001", "KIND": 1, "LEVEL": 30, "_NAME": 0, "IMAGE": "npc_ghost_01", "FIRST_KILL": 1}])",
        false);
    Zov::Table::Manager::item_base.LoadTable(R"([{"KEY": 5001, "_NAME": 0}, {"KEY": 5002, "_NAME": 0}])", false);
    auto& state = Zov::Data::StateSeamsOf();
    state.PlaySoundUI = [this](int32_t key) { sounds.push_back(key); };
    state.ReportTriggerActivated = [this](const std::string& target, bool on) {
      triggers.push_back(target + (on ? " on" : " off"));
    };
    // The portrait bundle: a portrait with a skeletal animation, delivered
    // when the test says the load finished.
    Engine::TemplateBuilder portrait("npc_pirate_01");
    portrait.Add<Engine::SkeletonAnimation>({});
    Engine::TemplateResources::Register("FirstKillTest/npc_pirate_01", portrait.Make());
    Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync =
        [this](int32_t kind, const std::string& name, std::function<void(const Ref<Engine::SceneObject>&)> done) {
          loads.push_back(std::to_string(kind) + "/" + name);
          pendingLoad = [name, done] { done(Engine::TemplateResources::Load("FirstKillTest/" + name)); };
        };
    InstallFrames({"ui_frame/UiPopupFirstKillResult"});
  }
  Ref<UiPopupFirstKillResult> Open() { return OpenPopup<UiPopupFirstKillResult>(false, false); }
  // Finishes the portrait's load and lets the animation begin.
  void LoadPortrait() {
    ASSERT_TRUE(pendingLoad);
    auto load = std::move(pendingLoad);
    pendingLoad = nullptr;
    load();
    StepFrames(2);
  }
  // A tap on the full-screen skip button where the popup's body leaves it
  // bare: above the rewards, whose rows take the touches that scroll them.
  void TapSkip(const Ref<UiPopupFirstKillResult>& popup) {
    ASSERT_TRUE(popup->buttonSkip->sceneObject()->activeInHierarchy());
    const Engine::Vector3 p =
        main->UiCamera->WorldToScreenPoint(popup->buttonSkip->transform()->TransformPoint(Engine::Vector3(0, 450, 0)));
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }
  // A finger laid on the reward list and drawn along the screen by `dy`
  // pixels (up when positive) over three frames, then lifted: right after a
  // reward came, so that the drag ends before the next one.
  void DragList(const Ref<UiPopupFirstKillResult>& popup, float dy) {
    const size_t shown = Shown(popup);
    for (int i = 0; i < 20 && Shown(popup) == shown; ++i) StepFrame();
    // The middle of what the list shows (its content moves under its clip).
    auto panel = popup->uiframeItemList->GetComponent<Widgets::Panel>();
    const Engine::Vector4 clip = panel->finalClipRegion();
    const Engine::Vector3 p =
        main->UiCamera->WorldToScreenPoint(panel->transform()->TransformPoint(Engine::Vector3(clip.x, clip.y, 0)));
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    for (int i = 1; i <= 3; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + dy * static_cast<float>(i) / 3.0f));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + dy));
    StepFrame();
  }
  static size_t Shown(const Ref<UiPopupFirstKillResult>& popup) { return popup->uiframeItemList->ViewItems().size(); }
  int ItemSounds() const {
    int n = 0;
    for (int32_t s : sounds) n += s == UiFrameFirstKillItemList::kSoundItem;
    return n;
  }
  const Items kRewards{{5001, 1200}, {5002, 3}, {5001, 7}};

  std::vector<int32_t> sounds;
  std::vector<std::string> triggers;
  std::vector<std::string> loads;
  std::function<void()> pendingLoad;
};

TEST_F(UiPopupFirstKillResultTest, RewardsDropInOneByOneOnceTheAnimationLoops) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData(kRewards, "g_pirate_1001");
  EXPECT_EQ(triggers, (std::vector<std::string>{"FirstKill:12 on"}));
  EXPECT_EQ(loads, (std::vector<std::string>{"9/npc_pirate_01"}));
  EXPECT_EQ(popup->labelPortraitName->text().rfind("Lv.12", 0), 0u) << popup->labelPortraitName->text();

  // While the portrait loads neither a tap nor Back does anything.
  StepFrames(3);
  TapSkip(popup);
  BackKey();
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->EffectState(), UiPopupFirstKillResultState::Play);
  EXPECT_FALSE(popup->widgetMob->sceneObject()->activeSelf());
  auto body = popup->widgetPopup->GetComponent<Widgets::AnimatedAlpha>();
  ASSERT_TRUE(body);
  EXPECT_FLOAT_EQ(body->alpha, 0.0f) << "the body waits for the opening";

  LoadPortrait();
  EXPECT_FLOAT_EQ(body->alpha, 1.0f);
  ASSERT_EQ(popup->transformPortraitRoot->childCount(), 1);
  auto portrait = popup->transformPortraitRoot->GetChild(0)->sceneObject();
  EXPECT_EQ(portrait->name(), "npc_pirate_01");
  EXPECT_FLOAT_EQ(portrait->GetComponent<Engine::SkeletonAnimation>()->timeScale, 0.0f) << "kept in its first pose";
  EXPECT_EQ(popup->EffectState(), UiPopupFirstKillResultState::EnableSkip);
  EXPECT_TRUE(popup->widgetMob->sceneObject()->activeSelf());
  EXPECT_EQ(Shown(popup), 0u) << "nothing before the loop";

  RunFor(1.02);  // the "Open" state of the sample template lasts 1 s
  EXPECT_EQ(Shown(popup), 1u);
  EXPECT_EQ(ItemSounds(), 1);
  RunFor(0.15);
  EXPECT_EQ(Shown(popup), 2u);
  EXPECT_EQ(popup->EffectState(), UiPopupFirstKillResultState::EnableSkip);
  RunFor(0.15);
  EXPECT_EQ(Shown(popup), 3u);
  EXPECT_EQ(ItemSounds(), 3) << "one sound per reward";
  EXPECT_EQ(popup->EffectState(), UiPopupFirstKillResultState::CompleteAnimation);

  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(triggers.back(), "FirstKill:12 off");
  EXPECT_TRUE(popup->TriggerTarget().empty());
  StepFrame();
  EXPECT_EQ(popup->transformPortraitRoot->childCount(), 0) << "the next opening loads its portrait anew";
}

TEST_F(UiPopupFirstKillResultTest, ATapDuringTheOpeningShowsEveryRewardAtOnceAndTheNextCloses) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData(kRewards, "g_pirate_1001");
  LoadPortrait();
  ASSERT_EQ(popup->EffectState(), UiPopupFirstKillResultState::EnableSkip);
  StepFrames(3);
  ASSERT_TRUE(popup->effectanimationRoot->IsCurrentStateName(UiPopupFirstKillResult::kStateOpen));
  TapSkip(popup);
  EXPECT_EQ(Shown(popup), 3u);
  EXPECT_EQ(ItemSounds(), 1) << "one sound for them all";
  EXPECT_TRUE(popup->effectanimationRoot->IsCurrentStateName(UiPopupFirstKillResult::kStateLoop));
  EXPECT_EQ(popup->EffectState(), UiPopupFirstKillResultState::CompleteAnimation);
  RunFor(1.0);
  EXPECT_EQ(ItemSounds(), 1) << "the loop starts no second drop";
  TapSkip(popup);
  EXPECT_FALSE(popup->IsOpened());

  // Opened again for the same enemy: its portrait is loaded again.
  popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData(std::nullopt, "g_pirate_1001");
  EXPECT_EQ(loads.size(), 2u);
  LoadPortrait();
  RunFor(1.1);
  EXPECT_EQ(Shown(popup), 0u);
  EXPECT_EQ(popup->EffectState(), UiPopupFirstKillResultState::CompleteAnimation) << "no rewards: complete as soon as the loop begins";
}

TEST_F(UiPopupFirstKillResultTest, APortraitThatDoesNotLoadLeavesItEmptyAndTheRewardsStillCome) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData(kRewards, "g_ghost_2001");
  EXPECT_EQ(loads, (std::vector<std::string>{"9/npc_ghost_01"}));
  LoadPortrait();  // the bundle has no such portrait
  EXPECT_EQ(popup->transformPortraitRoot->childCount(), 0);
  EXPECT_EQ(popup->EffectState(), UiPopupFirstKillResultState::EnableSkip);
  EXPECT_TRUE(popup->widgetMob->sceneObject()->activeSelf());
  RunFor(1.02);
  EXPECT_EQ(Shown(popup), 1u);
  RunFor(0.3);
  EXPECT_EQ(Shown(popup), 3u);
  Tap(popup->buttonConfirm);
  EXPECT_FALSE(popup->IsOpened());
}

// A player who scrolls the rewards up keeps the place while more drop in;
// back at the bottom the list follows the newest.
TEST_F(UiPopupFirstKillResultTest, AReadingPlayerKeepsTheirPlaceAndAtTheBottomTheListFollows) {
  auto popup = Open();
  ASSERT_TRUE(popup);
  popup->SetData(Items(60, Zov::Data::Target::Item{5001, 1}), "g_pirate_1001");
  LoadPortrait();
  RunFor(2.2);
  ASSERT_GE(Shown(popup), 7u) << "more than the view holds";
  auto view = popup->uiframeItemList->GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  auto panel = popup->uiframeItemList->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(view && panel);
  EXPECT_TRUE(view->IsBottomPosition());

  DragList(popup, -150);   // the content down: back towards the first rewards
  RunFor(1.5);             // the drag's glide dies down
  ASSERT_FALSE(view->IsBottomPosition()) << "the player scrolled up";
  ASSERT_EQ(popup->EffectState(), UiPopupFirstKillResultState::EnableSkip) << "a drag is no skip";
  const size_t shown = Shown(popup);
  const float place = panel->clipOffset().y;
  RunFor(0.15);

  EXPECT_EQ(Shown(popup), shown + 1);
  EXPECT_NEAR(panel->clipOffset().y, place, 1.0f) << "the reading place is kept";

  DragList(popup, 3000);  // all the way down to the newest
  RunFor(1.5);
  ASSERT_TRUE(view->IsBottomPosition());
  RunFor(0.15);
  EXPECT_TRUE(view->IsBottomPosition()) << "at the bottom it follows";
  EXPECT_EQ(view->LastViewIndex(), static_cast<int>(Shown(popup)) - 1);
}

TEST_F(UiPopupFirstKillResultTest, AnEmptyOrUnknownEnemyClosesAtOnceWithoutATrigger) {
  for (const std::string key : {"", "g_unknown"}) {
    auto popup = Open();
    ASSERT_TRUE(popup);
    popup->SetData(kRewards, key);
    StepFrames(2);
    EXPECT_FALSE(popup->IsOpened()) << key;
  }
  EXPECT_TRUE(triggers.empty());
  EXPECT_TRUE(loads.empty());
}

// The ordered popup queue hands the rewards and the enemy over as text;
// rewards that do not read are left out.
TEST_F(UiPopupFirstKillResultTest, TheQueueOpensItWithItsRewardsAndEnemyAndHearsItClose) {
  Zov::UiFacadeSeam seam;
  int closed = 0;
  ASSERT_TRUE(seam.OpenPopup(UiPopupFirstKillResult::FullName, "items=5001:1200,x:1,5002:,5002:3;enemy=g_pirate_1001",
                             [&](Zov::Scene::Ui::Result) { ++closed; }));
  auto popup = Zov::UI_::GetPopUp<UiPopupFirstKillResult>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->TriggerTarget(), "FirstKill:12");
  LoadPortrait();
  TapSkip(popup);
  const auto& shown = popup->uiframeItemList->ViewItems();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Id, 5001);
  EXPECT_EQ(shown[0].Count, 1200);
  EXPECT_EQ(shown[1].Id, 5002);
  EXPECT_EQ(shown[1].Count, 3);
  TapSkip(popup);
  EXPECT_EQ(closed, 1);

  ASSERT_TRUE(seam.OpenPopup(UiPopupFirstKillResult::FullName, "items=5001:1", [&](Zov::Scene::Ui::Result) { ++closed; }));
  StepFrames(2);
  EXPECT_EQ(closed, 2) << "no enemy: closed, and the queue goes on";
}

}  // namespace
}  // namespace UiWidgetsTest
