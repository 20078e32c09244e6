#pragma once
// The field world that the field mode enters and leaves, and the selection
// marker that stands on a selected object or on a cell of the map.
//
// The world manager is what concerns the whole map rather than one object:
// the touch plane under the camera's look point (screen touches become map
// points on it), the look point reported to the store, the warp effects of
// station teleports, the structure-building mode, and the objects' HUDs
// refreshed when the player's guild changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Zov::Scene::Field::Object {
class IFieldObjectSelectable;
class FieldObject;
}  // namespace Zov::Scene::Field::Object
namespace Zov::Data::Target {
class OnTeleportStart;
class MyGuild;
}  // namespace Zov::Data::Target
namespace Engine {
class Transform;
}

namespace Zov::Scene::Field {

class WorldManager {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.WorldManager";
  // The touch plane: its name, physics layer and box size (world units).
  static constexpr const char* kPickingName = "field_picking";
  static constexpr int kPickingLayer = 12;
  static constexpr float kPickingSize = 800.0f;
  static constexpr const char* kWarpIn = "fx_field_map_Commandcenter_warp_in";
  static constexpr const char* kWarpOut = "fx_field_map_Commandcenter_warp_out";

  // Seconds from the warp-in of the player's own teleport to the camera's
  // jump to the new place, and what a station passes as its warp-out's end.
  static float WarpInEffectDuration;
  static float WarpOutEffectDuration;

  // The singleton's own scene object and touch plane (made on first use).
  static void Init();
  static void Release();
  static void OnEnter();
  static void OnLeave();
  static bool IsEntered();

  static Engine::Ref<Engine::Transform> PickingObjectTransform();
  static void OnTeleportStart(const Zov::Data::Target::OnTeleportStart& target);
  static void OnMyGuild(const Zov::Data::Target::MyGuild& guild);
  static void PlayWarpEffect(const std::string& fxName, Engine::Vector3 pos);
  static void PlayWarpInEffect(Engine::Vector3 pos);
  static void PlayWarpOutEffect(const Engine::Ref<Object::FieldObject>& fieldObject, Engine::Vector3 pos,
                                float warpEndDuration);
  static void SetFieldStructureBuildingMode(bool bEnable, Engine::Vector3 targetPos);
  // The ids whose warp-out runs.
  static const std::vector<std::string>& WarpOutMapEntityIds();
  // The warp effects' one-shot timers not yet fired.
  static size_t PendingTimerCount();
};

class WorldSelectMarker : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.WorldSelectMarker";
  WorldSelectMarker() = default;
  WorldSelectMarker(const WorldSelectMarker& other) : Engine::Component(other) {}
  ~WorldSelectMarker() override;

  static constexpr const char* kTouchWaveOneCell = "fx_fieldmap_touchwave_1cell";
  static constexpr const char* kTouchWaveTwoCell = "fx_fieldmap_touchwave_2cell";
  static constexpr float kTouchWaveDuration = 2.0f;

  // Stands under the object, sized to it; the touch wave plays unless the
  // object does not want it.
  void Show(const Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable>& selected);
  // Stands at a point with a radius in cells, and plays the touch wave.
  void Show(Engine::Vector3 position, int32_t radius);
  void Set(Engine::Vector3 position, int32_t radius);
  // The wave of an odd radius is the one-cell wave, of an even one the two-cell wave.
  void TouchWave(Engine::Vector3 position, int32_t radius);
  void Hide();
  bool IsShown() const;
  Engine::Vector3 Position() const;
};

}  // namespace Zov::Scene::Field
