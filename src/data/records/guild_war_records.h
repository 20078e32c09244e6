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
  ZOV_RECORD(GuildBattleInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleInfo")
  using Rallies = std::vector<AssembleInfo>;
  using Gathering = std::vector<AssembleFleetInfo>;

  Rallies attack_list;
  Gathering assemble_wait_list;
  Rallies assemble_moving_list;
  Rallies attack_other_guild_building_list;
  Rallies occupy_other_guild_building_list;
  Rallies attack_other_occupation_planet_list;
  Rallies occupy_other_occupation_planet_list;
  Rallies scout_other_occupation_planet_list;
  Rallies defence_list;
  Gathering enemy_assemble_wait_list;
  Rallies enemy_assemble_moving_list;
  Rallies attack_my_guild_building_list;
  Rallies occupy_my_guild_building_list;
  Rallies attack_occupation_planet_list;
  Rallies occupy_occupation_planet_list;
  Rallies scout_our_occupation_planet_list;
  Rallies rebels_defence_list;
  Rallies rebels_special_defence_list;

  GuildBattleInfo() = default;
  // The eighteen lists in field order.
  GuildBattleInfo(Rallies attack, Gathering assemble_wait, Rallies assemble_moving,
                  Rallies attack_other_guild_building, Rallies occupy_other_guild_building,
                  Rallies attack_other_occupation_planet, Rallies occupy_other_occupation_planet,
                  Rallies scout_other_occupation_planet, Rallies defence, Gathering enemy_assemble_wait,
                  Rallies enemy_assemble_moving, Rallies attack_my_guild_building, Rallies occupy_my_guild_building,
                  Rallies attack_occupation_planet, Rallies occupy_occupation_planet,
                  Rallies scout_our_occupation_planet, Rallies rebels_defence, Rallies rebels_special_defence);

  static void DescribeFields(Zov::X::Fields<GuildBattleInfo>& f) {
    using G = GuildBattleInfo;
    constexpr auto kNull = Zov::X::kNullCollection;
    f("attack_list", &G::attack_list, kNull)("assemble_wait_list", &G::assemble_wait_list, kNull)
     ("assemble_moving_list", &G::assemble_moving_list, kNull)
     ("attack_other_guild_building_list", &G::attack_other_guild_building_list, kNull)
     ("occupy_other_guild_building_list", &G::occupy_other_guild_building_list, kNull)
     ("attack_other_occupation_planet_list", &G::attack_other_occupation_planet_list, kNull)
     ("occupy_other_occupation_planet_list", &G::occupy_other_occupation_planet_list, kNull)
     ("scout_other_occupation_planet_list", &G::scout_other_occupation_planet_list, kNull)
     ("defence_list", &G::defence_list, kNull)("enemy_assemble_wait_list", &G::enemy_assemble_wait_list, kNull)
     ("enemy_assemble_moving_list", &G::enemy_assemble_moving_list, kNull)
     ("attack_my_guild_building_list", &G::attack_my_guild_building_list, kNull)
     ("occupy_my_guild_building_list", &G::occupy_my_guild_building_list, kNull)
     ("attack_occupation_planet_list", &G::attack_occupation_planet_list, kNull)
     ("occupy_occupation_planet_list", &G::occupy_occupation_planet_list, kNull)
     ("scout_our_occupation_planet_list", &G::scout_our_occupation_planet_list, kNull)
     ("rebels_defence_list", &G::rebels_defence_list, kNull)
     ("rebels_special_defence_list", &G::rebels_special_defence_list, kNull);
  }
};

// The number of entries of each war board list (the scouting lists have none).
struct GuildWarStatusDetailCount : Zov::X::XObject {
  ZOV_RECORD(GuildWarStatusDetailCount, Zov::X::XObject, "Zov.Data.Source.Packet.GuildWarStatusDetailCount")
  int32_t attack_count = 0;
  int32_t assemble_wait_count = 0;
  int32_t assemble_move_count = 0;
  int32_t attack_other_guild_building_count = 0;
  int32_t occupy_other_guild_building_count = 0;
  int32_t attack_other_occupation_planet_count = 0;
  int32_t occupy_other_occupation_planet_count = 0;
  int32_t defence_count = 0;
  int32_t enemy_assemble_wait_count = 0;
  int32_t enemy_assemble_moving_count = 0;
  int32_t attack_my_guild_building_count = 0;
  int32_t occupy_my_guild_building_count = 0;
  int32_t attack_occupation_planet_count = 0;
  int32_t occupy_occupation_planet_count = 0;
  int32_t rebels_defence_count = 0;
  int32_t rebels_special_defence_count = 0;

  static void DescribeFields(Zov::X::Fields<GuildWarStatusDetailCount>& f) {
    using C = GuildWarStatusDetailCount;
    f("attack_count", &C::attack_count)("assemble_wait_count", &C::assemble_wait_count)
     ("assemble_move_count", &C::assemble_move_count)
     ("attack_other_guild_building_count", &C::attack_other_guild_building_count)
     ("occupy_other_guild_building_count", &C::occupy_other_guild_building_count)
     ("attack_other_occupation_planet_count", &C::attack_other_occupation_planet_count)
     ("occupy_other_occupation_planet_count", &C::occupy_other_occupation_planet_count)
     ("defence_count", &C::defence_count)("enemy_assemble_wait_count", &C::enemy_assemble_wait_count)
     ("enemy_assemble_moving_count", &C::enemy_assemble_moving_count)
     ("attack_my_guild_building_count", &C::attack_my_guild_building_count)
     ("occupy_my_guild_building_count", &C::occupy_my_guild_building_count)
     ("attack_occupation_planet_count", &C::attack_occupation_planet_count)
     ("occupy_occupation_planet_count", &C::occupy_occupation_planet_count)
     ("rebels_defence_count", &C::rebels_defence_count)
     ("rebels_special_defence_count", &C::rebels_special_defence_count);
  }

  // The sum of the first fourteen counts (attack_count to
  // occupy_occupation_planet_count); the two rebel counts are not added.
  int64_t TotalCount() const;
};

// The war board counts without the lists.
struct GuildBattleInfoRefresh : Zov::Data::SourceData {
  ZOV_RECORD(GuildBattleInfoRefresh, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleInfoRefresh")
  int32_t guild_war_status_count = 0;
  std::shared_ptr<GuildWarStatusDetailCount> guildWarStatusDetailCount;

  GuildBattleInfoRefresh() = default;
  GuildBattleInfoRefresh(int32_t total, std::shared_ptr<GuildWarStatusDetailCount> counts)
      : guild_war_status_count(total), guildWarStatusDetailCount(std::move(counts)) {}

  static void DescribeFields(Zov::X::Fields<GuildBattleInfoRefresh>& f) {
    f("guild_war_status_count", &GuildBattleInfoRefresh::guild_war_status_count)
     ("guildWarStatusDetailCount", &GuildBattleInfoRefresh::guildWarStatusDetailCount);
  }
};

// Tells the war board that it is out of date.
struct GuildBattleUpdate : Zov::Data::SourceData {
  ZOV_RECORD(GuildBattleUpdate, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleUpdate")
};

// One past guild battle.
struct GuildBattleHistory : Zov::X::XObject {
  ZOV_RECORD(GuildBattleHistory, Zov::X::XObject, "Zov.Data.Source.Packet.GuildBattleHistory")
  int32_t attacker_guild_id = 0;
  std::string attacker_guild_short_name;
  std::string attacker_name;
  std::string attacker_profile_image;
  int32_t defender_guild_id = 0;
  std::string defender_guild_short_name;
  std::string defender_name;
  std::string defender_profile_image;
  bool is_attacker_win = false;
  int64_t battle_time = 0;

  static void DescribeFields(Zov::X::Fields<GuildBattleHistory>& f) {
    using H = GuildBattleHistory;
    f("attacker_guild_id", &H::attacker_guild_id)("attacker_guild_short_name", &H::attacker_guild_short_name)
     ("attacker_name", &H::attacker_name)("attacker_profile_image", &H::attacker_profile_image)
     ("defender_guild_id", &H::defender_guild_id)("defender_guild_short_name", &H::defender_guild_short_name)
     ("defender_name", &H::defender_name)("defender_profile_image", &H::defender_profile_image)
     ("is_attacker_win", &H::is_attacker_win)("battle_time", &H::battle_time);
  }
};

struct GuildBattleHistoryList : Zov::Data::SourceData {
  ZOV_RECORD(GuildBattleHistoryList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBattleHistoryList")
  std::vector<GuildBattleHistory> battleList;

  GuildBattleHistoryList() = default;
  explicit GuildBattleHistoryList(std::vector<GuildBattleHistory> list) : battleList(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildBattleHistoryList>& f) {
    f("battleList", &GuildBattleHistoryList::battleList, Zov::X::kNullCollection);
  }
};

// One defence support a member sent.
struct GuildBattleSupportHistory : Zov::X::XObject {
  ZOV_RECORD(GuildBattleSupportHistory, Zov::X::XObject, "Zov.Data.Source.Packet.GuildBattleSupportHistory")
  std::string id;
  std::string account_id;
  std::string name;
  std::string profile_image;
  int64_t ship_count = 0;
  int64_t time = 0;

  static void DescribeFields(Zov::X::Fields<GuildBattleSupportHistory>& f) {
    f("id", &GuildBattleSupportHistory::id)("account_id", &GuildBattleSupportHistory::account_id)
     ("name", &GuildBattleSupportHistory::name)("profile_image", &GuildBattleSupportHistory::profile_image)
     ("ship_count", &GuildBattleSupportHistory::ship_count)("time", &GuildBattleSupportHistory::time);
  }
};

struct GuildBattleSupportHistoryList : Zov::Data::SourceData {
  ZOV_RECORD(GuildBattleSupportHistoryList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildBattleSupportHistoryList")
  std::vector<GuildBattleSupportHistory> supportList;

  GuildBattleSupportHistoryList() = default;
  explicit GuildBattleSupportHistoryList(std::vector<GuildBattleSupportHistory> list) : supportList(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildBattleSupportHistoryList>& f) {
    f("supportList", &GuildBattleSupportHistoryList::supportList, Zov::X::kNullCollection);
  }
};

// One guild building: table key and kind, durability, level, cell position on
// the sector map, state, map entity id; `bare_info` and `amount` as in
// GuildBuildingEntityInfo.
struct GuildBuildingInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildBuildingInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBuildingInfo")
  std::string building_key;
  int32_t kind = 0;
  int32_t hp = 0;
  int32_t hp_max = 0;
  int32_t level = 0;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t state = 0;
  std::string entity_id;
  bool bare_info = false;
  int64_t amount = 0;

  static void DescribeFields(Zov::X::Fields<GuildBuildingInfo>& f) {
    f("building_key", &GuildBuildingInfo::building_key)("kind", &GuildBuildingInfo::kind)
     ("hp", &GuildBuildingInfo::hp)("hp_max", &GuildBuildingInfo::hp_max)("level", &GuildBuildingInfo::level)
     ("pos_x", &GuildBuildingInfo::pos_x)("pos_y", &GuildBuildingInfo::pos_y)("state", &GuildBuildingInfo::state)
     ("entity_id", &GuildBuildingInfo::entity_id)("bare_info", &GuildBuildingInfo::bare_info)
     ("amount", &GuildBuildingInfo::amount);
  }
};

struct GuildBuildingList : Zov::Data::SourceData {
  ZOV_RECORD(GuildBuildingList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildBuildingList")
  std::vector<GuildBuildingInfo> building_list;

  GuildBuildingList() = default;
  explicit GuildBuildingList(std::vector<GuildBuildingInfo> list) : building_list(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<GuildBuildingList>& f) {
    f("building_list", &GuildBuildingList::building_list, Zov::X::kNullCollection);
  }
};

// The building part of a guild-building map entity: `bare_info` true when it
// stands empty; for a mining building `amount` is what is left and `dps` what
// is mined from it per second.
struct GuildBuildingEntityInfo : Zov::X::XObject {
  ZOV_RECORD(GuildBuildingEntityInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildBuildingEntityInfo")
  int32_t kind = 0;
  std::string guild_building_key;
  int32_t current_hp = 0;
  std::vector<FleetInfo> fleets;
  bool bare_info = false;
  int64_t amount = 0;
  float dps = 0;

  static void DescribeFields(Zov::X::Fields<GuildBuildingEntityInfo>& f) {
    f("kind", &GuildBuildingEntityInfo::kind)("guild_building_key", &GuildBuildingEntityInfo::guild_building_key)
     ("current_hp", &GuildBuildingEntityInfo::current_hp)("fleets", &GuildBuildingEntityInfo::fleets)
     ("bare_info", &GuildBuildingEntityInfo::bare_info)("amount", &GuildBuildingEntityInfo::amount)
     ("dps", &GuildBuildingEntityInfo::dps);
  }

  // Every ship of every stationed fleet.
  int64_t TotalShipCount() const;
};

// Whether the repair button of the guild maintenance station is active.
struct GuildMaintenanceButtonInfo : Zov::Data::SourceData {
  ZOV_RECORD(GuildMaintenanceButtonInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildMaintenanceButtonInfo")
  std::string guild_maintenance_object_id;
  bool button = false;

  GuildMaintenanceButtonInfo() = default;
  GuildMaintenanceButtonInfo(std::string object_id, bool active)
      : guild_maintenance_object_id(std::move(object_id)), button(active) {}

  static void DescribeFields(Zov::X::Fields<GuildMaintenanceButtonInfo>& f) {
    f("guild_maintenance_object_id", &GuildMaintenanceButtonInfo::guild_maintenance_object_id)
     ("button", &GuildMaintenanceButtonInfo::button);
  }
};

// Ships by ship key being repaired and waiting.
struct GuildMaintenanceShipInfo : Zov::X::XObject {
  ZOV_RECORD(GuildMaintenanceShipInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildMaintenanceShipInfo")
  std::map<std::string, int32_t> repair_ships;
  std::map<std::string, int32_t> accepted_ships;

  static void DescribeFields(Zov::X::Fields<GuildMaintenanceShipInfo>& f) {
    f("repair_ships", &GuildMaintenanceShipInfo::repair_ships)
     ("accepted_ships", &GuildMaintenanceShipInfo::accepted_ships);
  }
};

// One member's ships in the station.
struct GuildMaintenanceInfo : Zov::X::XObject {
  ZOV_RECORD(GuildMaintenanceInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildMaintenanceInfo")
  std::string account_id;
  std::string user_id;
  std::string profile_image;
  std::string name;
  std::shared_ptr<GuildMaintenanceShipInfo> ships_data;

  static void DescribeFields(Zov::X::Fields<GuildMaintenanceInfo>& f) {
    f("account_id", &GuildMaintenanceInfo::account_id)("user_id", &GuildMaintenanceInfo::user_id)
     ("profile_image", &GuildMaintenanceInfo::profile_image)("name", &GuildMaintenanceInfo::name)
     ("ships_data", &GuildMaintenanceInfo::ships_data);
  }
};

// The player's repair, and the player's resources, which the handlers post right after it.
struct GuildMaintenancePersonalStatus : Zov::Data::SourceData {
  ZOV_RECORD(GuildMaintenancePersonalStatus, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildMaintenancePersonalStatus")
  int64_t start_time = 0;
  int64_t end_time = 0;
  std::map<std::string, int32_t> repair_ships;
  std::map<std::string, int32_t> accepted_ships;
  int32_t max_accepted_ships_count = 0;
  std::shared_ptr<Resource> resources;

  static void DescribeFields(Zov::X::Fields<GuildMaintenancePersonalStatus>& f) {
    using S = GuildMaintenancePersonalStatus;
    f("start_time", &S::start_time)("end_time", &S::end_time)("repair_ships", &S::repair_ships)
     ("accepted_ships", &S::accepted_ships)("max_accepted_ships_count", &S::max_accepted_ships_count)
     ("resources", &S::resources);
  }
};

// One member's deposits by resource type.
struct GuildStorageInfo : Zov::X::XObject {
  ZOV_RECORD(GuildStorageInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildStorageInfo")
  std::string account_id;
  std::string user_id;
  std::string profile_image;
  std::string name;
  std::map<std::string, double> stock;

  static void DescribeFields(Zov::X::Fields<GuildStorageInfo>& f) {
    f("account_id", &GuildStorageInfo::account_id)("user_id", &GuildStorageInfo::user_id)
     ("profile_image", &GuildStorageInfo::profile_image)("name", &GuildStorageInfo::name)
     ("stock", &GuildStorageInfo::stock);
  }
};

// The player's deposits with today's and the storage's limits.
struct GuildStorageMyStockInfo : Zov::X::XObject {
  ZOV_RECORD(GuildStorageMyStockInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildStorageMyStockInfo")
  int32_t last_time = 0;
  int32_t last_date_stock = 0;
  std::map<std::string, double> stock_data;
  int32_t day_max_stock = 0;
  int32_t storage_max_stock = 0;

  static void DescribeFields(Zov::X::Fields<GuildStorageMyStockInfo>& f) {
    f("last_time", &GuildStorageMyStockInfo::last_time)("last_date_stock", &GuildStorageMyStockInfo::last_date_stock)
     ("stock_data", &GuildStorageMyStockInfo::stock_data)("day_max_stock", &GuildStorageMyStockInfo::day_max_stock)
     ("storage_max_stock", &GuildStorageMyStockInfo::storage_max_stock);
  }
};

// A guild mining site.
struct GuildResourceMiningInfo : Zov::X::XObject {
  ZOV_RECORD(GuildResourceMiningInfo, Zov::X::XObject, "Zov.Data.Source.Packet.GuildResourceMiningInfo")
  int64_t start_time = 0;
  int64_t end_time = 0;
  float mining_account_speed = 0;
  float mining_station_speed = 0;
  int64_t resource_pool = 0;
  std::vector<FleetInfo> fleet_list;

  static void DescribeFields(Zov::X::Fields<GuildResourceMiningInfo>& f) {
    f("start_time", &GuildResourceMiningInfo::start_time)("end_time", &GuildResourceMiningInfo::end_time)
     ("mining_account_speed", &GuildResourceMiningInfo::mining_account_speed)
     ("mining_station_speed", &GuildResourceMiningInfo::mining_station_speed)
     ("resource_pool", &GuildResourceMiningInfo::resource_pool)("fleet_list", &GuildResourceMiningInfo::fleet_list);
  }
};

// Planets the guild is occupying (planet keys).
struct GuildOccupiedPlanetInfoRefresh : Zov::Data::SourceData {
  ZOV_RECORD(GuildOccupiedPlanetInfoRefresh, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildOccupiedPlanetInfoRefresh")
  int32_t planet_count = 0;
  std::vector<std::string> occupy_planet_list;

  GuildOccupiedPlanetInfoRefresh() = default;
  explicit GuildOccupiedPlanetInfoRefresh(int32_t count) : planet_count(count) {}
  explicit GuildOccupiedPlanetInfoRefresh(std::vector<std::string> planets) : occupy_planet_list(std::move(planets)) {}

  static void DescribeFields(Zov::X::Fields<GuildOccupiedPlanetInfoRefresh>& f) {
    f("planet_count", &GuildOccupiedPlanetInfoRefresh::planet_count)
     ("occupy_planet_list", &GuildOccupiedPlanetInfoRefresh::occupy_planet_list, Zov::X::kNullCollection);
  }
};

// Planets the guild owns; the record keeps its own copy of the keys.
struct GuildOccupationPlanetList : Zov::Data::SourceData {
  ZOV_RECORD(GuildOccupationPlanetList, Zov::Data::SourceData, "Zov.Data.Source.Packet.GuildOccupationPlanetList")
  std::vector<std::string> planet_list;

  GuildOccupationPlanetList() = default;
  explicit GuildOccupationPlanetList(const std::vector<std::string>& planets) : planet_list(planets) {}

  static void DescribeFields(Zov::X::Fields<GuildOccupationPlanetList>& f) {
    f("planet_list", &GuildOccupationPlanetList::planet_list, Zov::X::kNullCollection);
  }
};

// Per owned planet, when its resource production started.
struct GuildOccupationPlanetResource : Zov::Data::SourceData {
  ZOV_RECORD(GuildOccupationPlanetResource, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.GuildOccupationPlanetResource")
  std::map<std::string, int64_t> resource_start_time;

  GuildOccupationPlanetResource() = default;
  explicit GuildOccupationPlanetResource(std::map<std::string, int64_t> start_times)
      : resource_start_time(std::move(start_times)) {}

  static void DescribeFields(Zov::X::Fields<GuildOccupationPlanetResource>& f) {
    f("resource_start_time", &GuildOccupationPlanetResource::resource_start_time, Zov::X::kNullCollection);
  }
};

// How many pirate resource bases the guild holds.
struct SourceGuildPirateResourceBaseCount : Zov::Data::SourceData {
  ZOV_RECORD(SourceGuildPirateResourceBaseCount, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceGuildPirateResourceBaseCount")
  int32_t occupation_count = 0;

  SourceGuildPirateResourceBaseCount() = default;
  explicit SourceGuildPirateResourceBaseCount(int32_t count) : occupation_count(count) {}

  static void DescribeFields(Zov::X::Fields<SourceGuildPirateResourceBaseCount>& f) {
    f("occupation_count", &SourceGuildPirateResourceBaseCount::occupation_count);
  }
};

void RegisterGuildWarRecords();

}  // namespace Zov::Data::Source::Packet
