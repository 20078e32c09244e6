#pragma once
// An alpha that an animation (or a tween) drives: every frame it is copied
// onto the widget or, without one, the panel on the same object.
#include "platform/engine/component.h"

namespace Widgets {

class AnimatedAlpha : public Engine::Component {
 public:
  AnimatedAlpha() = default;
  AnimatedAlpha(const AnimatedAlpha&) = default;

  float alpha = 1.0f;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Apply();
};

}  // namespace Widgets
