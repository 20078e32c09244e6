#include "net/protocol/guild/guild_membership_calls.h"

#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(GuildSearch)
ZOV_WEB_DEFINE(GuildRecommend)
ZOV_WEB_DEFINE(GuildRecommendUser)
ZOV_WEB_DEFINE(GuildRequestGuildList)
ZOV_WEB_DEFINE(GuildRequestCancelJoin)
ZOV_WEB_DEFINE(GuildAcceptInvite)
ZOV_WEB_DEFINE(GuildRejectInvite)
ZOV_WEB_DEFINE(GuildAcceptJoin)
ZOV_WEB_DEFINE(GuildRejectJoin)
ZOV_WEB_DEFINE(GuildRemove)
ZOV_WEB_DEFINE(GuildMy)
ZOV_WEB_DEFINE(GuildActionSupportList)

void GuildRecommend::OnSuccess() {
  const Response& r = *Receive;
  auto info = New<Packet::GuildRecommendInformation>();
  info->guild_id = r.guild_id;
  info->name = r.name;
  info->short_name = r.short_name;
  info->master_name = r.master_name;
  info->profile_image = r.profile_image;
  info->emblem = r.emblem;
  info->nation = r.nation;
  info->locale = r.locale;
  Post({info});
}

void GuildAcceptInvite::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.guild, "guild")) return;
  // The membership first, rank 1.
  Post({New<Packet::MyGuild>(r.guild->guild_id, 1), r.guild});
}

void GuildRemove::OnSuccess() {
  auto membership = New<Packet::MyGuild>(0, 0);
  std::vector<Packet::GuildSupportData> support = ClientState::EmptyGuildSupportList();
  Post({membership, New<Packet::GuildSupport>(support)});
  ClientState::ClearChatGroup("guild");
  ClientState::ClearAllGuildFlags();
}

}  // namespace Zov::Net::Web::Protocol
