/*
 * Registers the event progress calls and turns answers of the collection event and the sector
 * project reward into posted records. The handlers read both sides of a call: Receive for what the
 * server returned, Send for the event type or mission id the request named. Reward handlers also
 * announce the received items, by a toast or by a record in the post.
 */
#include "net/protocol/event/event_progress_calls.h"

#include "core/util/debug/logs.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/call_registry.h"
#include "core/ui/ui_seam.h"

namespace Zov::Net::Web::Protocol {

// The event type is taken as a text or as a number: the default calls name none.
template <>
std::shared_ptr<IProtocol> DefaultCall<RescuePrisonerInfo>() {
  return std::make_shared<RescuePrisonerInfo>(Str{});
}
template <>
std::shared_ptr<IProtocol> DefaultCall<RescuePrisonerReward>() {
  return std::make_shared<RescuePrisonerReward>(Str{}, Str{});
}

// The DefaultCall specialisations must stay above this list: C++ wants an explicit specialisation
// declared before any use that would instantiate the general template.
ZOV_WEB_CALLS(RegisterEventProgressCalls,
              CollectLegacyGet,
              CollectLegacyGetDailyMission,
              CollectLegacyGetDailyMissionReward,
              CollectLegacyGetLevelUpReward,
              CollectLegacySendEventItem,
              SectorDefenseInformation,
              SectorDefenseReward,
              RescuePrisonerInfo,
              RescuePrisonerReward,
              SectorProjectMission,
              SectorProjectRank,
              SectorProjectReward,
              GameGuideState)

void CollectLegacyGet::OnSuccess() {
  const Response& r = *Receive;
  // The answer has no event type field, so the records are tagged with the type that was sent:
  // event code 12 went out as "12" and tags them as "12".
  const std::string type = Send.event_type.value_or("");
  Post({New<Packet::EventCollectLegacy>(type, r.event_key, r.event_exp), New<Packet::EventCollectItem>(type, r.event_item),
        New<Packet::EventCollectLegacyRewardIndexList>(type, r.reward_index_list)});
}

// The toast comes before the records reach the store.
void CollectLegacyGetDailyMissionReward::OnSuccess() {
  const Response& r = *Receive;
  const std::string type = Send.event_type.value_or("");
  Zov::UI::ShowToastReceiveItems(&r.reward_info, 0, 0, 0, 0);
  Post({New<Packet::Items>(r.reward), New<Packet::EventCollectLegacyMission>(type, r.mission),
        New<Packet::EventCollectItem>(type, r.event_item)});
}

void CollectLegacyGetLevelUpReward::OnSuccess() {
  const Response& r = *Receive;
  // reward_info feeds just the toast; the holdings are updated from reward, which carries Item
  // records.
  Zov::UI::ShowToastReceiveItems(&r.reward_info, 0, 0, 0, 0);
  Post({New<Packet::Items>(r.reward),
        New<Packet::EventCollectLegacyRewardIndexList>(Send.event_type.value_or(""), r.reward_index_list)});
}

void CollectLegacySendEventItem::OnSuccess() {
  const Response& r = *Receive;
  const std::string type = Send.event_type.value_or("");
  Post({New<Packet::Items>(r.use_items), New<Packet::EventCollectLegacy>(type, r.event_key, r.event_exp),
        New<Packet::EventCollectItem>(type, r.event_item),
        New<Packet::EventCollectLegacyRewardIndexList>(type, r.reward_index_list)});
}

void SectorProjectReward::OnSuccess() {
  const Response& r = *Receive;
  Ptr<Packet::NotifyReceiveItems> received;
  const auto id = ParseInt32(Send.mission_id.value_or(""));
  // The constructor wrote the id as text, so it is parsed back for the lookup: "7" finds the row
  // of mission 7. An id that does not parse and an id without a row both give null here and end in
  // the same log line.
  if (const auto* row = id ? Zov::Table::Manager::event_new_sector.GetItem(*id) : nullptr) {
    received = New<Packet::NotifyReceiveItems>(row->REWARD_GROUP);
  } else {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no event_new_sector row for mission {1}; no received items",
                                            Name(), Send.mission_id.value_or(""));
  }
  // After a failed lookup received is still null and is listed all the same, so Post has to accept
  // a null entry.
  Post({New<Packet::SourceUpdateSectorProjectMission>(r.mission), New<Packet::Items>(r.reward), received});
}

}  // namespace Zov::Net::Web::Protocol
