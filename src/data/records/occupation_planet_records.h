#pragma once
// The occupation planets: the event schedule, the sector achievements, the
// guilds' scores, a planet in detail, the planets by grade with their holders,
// the planet-war points, and the planet trade.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/person.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

// The occupation-planet event's state for planets of one grade.
struct OccupationPlanetEventSchedule : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetEventSchedule, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetEventSchedule")
  ZOV_FIELDS(
    (int32_t, grade)
    (std::string, state)
    (int64_t, state_end_time))
};

struct OccupationPlanetEventInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OccupationPlanetEventInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OccupationPlanetEventInfo")

  OccupationPlanetEventInfo() = default;
  explicit OccupationPlanetEventInfo(std::vector<OccupationPlanetEventSchedule> schedules)
      : Schedules(std::move(schedules)) {}

  ZOV_FIELDS(
    (std::vector<OccupationPlanetEventSchedule>, Schedules, Zov::X::kNullCollection))
};

// One sector achievement of the occupation planets.
struct OccupationPlanetAchievement : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetAchievement, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetAchievement")
  ZOV_FIELDS(
    (std::string, achievement_key)
    (int32_t, value)
    (bool, accomplished))
};

// One guild's occupation score.
struct OccupationPlanetScore : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetScore, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetScore")
  ZOV_FIELDS(
    (int32_t, guild_id)
    (std::string, guild_short_name)
    (std::string, guild_name)
    (std::string, guild_emblem)
    (int64_t, occupied_time)
    (int64_t, occupant_start_time)
    (bool, is_occupied))
};

// One planet in detail: its map entity, the event state, the sector
// achievement, the planet's state, how long it has been occupied and the
// defending non-player fleet.
struct OccupationPlanetInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OccupationPlanetInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OccupationPlanetInfo")

  OccupationPlanetInfo() = default;
  OccupationPlanetInfo(std::shared_ptr<occupation_planet_MapEntity> planet_entity, std::string event_state,
                       int64_t event_state_end, std::shared_ptr<OccupationPlanetAchievement> achievement,
                       std::string state_of_planet, int64_t occupied_time, std::shared_ptr<FleetInfo> npc_fleet)
      : planet(std::move(planet_entity)), state(std::move(event_state)), state_end_time(event_state_end),
        server_achievement(std::move(achievement)), planet_state(std::move(state_of_planet)),
        occupied_planet_time(occupied_time), npc_fleet_info(std::move(npc_fleet)) {}

  ZOV_FIELDS(
    (std::shared_ptr<occupation_planet_MapEntity>, planet)
    (std::string, state)
    (int64_t, state_end_time)
    (std::shared_ptr<OccupationPlanetAchievement>, server_achievement)
    (std::string, planet_state)
    (int64_t, occupied_planet_time)
    (std::shared_ptr<FleetInfo>, npc_fleet_info))
};

// The conquest window of a planet.
struct OccupationPlanetStatusTerm : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetStatusTerm, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetStatusTerm")
  ZOV_FIELDS(
    (int64_t, start_time)
    (int64_t, end_time))
};

// One planet's holder.
struct OccupationPlanetStatus : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetStatus, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetStatus")
  ZOV_FIELDS(
    (std::string, planet_key)
    (int32_t, flags)
    (OccupationPlanetStatusTerm, conquer_term)
    (std::shared_ptr<Person>, owner)
    (std::shared_ptr<Person>, occupant)
    (bool, occupied))
};

// Planets of one grade.
struct OccupationPlanetGradeStatus : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetGradeStatus, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetGradeStatus")
  ZOV_FIELDS(
    (int32_t, grade)
    (int32_t, occupation_planet_count)
    (int32_t, occupant_count)
    (std::vector<OccupationPlanetStatus>, occupation_planet_list))
};

struct OccupationPlanetGradeStatusList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OccupationPlanetGradeStatusList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OccupationPlanetGradeStatusList")

  OccupationPlanetGradeStatusList() = default;
  explicit OccupationPlanetGradeStatusList(std::vector<OccupationPlanetGradeStatus> grades)
      : occupation_planet_list(std::move(grades)) {}

  ZOV_FIELDS(
    (std::vector<OccupationPlanetGradeStatus>, occupation_planet_list, Zov::X::kNullCollection))
};

// The planet-war points, store points and points per second with its start.
// The planet-war status notice creates it empty before reading.
struct OccupationPlanetWarUpdateStatusInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetWarUpdateStatusInfo, Zov::X::XObject,
             "Zov.Data.Source.Packet.OccupationPlanetWarUpdateStatusInfo")

  ZOV_FIELDS(
    (int64_t, occupy_point)
    (int64_t, occupy_store_point)
    (float, occupy_planet_event_pps)
    (int64_t, occupy_planet_event_pps_start_time))
};

// What a planet trade costs and gives.
struct TradeResourceInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(TradeResourceInfo, Zov::X::XObject, "Zov.Data.Source.Packet.TradeResourceInfo")
  ZOV_FIELDS(
    (int32_t, cost)
    (std::string, type)
    (int32_t, change))
};

// One trade offer at a planet.
struct OccupationPlanetTradeInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(OccupationPlanetTradeInfo, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetTradeInfo")
  ZOV_FIELDS(
    (std::string, planet_key)
    (std::string, trade_key)
    (std::string, guild_short_name)
    (int32_t, planet_avail_port_count)
    (std::string, entity_id)
    (std::shared_ptr<TradeResourceInfo>, need_resource_info))
};

// The trade offers; the record keeps its own copy of the entries.
struct OccupationPlanetTradeInfoList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OccupationPlanetTradeInfoList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OccupationPlanetTradeInfoList")

  OccupationPlanetTradeInfoList() = default;
  OccupationPlanetTradeInfoList(const std::vector<OccupationPlanetTradeInfo>& trades, int64_t reset)
      : trade_list(trades), reset_time(reset) {}

  ZOV_FIELDS(
    (std::vector<OccupationPlanetTradeInfo>, trade_list, Zov::X::kNullCollection)
    (int64_t, reset_time))
};

// Trades made at one offer.
struct TradeHistory : Zov::X::XObject {
  ZOV_RECORD_DECLARE(TradeHistory, Zov::X::XObject, "Zov.Data.Source.Packet.TradeHistory")
  ZOV_FIELDS(
    (std::string, trade_key)
    (int32_t, count))
};

// The player's trades.
struct MyTradeHistory : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(MyTradeHistory, Zov::Data::SourceData, "Zov.Data.Source.Packet.MyTradeHistory")
  ZOV_FIELDS(
    (int32_t, trade_count)
    (std::vector<TradeHistory>, trade_history))
};

void RegisterOccupationPlanetRecords();

}  // namespace Zov::Data::Source::Packet
