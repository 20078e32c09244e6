#include "net/protocol/guild/guild_membership_calls.h"

#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGuildMembershipCalls,
              GuildSearch,
              GuildRecommend,
              GuildRecommendUser,
              GuildRequestGuildList,
              GuildRequestCancelJoin,
              GuildAcceptInvite,
              GuildRejectInvite,
              GuildAcceptJoin,
              GuildRejectJoin,
              GuildRemove,
              GuildMy,
              GuildActionSupportList)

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
