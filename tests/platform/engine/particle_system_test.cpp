// Particle systems as data: emission and the life of the last particles, on
// the loop's clock, for one system and for a system with children.
#include "platform/engine/particle_system.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

namespace {

using Engine::ParticleSystem;
using Engine::ParticleSystemStopBehavior;

// A parent system and one child, both told not to start by themselves. The sparks emit for 0.1 s
// and their particles live 0.3 s, so they are gone about 0.4 s after Play, while the parent's
// emission lasts 0.2 s.
class ParticleSystemTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    root = Engine::SceneObject::Create("fx");
    main = root->AddComponent<ParticleSystem>();
    main->playOnAwake = false;
    main->duration = 0.2f;
    auto child = Engine::SceneObject::Create("sparks");
    child->transform()->SetParent(root->transform());
    sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    sparks->duration = 0.1f;
    sparks->startLifetime = 0.3f;
    StepFrame();
  }
  Engine::Ref<Engine::SceneObject> root;
  Engine::Ref<ParticleSystem> main;
  Engine::Ref<ParticleSystem> sparks;
};

TEST_F(ParticleSystemTest, ANonLoopingSystemDiesWhenItsLastParticlesDo) {
  main->Play();  // with children
  EXPECT_TRUE(sparks->isEmitting());
  StepFrames(15, 0.02);  // 0.3 s: main is done, the sparks' particles still live
  EXPECT_FALSE(main->IsAlive(false));
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(sparks->IsAlive(false));
  EXPECT_TRUE(main->IsAlive()) << "alive with children while a child lives";
  StepFrames(6, 0.02);  // 0.42 s > 0.1 + 0.3
  EXPECT_FALSE(main->IsAlive());
  EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishUnlessCleared) {
  main->loop = sparks->loop = true;
  main->Play();
  // This is 2 s, ten times the parent's duration, so being alive here is due to looping.
  StepFrames(100, 0.02);
  EXPECT_TRUE(main->IsAlive()) << "a looping system plays until stopped";
  main->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  EXPECT_TRUE(sparks->IsAlive(false)) << "its particles finish their life";
  // Starts again so that the clearing stop has a playing system to act on; with no frame in
  // between, it must clear at once.
  main->Play();
  main->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(main->IsAlive());

  // The earlier Stop covered the children too, so the sparks are idle and must stay so.
  main->Play(false);
  EXPECT_FALSE(sparks->isEmitting()) << "without children only the one system plays";
}

}  // namespace
