#pragma once
// The event lobby and the timed events: personal, sector, rebel, journey war
// and community events.
#include "data/records/commander_records.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// The ranking step of the event rankings: the listed commanders' skins in a
// post of their own (only when there are any), then the ranking record alone.
void PostRanking(const std::string& skinSuffix, const List<Packet::PacketSkinInformation>& skins,
                 SourceDataPtr ranking);

ZOV_WEB_CALL(EventLobbyGet, Normal, "/api/user/event/lobby/get",
             (RequestBase),
             (ResponseBase, (List<BaseEventStructure>, event_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::EveneLobby>(r.event_list)))

ZOV_WEB_CALL(EventPersonalGet, Normal, "/api/user/event/personal/get",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureForPersonal>, user_event_data)),
             (),
             ZOV_POST(r.user_event_data))

ZOV_WEB_CALL(EventPersonalRank, Normal, "/api/user/event/personal/rank",
             (RequestBase),
             (ResponseBase, (List<RankingPersonal>, ranking_data, StartsEmpty), (Ptr<RankingPersonal>, my_ranking),
              (List<PacketSkinInformation>, skin_data, StartsEmpty)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(EventSectorGet, Normal, "/api/user/event/sector/get",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureForSector>, user_event_data)),
             (),
             ZOV_POST(r.user_event_data))

ZOV_WEB_CALL(EventSectorRank, Normal, "/api/user/event/sector/rank",
             (RequestBase),
             (ResponseBase, (List<RankingSector>, ranking_data, StartsEmpty), (Ptr<RankingSector>, my_ranking),
              (List<PacketSkinInformation>, skin_data, StartsEmpty)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(EventSectorReward, Normal, "/api/user/event/sector/reward",
                  (RequestBase, (Str, point_reward_key)),
                  (ResponseBase, (Ptr<EventStructureForSector>, user_event_data),
                   (Dict<Item>, reward, StartsEmpty)),
                  ())
  explicit EventSectorReward(int32_t iEventRewardPoint) { Send.point_reward_key = DecimalText(iEventRewardPoint); }
  ZOV_POST(New<Packet::Items>(r.reward), r.user_event_data, New<Packet::NotifyReceiveItems>(&r.reward))
};

ZOV_WEB_CALL(EventRebelsinfo, Normal, "/api/user/event/rebels/get",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureForRebelStrikesBack>, user_event_data)),
             (),
             ZOV_POST(r.user_event_data))

// The sender reads `result`.
ZOV_WEB_CALL(EventRebelsStart, Normal, "/api/user/event/rebels/start",
             (RequestBase),
             (ResponseBase, (bool, result)),
             ())

ZOV_WEB_CALL(EventJourneyWarGet, Normal, "/api/user/event/war_road/get",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureForJourneyWar>, user_event_data)),
             (),
             ZOV_POST(r.user_event_data))

ZOV_WEB_CALL(EventJourneyWarRank, Normal, "/api/user/event/war_road/rank",
             (RequestBase),
             (ResponseBase, (List<JourneyWarGradeRank>, grade_rank_list, StartsEmpty),
              (List<JourneyWarHistoryRank>, history_rank_list, StartsEmpty),
              (List<PacketSkinInformation>, skin_data, StartsEmpty),
              (Ptr<JourneyWarUserRank>, user_event_data, StartsEmpty)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(EventCommunityInfo, Normal, "/api/user/event/community/info",
             (RequestBase),
             (ResponseBase, (int64_t, next_reward_time)),
             (),
             ZOV_POST(New<Packet::EventStructureForSNSFavorite>(r.next_reward_time)))

ZOV_WEB_CALL(EventCommunityReward, Normal, "/api/user/event/community/reward",
             (RequestBase),
             (ResponseBase, (int64_t, next_reward_time), (Dict<int32_t>, reward, StartsEmpty),
              (List<Item>, item_info, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::EventStructureForSNSFavorite>(r.next_reward_time), New<Packet::Items>(r.item_info),
                      New<Packet::NotifyReceiveItems>(&r.reward)))

}  // namespace Zov::Net::Web::Protocol
