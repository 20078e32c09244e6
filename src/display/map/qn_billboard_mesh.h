#pragma once
// Camera-facing boards merged into one mesh per component, so a component
// draws in one call however many boards it has: one board, a row of boards
// at the child transforms, or a seeded random cloud. Every board is four
// vertices at its centre; the second UV channel carries each corner's
// offset from the centre, scaled by the board's size (and turned by its
// angle), and the shader spreads the corners so the board faces the camera.
// Blinking changes only a property-block value or the renderer's enabled
// state, never the mesh.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace QNGraphic {

class BillboardBase : public Engine::Component {
 public:
  // Corners top-left, top-right, bottom-left, bottom-right.
  static constexpr Engine::Vector2 o1{-0.5f, 0.5f};
  static constexpr Engine::Vector2 o2{0.5f, 0.5f};
  static constexpr Engine::Vector2 o3{-0.5f, -0.5f};
  static constexpr Engine::Vector2 o4{0.5f, -0.5f};

  BillboardBase() = default;
  BillboardBase(const BillboardBase& other) : Engine::Component(other) {}

  Engine::Ref<Engine::MeshFilter> mf();
  Engine::Ref<Engine::MeshRenderer> mr();

  // Drops the mesh built last and gives the holder a new one.
  void Rebuild();
  virtual std::shared_ptr<Engine::Mesh> BuildMesh() = 0;

  static Engine::Bounds ExtendBounds(Engine::Bounds orig, float size);
  static Engine::Vector2 Rotate2D(Engine::Vector2 x, float rad);
  static Engine::Vector2 TileOffset(Engine::Vector2 uv, Engine::Vector4 tileOffset);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;
  // Appends one board at `centre` with the four corner offsets.
  static void AddBoard(Engine::Mesh& mesh, std::vector<int>& triangles, Engine::Vector3 centre,
                       const Engine::Vector2 (&uv)[4], const Engine::Vector2 (&offsets)[4]);
  // The mesh's bounds: those of the centres, grown by `size` on every axis.
  static void SetGrownBounds(Engine::Mesh& mesh, float size);

  Engine::Ref<Engine::MeshFilter> _mf;
  Engine::Ref<Engine::MeshRenderer> _mr;
};

class BillboardSingle : public BillboardBase {
 public:
  static constexpr const char* FullName = "QNGraphic.BillboardSingle";
  BillboardSingle();
  BillboardSingle(const BillboardSingle& other);

  float size = 1;
  float angle = 0;  // degrees
  bool flash = false;
  float signalSpeed = 1;     // seconds shown
  float signalInterval = 1;  // seconds hidden
  Engine::MaterialPropertyBlock mpb;

  std::shared_ptr<Engine::Mesh> BuildMesh() override;

  // What a camera reports. Nothing here tells what a camera sees, so the
  // board counts as seen while it is enabled.
  void OnBecameVisible();
  void OnBecameInvisible();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Blink();
  Engine::RoutineHandle _blink;
  bool _blinking = false;
};

class BillboardArray : public BillboardBase {
 public:
  static constexpr const char* FullName = "QNGraphic.BillboardArray";
  enum class DelayType : int32_t { Interval = 0, SimpleFlashing = 1, None = 2 };

  BillboardArray();
  BillboardArray(const BillboardArray& other);

  DelayType delayType = DelayType::None;
  Engine::Color billboardColor = Engine::Color::white();
  float billboardSize = 2;
  int matchBillboard = 1;
  float signalSpeed = 2;
  float signalInterval = 2;
  Engine::Vector4 UVOffset{1, 1, 0, 0};

  std::shared_ptr<Engine::Mesh> BuildMesh() override;
  // The local positions of the child transforms, in child order.
  const std::vector<Engine::Vector3>& positions();
  void StartFlashing(bool toggle);
  bool IsFlashing() const { return _flashing; }

 protected:
  void OnEnable() override;

 private:
  std::shared_ptr<Engine::Mesh> BuildArrayMesh(bool withGroups);
  Engine::Routine Flashing();
  std::vector<Engine::Vector3> _positions;
  Engine::RoutineHandle _routineFlashing;
  bool _flashing = false;
  float cacheSpeed = 0;
  float cacheInterval = 0;
};

class BillboardCloud : public BillboardBase {
 public:
  static constexpr const char* FullName = "QNGraphic.BillboardCloud";
  static constexpr const char* kLightAttenuation = "Shader/Images/LightAttenuation";
  enum class CloudShape : int32_t { Sphere = 0, Box = 1 };

  BillboardCloud();
  BillboardCloud(const BillboardCloud& other);

  CloudShape cloudShape = CloudShape::Sphere;
  int density = 10;
  Engine::Vector2 size{0, 1};
  Engine::Vector2 rotateVariation{0, 0};
  float radius = 10;
  Engine::Vector3 boxSize{1, 1, 1};
  int randomState = 0;
  Engine::Ref<Engine::Transform> lightPosition;
  Engine::Color billboardColor = Engine::Color::white();
  Engine::Color lightColor = Engine::Color::white();
  float lightIntensity = 1;
  float lightSize = 5;

  // Throws std::invalid_argument when the attenuation texture is missing,
  // which ends the build before the new mesh reaches the holder.
  std::shared_ptr<Engine::Mesh> BuildMesh() override;
  Engine::MaterialPropertyBlock MaterialControl();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;
};

}  // namespace QNGraphic
