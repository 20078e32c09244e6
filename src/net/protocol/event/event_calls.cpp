#include "net/protocol/event/event_calls.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(EventLobbyGet)
ZOV_WEB_DEFINE(EventPersonalGet)
ZOV_WEB_DEFINE(EventPersonalRank)
ZOV_WEB_DEFINE(EventSectorGet)
ZOV_WEB_DEFINE(EventSectorRank)
ZOV_WEB_DEFINE(EventSectorReward)
ZOV_WEB_DEFINE(EventRebelsinfo)
ZOV_WEB_DEFINE(EventRebelsStart)
ZOV_WEB_DEFINE(EventJourneyWarGet)
ZOV_WEB_DEFINE(EventJourneyWarRank)
ZOV_WEB_DEFINE(EventCommunityInfo)
ZOV_WEB_DEFINE(EventCommunityReward)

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

void EventJourneyWarRank::OnSuccess() {
  const Response& r = *Receive;
  PostRanking("JourneyWarRanking", r.skin_data,
              New<Packet::JourneyWarRanking>(r.grade_rank_list, r.history_rank_list, r.user_event_data));
}

}  // namespace Zov::Net::Web::Protocol
