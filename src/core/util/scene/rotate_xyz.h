#pragma once
// Turns its object by `speed` degrees a frame about one of its own axes (a
// turn per frame, not scaled by the frame time).
#include "platform/engine/component.h"

class RotateXYZ : public Engine::Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  RotateXYZ() = default;
  RotateXYZ(const RotateXYZ&) = default;
  float speed = 1.0f;
  Axis axis = Axis::X;

 protected:
  void Update() override;
};
