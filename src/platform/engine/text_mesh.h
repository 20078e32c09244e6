#pragma once
// A text drawn in the 3D scene, as data: its text and the material of its
// font, whose render queue places it in the draw order.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/material.h"

namespace Engine {

class TextMesh : public Component {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh&) = default;
  std::string text;
  Material fontMaterial;
};

}  // namespace Engine
