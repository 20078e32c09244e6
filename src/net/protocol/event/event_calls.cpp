/*
 * Registers the event calls and handles the answers of the three ranking calls. Each ranking
 * OnSuccess wraps the answer's rank data in one record and hands it, with the skins and a suffix
 * naming the ranking, to PostRanking, which posts them in order.
 */
#include "net/protocol/event/event_calls.h"

#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterEventCalls,
              EventLobbyGet,
              EventPersonalGet,
              EventPersonalRank,
              EventSectorGet,
              EventSectorRank,
              EventSectorReward,
              EventRebelsinfo,
              EventRebelsStart,
              EventJourneyWarGet,
              EventJourneyWarRank,
              EventCommunityInfo,
              EventCommunityReward)

void PostRanking(const std::string& skinSuffix, const List<Packet::PacketSkinInformation>& skins,
                 SourceDataPtr ranking) {
  if (!skins.empty()) Post({New<Packet::SourceViewSkins>(skinSuffix, skins)});
  Post({std::move(ranking)});
}

void EventPersonalRank::OnSuccess() {
  const Response& r = *Receive;
  PostRanking("RankingPersonal", r.skin_data, New<Packet::RankingInfo<Packet::RankingPersonal>>(r.ranking_data, r.my_ranking));
}

void EventSectorRank::OnSuccess() {
  const Response& r = *Receive;
  PostRanking("RankingSector", r.skin_data, New<Packet::RankingInfo<Packet::RankingSector>>(r.ranking_data, r.my_ranking));
}

// The grade list, the history list and user_event_data go out in a single record, where the other
// two rankings pair one list with my_ranking.
void EventJourneyWarRank::OnSuccess() {
  const Response& r = *Receive;
  PostRanking("JourneyWarRanking", r.skin_data,
              New<Packet::JourneyWarRanking>(r.grade_rank_list, r.history_rank_list, r.user_event_data));
}

}  // namespace Zov::Net::Web::Protocol
