#pragma once
// Shadows cast by projection: a ship's blob shadow, projected straight down
// from a child object the component makes once and then only shows and
// hides, and the hand-over of a projector's matrix to one renderer's
// material, so its shader draws the projected shadow itself.
#include <memory>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace Engine {
class Projector;
class Renderer;
class SceneObject;
class Texture2D;
}  // namespace Engine

class QNShipShadowProjector : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNShipShadowProjector";
  static constexpr const char* kShader = "Hidden/QNShader/ShipShadowProjector";
  static constexpr const char* kFalloffTexture = "Shader/Images/QNShadowFalloff";
  // Objects on layer 10 take no ship shadow.
  static constexpr int kIgnoreLayers = 1024;

  QNShipShadowProjector();
  // A copy makes its own shadow object.
  QNShipShadowProjector(const QNShipShadowProjector& other);

  std::shared_ptr<Engine::Texture2D> shadowTexture;
  Engine::Vector3 shadowPosition{0, 0, 0};
  float shadowSize = 10;
  float shadowLength = 5;
  Engine::Ref<Engine::SceneObject> shadowObject;
  Engine::Ref<Engine::Projector> shadowProjector;
  std::optional<Engine::Material> m_Material;

  // The projector material, made on first use.
  const Engine::Material& material();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

class QNShadowProjector : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNShadowProjector";
  static constexpr const char* kMatrixProperty = "_QNProjMatrix";
  static constexpr const char* kKeyword = "SHADOWPROJ_ON";

  QNShadowProjector();
  QNShadowProjector(const QNShadowProjector& other) = default;

  Engine::Ref<Engine::Projector> qnProjector;
  Engine::Ref<Engine::Renderer> materialSet;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
