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

std::optional<Engine::Vector3> BoxCollider::Raycast(Engine::Vector3 origin, Engine::Vector3 direction) const {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t || !isActiveAndEnabled()) return std::nullopt;
  // The ray in the box's local space, met with the plane z = centre z.
  const Engine::Vector3 o = t->InverseTransformPoint(origin);
  const Engine::Vector3 d = t->InverseTransformPoint(origin + direction) - o;
  if (std::fabs(d.z) < 1e-9f) return std::nullopt;
  const float k = (center.z - o.z) / d.z;
  if (k < 0.0f) return std::nullopt;
  const Engine::Vector3 p = o + d * k;
  const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (std::fabs(p.x - center.x) > hx || std::fabs(p.y - center.y) > hy) return std::nullopt;
  return t->TransformPoint(p);
}

}  // namespace Widgets
