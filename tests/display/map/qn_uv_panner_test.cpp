// The pattern panner: textures, rotation and speed set once, the pattern
// colour every frame, and the block taken off and given back with enabling.
#include "display/map/qn_uv_panner.h"

#include <gtest/gtest.h>

#include <functional>

#include "display/map/qn_uv_animation.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/mesh.h"
#include "platform/engine/particle_system_renderer.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/texture2d.h"
#include "support/loop_fixture.h"

namespace {

using QNGraphic::UvPanner;

class QNUvPannerTest : public ZovTest::LoopFixture {};

TEST_F(QNUvPannerTest, TextureModeSetsItsInputsOnceAndBlendsTheColourEveryFrame) {
  auto object = Engine::SceneObject::Create("panel");
  object->SetActive(false);
  auto renderer = object->AddComponent<Engine::MeshRenderer>();
  auto panner = object->AddComponent<UvPanner>();
  panner->mode = UvPanner::eUVMode::Texture;
  panner->Pattern = std::make_shared<Engine::Texture2D>(2, 2);
  panner->BaseTexture2D = std::make_shared<Engine::Texture2D>(4, 4);
  panner->Rotator = 45;
  panner->Speed = 2;
  panner->renderQueue = 7;
  panner->ColorMode = UvPanner::eColorMode::Direct;
  panner->colorOffset = 0;
  panner->colorSpeed = 1;
  panner->StartColor = {0, 0, 0, 1};
  panner->EndColor = {1, 1, 1, 1};
  object->SetActive(true);

  const auto& block = renderer->propertyBlock();
  EXPECT_EQ(block.GetTexture("_ui_pattern"), panner->Pattern);
  EXPECT_EQ(block.GetTexture("_MainTex"), panner->BaseTexture2D);
  EXPECT_EQ(block.GetFloat("_Rotator"), 45.0f);
  EXPECT_EQ(block.GetFloat("_Speed"), 2.0f);
  EXPECT_EQ(renderer->sortingOrder, 7);
  // Direct: a tenth of the speed per second.
  RunFor(2.0, 0.1);
  EXPECT_NEAR(renderer->propertyBlock().GetColor("_pattern_color").r, 0.2f, 0.02f);

  panner->enabled(false);
  EXPECT_TRUE(renderer->propertyBlock().isEmpty());
  panner->enabled(true);
  StepFrame();
  EXPECT_EQ(renderer->propertyBlock().GetTexture("_MainTex"), panner->BaseTexture2D) << "the kept block comes back";
}

TEST_F(QNUvPannerTest, WithoutAModeOnlyTheColourIsWritten) {
  auto object = Engine::SceneObject::Create("plain");
  auto renderer = object->AddComponent<Engine::SpriteRenderer>();
  auto panner = object->AddComponent<UvPanner>();
  panner->StartColor = {1, 0, 0, 1};
  panner->EndColor = {0, 0, 1, 1};
  StepFrame();
  const auto& block = renderer->propertyBlock();
  EXPECT_EQ(block.GetColor("_pattern_color"), (Engine::Color{0, 0, 1, 1})) << "None holds the blend at 1";
  EXPECT_FALSE(block.GetTexture("_MainTex"));
  EXPECT_FALSE(block.HasFloat("_Rotator"));

  // Without a renderer nothing happens.
  auto bare = Engine::SceneObject::Create("bare")->AddComponent<UvPanner>();
  StepFrame();
  EXPECT_FALSE(bare->rend);
}

// Both take the object's own renderer, whatever kind it is: a scrolling
// texture on a skinned model or a particle system animates like one on a
// plain mesh.
TEST_F(QNUvPannerTest, BothAnimatorsFeedWhicheverRendererTheObjectHas) {
  using Block = std::function<const Engine::MaterialPropertyBlock&(const Engine::Ref<Engine::SceneObject>&)>;
  const std::pair<const char*, std::function<Block(const Engine::Ref<Engine::SceneObject>&)>> kinds[] = {
      {"skinned mesh",
       [](const Engine::Ref<Engine::SceneObject>& o) {
         o->AddComponent<Engine::SkinnedMeshRenderer>();
         return Block([](const auto& x) -> const auto& {
           return x->template GetComponent<Engine::SkinnedMeshRenderer>()->propertyBlock();
         });
       }},
      {"particles",
       [](const Engine::Ref<Engine::SceneObject>& o) {
         o->AddComponent<Engine::ParticleSystemRenderer>();
         return Block([](const auto& x) -> const auto& {
           return x->template GetComponent<Engine::ParticleSystemRenderer>()->PropertyBlock();
         });
       }},
      {"line",
       [](const Engine::Ref<Engine::SceneObject>& o) {
         o->AddComponent<Engine::LineRenderer>();
         return Block([](const auto& x) -> const auto& {
           return x->template GetComponent<Engine::LineRenderer>()->propertyBlock();
         });
       }},
  };
  for (const auto& [kind, add] : kinds) {
    SCOPED_TRACE(kind);
    auto scrolling = Engine::SceneObject::Create("scrolling");
    scrolling->SetActive(false);
    const Block scrollBlock = add(scrolling);
    auto anim = scrolling->AddComponent<QNGraphic::UVanimation>();
    anim->mode = QNGraphic::UVanimation::eUVMode::AllDirect;
    scrolling->SetActive(true);

    auto pattern = Engine::SceneObject::Create("pattern");
    pattern->SetActive(false);
    const Block patternBlock = add(pattern);
    auto panner = pattern->AddComponent<UvPanner>();
    panner->mode = UvPanner::eUVMode::Texture;
    panner->Rotator = 30;
    pattern->SetActive(true);

    StepFrame();
    EXPECT_TRUE(scrollBlock(scrolling).HasVector("_MainTex_ST"));
    EXPECT_EQ(patternBlock(pattern).GetFloat("_Rotator"), 30.0f);
    EXPECT_TRUE(patternBlock(pattern).HasColor("_pattern_color"));

    scrolling->SetActive(false);
    pattern->SetActive(false);
    EXPECT_TRUE(scrollBlock(scrolling).isEmpty()) << "disabling takes the block off";
    EXPECT_TRUE(patternBlock(pattern).isEmpty());
  }
}

}  // namespace
