// The display manager's chains over the sample assets: a display row by name
// starts its particle definition and shows its screen effect, hands back a
// stop key and stops both; pooled effects placed by a template's behaviour
// on a target's pivots; and a return to the intro releases everything.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "display/construct/qn_construct_effect.h"
#include "display/fx/display_event.h"
#include "display/fx/fx_behavior.h"
#include "display/fx/particle_manager.h"
#include "display/fx/particle_emitter_template.h"
#include "display/fx/screen_effect_manager.h"
#include "display/memory/object_pool_manager.h"
#include "display/memory/template_resource_manager.h"
#include "display_fixture.h"
#include "platform/engine/animator.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"
#include "display/display_shaders.h"
#include "platform/engine/mesh.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/particle_system_renderer.h"
#include "platform/engine/transform.h"

namespace {

using Zov::Scene::Display::DisplayManager;
using Zov::Scene::Display::FX::ParticleManager;
using Zov::Utility::Memory::ObjectPoolManager;
using Zov::Utility::Memory::TemplateResourceManager;

// Starts a real display manager over the sample assets and adds a module at (10, 0, 5) with its
// pivot at (10, 2, 5). The height of 2 is what lets later tests tell an effect placed on the pivot
// from one placed on the module.
class DisplayManagerPlayTest : public ZovTest::DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    manager = StartDisplayManager();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use manager
    // without checking it.
    ASSERT_TRUE(manager);
    // A home-base module with the pivot its effects attach to.
    module = Engine::SceneObject::Create("module_factory");
    module->transform()->position(Engine::Vector3{10, 0, 5});
    pivot = Engine::SceneObject::Create("fx_pivot");
    pivot->transform()->SetParent(module->transform(), false);
    pivot->transform()->localPosition(Engine::Vector3{0, 2, 0});
  }
  // Finds the shared instance of a screen effect, the one Play shows and HideAllScreenEffect
  // hides; copies made by PlayNewScreenEffect are counted and stopped separately.
  Engine::Ref<Engine::SceneObject> ScreenEffect(const std::string& name) {
    return manager->screenEffectManager()->GetScreenEffect(name);
  }
  Engine::Ref<DisplayManager> manager;
  Engine::Ref<Engine::SceneObject> module;
  Engine::Ref<Engine::SceneObject> pivot;
};

TEST_F(DisplayManagerPlayTest, ADisplayStartsItsParticleOnThePivotAndItsScreenEffectAndStopsBoth) {
  // The module is passed as the parent, yet the particle lands on its child fx_pivot. The last
  // argument asks for a stop key, and the first one a new manager hands out is 1.
  const int32_t key = manager->Play("dm_lobby_module_build_complete", Engine::Vector3{}, module->transform(), true);
  EXPECT_EQ(key, 1);
  ASSERT_EQ(pivot->transform()->childCount(), 1) << "attached to the definition's attach node";
  auto effect = pivot->transform()->GetChild(0);
  // Searching from position 0 only matches a prefix, so the instance may carry a suffix after the
  // template's name.
  EXPECT_EQ(effect->sceneObject()->name().rfind("fx_lobby_module_build_complete_e01", 0), 0u);
  auto sparks = effect->Find("sparks")->GetComponent<Engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(sparks->startColor.colorMin.r, 0.4f) << "the definition's start colours";
  auto glow = effect->Find("glow")->GetComponent<Engine::ParticleSystemRenderer>();
  // The tint is set in the renderer's property block, so it belongs to this renderer alone; the
  // effect's root, outside the named subtree, has none.
  EXPECT_TRUE(glow->PropertyBlock().HasColor("_TintColor"));
  EXPECT_FALSE(effect->GetComponent<Engine::ParticleSystemRenderer>()->PropertyBlock().HasColor("_TintColor"))
      << "only the named subtree is tinted";
  ASSERT_TRUE(ScreenEffect("screen_flash_white"));
  EXPECT_TRUE(ScreenEffect("screen_flash_white")->activeSelf());

  // With false the stop is gradual for particles but not for the screen effect, which goes dark at
  // once. The instance stays on the pivot until its running particles have had time to end.
  manager->Stop(key, false);
  EXPECT_FALSE(ScreenEffect("screen_flash_white")->activeSelf());
  EXPECT_EQ(pivot->transform()->childCount(), 1) << "its particles finish first";
  // Long enough to outlast the stopped system's duration, after which the instance leaves the
  // pivot and its emitter is no longer registered.
  RunFor(2.1);
  EXPECT_EQ(pivot->transform()->childCount(), 0) << "removed after the stopped system's duration";
  EXPECT_EQ(ParticleManager::Instance()->RegisteredCount(), 0u);
  EXPECT_TRUE(log->Texts(Engine::LogLevel::Error).empty());
}

TEST_F(DisplayManagerPlayTest, PlayAnswersWithAKeyOrWhyThereIsNone) {
  // A positive answer is a key for Stop, 0 means that no key was asked for, and the named
  // constants say why there is none. The rows share one manager and run in order: dm_battle_hit
  // gets key 1 because no row before it used one up.
  struct Case {
    const char* display;
    bool useStop;
    int32_t expected;
  } cases[] = {
      {"dm_fieldmap_council_turret_attack", true, DisplayManager::NOT_NEED_KEY},  // its template ends by itself
      {"dm_fieldmap_council_turret_attack", false, 0},
      {"dm_screen_alarm", true, DisplayManager::NOT_NEED_KEY},  // a screen effect only
      {"dm_battle_hit", true, 1},                                // a battle row, after the others
      {"dm_missing", true, DisplayManager::NOT_FILE},
      {"", true, DisplayManager::NOT_FILE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(manager->Play(c.display, Engine::Vector3{1, 2, 3}, Engine::Ref<Engine::Transform>(), c.useStop), c.expected)
        << c.display << (c.useStop ? " with a stop key" : "");
  }
  EXPECT_TRUE(ScreenEffect("screen_alarm_red")->activeSelf());
  EXPECT_EQ(manager->StopKeyCount(), 1u);
  // The self-ending effects end by themselves, unregistered.
  auto root = ParticleManager::Instance()->RootTransform();
  // Three effects stand under the root: the turret attack twice and the battle hit once. The alarm
  // is a screen effect only, and the missing names start nothing.
  EXPECT_EQ(root->childCount(), 3);
  RunFor(1.5);
  EXPECT_EQ(root->childCount(), 1) << "only the registered battle hit is left";
  EXPECT_EQ(log->Texts(Engine::LogLevel::Error), std::vector<std::string>());
}

TEST_F(DisplayManagerPlayTest, KeysCountFrom1AndWrapAfterTheLargestToOne) {
  // From 2147483645 the next key is 2147483646, one below the 32-bit maximum, and the one after it
  // is 1. The wrap skips 0, which Play returns when no key was asked for, and avoids a signed
  // overflow.
  manager->SetLastDisplayKey(2147483645);
  EXPECT_EQ(manager->GetNewDisplayKey(), 2147483646);
  EXPECT_EQ(manager->GetNewDisplayKey(), 1);
  auto particles = ParticleManager::Instance();
  // Emitter keys have a counter of their own, which wraps at the same value.
  particles->SetLastEmitterKey(2147483646);
  EXPECT_EQ(particles->GetNewEmitterKey(), 1);
}

TEST_F(DisplayManagerPlayTest, ABadParticleDefinitionIsLoggedAndSkipped) {
  // Cut off inside an array, so it does not parse. The fixture looks in texts before the sample
  // assets, which lets a test supply a definition under any name.
  texts["ps_broken"] = "{\"ID\": \"ps_broken\", \"PrefabName\": [1, 2";
  // This one parses, but its template exists nowhere, so the start gets further than the broken
  // definition before it fails.
  texts["ps_no_template"] = R"({"ID": "ps_no_template", "PrefabName": "fx_nowhere"})";
  auto particles = ParticleManager::Instance();
  // All three failures return the same code; the log is what tells an unreadable definition from a
  // missing template.
  EXPECT_EQ(particles->OnEffectStart("ps_broken", Engine::Vector3{}, {}), ParticleManager::NOT_FILE);
  EXPECT_TRUE(log->Has("ParticleManager: the particle definition ps_broken does not read"));
  EXPECT_EQ(particles->OnEffectStart("ps_absent", Engine::Vector3{}, {}), ParticleManager::NOT_FILE);
  EXPECT_EQ(particles->OnEffectStart("ps_no_template", Engine::Vector3{}, {}), ParticleManager::NOT_FILE);
  EXPECT_TRUE(log->Has("File not found : fx_nowhere"));
  // The records lent for the failed starts are all back.
  EXPECT_EQ(ObjectPoolManager::Instance()->EmitterPool()->IdleCount(), ObjectPoolManager::kEmitterPoolSize);
  // The good definitions still play.
  EXPECT_GT(particles->OnEffectStart("ps_battle_hit", Engine::Vector3{}, {}), 0);
}

// A scaled start scales every start size the particle tool exports: a size
// drawn between two constants becomes one constant, its upper one scaled.
TEST_F(DisplayManagerPlayTest, AScaledParticleScalesEveryKindOfStartSize) {
  // Three systems cover the forms a start size can take: one constant on the root, a range between
  // two constants on "random", and separate axes on "axes".
  Engine::TemplateBuilder fx("fx_scaled");
  fx.Add<Engine::ParticleSystem>({{"startSize", 0.5}, {"startSpeed", 2.0}});
  fx.Child(Engine::TemplateBuilder("random").Add<Engine::ParticleSystem>(
      {{"startSizeRandomBetweenConstants", true}, {"startSizeConstantMin", 1.0}, {"startSizeConstantMax", 3.0}}));
  fx.Child(Engine::TemplateBuilder("axes").Add<Engine::ParticleSystem>(
      {{"startSize3D", true}, {"startSizeX", 1.0}, {"startSizeY", 2.0}, {"startSizeZ", 4.0}}));
  Engine::TemplateResources::Register("DisplayTest/fx_scaled", fx.Make());
  texts["ps_scaled"] = R"({"ID": "ps_scaled", "PrefabName": "fx_scaled", "Scale": {"x": 2, "y": 2}})";
  auto particles = ParticleManager::Instance();
  const int32_t key = particles->OnEffectStart("ps_scaled", Engine::Vector3{}, {});
  ASSERT_GT(key, 0);
  // The emitter key leads back to the running record, and _template there is the live instance,
  // whose values may differ from those of the registered template.
  auto instance = particles->FindTemplates(key)->_template;
  ASSERT_TRUE(instance);
  EXPECT_FLOAT_EQ(instance->transform()->localScale().x, 2.0f);
  auto root = instance->GetComponent<Engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(root->startSize, 1.0f);
  // The speed grows with the size, 2.0 to 4.0, so particles twice as large also travel twice as
  // far.
  EXPECT_FLOAT_EQ(root->startSpeed, 4.0f);
  auto random = instance->transform()->Find("random")->GetComponent<Engine::ParticleSystem>();
  EXPECT_FALSE(random->startSizeRandomBetweenConstants) << "a constant now";
  // The upper constant is 3, so the scaled size is 3 * 2 = 6; the lower constant of 1 plays no
  // part any more.
  EXPECT_FLOAT_EQ(random->startSize, 6.0f);
  auto axes = instance->transform()->Find("axes")->GetComponent<Engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(axes->startSizeX, 2.0f);
  // The definition's scale names x and y only, yet z goes from 4 to 8: the missing z does not hold
  // this axis back.
  EXPECT_FLOAT_EQ(axes->startSizeZ, 8.0f);
}

TEST_F(DisplayManagerPlayTest, ReturningToTheIntroReleasesDisplaysParticlesAndPools) {
  ASSERT_GT(manager->Play("dm_lobby_module_build_complete", Engine::Vector3{}, module->transform(), true), 0);
  // Played without a parent, so unlike the first display it is not attached to the module; the
  // release has to reach both.
  ASSERT_GT(manager->Play("dm_battle_hit", Engine::Vector3{}, {}, true), 0);
  // Kept across the release on purpose: an engine reference tests false once its object is
  // destroyed, which is how the parking object's end is seen below.
  auto parking = ObjectPoolManager::Instance()->PoolSceneObject;
  ASSERT_TRUE(parking);
  EXPECT_EQ(TemplateResourceManager::Instance()->CachedCount(), 2u);

  // The return to the intro arrives as a record through the data store, and its effects are
  // checked after one stepped frame.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToIntroScene>()});
  StepFrame();
  EXPECT_EQ(manager->StopKeyCount(), 0u);
  EXPECT_FALSE(ScreenEffect("screen_flash_white")->activeSelf());
  EXPECT_EQ(pivot->transform()->childCount(), 0) << "the attached effect went with the release";
  EXPECT_FALSE(parking) << "the parking object and its cached templates are gone";
  EXPECT_FALSE(ObjectPoolManager::IsValid());
  EXPECT_FALSE(ParticleManager::IsValid());
  EXPECT_EQ(TemplateResourceManager::Instance()->CachedCount(), 0u);
  EXPECT_TRUE(DisplayManager::IsValid()) << "the display manager itself stays";

  // The next use builds everything again; the patch scene releases too.
  EXPECT_EQ(manager->Play("dm_battle_hit", Engine::Vector3{}, {}, true), 3);
  EXPECT_TRUE(ObjectPoolManager::Instance()->PoolSceneObject);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToPatchScene>()});
  StepFrame();
  EXPECT_EQ(manager->StopKeyCount(), 0u);
  EXPECT_FALSE(ParticleManager::IsValid());
}

// A template placed by its behaviour on every pivot of a target.
TEST_F(DisplayManagerPlayTest, PlayEffectBehaviorPlacesOnTheTargetsPivots) {
  Engine::TemplateBuilder multi("fx_fieldmap_hit_multi");
  // With IsMultiplePivot set, each node named fx_hit gets its own copy. The loose template below
  // leaves the flag out and is placed once.
  multi.Add<Zov::Scene::Display::FX::FxBehavior>(
      {{"Pivot", "fx_hit"}, {"IsMultiplePivot", true}, {"IsAttachToPivot", true}, {"LifeTime", 1.0}});
  Engine::TemplateResources::Register("DisplayTest/fx_fieldmap_hit_multi", multi.Make());
  Engine::TemplateBuilder loose("fx_fieldmap_hit_loose");
  loose.Add<Zov::Scene::Display::FX::FxBehavior>(
      {{"Pivot", "fx_hit"}, {"IsAttachToPivot", false}, {"LocalScale", Engine::Vector3{1, 2, 3}}});
  Engine::TemplateResources::Register("DisplayTest/fx_fieldmap_hit_loose", loose.Make());

  auto ship = Engine::SceneObject::Create("ship");
  std::vector<Engine::Ref<Engine::SceneObject>> hits;
  for (int i = 0; i < 3; ++i) {
    hits.push_back(Engine::SceneObject::Create("fx_hit"));
    hits.back()->transform()->SetParent(ship->transform(), false);
  }
  // Only the first pivot is scaled. The loose copy ends at (1, 2, 3) * 2 = (2, 4, 6), which also
  // shows that it was placed from the first of the three.
  hits[0]->transform()->localScale(Engine::Vector3{2, 2, 2});

  std::vector<DisplayManager::PooledPtr> placed;
  // The lifetime of -1 leaves the choice to the behaviour, whose LifeTime is 1.0, so the copies
  // are gone after 1.1 seconds.
  manager->PlayEffectBehavior("fx_fieldmap_hit_multi", ship, -1.0f, &placed);
  ASSERT_EQ(placed.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[i]->transform()->childCount(), 1) << i;
  RunFor(1.1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[i]->transform()->childCount(), 0) << "given back after the lifetime";

  // The call appends to the list it is given, so the old handles are cleared before counting
  // again.
  placed.clear();
  manager->PlayEffectBehavior("fx_fieldmap_hit_loose", ship, -1.0f, &placed);
  ASSERT_EQ(placed.size(), 1u);
  auto instance = placed[0]->Target();
  // Comparing parents is what shows the difference here, since an unattached copy may still stand
  // where the pivot is.
  EXPECT_FALSE(instance->transform()->parent() == hits[0]->transform()) << "not attached";
  const Engine::Vector3 scale = instance->transform()->localScale();
  EXPECT_FLOAT_EQ(scale.x, 2.0f);
  EXPECT_FLOAT_EQ(scale.z, 6.0f) << "the pivot's world scale times the behaviour's";

  // Without a behaviour: on "fx_pivot", or the target itself when it has none.
  Engine::TemplateResources::Register("DisplayTest/fx_plain", Engine::TemplateBuilder("fx_plain").Make());
  placed.clear();
  manager->PlayEffectBehavior("fx_plain", module, -1.0f, &placed);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_FLOAT_EQ(placed[0]->Target()->transform()->position().y, 2.0f) << "at the module's fx_pivot";
}

// Most callers drop the handle PlayEffect returns: the lifetime alone must
// bring the effect back to its pool.
TEST_F(DisplayManagerPlayTest, ATimedEffectWhoseHandleIsDroppedStillGoesBackToItsPool) {
  Engine::TemplateResources::Register("DisplayTest/fx_timed", Engine::TemplateBuilder("fx_timed").Make());
  // The returned handle is a temporary that dies at the end of this statement; just the scene
  // object is kept. If the handle were the only owner of the loan, the effect could end early or
  // never get back to its pool.
  Engine::Ref<Engine::SceneObject> instance = manager->PlayEffect("fx_timed", module->transform(), 1.0f)->Target();
  ASSERT_TRUE(instance);
  EXPECT_TRUE(instance->transform()->parent() == module->transform());
  RunFor(0.5);
  EXPECT_TRUE(instance->activeSelf()) << "still playing within its lifetime";
  // 0.5 + 0.6 makes 1.1 seconds, just past the lifetime of 1.0, so the first check falls inside it
  // and the second after it.
  RunFor(0.6);
  EXPECT_FALSE(instance->activeSelf());
  // The pool lends its objects, so a count of 1 means that the one instance made is waiting to be
  // lent again.
  EXPECT_EQ(pools["fx_timed"]->PooledObjectCount(), 1) << "back in its pool";
  EXPECT_TRUE(instance->transform()->parent() == manager->transform()) << "waits under the manager";
}

namespace {
// A target that has no node for any pivot.
class NoPivotTarget : public Zov::Scene::Display::FX::IFxBehaviorTarget {
 public:
  explicit NoPivotTarget(Engine::Ref<Engine::Transform> own) : own_(std::move(own)) {}
  Engine::Ref<Engine::Transform> transform() const override { return own_; }
  // Answers with a null node, and the list form below returns false and adds nothing, so neither a
  // single nor a multiple pivot can be found.
  Engine::Ref<Engine::Transform> GetPivot(const std::string&) override { return {}; }
  bool GetAllPivots(const std::string&, std::vector<Engine::Ref<Engine::Transform>>&) override { return false; }

 private:
  Engine::Ref<Engine::Transform> own_;
};
}  // namespace

TEST_F(DisplayManagerPlayTest, PlayEffectBehaviorTakesComponentTargetsAForcedForwardAndGivesBackWhatItCannotPlace) {
  Engine::TemplateResources::Register("DisplayTest/fx_plain", Engine::TemplateBuilder("fx_plain").Make());
  std::vector<DisplayManager::PooledPtr> placed;

  // No pivot to place on: the instance goes straight back to its pool.
  NoPivotTarget nowhere(module->transform());
  // The target does have a valid transform, but nothing is placed on it. The instance was already
  // taken from the pool by then, so it has to be returned and not just dropped.
  manager->PlayEffectBehavior("fx_plain", nowhere, -1.0f, &placed, Engine::Vector3{});
  EXPECT_TRUE(placed.empty());
  EXPECT_EQ(pools["fx_plain"]->PooledObjectCount(), 1) << "not lost to the pool";

  // A forced forward direction, with and without a lifetime.
  manager->PlayEffectBehavior("fx_plain", module, Engine::Vector3{1, 0, 0}, &placed);
  ASSERT_EQ(placed.size(), 1u);
  // The direction is turned into a rotation and read back as a vector, so it is compared with a
  // small tolerance and not for equality.
  const Engine::Vector3 forward = placed[0]->Target()->transform()->forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4);
  manager->PlayEffectBehavior("fx_plain", module, 1.0f, Engine::Vector3{0, 0, -1}, &placed);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_NEAR(placed[1]->Target()->transform()->forward().z, -1.0f, 1e-4);

  // A component as the target: its object's pivots.
  Engine::Ref<Engine::Component> component = module->transform();
  manager->PlayEffectBehavior("fx_plain", component, 1.0f, &placed);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_FLOAT_EQ(placed[2]->Target()->transform()->position().y, 2.0f) << "at the module's fx_pivot";
  RunFor(1.1);
  // The handle is still in the list, but its Target is empty once the object has gone back, so
  // whoever keeps a handle must test Target before using it.
  EXPECT_FALSE(placed[1]->Target()) << "given back after its lifetime";
  EXPECT_FALSE(placed[2]->Target());
  EXPECT_TRUE(placed[0]->Target()) << "no lifetime: its holder gives it back";
}

// A template that keeps its own rotation ignores a forced direction.
TEST_F(DisplayManagerPlayTest, AForcedForwardLeavesATemplateThatKeepsItsOwnRotationAlone) {
  Engine::TemplateBuilder fixed("fx_fixed_turn");
  fixed.Add<Zov::Scene::Display::FX::FxBehavior>(
      {{"Pivot", "fx_pivot"}, {"IsAttachToPivot", false}, {"NoRotationByPivot", true},
       {"LocalRotation", Engine::Vector3{0, 90, 0}}});
  Engine::TemplateResources::Register("DisplayTest/fx_fixed_turn", fixed.Make());
  // Each possible source of the rotation gives a different forward: the template's own 90 degrees
  // (1, 0, 0), the pivot's 45 about (0.71, 0, 0.71), the forced one (0, 0, -1). Adding the first
  // two would give about (0.71, 0, -0.71), so x = 1 with z = 0 fits just the first.
  pivot->transform()->rotation(Engine::Quaternion::Euler(0, 45, 0));
  std::vector<DisplayManager::PooledPtr> placed;
  manager->PlayEffectBehavior("fx_fixed_turn", module, Engine::Vector3{0, 0, -1}, &placed);
  ASSERT_EQ(placed.size(), 1u);
  const Engine::Vector3 forward = placed[0]->Target()->transform()->forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4) << "its own 90 degrees, neither the pivot's 45 nor the forced direction";
  EXPECT_NEAR(forward.z, 0.0f, 1e-4);
}

TEST_F(DisplayManagerPlayTest, TouchEffectsAreTakenOverOldestFirstAndScreenCopiesStopByKey) {
  auto* screens = manager->screenEffectManager();
  ASSERT_EQ(screens->TouchEffects().size(), 3u);
  // Four taps for three effects, at x = 0, 1, 2 and 3. The fourth finds no unused effect and takes
  // the first entry, whose x becomes 3.
  for (int i = 0; i < 4; ++i) {
    manager->PlayScreenTouch(Engine::Vector3{static_cast<float>(i), 0, 0});
    // The step gives each tap its own start time; without it the taps would tie and there would be
    // no oldest one to choose.
    StepFrame(0.05);
  }
  const auto& first = screens->TouchEffects()[0]._sceneObject;
  EXPECT_EQ(first->name(), "fx_screentouch3") << "the fourth tap restarts the one started longest ago";
  EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 3.0f);
  RunFor(1.0);
  for (const auto& touch : screens->TouchEffects()) EXPECT_FALSE(touch._sceneObject->activeSelf()) << "each ends itself";

  auto anchor = Engine::SceneObject::Create("anchor");
  anchor->transform()->position(Engine::Vector3{4, 4, 4});
  // With a parent the position is ignored: (9, 9, 9) does not show up, and the copy sits at the
  // anchor's origin. The next call has no parent and passes a position to stand at.
  const int32_t a = screens->PlayNewScreenEffect("screen_alarm_red", anchor->transform(), Engine::Vector3{9, 9, 9}, nullptr);
  const int32_t b = screens->PlayNewScreenEffect("screen_alarm_red", {}, Engine::Vector3{1, 2, 3}, nullptr);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  ASSERT_EQ(anchor->transform()->childCount(), 1);
  EXPECT_FLOAT_EQ(anchor->transform()->GetChild(0)->localPosition().x, 0.0f) << "at the parent's origin";
  screens->HideAllScreenEffect();
  EXPECT_TRUE(anchor->transform()->GetChild(0)->sceneObject()->activeSelf()) << "copies are not hidden with the shared ones";
  screens->StopNewScreenEffect(a);
  // The stopped copy is looked for after a frame, when its removal from the anchor is complete.
  StepFrame();
  EXPECT_EQ(anchor->transform()->childCount(), 0);
  EXPECT_EQ(screens->PlayNewScreenEffect("screen_missing", {}, Engine::Vector3{}, nullptr), -1);
  EXPECT_TRUE(log->Contains("[ScreenEffectManager] GetOrLoadScreenEffect : <color=yellow>screen_missing</color>"));
}

// A screen effect that ends itself: shown twice it is not restarted; its 2D
// copies get no key, stand at z 0, and call their end callback once.
TEST_F(DisplayManagerPlayTest, ASelfEndingScreenEffectRunsOnceAndItsCopiesEndThemselves) {
  Engine::TemplateResources::Register(
      "DisplayTest/screen_banner",
      Engine::TemplateBuilder("screen_banner")
          .Add<Zov::Scene::Display::FX::AutoDestructEffect>({{"_LifeTime", 0.3}, {"_Disable", true}})
          .Make());
  auto* screens = manager->screenEffectManager();
  auto shared = screens->ShowScreenEffect("screen_banner");
  ASSERT_TRUE(shared);
  RunFor(0.2);
  // The lifetime is 0.3. The check at 0.2 + 0.15 = 0.35 seconds lies past the end of the first
  // show, but would be only 0.15 into a restarted one.
  EXPECT_EQ(screens->ShowScreenEffect("screen_banner"), shared);
  RunFor(0.15);
  EXPECT_FALSE(shared->activeSelf()) << "the second show did not restart its lifetime";

  int ended = 0;
  // Here -1 does not mean failure: the copy plays, but it ends itself, so there is no key to stop
  // it by and no entry among the running copies.
  EXPECT_EQ(screens->PlayNewScreenEffect("screen_banner", {}, Engine::Vector3{1, 2, 3}, [&ended] { ++ended; }), -1);
  EXPECT_EQ(screens->RunningCopies(), 0u);
  // The search finds active objects only, which is why the hidden shared instance is not counted.
  const auto running = Engine::FindObjectsOfType<Zov::Scene::Display::FX::AutoDestructEffect>();
  ASSERT_EQ(running.size(), 1u) << "the copy; the shared one stays hidden";
  EXPECT_NE(running[0]->sceneObject(), shared);
  EXPECT_EQ(running[0]->transform()->localPosition(), (Engine::Vector3{1, 2, 0}));
  // Longer than the lifetime by 0.2 seconds, so a callback that fired again after the end would
  // raise the count above 1.
  RunFor(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Engine::FindObjectsOfType<Zov::Scene::Display::FX::AutoDestructEffect>().empty());
}

TEST_F(DisplayManagerPlayTest, CachedTemplatesExpireAtTheStepAfterOneThatMeasuredOverTenMinutes) {
  auto cache = TemplateResourceManager::Instance();
  // Each request returns a separate active copy made from one parked template. The two share a
  // name but not an instance id, and the bundle is asked once.
  auto first = cache->CreateTemplate(20, "fx_fieldmap_battle_hit_e01", 0);
  auto second = cache->CreateTemplate(20, "fx_fieldmap_battle_hit_e01", 0);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.InstanceId(), second.InstanceId());
  EXPECT_EQ(first->name(), second->name());
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(bundleLoads.size(), 1u) << "loaded once";
  EXPECT_FLOAT_EQ(ObjectPoolManager::Instance()->PoolSceneObjectTransform->position().x, -1024.0f);

  // The cache is stepped by hand: one OnUpdate measures how old an entry is, and a later one
  // removes it if the measured age was over 600 seconds.
  RunFor(600.5, 0.25);
  cache->OnUpdate(0);
  EXPECT_TRUE(cache->IsCached("fx_fieldmap_battle_hit_e01")) << "that step only measures";
  // Asking for the template between the two steps does not renew it: the age already measured
  // decides, and the next step removes the entry anyway.
  cache->CreateTemplate(20, "fx_fieldmap_battle_hit_e01", 0);  // a request between the steps
  cache->OnUpdate(0);
  EXPECT_FALSE(cache->IsCached("fx_fieldmap_battle_hit_e01"));
  cache->CreateTemplate(20, "fx_fieldmap_battle_hit_e01", 0);
  EXPECT_EQ(bundleLoads.size(), 2u) << "loaded again";
}

TEST_F(DisplayManagerPlayTest, ACachedTemplateMeasuredAtExactlyTenMinutesStays) {
  auto cache = TemplateResourceManager::Instance();
  ASSERT_TRUE(cache->CreateTemplate(20, "fx_fieldmap_battle_hit_e01", 0));
  // 0.25 has an exact binary form, so 2400 steps add up to 600 without rounding. A step of 0.1
  // could drift past the limit and hide whether the comparison is strict.
  RunFor(600, 0.25);
  cache->OnUpdate(0);
  // The second call matters: removal comes one step after measuring, so a single call would leave
  // the entry in place at any age.
  cache->OnUpdate(0);
  EXPECT_TRUE(cache->IsCached("fx_fieldmap_battle_hit_e01")) << "600 s is not over the life time";
  // One more step brings the age to 600.25 seconds, the first value over the limit with this step
  // size.
  RunFor(0.25, 0.25);
  cache->OnUpdate(0);
  cache->OnUpdate(0);
  EXPECT_FALSE(cache->IsCached("fx_fieldmap_battle_hit_e01"));
}

// Nothing is remembered of a template that did not load, nor of one whose
// parked instance went: the next request loads it again.
TEST_F(DisplayManagerPlayTest, ATemplateThatFailedOrWhoseParkedInstanceWentLoadsAgain) {
  auto cache = TemplateResourceManager::Instance();
  // The failed request must leave no entry behind; a remembered failure would keep the template
  // registered below from being found.
  EXPECT_FALSE(cache->CreateTemplate(20, "fx_late", 0));
  EXPECT_TRUE(log->Has("File not found : fx_late"));
  EXPECT_FALSE(cache->IsCached("fx_late"));
  Engine::TemplateResources::Register("DisplayTest/fx_late", Engine::TemplateBuilder("fx_late").Make());
  auto copy = cache->CreateTemplate(20, "fx_late", 0);
  ASSERT_TRUE(copy);

  auto parking = ObjectPoolManager::Instance()->PoolSceneObjectTransform;
  ASSERT_TRUE(parking);
  auto parked = parking->Find(copy->name());
  ASSERT_TRUE(parked) << "parked under the pool's object, named as its copies";
  // Destroys the parked original behind the cache's back. The cache then holds a dead reference,
  // which the next request has to notice instead of copying from it.
  Engine::Destroy(parked->sceneObject());
  StepFrame();
  auto again = cache->CreateTemplate(20, "fx_late", 0);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->activeSelf());
  // Three loads: the failed request, the first good one, and the one after the parked instance was
  // destroyed.
  EXPECT_EQ(std::count(bundleLoads.begin(), bundleLoads.end(), "20/fx_late"), 3);
}

// A module's animation keys its displays: the animator calls the display
// event by name at the keyed times of its state.
TEST_F(DisplayManagerPlayTest, AnimationEventsPlayAndStopTheObjectsDisplays) {
  auto animator = module->AddComponent<Engine::Animator>();
  auto state = module->AddComponent<Engine::AnimatorState>();
  state->stateName = "upgrade";
  state->length = 2.0f;
  // Adds one event to the "upgrade" state. The state name must match the one the animator plays,
  // and the function is found by its name as text, so a misspelt name would not be caught by the
  // compiler.
  auto key = [&](float time, const char* fn, const char* arg) {
    auto k = module->AddComponent<Engine::AnimationEventKey>();
    k->stateName = "upgrade";
    k->time = time;
    k->functionName = fn;
    k->stringParameter = arg;
  };
  key(0.1f, "Event_PlayDisplay", "dm_lobby_module_upgrade");
  key(0.2f, "Event_PlayDisplayOne", "dm_lobby_module_upgrade");  // already playing: kept
  key(1.0f, "Event_StopDisplay", "dm_lobby_module_upgrade");
  key(1.5f, "Event_PlayDisplay", "dm_missing");
  auto events = module->AddComponent<Zov::Scene::Display::DisplayEvent>();
  // Switched on so that the missing display keyed at 1.5 seconds is written to the log, where the
  // last check looks for it.
  events->ToolMode = true;

  animator->Play("upgrade");
  // The runs end at 0.3, 1.1 and 1.6 seconds, each just after the keys it covers: both plays, the
  // stop, and the missing display. All lie within the state's length of 2.
  RunFor(0.3);
  EXPECT_EQ(pivot->transform()->childCount(), 1);
  // One display, although two keys asked for it by 0.3 seconds: Event_PlayDisplayOne does not
  // start a second copy of one that is running.
  EXPECT_EQ(events->PlayingCount(), 1u);
  RunFor(0.8);
  EXPECT_EQ(pivot->transform()->childCount(), 0) << "stopped at once by its key";
  RunFor(0.5);
  EXPECT_TRUE(log->Contains("dm_missing")) << "a missing display is reported in the tools";
}

}  // namespace

namespace {

// The particles measure their distance from the current game mode's camera,
// read every frame; without a mode or camera the last position stays.
TEST_F(DisplayManagerPlayTest, TheParticleManagerFollowsTheGameModesCamera) {
  ASSERT_GT(manager->Play("dm_lobby_module_build_complete", Engine::Vector3{}, module->transform(), true), 0);
  auto particles = ParticleManager::Instance();
  ASSERT_TRUE(particles);
  // The fixture's camera seam returns this optional, so assigning it moves the camera and
  // resetting it makes the seam answer that there is none.
  cameraPosition = Engine::Vector3{3, 40, -12};
  StepFrame();
  EXPECT_FLOAT_EQ(particles->CameraPos().y, 40.0f);
  cameraPosition.reset();
  StepFrame();
  // Still the z of the last known position; falling back to the origin would suddenly change the
  // distance measured for each particle.
  EXPECT_FLOAT_EQ(particles->CameraPos().z, -12.0f) << "kept while no camera is there";
}

}  // namespace

namespace {

// A module's construction look: set on every effect of its subtree by an
// animation event, held back while the module is selected, and restored (or
// brought to the last status asked for) when it is deselected.
TEST_F(DisplayManagerPlayTest, ConstructionEffectsFollowTheModulesEventsAndSelection) {
  using Status = QNStructureConstructEffect::ConstructStatus;
  // The looks switch the objects' own renderers, found at their first frame.
  Zov::Scene::Display::RegisterBuiltInShaders();
  // Both objects get a renderer with the structure shader before the effects are added, so there
  // is something to find in the first frame.
  for (const auto& object : {module, pivot}) {
    object->AddComponent<Engine::MeshRenderer>()->material =
        Engine::Material(Engine::Shader::Find("QN Shader/Structure Shader"));
  }
  auto own = module->AddComponent<QNStructureConstructEffect>();
  auto inner = pivot->AddComponent<QNStructureConstructEffect>();
  // Steps the effects' first frame while both are enabled; the inner one is switched off only
  // after that, to show that the event turns it on again.
  StepFrame();
  inner->enabled(false);
  auto animator = module->AddComponent<Engine::Animator>();
  auto state = module->AddComponent<Engine::AnimatorState>();
  state->stateName = "build";
  state->length = 1.0f;
  auto key = module->AddComponent<Engine::AnimationEventKey>();
  key->stateName = "build";
  key->time = 0.1f;
  key->functionName = "Event_ConstructEffectAll";
  // An animation event carries a plain integer, so the status is cast here and has to be turned
  // back into a status by the receiver.
  key->intParameter = static_cast<int>(Status::Constructing);
  auto events = module->AddComponent<Zov::Scene::Display::DisplayEvent>();
  EXPECT_EQ(events->getConstructStatus(), Status::None) << "nothing collected yet";

  animator->Play("build");
  // Runs past the key at 0.1 seconds. The event sits on the module, yet it also reaches the effect
  // on the pivot below it.
  RunFor(0.2);
  EXPECT_EQ(own->constructStatus, Status::Constructing);
  EXPECT_EQ(inner->constructStatus, Status::Constructing);
  EXPECT_TRUE(inner->enabled()) << "a disabled effect is switched on";

  // Selecting puts the selection look on the effects but remembers the status they had,
  // Constructing, so that deselecting can bring it back.
  events->OnSelect(true);
  EXPECT_EQ(own->constructStatus, Status::ModuleSelect);
  events->OnSelect(false);
  EXPECT_EQ(own->constructStatus, Status::Constructing) << "the status from before the selection";

  events->OnSelect(true);
  // Asked for during a selection, so the status is only noted. Deselecting then applies
  // ConstructComplete instead of going back to Constructing, which was in force before the
  // selection.
  events->Event_ConstructEffectAll(Status::ConstructComplete);
  EXPECT_EQ(inner->constructStatus, Status::ModuleSelect) << "held back while selected";
  events->OnSelect(false);
  EXPECT_EQ(inner->constructStatus, Status::ConstructComplete) << "the last status asked for";

  // 42 matches no listed status. An empty tempMaterial means that no substitute look is in force,
  // so the wrong value falls back to the object's own material and is reported in the log.
  events->OnSelectStatus(static_cast<Status>(42));
  EXPECT_FALSE(own->tempMaterial.has_value()) << "a status outside the list gives the normal look";
  EXPECT_TRUE(log->Contains("building status is wrong"));
}

}  // namespace
