/*
 * Registers the two authored fields by name at program start, then turns the object a step in each
 * Update.
 */
#include "core/util/scene/rotate_xyz.h"

#include "platform/engine/math.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace {
// The constant exists so that its initialiser runs the registration.
const bool kFields = [] {
  Engine::TemplateTypes::Register<RotateXYZ>().Field("speed", &RotateXYZ::speed).Field("axis", &RotateXYZ::axis);
  return true;
}();
}  // namespace

void RotateXYZ::Update() {
  Engine::Vector3 around;
  switch (axis) {
    case Axis::X: around = {1, 0, 0}; break;
    case Axis::Y: around = {0, 1, 0}; break;
    case Axis::Z: around = {0, 0, 1}; break;
    // A value outside the enum leaves the rotation untouched.
    default: return;
  }
  auto t = transform();
  // Multiplying on the right applies the step in the object's own, already turned frame; on the
  // left it would turn about the parent's axes.
  t->localRotation(t->localRotation() * Engine::Quaternion::AngleAxis(speed, around));
}
