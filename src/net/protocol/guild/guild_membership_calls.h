#pragma once
// Looking for a guild, asking to join one, answering invitations and join
// requests, and dissolving the guild.
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// The search screen reads `guild_list` and `page`.
ZOV_WEB_CALL(GuildSearch, Normal, "/api/guild/search",
             (RequestBase, (Str, search_word), (int32_t, page)),
             (ResponseBase, (List<GuildSummary>, guild_list, StartsEmpty), (int32_t, page)),
             (search_word, page))

ZOV_WEB_CALL(GuildRecommend, Normal, "/api/guild/recommend_guild",
             (RequestBase),
             (ResponseBase, (int32_t, guild_id), (std::string, name), (std::string, short_name),
              (std::string, master_name), (std::string, profile_image), (std::string, emblem), (std::string, nation),
              (std::string, locale)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GuildRecommendUser, Normal, "/api/guild/recommend_user",
             (RequestBase, (int32_t, level), (int32_t, page)),
             (ResponseBase, (List<AccountSummary>, user_list, StartsEmpty)),
             (level, page),
             ZOV_POST(New<Packet::GuildUserInvitRecommendList>(r.user_list)))

ZOV_WEB_CALL(GuildRequestGuildList, Normal, "/api/guild/request/guild_list",
             (RequestBase),
             (ResponseBase, (List<GuildSummary>, guild_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildJoinRequest>(r.guild_list)))

// The screen sends GuildRequestGuildList afterwards.
ZOV_WEB_CALL(GuildRequestCancelJoin, Normal, "/api/guild/request/cancel_join",
             (RequestBase, (int32_t, target_guild_id)),
             (ResponseBase, (bool, result)),
             (target_guild_id))

ZOV_WEB_CALL(GuildAcceptInvite, Normal, "/api/guild/accept/invite",
             (RequestBase, (int32_t, target_guild_id)),
             (ResponseBase, (bool, result), (std::string, msg), (Ptr<Packet::Guild>, guild)),
             (target_guild_id),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GuildRejectInvite, Normal, "/api/guild/reject/invite",
             (RequestBase, (int32_t, target_guild_id)),
             (ResponseBase, (bool, result), (std::string, msg)),
             (target_guild_id))

ZOV_WEB_CALL(GuildAcceptJoin, Normal, "/api/guild/accept/join",
             (RequestBase, (Str, target_account_id)),
             (ResponseBase, (bool, result), (std::string, msg)),
             (target_account_id))

ZOV_WEB_CALL(GuildRejectJoin, Normal, "/api/guild/reject/join",
             (RequestBase, (Str, target_account_id)),
             (ResponseBase, (bool, result), (std::string, msg)),
             (target_account_id))

ZOV_WEB_CALL(GuildRemove, Normal, "/api/guild/remove",
             (RequestBase),
             (ResponseBase, (bool, result), (std::string, msg)),
             (),
             ZOV_CUSTOM)

// Not sent by the client.
ZOV_WEB_CALL(GuildMy, Normal, "/api/guild/my",
             (RequestBase),
             (ResponseBase, (int64_t, guild_id), (int64_t, guild_rank)),
             ())

// The guild's list of support requests (sent after a call for help).
ZOV_WEB_CALL(GuildActionSupportList, Normal, "/api/guild/action/support_list",
             (RequestBase),
             (ResponseBase, (List<GuildSupportData>, support_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildSupport>(r.support_list)))

}  // namespace Zov::Net::Web::Protocol
