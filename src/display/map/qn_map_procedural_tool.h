#pragma once
// The galaxy map's flat geometry, built in code from a few fixed tables:
// grid planes, background planes, area circles and camera-facing boards.
// Everything lies in the horizontal XZ plane at y = 0 and is seen from
// above. A quad's four vertices run top-left, top-right, bottom-left,
// bottom-right (larger z is top) with texture coordinates (0, 1), (1, 1),
// (0, 0), (1, 0). Every operation makes a new object or mesh that the
// caller owns from then on; a renderer it makes shares the material it is
// given (one object for every renderer of it, so a change to the material
// reaches them all).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class Mesh;
class SceneObject;
class Transform;
struct Material;
}  // namespace Engine

class QNConst {
 public:
  static const std::array<Engine::Vector2, 4> originalUV;
};

class QNMapProceduralTool {
 public:
  using SharedMaterial = std::shared_ptr<Engine::Material>;
  static const std::array<Engine::Vector2, 4> commonUV;
  static const std::array<Engine::Vector2, 4> xzPlaneUV;
  static const std::array<int, 6> commonTri0;
  static const std::array<int, 6> commonTri1;
  static const std::array<int, 6> xzPlaneTri;
  // The side of one grid plane in world units.
  static constexpr float kGridPlaneSize = 12000.0f;

  static Engine::Ref<Engine::SceneObject> CreateXZPlane(float width, float height, float parallax,
                                                        const Engine::Ref<Engine::Transform>& parentTransform);
  static Engine::Ref<Engine::SceneObject> CreateGridPlane(const SharedMaterial& mat);
  static Engine::Ref<Engine::SceneObject> CreateGridPlane(const SharedMaterial& mat, int direction);
  static Engine::Ref<Engine::SceneObject> CreateGridPlane(const SharedMaterial& mat, float size,
                                                          const Engine::Ref<Engine::Transform>& parentTransform);
  static Engine::Ref<Engine::SceneObject> CreateAreaCircleLine(const SharedMaterial& mat, float radius, float width,
                                                               int segments,
                                                               const Engine::Ref<Engine::Transform>& parentTransform,
                                                               bool useYAxiz);
  // tileX and tileY below 1 count as 1.
  static Engine::Ref<Engine::SceneObject> Billboard(const SharedMaterial& mat, float width, float height, int tileX,
                                                    int tileY, int index, const std::string& name);
  static std::shared_ptr<Engine::Mesh> CreateBillboard(const std::vector<Engine::Vector3>& boardPos, float boardSize);
  static std::shared_ptr<Engine::Mesh> CreateBillboard(const std::vector<Engine::Vector3>& boardPos, float boardSize,
                                                       bool useCustomUV, Engine::Vector4 CustomUV);
  // The box from min - size/2 to max + size/2 on every axis.
  static void boundMinMax(Engine::Vector3 min, Engine::Vector3 max, float size, Engine::Vector3& outMin,
                          Engine::Vector3& outMax);
};
