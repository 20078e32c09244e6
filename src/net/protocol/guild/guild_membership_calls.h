#pragma once
// Belonging to a guild: looking for one, creating, checking, joining and
// leaving guilds, guild and member lists, invitations and join requests and
// their answers, removing members and dissolving the guild; and the helpers
// that turn held guild state back into records.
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

// Held guild state as records.
class ExtensionGuildData {
 public:
  // The held guild (null when none) with its points replaced.
  static std::shared_ptr<Packet::Guild> ToSourceGuild(int32_t point);
  // The held member list as a record (null when none is held).
  static std::shared_ptr<Packet::GuildMemberList> ToNetGuildMemberList();
};

class ExtensionGuildMission {
 public:
  static std::shared_ptr<Packet::GuildMissionInfo> ToSourceGuildInfo();
};

ZOV_WEB_CALL_OPEN(GuildCreate, Normal, "/api/guild/create",
                  (RequestBase, (Str, name), (Str, short_name), (Str, ad), (Str, emblem, std::string())),
                  (ResponseBase, (int64_t, gold), (Ptr<Guild>, guild)),
                  (name, short_name, ad, emblem))
  ZOV_CUSTOM
};

ZOV_WEB_CALL(GuildCheckName, Normal, "/api/guild/check/name",
             (RequestBase, (Str, name)), (ResponseBase, (bool, result)), (name))

ZOV_WEB_CALL(GuildCheckShortName, Normal, "/api/guild/check/short_name",
             (RequestBase, (Str, short_name)), (ResponseBase, (bool, result)), (short_name))

// Joined (2): posts the guild and the membership, then asks for the guild
// chat; filed (1): asks for the guilds the player applied to.
ZOV_WEB_CALL(GuildJoin, Normal, "/api/guild/join",
             (RequestBase, (int32_t, target_guild_id)),
             (ResponseBase, (int32_t, join_status), (Ptr<Guild>, guild)),
             (target_guild_id),
             ZOV_CUSTOM)

// Empties the guild state the client holds; the answer's fields are not read.
ZOV_WEB_CALL(GuildLeave, Normal, "/api/guild/leave",
             (RequestBase), (ResponseBase, (bool, result), (std::string, msg)), (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GuildList, Normal, "/api/guild/list",
             (RequestBase, (int32_t, page)),
             (ResponseBase, (List<GuildSummary>, guild_list, StartsEmpty)),
             (page))

ZOV_WEB_CALL_OPEN(GuildInfo, Normal, "/api/guild/info",
                  (RequestBase, (int64_t, server_id), (int32_t, target_guild_id)),
                  (ResponseBase, (Ptr<Guild>, guild)),
                  ())
  // A sector id of -1 stands for the player's own sector.
  GuildInfo(int64_t serverId, int32_t targetGuildId);
  explicit GuildInfo(int32_t targetGuildId) : GuildInfo(-1, targetGuildId) {}
  ZOV_CUSTOM
};

ZOV_WEB_CALL(GuildInvite, Normal, "/api/guild/invite",
             (RequestBase, (Str, target_account_id)),
             (ResponseBase, (bool, result), (bool, direct_join), (std::string, msg)),
             (target_account_id))

ZOV_WEB_CALL(GuildInviteExist, Normal, "/api/guild/invite/exist",
             (RequestBase, (int64_t, guild_id)), (ResponseBase, (bool, invite_exist)), (guild_id))

ZOV_WEB_CALL(GuildJoinUserList, Normal, "/api/guild/request/list",
             (RequestBase),
             (ResponseBase, (List<RequestJoin>, request_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::GuildJoinUserList>(r.request_list)))

// Removes the member from the held list, then posts the list.
ZOV_WEB_CALL(GuildDeport, Normal, "/api/guild/deport",
             (RequestBase, (Str, target_account_id), (int32_t, reason)),
             (ResponseBase, (bool, result), (std::string, msg)),
             (target_account_id, reason),
             ZOV_CUSTOM)

// The member lists: one guild's members, for the own guild also as the held list.
template <typename TProtocol, typename TRequest, typename TResponse>
class GuildMemberBase : public WebCall<TProtocol, TRequest, TResponse, ProtocolType::Normal> {
 public:
  void OnSuccess() override;

 protected:
  void Fill(int64_t serverId, int32_t targetGuildId);
};

void PostGuildMembers(const std::vector<Packet::AccountSummary>& members, int64_t serverId, int32_t guildId);

template <typename TProtocol, typename TRequest, typename TResponse>
void GuildMemberBase<TProtocol, TRequest, TResponse>::OnSuccess() {
  PostGuildMembers(this->Receive->user_list, this->Send.server_id, this->Send.target_guild_id);
}

int64_t OwnServerIdIfUnset(int64_t serverId);

template <typename TProtocol, typename TRequest, typename TResponse>
void GuildMemberBase<TProtocol, TRequest, TResponse>::Fill(int64_t serverId, int32_t targetGuildId) {
  this->Send.server_id = OwnServerIdIfUnset(serverId);
  this->Send.target_guild_id = targetGuildId;
}


template <typename P, typename Rq, typename Rs>
class GuildMemberAt : public GuildMemberBase<P, Rq, Rs> {
 public:
  std::string Url() const override { return "/api/guild/members"; }
};
template <typename P, typename Rq, typename Rs>
class GuildMemberExchangeAt : public GuildMemberBase<P, Rq, Rs> {
 public:
  std::string Url() const override { return "/api/guild/member_exchange_list"; }
};
template <typename P, typename Rq, typename Rs>
class GuildMemberLocationAt : public GuildMemberBase<P, Rq, Rs> {
 public:
  std::string Url() const override { return "/api/guild/member_locations"; }
};

ZOV_WEB_CALL_ON_OPEN(GuildMemberAt, GuildMember, (RequestBase, (int64_t, server_id), (int32_t, target_guild_id)),
                     (ResponseBase, (List<AccountSummary>, user_list, StartsEmpty)), ())
  // A sector id of -1 stands for the player's own sector.
  GuildMember(int64_t serverId, int32_t targetGuildId) { Fill(serverId, targetGuildId); }
  explicit GuildMember(int32_t targetGuildId) { Fill(-1, targetGuildId); }
};

ZOV_WEB_CALL_ON_OPEN(GuildMemberExchangeAt, GuildMemberWithExchangeList, (RequestBase, (int64_t, server_id), (int32_t, target_guild_id)),
                     (ResponseBase, (List<AccountSummary>, user_list, StartsEmpty)), ())
  explicit GuildMemberWithExchangeList(int32_t targetGuildId) { Fill(-1, targetGuildId); }
};

ZOV_WEB_CALL_ON_OPEN(GuildMemberLocationAt, GuildMemberWithLocation, (RequestBase, (int64_t, server_id), (int32_t, target_guild_id)),
                     (ResponseBase, (List<AccountSummary>, user_list, StartsEmpty)), ())
  explicit GuildMemberWithLocation(int32_t targetGuildId) { Fill(-1, targetGuildId); }
};

}  // namespace Zov::Net::Web::Protocol
