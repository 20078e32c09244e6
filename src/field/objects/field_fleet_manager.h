#pragma once
// The fleet scene objects on the map, one per fleet id. A fleet keeps its id
// through the stages of its trip (travelling path, battle, return path), and
// the server sends each stage as its own map entity; the manager hands the
// same scene object from one stage's field object to the next, releases it
// after a short delay so that the next stage can take it over, and moves
// every fleet on each fixed step between OnEnter and OnLeave.
#include <string>
#include <utility>
#include <vector>

#include "data/records/fleet_command.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class Transform;
}
namespace Zov::Data::Source::Packet {
struct FleetCarrierEntity;
struct battle_in_MapEntity;
}  // namespace Zov::Data::Source::Packet
namespace Zov {
struct FieldPosition;
}
namespace Zov::Scene::Field::Object {
class Path;
}

namespace Zov::Scene::Field::Object::Fleet {

class FieldFleet;

class FieldFleetManager {
 public:
  using Command = Zov::Data::Source::Packet::FleetCarrierEntityCommand;
  // The fleet templates' bundle kind.
  static constexpr const char* kFleetBundle = "fieldobjects";

  static void OnEnter();
  static void OnLeave();
  static bool IsEntered();
  // Fleets can be handed out and released (between OnEnter and OnLeave).
  static bool IsValid() { return IsEntered(); }

  // The fleet of a travelling fleet, following `anchor`.
  static Engine::Ref<FieldFleet> Get(Path& path, Engine::DateTime startTime, Engine::DateTime endTime,
                                     const Engine::Ref<Engine::Transform>& anchor);
  // The fleet of a battle on the map.
  static Engine::Ref<FieldFleet> Get(const Zov::Data::Source::Packet::battle_in_MapEntity& battleInEntity);
  static Engine::Ref<FieldFleet> Get(const std::string& battleInEntityId, const std::string& fleetId, bool isAssemble,
                                     Command departueFleetCommand, Command fleetCommand,
                                     const Zov::FieldPosition& attackerPosition,
                                     const Zov::FieldPosition& attackPosition, int32_t entitySize);
  // (whether the fleet id was shown already, its fleet).
  static std::pair<bool, Engine::Ref<FieldFleet>> Get(const std::string& fleetId, const std::string& fleetTemplateName);
  static std::pair<bool, Engine::Ref<FieldFleet>> Get(const std::string& fleetId, const std::string& fleetTemplateName,
                                                      Engine::Vector3 worldPosition, Engine::Quaternion worldRotation);

  static void Release(const Engine::Ref<FieldFleet>& fleet);
  static void Release(const Engine::Ref<FieldFleet>& fleet, float delay);
  static void ReleaseFleet(const std::string& fleetId);
  static void ReleaseFleetAfter(const std::string& fleetId, float delay);
  static void CancelReleaseFleet(const std::string& fleetId);

  // The fleets shown, in update order.
  static std::vector<Engine::Ref<FieldFleet>> ActivatedFleets();
  static Engine::Ref<FieldFleet> Find(const std::string& fleetId);
  static bool IsReleasePending(const std::string& fleetId);
};

// Which fleet template shows a fleet.
struct FleetTypeExtension {
  using Command = Zov::Data::Source::Packet::FleetCarrierEntityCommand;
  static std::string FleetTemplateName(const Zov::Data::Source::Packet::FleetCarrierEntity& fleetCarrier);
  // The empty text: no template (the fleet is not shown).
  static std::string TemplateName(Command command, bool isAssemble);
};

}  // namespace Zov::Scene::Field::Object::Fleet
