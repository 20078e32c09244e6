#pragma once
// The map's physics ray: the nearest solid box collider (enabled, active, not
// a trigger) on the layers of a mask that a ray meets within a distance. The
// boxes are solid here (a map collider has depth), unlike the flat UI boxes.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
struct Ray;
}
namespace Widgets {
class BoxCollider;
}

namespace Zov::Scene::Field::Physics {

struct Hit {
  Engine::Ref<Widgets::BoxCollider> collider;
  Engine::Vector3 point;
  float distance = 0.0f;
};

std::optional<Hit> Raycast(const Engine::Ray& ray, float maxDistance, uint32_t layerMask);
// Every such collider the ray meets, the nearest first.
std::vector<Hit> RaycastAll(const Engine::Ray& ray, float maxDistance, uint32_t layerMask);

}  // namespace Zov::Scene::Field::Physics
