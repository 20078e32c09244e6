#pragma once
// The building mode's preview: while the player moves the station (with an
// item, with gold, or into the guild's zone) or places a guild building, the
// footprint under the finger snaps to cells, its validity is checked cell by
// cell (the council's and the planets' protected squares, the check areas,
// the guild zone, other structures, the zones that may be entered), and a
// two-button command over it confirms or cancels. Confirming sends the move
// or placement. The world manager's building mode owns the one preview.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2int.h"

namespace Zov::Data::Target {
class FieldStruct;
}
namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFieldStructureCommand;
}
namespace Engine {
class SceneObject;
class MeshRenderer;
}

namespace Zov::Scene::Field::Object {

class FieldStructurePreview {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.FieldStructurePreview";
  // The one preview of the building mode.
  static FieldStructurePreview& Instance();

  void Set(const std::shared_ptr<Zov::Data::Target::FieldStruct>& info, Engine::Vector3 pos);
  void Clear();
  bool IsShown() const { return _shown; }
  void UpdatePosition(Engine::Vector3 position);
  // The placement rule; some refusals put their own message in `errorMsg`.
  bool CheckArea(std::string* errorMsg);
  bool CheckEnable() { return CheckArea(nullptr); }
  bool CheckInsideCouncilArea() const;
  bool CheckInsideOccupationPlanetArea() const;
  bool CheckInsideArea() const;
  bool CheckInsideGuildArea() const;
  bool IsDefaultArea();
  bool IsOpenedArea() const;
  bool IsGuildOccupiedArea(std::vector<int32_t>& overlapedAreaIds, std::vector<int32_t>& attachedAreaIds);
  void OnClickMoveStation();
  void OnClickBuilding();
  // The field's drag notices while the mode is on: a drag that starts on the
  // footprint moves it with the finger; one that starts elsewhere ends the
  // mode. Each takes the touch's screen point.
  // The guild-teleport area around a cell while a placement is bounded by it.
  static constexpr const char* _customAreaId = "custom_area_";
  void ShowArea(const Zov::FieldPosition& position, int32_t cellCount);
  void HideArea();
  void OnDragStartInput(Engine::Vector2 touchPosition);
  void OnDragInput(Engine::Vector2 touchPosition);
  void OnDragEndInput(Engine::Vector2 touchPosition);

  Engine::Vector2Int TargetLocation;
  std::vector<Engine::Vector2Int> check_spots;
  // Where the preview's centre stands (the footprint's centre).
  Engine::Vector3 Position() const { return _position; }
  const std::vector<int32_t>& DefaultTeleportArea();
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldStructureCommand> Command() const;
  // The ghost of the structure under the preview, or none.
  Engine::Ref<Engine::SceneObject> RenderingObject() const;
  // Whether the guild building's placement effect was started and is held.
  bool HasPlacementEffect() const;

  std::string object_type() const;
  int32_t radius() const;
  std::string tableKey() const;
  bool is_guild_area_movement() const;

 private:
  std::vector<int32_t> FootprintZones() const;
  std::vector<int32_t> Cleaned(std::vector<int32_t> ids);
  bool _shown = false;
  bool _overlayValid = false;
  Engine::Vector3 _checkPosition;
  Engine::Vector3 _position;
  std::vector<int32_t> _defaultTeleportArea;
  bool _defaultTeleportAreaRead = false;
  struct CommandHolder;
  std::shared_ptr<CommandHolder> _command;
  // The three drag subscriptions, held while the mode is on.
  struct DragBindings;
  std::shared_ptr<DragBindings> _drag;

 public:
  // The overlay's colour: green while the placement is valid, red otherwise.
  bool IsOverlayValid() const { return _overlayValid; }
  // The square over the footprint (r x grid on each side), its material's
  // colour property green or red; none while the mode is off.
  Engine::Ref<Engine::MeshRenderer> plane_overray() const;
  static constexpr const char* kOverlayColorProperty = "_Color";
};

}  // namespace Zov::Scene::Field::Object
