/*
 * Declares each planet query as one macro entry that ties a path to its request fields, its answer
 * fields and what follows a successful answer. Six of the calls build a packet record from the
 * answer and post it, so the data reaches the client without the sender's help. The achievement,
 * building fleet and score calls post nothing: their answer has to be read from the call itself.
 * Requests name a planet by target_entity_id, except the trade list, which uses planet_key.
 */
#pragma once
// Occupation planets: the planet list with grades, one planet's state, the
// sector's achievements and areas, planet buildings, the event schedule, score
// boards, trade lists, and the last move between areas.
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/occupation_planet_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// The bracketed list after the answer fields repeats the request fields in order, as in
// (target_entity_id, server_id) further down; here both are empty because the request carries
// nothing of its own. Inside ZOV_POST, r is the received answer, and its arguments are the records
// to post: one here, two for the trade list, where my_trade_info goes out just as it was received.
// A field that is not passed on in ZOV_POST, such as server_id in the planet info answer, reaches
// no posted record, so a new answer field has to be added there as well.
ZOV_WEB_CALL(GetOccupationPlanetList, Normal, "/api/planet/list",
             (RequestBase),
             (ResponseBase, (List<OccupationPlanetGradeStatus>, occupation_planet_info, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::OccupationPlanetGradeStatusList>(r.occupation_planet_info)))

ZOV_WEB_CALL(GetOccupationPlanetInfo, Normal, "/api/planet/info",
             (RequestBase, (Str, target_entity_id), (int32_t, server_id)),
             (ResponseBase, (Ptr<occupation_planet_MapEntity>, planet), (std::string, state), (int64_t, state_end_time),
              (Ptr<OccupationPlanetAchievement>, server_achievement), (std::string, planet_state),
              (int64_t, occupied_planet_time), (Ptr<FleetInfo>, npc_fleet_info), (int32_t, server_id)),
             (target_entity_id, server_id),
             ZOV_POST(New<Packet::OccupationPlanetInfo>(r.planet, r.state, r.state_end_time, r.server_achievement,
                                                        r.planet_state, r.occupied_planet_time, r.npc_fleet_info)))

// The planet information popup reads the dictionary.
ZOV_WEB_CALL(GetOccupationPlanetAchievement, Normal, "/api/planet/achievement",
             (RequestBase),
             (ResponseBase, (Dict<OccupationPlanetAchievement>, server_achievement_list, StartsEmpty)),
             ())

ZOV_WEB_CALL(GetOccupationPlanetAreaInfo, Normal, "/api/planet/area_info",
             (RequestBase, (int32_t, server_id)),
             (ResponseBase, (int32_t, server_id), (List<ZoneAreaInfo>, occupation_planet_area_info, StartsEmpty)),
             (server_id),
             ZOV_POST(New<Packet::ZoneAreaInfosBySectorId>(r.server_id, r.occupation_planet_area_info)))

// The planet building status popup reads the answer.
ZOV_WEB_CALL(GetOccupationPlanetBuildingFleets, Normal, "/api/planet/building/fleets",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (int32_t, max_fleet_count), (int32_t, max_ship_count),
              (List<FleetInfo>, fleet_list, StartsEmpty)),
             (target_entity_id))

ZOV_WEB_CALL(GetOccupationPlanetEventSchedule, Normal, "/api/planet/schedule",
             (RequestBase, (int32_t, server_id)),
             (ResponseBase, (List<OccupationPlanetEventSchedule>, occupation_planet_event_schedule, StartsEmpty)),
             (server_id),
             ZOV_POST(New<Packet::OccupationPlanetEventInfo>(r.occupation_planet_event_schedule)))

// The planet information popup reads the list.
ZOV_WEB_CALL(GetOccupationPlanetScore, Normal, "/api/planet/score",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (List<OccupationPlanetScore>, planet_score, StartsEmpty)),
             (target_entity_id))

ZOV_WEB_CALL(GetOccupationPlanetTradeList, Normal, "/api/planet/trade_list",
             (RequestBase, (Str, planet_key)),
             (ResponseBase, (List<OccupationPlanetTradeInfo>, trade_list, StartsEmpty), (Ptr<MyTradeHistory>, my_trade_info),
              (int32_t, trade_avail_state), (int64_t, trade_list_reset_time)),
             (planet_key),
             ZOV_POST(New<Packet::OccupationPlanetTradeInfoList>(r.trade_list, r.trade_list_reset_time),
                      r.my_trade_info))

ZOV_WEB_CALL(GetLastMoveTimeToArea, Normal, "/api/planet/get_last_move_time",
             (RequestBase),
             (ResponseBase, (int64_t, last_move_time)),
             (),
             ZOV_POST(New<Packet::LastMoveTimeToArea>(r.last_move_time)))

}  // namespace Zov::Net::Web::Protocol
