#pragma once
// A projector: casts its material onto what lies in its frustum, less the
// layers it ignores. Nothing is drawn here; the values are kept so the
// drawing and the tests can read them.
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/material.h"

namespace Engine {

class Projector : public Component {
 public:
  Projector() = default;
  Projector(const Projector&) = default;

  bool orthographic = false;
  float orthographicSize = 10;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100;
  float fieldOfView = 60;
  // A bit per layer that is not projected on.
  int ignoreLayers = 0;
  std::optional<Material> material;
};

}  // namespace Engine
