#pragma once
// A set of camera-facing light points listed on the component, built into
// one merged board mesh, with at most one flasher animating the mesh's
// vertex colours: all on and off, all pulsing, or pulsing in groups with a
// lag from group to group so light runs along the list.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

class QNBillboardSimpleFlashing;
class QNBillboardFlashing;
class QNBillboardFlashingInterval;

class QNBillboard : public Engine::Component {
 public:
  enum class FlashingType : int { None = 0, SimpleFlashing = 1, Flashing = 2, FlashingInterval = 3 };
  static constexpr const char* kDefaultShader = "QN Shader/Effects/Billboard/Additive";

  QNBillboard() = default;
  QNBillboard(const QNBillboard& other);

  bool useColor = false;
  bool useCustomUV = false;
  FlashingType flashingType = FlashingType::None;
  float billboardFlashingSpeed = 1;
  int matchBillboard = 1;
  float flashingInterval = 1;
  Engine::Vector4 billboardUVOffset{1, 1, 0, 0};
  float billboardSize = 1;
  Engine::Color billboardColor = Engine::Color::white();
  std::optional<Engine::Material> billboardMaterial;
  std::vector<Engine::Vector3> billboardPosition;

  Engine::Ref<Engine::MeshFilter> billboardFilter;
  Engine::Ref<Engine::MeshRenderer> billboardRenderer;
  std::shared_ptr<Engine::Mesh> billboardMesh;
  // The attached flasher: at most one of the three is set after an enable.
  Engine::Ref<QNBillboardSimpleFlashing> billboardSimpleFlashing;
  Engine::Ref<QNBillboardFlashing> billboardFlashing;
  Engine::Ref<QNBillboardFlashingInterval> billboardFlashingInterval;

  template <class T>
  Engine::Ref<T> QNCheckComponent();
  template <class T>
  void DestoyModule();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
};

// The shared part of the three flashers: the mesh and colour array they
// took when they started, and what QNBillboard sets.
class QNBillboardFlasherBase : public Engine::Component {
 public:
  QNBillboardFlasherBase() = default;
  QNBillboardFlasherBase(const QNBillboardFlasherBase& other) : Engine::Component(other) {}

  std::shared_ptr<Engine::Mesh> billboardMesh;
  float speed = 1;
  float interval = 1;
  Engine::Color meshColor = Engine::Color::white();
  std::vector<Engine::Color> vColor;

 protected:
  void Start() override;
  void Paint(Engine::Color c);
  // pingpong(t, L): rises from 0 to L and falls back over every 2L of t.
  static float PingPong(float t, float length);
};

class QNBillboardSimpleFlashing : public QNBillboardFlasherBase {
 protected:
  void Start() override;

 private:
  Engine::Routine Blink();
};

class QNBillboardFlashing : public QNBillboardFlasherBase {
 public:
  Engine::Ref<Engine::MeshRenderer> billboardRenderer;

 protected:
  void Update() override;
};

class QNBillboardFlashingInterval : public QNBillboardFlasherBase {
 public:
  Engine::Ref<Engine::MeshRenderer> billboardRenderer;
  int matchBillboard = 1;
  int positionCount = 0;

 protected:
  void Start() override;
  void Update() override;
};
