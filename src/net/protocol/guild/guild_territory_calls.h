#pragma once
// The guild's buildings on the field, the planets it occupies and its whole
// war picture.
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- guild buildings (each takes the building's map entity id) ------------
// The building reads the answer.
ZOV_WEB_CALL(GetGuildMaintenanceStatus, Normal, "/api/guild/building/guild_maintenance_status",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (Dict<GuildMaintenanceInfo>, guild_maintenance_status, StartsEmpty)),
             (target_entity_id))

ZOV_WEB_CALL(GetGuildMaintenancePersonalStatus, Normal, "/api/guild/building/guild_maintenance_personal_status",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (Ptr<GuildMaintenancePersonalStatus>, guild_maintenance_personal)),
             (target_entity_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GetGuildResourceMiningStatus, Normal, "/api/guild/building/mining_info",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (Ptr<GuildResourceMiningInfo>, mining_info)),
             (target_entity_id))

ZOV_WEB_CALL(GetGuildStorageStatus, Normal, "/api/guild/building/guild_storage_status",
             (RequestBase, (Str, target_entity_id)),
             (ResponseBase, (Dict<GuildStorageInfo>, guild_storage_status, StartsEmpty)),
             (target_entity_id))

ZOV_WEB_CALL(GetGuildStoragePersonalStatus, Normal, "/api/guild/building/guild_storage_personal_status",
             (RequestBase, (Str, target_entity_id), (bool, is_save)),
             (ResponseBase, (Ptr<GuildStorageMyStockInfo>, guild_storage_personal)),
             (target_entity_id, is_save))

// ---- occupied planets -------------------------------------------------------
ZOV_WEB_CALL(GuildOccupationPlanetList, Normal, "/api/guild/action/planet_list",
             (RequestBase),
             (ResponseBase, (List<std::string>, occupation_planet, StartsEmpty),
              (Dict<int64_t>, resource_start_time, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildOccupationPlanetList>(r.occupation_planet),
                      New<Packet::GuildOccupationPlanetResource>(r.resource_start_time)))

ZOV_WEB_CALL(GuildOccupationPlanetResourceGather, Normal, "/api/guild/action/planet/resource/gather",
             (RequestBase),
             (ResponseBase, (Dict<int64_t>, resource_value, StartsEmpty), (Dict<int64_t>, resource_start_time, StartsEmpty),
              (Ptr<Resource>, resources)),
             (),
             ZOV_CUSTOM)

// ---- war status -------------------------------------------------------------
ZOV_WEB_CALL(GuildWarStatus, Normal, "/api/guild/war/status",
             (RequestBase),
             (ResponseBase, (List<AssembleInfo>, attack_list, StartsEmpty),
              (List<AssembleFleetInfo>, assemble_wait_list, StartsEmpty),
              (List<AssembleInfo>, assemble_moving_list, StartsEmpty),
              (List<AssembleInfo>, attack_other_guild_building_list, StartsEmpty),
              (List<AssembleInfo>, occupy_other_guild_building_list, StartsEmpty),
              (List<AssembleInfo>, attack_other_occupation_planet_list, StartsEmpty),
              (List<AssembleInfo>, occupy_other_occupation_planet_list, StartsEmpty),
              (List<AssembleInfo>, scout_other_occupation_planet_list, StartsEmpty),
              (List<AssembleInfo>, defence_list, StartsEmpty),
              (List<AssembleFleetInfo>, enemy_assemble_wait_list, StartsEmpty),
              (List<AssembleInfo>, enemy_assemble_moving_list, StartsEmpty),
              (List<AssembleInfo>, attack_my_guild_building_list, StartsEmpty),
              (List<AssembleInfo>, occupy_my_guild_building_list, StartsEmpty),
              (List<AssembleInfo>, attack_occupation_planet_list, StartsEmpty),
              (List<AssembleInfo>, occupy_occupation_planet_list, StartsEmpty),
              (List<AssembleInfo>, scout_our_occupation_planet_list, StartsEmpty),
              (List<AssembleInfo>, rebels_defence_list, StartsEmpty),
              (List<AssembleInfo>, rebels_special_defence_list, StartsEmpty)),
             (),
             ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
