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
  ZOV_RECORD(FleetInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FleetInfo")

  struct TargetInfo : Zov::X::XObject {
    ZOV_RECORD(TargetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.FleetInfo.TargetInfo")
    int32_t level = 0;
    std::string name;
    std::string target_type;
    std::string profile_image;
    std::string guild_short_name;
    int32_t object_size = 0;
    std::string object_id;

    static void DescribeFields(Zov::X::Fields<TargetInfo>& f) {
      f("level", &TargetInfo::level)("name", &TargetInfo::name)("target_type", &TargetInfo::target_type)
       ("profile_image", &TargetInfo::profile_image)("guild_short_name", &TargetInfo::guild_short_name)
       ("object_size", &TargetInfo::object_size)("object_id", &TargetInfo::object_id);
    }
  };

  std::string fleet_id;
  int32_t event_command = 0;
  bool is_assemble = false;
  int64_t start_time = 0;
  int64_t end_time = 0;
  std::map<std::string, int32_t> departure_ships;
  std::vector<int32_t> location;
  std::string event_owner_account_id;
  std::string entity_id;
  std::string event_id;
  std::shared_ptr<hero> captain;
  std::shared_ptr<hero> sub_captain;
  std::string name;
  int32_t guild_id = 0;
  std::string guild_name;
  std::string guild_short_name;
  int32_t commander_level = 0;
  std::string account_id;
  std::string profile_image;
  std::string resource_type;
  std::shared_ptr<FleetInfo::TargetInfo> target_info;
  std::shared_ptr<FleetInfo::TargetInfo> assemble_target_info;
  std::map<std::string, double> transport_resources;
  int64_t useless_ship_count = 0;
  std::vector<PacketSkinInformation> skin;

  static void DescribeFields(Zov::X::Fields<FleetInfo>& f) {
    f("fleet_id", &FleetInfo::fleet_id)("event_command", &FleetInfo::event_command)
     ("is_assemble", &FleetInfo::is_assemble)("start_time", &FleetInfo::start_time)
     ("end_time", &FleetInfo::end_time)("departure_ships", &FleetInfo::departure_ships)
     ("location", &FleetInfo::location)("event_owner_account_id", &FleetInfo::event_owner_account_id)
     ("entity_id", &FleetInfo::entity_id)("event_id", &FleetInfo::event_id)("captain", &FleetInfo::captain)
     ("sub_captain", &FleetInfo::sub_captain)("name", &FleetInfo::name)("guild_id", &FleetInfo::guild_id)
     ("guild_name", &FleetInfo::guild_name)("guild_short_name", &FleetInfo::guild_short_name)
     ("commander_level", &FleetInfo::commander_level)("account_id", &FleetInfo::account_id)
     ("profile_image", &FleetInfo::profile_image)("resource_type", &FleetInfo::resource_type)
     ("target_info", &FleetInfo::target_info)("assemble_target_info", &FleetInfo::assemble_target_info)
     ("transport_resources", &FleetInfo::transport_resources)
     ("useless_ship_count", &FleetInfo::useless_ship_count)("skin", &FleetInfo::skin);
  }

  FleetCarrierEntityCommand FleetCommand() const { return static_cast<FleetCarrierEntityCommand>(event_command); }
  std::string GuildShortName() const { return Bracketed(guild_short_name); }
  const std::vector<PacketSkinInformation>& Skins() const override { return skin; }
};

// A fleet as a moving fleet entity or a battle carries it. ship_types has integer keys,
// so JSON never fills it: MakeShipTypes builds it from ship_ids.
struct FleetSummary : Zov::X::XObject {
  ZOV_RECORD(FleetSummary, Zov::X::XObject, "Zov.Data.Source.Packet.FleetSummary")
  std::string fleet_id;
  std::string user_name;
  std::string account_id;
  std::string hero_id;
  int32_t hero_level = 0;
  std::string sub_captain_id;
  int32_t sub_captain_level = 0;
  std::string giant_warship_id;
  std::map<int32_t, int32_t> ship_types;
  std::vector<int32_t> ship_ids;
  int32_t departure_command = 0;
  int32_t ship_current = 0;
  int32_t ship_total = 0;

  static void DescribeFields(Zov::X::Fields<FleetSummary>& f) {
    f("fleet_id", &FleetSummary::fleet_id)("user_name", &FleetSummary::user_name)
     ("account_id", &FleetSummary::account_id)("hero_id", &FleetSummary::hero_id)
     ("hero_level", &FleetSummary::hero_level)("sub_captain_id", &FleetSummary::sub_captain_id)
     ("sub_captain_level", &FleetSummary::sub_captain_level)
     ("giant_warship_id", &FleetSummary::giant_warship_id)("ship_types", &FleetSummary::ship_types)
     ("ship_ids", &FleetSummary::ship_ids)("departure_command", &FleetSummary::departure_command)
     ("ship_current", &FleetSummary::ship_current)("ship_total", &FleetSummary::ship_total);
  }

  FleetCarrierEntityCommand FleetCommand() const { return static_cast<FleetCarrierEntityCommand>(departure_command); }
  // Every ship class (ship id / 100) mapped to its highest ship id in ship_ids.
  void MakeShipTypes();
};

// One saved fleet preset of the harbour.
struct FleetPreset : Zov::X::XObject {
  ZOV_RECORD(FleetPreset, Zov::X::XObject, "Zov.Data.Source.Packet.FleetPreset")
  std::vector<std::string> hero_ids;
  std::string giant_warship;
  std::map<std::string, int32_t> departure_ships;
  std::string fleet_name;
  int32_t preset_number = 0;

  static void DescribeFields(Zov::X::Fields<FleetPreset>& f) {
    f("hero_ids", &FleetPreset::hero_ids)("giant_warship", &FleetPreset::giant_warship)
     ("departure_ships", &FleetPreset::departure_ships)("fleet_name", &FleetPreset::fleet_name)
     ("preset_number", &FleetPreset::preset_number);
  }
};

struct FleetPresetList : Zov::Data::SourceData {
  ZOV_RECORD(FleetPresetList, Zov::Data::SourceData, "Zov.Data.Source.Packet.FleetPresetList")
  std::vector<FleetPreset> presets;
  int32_t preset_count = 0;

  FleetPresetList() = default;
  FleetPresetList(std::vector<FleetPreset> list, int32_t count) : presets(std::move(list)), preset_count(count) {}

  static void DescribeFields(Zov::X::Fields<FleetPresetList>& f) {
    f("presets", &FleetPresetList::presets, Zov::X::kNullCollection)
     ("preset_count", &FleetPresetList::preset_count);
  }
};

struct FieldOperationSlotInfo : Zov::Data::SourceData {
  ZOV_RECORD(FieldOperationSlotInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FieldOperationSlotInfo")
  std::vector<FleetInfo> fleet_list;

  FieldOperationSlotInfo() = default;
  explicit FieldOperationSlotInfo(std::vector<FleetInfo> fleets) : fleet_list(std::move(fleets)) {}

  static void DescribeFields(Zov::X::Fields<FieldOperationSlotInfo>& f) {
    f("fleet_list", &FieldOperationSlotInfo::fleet_list, Zov::X::kNullCollection);
  }
};

// Fleets of a planet's non-player owner in a scout report; total_ship keeps
// -2147483648 when the server did not reveal it.
struct PacketFleets : Zov::X::XObject {
  ZOV_RECORD(PacketFleets, Zov::X::XObject, "Zov.Data.Source.Packet.PacketFleets")
  std::vector<hero> captains;
  int32_t total_ship = -2147483648;
  std::map<std::string, int32_t> ships;

  static void DescribeFields(Zov::X::Fields<PacketFleets>& f) {
    f("captains", &PacketFleets::captains)("total_ship", &PacketFleets::total_ship)
     ("ships", &PacketFleets::ships);
  }
};

// One guild assembly: its leader, destination [x, y], gathering times, target, limits,
// attacker and the fleets on both sides.
struct AssembleInfo : Zov::Data::SourceData {
  ZOV_RECORD(AssembleInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.AssembleInfo")

  struct TargetInfo : Zov::X::XObject, IPacketSkinInformationContainer {
    ZOV_RECORD(TargetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.AssembleInfo.TargetInfo")
    std::string TargetTypeGuildBuilding = "guild_building";
    std::string TargetTypeStation = "station";
    std::string TargetTypeEventCamp = "event_camp";
    std::string TargetTypeCenterCouncil = "center_council";
    std::string TargetTypeCouncilTurret = "council_turret";
    std::string TargetTypeOccupationPlanet = "occupation_planet";
    std::string TargetTypeMonster = "monster";
    std::string TargetTypePirateResourceBase = "pirate_resource_base";
    std::string name;
    std::string owner_name;
    std::string target_type;
    std::string sub_type;
    std::string target_entity_id;
    std::string guild_short_name;
    int32_t guild_building_key = 0;
    std::string enemy_group;
    std::string planet_key;
    std::string profile_image;
    bool target_exists = false;
    std::vector<PacketSkinInformation> skin;

    static void DescribeFields(Zov::X::Fields<TargetInfo>& f) {
      f("TargetTypeGuildBuilding", &TargetInfo::TargetTypeGuildBuilding)
       ("TargetTypeStation", &TargetInfo::TargetTypeStation)
       ("TargetTypeEventCamp", &TargetInfo::TargetTypeEventCamp)
       ("TargetTypeCenterCouncil", &TargetInfo::TargetTypeCenterCouncil)
       ("TargetTypeCouncilTurret", &TargetInfo::TargetTypeCouncilTurret)
       ("TargetTypeOccupationPlanet", &TargetInfo::TargetTypeOccupationPlanet)
       ("TargetTypeMonster", &TargetInfo::TargetTypeMonster)
       ("TargetTypePirateResourceBase", &TargetInfo::TargetTypePirateResourceBase)("name", &TargetInfo::name)
       ("owner_name", &TargetInfo::owner_name)("target_type", &TargetInfo::target_type)
       ("sub_type", &TargetInfo::sub_type)("target_entity_id", &TargetInfo::target_entity_id)
       ("guild_short_name", &TargetInfo::guild_short_name)
       ("guild_building_key", &TargetInfo::guild_building_key)("enemy_group", &TargetInfo::enemy_group)
       ("planet_key", &TargetInfo::planet_key)("profile_image", &TargetInfo::profile_image)
       ("target_exists", &TargetInfo::target_exists)("skin", &TargetInfo::skin);
    }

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
    ZOV_RECORD(AttackerInfo, Zov::X::XObject, "Zov.Data.Source.Packet.AssembleInfo.AttackerInfo")
    std::vector<int32_t> start_location;
    std::string attacker_nickname;
    std::string guild_short_name;
    std::string profile_image;
    int32_t rebels_name = 0;
    int32_t level = 0;
    std::vector<PacketSkinInformation> skin;

    static void DescribeFields(Zov::X::Fields<AttackerInfo>& f) {
      f("start_location", &AttackerInfo::start_location)("attacker_nickname", &AttackerInfo::attacker_nickname)
       ("guild_short_name", &AttackerInfo::guild_short_name)("profile_image", &AttackerInfo::profile_image)
       ("rebels_name", &AttackerInfo::rebels_name)("level", &AttackerInfo::level)("skin", &AttackerInfo::skin);
    }

    // "X{0} : Y{1}" of start_location.
    std::string LocationString() const;
    std::string GuildShortName() const { return Bracketed(guild_short_name); }
    const std::vector<PacketSkinInformation>& Skins() const override { return skin; }
  };

  struct ExtraData : Zov::X::XObject {
    ZOV_RECORD(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.AssembleInfo.ExtraData")
    std::string enemy_group;
    std::string grade_group;

    static void DescribeFields(Zov::X::Fields<ExtraData>& f) {
      f("enemy_group", &ExtraData::enemy_group)("grade_group", &ExtraData::grade_group);
    }
  };

  std::string id;
  std::string account_id;
  std::vector<int32_t> destination;
  int64_t time_started = 0;
  int64_t time_complete = 0;
  std::shared_ptr<AssembleInfo::TargetInfo> target_info;
  int32_t max_member_count = 0;
  int32_t max_ship_count = 0;
  std::shared_ptr<AssembleInfo::AttackerInfo> attacker_info;
  std::vector<FleetInfo> fleet_info;
  int32_t defence_count = 0;
  std::vector<FleetInfo> defence_fleet_info;
  AssembleInfo::ExtraData extra_data;

  static void DescribeFields(Zov::X::Fields<AssembleInfo>& f) {
    f("id", &AssembleInfo::id)("account_id", &AssembleInfo::account_id)
     ("destination", &AssembleInfo::destination)("time_started", &AssembleInfo::time_started)
     ("time_complete", &AssembleInfo::time_complete)("target_info", &AssembleInfo::target_info)
     ("max_member_count", &AssembleInfo::max_member_count)("max_ship_count", &AssembleInfo::max_ship_count)
     ("attacker_info", &AssembleInfo::attacker_info)("fleet_info", &AssembleInfo::fleet_info)
     ("defence_count", &AssembleInfo::defence_count)("defence_fleet_info", &AssembleInfo::defence_fleet_info)
     ("extra_data", &AssembleInfo::extra_data);
  }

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
  ZOV_RECORD(AssembleFleetInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.AssembleFleetInfo")
  std::shared_ptr<AssembleInfo> assemble_event;
  std::vector<FleetInfo> fleet_info;
  int32_t defence_count = 0;
  std::vector<FleetInfo> defence_fleet_info;

  static void DescribeFields(Zov::X::Fields<AssembleFleetInfo>& f) {
    f("assemble_event", &AssembleFleetInfo::assemble_event)("fleet_info", &AssembleFleetInfo::fleet_info)
     ("defence_count", &AssembleFleetInfo::defence_count)
     ("defence_fleet_info", &AssembleFleetInfo::defence_fleet_info);
  }

  // "[" + guild short name + "] " + name of the leader's fleet; empty without one.
  std::string AssembleOwnerName() const;
  std::string AssembleOwnerProfile() const;
};

// One movement the radar sees.
struct Situation : Zov::X::XObject {
  ZOV_RECORD(Situation, Zov::X::XObject, "Zov.Data.Source.Packet.Situation")

  struct TargetInfo : Zov::X::XObject {
    ZOV_RECORD(TargetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.Situation.TargetInfo")
    int32_t level = 0;
    std::string name;
    std::string target_type;
    std::string profile_image;
    std::string guild_short_name;
    int32_t object_size = 0;
    std::string object_id;
    int32_t guild_building_key = 0;
    std::string planet_key;

    static void DescribeFields(Zov::X::Fields<TargetInfo>& f) {
      f("level", &TargetInfo::level)("name", &TargetInfo::name)("target_type", &TargetInfo::target_type)
       ("profile_image", &TargetInfo::profile_image)("guild_short_name", &TargetInfo::guild_short_name)
       ("object_size", &TargetInfo::object_size)("object_id", &TargetInfo::object_id)
       ("guild_building_key", &TargetInfo::guild_building_key)("planet_key", &TargetInfo::planet_key);
    }

    bool IsGuildBuilding() const { return target_type == "guild_building"; }
    bool IsOccupationPlanet() const { return target_type == "occupation_planet"; }
    bool IsCenterCouncil() const { return target_type == "center_council"; }
    bool IsCouncilTurret() const { return target_type == "council_turret"; }
    bool IsStation() const { return target_type == "station"; }
    bool IsFieldOccupation() const { return target_type == "field_occupation"; }
    bool IsPirateResourceBase() const { return target_type == "pirate_resource_base"; }
  };

  struct ExtraData : Zov::X::XObject {
    ZOV_RECORD(ExtraData, Zov::X::XObject, "Zov.Data.Source.Packet.Situation.ExtraData")
    std::string enemy_group;
    std::string grade_group;

    static void DescribeFields(Zov::X::Fields<ExtraData>& f) {
      f("enemy_group", &ExtraData::enemy_group)("grade_group", &ExtraData::grade_group);
    }
  };

  std::string event_id;
  int32_t event_command = 0;
  std::string account_id;
  std::vector<int32_t> start_point;
  std::vector<int32_t> destination;
  int64_t time_started = 0;
  int64_t time_complete = 0;
  int32_t total_ship = 0;
  int32_t total_troops = 0;
  int32_t commander_lv = 0;
  std::string name;
  int32_t guild_id = 0;
  std::string guild_name;
  std::string guild_short_name;
  std::string profile_image;
  bool is_ignore = false;
  int64_t event_end_time = 0;
  std::shared_ptr<Situation::TargetInfo> target_info;
  Situation::ExtraData extra_data;

  static void DescribeFields(Zov::X::Fields<Situation>& f) {
    f("event_id", &Situation::event_id)("event_command", &Situation::event_command)
     ("account_id", &Situation::account_id)("start_point", &Situation::start_point)
     ("destination", &Situation::destination)("time_started", &Situation::time_started)
     ("time_complete", &Situation::time_complete)("total_ship", &Situation::total_ship)
     ("total_troops", &Situation::total_troops)("commander_lv", &Situation::commander_lv)
     ("name", &Situation::name)("guild_id", &Situation::guild_id)("guild_name", &Situation::guild_name)
     ("guild_short_name", &Situation::guild_short_name)("profile_image", &Situation::profile_image)
     ("is_ignore", &Situation::is_ignore)("event_end_time", &Situation::event_end_time)
     ("target_info", &Situation::target_info)("extra_data", &Situation::extra_data);
  }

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
  ZOV_RECORD(SituationList, Zov::Data::SourceData, "Zov.Data.Source.Packet.SituationList")
  std::vector<Situation> situation_list;

  SituationList() = default;
  explicit SituationList(std::vector<Situation> list) : situation_list(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<SituationList>& f) {
    f("situation_list", &SituationList::situation_list, Zov::X::kNullCollection);
  }
};

// An approaching movement; approach_type is a RadarNotify::Type name.
struct ApproachInfo : Zov::X::XObject {
  ZOV_RECORD(ApproachInfo, Zov::X::XObject, "Zov.Data.Source.Packet.ApproachInfo")
  std::string entity_type;
  std::vector<int32_t> location;
  std::string event_id;
  std::string approach_type;
  bool is_ignore = false;
  int64_t event_end_time = 0;

  static void DescribeFields(Zov::X::Fields<ApproachInfo>& f) {
    f("entity_type", &ApproachInfo::entity_type)("location", &ApproachInfo::location)
     ("event_id", &ApproachInfo::event_id)("approach_type", &ApproachInfo::approach_type)
     ("is_ignore", &ApproachInfo::is_ignore)("event_end_time", &ApproachInfo::event_end_time);
  }
};

// One radar entry, built by the client.
struct RadarNotify : Zov::X::XObject {
  ZOV_RECORD(RadarNotify, Zov::X::XObject, "Zov.Data.Source.Packet.RadarNotify")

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

  std::string event_id;
  Type event_type = Type::none;
  bool is_ignore = false;
  int64_t event_end_time = 0;

  RadarNotify() = default;
  // The type is the member whose name equals `typeText` exactly, none otherwise.
  RadarNotify(std::string id, std::string_view typeText, int64_t endTime, bool ignore);
  RadarNotify(std::string id, std::string_view typeText, bool ignore)
      : RadarNotify(std::move(id), typeText, 0, ignore) {}

  static Type ParseType(std::string_view text);

  static void DescribeFields(Zov::X::Fields<RadarNotify>& f) {
    f("event_id", &RadarNotify::event_id)("event_type", &RadarNotify::event_type)
     ("is_ignore", &RadarNotify::is_ignore)("event_end_time", &RadarNotify::event_end_time);
  }
};

struct AddRadarNotify : Zov::Data::SourceData {
  ZOV_RECORD(AddRadarNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.AddRadarNotify")
  std::shared_ptr<RadarNotify> radarNotify;

  AddRadarNotify() = default;
  explicit AddRadarNotify(std::shared_ptr<RadarNotify> notify) : radarNotify(std::move(notify)) {}

  static void DescribeFields(Zov::X::Fields<AddRadarNotify>& f) {
    f("radarNotify", &AddRadarNotify::radarNotify);
  }
};

struct DeleteRadarNotify : Zov::Data::SourceData {
  ZOV_RECORD(DeleteRadarNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.DeleteRadarNotify")
  std::shared_ptr<RadarNotify> radarNotify;

  DeleteRadarNotify() = default;
  explicit DeleteRadarNotify(std::shared_ptr<RadarNotify> notify) : radarNotify(std::move(notify)) {}

  static void DescribeFields(Zov::X::Fields<DeleteRadarNotify>& f) {
    f("radarNotify", &DeleteRadarNotify::radarNotify);
  }
};

// A monster-hunt report.
struct KillInfo : Zov::X::XObject {
  ZOV_RECORD(KillInfo, Zov::X::XObject, "Zov.Data.Source.Packet.KillInfo")
  std::string enemy_group;
  std::string target_type;
  std::vector<int32_t> location;
  int32_t level = 0;
  int32_t hp_percent = 0;
  int32_t loss_attack_power = 0;
  int32_t total_ship = 0;
  int32_t normal_ship = 0;
  int32_t damaged_ship = 0;
  int32_t dead_ship = 0;
  float kill_rate = 0;
  bool is_victory = false;
  int32_t pve_event_flag = 0;
  std::map<std::string, int32_t> reward_items;
  std::map<std::string, int32_t> reward_event_items;

  static void DescribeFields(Zov::X::Fields<KillInfo>& f) {
    f("enemy_group", &KillInfo::enemy_group)("target_type", &KillInfo::target_type)
     ("location", &KillInfo::location)("level", &KillInfo::level)("hp_percent", &KillInfo::hp_percent)
     ("loss_attack_power", &KillInfo::loss_attack_power)("total_ship", &KillInfo::total_ship)
     ("normal_ship", &KillInfo::normal_ship)("damaged_ship", &KillInfo::damaged_ship)
     ("dead_ship", &KillInfo::dead_ship)("kill_rate", &KillInfo::kill_rate)("is_victory", &KillInfo::is_victory)
     ("pve_event_flag", &KillInfo::pve_event_flag)("reward_items", &KillInfo::reward_items)
     ("reward_event_items", &KillInfo::reward_event_items);
  }
};

// A gathering report.
struct HarvestInfo : Zov::X::XObject {
  ZOV_RECORD(HarvestInfo, Zov::X::XObject, "Zov.Data.Source.Packet.HarvestInfo")
  std::string target_type;
  std::vector<int32_t> location;
  int32_t level = 0;
  int32_t mine_value = 0;
  std::map<std::string, int32_t> reward_items;

  static void DescribeFields(Zov::X::Fields<HarvestInfo>& f) {
    f("target_type", &HarvestInfo::target_type)("location", &HarvestInfo::location)
     ("level", &HarvestInfo::level)("mine_value", &HarvestInfo::mine_value)
     ("reward_items", &HarvestInfo::reward_items);
  }
};

// A defence report.
struct DefenseInfo : Zov::X::XObject {
  ZOV_RECORD(DefenseInfo, Zov::X::XObject, "Zov.Data.Source.Packet.DefenseInfo")
  std::string target_type;
  bool is_victory = false;
  std::vector<int32_t> location;
  std::string enemy_group;
  int32_t loss_attack_power = 0;
  int32_t normal_ship = 0;
  int32_t damaged_ship = 0;
  int32_t get_point = 0;
  bool defense_support = false;
  int32_t enemy_total_ship = 0;
  int32_t enemy_kill_count = 0;
  int32_t enemy_kill_rate = 0;
  std::string target_guild_short_name;
  std::string target_nickname;

  static void DescribeFields(Zov::X::Fields<DefenseInfo>& f) {
    f("target_type", &DefenseInfo::target_type)("is_victory", &DefenseInfo::is_victory)
     ("location", &DefenseInfo::location)("enemy_group", &DefenseInfo::enemy_group)
     ("loss_attack_power", &DefenseInfo::loss_attack_power)("normal_ship", &DefenseInfo::normal_ship)
     ("damaged_ship", &DefenseInfo::damaged_ship)("get_point", &DefenseInfo::get_point)
     ("defense_support", &DefenseInfo::defense_support)("enemy_total_ship", &DefenseInfo::enemy_total_ship)
     ("enemy_kill_count", &DefenseInfo::enemy_kill_count)("enemy_kill_rate", &DefenseInfo::enemy_kill_rate)
     ("target_guild_short_name", &DefenseInfo::target_guild_short_name)
     ("target_nickname", &DefenseInfo::target_nickname);
  }
};

struct WarDetailShipInfo : Zov::X::XObject {
  ZOV_RECORD(WarDetailShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.WarDetailShipInfo")
  int32_t revive = 0;
  int32_t kill = 0;
  int32_t injury = 0;
  int32_t dead = 0;
  int32_t heal = 0;
  int32_t active = 0;

  static void DescribeFields(Zov::X::Fields<WarDetailShipInfo>& f) {
    f("revive", &WarDetailShipInfo::revive)("kill", &WarDetailShipInfo::kill)
     ("injury", &WarDetailShipInfo::injury)("dead", &WarDetailShipInfo::dead)("heal", &WarDetailShipInfo::heal)
     ("active", &WarDetailShipInfo::active);
  }
};

// One participant of a battle; ship_data by ship key.
struct WarDetail : Zov::X::XObject {
  ZOV_RECORD(WarDetail, Zov::X::XObject, "Zov.Data.Source.Packet.WarDetail")
  std::string nickname;
  std::string guild_short_name;
  bool is_defender = false;
  std::shared_ptr<hero> captain;
  std::shared_ptr<hero> sub_captain;
  std::map<std::string, WarDetailShipInfo> ship_data;

  static void DescribeFields(Zov::X::Fields<WarDetail>& f) {
    f("nickname", &WarDetail::nickname)("guild_short_name", &WarDetail::guild_short_name)
     ("is_defender", &WarDetail::is_defender)("captain", &WarDetail::captain)
     ("sub_captain", &WarDetail::sub_captain)("ship_data", &WarDetail::ship_data);
  }
};

// The reward of the player's last first kill of a monster group.
struct FirstKillInfo : Zov::Data::SourceData {
  ZOV_RECORD(FirstKillInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FirstKillInfo")
  std::map<std::string, int32_t> reward_items;
  std::string enemy_group_key;

  static void DescribeFields(Zov::X::Fields<FirstKillInfo>& f) {
    f("reward_items", &FirstKillInfo::reward_items)("enemy_group_key", &FirstKillInfo::enemy_group_key);
  }
};

struct FirstKillInfoForAuthSelect : Zov::Data::SourceData {
  ZOV_RECORD(FirstKillInfoForAuthSelect, Zov::Data::SourceData, "Zov.Data.Source.Packet.FirstKillInfoForAuthSelect")
  std::map<std::string, int32_t> reward_items;
  std::string enemy_group_key;

  FirstKillInfoForAuthSelect() = default;
  FirstKillInfoForAuthSelect(std::map<std::string, int32_t> rewards, std::string key)
      : reward_items(std::move(rewards)), enemy_group_key(std::move(key)) {}

  static void DescribeFields(Zov::X::Fields<FirstKillInfoForAuthSelect>& f) {
    f("reward_items", &FirstKillInfoForAuthSelect::reward_items, Zov::X::kNullCollection)
     ("enemy_group_key", &FirstKillInfoForAuthSelect::enemy_group_key);
  }
};

struct OnNotifyRemoveFirstKillInfo : Zov::Data::SourceData {
  ZOV_RECORD(OnNotifyRemoveFirstKillInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnNotifyRemoveFirstKillInfo")
  bool result = false;

  OnNotifyRemoveFirstKillInfo() = default;
  explicit OnNotifyRemoveFirstKillInfo(bool removed) : result(removed) {}

  static void DescribeFields(Zov::X::Fields<OnNotifyRemoveFirstKillInfo>& f) {
    f("result", &OnNotifyRemoveFirstKillInfo::result);
  }
};

// The sector-defence event.
struct SectorDefenceInfo : BaseEventStructure {
  ZOV_RECORD(SectorDefenceInfo, BaseEventStructure, "Zov.Data.Source.Packet.SectorDefenceInfo")
  int32_t attack_count = 0;
  int32_t destroy_ship_point = 0;
  int32_t kill_invader_count = 0;
  std::map<std::string, int64_t> reward_info;
  std::string status;
  int32_t fleet_type = 0;
  int64_t next_event_time = 0;

  static void DescribeFields(Zov::X::Fields<SectorDefenceInfo>& f) {
    f("attack_count", &SectorDefenceInfo::attack_count)
     ("destroy_ship_point", &SectorDefenceInfo::destroy_ship_point)
     ("kill_invader_count", &SectorDefenceInfo::kill_invader_count)
     ("reward_info", &SectorDefenceInfo::reward_info)("status", &SectorDefenceInfo::status)
     ("fleet_type", &SectorDefenceInfo::fleet_type)("next_event_time", &SectorDefenceInfo::next_event_time);
  }
};

// One active station buff; its period is in epoch seconds held as 32-bit integers.
struct StationBuff : Zov::X::XObject, Zov::Data::ISourceData {
  ZOV_RECORD(StationBuff, Zov::X::XObject, "Zov.Data.Source.Packet.StationBuff")
  std::string id;
  int32_t ability_key = 0;
  int32_t start_time = 0;
  int32_t end_time = 0;
  int32_t use_item_id = 0;
  float ability_value = 0;

  static void DescribeFields(Zov::X::Fields<StationBuff>& f) {
    f("id", &StationBuff::id)("ability_key", &StationBuff::ability_key)("start_time", &StationBuff::start_time)
     ("end_time", &StationBuff::end_time)("use_item_id", &StationBuff::use_item_id)
     ("ability_value", &StationBuff::ability_value);
  }

  // Own type's full name, a dot and the buff id.
  std::vector<std::string> DataKeys() const override { return {IdDataKey(*this, id)}; }
};

// The player's station: map position, work benches, modules by module id, running tasks
// and active buffs.
struct Station : Zov::Data::SourceData {
  ZOV_RECORD(Station, Zov::Data::SourceData, "Zov.Data.Source.Packet.Station")
  std::vector<int32_t> location;
  workbenchnet workbenches;
  std::map<std::string, std::shared_ptr<ModuleBase>> modules;
  std::vector<std::shared_ptr<TaskBase>> tasks;
  std::vector<StationBuff> station_buff_list;

  static void DescribeFields(Zov::X::Fields<Station>& f) {
    f("location", &Station::location)("workbenches", &Station::workbenches)("modules", &Station::modules)
     ("tasks", &Station::tasks)("station_buff_list", &Station::station_buff_list);
  }
};

struct StationBuffs : Zov::Data::SourceData {
  ZOV_RECORD(StationBuffs, Zov::Data::SourceData, "Zov.Data.Source.Packet.StationBuffs")
  std::vector<StationBuff> Buffs;

  StationBuffs() = default;
  explicit StationBuffs(std::vector<StationBuff> buffs) : Buffs(std::move(buffs)) {}

  static void DescribeFields(Zov::X::Fields<StationBuffs>& f) {
    f("Buffs", &StationBuffs::Buffs, Zov::X::kNullCollection);
  }
};

// Announces that the command centre's hit points changed.
struct commandcenter_hp_update : Zov::Data::SourceData {
  ZOV_RECORD(commandcenter_hp_update, Zov::Data::SourceData, "Zov.Data.Source.Packet.commandcenter_hp_update")
};

// One zone area of the sector map: the occupation planet that rules it, the ruling guild
// and its colour, the abilities its buildings give.
struct ZoneAreaInfo : Zov::Data::SourceData {
  ZOV_RECORD(ZoneAreaInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ZoneAreaInfo")
  std::string planet_key;
  int32_t area_id = 0;
  int32_t guild_id = 0;
  std::string guild_short_name;
  std::string guild_name;
  int32_t guild_color = 0;
  std::vector<int32_t> building_abilities;

  static void DescribeFields(Zov::X::Fields<ZoneAreaInfo>& f) {
    f("planet_key", &ZoneAreaInfo::planet_key)("area_id", &ZoneAreaInfo::area_id)
     ("guild_id", &ZoneAreaInfo::guild_id)("guild_short_name", &ZoneAreaInfo::guild_short_name)
     ("guild_name", &ZoneAreaInfo::guild_name)("guild_color", &ZoneAreaInfo::guild_color)
     ("building_abilities", &ZoneAreaInfo::building_abilities);
  }
};

// All zone areas of one sector; always holds an area 999.
struct ZoneAreaInfosBySectorId : Zov::Data::SourceData {
  ZOV_RECORD(ZoneAreaInfosBySectorId, Zov::Data::SourceData, "Zov.Data.Source.Packet.ZoneAreaInfosBySectorId")
  int32_t SectorId = 0;
  std::vector<ZoneAreaInfo> Infos;

  ZoneAreaInfosBySectorId() = default;
  // Keeps the list and appends an area 999 without guild when the list has none.
  ZoneAreaInfosBySectorId(int32_t sectorId, std::vector<ZoneAreaInfo> infos);

  static void DescribeFields(Zov::X::Fields<ZoneAreaInfosBySectorId>& f) {
    f("SectorId", &ZoneAreaInfosBySectorId::SectorId)
     ("Infos", &ZoneAreaInfosBySectorId::Infos, Zov::X::kNullCollection);
  }
};

struct LastMoveTimeToArea : Zov::Data::SourceData {
  ZOV_RECORD(LastMoveTimeToArea, Zov::Data::SourceData, "Zov.Data.Source.Packet.LastMoveTimeToArea")
  int64_t LastMoveTime = 0;

  LastMoveTimeToArea() = default;
  explicit LastMoveTimeToArea(int64_t lastMoveTime) : LastMoveTime(lastMoveTime) {}

  static void DescribeFields(Zov::X::Fields<LastMoveTimeToArea>& f) {
    f("LastMoveTime", &LastMoveTimeToArea::LastMoveTime);
  }
};

// A structure placed on the field.
struct FieldStructureInfo : Zov::Data::SourceData {
  ZOV_RECORD(FieldStructureInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.FieldStructureInfo")
  std::string building_key;
  std::string item_key;
  std::string type_name;
  int32_t radius = 0;

  FieldStructureInfo() = default;
  FieldStructureInfo(std::string buildingKey, int32_t structureRadius, std::string typeName, std::string itemKey)
      : building_key(std::move(buildingKey)),
        item_key(std::move(itemKey)),
        type_name(std::move(typeName)),
        radius(structureRadius) {}

  static void DescribeFields(Zov::X::Fields<FieldStructureInfo>& f) {
    f("building_key", &FieldStructureInfo::building_key)("item_key", &FieldStructureInfo::item_key)
     ("type_name", &FieldStructureInfo::type_name)("radius", &FieldStructureInfo::radius);
  }
};

// A building of an occupation planet.
struct PlanetBuildingInfo : Zov::X::XObject {
  ZOV_RECORD(PlanetBuildingInfo, Zov::X::XObject, "Zov.Data.Source.Packet.PlanetBuildingInfo")
  int32_t platform = 0;
  int32_t current_hp = 0;
  bool bare_info = false;
  int32_t occupation_planet_building_key = 0;
  std::string planet_key;

  static void DescribeFields(Zov::X::Fields<PlanetBuildingInfo>& f) {
    f("platform", &PlanetBuildingInfo::platform)("current_hp", &PlanetBuildingInfo::current_hp)
     ("bare_info", &PlanetBuildingInfo::bare_info)
     ("occupation_planet_building_key", &PlanetBuildingInfo::occupation_planet_building_key)
     ("planet_key", &PlanetBuildingInfo::planet_key);
  }
};

// One player's gathering at a pirate resource base.
struct GatherInfo : Zov::X::XObject {
  ZOV_RECORD(GatherInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GatherInfo")
  std::string account_id;
  int64_t gather_start_time = 0;
  float mining_speed = 0;
  int64_t gather_max = 0;

  static void DescribeFields(Zov::X::Fields<GatherInfo>& f) {
    f("account_id", &GatherInfo::account_id)("gather_start_time", &GatherInfo::gather_start_time)
     ("mining_speed", &GatherInfo::mining_speed)("gather_max", &GatherInfo::gather_max);
  }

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
