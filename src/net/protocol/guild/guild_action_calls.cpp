/*
 * Turns successful answers for the guild store, member help, cooperation missions and ship repair
 * into records and posts them. The handlers read the decoded answer in Receive and pass one list
 * of records to Post. GuildActionSupport also needs the request in Send, and edits the support
 * list held in ClientState before posting it. The other calls in the registration list take their
 * handling from the header.
 */
#include "net/protocol/guild/guild_action_calls.h"

#include "core/util/debug/logs.h"
#include "data/records/record_context.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"
#include "net/protocol/guild/guild_membership_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGuildActionCalls,
              GuildActionStoreAsk,
              GuildActionStoreBuy,
              GuildActionStoreFill,
              GuildActionStoreHistory,
              GuildActionStoreInfo,
              GuildActionSupport,
              GuildDailyQuest,
              GuildDailyQuestRewardGain,
              GuildDailyQuestRewardGainAll,
              GuildLogList,
              GuildChangePRText,
              GuildBuildingArrange,
              GuildBuildingInfoGetAll,
              GuildBuildingRetrieve,
              GuildBuildingDestructReturn,
              GuildMaintenanceDisuseShip,
              GuildMaintenanceRepairShip,
              GuildMaintenanceRepairComplete,
              GuildBattleHistory,
              GuildBattleDefenceSupportHistory,
              GuildMasterLocation)

namespace {

// A template because the two reward calls have separate Response types built from the same field
// list; both must keep these four fields.
template <typename TResponse>
void PostQuestReward(const TResponse& r) {
  auto reward = New<Packet::GuildDailyQuestReward>(r.reward_list);
  Post({New<Packet::GuildDailyQuestStatus>(r.coop_mission_status), New<Packet::Items>(r.item_list), reward,
        r.resources});
}

// Drops the dictionary keys and keeps its iteration order; an empty dictionary gives an empty
// list.
std::vector<Packet::Ship> ShipValues(const Zov::X::Dict<Packet::Ship>& ships) {
  std::vector<Packet::Ship> list;
  for (const auto& entry : ships) list.push_back(entry.second);
  return list;
}

}  // namespace

// The held guild is skipped (null) when none is held.
void GuildActionStoreFill::OnSuccess() {
  Post({Receive->store_item_info, ExtensionGuildData::ToSourceGuild(Receive->guild_point)});
}

void GuildActionStoreInfo::OnSuccess() {
  const Response& r = *Receive;
  Post({New<Packet::GuildStoreInfo>(r.store_info), r.resources, ExtensionGuildData::ToSourceGuild(r.guild_point)});
}

void GuildActionSupport::OnSuccess() {
  auto* list = ClientState::HeldGuildSupportList();
  if (!list) {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no help list is held; nothing posted", Name());
    return;
  }
  // The answer's is_all picks the branch, while the id comes from the request because the answer
  // carries none.
  if (!Receive->is_all) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (it->id == Send.support_id) {
        // Erasing invalidates the iterator, so the loop must stop here. An unknown id removes
        // nothing and the list is still posted.
        list->erase(it);
        break;
      }
    }
  } else {
    const std::string me = Packet::RecordContext::MyAccountId();
    // Walking backwards keeps the unvisited indices valid after an erase: for owners me, A, B it
    // drops index 2, then 1, and keeps 0. Testing before the decrement stops an empty list from
    // wrapping the unsigned index.
    for (size_t i = list->size(); i-- > 0;) {
      if ((*list)[i].account_id != me) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  Post({New<Packet::GuildSupport>(*list)});
}

void GuildDailyQuestRewardGain::OnSuccess() { PostQuestReward(*Receive); }
void GuildDailyQuestRewardGainAll::OnSuccess() { PostQuestReward(*Receive); }

void GuildMaintenanceRepairShip::OnSuccess() {
  const Response& r = *Receive;
  // Without ships no Ships record is posted here, whereas GuildMaintenanceRepairComplete posts one
  // even when it is empty.
  if (r.ships.empty()) {
    Post({r.guild_maintenance_personal, r.resources});
  } else {
    Post({r.guild_maintenance_personal, New<Packet::Ships>(ShipValues(r.ships)), r.resources});
  }
}

void GuildMaintenanceRepairComplete::OnSuccess() {
  const Response& r = *Receive;
  Post({r.guild_maintenance_personal, New<Packet::Ships>(ShipValues(r.ships)), r.resources});
}

}  // namespace Zov::Net::Web::Protocol
