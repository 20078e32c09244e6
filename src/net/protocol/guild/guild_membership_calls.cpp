/*
 * Turns the answers to guild membership calls into records and posts them. Creating a guild, a
 * granted join or an accepted invitation posts the guild with a membership, while leaving or
 * removing it posts guild 0 with rank 0 and clears the guild chat and flags. Guild and member
 * answers are compared with the player's own guild id, and a match is posted as the own guild's
 * data as well. Several handlers work on state held by ClientState, which GuildDeport edits in
 * place before it posts.
 */
#include "net/protocol/guild/guild_membership_calls.h"

#include "core/util/debug/logs.h"
#include "data/records/record_context.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "net/protocol/handler_support.h"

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
  // Without a guild in the answer nothing is posted; the check has to come first because guild_id
  // is read through the pointer below.
  if (!Need(r.guild, "guild")) return;
  // The membership first, rank 1.
  Post({New<Packet::MyGuild>(r.guild->guild_id, 1), r.guild});
}

// Guild 0 with rank 0 stands for no membership. The records are posted first here and the chat
// group and flags cleared after, the reverse of GuildLeave.
void GuildRemove::OnSuccess() {
  auto membership = New<Packet::MyGuild>(0, 0);
  std::vector<Packet::GuildSupportData> support = ClientState::EmptyGuildSupportList();
  Post({membership, New<Packet::GuildSupport>(support)});
  ClientState::ClearChatGroup("guild");
  ClientState::ClearAllGuildFlags();
}

ZOV_WEB_CALLS(RegisterGuildMemberCalls,
              GuildCreate,
              GuildCheckName,
              GuildCheckShortName,
              GuildJoin,
              GuildLeave,
              GuildList,
              GuildInfo,
              GuildInvite,
              GuildInviteExist,
              GuildJoinUserList,
              GuildDeport,
              GuildMember,
              GuildMemberWithExchangeList,
              GuildMemberWithLocation)

namespace {
constexpr int32_t kRankMaster = 5;
// GuildAcceptInvite writes this rank as a literal 1, so a change here has to be made there too.
constexpr int32_t kRankNewMember = 1;
}  // namespace

std::shared_ptr<Packet::Guild> ExtensionGuildData::ToSourceGuild(int32_t point) {
  auto guild = ClientState::GuildCopy();
  if (guild) guild->point = point;
  return guild;
}

std::shared_ptr<Packet::GuildMemberList> ExtensionGuildData::ToNetGuildMemberList() {
  auto* members = ClientState::HeldGuildMembers();
  if (!members) return nullptr;
  std::vector<Packet::AccountSummary> list;
  for (const auto& member : *members) {
    // The held list can contain null entries; they are skipped, so the record may be shorter than
    // the held list.
    if (member) list.push_back(*member);
  }
  return New<Packet::GuildMemberList>(std::move(list));
}

std::shared_ptr<Packet::GuildMissionInfo> ExtensionGuildMission::ToSourceGuildInfo() {
  return ClientState::GuildMissionCopy();
}

// Only -1 is replaced; any other value, 0 included, is passed on as it is.
int64_t OwnServerIdIfUnset(int64_t serverId) {
  return serverId == -1 ? Packet::RecordContext::MyServerId() : serverId;
}

void PostGuildMembers(const std::vector<Packet::AccountSummary>& members, int64_t serverId, int32_t guildId) {
  std::vector<const Packet::IPacketSkinInformationContainer*> containers;
  // Takes addresses of the caller's elements, so the vector must stay alive and unresized until
  // the skins record has been built.
  for (const auto& member : members) containers.push_back(&member);
  auto other = New<Packet::OtherGuildMemberInfo>(members, serverId, guildId);
  auto skins = New<Packet::SourceViewSkins>(containers);
  // For another guild the plain member list is left out, so that it is not taken for the player's
  // own.
  if (guildId == ClientState::MyGuildId()) {
    Post({New<Packet::GuildMemberList>(members), other, skins});
  } else {
    Post({other, skins});
  }
}

void GuildCreate::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.guild, "guild")) return;
  Post({New<Packet::MyGuild>(r.guild->guild_id, kRankMaster), r.guild, AnsweredGold(r.gold)});
}

void GuildJoin::OnSuccess() {
  const Response& r = *Receive;
  // Any status other than 1 or 2 posts and sends nothing.
  if (r.join_status == 2) {
    if (!Need(r.guild, "guild")) return;
    Post({r.guild, New<Packet::MyGuild>(r.guild->guild_id, kRankNewMember)});
    Manager::Send(std::make_shared<GetPrevChattingMessage>(1, 0), Zov::Scene::Ui::LockType::Delayed);
  } else if (r.join_status == 1) {
    Manager::Send(std::make_shared<GuildRequestGuildList>(), Zov::Scene::Ui::LockType::Delayed);
  }
}

void GuildLeave::OnSuccess() {
  ClientState::EmptyGuildStateOnLeave();
  ClientState::ClearChatGroup("guild");
  ClientState::ClearAllGuildFlags();
  Post({New<Packet::MyGuild>(0, 0), New<Packet::GuildSupport>(ClientState::EmptyGuildSupportList())});
}

GuildInfo::GuildInfo(int64_t serverId, int32_t targetGuildId) {
  // The resolved id is stored in the request because OnSuccess reads it back for OtherGuildInfo;
  // -1 would otherwise end up in that record.
  Send.server_id = OwnServerIdIfUnset(serverId);
  Send.target_guild_id = targetGuildId;
}

void GuildInfo::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.guild, "guild")) return;
  auto other = New<Packet::OtherGuildInfo>(r.guild, Send.server_id);
  if (r.guild->guild_id == ClientState::MyGuildId()) {
    Post({r.guild, other});
  } else {
    Post({other});
  }
}

void GuildDeport::OnSuccess() {
  // The pointer gives access to the held list itself, so the erase changes client state and
  // ToNetGuildMemberList below already sees the shorter list. If no list is held, the posted
  // record is null.
  if (auto* members = ClientState::HeldGuildMembers()) {
    const std::string target = Send.target_account_id.value_or("");
    for (auto it = members->begin(); it != members->end(); ++it) {
      if (*it && (*it)->account_id == target) {
        members->erase(it);
        // The erase invalidates the iterator, so the loop has to end here; only the first match is
        // removed.
        break;
      }
    }
  }
  Post({ExtensionGuildData::ToNetGuildMemberList()});
}

}  // namespace Zov::Net::Web::Protocol
