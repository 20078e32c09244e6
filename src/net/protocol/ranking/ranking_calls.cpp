#include "net/protocol/ranking/ranking_calls.h"

#include "data/records/record_context.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(RankingGuildForce)
ZOV_WEB_DEFINE(RankingGuildKillCount)
ZOV_WEB_DEFINE(RankingUserForce)
ZOV_WEB_DEFINE(RankingUserKillCount)
ZOV_WEB_DEFINE(RankingUserCommandCenterLevel)
ZOV_WEB_DEFINE(RankingUserCommanderLevel)
ZOV_WEB_DEFINE(RankingeRebelStrikesBack)
ZOV_WEB_DEFINE(RankingeRebelStrikesBackGuild)

void RankingeRebelStrikesBack::OnSuccess() {
  const Response& r = *Receive;
  PostRanking(&r.skin_data, Packet::RecordContext::MyServerId(), r.ranking_data, r.my_ranking,
              "RankingeRebelStrikesBack");
}

void RankingeRebelStrikesBackGuild::OnSuccess() {
  const Response& r = *Receive;
  PostRanking<Packet::RankingeRebelStrikesBackGuild>(nullptr, Packet::RecordContext::MyServerId(), r.ranking_data,
                                                     r.my_ranking, "");
}

}  // namespace Zov::Net::Web::Protocol
