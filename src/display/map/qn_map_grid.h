#pragma once
// The grid lines of the galaxy map. QNMapGrid lays one textured 12000-unit
// grid plane under its object, with one material shared by every map grid.
// QNMapDistanceBasedGrid draws a square patch of grid centred on its object
// with a circle line around it (the player's station carries one): the
// patch's first coordinates are anchored to the world, so its pattern lines
// up with the map wherever the station stands.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/math.h"

namespace Engine {
class MeshFilter;
class Texture;
struct Material;
}  // namespace Engine

class QNMapGrid : public Engine::Component {
 public:
  static constexpr int gridTile = 1;
  static constexpr float TILE_FACTOR = 1200.0f;
  static constexpr float UNIT_SIZE = 12000.0f;
  static constexpr const char* kShaderName = "Hidden/QN Shader/Map Grid";

  QNMapGrid() = default;
  QNMapGrid(const QNMapGrid& other) : Engine::Component(other), gridTexture(other.gridTexture), gridColor(other.gridColor) {}

  std::shared_ptr<Engine::Texture> gridTexture;
  Engine::Color gridColor = Engine::Color::white();
  // The plane made during set-up: a template that is copied per tile and then
  // destroyed, so it reads as none afterwards.
  Engine::Ref<Engine::SceneObject> QNMapGridPart;
  // The editor's one-time material set-up; no run-time path changes it.
  bool initialized = false;

  // The material every map grid's tile draws with, the object itself: the
  // grid enabled last sets the texture and colour of all. Throws
  // std::invalid_argument when the grid shader is missing.
  static const std::shared_ptr<Engine::Material>& material();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class QNMapDistanceBasedGrid : public Engine::Component {
 public:
  static constexpr const char* kShaderName = "Hidden/QN Shader/Map Distance Based Grid";
  static constexpr const char* kCircleShaderName = "Hidden/QN Shader/Map Distance Based Circle";
  static constexpr const char* kLineTexture = "Shader/Images/MapLine";

  QNMapDistanceBasedGrid() = default;
  QNMapDistanceBasedGrid(const QNMapDistanceBasedGrid& other);

  std::shared_ptr<Engine::Texture> texture;
  float size = 25.0f;
  Engine::Color color = Engine::Color::white();
  int circleSegment = 64;
  float circleWidth = 0.5f;
  bool useYAxiz = false;

  Engine::Ref<Engine::SceneObject> plane;
  Engine::Ref<Engine::SceneObject> circle;
  Engine::Ref<Engine::MeshFilter> mf;
  Engine::MaterialPropertyBlock mpb;
  Engine::MaterialPropertyBlock mpbCircle;

  // Shared by every instance; each throws std::invalid_argument when its
  // shader (or the line texture) is missing, and tries again next time.
  static const std::shared_ptr<Engine::Material>& material();
  static const std::shared_ptr<Engine::Material>& circleMaterial();
  static std::shared_ptr<Engine::Texture> line();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
