// The shimmer over a UI sprite: the shader inputs it hands the draw
// geometry when its material changes, and the drawn region it follows.
#include "ui/kit/effect_sprite_panner.h"

#include <gtest/gtest.h>

#include "platform/engine/material_property_block.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_draw_geometry.h"
#include "ui/kit/element_sprite.h"

namespace {

using Zov::Effect::SpritePanner::EffectSpritePanner;
using Zov::Effect::SpritePanner::EffectSpritePannerBlendType;
using DevKit_::DrawGeometry_::ElementDrawGeometry;

// Holds a panel and an atlas with a single sprite for the tests to build on. The geometry member
// belongs to the element made last, so a test that calls Make twice can read only the second block
// through it.
class EffectSpritePannerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    panel = Engine::SceneObject::Create("Panel");
    panel->AddComponent<Widgets::Panel>();
    atlas = std::make_shared<Widgets::Atlas>("Shine", std::vector<Widgets::SpriteData>{{"bar", 64, 32, 0, 0, 0, 0, 0, 0}});
    // The texture is larger than the sprite on purpose: the atlas rectangle is a fraction of this
    // size, and a sprite filling its texture could not be told from a whole one.
    atlas->texture = std::make_shared<Engine::Texture2D>(256, 128);
  }
  // An element of kind W on a new object with a draw geometry and a panner
  // set up by `configure` before it wakes.
  template <class W, class F>
  Engine::Ref<EffectSpritePanner> Make(F configure) {
    auto object = Widgets::WidgetTools::AddChild(panel, "Shine");
    // Inactive until configure has run, so the panner finds its settings in place when it wakes.
    object->SetActive(false);
    auto element = object->AddComponent<W>();
    element->material = Engine::Material{"Ui/Panning"};
    // Decided at compile time, so that an element kind without an atlas or a sprite name can still
    // be used as W.
    if constexpr (std::is_same_v<W, DevKit_::Sprite_::ElementSprite>) {
      element->atlas = atlas;
      element->spriteName = "bar";
    }
    geometry = object->AddComponent<ElementDrawGeometry>();
    auto panner = object->AddComponent<EffectSpritePanner>();
    configure(*panner.Get());
    object->SetActive(true);
    // One frame lets the panel give the widget its draw material, and that change is what makes
    // the panner fill the block the tests read.
    StepFrame();
    return panner;
  }
  Engine::Ref<Engine::SceneObject> panel;
  std::shared_ptr<Widgets::Atlas> atlas;
  Engine::Ref<ElementDrawGeometry> geometry;
};

TEST_F(EffectSpritePannerTest, ASpriteGetsItsAtlasRectangleAndThePannersValues) {
  auto pattern = std::make_shared<Engine::Texture2D>(8, 8);
  Make<DevKit_::Sprite_::ElementSprite>([&](EffectSpritePanner& p) {
    p._patternTexture = pattern;
    p._patternColor = {1, 0.5f, 0, 1};
    p._rotator = 30;
    p._speed = 2;
    p._blendType = EffectSpritePannerBlendType::OneMinusSrcAlpha;
  });
  // The vector is a scale followed by an offset: 64/256 and 32/128 give 0.25 each, x starts at 0,
  // and y is 1 - 32/128 = 0.75 because sprite rows count down from the top while texture
  // coordinates count up.
  const auto& block = geometry->GetMaterialPropertyBlock();
  // 64 by 32 at the top left of 256 by 128: a quarter each way, at the top.
  EXPECT_EQ(block.GetVector("_MainTexOffset"), (Engine::Vector4{0.25f, 0.25f, 0, 0.75f}));
  EXPECT_EQ(block.GetTexture("_MainTex"), atlas->texture);
  EXPECT_EQ(block.GetTexture("_PatternTex"), pattern);
  EXPECT_EQ(block.GetColor("_PatternColor"), (Engine::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(block.GetFloat("_Rotator"), 30.0f);
  EXPECT_EQ(block.GetFloat("_Speed"), 2.0f);
  // The blend type reaches the shader as a number: 10 for OneMinusSrcAlpha here, and 1 in the next
  // test, where the panner keeps its default.
  EXPECT_EQ(block.GetFloat("_Blend2"), 10.0f);
}

TEST_F(EffectSpritePannerTest, ATextureElementShowsAllOfItAndNoPatternIsLeftOut) {
  Make<DevKit_::Texture_::ElementTexture>([](EffectSpritePanner&) {});
  const auto& block = geometry->GetMaterialPropertyBlock();
  // Scale 1 and offset 0 on both axes: without an atlas sprite the whole texture is the region.
  EXPECT_EQ(block.GetVector("_MainTexOffset"), (Engine::Vector4{1, 1, 0, 0}));
  EXPECT_FALSE(block.GetTexture("_PatternTex"));
  EXPECT_EQ(block.GetFloat("_Blend2"), 1.0f);
  EXPECT_EQ(block.GetColor("_PatternColor"), Engine::Color::white());
}

TEST_F(EffectSpritePannerTest, ThePannedSpriteTakesTheSourceWidgetsDrawnRegion) {
  auto bar = Widgets::WidgetTools::AddChild(panel, "Bar")->AddComponent<Widgets::Sprite>();
  auto panner = Make<DevKit_::Sprite_::ElementSprite>([&](EffectSpritePanner& p) { p._sourceWidget = bar; });
  auto element = panner->GetComponent<DevKit_::Sprite_::ElementSprite>();
  bar->drawRegion = {0, 0, 0.4f, 1};
  // The fill event is raised by hand, so the copy is tested without waiting for the panel to
  // refill the bar.
  bar->onPostFill.Invoke(*bar.Get());
  EXPECT_EQ(element->drawRegion, (Engine::Vector4{0, 0, 0.4f, 1}));

  // Without a source widget nothing follows.
  auto alone = Make<DevKit_::Sprite_::ElementSprite>([](EffectSpritePanner&) {});
  auto own = alone->GetComponent<DevKit_::Sprite_::ElementSprite>();
  // The first panner still listens to the bar, so this one event must move its element from 0.4 to
  // 0.1 and leave the lone sprite at the full region.
  bar->drawRegion = {0, 0, 0.1f, 1};
  bar->onPostFill.Invoke(*bar.Get());
  EXPECT_EQ(own->drawRegion, (Engine::Vector4{0, 0, 1, 1}));
  // Disabled, the panner stops following.
  EXPECT_EQ(element->drawRegion, (Engine::Vector4{0, 0, 0.1f, 1}));
  panner->enabled(false);
  // A width not used before: if the disabled panner still followed, the element would show 0.7
  // instead of the 0.1 it had.
  bar->drawRegion = {0, 0, 0.7f, 1};
  bar->onPostFill.Invoke(*bar.Get());
  EXPECT_EQ(element->drawRegion, (Engine::Vector4{0, 0, 0.1f, 1}));
}

}  // namespace
