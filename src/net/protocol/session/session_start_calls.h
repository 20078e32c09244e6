#pragma once
// The calls of the session start that their families do not declare yet, in
// their least form: path, kind and the fields the session start reads. Their
// families' full declarations (with their handlers) replace these.
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALL(FleetInfoList, Normal, "/api/user/account/battle/get_fleet_list",
             (RequestBase),
             (ResponseBase),
             ())

ZOV_WEB_CALL(RefreshGetTime, Normal, "/api/user/account/refresh/get_time",
             (RequestBase),
             (ResponseBase, (int64_t, next_refresh_time)),
             ())

ZOV_WEB_CALL(RadarGetSituation, Normal, "/api/user/account/battle/get_situation",
             (RequestBase),
             (ResponseBase, (List<Situation>, situation_list, StartsEmpty)),
             ())

ZOV_WEB_CALL(GuildInfo, Normal, "/api/guild/info",
             (RequestBase, (int64_t, server_id), (int32_t, target_guild_id)),
             (ResponseBase),
             (server_id, target_guild_id))

ZOV_WEB_CALL(RefreshGuild, Normal, "/api/user/account/refresh_guild/flag",
             (RequestBase, (int32_t, refresh_flag)),
             (ResponseBase),
             ())

}  // namespace Zov::Net::Web::Protocol
