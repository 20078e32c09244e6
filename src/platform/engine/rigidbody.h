#pragma once
// A physics body as data. Nothing is simulated: a kinematic body is one that
// only code moves (the widget toolkit wants one on moving clipped panels).
#include "platform/engine/component.h"

namespace Engine {

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody&) = default;
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1.0f;
};

}  // namespace Engine
