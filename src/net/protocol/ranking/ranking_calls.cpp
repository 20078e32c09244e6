/*
 * Groups the ranking calls under one registration name and handles the two rebel event answers.
 * Both handlers go through PostRanking and supply the player's own server id, because these
 * answers have no server_id field.
 */
#include "net/protocol/ranking/ranking_calls.h"

#include "data/records/record_context.h"
#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterRankingCalls,
              RankingGuildForce,
              RankingGuildKillCount,
              RankingUserForce,
              RankingUserKillCount,
              RankingUserCommandCenterLevel,
              RankingUserCommanderLevel,
              RankingeRebelStrikesBack,
              RankingeRebelStrikesBackGuild)

void RankingeRebelStrikesBack::OnSuccess() {
  const Response& r = *Receive;
  PostRanking(&r.skin_data, Packet::RecordContext::MyServerId(), r.ranking_data, r.my_ranking,
              "RankingeRebelStrikesBack");
}

void RankingeRebelStrikesBackGuild::OnSuccess() {
  const Response& r = *Receive;
  // With null skins PostRanking skips its skin post, the one place that uses the suffix, so the
  // empty suffix is never read.
  PostRanking<Packet::RankingeRebelStrikesBackGuild>(nullptr, Packet::RecordContext::MyServerId(), r.ranking_data,
                                                     r.my_ranking, "");
}

}  // namespace Zov::Net::Web::Protocol
