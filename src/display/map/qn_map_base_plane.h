#pragma once
// The two background planes of the map under this object: one material for
// both, the bottom one with its own intensity, and with animation each
// turning slowly about the vertical axis (by default in opposite
// directions). Settings changed while enabled take effect at the next enable.
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/material.h"

namespace Engine {
class SceneObject;
}

class QNMapBasePlane : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNMapBasePlane";
  QNMapBasePlane();
  // A copy builds planes of its own.
  QNMapBasePlane(const QNMapBasePlane& other);

  float width = 10;
  float height = 10;
  float parallaxTopPlane = 0;
  float parallaxBottomPlane = 0;
  float bottomIntensity = 1;
  bool useAnimation = false;
  float topRotationSpeed = 1;
  float bottomRotationSpeed = -1;
  std::optional<Engine::Material> mat;
  Engine::Ref<Engine::SceneObject> plane01;
  Engine::Ref<Engine::SceneObject> plane02;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
