/*
 * Turns each leaderboard answer into a posted RankingInfo record that holds the sector, the listed
 * entries and the player's own entry. Two macros stamp out the sector rankings: the guild form
 * posts the record directly, while the user form goes through PostRanking, which sends the skins
 * first. The rebel rankings are declared by hand, since their requests and answers carry no
 * sector, and their handlers call PostRanking too.
 */
#pragma once
// The leaderboards: six standing rankings of a sector and the two rankings of
// the rebel event. Each call shares its short name with the entry record it
// lists; the player rankings bring the listed players' applied skins.
#include "data/records/council_records.h"
#include "data/records/skin_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// Posts the skins (if any) under the entry type's short name, then the ranking.
template <typename TEntry>
void PostRanking(const std::vector<Packet::PacketSkinInformation>* skins, int64_t serverId,
                 const std::vector<TEntry>& entries, const std::shared_ptr<TEntry>& mine, const char* suffix) {
  // Null skins mean the ranking has none to give; an empty list is treated the same, so no empty
  // skin record goes out. The skins have a post of their own ahead of the ranking.
  if (skins && !skins->empty()) Post({New<Packet::SourceViewSkins>(std::string(suffix), *skins)});
  // Posted even when entries is empty, so a board without entries still produces a record.
  Post({New<Packet::RankingInfo<TEntry>>(serverId, entries, mine)});
}

// Name_ serves twice: bare it names the call, and as Packet::Name_ the entry record, so a record
// of that name must exist before the macro is used. The posted sector is the answer's server_id,
// not the requested one.
#define ZOV_SECTOR_GUILD_RANKING(Name_, Path)                                                               \
  ZOV_WEB_CALL(Name_, Normal, Path, (RequestBase, (int64_t, server_id)),                                     \
               (ResponseBase, (List<Packet::Name_>, ranking_data, StartsEmpty), (Ptr<Packet::Name_>, my_ranking), \
                (int64_t, server_id)),                                                                       \
               (server_id),                                                                                  \
               ZOV_POST(New<Packet::RankingInfo<Packet::Name_>>(r.server_id, r.ranking_data, r.my_ranking)))
// The OPEN form leaves the class body open, so the macro adds the handler and closes the class
// itself; uses need no semicolon. #Name_ turns the name into the skin suffix, so RankingUserForce
// files its skins under "RankingUserForce".
#define ZOV_SECTOR_USER_RANKING(Name_, Path)                                                                \
  ZOV_WEB_CALL_OPEN(Name_, Normal, Path, (RequestBase, (int64_t, server_id)),                                \
                    (ResponseBase, (List<Packet::Name_>, ranking_data, StartsEmpty),                         \
                     (Ptr<Packet::Name_>, my_ranking), (int64_t, server_id),                                 \
                     (List<PacketSkinInformation>, skin_data, StartsEmpty)),                                 \
                    (server_id))                                                                             \
    void OnSuccess() override {                                                                              \
      const Response& r = *Receive;                                                                          \
      PostRanking(&r.skin_data, r.server_id, r.ranking_data, r.my_ranking, #Name_);                          \
    }                                                                                                        \
  };

ZOV_SECTOR_GUILD_RANKING(RankingGuildForce, "/api/ranking/guild/force")
ZOV_SECTOR_GUILD_RANKING(RankingGuildKillCount, "/api/ranking/guild/kill_count")
ZOV_SECTOR_USER_RANKING(RankingUserForce, "/api/ranking/user/force")
ZOV_SECTOR_USER_RANKING(RankingUserKillCount, "/api/ranking/user/kill_count")
ZOV_SECTOR_USER_RANKING(RankingUserCommandCenterLevel, "/api/ranking/user/command_center_level")
ZOV_SECTOR_USER_RANKING(RankingUserCommanderLevel, "/api/ranking/user/commander_level")
#undef ZOV_SECTOR_USER_RANKING
#undef ZOV_SECTOR_GUILD_RANKING

// The rebel rankings carry the player's own sector.
ZOV_WEB_CALL(RankingeRebelStrikesBack, Normal, "/api/user/event/rebels/rank/user",
             (RequestBase),
             (ResponseBase, (List<Packet::RankingeRebelStrikesBack>, ranking_data, StartsEmpty),
              (Ptr<Packet::RankingeRebelStrikesBack>, my_ranking), (List<PacketSkinInformation>, skin_data, StartsEmpty)),
             (), ZOV_CUSTOM)
ZOV_WEB_CALL(RankingeRebelStrikesBackGuild, Normal, "/api/user/event/rebels/rank/guild",
             (RequestBase),
             (ResponseBase, (List<Packet::RankingeRebelStrikesBackGuild>, ranking_data, StartsEmpty),
              (Ptr<Packet::RankingeRebelStrikesBackGuild>, my_ranking)),
             (), ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
