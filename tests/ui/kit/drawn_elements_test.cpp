// The kit's drawn elements in a drawing: what has no art of its own shows as
// a box with its name; an animated sprite shows the frame it is on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/particle_system.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"
#include "support/widget_png.h"
#include "ui/kit/element_particle.h"
#include "ui/kit/element_sprite.h"
#include "ui/kit/element_sprite_animation.h"
#include "ui/kit/emoji.h"

namespace {

class DrawnElementsTest : public ZovTest::LoopFixture {};

TEST_F(DrawnElementsTest, ParticlesFlipBooksAndEmojiSpritesShowWithTheirNames) {
  Engine::Screen::SetResolution(640, 360);
  auto root = Engine::SceneObject::Create("UI Root");
  // The root is as many units high as the screen has pixels, so one unit is one pixel and the
  // positions below can be read as pixels from the centre.
  root->AddComponent<Widgets::UiRoot>()->manualHeight = 360;
  auto panel = Widgets::WidgetTools::AddChild(root, "Panel");
  panel->AddComponent<Widgets::Panel>();

  auto sparks = Widgets::WidgetTools::AddChild(panel, "Sparks");
  // The object stays inactive while it is put together, so its components wake with the material,
  // size and colour already set.
  sparks->SetActive(false);
  sparks->AddComponent<Engine::Renderer>()->material = Engine::Material{"Fx/Additive"};
  sparks->AddComponent<Engine::ParticleSystem>();
  auto particle = sparks->AddComponent<DevKit_::Particle_::ElementParticle>();
  particle->SetDimensions(200, 120);
  particle->color = Engine::Color{1, 0.8f, 0.2f, 1};
  sparks->transform()->localPosition({-180, 40, 0});
  sparks->SetActive(true);

  auto book = Widgets::WidgetTools::AddChild(panel, "Flip");
  book->SetActive(false);
  auto sprite = book->AddComponent<DevKit_::Sprite_::ElementSprite>();
  sprite->atlas = std::make_shared<Widgets::Atlas>(
      "fx", std::vector<Widgets::SpriteData>{{"fx_00", 120, 120}, {"fx_01", 120, 120}, {"fx_02", 120, 120}});
  sprite->color = Engine::Color{0.3f, 0.6f, 1, 1};
  auto anim = book->AddComponent<DevKit_::SpriteAnimation_::ElementSpriteAnimation>();
  anim->_fps = 3;  // one frame a third of a second
  anim->_prefixSpriteName = "fx_";
  book->transform()->localPosition({60, 40, 0});
  book->SetActive(true);
  // The names are gathered again now that the prefix is set; all three sprites of the atlas begin
  // with "fx_".
  anim->RebuildSpriteNameList();
  anim->Play();

  auto emoji = DevKit_::Util_::Emoji::instance();
  auto face = Widgets::WidgetTools::AddChild(panel, "Emoji");
  auto emojiSprite = face->AddComponent<Widgets::Sprite>();
  emojiSprite->atlas = DevKit_::Util_::Emoji::Atlas()->atlas;
  emojiSprite->spriteName = "\xF0\x9F\x98\x80";
  emojiSprite->MakePixelPerfect();
  // The size comes after MakePixelPerfect, which picks one of its own; in the other order the 64
  // by 64 would be lost.
  emojiSprite->SetDimensions(64, 64);
  face->transform()->localPosition({220, 40, 0});

  RunFor(0.4);
  // At 3 frames a second, 0.4 seconds is 1.2 frames: one step past fx_00, with fx_02 not due until
  // about 0.67 seconds.
  EXPECT_EQ(sprite->spriteName, "fx_01");
  Widgets::Drawing drawing = ZovTest::WriteDrawing(root, "kit_drawn_elements");
  // The particle's box is filled faintly with its colour, never left blank.
  const Engine::Color inside = drawing.ColorAt(Engine::Vector2{-180, 70});
  // The box is 120 high around y = 40, so it reaches from -20 to 100 and the sample at y = 70 is
  // inside it. The tint has red 1 against blue 0.2, so even a faint fill leaves red ahead, which a
  // neutral grey or white would not.
  EXPECT_GT(inside.r, inside.b) << "the particle's placeholder shows";
}

}  // namespace
