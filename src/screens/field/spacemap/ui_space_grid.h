#pragma once
// The flat grid behind the space map: a camera of its own looks down on a
// mesh that covers one sector, and the map's texture widget shows what it
// sees. The frame converts a cell of the sector to a point of that widget and
// a point of the widget back to a world position of the field, and shows, on
// demand, the resource grade of every zone in place of the grid drawing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Engine {
class Camera;
class Renderer;
}  // namespace Engine

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

class UiSpaceGrid : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.SpaceMap.UiSpaceGrid";
  // Local units of the grid per zone, and half of it.
  static constexpr float _gridSize = 4.0f;
  static constexpr float _halfGridSize = _gridSize / 2.0f;

  UiSpaceGrid() = default;
  UiSpaceGrid(const UiSpaceGrid& other);

  Engine::Ref<Engine::Camera> GridCamera;
  Engine::Ref<Engine::Transform> SpaceGrid;
  Engine::Ref<Engine::Transform> GridRoot;
  Engine::Ref<Engine::SceneObject> GridMesh;
  Engine::Ref<Engine::Transform> ResourceGridRoot;
  Engine::Ref<Engine::SceneObject> A1, A2, A3, A4, B;

  int32_t _serverId = 0;

  Engine::Ref<UiSpaceGrid> SetContent(int32_t serverid);
  // The point of the grid texture widget (its local space, origin at its
  // centre) that shows a cell of the sector, or a world position's cell.
  Engine::Vector2 CalcUiCoordinate(Engine::Vector2Int locationInSpace, Engine::Vector2 rootWidgetSize) const;
  Engine::Vector2 CalcUiCoordinate(Engine::Vector3 worldPosition, Engine::Vector2 rootWidgetSize) const;
  // The world position of the cell under a point of the widget; true only
  // when the point lies on the grid mesh. Nothing else in the map's scene
  // takes ray casts, so a miss gives the zero vector.
  bool UiCoordinateToWorldPostion(Engine::Vector2 uiLocalPos, Engine::Vector2 rootWidgetSize,
                                  Engine::Vector3& position) const;
  void ShowResourceGrid(bool value);
  void MakeResourceGrid();
  // The tiles placed so far; none until the overlay is first shown.
  const std::optional<std::vector<Engine::Ref<Engine::SceneObject>>>& ResourceGrids() const { return _resourceGrids; }

  void Awake() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneObject> TakeTile(const std::string& key);

  // Idle tiles by template name ("A1" ... "B").
  std::map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> _resourceGridPool;
  std::optional<std::vector<Engine::Ref<Engine::SceneObject>>> _resourceGrids;
  Engine::Ref<Engine::Renderer> _gridRenderer;
};

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
