#pragma once
// One body part of a skinned 2D character: a sprite drawn as a deformable
// mesh, tinted by its colour. The skeleton and the deformation are the
// animation package's; only the tint is kept here.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {

class SpriteMeshInstance : public Component {
 public:
  static constexpr const char* FullName = "Engine.SpriteMeshInstance";
  SpriteMeshInstance() = default;
  SpriteMeshInstance(const SpriteMeshInstance&) = default;

  Color color = Color::white();
};

}  // namespace Engine
