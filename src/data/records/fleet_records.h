#pragma once
// Fleets in the field and their presets, guild assemblies, the radar's view,
// report summaries, the station with its buffs, zone areas and a few small
// field records.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/fleet_command.h"
#include "data/records/module_records.h"
#include "data/records/record_text.h"
#include "data/records/skin_records.h"
#include "data/records/source_data.h"
#include "data/records/task_records.h"
#include "platform/engine/math.h"

namespace Zov::Data::Source::Packet {

// One fleet of a player on the field: its command, times, ships by ship key, position,
// captains, owner and guild, target and carried resources.
struct FleetInfo : Zov::Data::SourceData, IPacketSkinInformationContainer {
  ZOV_RECORD_DECLARE(FleetInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FleetInfo")

  struct TargetInfo : Zov::X::XObject {
    ZOV_RECORD_DECLARE(TargetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.FleetInfo.TargetInfo")
    ZOV_FIELDS(
      (int32_t, level)
      (std::string, name)
      (std::string, target_type)
      (std::string, profile_image)
      (std::string, guild_short_name)
      (int32_t, object_size)
      (std::string, object_id))
  };

  ZOV_FIELDS(
    (std::string, fleet_id)
    (int32_t, event_command)
    (bool, is_assemble)
    (int64_t, start_time)
    (int64_t, end_time)
    (Zov::X::Dict<int32_t>, departure_ships)
    (std::vector<int32_t>, location)
    (std::string, event_owner_account_id)
    (std::string, entity_id)
    (std::string, event_id)
    (std::shared_ptr<hero>, captain)
    (std::shared_ptr<hero>, sub_captain)
    (std::string, name)
    (int32_t, guild_id)
    (std::string, guild_name)
    (std::string, guild_short_name)
    (int32_t, commander_level)
    (std::string, account_id)
    (std::string, profile_image)
    (std::string, resource_type)
    (std::shared_ptr<FleetInfo::TargetInfo>, target_info)
    (std::shared_ptr<FleetInfo::TargetInfo>, assemble_target_info)
    (Zov::X::Dict<double>, transport_resources)
    (int64_t, useless_ship_count)
    (std::vector<PacketSkinInformation>, skin))

  FleetCarrierEntityCommand FleetCommand() const { return static_cast<FleetCarrierEntityCommand>(event_command); }
  std::string GuildShortName() const { return Bracketed(guild_short_name); }
  const std::vector<PacketSkinInformation>& Skins() const override { return skin; }
};

// A fleet as a moving fleet entity or a battle carries it. ship_types has integer keys,
// so JSON never fills it: MakeShipTypes builds it from ship_ids.
struct FleetSummary : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FleetSummary, Zov::X::XObject, "Zov.Data.Source.Packet.FleetSummary")
  ZOV_FIELDS(
    (std::string, fleet_id)
    (std::string, user_name)
    (std::string, account_id)
    (std::string, hero_id)
    (int32_t, hero_level)
    (std::string, sub_captain_id)
    (int32_t, sub_captain_level)
    (std::string, giant_warship_id)
    (Zov::X::IntDict<int32_t>, ship_types)
    (std::vector<int32_t>, ship_ids)
    (int32_t, departure_command)
    (int32_t, ship_current)
    (int32_t, ship_total))

  FleetCarrierEntityCommand FleetCommand() const { return static_cast<FleetCarrierEntityCommand>(departure_command); }
  // Every ship class (ship id / 100) mapped to its highest ship id in ship_ids.
  void MakeShipTypes();
};

// One saved fleet preset of the harbour.
struct FleetPreset : Zov::X::XObject {
  ZOV_RECORD_DECLARE(FleetPreset, Zov::X::XObject, "Zov.Data.Source.Packet.FleetPreset")
  ZOV_FIELDS(
    (std::vector<std::string>, hero_ids)
    (std::string, giant_warship)
    (Zov::X::Dict<int32_t>, departure_ships)
    (std::string, fleet_name)
    (int32_t, preset_number))
};

struct FleetPresetList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FleetPresetList, Zov::Data::SourceData, "Zov.Data.Source.Packet.FleetPresetList")

  FleetPresetList() = default;
  FleetPresetList(std::vector<FleetPreset> list, int32_t count) : presets(std::move(list)), preset_count(count) {}

  ZOV_FIELDS(
    (std::vector<FleetPreset>, presets, Zov::X::kNullCollection)
    (int32_t, preset_count))
};

struct FieldOperationSlotInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FieldOperationSlotInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FieldOperationSlotInfo")

  FieldOperationSlotInfo() = default;
  explicit FieldOperationSlotInfo(std::vector<FleetInfo> fleets) : fleet_list(std::move(fleets)) {}

  ZOV_FIELDS(
    (std::vector<FleetInfo>, fleet_list, Zov::X::kNullCollection))
};

// Fleets of a planet's non-player owner in a scout report; total_ship keeps
// -2147483648 when the server did not reveal it.
struct PacketFleets : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PacketFleets, Zov::X::XObject, "Zov.Data.Source.Packet.PacketFleets")
  ZOV_FIELDS(
    (std::vector<hero>, captains)
    (int32_t, total_ship, -2147483648)
    (Zov::X::Dict<int32_t>, ships))
};

// One guild assembly: its leader, destination [x, y], gathering times, target, limits,
// attacker and the fleets on both sides.
struct AssembleInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AssembleInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.AssembleInfo")

  struct TargetInfo : Zov::X::XObject, IPacketSkinInformationContainer {
    ZOV_RECORD_DECLARE(TargetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.AssembleInfo.TargetInfo")
    ZOV_FIELDS(
      (std::string, TargetTypeGuildBuilding, "guild_building")
      (std::string, TargetTypeStation, "station")
      (std::string, TargetTypeEventCamp, "event_camp")
      (std::string, TargetTypeCenterCouncil, "center_council")
      (std::string, TargetTypeCouncilTurret, "council_turret")
      (std::string, TargetTypeOccupationPlanet, "occupation_planet")
      (std::string, TargetTypeMonster, "monster")
      (std::string, TargetTypePirateResourceBase, "pirate_resource_base")
      (std::string, name)
      (std::string, owner_name)
      (std::string, target_type)
      (std::string, sub_type)
      (std::string, target_entity_id)
      (std::string, guild_short_name)
      (int32_t, guild_building_key)
      (std::string, enemy_group)
      (std::string, planet_key)
      (std::string, profile_image)
      (bool, target_exists)
      (std::vector<PacketSkinInformation>, skin))

    bool IsGuildBuildingTarget() const { return target_type == TargetTypeGuildBuilding; }
    bool IsStationTarget() const { return target_type == TargetTypeStation; }
    bool IsEventCampTarget() const { return target_type == TargetTypeEventCamp; }
    bool IsCenterCouncilTarget() const { return target_type == TargetTypeCenterCouncil; }
    bool IsCouncilTurretTarget() const { return target_type == TargetTypeCouncilTurret; }
    bool IsOccupationPlanetTarget() const { return target_type == TargetTypeOccupationPlanet; }
    bool IsMonsterTarget() const { return target_type == TargetTypeMonster; }
    bool IsPirateResourceBase() const { return target_type == TargetTypePirateResourceBase; }
    std::string GuildShortName() const { return Bracketed(guild_short_name); }
    const std::vector<PacketSkinInformation>& Skins() const override { return skin; }
  };

  struct AttackerInfo : Zov::X::XObject, IPacketSkinInformationContainer {
    ZOV_RECORD_DECLARE(AttackerInfo, Zov::X::XObject, "Zov.Data.Source.Packet.AssembleInfo.AttackerInfo")
    ZOV_FIELDS(
      (std::vector<int32_t>, start_location)
      (std::string, attacker_nickname)
      (std::string, guild_short_name)
      (std::string, profile_image)
      (int32_t, rebels_name)
      (int32_t, level)
      (std::vector<PacketSkinInformation>, skin))

    // "X{0} : Y{1}" of start_location.
    std::string LocationString() const;
    std::string GuildShortName() const { return Bracketed(guild_short_name); }
    const std::vector<PacketSkinInformation>& Skins() const override { return skin; }
  };

  struct ExtraData : Zov::X::XObject {
    ZOV_RECORD_DECLARE(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.AssembleInfo.ExtraData")
    ZOV_FIELDS(
      (std::string, enemy_group)
      (std::string, grade_group))
  };

  ZOV_FIELDS(
    (std::string, id)
    (std::string, account_id)
    (std::vector<int32_t>, destination)
    (int64_t, time_started)
    (int64_t, time_complete)
    (std::shared_ptr<AssembleInfo::TargetInfo>, target_info)
    (int32_t, max_member_count)
    (int32_t, max_ship_count)
    (std::shared_ptr<AssembleInfo::AttackerInfo>, attacker_info)
    (std::vector<FleetInfo>, fleet_info)
    (int32_t, defence_count)
    (std::vector<FleetInfo>, defence_fleet_info)
    (AssembleInfo::ExtraData, extra_data))

  // The target's owner name, after its bracketed guild short name and a blank when it has one.
  std::string TargetOwnerName() const;
  // The target's name by its kind: the table names of guild buildings, pirate
  // bases ("<level text> <name>"), event camps and monsters ("Lv.{0} {1}"),
  // fixed texts of the council's objects, the text whose id the name holds for
  // occupation planets and other kinds, the name itself for stations; empty
  // without a target.
  std::string TargetName() const;
  std::string TargetGuildShortName() const { return target_info ? target_info->guild_short_name : std::string(); }
  Engine::Vector2 Dist() const;
  // "X{0} : Y{1}" of destination.
  std::string DestinationString() const;
};

// An assembly with its member fleets.
struct AssembleFleetInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AssembleFleetInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.AssembleFleetInfo")
  ZOV_FIELDS(
    (std::shared_ptr<AssembleInfo>, assemble_event)
    (std::vector<FleetInfo>, fleet_info)
    (int32_t, defence_count)
    (std::vector<FleetInfo>, defence_fleet_info))

  // "[" + guild short name + "] " + name of the leader's fleet; empty without one.
  std::string AssembleOwnerName() const;
  std::string AssembleOwnerProfile() const;
};

// One movement the radar sees.
struct Situation : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Situation, Zov::X::XObject, "Zov.Data.Source.Packet.Situation")

  struct TargetInfo : Zov::X::XObject {
    ZOV_RECORD_DECLARE(TargetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.Situation.TargetInfo")
    ZOV_FIELDS(
      (int32_t, level)
      (std::string, name)
      (std::string, target_type)
      (std::string, profile_image)
      (std::string, guild_short_name)
      (int32_t, object_size)
      (std::string, object_id)
      (int32_t, guild_building_key)
      (std::string, planet_key))

    bool IsGuildBuilding() const { return target_type == "guild_building"; }
    bool IsOccupationPlanet() const { return target_type == "occupation_planet"; }
    bool IsCenterCouncil() const { return target_type == "center_council"; }
    bool IsCouncilTurret() const { return target_type == "council_turret"; }
    bool IsStation() const { return target_type == "station"; }
    bool IsFieldOccupation() const { return target_type == "field_occupation"; }
    bool IsPirateResourceBase() const { return target_type == "pirate_resource_base"; }
  };

  struct ExtraData : Zov::X::XObject {
    ZOV_RECORD_DECLARE(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.Situation.ExtraData")
    ZOV_FIELDS(
      (std::string, enemy_group)
      (std::string, grade_group))
  };

  ZOV_FIELDS(
    (std::string, event_id)
    (int32_t, event_command)
    (std::string, account_id)
    (std::vector<int32_t>, start_point)
    (std::vector<int32_t>, destination)
    (int64_t, time_started)
    (int64_t, time_complete)
    (int32_t, total_ship)
    (int32_t, total_troops)
    (int32_t, commander_lv)
    (std::string, name)
    (int32_t, guild_id)
    (std::string, guild_name)
    (std::string, guild_short_name)
    (std::string, profile_image)
    (bool, is_ignore)
    (int64_t, event_end_time)
    (std::shared_ptr<Situation::TargetInfo>, target_info)
    (Situation::ExtraData, extra_data))

  FleetCarrierEntityCommand FleetCommand() const { return static_cast<FleetCarrierEntityCommand>(event_command); }
  bool IsAssemble() const { return total_troops > 1; }
  // The sprite of the target by its kind (guild building IMAGE, occupation
  // planet grade, pirate base ICON, fixed sprites); "icon_battle_destination_changed"
  // without a target or a table row.
  std::string TargetIconName() const;
  // The target's name by its kind (the player's own station: text 105814;
  // table names of guild buildings, occupation planets and pirate bases; fixed
  // texts of the council's objects; else the target's name). Empty without a target.
  std::string TargetName() const;
};

struct SituationList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SituationList, Zov::Data::SourceData, "Zov.Data.Source.Packet.SituationList")

  SituationList() = default;
  explicit SituationList(std::vector<Situation> list) : situation_list(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<Situation>, situation_list, Zov::X::kNullCollection))
};

// An approaching movement; approach_type is a RadarNotify::Type name.
struct ApproachInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ApproachInfo, Zov::X::XObject, "Zov.Data.Source.Packet.ApproachInfo")
  ZOV_FIELDS(
    (std::string, entity_type)
    (std::vector<int32_t>, location)
    (std::string, event_id)
    (std::string, approach_type)
    (bool, is_ignore)
    (int64_t, event_end_time))
};

// One radar entry, built by the client.
struct RadarNotify : Zov::X::XObject {
  ZOV_RECORD_DECLARE(RadarNotify, Zov::X::XObject, "Zov.Data.Source.Packet.RadarNotify")

  enum class Type : int32_t {
    none = 0,
    attack = 1,
    scout = 2,
    attack_assemble = 3,
    defense_support = 4,
    transport = 5,
    defense_assemble = 6,
    monster_attack = 7,
    monster_attack_assemble = 8,
  };

  RadarNotify() = default;
  // The type is the member whose name equals `typeText` exactly, none otherwise.
  RadarNotify(std::string id, std::string_view typeText, int64_t endTime, bool ignore);
  RadarNotify(std::string id, std::string_view typeText, bool ignore)
      : RadarNotify(std::move(id), typeText, 0, ignore) {}

  static Type ParseType(std::string_view text);

  ZOV_FIELDS(
    (std::string, event_id)
    (Type, event_type, Type::none)
    (bool, is_ignore)
    (int64_t, event_end_time))
};

struct AddRadarNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AddRadarNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.AddRadarNotify")

  AddRadarNotify() = default;
  explicit AddRadarNotify(std::shared_ptr<RadarNotify> notify) : radarNotify(std::move(notify)) {}

  ZOV_FIELDS(
    (std::shared_ptr<RadarNotify>, radarNotify))
};

struct DeleteRadarNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(DeleteRadarNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.DeleteRadarNotify")

  DeleteRadarNotify() = default;
  explicit DeleteRadarNotify(std::shared_ptr<RadarNotify> notify) : radarNotify(std::move(notify)) {}

  ZOV_FIELDS(
    (std::shared_ptr<RadarNotify>, radarNotify))
};

// A monster-hunt report.
struct KillInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(KillInfo, Zov::X::XObject, "Zov.Data.Source.Packet.KillInfo")
  ZOV_FIELDS(
    (std::string, enemy_group)
    (std::string, target_type)
    (std::vector<int32_t>, location)
    (int32_t, level)
    (int32_t, hp_percent)
    (int32_t, loss_attack_power)
    (int32_t, total_ship)
    (int32_t, normal_ship)
    (int32_t, damaged_ship)
    (int32_t, dead_ship)
    (float, kill_rate)
    (bool, is_victory)
    (int32_t, pve_event_flag)
    (Zov::X::Dict<int32_t>, reward_items)
    (Zov::X::Dict<int32_t>, reward_event_items))
};

// A gathering report.
struct HarvestInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(HarvestInfo, Zov::X::XObject, "Zov.Data.Source.Packet.HarvestInfo")
  ZOV_FIELDS(
    (std::string, target_type)
    (std::vector<int32_t>, location)
    (int32_t, level)
    (int32_t, mine_value)
    (Zov::X::Dict<int32_t>, reward_items))
};

// A defence report.
struct DefenseInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DefenseInfo, Zov::X::XObject, "Zov.Data.Source.Packet.DefenseInfo")
  ZOV_FIELDS(
    (std::string, target_type)
    (bool, is_victory)
    (std::vector<int32_t>, location)
    (std::string, enemy_group)
    (int32_t, loss_attack_power)
    (int32_t, normal_ship)
    (int32_t, damaged_ship)
    (int32_t, get_point)
    (bool, defense_support)
    (int32_t, enemy_total_ship)
    (int32_t, enemy_kill_count)
    (int32_t, enemy_kill_rate)
    (std::string, target_guild_short_name)
    (std::string, target_nickname))
};

struct WarDetailShipInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(WarDetailShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.WarDetailShipInfo")
  ZOV_FIELDS(
    (int32_t, revive)
    (int32_t, kill)
    (int32_t, injury)
    (int32_t, dead)
    (int32_t, heal)
    (int32_t, active))
};

// One participant of a battle; ship_data by ship key.
struct WarDetail : Zov::X::XObject {
  ZOV_RECORD_DECLARE(WarDetail, Zov::X::XObject, "Zov.Data.Source.Packet.WarDetail")
  ZOV_FIELDS(
    (std::string, nickname)
    (std::string, guild_short_name)
    (bool, is_defender)
    (std::shared_ptr<hero>, captain)
    (std::shared_ptr<hero>, sub_captain)
    (Zov::X::Dict<WarDetailShipInfo>, ship_data))
};

// The reward of the player's last first kill of a monster group.
struct FirstKillInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FirstKillInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FirstKillInfo")
  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, reward_items)
    (std::string, enemy_group_key))
};

struct FirstKillInfoForAuthSelect : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FirstKillInfoForAuthSelect, Zov::Data::SourceData, "Zov.Data.Source.Packet.FirstKillInfoForAuthSelect")

  FirstKillInfoForAuthSelect() = default;
  FirstKillInfoForAuthSelect(Zov::X::Dict<int32_t> rewards, std::string key)
      : reward_items(std::move(rewards)), enemy_group_key(std::move(key)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, reward_items, Zov::X::kNullCollection)
    (std::string, enemy_group_key))
};

struct OnNotifyRemoveFirstKillInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnNotifyRemoveFirstKillInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnNotifyRemoveFirstKillInfo")

  OnNotifyRemoveFirstKillInfo() = default;
  explicit OnNotifyRemoveFirstKillInfo(bool removed) : result(removed) {}

  ZOV_FIELDS(
    (bool, result))
};

// The sector-defence event.
struct SectorDefenceInfo : BaseEventStructure {
  ZOV_RECORD_DECLARE(SectorDefenceInfo, BaseEventStructure, "Zov.Data.Source.Packet.SectorDefenceInfo")
  ZOV_FIELDS(
    (int32_t, attack_count)
    (int32_t, destroy_ship_point)
    (int32_t, kill_invader_count)
    (Zov::X::Dict<int64_t>, reward_info)
    (std::string, status)
    (int32_t, fleet_type)
    (int64_t, next_event_time))
};

// One active station buff; its period in epoch seconds, 64-bit like every epoch on the wire.
struct StationBuff : Zov::X::XObject, Zov::Data::ISourceData {
  ZOV_RECORD_DECLARE(StationBuff, Zov::X::XObject, "Zov.Data.Source.Packet.StationBuff")
  ZOV_FIELDS(
    (std::string, id)
    (int32_t, ability_key)
    (int64_t, start_time)
    (int64_t, end_time)
    (int32_t, use_item_id)
    (float, ability_value))

  // Own type's full name, a dot and the buff id.
  void WriteDataKeys(std::vector<std::string>& keys) const override { WriteIdDataKey(keys, *this, id); }
};

// The player's station: map position, work benches, modules by module id, running tasks
// and active buffs.
struct Station : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Station, Zov::Data::SourceData, "Zov.Data.Source.Packet.Station")
  ZOV_FIELDS(
    (std::vector<int32_t>, location)
    (workbenchnet, workbenches)
    (Zov::X::Dict<std::shared_ptr<ModuleBase>>, modules)
    (std::vector<std::shared_ptr<TaskBase>>, tasks)
    (std::vector<StationBuff>, station_buff_list))
};

struct StationBuffs : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(StationBuffs, Zov::Data::SourceData, "Zov.Data.Source.Packet.StationBuffs")

  StationBuffs() = default;
  explicit StationBuffs(std::vector<StationBuff> buffs) : Buffs(std::move(buffs)) {}

  ZOV_FIELDS(
    (std::vector<StationBuff>, Buffs, Zov::X::kNullCollection))
};

// Announces that the command centre's hit points changed.
struct commandcenter_hp_update : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(commandcenter_hp_update, Zov::Data::SourceData, "Zov.Data.Source.Packet.commandcenter_hp_update")
};

// One zone area of the sector map: the occupation planet that rules it, the ruling guild
// and its colour, the abilities its buildings give.
struct ZoneAreaInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ZoneAreaInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ZoneAreaInfo")
  ZOV_FIELDS(
    (std::string, planet_key)
    (int32_t, area_id)
    (int32_t, guild_id)
    (std::string, guild_short_name)
    (std::string, guild_name)
    (int32_t, guild_color)
    (std::vector<int32_t>, building_abilities))
};

// All zone areas of one sector; always holds an area 999.
struct ZoneAreaInfosBySectorId : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ZoneAreaInfosBySectorId, Zov::Data::SourceData, "Zov.Data.Source.Packet.ZoneAreaInfosBySectorId")

  ZoneAreaInfosBySectorId() = default;
  // Keeps the list and appends an area 999 without guild when the list has none.
  ZoneAreaInfosBySectorId(int32_t sectorId, std::vector<ZoneAreaInfo> infos);

  ZOV_FIELDS(
    (int32_t, SectorId)
    (std::vector<ZoneAreaInfo>, Infos, Zov::X::kNullCollection))
};

struct LastMoveTimeToArea : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(LastMoveTimeToArea, Zov::Data::SourceData, "Zov.Data.Source.Packet.LastMoveTimeToArea")

  LastMoveTimeToArea() = default;
  explicit LastMoveTimeToArea(int64_t lastMoveTime) : LastMoveTime(lastMoveTime) {}

  ZOV_FIELDS(
    (int64_t, LastMoveTime))
};

// A structure placed on the field.
struct FieldStructureInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(FieldStructureInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FieldStructureInfo")

  FieldStructureInfo() = default;
  FieldStructureInfo(std::string buildingKey, int32_t structureRadius, std::string typeName, std::string itemKey)
      : building_key(std::move(buildingKey)),
        item_key(std::move(itemKey)),
        type_name(std::move(typeName)),
        radius(structureRadius) {}

  ZOV_FIELDS(
    (std::string, building_key)
    (std::string, item_key)
    (std::string, type_name)
    (int32_t, radius))
};

// A building of an occupation planet.
struct PlanetBuildingInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PlanetBuildingInfo, Zov::X::XObject, "Zov.Data.Source.Packet.PlanetBuildingInfo")
  ZOV_FIELDS(
    (int32_t, platform)
    (int32_t, current_hp)
    (bool, bare_info)
    (int32_t, occupation_planet_building_key)
    (std::string, planet_key))
};

// One player's gathering at a pirate resource base.
struct GatherInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GatherInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GatherInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (int64_t, gather_start_time)
    (float, mining_speed)
    (int64_t, gather_max))

  // gather_start_time plus gather_max / mining_speed (as 32-bit floats, truncated);
  // gather_start_time, with an error line, when the speed gives no finite time.
  int64_t gather_end_time() const;
};

struct AssembleInfoExtension {
  // Whether the assembly's time_complete has passed on the game clock.
  static bool IsPassed(const AssembleInfo& assembly);
};

void RegisterFleetRecords();

}  // namespace Zov::Data::Source::Packet
