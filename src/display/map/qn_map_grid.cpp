/*
 * Draws the map's grids with materials and a line texture that sit in process-wide slots and are
 * made on first use. QNMapGrid writes its texture and colour into the shared material itself, then
 * copies a template plane into tiles. QNMapDistanceBasedGrid leaves its shared materials alone and
 * puts per-object values into property blocks. Both build on enable, where a missing shader or
 * texture is logged instead of passed on, and both remove their objects on disable.
 */
#include "display/map/qn_map_grid.h"

#include <stdexcept>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "display/map/qn_map_procedural_tool.h"
#include "display/map/qn_resources.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"

namespace {

using SharedMaterial = std::shared_ptr<Engine::Material>;

// Made on first request and kept for the process, as the shaders are
// (StaticReset forgets them, so each test finds its own). Renderers share the
// object itself, so a change to it reaches every grid drawn with it.
SharedMaterial& QNGridMaterialSlot() {
  static Engine::ResettableStatic<SharedMaterial> slot("QNMapGrid.s_Material");
  return *slot;
}
SharedMaterial& QNDistanceGridMaterialSlot() {
  static Engine::ResettableStatic<SharedMaterial> slot("QNMapDistanceBasedGrid.s_Material");
  return *slot;
}
SharedMaterial& QNDistanceCircleMaterialSlot() {
  static Engine::ResettableStatic<SharedMaterial> slot("QNMapDistanceBasedGrid.s_CircleMaterial");
  return *slot;
}

// The material of the shader found by name, in `slot` from then on;
// std::invalid_argument saying that it is `missing` when there is none.
const SharedMaterial& QNSharedMaterial(SharedMaterial& slot, const char* shader, const std::string& missing,
                                       const char* name) {
  if (!slot) {
    // The shader lookup runs before the assignment, so when it throws the slot stays empty and the
    // next call looks again.
    slot = std::make_shared<Engine::Material>(QNGraphic::FindShaderOrThrow(shader, missing));
    if (name != nullptr) slot->name = name;
  }
  return slot;
}
std::shared_ptr<Engine::Texture>& QNMapLineTextureSlot() {
  static Engine::ResettableStatic<std::shared_ptr<Engine::Texture>> slot("QNMapDistanceBasedGrid.s_Texture");
  return *slot;
}

}  // namespace

const std::shared_ptr<Engine::Material>& QNMapGrid::material() {
  return QNSharedMaterial(QNGridMaterialSlot(), kShaderName,
                          "The grid shader " + std::string(kShaderName) + " is missing", nullptr);
}

// The material is fetched before any object is made, so a missing shader leaves no template or
// tile behind.
void QNMapGrid::OnEnable() {
  try {
    const SharedMaterial& shared = material();
    shared->SetTexture("_MainTex", gridTexture);
    // The plane's coordinates run from 0 to 1 across 12000 units, so 1200 repeats give one repeat
    // every 10 units.
    QNGraphic::SetTextureScale(*shared, "_MainTex", {TILE_FACTOR, TILE_FACTOR});
    shared->SetColor("_Color", gridColor);
    QNMapGridPart = QNMapProceduralTool::CreateGridPlane(shared);
    const Engine::Ref<Engine::SceneObject> part = QNMapGridPart;
    for (int x = 0; x < gridTile; ++x) {
      for (int y = 0; y < gridTile; ++y) {
        Engine::Ref<Engine::SceneObject> tile = Engine::Instantiate(part, transform(), false);
        // The quad starts at its own origin and extends towards +x and +z, so this puts a corner,
        // not the centre, on the parent's origin.
        tile->transform()->localPosition({0, 0, 0});
        tile->transform()->localRotation(Engine::Quaternion::identity());
        tile->name(tile->name() + " x" + std::to_string(x) + "-y" + std::to_string(y));
      }
    }
    // The template was created without a parent, so OnDisable, which walks the children, would not
    // find it.
    Engine::DestroyImmediate(part);
  } catch (const std::invalid_argument& e) {
    Debug::LogException(e);
  }
}

void QNMapGrid::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(QNMapGridPart); }

// Removes every child of this object, not just the tiles, so nothing that must survive a disable
// belongs under it. Counting down keeps the remaining indices valid even if a child leaves the
// list at once.
void QNMapGrid::OnDisable() {
  auto own = transform();
  for (int i = own->childCount() - 1; i >= 0; --i) {
    if (auto child = own->GetChild(i)) Engine::Destroy(child->sceneObject());
  }
}

// Copies the settings only. The plane, circle, mesh holder and blocks belong to one instance, and
// the copy makes its own when enabled.
QNMapDistanceBasedGrid::QNMapDistanceBasedGrid(const QNMapDistanceBasedGrid& other)
    : Engine::Component(other),
      texture(other.texture),
      size(other.size),
      color(other.color),
      circleSegment(other.circleSegment),
      circleWidth(other.circleWidth),
      useYAxiz(other.useYAxiz) {}

void QNMapDistanceBasedGrid::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(plane);
  visitor(circle);
  visitor(mf);
}

const std::shared_ptr<Engine::Material>& QNMapDistanceBasedGrid::material() {
  return QNSharedMaterial(QNDistanceGridMaterialSlot(), kShaderName,
                          "The shader " + std::string(kShaderName) + " is missing", "Map Distance Based Grid");
}

const std::shared_ptr<Engine::Material>& QNMapDistanceBasedGrid::circleMaterial() {
  return QNSharedMaterial(QNDistanceCircleMaterialSlot(), kCircleShaderName,
                          "The shader " + std::string(kCircleShaderName) + " is missing", "Map Distance Based Circle");
}

// Two failures are told apart by exception type: bad_cast when the resource exists but yields no
// texture, invalid_argument when there is none. OnEnable has to catch both.
std::shared_ptr<Engine::Texture> QNMapDistanceBasedGrid::line() {
  auto& slot = QNMapLineTextureSlot();
  if (!slot) {
    slot = QNGraphic::LoadTextureResource(kLineTexture);
    if (slot) return slot;
    // A resource under that path that does not decode as an image is there,
    // but not a texture.
    if (QNGraphic::HasPngResource(kLineTexture)) throw std::bad_cast();
    throw std::invalid_argument("The texture MapLine is missing");
  }
  return slot;
}

void QNMapDistanceBasedGrid::OnEnable() {
  try {
    plane = QNMapProceduralTool::CreateGridPlane(material(), size, transform());
    // The size goes in as the radius, which the tool halves: a size of 25 gives a circle of radius
    // 12.5 that touches the sides of the square patch.
    circle = QNMapProceduralTool::CreateAreaCircleLine(circleMaterial(), size, circleWidth, circleSegment, transform(),
                                                       useYAxiz);
    mf = plane->GetComponent<Engine::MeshFilter>();
    mpb = Engine::MaterialPropertyBlock();
    mpb.SetTexture("_MainTex", texture);
    mpb.SetColor("_Color", color);
    plane->GetComponent<Engine::MeshRenderer>()->SetPropertyBlock(mpb);
    mpbCircle = Engine::MaterialPropertyBlock();
    mpbCircle.SetTexture("_MainTex", line());
    mpbCircle.SetColor("_Color", color);
    circle->GetComponent<Engine::LineRenderer>()->SetPropertyBlock(mpbCircle);
    // One repeat of the pattern spans 100 world units, anchored to the world.
    const Engine::Vector3 p = transform()->position();
    const float h = size * 0.01f * 0.5f;
    const float x = p.x * 0.01f;
    const float z = p.z * 0.01f;
    // The order must match the vertices from CreateGridPlane: -x+z, +x+z, -x-z, +x-z. With size 25
    // at x 200, z 100, h is 0.125, so the first coordinate runs from 1.875 to 2.125 and the second
    // from 0.875 to 1.125. This is worked out at enable only and does not follow a later move.
    mf->mesh->uv = {{x - h, z + h}, {x + h, z + h}, {x - h, z - h}, {x + h, z - h}};
  } catch (const std::invalid_argument& e) {
    Debug::LogException(e);
  } catch (const std::bad_cast& e) {
    Debug::LogException(e);
  }
}

void QNMapDistanceBasedGrid::OnDisable() {
  // Each reference is tested by itself, because an OnEnable that stopped early may have made the
  // plane but no circle.
  if (plane) Engine::Destroy(plane);
  if (circle) Engine::Destroy(circle);
  plane = {};
  circle = {};
}
