#pragma once
// What stands at or moves towards an object of the field: rally members and
// waiting rallies, defence supporters, the fleets of a path, a guild building
// or a pirate resource planet; the harvest recall and the battle counters.
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/state/local_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- rallies ------------------------------------------------------------------
ZOV_WEB_CALL_OPEN(GetAssembleMemberList, Normal, "/api/user/account/battle/get_assemble_member_list",
                  (RequestBase, (Str, event_id)),
                  (ResponseBase, (List<FleetInfo>, fleet_info, StartsEmpty), (Ptr<AssembleInfo>, assemble_event)),
                  (event_id))
  // Set by the handler for the caller.
  List<Packet::FleetInfo> team_list;
  Ptr<Packet::AssembleInfo> assemble_info;
  ZOV_CUSTOM
};

// The fleet list reads the answer.
ZOV_WEB_CALL(GetAssembleWaitList, Normal, "/api/user/account/battle/get_assemble_wait_list",
             (RequestBase, (Str, target_entity_id), (int32_t, guild_id)),
             (ResponseBase, (List<AssembleInfo>, assemble_wait_events, StartsEmpty)),
             (target_entity_id, guild_id))

// Not sent by the client.
ZOV_WEB_CALL(GetObjectAssembleInfo, Normal, "/api/user/account/battle/get_object_assemble_info",
             (RequestBase, (Str, object_id)),
             (ResponseBase, (List<AssembleFleetInfo>, assemble_list, StartsEmpty)),
             (object_id))

// ---- defence support ------------------------------------------------------------
// The supporters of the player's own station.
ZOV_WEB_CALL(GetDefenceSupporters, Normal, "/api/user/account/battle/get_defence_supporters",
             (RequestBase),
             (ResponseBase, (List<FleetInfo>, defence_supporter_list, StartsEmpty)),
             (),
             ZOV_CUSTOM)

// The supporters of another object; the handler puts the owner's own fleet
// first in the answer's list, which the caller reads.
ZOV_WEB_CALL(GetDefenseSupportersOther, Normal, "/api/user/account/battle/get_defence_supporters_v2",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (List<FleetInfo>, defence_supporter_list, StartsEmpty),
              (List<int32_t>, location, StartsEmpty), (int32_t, max_member_count), (int32_t, max_ship_count),
              (int32_t, reason)),
             (target_entity_id),
             ZOV_CUSTOM)

// ---- fleets at objects ----------------------------------------------------------
ZOV_WEB_CALL(GetDetailFleetInfo, Normal, "/api/user/account/battle/get_detail_fleet_info",
             (RequestBase, (Str, path_object_id)),
             (ResponseBase, (List<FleetInfo>, fleet_list, StartsEmpty)),
             (path_object_id))

// The guild building object reads the answer.
ZOV_WEB_CALL(GetGuildBuildingFleetInfo, Normal, "/api/user/account/battle/get_guild_building_fleets",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (int32_t, max_fleet_count), (int32_t, max_ship_count),
              (List<FleetInfo>, fleet_list, StartsEmpty)),
             (target_entity_id))

ZOV_WEB_CALL(GetPirateResourcePlanetInfo, Normal, "/api/user/account/battle/pirate_resource_planet_info",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (int32_t, max_member_count), (int32_t, max_ship_count),
              (List<FleetInfo>, fleet_list, StartsEmpty)),
             (target_entity_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(HarvestFleetReturn, Normal, "/api/user/account/battle/harvest_fleet_return",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase),
             (target_entity_id))

// ---- counters -----------------------------------------------------------------
ZOV_WEB_CALL(GetBattleCount, Normal, "/api/user/account/battle/battle_count",
             (RequestBase),
             (ResponseBase, (Dict<int32_t>, battle_count, StartsEmpty)),
             (),
             ZOV_POST(New<Zov::Data::Source::VisitCount>(
                 std::make_shared<Zov::X::Dict<int32_t>>(r.battle_count))))

ZOV_WEB_CALL(UpdateDepartPowerUpPopupCount, Normal, "/api/user/account/battle/update_depart_powerup_popup_count",
             (RequestBase, (int32_t, count)),
             (ResponseBase, (int32_t, depart_powerup_popup_count)),
             (count),
             ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
