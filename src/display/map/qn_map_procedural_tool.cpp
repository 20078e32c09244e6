/*
 * Generates the map's flat geometry in code: planes, grid quads, billboards and a circle line.
 * Most builders fill a new mesh from the shared corner and index tables, recalculate its bounds
 * and wrap it in an object with a mesh renderer. The circle uses a line renderer instead, and
 * CreateBillboard returns a bare mesh for the caller to place. Vertex order ties everything
 * together: a corner table is only valid with the vertex layout and index table it was written
 * for.
 */
#include "display/map/qn_map_procedural_tool.h"

#include <cmath>

#include "platform/engine/line_renderer.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

const std::array<Engine::Vector2, 4> QNConst::originalUV{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};

// Corner order is -x+z, +x+z, -x-z, +x-z, row by row. Quads that use commonTri0 or commonTri1 must
// list their vertices this way.
const std::array<Engine::Vector2, 4> QNMapProceduralTool::commonUV{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
// Goes round the edge instead of row by row, to match CreateXZPlane. The second coordinate grows
// with x and the first grows as z falls, so the texture lies a quarter turn from the commonUV
// layout.
const std::array<Engine::Vector2, 4> QNMapProceduralTool::xzPlaneUV{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
// Both common tables wind the same way and differ in the diagonal that splits the quad: commonTri0
// cuts from corner 0 to 3, commonTri1 from corner 1 to 2.
const std::array<int, 6> QNMapProceduralTool::commonTri0{0, 1, 3, 0, 3, 2};
const std::array<int, 6> QNMapProceduralTool::commonTri1{1, 2, 0, 1, 3, 2};
const std::array<int, 6> QNMapProceduralTool::xzPlaneTri{0, 1, 2, 0, 2, 3};

namespace {

std::shared_ptr<const std::vector<int>> QNIndicesOf(const std::array<int, 6>& table) {
  return std::make_shared<const std::vector<int>>(table.begin(), table.end());
}

// An object with a mesh holder holding `mesh` and a mesh renderer.
Engine::Ref<Engine::SceneObject> QNMeshObject(const std::string& name, const std::shared_ptr<Engine::Mesh>& mesh) {
  auto object = Engine::SceneObject::Create(name);
  object->AddComponent<Engine::MeshFilter>()->mesh = mesh;
  object->AddComponent<Engine::MeshRenderer>();
  return object;
}

// Leaves triangles and bounds unset: each caller picks an index table and then recalculates the
// bounds.
std::shared_ptr<Engine::Mesh> QNGridQuad(const std::string& name) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = name;
  const float s = QNMapProceduralTool::kGridPlaneSize;
  mesh->vertices = {{0, 0, s}, {s, 0, s}, {0, 0, 0}, {s, 0, 0}};
  mesh->uv.assign(QNMapProceduralTool::commonUV.begin(), QNMapProceduralTool::commonUV.end());
  return mesh;
}

}  // namespace

// The plane is centred on its object. Without a parent the parallax is ignored and the object
// stays where it was created.
Engine::Ref<Engine::SceneObject> QNMapProceduralTool::CreateXZPlane(float width, float height, float parallax,
                                                                    const Engine::Ref<Engine::Transform>& parentTransform) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "QN XZ Plane";
  mesh->vertices = {{-width / 2, 0, height / 2}, {width / 2, 0, height / 2}, {width / 2, 0, -height / 2},
                    {-width / 2, 0, -height / 2}};
  mesh->uv.assign(xzPlaneUV.begin(), xzPlaneUV.end());
  mesh->triangles = QNIndicesOf(xzPlaneTri);
  mesh->RecalculateBounds();
  auto object = QNMeshObject("QN Simple Plane", mesh);
  object->GetComponent<Engine::MeshRenderer>()->material.reset();
  if (parentTransform) {
    // Placed in world space before parenting, and the parenting keeps that placement, so the
    // parent's scale does not stretch the parallax offset.
    object->transform()->position(parentTransform->position() + Engine::Vector3{0, parallax, 0});
    object->transform()->SetParent(parentTransform, true);
  }
  return object;
}

Engine::Ref<Engine::SceneObject> QNMapProceduralTool::CreateGridPlane(const SharedMaterial& mat) {
  auto mesh = QNGridQuad("QN Grid Plane");
  mesh->triangles = QNIndicesOf(commonTri0);
  mesh->RecalculateBounds();
  auto object = QNMeshObject("QN Grid Plane", mesh);
  object->GetComponent<Engine::MeshRenderer>()->material.Share(mat);
  return object;
}

// Makes one of the eight cells around a centre cell. Directions run row by row from the +z side,
// from -x to +x, skipping the centre: 0 is -x+z, 3 is -x, 4 is +x and 7 is +x-z. Any other value
// gives an all-white quad.
Engine::Ref<Engine::SceneObject> QNMapProceduralTool::CreateGridPlane(const SharedMaterial& mat, int direction) {
  auto mesh = QNGridQuad("QN Outter Grid Plane");
  // A corner cell has one red vertex, and the diagonal must not pass through it, so that the red
  // fades out within one triangle. Directions 0 and 7 have it at vertex 3 and vertex 0, which are
  // the ends of the commonTri0 cut, so they take the other table.
  mesh->triangles = QNIndicesOf(direction == 0 || direction == 7 ? commonTri1 : commonTri0);
  const Engine::Color r{1, 0, 0, 1};
  const Engine::Color k{0, 0, 0, 1};
  const Engine::Color w{1, 1, 1, 1};
  // The vertices nearest the centre cell are red.
  static const std::array<std::array<int, 4>, 8> redCorners{{
      {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0},
  }};
  if (direction >= 0 && direction < 8) {
    for (int red : redCorners[static_cast<size_t>(direction)]) mesh->colors.push_back(red ? r : k);
  } else {
    mesh->colors.assign(4, w);
  }
  mesh->RecalculateBounds();
  auto object = QNMeshObject("QN Grid Plane", mesh);
  object->GetComponent<Engine::MeshRenderer>()->material.Share(mat);
  return object;
}

Engine::Ref<Engine::SceneObject> QNMapProceduralTool::CreateGridPlane(
    const SharedMaterial& mat, float size, const Engine::Ref<Engine::Transform>& parentTransform) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "QN Distance Based Plane";
  const Engine::Vector3 p = parentTransform ? parentTransform->position() : Engine::Vector3{};
  const float h = size / 2;
  // The vertices hold world x and z while the object still sits at the origin, and parenting keeps
  // that. A parent at x 200 with size 25 spans 187.5 to 212.5. Height is 0 whatever the parent's
  // height.
  mesh->vertices = {{p.x - h, 0, p.z + h}, {p.x + h, 0, p.z + h}, {p.x - h, 0, p.z - h}, {p.x + h, 0, p.z - h}};
  // The 0 to 1 patch coordinates go into the second set; the first is left empty for the caller to
  // fill.
  mesh->uv2.assign(commonUV.begin(), commonUV.end());
  mesh->triangles = QNIndicesOf(commonTri0);
  mesh->RecalculateBounds();
  auto object = QNMeshObject("QN Distance Based Grid Plane", mesh);
  if (parentTransform) object->transform()->SetParent(parentTransform, true);
  object->GetComponent<Engine::MeshRenderer>()->material.Share(mat);
  return object;
}

// The value passed as radius is really the distance across, since each point is scaled by half of
// it. Zero or fewer segments give a line without points.
Engine::Ref<Engine::SceneObject> QNMapProceduralTool::CreateAreaCircleLine(
    const SharedMaterial& mat, float radius, float width, int segments,
    const Engine::Ref<Engine::Transform>& parentTransform, bool useYAxiz) {
  auto object = Engine::SceneObject::Create("Area Circle Line");
  if (parentTransform) {
    object->transform()->SetParent(parentTransform, true);
    const Engine::Vector3 p = parentTransform->position();
    object->transform()->position({p.x, useYAxiz ? p.y : 0.0f, p.z});
  }
  auto line = object->AddComponent<Engine::LineRenderer>();
  std::vector<Engine::Vector3> points;
  float angle = 0;
  const float step = segments > 0 ? 2.0f * Engine::Mathf::PI / static_cast<float>(segments) : 0.0f;
  // The starting point is not repeated at the end; the loop flag closes the ring. With 64 segments
  // the points are 5.625 degrees apart.
  for (int i = 0; i < segments; ++i) {
    points.push_back({std::cos(angle) * radius * 0.5f, 0, std::sin(angle) * radius * 0.5f});
    angle += step;
  }
  line->SetPositions(std::move(points));
  line->loop = true;
  // The points are relative to the object, so the circle follows its parent.
  line->useWorldSpace = false;
  line->widthMultiplier = width;
  line->shadowCastingMode = Engine::ShadowCastingMode::Off;
  line->receiveShadows = false;
  line->motionVectorGenerationMode = Engine::MotionVectorGenerationMode::ForceNoMotion;
  line->material.Share(mat);
  return object;
}

// Width and height are half extents: the quad spans twice each. The index picks a tile of the
// sheet, counted from the top left along each row, and should stay below tileX times tileY, or the
// coordinates leave the 0 to 1 range.
Engine::Ref<Engine::SceneObject> QNMapProceduralTool::Billboard(const SharedMaterial& mat, float width,
                                                                float height, int tileX, int tileY, int index,
                                                                const std::string& name) {
  // Both counts are divisors below, so zero or negative values become 1.
  tileX = std::max(1, tileX);
  tileY = std::max(1, tileY);
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "QN Billboard Plane";
  mesh->vertices = {{-width, 0, height}, {width, 0, height}, {-width, 0, -height}, {width, 0, -height}};
  if (tileX == 1 && tileY == 1) {
    mesh->uv.assign(commonUV.begin(), commonUV.end());
  } else {
    // With 4 by 2 tiles, index 5 is row 1, column 1: t is 0.25 and v is 0.5, so the tile covers
    // 0.25 to 0.5 across and 0 to 0.5 up.
    const int row = index / tileX;
    const int column = index - tileX * row;
    const float r = 1.0f / static_cast<float>(tileX);
    const float s = 1.0f / static_cast<float>(tileY);
    const float t = r * static_cast<float>(column);
    const float v = 1.0f - s * static_cast<float>(row);
    mesh->uv = {{t, v}, {t + r, v}, {t, v - s}, {t + r, v - s}};
  }
  mesh->triangles = QNIndicesOf(commonTri0);
  mesh->RecalculateBounds();
  auto object = QNMeshObject(name, mesh);
  object->GetComponent<Engine::MeshRenderer>()->material.Share(mat);
  return object;
}

std::shared_ptr<Engine::Mesh> QNMapProceduralTool::CreateBillboard(const std::vector<Engine::Vector3>& boardPos,
                                                                   float boardSize) {
  return CreateBillboard(boardPos, boardSize, false, {});
}

// All four vertices of a board share its centre, so the mesh has no area until the shader spreads
// them. CustomUV holds the scale in x and y and the offset in z and w: {0.5, 0.5, 0.5, 0} selects
// the lower right quarter.
std::shared_ptr<Engine::Mesh> QNMapProceduralTool::CreateBillboard(const std::vector<Engine::Vector3>& boardPos,
                                                                   float boardSize, bool useCustomUV,
                                                                   Engine::Vector4 CustomUV) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "QN Billboard Plane";
  auto indices = std::make_shared<std::vector<int>>();
  for (size_t i = 0; i < boardPos.size(); ++i) {
    const int base = static_cast<int>(4 * i);
    for (int k = 0; k < 4; ++k) {
      mesh->vertices.push_back(boardPos[i]);
      Engine::Vector2 uv = commonUV[static_cast<size_t>(k)];
      if (useCustomUV) uv = {uv.x * CustomUV.x + CustomUV.z, uv.y * CustomUV.y + CustomUV.w};
      mesh->uv.push_back(uv);
    }
    // Four vertices per board, so the second board uses 4, 5, 6 and 7, 6, 5, with both triangles
    // wound the same way.
    for (int index : {base, base + 1, base + 2, base + 3, base + 2, base + 1}) indices->push_back(index);
  }
  mesh->triangles = indices;
  mesh->RecalculateBounds();
  // Grown by the board size: the shader expands each board around its
  // centre, so boards at the edge of the set must not be culled.
  const Engine::Vector3 half{boardSize / 2, boardSize / 2, boardSize / 2};
  // Must follow RecalculateBounds, which would overwrite the margin.
  mesh->boundsMin = mesh->boundsMin - half;
  mesh->boundsMax = mesh->boundsMax + half;
  return mesh;
}

// Applies the same half-size margin to a box given by the caller. The inputs are taken by value,
// so the outputs may be the same variables.
void QNMapProceduralTool::boundMinMax(Engine::Vector3 min, Engine::Vector3 max, float size, Engine::Vector3& outMin,
                                      Engine::Vector3& outMax) {
  const Engine::Vector3 half{size / 2, size / 2, size / 2};
  outMin = min - half;
  outMax = max + half;
}
