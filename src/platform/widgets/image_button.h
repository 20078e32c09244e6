#pragma once
// A button shown by a sprite: besides the button's tint, its target sprite
// shows the sprite named for the state (the normal one where a state names
// none).
#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"

namespace Widgets {

class ImageButton : public Button {
 public:
  ImageButton() = default;
  ImageButton(const ImageButton&) = default;

  // The sprite on this object when unset.
  Engine::Ref<Sprite> target;
  std::string normalSprite;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;
  // After a switch of sprite, the sprite takes its source size.
  bool pixelSnap = false;

  void SetState(State state) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    Button::VisitReferences(v);
    v(target);
  }
};

}  // namespace Widgets
