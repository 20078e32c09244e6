#pragma once
// Spins its object about the world up axis, 100 degrees a second, holding
// the other two angles it started with.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

class Rotate : public Engine::Component {
 public:
  Rotate() = default;
  Rotate(const Rotate&) = default;
  Engine::Vector3 angle{0, 0, 0};

 protected:
  void Start() override;
  void Update() override;
};
