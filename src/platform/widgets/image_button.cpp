/*
 * Adds a sprite swap to the button's state change: the base class handles the state first, then
 * the name chosen for it goes to the target sprite.
 */
#include "platform/widgets/image_button.h"

#include "platform/engine/template.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ImageButton>()
      .Inherits<Button>()
      .Field("target", &ImageButton::target)
      .Field("normalSprite", &ImageButton::normalSprite)
      .Field("hoverSprite", &ImageButton::hoverSprite)
      .Field("pressedSprite", &ImageButton::pressedSprite)
      .Field("disabledSprite", &ImageButton::disabledSprite)
      .Field("pixelSnap", &ImageButton::pixelSnap);
  return true;
}();
}  // namespace

void ImageButton::SetState(State state) {
  Button::SetState(state);
  Engine::Ref<Sprite> s = target ? target : GetComponent<Sprite>();
  if (!s) return;
  const std::string* name = &normalSprite;
  if (state == State::Hover) name = &hoverSprite;
  if (state == State::Pressed) name = &pressedSprite;
  if (state == State::Disabled) name = &disabledSprite;
  // When the normal name is empty too, the sprite keeps what it shows.
  if (name->empty()) name = &normalSprite;
  if (!name->empty() && s->spriteName != *name) {
    s->spriteName = *name;
    // Follows the change of name, since the size comes from the sprite now named.
    if (pixelSnap) s->MakePixelPerfect();
    s->Invalidate(false);
  }
}

}  // namespace Widgets
