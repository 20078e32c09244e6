#pragma once
// What the guild holds and fights for on the map: the war board and its
// counts, battle and defence-support histories, guild buildings, the
// maintenance station, the guild storage, resource mining, occupied and owned
// planets and pirate resource bases.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/records/source_data.h"
#include "data/records/task_records.h"

namespace Zov::Data::Source::Packet {

// The guild war board: the guild's own rallies, its defences, the enemy rallies
// against it, its buildings and planets, and the defences against the rebels.
struct GuildBattleInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildBattleInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleInfo")
  using Rallies = std::vector<AssembleInfo>;
  using Gathering = std::vector<AssembleFleetInfo>;

  GuildBattleInfo() = default;
  // The eighteen lists in field order.
  GuildBattleInfo(Rallies attack, Gathering assemble_wait, Rallies assemble_moving,
                  Rallies attack_other_guild_building, Rallies occupy_other_guild_building,
                  Rallies attack_other_occupation_planet, Rallies occupy_other_occupation_planet,
                  Rallies scout_other_occupation_planet, Rallies defence, Gathering enemy_assemble_wait,
                  Rallies enemy_assemble_moving, Rallies attack_my_guild_building, Rallies occupy_my_guild_building,
                  Rallies attack_occupation_planet, Rallies occupy_occupation_planet,
                  Rallies scout_our_occupation_planet, Rallies rebels_defence, Rallies rebels_special_defence);

  ZOV_FIELDS(
    (Rallies, attack_list, Zov::X::kNullCollection)
    (Gathering, assemble_wait_list, Zov::X::kNullCollection)
    (Rallies, assemble_moving_list, Zov::X::kNullCollection)
    (Rallies, attack_other_guild_building_list, Zov::X::kNullCollection)
    (Rallies, occupy_other_guild_building_list, Zov::X::kNullCollection)
    (Rallies, attack_other_occupation_planet_list, Zov::X::kNullCollection)
    (Rallies, occupy_other_occupation_planet_list, Zov::X::kNullCollection)
    (Rallies, scout_other_occupation_planet_list, Zov::X::kNullCollection)
    (Rallies, defence_list, Zov::X::kNullCollection)
    (Gathering, enemy_assemble_wait_list, Zov::X::kNullCollection)
    (Rallies, enemy_assemble_moving_list, Zov::X::kNullCollection)
    (Rallies, attack_my_guild_building_list, Zov::X::kNullCollection)
    (Rallies, occupy_my_guild_building_list, Zov::X::kNullCollection)
    (Rallies, attack_occupation_planet_list, Zov::X::kNullCollection)
    (Rallies, occupy_occupation_planet_list, Zov::X::kNullCollection)
    (Rallies, scout_our_occupation_planet_list, Zov::X::kNullCollection)
    (Rallies, rebels_defence_list, Zov::X::kNullCollection)
    (Rallies, rebels_special_defence_list, Zov::X::kNullCollection))
};

// The number of entries of each war board list (the scouting lists have none).
struct GuildWarStatusDetailCount : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildWarStatusDetailCount, Zov::X::XObject, "Zov.Data.Source.Packet.GuildWarStatusDetailCount")
  ZOV_FIELDS(
    (int32_t, attack_count)
    (int32_t, assemble_wait_count)
    (int32_t, assemble_move_count)
    (int32_t, attack_other_guild_building_count)
    (int32_t, occupy_other_guild_building_count)
    (int32_t, attack_other_occupation_planet_count)
    (int32_t, occupy_other_occupation_planet_count)
    (int32_t, defence_count)
    (int32_t, enemy_assemble_wait_count)
    (int32_t, enemy_assemble_moving_count)
    (int32_t, attack_my_guild_building_count)
    (int32_t, occupy_my_guild_building_count)
    (int32_t, attack_occupation_planet_count)
    (int32_t, occupy_occupation_planet_count)
    (int32_t, rebels_defence_count)
    (int32_t, rebels_special_defence_count))

  // The sum of the first fourteen counts (attack_count to
  // occupy_occupation_planet_count); the two rebel counts are not added.
  int64_t TotalCount() const;
};

// The war board counts without the lists.
struct GuildBattleInfoRefresh : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildBattleInfoRefresh, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleInfoRefresh")

  GuildBattleInfoRefresh() = default;
  GuildBattleInfoRefresh(int32_t total, std::shared_ptr<GuildWarStatusDetailCount> counts)
      : guild_war_status_count(total), guildWarStatusDetailCount(std::move(counts)) {}

  ZOV_FIELDS(
    (int32_t, guild_war_status_count)
    (std::shared_ptr<GuildWarStatusDetailCount>, guildWarStatusDetailCount))
};

// Tells the war board that it is out of date.
struct GuildBattleUpdate : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildBattleUpdate, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleUpdate")
};

// One past guild battle.
struct GuildBattleHistory : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildBattleHistory, Zov::X::XObject, "Zov.Data.Source.Packet.GuildBattleHistory")
  ZOV_FIELDS(
    (int32_t, attacker_guild_id)
    (std::string, attacker_guild_short_name)
    (std::string, attacker_name)
    (std::string, attacker_profile_image)
    (int32_t, defender_guild_id)
    (std::string, defender_guild_short_name)
    (std::string, defender_name)
    (std::string, defender_profile_image)
    (bool, is_attacker_win)
    (int64_t, battle_time))
};

struct GuildBattleHistoryList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildBattleHistoryList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleHistoryList")

  GuildBattleHistoryList() = default;
  explicit GuildBattleHistoryList(std::vector<GuildBattleHistory> list) : battleList(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildBattleHistory>, battleList, Zov::X::kNullCollection))
};

// One defence support a member sent.
struct GuildBattleSupportHistory : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildBattleSupportHistory, Zov::X::XObject, "Zov.Data.Source.Packet.GuildBattleSupportHistory")
  ZOV_FIELDS(
    (std::string, id)
    (std::string, account_id)
    (std::string, name)
    (std::string, profile_image)
    (int64_t, ship_count)
    (int64_t, time))
};

struct GuildBattleSupportHistoryList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildBattleSupportHistoryList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildBattleSupportHistoryList")

  GuildBattleSupportHistoryList() = default;
  explicit GuildBattleSupportHistoryList(std::vector<GuildBattleSupportHistory> list) : supportList(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildBattleSupportHistory>, supportList, Zov::X::kNullCollection))
};

// One guild building: table key and kind, durability, level, cell position on
// the sector map, state, map entity id; `bare_info` and `amount` as in
// GuildBuildingEntityInfo.
struct GuildBuildingInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildBuildingInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBuildingInfo")
  ZOV_FIELDS(
    (std::string, building_key)
    (int32_t, kind)
    (int32_t, hp)
    (int32_t, hp_max)
    (int32_t, level)
    (int32_t, pos_x)
    (int32_t, pos_y)
    (int32_t, state)
    (std::string, entity_id)
    (bool, bare_info)
    (int64_t, amount))
};

struct GuildBuildingList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildBuildingList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBuildingList")

  GuildBuildingList() = default;
  explicit GuildBuildingList(std::vector<GuildBuildingInfo> list) : building_list(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<GuildBuildingInfo>, building_list, Zov::X::kNullCollection))
};

// The building part of a guild-building map entity: `bare_info` true when it
// stands empty; for a mining building `amount` is what is left and `dps` what
// is mined from it per second.
struct GuildBuildingEntityInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildBuildingEntityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildBuildingEntityInfo")
  ZOV_FIELDS(
    (int32_t, kind)
    (std::string, guild_building_key)
    (int32_t, current_hp)
    (std::vector<FleetInfo>, fleets)
    (bool, bare_info)
    (int64_t, amount)
    (float, dps))

  // Every ship of every stationed fleet.
  int64_t TotalShipCount() const;
};

// Whether the repair button of the guild maintenance station is active.
struct GuildMaintenanceButtonInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildMaintenanceButtonInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildMaintenanceButtonInfo")

  GuildMaintenanceButtonInfo() = default;
  GuildMaintenanceButtonInfo(std::string object_id, bool active)
      : guild_maintenance_object_id(std::move(object_id)), button(active) {}

  ZOV_FIELDS(
    (std::string, guild_maintenance_object_id)
    (bool, button))
};

// Ships by ship key being repaired and waiting.
struct GuildMaintenanceShipInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildMaintenanceShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildMaintenanceShipInfo")
  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, repair_ships)
    (Zov::X::Dict<int32_t>, accepted_ships))
};

// One member's ships in the station.
struct GuildMaintenanceInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildMaintenanceInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildMaintenanceInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, user_id)
    (std::string, profile_image)
    (std::string, name)
    (std::shared_ptr<GuildMaintenanceShipInfo>, ships_data))
};

// The player's repair, and the player's resources, which the handlers post right after it.
struct GuildMaintenancePersonalStatus : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildMaintenancePersonalStatus, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildMaintenancePersonalStatus")

  ZOV_FIELDS(
    (int64_t, start_time)
    (int64_t, end_time)
    (Zov::X::Dict<int32_t>, repair_ships)
    (Zov::X::Dict<int32_t>, accepted_ships)
    (int32_t, max_accepted_ships_count)
    (std::shared_ptr<Resource>, resources))
};

// One member's deposits by resource type.
struct GuildStorageInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildStorageInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildStorageInfo")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, user_id)
    (std::string, profile_image)
    (std::string, name)
    (Zov::X::Dict<double>, stock))
};

// The player's deposits with today's and the storage's limits.
struct GuildStorageMyStockInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildStorageMyStockInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildStorageMyStockInfo")
  ZOV_FIELDS(
    (int32_t, last_time)
    (int32_t, last_date_stock)
    (Zov::X::Dict<double>, stock_data)
    (int32_t, day_max_stock)
    (int32_t, storage_max_stock))
};

// A guild mining site.
struct GuildResourceMiningInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildResourceMiningInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildResourceMiningInfo")
  ZOV_FIELDS(
    (int64_t, start_time)
    (int64_t, end_time)
    (float, mining_account_speed)
    (float, mining_station_speed)
    (int64_t, resource_pool)
    (std::vector<FleetInfo>, fleet_list))
};

// Planets the guild is occupying (planet keys).
struct GuildOccupiedPlanetInfoRefresh : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildOccupiedPlanetInfoRefresh, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildOccupiedPlanetInfoRefresh")

  GuildOccupiedPlanetInfoRefresh() = default;
  explicit GuildOccupiedPlanetInfoRefresh(int32_t count) : planet_count(count) {}
  explicit GuildOccupiedPlanetInfoRefresh(std::vector<std::string> planets) : occupy_planet_list(std::move(planets)) {}

  ZOV_FIELDS(
    (int32_t, planet_count)
    (std::vector<std::string>, occupy_planet_list, Zov::X::kNullCollection))
};

// Planets the guild owns; the record keeps its own copy of the keys.
struct GuildOccupationPlanetList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildOccupationPlanetList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildOccupationPlanetList")

  GuildOccupationPlanetList() = default;
  explicit GuildOccupationPlanetList(const std::vector<std::string>& planets) : planet_list(planets) {}

  ZOV_FIELDS(
    (std::vector<std::string>, planet_list, Zov::X::kNullCollection))
};

// Per owned planet, when its resource production started.
struct GuildOccupationPlanetResource : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GuildOccupationPlanetResource, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildOccupationPlanetResource")

  GuildOccupationPlanetResource() = default;
  explicit GuildOccupationPlanetResource(Zov::X::Dict<int64_t> start_times)
      : resource_start_time(std::move(start_times)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int64_t>, resource_start_time, Zov::X::kNullCollection))
};

// How many pirate resource bases the guild holds.
struct SourceGuildPirateResourceBaseCount : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceGuildPirateResourceBaseCount, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceGuildPirateResourceBaseCount")

  SourceGuildPirateResourceBaseCount() = default;
  explicit SourceGuildPirateResourceBaseCount(int32_t count) : occupation_count(count) {}

  ZOV_FIELDS(
    (int32_t, occupation_count))
};

void RegisterGuildWarRecords();

}  // namespace Zov::Data::Source::Packet
