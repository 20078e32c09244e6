#pragma once
// A text drawn in the 3D scene, as data: its text.
#include <string>

#include "platform/engine/component.h"

namespace Engine {

class TextMesh : public Component {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh&) = default;
  std::string text;
};

}  // namespace Engine
