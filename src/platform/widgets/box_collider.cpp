#include "platform/widgets/box_collider.h"

#include <cmath>

#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<BoxCollider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size).Field("isTrigger", &BoxCollider::isTrigger);
  return true;
}();
}  // namespace

namespace {

bool ColliderFinite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The ray met with the box's face in world space: for a transform that has
// no inverse, such as a list item flattened to a z scale of 0: its face is
// still a rectangle on screen.
std::optional<Engine::Vector3> RaycastFace(const Engine::Transform& t, Engine::Vector3 center, Engine::Vector3 size,
                                           Engine::Vector3 origin, Engine::Vector3 direction) {
  const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  const Engine::Vector3 c0 = t.TransformPoint(center + Engine::Vector3(-hx, -hy, 0));
  const Engine::Vector3 e1 = t.TransformPoint(center + Engine::Vector3(hx, -hy, 0)) - c0;
  const Engine::Vector3 e2 = t.TransformPoint(center + Engine::Vector3(-hx, hy, 0)) - c0;
  const Engine::Vector3 n = Engine::Vector3::Cross(e1, e2);
  const float along = Engine::Vector3::Dot(n, direction);
  const float l1 = Engine::Vector3::Dot(e1, e1), l2 = Engine::Vector3::Dot(e2, e2);
  if (std::fabs(along) < 1e-9f || l1 < 1e-12f || l2 < 1e-12f) return std::nullopt;
  const float k = Engine::Vector3::Dot(n, c0 - origin) / along;
  if (k < 0.0f) return std::nullopt;
  const Engine::Vector3 p = origin + direction * k;
  const float a = Engine::Vector3::Dot(p - c0, e1) / l1, b = Engine::Vector3::Dot(p - c0, e2) / l2;
  if (a < 0.0f || a > 1.0f || b < 0.0f || b > 1.0f) return std::nullopt;
  return p;
}

}  // namespace

std::optional<Engine::Vector3> BoxCollider::Raycast(Engine::Vector3 origin, Engine::Vector3 direction) const {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t || !isActiveAndEnabled()) return std::nullopt;
  // The ray in the box's local space, met with the plane z = centre z.
  const Engine::Vector3 o = t->InverseTransformPoint(origin);
  const Engine::Vector3 d = t->InverseTransformPoint(origin + direction) - o;
  // A transform without an inverse (its matrix gives the zero matrix) maps
  // every ray to nothing.
  if (!ColliderFinite(o) || !ColliderFinite(d) || Engine::Vector3::Dot(d, d) < 1e-18f) {
    return RaycastFace(*t.Get(), center, size, origin, direction);
  }
  if (std::fabs(d.z) < 1e-9f) return std::nullopt;
  const float k = (center.z - o.z) / d.z;
  if (k < 0.0f) return std::nullopt;
  const Engine::Vector3 p = o + d * k;
  const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (std::fabs(p.x - center.x) > hx || std::fabs(p.y - center.y) > hy) return std::nullopt;
  return t->TransformPoint(p);
}

}  // namespace Widgets
