/*
 * Brings the client's guild records up to date after a guild edit succeeds. Most handlers go
 * through EditedGuild, which changes a copy of the held guild and leaves it to Post to deliver the
 * result. Some new values come from the answer and others from the request in Send, so Send must
 * still hold what was asked when OnSuccess runs. The two calls that hand over the guild post the
 * answered guild and member list instead, and the rank changes edit the held member list in place.
 */
#include "net/protocol/guild/guild_edit_calls.h"

#include <functional>

#include "core/util/debug/logs.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/handler_support.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGuildEditCalls,
              GuildEditAdNotice,
              GuildEditAreaColor,
              GuildEditChangeMaster,
              GuildEditEmblem,
              GuildEditJoinCondition,
              GuildEditLocale,
              GuildEditMemberDemote,
              GuildEditMemberPromote,
              GuildEditMemberTransferMaster,
              GuildEditName,
              GuildEditNation,
              GuildEditPermissions,
              GuildEditRankNames,
              GuildEditShortName)

namespace {

// Posted as the player's own rank by both calls that hand over the guild; neither handler reads
// that rank from the answer.
constexpr int32_t kRankFormerMaster = 4;

// A copy of the held guild with `edit` applied; null (one error line) when no
// guild is held, so no guild is posted (a post's other records still go).
std::shared_ptr<Packet::Guild> EditedGuild(const std::string& call, const std::function<void(Packet::Guild&)>& edit) {
  // Working on a copy leaves the held guild untouched until the post. The edit runs before this
  // function returns, which is why callers can pass lambdas that capture locals or `this` by
  // reference.
  auto guild = ClientState::GuildCopy();
  if (!guild) {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no guild is held; no guild posted", call);
    return nullptr;
  }
  edit(*guild);
  return guild;
}

// For edits with nothing else to report: with no guild held, Post is not called at all. Handlers
// that also report gold call EditedGuild directly, so the gold still goes out.
void PostEditedGuild(const std::string& call, const std::function<void(Packet::Guild&)>& edit) {
  if (auto guild = EditedGuild(call, edit)) Post({guild});
}

// The result points into `members` and owns nothing, so that vector must stay alive and unresized
// while the pointers are used. The callers pass the answer's user_list.
std::vector<const Packet::IPacketSkinInformationContainer*> SkinContainers(
    const std::vector<Packet::AccountSummary>& members) {
  std::vector<const Packet::IPacketSkinInformationContainer*> containers;
  for (const auto& member : members) containers.push_back(&member);
  return containers;
}

// Sets the rank of the first held member with the account id, then posts the
// held list.
void UpdateMemberRank(const std::string& accountId, int32_t rank) {
  if (auto* members = ClientState::HeldGuildMembers()) {
    for (auto& member : *members) {
      // Entries are pointers that may be null, so test before reading the account id.
      if (member && member->account_id == accountId) {
        member->guild_rank = rank;
        break;
      }
    }
  }
  // Runs even when no member matched or no list is held.
  Post({ExtensionGuildData::ToNetGuildMemberList()});
}

}  // namespace

void GuildEditAdNotice::OnSuccess() {
  if (!Receive->result) return;
  // The edited text is taken from the request. Type 2 replaces the notice and type 1 the ad; any
  // other type, such as 3, posts the copy unchanged.
  const int32_t type = Send.type;
  const std::string text = Send.text.value_or("");
  PostEditedGuild(Name(), [&](Packet::Guild& g) {
    if (type == 2) g.notice = text;
    if (type == 1) g.ad = text;
  });
}

void GuildEditAreaColor::OnSuccess() {
  const int32_t color = Send.color;
  PostEditedGuild(Name(), [color](Packet::Guild& g) { g.color = color; });
}

void GuildEditChangeMaster::OnSuccess() {
  const Response& r = *Receive;
  // The guild id is read through r.guild below, so this check has to come first; without a guild
  // nothing is posted, not even the members or resources.
  if (!Need(r.guild, "guild")) return;
  Post({r.guild, New<Packet::GuildMemberList>(r.user_list), New<Packet::MyGuild>(r.guild->guild_id, kRankFormerMaster),
        r.resources, New<Packet::SourceViewSkins>(SkinContainers(r.user_list))});
}

void GuildEditEmblem::OnSuccess() {
  const Response& r = *Receive;
  // The gold was spent whether or not a guild is held to copy.
  Post({EditedGuild(Name(), [&](Packet::Guild& g) { g.emblem = r.emblem; }), AnsweredGold(r.gold)});
}

void GuildEditJoinCondition::OnSuccess() {
  if (!Receive->result) return;
  // The three join settings are replaced together from the request, so each must be filled in even
  // if only one was meant to change.
  PostEditedGuild(Name(), [this](Packet::Guild& g) {
    g.join_type = Send.join_type;
    g.join_level = Send.join_level;
    g.join_force = Send.join_force;
  });
}

void GuildEditLocale::OnSuccess() {
  // A request without a locale clears the guild's locale to an empty string.
  PostEditedGuild(Name(), [this](Packet::Guild& g) { g.locale = Send.locale.value_or(""); });
}

// The new rank comes from the answer; nothing here adds to or subtracts from the old one.
void GuildEditMemberDemote::OnSuccess() { UpdateMemberRank(Receive->target_account_id, Receive->guild_rank); }
void GuildEditMemberPromote::OnSuccess() { UpdateMemberRank(Receive->target_account_id, Receive->guild_rank); }

void GuildEditMemberTransferMaster::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.guild, "guild")) return;
  // Posts the same records as GuildEditChangeMaster except for the resources.
  Post({r.guild, New<Packet::MyGuild>(r.guild->guild_id, kRankFormerMaster), New<Packet::GuildMemberList>(r.user_list),
        New<Packet::SourceViewSkins>(SkinContainers(r.user_list))});
}

void GuildEditName::OnSuccess() {
  const Response& r = *Receive;
  // Uses the name from the answer, not the one requested. With no guild held, the gold is still
  // posted.
  Post({AnsweredGold(r.gold), EditedGuild(Name(), [&](Packet::Guild& g) { g.name = r.name; })});
}

void GuildEditNation::OnSuccess() {
  if (!Receive->result) return;
  PostEditedGuild(Name(), [this](Packet::Guild& g) { g.nation = Send.nation.value_or(""); });
}

void GuildEditPermissions::OnSuccess() {
  if (!Receive->result) return;
  // Replaces the whole permission set rather than merging it with the held one.
  PostEditedGuild(Name(), [this](Packet::Guild& g) { g.permissions = Send.permissions; });
}

void GuildEditRankNames::OnSuccess() {
  if (!Receive->result) return;
  PostEditedGuild(Name(), [this](Packet::Guild& g) { g.rank_names = Send.rank_names; });
}

void GuildEditShortName::OnSuccess() {
  const Response& r = *Receive;
  // As with the name, the short name comes from the answer and the gold is posted even when the
  // guild entry is null.
  Post({EditedGuild(Name(), [&](Packet::Guild& g) { g.short_name = r.short_name; }), AnsweredGold(r.gold)});
}

}  // namespace Zov::Net::Web::Protocol
