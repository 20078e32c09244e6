#pragma once
// Changing the player's guild: its settings (name, short name, emblem,
// advertisement and notice, locale, nation, join conditions, rank names,
// permissions, territory colour) and its members' ranks.
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// Type 1 the advertisement, 2 the notice.
ZOV_WEB_CALL(GuildEditAdNotice, Normal, "/api/guild/edit/ad_notice",
             (RequestBase, (int32_t, type), (Str, text)), (ResponseBase, (bool, result)), (type, text), ZOV_CUSTOM)
// A success posts a copy of the held guild in the chosen colour, whatever
// screen is open (the colour popup may have closed before the answer).
ZOV_WEB_CALL(GuildEditAreaColor, Normal, "/api/guild/edit/area_color",
             (RequestBase, (int32_t, color)), (ResponseBase, (bool, result)), (color), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditChangeMaster, Normal, "/api/guild/edit/change_master",
             (RequestBase, (Str, target_account_id)),
             (ResponseBase, (Ptr<Guild>, guild), (List<AccountSummary>, user_list, StartsEmpty), (Ptr<Resource>, resources)),
             (target_account_id), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditEmblem, Normal, "/api/guild/edit/emblem",
             (RequestBase, (Str, emblem)), (ResponseBase, (std::string, emblem), (int64_t, gold)), (emblem), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditJoinCondition, Normal, "/api/guild/edit/join_condition",
             (RequestBase, (int32_t, join_type), (int32_t, join_level), (int64_t, join_force)),
             (ResponseBase, (bool, result)), (join_type, join_level, join_force), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditLocale, Normal, "/api/guild/edit/locale",
             (RequestBase, (Str, locale)), (ResponseBase, (bool, result)), (locale), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditMemberDemote, Normal, "/api/guild/edit/demote",
             (RequestBase, (Str, target_account_id), (int32_t, guild_rank)),
             (ResponseBase, (std::string, target_account_id), (int32_t, guild_rank)),
             (target_account_id, guild_rank), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditMemberPromote, Normal, "/api/guild/edit/promote",
             (RequestBase, (Str, target_account_id), (int32_t, guild_rank)),
             (ResponseBase, (std::string, target_account_id), (int32_t, guild_rank)),
             (target_account_id, guild_rank), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditMemberTransferMaster, Normal, "/api/guild/edit/transfer_master",
             (RequestBase, (Str, target_account_id)),
             (ResponseBase, (Ptr<Guild>, guild), (List<AccountSummary>, user_list, StartsEmpty)),
             (target_account_id), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditName, Normal, "/api/guild/edit/name",
             (RequestBase, (Str, name)), (ResponseBase, (std::string, name), (int64_t, gold)), (name), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditNation, Normal, "/api/guild/edit/nation",
             (RequestBase, (Str, nation)), (ResponseBase, (bool, result)), (nation), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditPermissions, Normal, "/api/guild/edit/permissions",
             (RequestBase, (List<int64_t>, permissions)), (ResponseBase, (bool, result)), (permissions), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditRankNames, Normal, "/api/guild/edit/rank_names",
             (RequestBase, (List<std::string>, rank_names)), (ResponseBase, (bool, result)), (rank_names), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildEditShortName, Normal, "/api/guild/edit/short_name",
             (RequestBase, (Str, short_name)), (ResponseBase, (std::string, short_name), (int64_t, gold)), (short_name),
             ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
