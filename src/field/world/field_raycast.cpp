/*
 * Casts a ray by testing every candidate box: RaycastAll walks the scene's BoxColliders, filters
 * them by state and layer, runs HitBox on the rest and sorts the hits. Raycast takes the front of
 * that list, so both agree on which collider is nearest. Nothing is cached, so each call scans the
 * colliders anew.
 */
#include "field/world/field_raycast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/ray.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"

namespace Zov::Scene::Field::Physics {

namespace {

// Slab test in the box's local space; the distance is measured in world units.
std::optional<float> HitBox(const Widgets::BoxCollider& box, const Engine::Ray& ray) {
  auto t = box.transform();
  if (!t) return std::nullopt;
  const Engine::Vector3 o = t->InverseTransformPoint(ray.origin);
  // Subtracting the transformed origin cancels the translation, leaving rotation and scale in d.
  // Its length need not be 1, so the slab values below are steps of d, not distances.
  const Engine::Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - o;
  const float lo[3] = {box.center.x - std::fabs(box.size.x) * 0.5f, box.center.y - std::fabs(box.size.y) * 0.5f,
                       box.center.z - std::fabs(box.size.z) * 0.5f};
  const float hi[3] = {box.center.x + std::fabs(box.size.x) * 0.5f, box.center.y + std::fabs(box.size.y) * 0.5f,
                       box.center.z + std::fabs(box.size.z) * 0.5f};
  const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
  // Starting at 0 gives a ray that begins inside the box a distance of 0, and rejects a box behind
  // it, whose leave is negative. With o.x = -5, d.x = 1 and a box from -1 to 1, the x slab gives
  // enter 4 and leave 6.
  float enter = 0.0f, leave = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces is either between them all along or misses, and
    // dividing by dd[i] would give no usable number.
    if (std::fabs(dd[i]) < 1e-12f) {
      if (oo[i] < lo[i] || oo[i] > hi[i]) return std::nullopt;
      continue;
    }
    float a = (lo[i] - oo[i]) / dd[i], b = (hi[i] - oo[i]) / dd[i];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave) return std::nullopt;
  }
  // `enter` counts local steps of one world direction unit: back to world units.
  const Engine::Vector3 world = t->TransformPoint(o + d * enter);
  return (world - ray.origin).magnitude();
}

}  // namespace

std::vector<Hit> RaycastAll(const Engine::Ray& ray, float maxDistance, uint32_t layerMask) {
  std::vector<Hit> hits;
  for (const auto& collider : Engine::FindObjectsOfType<Widgets::BoxCollider>()) {
    if (!collider || !collider->isActiveAndEnabled() || collider->isTrigger) continue;
    const int layer = collider->sceneObject()->layer();
    // Shifting by a negative amount or by 32 and more is undefined, so the range test must come
    // before the shift.
    if (layer < 0 || layer >= 32 || (layerMask & (1u << layer)) == 0) continue;
    const auto distance = HitBox(*collider.Get(), ray);
    if (!distance || *distance > maxDistance) continue;
    hits.push_back(Hit{collider, ray.GetPoint(*distance), *distance});
  }
  // Stable: of two at one distance the first found stays first, as the
  // nearest-only ray keeps it.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<Hit> Raycast(const Engine::Ray& ray, float maxDistance, uint32_t layerMask) {
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return std::move(hits.front());
}

}  // namespace Zov::Scene::Field::Physics
