#pragma once
// The state looks of home-base and map objects, switched on the object's own
// renderer and material: the construction looks of a station module (a
// placement grid where it can and cannot be built, a sparking grid while it
// is built, a flowing highlight when it is done or selected) and of a ship
// on a build stand (a progress shader instead of sparks, no selection), the
// pulsing emission of a working structure and a part that turns about its
// up axis.
//
// A construct effect works on a copy of the renderer's material only while
// an effect look is on; the normal look drops the copy and gives the
// renderer the reset material. A status equal to the last one accepted is
// ignored, so after a disable the same status is applied again only once
// another one came in between.
#include <cstdint>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"

namespace Engine {
class Renderer;
class MeshRenderer;
}  // namespace Engine

// The shaders and textures the looks use.
namespace QNConstructLook {
constexpr const char* kStructureAvailable = "Hidden/QN Shader/Structure Construct Available";
constexpr const char* kStructureComplete = "Hidden/QN Shader/Structure Construct Complete";
constexpr const char* kStructureNormal = "QN Shader/Structure Shader";
constexpr const char* kShipAvailable = "Hidden/QN Shader/Ship Construct Available";
constexpr const char* kShipConstructing = "Hidden/QN Shader/Ship Constructing";
constexpr const char* kShipComplete = "Hidden/QN Shader/Ship Construct Complete";
constexpr const char* kShipNormal = "QN Shader/Ship Shader";
constexpr const char* kGridTexture = "Shader/Images/QNShipConstructGrid";
}  // namespace QNConstructLook

class QNStructureConstructEffect : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNStructureConstructEffect";
  enum class ConstructStatus : int32_t {
    None = 0,
    ConstructUnavailable = 1,
    ConstructAvailable = 2,
    Constructing = 3,
    ConstructComplete = 4,
    ModuleSelect = 5,
    Max = 6,
  };

  QNStructureConstructEffect();
  QNStructureConstructEffect(const QNStructureConstructEffect& other) = default;

  ConstructStatus constructStatus = ConstructStatus::None;
  ConstructStatus OldconstructStatus = ConstructStatus::None;
  float transparent = 0.8f;
  float constructGridTile = 1;
  Engine::Color constructUnavailableColor = Engine::Color::white();
  float constructUnavailableTransparent = 0.8f;
  Engine::Color constructAvailableColor = Engine::Color::white();
  float constructingGridTile = 1;
  float ConstructingTransparent = 0.8f;
  Engine::Color constructingColor = Engine::Color::white();
  float contructCompleteTile = 0.5f;
  float contructCompleteSpeed = 4;
  Engine::Color contructCompleteColor = Engine::Color::white();
  float ModuleSelectTile = 0.5f;
  float ModuleSelectSpeed = 4;
  Engine::Color ModuleSelectColor = Engine::Color::white();
  std::optional<Engine::Material> tempMaterial;
  Engine::Ref<Engine::Renderer> _Renderer;
  float _FindCoolMAX = 1;
  float _FindCoolTime = 0;
  bool bsparkMove = false;
  bool updatespake = false;

  void SetStatus(ConstructStatus status);
  void Initalize();
  void MaterialInitialize();
  void MaterialClear();
  void ConstructUnavailable();
  void ConstructAvailable();
  void Constructing();
  void ConstructComplete();
  void ModuleSelect();
  // Adds the time; true (and the time back to 0) once a phase is full.
  bool UpdateCheckCoolTime(float elapsedTime);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ApplyToRenderer();
};

class QNShipConstructEffect : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNShipConstructEffect";
  enum class ConstructStatus : int32_t {
    None = 0,
    ConstructUnavailable = 1,
    ConstructAvailable = 2,
    Constructing = 3,
    ConstructComplete = 4,
    Max = 5,
  };
  using Status = ConstructStatus;

  QNShipConstructEffect();
  QNShipConstructEffect(const QNShipConstructEffect& other) = default;

  ConstructStatus constructStatus = ConstructStatus::None;
  ConstructStatus OldconstructStatus = ConstructStatus::None;
  float transparent = 0.8f;
  float constructGridTile = 1;
  Engine::Color constructUnavailableColor = Engine::Color::white();
  Engine::Color constructAvailableColor = Engine::Color::white();
  float constructProgress = 0;
  float constructDetailTile = 0.5f;
  float contructCompleteTile = 0.5f;
  float contructCompleteSpeed = 4;
  Engine::Color contructCompleteColor = Engine::Color::white();
  std::optional<Engine::Material> tempMaterial;
  Engine::Ref<Engine::Renderer> _Renderer;

  void SetStatus(ConstructStatus status);
  ConstructStatus status() const { return constructStatus; }
  void Initalize();
  void MaterialInitialize();
  void MaterialClear();
  void ConstructUnavailable();
  void ConstructAvailable();
  void Constructing();
  void ConstructComplete();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnDisable() override;

 private:
  void ApplyToRenderer();
};

// A pulsing emission between the range's ends while the structure works.
class QNStructureWorking : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNStructureWorking";
  QNStructureWorking() = default;
  QNStructureWorking(const QNStructureWorking& other)
      : Engine::Component(other), speed(other.speed), emissionRange(other.emissionRange) {}

  float speed = 1;
  Engine::Vector2 emissionRange{1, 3};  // minimum, maximum
  Engine::MaterialPropertyBlock mpb;
  Engine::Ref<Engine::MeshRenderer> structureRenderer;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool _prepared = false;
};

// A structure part turning about its up axis from a random start angle.
class QNStructureRotate : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNStructureRotate";
  enum class Space : int32_t { World = 0, Self = 1 };
  QNStructureRotate() = default;
  QNStructureRotate(const QNStructureRotate& other) = default;

  float rotateSpeed = 1;  // degrees a second
  Space rotateSpace = Space::World;

 protected:
  void Start() override;
  void Update() override;
};
