/*
 * Declares the request and reply fields of ten calls once, in a macro, and expands it for both
 * variants, which differ only in class names, URL prefix and record types. A reply that maps
 * straight to packets is posted from here, while the rest are marked ZOV_CUSTOM and get their
 * OnSuccess in the source file. The battle call also carries state from request to reply: its
 * constructor fills three private strings about the enemy, and its handler reads them once the
 * battle is won or lost. Most replies bring a fresh event record, which is posted so that
 * listeners see the new state.
 */
#pragma once
// The dark zone period event, in its two variants (normal and deep): event
// state, battles, tickets, the defence fleet, scouting, the enemy list,
// reports, the ranking and the hall of fame.
#include "data/records/commander_records.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/mail_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// The calls of one variant. The first ten arguments are the call classes,
// named in full so that a search for a class lands here; `Path` is the URL
// prefix, `Event` the event record, `Rank` the ranking entry, `Hall` the
// hall-of-fame entry.
#define ZOV_DARK_ZONE_CALLS(InfoCall, BattleCall, BattleTicketBuyCall, DefenceFleetSetCall, ScoutCall,              \
                            RefreshEnemyCall, ReportGetCall, RankingCall, HallOfFameCall, HallOfFameLikeCall, Path, \
                            Event, Rank, Hall)                                                                      \
  ZOV_WEB_CALL(InfoCall, Normal, Path "info",                                                                       \
               (RequestBase, (Str, event_type)),                                                                    \
               (ResponseBase, (Ptr<Event>, event_info), (Ptr<Rank>, my_ranking)),                                   \
               (event_type),                                                                                        \
               ZOV_CUSTOM)                                                                                          \
                                                                                                                    \
  ZOV_WEB_CALL_OPEN(BattleCall, Normal, Path "battle",                                                              \
                    (RequestBase, (Str, target_account_id), (List<std::string>, captains), (Dict<int32_t>, ships)), \
                    (ResponseBase, (Ptr<Event>, event_info), (int32_t, battle_result), (Ptr<Rank>, my_ranking),     \
                     (int32_t, my_original_point), (int32_t, enemy_original_point), (int32_t, my_update_point),     \
                     (int32_t, enemy_update_point), (std::string, report_id), (Dict<Item>, reward, StartsEmpty),    \
                     (Dict<Item>, get_reward, StartsEmpty)),                                                        \
                    ())                                                                                             \
    /* Keeps the enemy's identity as the client state knows it now. */                                              \
    BattleCall(Str target_account_id, List<std::string> captains, Dict<int32_t> ships);                             \
    ZOV_CUSTOM                                                                                                      \
                                                                                                                    \
   private:                                                                                                         \
    std::string _guildShortName;                                                                                    \
    std::string _nickname;                                                                                          \
    std::string _profileImage;                                                                                      \
  };                                                                                                                \
                                                                                                                    \
  ZOV_WEB_CALL(BattleTicketBuyCall, Normal, Path "battle_ticket/buy",                                               \
               (RequestBase),                                                                                       \
               (ResponseBase, (Ptr<Event>, event_info), (Ptr<Resource>, resources)),                                \
               (),                                                                                                  \
               ZOV_POST(r.event_info, r.resources))                                                                 \
                                                                                                                    \
  ZOV_WEB_CALL(DefenceFleetSetCall, Normal, Path "defence_fleet/set",                                               \
               (RequestBase, (List<std::string>, captains), (Dict<int32_t>, ships)),                                \
               (ResponseBase, (Ptr<Event>, event_info)),                                                            \
               (captains, ships),                                                                                   \
               ZOV_POST(r.event_info))                                                                              \
                                                                                                                    \
  ZOV_WEB_CALL(ScoutCall, Normal, Path "scout",                                                                     \
               (RequestBase, (Str, target_account_id)),                                                             \
               (ResponseBase, (Ptr<Event>, event_info), (Ptr<Resource>, resources)),                                \
               (target_account_id),                                                                                 \
               ZOV_CUSTOM)                                                                                          \
                                                                                                                    \
  ZOV_WEB_CALL(RefreshEnemyCall, Normal, Path "refresh_enemy",                                                      \
               (RequestBase),                                                                                       \
               (ResponseBase, (Ptr<Event>, event_info)),                                                            \
               (),                                                                                                  \
               ZOV_POST(r.event_info, New<Packet::OnNotifyEventDarkZoneRefreshEnemy>()))                            \
                                                                                                                    \
  /* Not sent by the client. */                                                                                     \
  ZOV_WEB_CALL(ReportGetCall, Normal, Path "report/get",                                                            \
               (RequestBase, (Str, report_id)),                                                                     \
               (ResponseBase, (Ptr<PacketMailBody>, report), (int32_t, short_cut)),                                 \
               (report_id),                                                                                         \
               ZOV_CUSTOM)                                                                                          \
                                                                                                                    \
  ZOV_WEB_CALL(RankingCall, Normal, Path "ranking",                                                                 \
               (RequestBase),                                                                                       \
               (ResponseBase, (List<Rank>, ranking_data, StartsEmpty), (Ptr<Rank>, my_ranking),                     \
                (List<PacketSkinInformation>, skin_data, StartsEmpty)),                                             \
               (),                                                                                                  \
               ZOV_CUSTOM)                                                                                          \
                                                                                                                    \
  ZOV_WEB_CALL(HallOfFameCall, Normal, Path "hall_of_fame",                                                         \
               (RequestBase),                                                                                       \
               (ResponseBase, (List<Hall>, data, StartsEmpty), (int32_t, now_count)),                               \
               (),                                                                                                  \
               ZOV_CUSTOM)                                                                                          \
                                                                                                                    \
  ZOV_WEB_CALL(HallOfFameLikeCall, Normal, Path "hall_of_fame/like",                                                \
               (RequestBase, (Str, target_account_id)),                                                             \
               (ResponseBase, (List<Hall>, data, StartsEmpty), (Dict<int32_t>, reward, StartsEmpty),                \
                (List<Item>, item_info, StartsEmpty), (int32_t, now_count)),                                        \
               (target_account_id),                                                                                 \
               ZOV_CUSTOM)

// Arguments are matched by position alone, so two class names swapped here would still compile as
// declarations but send each call to the other's URL. The prefix must be a string literal ending
// in a slash, because the macro joins it to the call's own part by placing the literals side by
// side: "/api/user/period_event/dark_zone/" and "battle_ticket/buy" become
// "/api/user/period_event/dark_zone/battle_ticket/buy". Both expansions post the same
// OnNotifyEventDarkZoneRefreshEnemy, built without arguments, so the notice itself doesn't tell
// the variant; the event record posted before it does, being of a different type in each.
ZOV_DARK_ZONE_CALLS(EventDarkZoneInfo, EventDarkZoneBattle, EventDarkZoneBattleTicketBuy,
                    EventDarkZoneDefenceFleetSet, EventDarkZoneScout, EventDarkZoneRefreshEnemy,
                    EventDarkZoneReportGet, EventDarkZoneRanking, EventDarkZoneHallOfFame,
                    EventDarkZoneHallOfFameLike, "/api/user/period_event/dark_zone/", EventStructureForDarkZone,
                    RankingDarkZone, RankingDarkZoneHallOfHonor)
ZOV_DARK_ZONE_CALLS(EventDarkZoneDeepInfo, EventDarkZoneDeepBattle, EventDarkZoneDeepBattleTicketBuy,
                    EventDarkZoneDeepDefenceFleetSet, EventDarkZoneDeepScout, EventDarkZoneDeepRefreshEnemy,
                    EventDarkZoneDeepReportGet, EventDarkZoneDeepRanking, EventDarkZoneDeepHallOfFame,
                    EventDarkZoneDeepHallOfFameLike, "/api/user/period_event/dark_zone_deep/",
                    EventStructureForDarkZoneDeep, RankingDarkZoneDeep, RankingDarkZoneDeepHallOfHonor)

#undef ZOV_DARK_ZONE_CALLS

}  // namespace Zov::Net::Web::Protocol
