#pragma once
// The map entities that move or stand for a fight: a fleet on its way (path), a
// rally gathering (assemble_path) and a battle at a target (battle_in), with the
// fleet command codes they carry.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "data/records/fleet_command.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/resource_type.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"

namespace Zov::Data::Source::Packet {

struct PathLocation;

// One way point as a field position in the path's sector, and when it is passed.
struct PathFieldPositionWayPoint {
  ::Zov::FieldPosition FieldPosition;
  Engine::DateTime PassTime;
};

// The positions a path and a rally path compute once from their way points.
class PathRoute {
 public:
  const ::Zov::FieldPosition& TargetFieldPosition(const MapEntity& entity, const std::vector<int32_t>& target) const;
  const std::vector<PathFieldPositionWayPoint>& WayPoints(const MapEntity& entity,
                                                          const std::vector<PathLocation>& way_points) const;
  static Engine::Vector2 Location(const std::vector<PathFieldPositionWayPoint>& points, bool first);
  static Engine::Vector3 World(const std::vector<PathFieldPositionWayPoint>& points, bool first);
  static Engine::DateTime Time(const std::vector<PathFieldPositionWayPoint>& points, bool first);
  // Whether the straight line from the first to the last way point (galaxy cells)
  // touches a rectangle, or a quadrilateral given by its corners' x and y.
  static bool IsPassCull(const std::vector<PathFieldPositionWayPoint>& points, const Engine::Rect& rect);
  static bool IsPassCull(const std::vector<PathFieldPositionWayPoint>& points,
                         const std::vector<Engine::Vector3>& corners);

 private:
  mutable std::optional<::Zov::FieldPosition> target_;
  mutable std::optional<std::vector<PathFieldPositionWayPoint>> way_points_;
};

// A map entity that carries fleets (a fleet on its way, a battle): never a target itself.
struct FleetCarrierEntity : MapEntity, IMapEntityWithOwner {
  ZOV_RECORD_DECLARE(FleetCarrierEntity, MapEntity, "Zov.Data.Source.Packet.FleetCarrierEntity")
  FleetCarrierEntity() {}  // see MapEntity()

  using Command = FleetCarrierEntityCommand;

  ZOV_FIELDS(
    (std::shared_ptr<Person>, owner)
    (std::string, target_object_type)
    (std::vector<FleetSummary>, fleet_summaries)
    (int32_t, event_command)
    (int32_t, target_guild_id)
    (std::string, profile_image))

  bool IsEnableAttack() const override { return false; }
  bool IsEnableArrival() const override { return false; }
  // The owner's nickname; empty without owner.
  std::string Name() const override;
  std::string RenderingObjectTemplateName() const override { return std::string(); }
  // Where the target stands.
  virtual const ::Zov::FieldPosition& TargetFieldPosition() const = 0;

  MapEntity::Type TargetType() const { return ParseType(target_object_type); }
  Command FleetCommand() const { return static_cast<Command>(event_command); }
  std::string GuildShortName() const { return PersonText(owner, &Person::guild_short_name); }
  void SetGuildShortName(const std::string& value) { SetPersonText(owner, &Person::guild_short_name, value); }
  // More than one fleet: a rally.
  bool IsAssemble() const { return fleet_summaries.size() > 1; }
  // The owner's skin template for a command: skin kind 8 for a rally, else 5
  // for an attack or battle code, 6 for a harvest code, 7 for a scout code;
  // none for other codes. Hunting codes (101, 201) turn every "enemy01" of the
  // name into "monster".
  std::optional<std::string> GetSkinTemplateName(Command command) const;
  Engine::Vector2Int TargetLocation() const { return TargetFieldPosition().LocationInSector; }
  Engine::Vector2Int TargetLocationInGalaxy() const { return TargetFieldPosition().LocationInGalaxy; }

  std::string AccountId() const override { return PersonText(owner, &Person::account_id); }
  int32_t GuildId() const override { return owner ? owner->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
};

// One way point: a cell of the entity's sector (fractions allowed) and when the fleet
// passes it.
struct PathLocation : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PathLocation, Zov::X::XObject, "Zov.Data.Source.Packet.PathLocation")
  ZOV_FIELDS(
    (std::vector<float>, location)
    (int64_t, pass_time))
};

// A fleet on its way along timed way points.
struct path_MapEntity : FleetCarrierEntity {
  ZOV_RECORD_DECLARE(path_MapEntity, FleetCarrierEntity, "Zov.Data.Source.Packet.path_MapEntity")
  path_MapEntity() {}  // see MapEntity()

  using FieldPositionWayPoint = PathFieldPositionWayPoint;

  struct ExtraData : Zov::X::XObject {
    ZOV_RECORD_DECLARE(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.path_MapEntity.ExtraData")
    ZOV_FIELDS(
      (std::string, enemy_group)
      (std::string, grade_group)
      (std::string, target_nickname)
      (std::string, guild_short_name)
      (std::string, resource_type))
  };

  ZOV_FIELDS(
    (path_MapEntity::ExtraData, extra_data)
    (std::vector<int32_t>, target_location)
    (int32_t, target_entity_size, 1)
    (std::string, target_object_id)
    (std::vector<PathLocation>, way_points)
    (bool, is_defeated))

  // Set when the server sent the path again with an earlier arrival; the display clears it.
  bool IsBoosted = false;

  const ::Zov::FieldPosition& TargetFieldPosition() const override {
    return _route.TargetFieldPosition(*this, target_location);
  }
  const std::vector<FieldPositionWayPoint>& FieldPositionWayPoints() const {
    return _route.WayPoints(*this, way_points);
  }
  const ::Zov::FieldPosition& StartLocation() const { return FieldPosition(); }
  Engine::Vector2 FirstLocation() const { return PathRoute::Location(FieldPositionWayPoints(), true); }
  Engine::Vector2 LastLocation() const { return PathRoute::Location(FieldPositionWayPoints(), false); }
  Engine::Vector3 StartPostion() const { return PathRoute::World(FieldPositionWayPoints(), true); }
  Engine::Vector3 EndPosition() const { return PathRoute::World(FieldPositionWayPoints(), false); }
  // Without way points the start is the largest date and the end the smallest.
  Engine::DateTime StartTime() const { return PathRoute::Time(FieldPositionWayPoints(), true); }
  Engine::DateTime EndTime() const { return PathRoute::Time(FieldPositionWayPoints(), false); }
  // "[" + guild short name + "]" + nickname of the target, as far as they are known.
  std::string TargetName() const;
  Zov::Data::EResourceType TargetResourceType() const {
    return Zov::Data::EnumExtension::ToResourceType(extra_data.resource_type);
  }
  bool IsPassCull(const Engine::Rect& rect) const { return PathRoute::IsPassCull(FieldPositionWayPoints(), rect); }
  bool IsPassCull(const std::vector<Engine::Vector3>& corners) const {
    return PathRoute::IsPassCull(FieldPositionWayPoints(), corners);
  }
  // In a culling cell when its line from first to last way point touches it.
  bool IsContained(const Engine::Rect& rect) const override { return IsPassCull(rect); }
  // A path never occupies a cell.
  bool IsContains(Engine::Vector2Int) const override { return false; }
  bool Equals(const MapEntity* other) const override;
  // The incoming path arrives sooner than this one.
  bool IsNeedChangeWith(const MapEntity* other) const override;
  void OnChange() override { IsBoosted = true; }

 private:
  PathRoute _route;
};

// The path of a rally. Not a fleet carrier: its names, equality and attack answers are
// the base's.
struct assemble_path_MapEntity : MapEntity {
  ZOV_RECORD_DECLARE(assemble_path_MapEntity, MapEntity, "Zov.Data.Source.Packet.assemble_path_MapEntity")
  assemble_path_MapEntity() {}  // see MapEntity()

  using FieldPositionWayPoint = PathFieldPositionWayPoint;

  ZOV_FIELDS(
    (std::shared_ptr<Person>, owner)
    (std::vector<int32_t>, target_location)
    (int32_t, target_entity_size, 1)
    (std::string, target_object_id)
    (std::vector<PathLocation>, way_points)
    (bool, is_defeated))

  const ::Zov::FieldPosition& TargetFieldPosition() const {
    return _route.TargetFieldPosition(*this, target_location);
  }
  const std::vector<FieldPositionWayPoint>& FieldPositionWayPoints() const {
    return _route.WayPoints(*this, way_points);
  }
  const ::Zov::FieldPosition& StartLocation() const { return FieldPosition(); }
  Engine::Vector2 FirstLocation() const { return PathRoute::Location(FieldPositionWayPoints(), true); }
  Engine::Vector2 LastLocation() const { return PathRoute::Location(FieldPositionWayPoints(), false); }
  Engine::Vector3 StartPostion() const { return PathRoute::World(FieldPositionWayPoints(), true); }
  Engine::Vector3 EndPosition() const { return PathRoute::World(FieldPositionWayPoints(), false); }
  Engine::DateTime StartTime() const { return PathRoute::Time(FieldPositionWayPoints(), true); }
  Engine::DateTime EndTime() const { return PathRoute::Time(FieldPositionWayPoints(), false); }
  bool IsPassCull(const Engine::Rect& rect) const { return PathRoute::IsPassCull(FieldPositionWayPoints(), rect); }
  bool IsPassCull(const std::vector<Engine::Vector3>& corners) const {
    return PathRoute::IsPassCull(FieldPositionWayPoints(), corners);
  }
  bool IsContained(const Engine::Rect& rect) const override { return IsPassCull(rect); }
  bool IsContains(Engine::Vector2Int) const override { return false; }
  int32_t GuildId() const { return owner ? owner->guild_id : 0; }

 private:
  PathRoute _route;
};

// A fight under way at a target.
struct battle_in_MapEntity : FleetCarrierEntity {
  ZOV_RECORD_DECLARE(battle_in_MapEntity, FleetCarrierEntity, "Zov.Data.Source.Packet.battle_in_MapEntity")
  battle_in_MapEntity() {}  // see MapEntity()

  struct ExtraData : Zov::X::XObject {
    ZOV_RECORD_DECLARE(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.battle_in_MapEntity.ExtraData")

    struct Fighter : Zov::X::XObject {
      ZOV_RECORD_DECLARE(Fighter, Zov::X::XObject, "Zov.Data.Source.Packet.battle_in_MapEntity.ExtraData.Fighter")

      struct TriggerSkill : Zov::X::XObject {
        ZOV_RECORD_DECLARE(TriggerSkill, Zov::X::XObject,
                   "Zov.Data.Source.Packet.battle_in_MapEntity.ExtraData.Fighter.TriggerSkill")

        ZOV_FIELDS(
          (std::string, captain_id)
          (std::string, trigger_key)
          (std::string, effect_key)
          (float, value))
      };

      ZOV_FIELDS(
        (int32_t, max_hp)
        (int32_t, hp)
        (int32_t, damage)
        (bool, buff_atk)
        (bool, buff_def)
        (bool, debuff_atk)
        (bool, debuff_def)
        (std::vector<battle_in_MapEntity::ExtraData::Fighter::TriggerSkill>, trigger_list)
        (bool, all_destroy))

      // max_hp, hp and damage only.
      bool Equals(const Fighter& other) const {
        return max_hp == other.max_hp && hp == other.hp && damage == other.damage;
      }
    };

    ZOV_FIELDS(
      (battle_in_MapEntity::ExtraData::Fighter, attacker)
      (battle_in_MapEntity::ExtraData::Fighter, defender))

    bool Equals(const ExtraData& other) const {
      return attacker.Equals(other.attacker) && defender.Equals(other.defender);
    }
  };

  ZOV_FIELDS(
    (std::string, defender_object_id)
    (std::vector<float>, attacker_location)
    (battle_in_MapEntity::ExtraData, extra_data)
    (std::vector<FleetSummary>, defender_fleet_summaries))

  // The attacker's place: cell (0, 0) of the battle's sector while attacker_location
  // holds fewer than two numbers, else the fractional cell, computed once.
  ::Zov::FieldPosition AttackerLocation() const;
  const ::Zov::FieldPosition& TargetFieldPosition() const override { return FieldPosition(); }
  bool Equals(const MapEntity* other) const override;

 private:
  mutable std::optional<::Zov::FieldPosition> _attackerLocation;
};

void RegisterPathRecords();

}  // namespace Zov::Data::Source::Packet
