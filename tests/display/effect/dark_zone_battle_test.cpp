// The dark-zone battle replay as the result popup drives it: ships vanish
// with their side's HP and explode, come back with their attack and hit
// effects running again, repeat their attacks in real time, and skills play
// on each side's pivot aimed at the other side.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "display/effect/fx_ui_frame_data.h"
#include "display/fx/display_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"

namespace {

namespace D = Zov::Effect::EffectFrame::FrameData;
using ResultBattle = D::FxUiUiPopupDarkZoneResultBattle;
using Location = ResultBattle::Location;

// The replay's scene is built by hand rather than loaded from a template. The root stays inactive
// through SetUp, and each test switches it on itself, so waking and its first effects happen at a
// moment the test chooses.
class DarkZoneBattleTest : public ZovTest::DisplayFixture {
 protected:
  // The effect names registered here are the ones Ship() and the skill test ask for. The
  // pooled-effect hook is read only after the display manager has started, so the wrapper forwards
  // to whatever is in place by then.
  void SetUp() override {
    DisplayFixture::SetUp();
    ASSERT_TRUE(StartDisplayManager());
    for (const char* name : {"fx_atk", "fx_hit", "fx_boom", "fx_skill"})
      Engine::TemplateResources::Register(std::string("DisplayTest/") + name, Engine::TemplateBuilder(name).Make());
    // Every effect the replay asks for, in order, with the instance placed.
    auto pooled = Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect;
    // Forwards first, then records, so played[i] and placed[i] describe the same request as long
    // as both lists are cleared together.
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = [this, pooled](const std::string& name) {
      auto effect = pooled(name);
      played.push_back(name);
      placed.push_back(effect);
      return effect;
    };

    root = Engine::SceneObject::Create(ResultBattle::kEffectName);
    // Inactive before the component is added: the fleets, icons, pivots and camera assigned below
    // must all be in place when the replay wakes.
    root->SetActive(false);
    battle = root->AddComponent<ResultBattle>();
    battle->myFleet = Child("my_fleet");
    battle->enemyFleet = Child("enemy_fleet");
    // Five ships on the left and one on the right, so a loss of HP removes ships one by one on the
    // left, while the right side has a single ship to lose.
    for (int i = 0; i < 5; ++i) myShips.push_back(Ship(battle->myFleet, i));
    enemyShips.push_back(Ship(battle->enemyFleet, 0));
    battle->myFleetIcons = Child("my_icons")->transform();
    battle->enemyFleetIcons = Child("enemy_icons")->transform();
    // One icon for each ship, made in the same order, which lets a test compare ships and icons
    // against the same string of digits.
    for (int i = 0; i < 5; ++i) Child("icon" + std::to_string(i), battle->myFleetIcons->sceneObject());
    Child("icon0", battle->enemyFleetIcons->sceneObject());
    battle->myFleetIconsTween = battle->myFleetIcons->sceneObject()->AddComponent<Widgets::TweenPosition>();
    battle->enemyFleetIconsTween = battle->enemyFleetIcons->sceneObject()->AddComponent<Widgets::TweenPosition>();
    battle->myTriggerSkillPivot = Child("my_skill")->transform();
    battle->enemyTriggerSkillPivot = Child("enemy_skill")->transform();
    // The two fx_pivot children are set apart along x only, at -3 and 5. The aim from left to
    // right is therefore (8, 0, 0), which normalises to a forward of (1, 0, 0).
    Child("fx_pivot", battle->myTriggerSkillPivot->sceneObject())->transform()->localPosition({-3, 0, 0});
    Child("fx_pivot", battle->enemyTriggerSkillPivot->sceneObject())->transform()->localPosition({5, 0, 0});
    battle->effectCamera = Child("camera")->AddComponent<Engine::Camera>();
  }
  // Without a parent the object goes under root, so root must have been created before the first
  // call.
  Engine::Ref<Engine::SceneObject> Child(const std::string& name, Engine::Ref<Engine::SceneObject> parent = {}) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->SetParent((parent ? parent : root)->transform(), false);
    return o;
  }
  // The durations differ on purpose for the tests: an attack of 1 s repeats each second, while a
  // hit of 0 s plays a single time.
  Engine::Ref<D::FxUiUiPopupDarkZoneResultBattleShip> Ship(const Engine::Ref<Engine::SceneObject>& fleet, int i) {
    auto ship = Child("ship" + std::to_string(i), fleet)->AddComponent<D::FxUiUiPopupDarkZoneResultBattleShip>();
    ship->_attackEffectName = "fx_atk";
    ship->_attackEffectDuration = 1.0f;
    ship->_hitEffectName = "fx_hit";
    ship->_hitEffectDuration = 0.0f;
    ship->_explosionEffectName = "fx_boom";
    ship->_explosionEffectDuration = 1.5f;
    return ship;
  }
  // Counts requests since played was last cleared, not effects still on screen.
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& p : played) n += p == name;
    return n;
  }
  // One digit for each ship, first ship first: "01111" means that only the first is hidden. It
  // reads the ship's own flag, so the answer stays meaningful while the root is inactive.
  std::string Shown(const std::vector<Engine::Ref<D::FxUiUiPopupDarkZoneResultBattleShip>>& ships) const {
    std::string s;
    for (const auto& ship : ships) s += ship->sceneObject()->activeSelf() ? '1' : '0';
    return s;
  }
  // Covers the left side only, and reads the icons from the replay's own list rather than from the
  // scene.
  std::string IconsShown() const {
    std::string s;
    for (const auto& icon : battle->MyShipIcons()) s += icon->activeSelf() ? '1' : '0';
    return s;
  }

  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<ResultBattle> battle;
  std::vector<Engine::Ref<D::FxUiUiPopupDarkZoneResultBattleShip>> myShips, enemyShips;
  std::vector<std::string> played;
  std::vector<std::shared_ptr<Zov::Scene::Display::PooledEffect>> placed;
};

// Follows one replay through waking, being put away, Reset, Clear and destruction. The local
// reference to the texture is kept so that its state can still be asked for once the replay is
// gone.
TEST_F(DarkZoneBattleTest, WakingFilmsTheBattleIntoItsTextureAndHidesTheSkillPivots) {
  root->SetActive(true);
  auto texture = battle->EffectRenderTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 960);
  EXPECT_EQ(texture->height(), 1280);
  EXPECT_EQ(texture->depth, 24);
  EXPECT_TRUE(texture->IsCreated());
  EXPECT_EQ(battle->effectCamera->targetTexture, texture);
  EXPECT_TRUE(battle->effectCamera->enabled()) << "on while the replay is enabled";
  EXPECT_FALSE(battle->myTriggerSkillPivot->sceneObject()->activeSelf());
  EXPECT_FALSE(battle->enemyTriggerSkillPivot->sceneObject()->activeSelf());
  EXPECT_EQ(battle->MyShips().size(), 5u);
  EXPECT_EQ(battle->MyShipIcons().size(), 5u);

  // Put away: ships hidden, icons back, icon tweens at rest, camera off.
  battle->SetHp(Location::Left, 0);
  // Moved away from rest first; otherwise the later check for x = 0 would pass even if nothing put
  // the icons back.
  battle->myFleetIcons->localPosition({7, 7, 0});
  root->SetActive(false);
  EXPECT_EQ(Shown(myShips), "00000");
  EXPECT_EQ(IconsShown(), "11111");
  EXPECT_FLOAT_EQ(battle->myFleetIcons->localPosition().x, 0.0f);
  EXPECT_FALSE(battle->effectCamera->enabled());

  // The root is still inactive here, so Reset and Clear are seen to set the ships' and pivots' own
  // flags without the replay running.
  battle->Reset();
  EXPECT_EQ(Shown(myShips), "11111");
  EXPECT_TRUE(battle->enemyTriggerSkillPivot->sceneObject()->activeSelf());
  battle->Clear();
  EXPECT_EQ(Shown(myShips) + Shown(enemyShips), "000000");
  EXPECT_FALSE(battle->myTriggerSkillPivot->sceneObject()->activeSelf());

  // The frame step lets the destruction take effect before the texture is checked.
  Engine::Destroy(root);
  StepFrame();
  EXPECT_FALSE(texture->IsCreated()) << "released with its instance";
}

// Ships leave from the first to the last as the HP falls; each one hidden by
// a call explodes once, and one shown again starts its effects again.
TEST_F(DarkZoneBattleTest, ShipsFollowTheirSidesHp) {
  root->SetActive(true);
  EXPECT_EQ(Count("fx_atk"), 6) << "every ship's attack once at once";
  EXPECT_EQ(Count("fx_hit"), 6);
  // The explosions column is a running total. From 100 to 70 one ship goes (1), at 20 three more
  // (4), at 0 the last (5); going back to 100 hides none, so it stays 5.
  const struct {
    float hp;
    const char* shown;
    int explosions;
  } steps[] = {{100, "11111", 0}, {70, "01111", 1}, {20, "00001", 4}, {0, "00000", 5}, {100, "11111", 5}};
  // Every step starts from the state the one before left, so the order of the rows matters. The
  // first row repeats full HP and must change nothing.
  for (const auto& step : steps) {
    battle->SetHp(Location::Left, step.hp);
    EXPECT_EQ(Shown(myShips), step.shown) << step.hp;
    EXPECT_EQ(IconsShown(), step.shown) << step.hp;
    EXPECT_EQ(Count("fx_boom"), step.explosions) << step.hp;
  }
  // Six attacks from waking plus five from the return to 100 HP; the first row at 100 added none.
  EXPECT_EQ(Count("fx_atk"), 11) << "the five ships shown again attack again";
  EXPECT_EQ(Shown(enemyShips), "1") << "the other side is untouched";
  battle->SetHp(Location::Right, 0);
  EXPECT_EQ(Shown(enemyShips), "0");
  EXPECT_EQ(Count("fx_boom"), 6);
}

// Attacks repeat every duration in real time, also while the game is paused;
// a hit of duration 0 plays once; a hidden ship stops repeating.
TEST_F(DarkZoneBattleTest, AttacksRepeatInRealTimeWhileTheShipIsShown) {
  // Emptying the left side leaves the enemy ship as the only one attacking, and clearing played
  // drops the effects started by waking. With a 1 s duration, 2.1 s then holds the repeats at 1 s
  // and 2 s, with 0.1 s to spare.
  root->SetActive(true);
  battle->SetHp(Location::Left, 0);
  played.clear();
  Engine::FrameLoop::Main().MutableTime().timeScale = 0.0;
  RunFor(2.1);
  EXPECT_EQ(Count("fx_atk"), 2) << "the enemy ship's attacks, twice in 2 s of a paused game";
  EXPECT_EQ(Count("fx_hit"), 0) << "a hit of duration 0 never repeats";
  // Game time runs again before the replay is destroyed, so the silence checked afterwards cannot
  // be put down to the pause.
  Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
  Engine::Destroy(root);
  StepFrame();
  played.clear();
  RunFor(2.1);
  EXPECT_TRUE(played.empty()) << "nothing after the replay is gone";
}

TEST_F(DarkZoneBattleTest, SkillsPlayOnTheSidesPivotsAimedAtTheOtherSide) {
  root->SetActive(true);
  // Waking hides the skill pivots and Reset shows them again. The ships' own effects are then
  // cleared from both lists, so placed[0] to placed[2] are exactly the three skills.
  battle->Reset();
  placed.clear();
  played.clear();
  battle->TriggerSkillFromUser(Location::Left, "fx_skill", Location::Right);
  battle->TriggerSkillToTarget(Location::Left, "fx_skill", Location::Right);
  battle->TriggerSkillFromUser(Location::Right, "fx_skill");
  ASSERT_EQ(placed.size(), 3u);
  auto first = placed[0]->Target()->transform();
  auto second = placed[1]->Target()->transform();
  EXPECT_FLOAT_EQ(first->position().x, -3.0f) << "from the user's pivot";
  EXPECT_FLOAT_EQ(first->forward().x, 1.0f) << "aimed from the user's fx_pivot to the target's";
  // Only the place differs between the two calls: the second effect sits at x = 5 but still points
  // from the user's side to the target's, so its forward stays 1.
  EXPECT_FLOAT_EQ(second->position().x, 5.0f) << "on the target's pivot";
  EXPECT_FLOAT_EQ(second->forward().x, 1.0f);
  EXPECT_TRUE(battle->enemyFleetIconsTween->enabled()) << "the struck side's icons shake";
  EXPECT_FLOAT_EQ(battle->enemyFleetIconsTween->tweenFactor(), 0.0f) << "from their start";
  // A copy is needed because the ships go on attacking during the run, and their effects are
  // appended to placed.
  const std::vector<std::shared_ptr<Zov::Scene::Display::PooledEffect>> skills(placed.begin(), placed.end());
  // Checks on both sides of the 2 s limit: at 1.9 s all three are still out, at 2.1 s all are
  // back.
  RunFor(1.9);
  for (const auto& effect : skills) EXPECT_FALSE(effect->IsRestored());
  RunFor(0.2);
  for (const auto& effect : skills) EXPECT_TRUE(effect->IsRestored()) << "a skill lasts 2 s";
}

}  // namespace
