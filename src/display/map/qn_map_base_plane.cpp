/*
 * Builds two flat meshes as children of the object on enable and destroys them on disable. The
 * size, height offset and speed fields are read only while the planes are being built. Both planes
 * come from QNMapProceduralTool and then receive the material, the bottom layer's property block
 * and, if asked for, a rotating component.
 */
#include "display/map/qn_map_base_plane.h"

#include "display/construct/qn_construct_effect.h"
#include "display/map/qn_map_procedural_tool.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<QNMapBasePlane>(QNMapBasePlane::FullName)
      .Field("width", &QNMapBasePlane::width)
      .Field("height", &QNMapBasePlane::height)
      .Field("parallaxTopPlane", &QNMapBasePlane::parallaxTopPlane)
      .Field("parallaxBottomPlane", &QNMapBasePlane::parallaxBottomPlane)
      .Field("bottomIntensity", &QNMapBasePlane::bottomIntensity)
      .Field("useAnimation", &QNMapBasePlane::useAnimation)
      .Field("topRotationSpeed", &QNMapBasePlane::topRotationSpeed)
      .Field("bottomRotationSpeed", &QNMapBasePlane::bottomRotationSpeed);
  return true;
}();
}  // namespace

QNMapBasePlane::QNMapBasePlane() { (void)kRegistered; }

// plane01 and plane02 are left out: sharing them would let one component's OnDisable destroy the
// other's planes.
QNMapBasePlane::QNMapBasePlane(const QNMapBasePlane& other)
    : Engine::Component(other),
      width(other.width),
      height(other.height),
      parallaxTopPlane(other.parallaxTopPlane),
      parallaxBottomPlane(other.parallaxBottomPlane),
      bottomIntensity(other.bottomIntensity),
      useAnimation(other.useAnimation),
      topRotationSpeed(other.topRotationSpeed),
      bottomRotationSpeed(other.bottomRotationSpeed),
      mat(other.mat) {}

void QNMapBasePlane::OnEnable() {
  // CreateXZPlane hands each plane over without a material, so the loop below has to assign one.
  plane01 = QNMapProceduralTool::CreateXZPlane(width, height, parallaxTopPlane, transform());
  plane02 = QNMapProceduralTool::CreateXZPlane(width, height, parallaxBottomPlane, transform());
  for (const auto& plane : {plane01, plane02}) {
    if (const auto renderer = plane ? plane->GetComponent<Engine::MeshRenderer>() : Engine::Ref<Engine::MeshRenderer>()) {
      renderer->material = mat;
    }
  }
  // One material for both; the bottom layer's intensity is its own.
  if (const auto bottom = plane02 ? plane02->GetComponent<Engine::MeshRenderer>() : Engine::Ref<Engine::MeshRenderer>()) {
    // A block belongs to one renderer, so the top plane keeps the material's own intensity.
    Engine::MaterialPropertyBlock block;
    block.SetFloat("_Intensity", bottomIntensity);
    bottom->SetPropertyBlock(block);
  }
  if (useAnimation) {
    // The mesh is centred on its own origin, so a turning plane keeps its middle in place.
    if (plane01) plane01->AddComponent<QNStructureRotate>()->rotateSpeed = topRotationSpeed;
    if (plane02) plane02->AddComponent<QNStructureRotate>()->rotateSpeed = bottomRotationSpeed;
  }
}

void QNMapBasePlane::OnDisable() {
  if (plane01) Engine::Destroy(plane01);
  if (plane02) Engine::Destroy(plane02);
  // Cleared so that no reference to a destroyed plane outlives the disable.
  plane01 = {};
  plane02 = {};
}

void QNMapBasePlane::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(plane01);
  visitor(plane02);
}
