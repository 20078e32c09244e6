#pragma once
// Small conversions of the field world.
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Zov::Scene::Field::Utility {

struct Extensions {
  // A galaxy cell as a point of the map's plane: (x, 0, y).
  static Engine::Vector3 ToVector3Pos(Engine::Vector2Int pos) {
    return Engine::Vector3{static_cast<float>(pos.x), 0.0f, static_cast<float>(pos.y)};
  }
};

}  // namespace Zov::Scene::Field::Utility
