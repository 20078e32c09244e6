// The components effect templates carry: a self-ending effect that
// deactivates (to be shown again) or destroys itself after its lifetime or
// once its particles are gone, and the pivots of a target, looked up once
// per name.
#include "display/fx/fx_behavior.h"

#include <gtest/gtest.h>

#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Display::FX::AutoDestructEffect;
using Zov::Scene::Display::FX::FxBehaviorTarget;

class FxBehaviorTest : public ZovTest::LoopFixture {
 protected:
  static Engine::Ref<Engine::SceneObject> Child(const Engine::Ref<Engine::SceneObject>& parent, const std::string& name) {
    auto child = Engine::SceneObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }
};

TEST_F(FxBehaviorTest, ADeactivatingEffectEndsAfterItsLifetimeReadyToPlayAgainFromWhenItIsEnabled) {
  auto fx = Engine::SceneObject::Create("fx_screentouch0");
  auto self = fx->AddComponent<AutoDestructEffect>();
  self->_LifeTime = 0.5f;
  self->_Disable = true;
  auto own = fx->AddComponent<Widgets::TweenScale>();
  auto below = Child(fx, "glow")->AddComponent<Widgets::TweenScale>();
  int ended = 0;
  self->SetEndCallBack([&ended] { ++ended; });
  StepFrame();
  own->enabled(false);
  own->tweenFactor(0.7f);
  below->enabled(false);
  below->tweenFactor(0.7f);

  RunFor(0.44);
  EXPECT_TRUE(fx->activeSelf()) << "still within its lifetime";
  RunFor(0.1);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(own->enabled()) << "its own tweeners are reset and enabled";
  EXPECT_FLOAT_EQ(own->tweenFactor(), 0.0f);
  EXPECT_FALSE(below->enabled()) << "a child's are not";
  EXPECT_FLOAT_EQ(below->tweenFactor(), 0.7f);

  // Shown again much later: the lifetime counts from the enabling, and the
  // end callback, used up, is not called again.
  RunFor(3.0);
  fx->SetActive(true);
  RunFor(0.44);
  EXPECT_TRUE(fx->activeSelf());
  RunFor(0.1);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(ended, 1);
}

TEST_F(FxBehaviorTest, AZeroLifetimeEndsOnTheFirstFrameInWhichTimeHasPassed) {
  auto holder = Engine::SceneObject::Create("holder");
  auto fx = Child(holder, "fx_hit");
  fx->AddComponent<AutoDestructEffect>()->_LifeTime = 0.0f;
  StepFrame();
  EXPECT_TRUE(fx) << "no time has passed since it started";
  StepFrame();
  EXPECT_FALSE(fx) << "destroyed";
  EXPECT_EQ(holder->transform()->childCount(), 0) << "detached from its parent first";
}

// With _AllParticleFinish the end of the lifetime only stops the particle
// system (the one on the object, else on its first child that has one); the
// effect ends when the last particle is gone. With no system to watch it
// never ends.
TEST_F(FxBehaviorTest, WaitingForParticlesStopsTheSystemAndEndsWhenTheyAreGone) {
  auto fx = Engine::SceneObject::Create("fx_turret");
  Child(fx, "mesh");
  auto system = Child(fx, "sparks")->AddComponent<Engine::ParticleSystem>();
  system->loop = true;
  system->startLifetime = 1.0f;
  system->Play();
  auto self = fx->AddComponent<AutoDestructEffect>();
  self->_LifeTime = 0.5f;
  self->_AllParticleFinish = true;
  int ended = 0;
  self->SetEndCallBack([&ended] { ++ended; });

  RunFor(0.6);
  EXPECT_EQ(ended, 1) << "the callback comes at the end of the lifetime";
  EXPECT_FALSE(system->isEmitting()) << "stopped";
  EXPECT_TRUE(fx) << "its last particles still live";
  RunFor(1.2);
  EXPECT_FALSE(fx);

  auto bare = Engine::SceneObject::Create("fx_bare");
  auto waiting = bare->AddComponent<AutoDestructEffect>();
  waiting->_LifeTime = 0.1f;
  waiting->_AllParticleFinish = true;
  RunFor(5.0);
  EXPECT_TRUE(bare && bare->activeSelf());
}

TEST_F(FxBehaviorTest, PivotsAreFoundDepthFirstAndEachNameIsLookedUpOnce) {
  auto ship = Engine::SceneObject::Create("hit");
  auto target = ship->AddComponent<FxBehaviorTarget>();
  auto hull = Child(ship, "hull");
  auto deep = Child(hull, "muzzle");
  Child(deep, "hit");
  auto shallow = Child(ship, "muzzle");
  Child(ship, "hit");

  EXPECT_EQ(target->GetPivot(""), ship->transform());
  EXPECT_EQ(target->GetPivot("muzzle"), deep->transform()) << "depth first, in child order";
  EXPECT_EQ(target->GetPivot("hit"), ship->transform()) << "the target itself first";

  std::vector<Engine::Ref<Engine::Transform>> all;
  EXPECT_TRUE(target->GetAllPivots("hit", all));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], ship->transform());
  std::vector<Engine::Ref<Engine::Transform>> none;
  EXPECT_FALSE(target->GetAllPivots("", none));
  EXPECT_FALSE(target->GetAllPivots("nowhere", none));

  // A name not found stands for the target, and stays so.
  EXPECT_EQ(target->GetPivot("fx_smoke"), ship->transform());
  Child(hull, "fx_smoke");
  EXPECT_EQ(target->GetPivot("fx_smoke"), ship->transform());
  // The first lookup is kept even when the tree changes under it.
  deep->transform()->SetParent(shallow->transform(), false);
  hull->transform()->SetParent({}, false);
  EXPECT_EQ(target->GetPivot("muzzle"), deep->transform());
}

}  // namespace
