/*
 * Brings the answers about a sector's council into the client's records. CouncilInformation posts
 * the council that the answer carries, while the other handlers take a copy of the held council,
 * write the answered values into it and post the copy. The copy is looked up by Send.server_id, so
 * the request must still hold its sector when the answer is handled. CouncilServerId replaces -1
 * with the player's own sector, which gives such lookups a real id.
 */
#include "net/protocol/council/council_calls.h"

#include "data/records/record_context.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterCouncilCalls,
              CouncilInformation,
              CouncilOccupyInfo,
              EventCouncilWar,
              CouncilApppointment,
              CouncilApppointmentConsul,
              CouncilPositionDismiss,
              CouncilChangeServerName,
              CouncilChangeServerFlag,
              CouncilNoticeSet,
              CouncilConsulHistory,
              CouncilActivityLog,
              GetCouncilBattleLog,
              CouncilTop100Get,
              CouncilAbilityGet,
              CouncilAbilityUse,
              CouncilHackingInfo,
              CouncilHackingVirus,
              CouncilHackingPanopticon,
              CouncilHackingShutdown,
              CouncilHackingSteal,
              CouncilContribute,
              CouncilContributeRanking,
              CouncilPackagePresent,
              CouncilPackageHistory,
              CouncilResourceBuffEnable,
              CouncilStoreBuy)

int64_t CouncilServerId(int64_t serverId) { return serverId == -1 ? Packet::RecordContext::MyServerId() : serverId; }

void CouncilInformation::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.council, "council")) return;
  // The state and its end time stand beside the council in the answer, so the status record takes
  // its sector id from the council. This is why a missing council ends the handler above.
  Post({r.council, New<Packet::CouncilStatus>(r.council_state, r.state_end_time, r.council->server_id)});
}

void CouncilChangeServerName::OnSuccess() {
  auto council = ClientState::CouncilCopy(Send.server_id);
  // A new name alone can't make a council record, so without a held one the answer is dropped.
  if (!council) return;
  council->server_name = Receive->server_name;
  Post({council});
}

void CouncilChangeServerFlag::OnSuccess() {
  auto council = ClientState::CouncilCopy(Send.server_id);
  if (!council) return;
  // Only the flag is replaced; the rest of the copy goes back as it was held.
  council->server_flag = Receive->server_flag;
  Post({council});
}

CouncilActivityLog::CouncilActivityLog(int32_t start_id, int64_t server_id) {
  // The log is kept under the sector id the answer is posted with, so -1 empties the player's own.
  Send.server_id = CouncilServerId(server_id);
  // Runs when the call is built, before any answer. A start of 0 empties the held log for that
  // sector, while a start of 50 leaves it alone.
  if (start_id == 0) ClientState::ClearCouncilLog(Send.server_id);
  Send.start_id = start_id;
}

// The handlers below that post more than the council copy post the rest even
// when no council is held for the sector (the copy's slot stays empty): what
// was spent and what the action did happened whether or not the client holds
// that sector's council.

void CouncilAbilityUse::OnSuccess() {
  const Response& r = *Receive;
  auto council = ClientState::CouncilCopy(Send.server_id);
  // The check guards only the write; Post below gets the council pointer even when it is null.
  if (council) council->noble_coin = r.council_noble_coin;
  Post({New<Packet::CouncilAbilityInfoUse>(r.council_ability), council, r.resources});
}

void CouncilHackingSteal::OnSuccess() {
  const Response& r = *Receive;
  auto council = ClientState::CouncilCopy(Send.server_id);
  if (council) council->noble_coin = r.council_coin;
  // The coins spent are taken from the request, the result and the coins gained from the answer.
  // The council's new balance is a separate value, council_coin, and is already in the copy.
  Post({r.resources, council,
        New<Packet::OnNotifyCouncilHackingGatherResource>(r.result, static_cast<int64_t>(Send.use_noble_coin),
                                                          r.result_noble_coin)});
}

void CouncilContribute::OnSuccess() {
  const Response& r = *Receive;
  auto council = ClientState::CouncilCopy(Send.server_id);
  if (council) council->noble_coin = r.council_noble_coin;
  // The notice reports the amount sent in the request, not the new balance.
  Post({r.resources, council, New<Packet::OnNotifyCouncilContribute>(static_cast<int64_t>(Send.contribute_coin))});
}

void CouncilPackagePresent::OnSuccess() {
  const Response& r = *Receive;
  auto council = ClientState::CouncilCopy(Send.server_id);
  if (!council) return;
  // Only the counts the answer names change.
  const std::pair<const char*, int32_t Packet::CouncilInfo::*> counts[] = {
      {"101", &Packet::CouncilInfo::package_101_count},
      {"102", &Packet::CouncilInfo::package_102_count},
      {"103", &Packet::CouncilInfo::package_103_count}};
  // With an answer of 102 mapped to 4, package_102_count becomes 4 and the counts for 101 and 103
  // keep their held values. A key outside the table is ignored.
  for (const auto& [key, member] : counts) {
    auto it = r.package_info.find(key);
    if (it != r.package_info.end()) (*council).*member = it->second;
  }
  Post({council});
}

void CouncilResourceBuffEnable::OnSuccess() {
  const Response& r = *Receive;
  auto council = ClientState::CouncilCopy(Send.server_id);
  if (!council) return;
  // The buff type and its end time are set on one copy and posted together, so a new type is never
  // posted with the old end time.
  council->resource_buff_type = r.resource_buff_type;
  council->resource_buff_end_time = r.resource_buff_end_time;
  Post({council});
}

}  // namespace Zov::Net::Web::Protocol
