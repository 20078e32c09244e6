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
  ZOV_RECORD(OccupationPlanetEventSchedule, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetEventSchedule")
  int32_t grade = 0;
  std::string state;
  int64_t state_end_time = 0;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetEventSchedule>& f) {
    f("grade", &OccupationPlanetEventSchedule::grade)("state", &OccupationPlanetEventSchedule::state)
     ("state_end_time", &OccupationPlanetEventSchedule::state_end_time);
  }
};

struct OccupationPlanetEventInfo : Zov::Data::SourceData {
  ZOV_RECORD(OccupationPlanetEventInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OccupationPlanetEventInfo")
  std::vector<OccupationPlanetEventSchedule> Schedules;

  OccupationPlanetEventInfo() = default;
  explicit OccupationPlanetEventInfo(std::vector<OccupationPlanetEventSchedule> schedules)
      : Schedules(std::move(schedules)) {}

  static void DescribeFields(Zov::X::Fields<OccupationPlanetEventInfo>& f) {
    f("Schedules", &OccupationPlanetEventInfo::Schedules, Zov::X::kNullCollection);
  }
};

// One sector achievement of the occupation planets.
struct OccupationPlanetAchievement : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetAchievement, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetAchievement")
  std::string achievement_key;
  int32_t value = 0;
  bool accomplished = false;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetAchievement>& f) {
    f("achievement_key", &OccupationPlanetAchievement::achievement_key)("value", &OccupationPlanetAchievement::value)
     ("accomplished", &OccupationPlanetAchievement::accomplished);
  }
};

// One guild's occupation score.
struct OccupationPlanetScore : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetScore, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetScore")
  int32_t guild_id = 0;
  std::string guild_short_name;
  std::string guild_name;
  std::string guild_emblem;
  int64_t occupied_time = 0;
  int64_t occupant_start_time = 0;
  bool is_occupied = false;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetScore>& f) {
    using S = OccupationPlanetScore;
    f("guild_id", &S::guild_id)("guild_short_name", &S::guild_short_name)("guild_name", &S::guild_name)
     ("guild_emblem", &S::guild_emblem)("occupied_time", &S::occupied_time)
     ("occupant_start_time", &S::occupant_start_time)("is_occupied", &S::is_occupied);
  }
};

// One planet in detail: its map entity, the event state, the sector
// achievement, the planet's state, how long it has been occupied and the
// defending non-player fleet.
struct OccupationPlanetInfo : Zov::Data::SourceData {
  ZOV_RECORD(OccupationPlanetInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.OccupationPlanetInfo")
  std::shared_ptr<occupation_planet_MapEntity> planet;
  std::string state;
  int64_t state_end_time = 0;
  std::shared_ptr<OccupationPlanetAchievement> server_achievement;
  std::string planet_state;
  int64_t occupied_planet_time = 0;
  std::shared_ptr<FleetInfo> npc_fleet_info;

  OccupationPlanetInfo() = default;
  OccupationPlanetInfo(std::shared_ptr<occupation_planet_MapEntity> planet_entity, std::string event_state,
                       int64_t event_state_end, std::shared_ptr<OccupationPlanetAchievement> achievement,
                       std::string state_of_planet, int64_t occupied_time, std::shared_ptr<FleetInfo> npc_fleet)
      : planet(std::move(planet_entity)), state(std::move(event_state)), state_end_time(event_state_end),
        server_achievement(std::move(achievement)), planet_state(std::move(state_of_planet)),
        occupied_planet_time(occupied_time), npc_fleet_info(std::move(npc_fleet)) {}

  static void DescribeFields(Zov::X::Fields<OccupationPlanetInfo>& f) {
    using P = OccupationPlanetInfo;
    f("planet", &P::planet)("state", &P::state)("state_end_time", &P::state_end_time)
     ("server_achievement", &P::server_achievement)("planet_state", &P::planet_state)
     ("occupied_planet_time", &P::occupied_planet_time)("npc_fleet_info", &P::npc_fleet_info);
  }
};

// The conquest window of a planet.
struct OccupationPlanetStatusTerm : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetStatusTerm, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetStatusTerm")
  int64_t start_time = 0;
  int64_t end_time = 0;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetStatusTerm>& f) {
    f("start_time", &OccupationPlanetStatusTerm::start_time)("end_time", &OccupationPlanetStatusTerm::end_time);
  }
};

// One planet's holder.
struct OccupationPlanetStatus : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetStatus, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetStatus")
  std::string planet_key;
  int32_t flags = 0;
  OccupationPlanetStatusTerm conquer_term;
  std::shared_ptr<Person> owner;
  std::shared_ptr<Person> occupant;
  bool occupied = false;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetStatus>& f) {
    f("planet_key", &OccupationPlanetStatus::planet_key)("flags", &OccupationPlanetStatus::flags)
     ("conquer_term", &OccupationPlanetStatus::conquer_term)("owner", &OccupationPlanetStatus::owner)
     ("occupant", &OccupationPlanetStatus::occupant)("occupied", &OccupationPlanetStatus::occupied);
  }
};

// Planets of one grade.
struct OccupationPlanetGradeStatus : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetGradeStatus, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetGradeStatus")
  int32_t grade = 0;
  int32_t occupation_planet_count = 0;
  int32_t occupant_count = 0;
  std::vector<OccupationPlanetStatus> occupation_planet_list;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetGradeStatus>& f) {
    f("grade", &OccupationPlanetGradeStatus::grade)
     ("occupation_planet_count", &OccupationPlanetGradeStatus::occupation_planet_count)
     ("occupant_count", &OccupationPlanetGradeStatus::occupant_count)
     ("occupation_planet_list", &OccupationPlanetGradeStatus::occupation_planet_list);
  }
};

struct OccupationPlanetGradeStatusList : Zov::Data::SourceData {
  ZOV_RECORD(OccupationPlanetGradeStatusList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OccupationPlanetGradeStatusList")
  std::vector<OccupationPlanetGradeStatus> occupation_planet_list;

  OccupationPlanetGradeStatusList() = default;
  explicit OccupationPlanetGradeStatusList(std::vector<OccupationPlanetGradeStatus> grades)
      : occupation_planet_list(std::move(grades)) {}

  static void DescribeFields(Zov::X::Fields<OccupationPlanetGradeStatusList>& f) {
    f("occupation_planet_list", &OccupationPlanetGradeStatusList::occupation_planet_list, Zov::X::kNullCollection);
  }
};

// The planet-war points, store points and points per second with its start.
// The planet-war status notice creates it empty before reading.
struct OccupationPlanetWarUpdateStatusInfo : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetWarUpdateStatusInfo, Zov::X::XObject,
             "Zov.Data.Source.Packet.OccupationPlanetWarUpdateStatusInfo")
  int64_t occupy_point = 0;
  int64_t occupy_store_point = 0;
  float occupy_planet_event_pps = 0;
  int64_t occupy_planet_event_pps_start_time = 0;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetWarUpdateStatusInfo>& f) {
    using S = OccupationPlanetWarUpdateStatusInfo;
    f("occupy_point", &S::occupy_point)("occupy_store_point", &S::occupy_store_point)
     ("occupy_planet_event_pps", &S::occupy_planet_event_pps)
     ("occupy_planet_event_pps_start_time", &S::occupy_planet_event_pps_start_time);
  }
};

// What a planet trade costs and gives.
struct TradeResourceInfo : Zov::X::XObject {
  ZOV_RECORD(TradeResourceInfo, Zov::X::XObject, "Zov.Data.Source.Packet.TradeResourceInfo")
  int32_t cost = 0;
  std::string type;
  int32_t change = 0;

  static void DescribeFields(Zov::X::Fields<TradeResourceInfo>& f) {
    f("cost", &TradeResourceInfo::cost)("type", &TradeResourceInfo::type)("change", &TradeResourceInfo::change);
  }
};

// One trade offer at a planet.
struct OccupationPlanetTradeInfo : Zov::X::XObject {
  ZOV_RECORD(OccupationPlanetTradeInfo, Zov::X::XObject, "Zov.Data.Source.Packet.OccupationPlanetTradeInfo")
  std::string planet_key;
  std::string trade_key;
  std::string guild_short_name;
  int32_t planet_avail_port_count = 0;
  std::string entity_id;
  std::shared_ptr<TradeResourceInfo> need_resource_info;

  static void DescribeFields(Zov::X::Fields<OccupationPlanetTradeInfo>& f) {
    using T = OccupationPlanetTradeInfo;
    f("planet_key", &T::planet_key)("trade_key", &T::trade_key)("guild_short_name", &T::guild_short_name)
     ("planet_avail_port_count", &T::planet_avail_port_count)("entity_id", &T::entity_id)
     ("need_resource_info", &T::need_resource_info);
  }
};

// The trade offers; the record keeps its own copy of the entries.
struct OccupationPlanetTradeInfoList : Zov::Data::SourceData {
  ZOV_RECORD(OccupationPlanetTradeInfoList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.OccupationPlanetTradeInfoList")
  std::vector<OccupationPlanetTradeInfo> trade_list;
  int64_t reset_time = 0;

  OccupationPlanetTradeInfoList() = default;
  OccupationPlanetTradeInfoList(const std::vector<OccupationPlanetTradeInfo>& trades, int64_t reset)
      : trade_list(trades), reset_time(reset) {}

  static void DescribeFields(Zov::X::Fields<OccupationPlanetTradeInfoList>& f) {
    f("trade_list", &OccupationPlanetTradeInfoList::trade_list, Zov::X::kNullCollection)
     ("reset_time", &OccupationPlanetTradeInfoList::reset_time);
  }
};

// Trades made at one offer.
struct TradeHistory : Zov::X::XObject {
  ZOV_RECORD(TradeHistory, Zov::X::XObject, "Zov.Data.Source.Packet.TradeHistory")
  std::string trade_key;
  int32_t count = 0;

  static void DescribeFields(Zov::X::Fields<TradeHistory>& f) {
    f("trade_key", &TradeHistory::trade_key)("count", &TradeHistory::count);
  }
};

// The player's trades.
struct MyTradeHistory : Zov::Data::SourceData {
  ZOV_RECORD(MyTradeHistory, Zov::Data::SourceData, "Zov.Data.Source.Packet.MyTradeHistory")
  int32_t trade_count = 0;
  std::vector<TradeHistory> trade_history;

  static void DescribeFields(Zov::X::Fields<MyTradeHistory>& f) {
    f("trade_count", &MyTradeHistory::trade_count)("trade_history", &MyTradeHistory::trade_history);
  }
};

void RegisterOccupationPlanetRecords();

}  // namespace Zov::Data::Source::Packet
