// The profile button: the force value counting from the old to the new
// value once its effect reaches the loop state, the restarts of a count,
// what sleep and wake-up do to it, the new mark and the two buttons, and the
// trails a home-base module's upgrade sends to the block.
#include "ui/widgets/hud/ui_frame_profile_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/records/commander_records.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/web_envelope.h"
#include "data/state/signal_records.h"
#include "data/store/categories/module.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/mission_tables.h"
#include "data/tables/module_tables.h"
#include "hud_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/sprite_cache.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/icons/ui_icon_profile.h"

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
  // The effect's animator moving into a state at once, ahead of its controller.
  void EffectEnters(const char* state) {
    auto animator = button->effectanimationForceValue->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator);
    animator->Play(state);
    // The effect reads its animator's state once per frame update, from one
    // update after its play: a frame or two until it sees the loop.
    for (int i = 0; i < 3 && !button->IsCounting(); ++i) StepFrame();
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

// The block follows the store while awake: the commander's level, the
// action-point gauge (whole percents only) and the force value, which
// starts its effect rather than jumping.
TEST_F(ProfileButtonTest, TheBlockFollowsTheCommanderRecordsAndTheForceValue) {
  namespace P = Zov::Data::Source::Packet;
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"ENERGY_MAX","VALUE":"1000","TYPE":"int"}])", false));
  auto commander = std::make_shared<P::Commander>();
  commander->level = 7;
  auto points = std::make_shared<P::ActionPoint>();
  points->action_point = 999;  // 99.9 %
  Zov::Data::Manager::UpdateSourceData({commander, points});
  EXPECT_EQ(button->labelLevelValue->text(), "7");
  EXPECT_FLOAT_EQ(button->spritePow->fillAmount(), 0.99f);

  auto extra = std::make_shared<Zov::Net::Web::Extra>();
  extra->force_value = 1200;
  Zov::Data::Manager::UpdateSourceData({extra});
  EXPECT_EQ(EffectState(), UiFrameProfileButton::kStateStart);
  EXPECT_EQ(Label(), "0") << "the number waits for the effect";
  EffectEnters(UiFrameProfileButton::kStateLoop);
  EXPECT_EQ(Count(1.05).back(), "1,200");
  EXPECT_EQ(button->CurrentForceValue(), 1200);
  Zov::Table::Manager::game_config.dicData.Clear();
}

// Left alone, the effect's start state moves on to its loop after the
// template's length, and the count follows.
TEST_F(ProfileButtonTest, TheEffectsStartMovesOnToItsLoopByItselfAndTheCountFollows) {
  button->SetForceValue(1000, true);
  button->SetForceValue(1500, false);
  StepFrames(2, 0.1);
  EXPECT_EQ(EffectState(), UiFrameProfileButton::kStateStart);
  EXPECT_FALSE(button->IsCounting());
  StepFrames(2, 0.1);
  EXPECT_EQ(EffectState(), UiFrameProfileButton::kStateLoop);
  EXPECT_TRUE(button->IsCounting());
  EXPECT_EQ(Count(1.05).back(), "1,500");
  EXPECT_EQ(EffectState(), UiFrameProfileButton::kStateEnd);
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
  SleepHud();
  EXPECT_FALSE(button->IsCounting());
  EXPECT_FALSE(button->effectanimationForceValue->IsPlaying());
  StepFrames(20, 0.1);
  EXPECT_EQ(Label(), held) << "the label holds what it showed";
  WakeHud();
  EXPECT_EQ(Label(), "0") << "the store's force value, at once";
}

// A template without the effect still shows each new value: the count runs
// at once instead of waiting for a loop state that never comes.
TEST_F(ProfileButtonTest, WithoutTheEffectTheCountRunsAtOnce) {
  button->SetForceValue(1000, true);
  button->effectanimationForceValue = {};
  button->SetForceValue(1500, false);
  EXPECT_TRUE(button->IsCounting());
  const V seen = Count(1.1);
  EXPECT_EQ(seen.front(), "1,000");
  EXPECT_EQ(seen.back(), "1,500");
  button->SetForceValue(1700, false);
  EXPECT_EQ(Count(1.1).back(), "1,700") << "the next change counts from the shown target";
}

// Force values at the two ends of the 64-bit range count up to the end
// rather than down from a wrapped difference.
TEST_F(ProfileButtonTest, AChangeAcrossTheWholeRangeCountsTheRightWay) {
  button->SetForceValue(INT64_MIN + 1, true);
  button->SetForceValue(INT64_MAX, false);
  EffectEnters(UiFrameProfileButton::kStateLoop);
  const V seen = Count(1.05);
  auto number = [](std::string text) {
    std::erase(text, ',');
    return std::stoll(text);
  };
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(number(seen.back()), INT64_MAX);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(number(seen[i]), number(seen[i - 1])) << seen[i];
}

TEST_F(ProfileButtonTest, TheNewMarkAndTheButtons) {
  EXPECT_FALSE(Shown(button->widgetNew)) << "nothing wants attention";
  boundAccount = false;
  button->RefreshReddot();
  EXPECT_TRUE(Shown(button->widgetNew)) << "a guest account is asked to bind a login";

  Tap(button->buttonCommander);
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.OpenUiCommander"}));

  // The ability button opens the commander's detail page, which this
  // program does not link: the facade names the class it was asked for.
  ZovTest::LogCapture log;
  Tap(button->buttonCommanderAbility);
  EXPECT_TRUE(log.Contains("Zov.Scene.Ui.Content.Commander.UiCommanderDetailInfo is not built yet"));
}

// The mark lights for what the commander can act on. A slot counts when it
// is empty and a piece the commander may wear fits it; a slot already
// filled, or one whose key is not wholly a number, never lights it.
// (A guest account is covered above.)
TEST_F(ProfileButtonTest, TheNewMarkLightsForAReadyRewardAnEmptySlotAPieceFitsOrAnExperienceItem) {
  namespace P = Zov::Data::Source::Packet;
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1}])", false));
  ASSERT_TRUE(Zov::Table::Manager::mission_achievement.LoadTable(R"([{"KEY":30,"GROUP":3,"VALUE":3}])", false));
  auto commander = std::make_shared<P::Commander>();
  commander->level = 5;
  P::HeroInventory inventory;
  P::EquipItem piece;
  piece.id = "w1";
  piece.item_key = 230101;
  inventory.equips["w1"] = piece;
  Zov::Data::Manager::UpdateSourceData({commander, std::make_shared<P::HeroInventory>(inventory)});

  const struct {
    const char* what;
    const char* slot;
    const char* worn;
    bool readyReward;
    bool mark;
  } cases[] = {
      {"the slot is filled", "2301", "w1", false, false},
      {"an empty slot the piece fits", "2301", "", false, true},
      {"an empty slot no piece fits", "2302", "", false, false},
      {"a slot key that is no number", "weapon", "", false, false},
      {"a slot key with more after the number", "2301a", "", false, false},
      {"a reward is ready", "2301", "w1", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto achievements = std::make_shared<P::AchievementDatas>();
    if (c.readyReward) {
      P::Achievement step;
      step.key = "30";
      step.value_now = 3;
      step.is_cleared = true;
      achievements->achievement_info = {step};
    }
    Zov::X::Dict<std::string> slots;
    slots[c.slot] = c.worn;
    Zov::Data::Manager::UpdateSourceData({achievements, std::make_shared<P::CommanderEquipment>(slots)});
    EXPECT_EQ(Shown(button->widgetNew), c.mark);
  }

  // An experience item lights it while the commander can still gain
  // experience: below the top level, not past it.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":230101,"KIND":23,"CODE":2301,"LEVEL":1},{"KEY":131201,"CODE":1312}])", false));
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"10","TYPE":"int"}])", false));
  Zov::X::Dict<std::string> filled;
  filled["2301"] = "w1";
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::AchievementDatas>(), std::make_shared<P::CommanderEquipment>(filled)});
  const struct {
    int32_t level;
    bool item;
    bool mark;
  } levels[] = {{5, false, false}, {5, true, true}, {11, true, false}};
  for (const auto& c : levels) {
    SCOPED_TRACE(std::to_string(c.level) + (c.item ? " with the item" : " without it"));
    auto items = std::make_shared<P::Inventory>();
    if (c.item) {
      P::Item item;
      item.item_id = "131201";
      item.amount = 1;
      items->items["131201"] = item;
    }
    auto level = std::make_shared<P::Commander>();
    level->level = c.level;
    Zov::Data::Manager::UpdateSourceData({items, level});
    EXPECT_EQ(Shown(button->widgetNew), c.mark);
  }
  Zov::Table::Manager::item_base.dicData.Clear();
  Zov::Table::Manager::mission_achievement.dicData.Clear();
  Zov::Table::Manager::game_config.dicData.Clear();
}

// The portrait icon lies over the portrait button with a collider of its
// own: a tap on the portrait still reaches the button and opens the
// commander page.
TEST_F(ProfileButtonTest, ATapOnThePortraitIconOpensTheCommanderPage) {
  ASSERT_TRUE(button->commanderProfile);
  button->commanderProfile->Set("c001");  // the commander's portrait shown
  StepFrames(2);
  auto icon = button->commanderProfile->IconProfile();
  ASSERT_TRUE(icon);
  Tap(icon);
  EXPECT_EQ(shortcuts, (V{"Zov.Shortcut.Node.OpenUiCommander"}));
}

// A module upgrade that raises the module's force contribution sends two
// trails from the module's HUD anchor: one to the force spot with the force
// icon, one to the experience spot with the experience item's icon.
TEST_F(ProfileButtonTest, AnUpgradeThatRaisesTheForceSendsTwoTrailsFromTheModule) {
  namespace Toast = Zov::Data::Local::ToastMessage;
  using Trail = Zov::Scene::Ui::Content::ToastMessage::ToastMessageTrailEffect;
  namespace P = Zov::Data::Source::Packet;
  ASSERT_TRUE(Zov::Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_01","INF":10},{"KEY":"radar_02","INF":25},{"KEY":"radar_03","INF":25}])", false));
  const Engine::Vector3 pivot{4, 5, 6};
  std::vector<std::string> asked;
  Zov::Scene::Ui::FrameworkSeamsOf().ModuleHudPivotPosition =
      [&](const std::string& id) -> std::optional<Engine::Vector3> {
    asked.push_back(id);
    if (id == "r1") return pivot;
    return std::nullopt;
  };
  auto post = [](const char* id, int32_t level) {
    auto module = std::make_shared<P::radar_module>();
    module->module_id = id;
    module->module_type = "radar";
    module->level = level;
    if (!Zov::Data::Manager::Module::Get(id)) Zov::Data::Manager::Module::Resister(module);
    Zov::Data::Manager::UpdateSourceData({module});
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(module)});
  };
  auto trails = [] {
    std::vector<std::shared_ptr<Trail::Data>> out;
    auto target = Toast::ToastMessage::GetTarget();
    for (const auto& message : target ? target->Messages() : decltype(target->Messages()){}) {
      if (auto trail = std::dynamic_pointer_cast<Trail::Data>(message->Data)) {
        EXPECT_EQ(message->Category, Toast::ToastCategory::OverlapEffect);
        out.push_back(trail);
      }
    }
    return out;
  };

  const struct {
    const char* what;
    bool lobby;
    const char* id;
    int32_t level;
  } quiet[] = {
      {"outside the home base", false, "r1", 2},
      {"no force gained (25 to 25)", true, "r1", 3},
      {"the home base shows no object for the module", true, "r2", 2},
      {"a level at the bottom of its range has none before it", true, "r1", INT32_MIN},
  };
  for (const auto& c : quiet) {
    SCOPED_TRACE(c.what);
    inLobby = c.lobby;
    post(c.id, c.level);
    EXPECT_TRUE(trails().empty());
  }
  EXPECT_EQ(asked, (V{"r1", "r2", "r1"})) << "the scene is asked only in the home base";

  inLobby = true;
  post("r1", 2);  // 10 to 25
  const auto sent = trails();
  ASSERT_EQ(sent.size(), 2u);
  const auto screen = [&](const Ref<Widgets::Widget>& w) {
    return main->UiCamera->WorldToScreenPoint(w->transform()->position());
  };
  const Engine::Vector3 forceSpot = screen(button->widgetPivotForceEffect);
  const Engine::Vector3 expSpot = screen(button->widgetPivotExpEffect);
  ASSERT_FALSE(forceSpot == expSpot) << "the template places the two spots apart";
  EXPECT_TRUE(sent[0]->StartWorldPosition == pivot);
  EXPECT_TRUE(sent[0]->EndScreenPosition == forceSpot);
  EXPECT_EQ(sent[0]->BaseIconName, "icon_attack_01");
  EXPECT_TRUE(sent[1]->StartWorldPosition == pivot);
  EXPECT_TRUE(sent[1]->EndScreenPosition == expSpot);
  EXPECT_EQ(sent[1]->BaseIconName, "");
  ASSERT_TRUE(sent[1]->FunctionSetSprite);
  // An item atlas that holds the experience item's icon and its family's.
  auto atlasObject = Engine::SceneObject::Create("icon_item_9");
  auto atlas = atlasObject->AddComponent<Widgets::AtlasComponent>();
  atlas->atlas->name = "icon_item_9";
  for (const char* name : {"131000", "131200"}) atlas->atlas->spriteList.push_back(Widgets::SpriteData{name, 40, 20});
  Zov::Scene::Ui::SpriteCache::Register(BundleDefine::bundleKind::ui_atlas_icon_item, *atlas->atlas);
  auto load = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [&](BundleDefine::bundleKind kind, const std::string& name) {
    return name == "icon_item_9" ? atlasObject : load(kind, name);
  };
  auto sprite = Engine::SceneObject::Create("trail")->AddComponent<Widgets::Sprite>();
  sent[1]->FunctionSetSprite(sprite);
  EXPECT_EQ(sprite->spriteName, "131200") << "the experience item's icon";

  // Asleep, the button does not follow upgrades.
  SleepHud();
  post("r1", 2);
  EXPECT_EQ(trails().size(), 2u);
  Zov::Table::Manager::module_radar.dicData.Clear();
}

}  // namespace
}  // namespace HudTest
