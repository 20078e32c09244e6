#pragma once
// A box that touches hit: its centre and size in the object's local space.
// UI boxes are flat (size z 0): a ray hits them where it crosses their plane.
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {

class BoxCollider : public Engine::Component {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;

  Engine::Vector3 center{0, 0, 0};
  Engine::Vector3 size{1, 1, 0};
  // A trigger takes UI rays but no world ray.
  bool isTrigger = false;

  // Where the ray from `origin` along `direction` meets the box's plane inside
  // the box (world space); none when it misses or the box is not usable.
  std::optional<Engine::Vector3> Raycast(Engine::Vector3 origin, Engine::Vector3 direction) const;
};

}  // namespace Widgets
