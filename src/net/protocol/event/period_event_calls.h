#pragma once
// Three period events: the occupation planet war (status, ranking, store,
// store alarm), the nocturn festa store and the unidentified signal.
#include "data/records/commander_records.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- occupation planet war ----------------------------------------------------
ZOV_WEB_CALL(EventOccupationPlanetWarStatus, Normal, "/api/user/period_event/planet_war/status",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureForOccupationPlanetWar>, user_event_data)),
             (),
             ZOV_POST(r.user_event_data))

ZOV_WEB_CALL(EventOccupationPlanetWarRanking, Normal, "/api/user/period_event/planet_war/rank",
             (RequestBase),
             (ResponseBase, (List<RankingOccupationPlanetWar>, ranking_data, StartsEmpty),
              (Ptr<RankingOccupationPlanetWar>, my_ranking), (List<PacketSkinInformation>, skin_data, StartsEmpty)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL_OPEN(EventOccupationPlanetWarStoreBuy, Normal, "/api/user/period_event/planet_war/buy",
                  (RequestBase, (Str, store_key), (int32_t, quantity)),
                  (ResponseBase, (Ptr<EventStructureForOccupationPlanetWar>, user_event_data),
                   (Dict<Item>, buy_item_list, StartsEmpty)),
                  ())
  EventOccupationPlanetWarStoreBuy(int32_t store_key, int32_t quantity) {
    Send.store_key = DecimalText(store_key);
    Send.quantity = quantity;
  }
  ZOV_CUSTOM
};

// The server toggles the player's store alarm.
ZOV_WEB_CALL(EventOccupationPlanetWarToggleStoreAlarm, Normal, "/api/user/period_event/planet_war/toggle_store_alarm",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureForOccupationPlanetWar>, user_event_data)),
             (),
             ZOV_POST(r.user_event_data))

// ---- nocturn festa ------------------------------------------------------------
ZOV_WEB_CALL(EventNocturnFestaStoreInfo, Normal, "/api/user/period_event/nocturn_festa/info",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureNocturnFestaStore>, event_info)),
             (),
             ZOV_POST(r.event_info))

ZOV_WEB_CALL(EventNocturnFestaExchangeEventItem, Normal, "/api/user/period_event/nocturn_festa/exchange",
             (RequestBase, (Str, meta_key)),
             (ResponseBase, (Dict<int32_t>, reward_info, StartsEmpty),
              (Ptr<EventStructureNocturnFestaStore>, event_info), (List<Item>, item_info, StartsEmpty)),
             (meta_key),
             ZOV_CUSTOM)

// ---- unidentified signal ------------------------------------------------------
ZOV_WEB_CALL(EventUnidentifiedSignalInfo, Normal, "/api/user/period_event/unidentified_signal/info",
             (RequestBase),
             (ResponseBase, (Ptr<EventStructureForUnidentifiedSignal>, event_info), (Ptr<Item>, item_info)),
             (),
             ZOV_POST(r.event_info, New<Packet::Items>(r.item_info.get())))

ZOV_WEB_CALL(EventUnidentifiedSignalSubmit, Normal, "/api/user/period_event/unidentified_signal/submit",
             (RequestBase, (Str, item_id), (int32_t, item_count), (int32_t, submit_price)),
             (ResponseBase, (Ptr<EventStructureForUnidentifiedSignal>, event_info), (Ptr<Item>, item_info)),
             (item_id, item_count, submit_price),
             ZOV_POST(r.event_info, New<Packet::Items>(r.item_info.get())))

ZOV_WEB_CALL(EventUnidentifiedSignalReward, Normal, "/api/user/period_event/unidentified_signal/reward",
             (RequestBase, (int32_t, reward_key)),
             (ResponseBase, (Ptr<EventStructureForUnidentifiedSignal>, event_info),
              (Dict<int32_t>, reward, StartsEmpty), (List<Item>, item_list, StartsEmpty)),
             (reward_key),
             ZOV_POST(r.event_info, New<Packet::Items>(r.item_list), New<Packet::NotifyReceiveItems>(&r.reward)))

// This ranking carries no skins.
ZOV_WEB_CALL(EventUnidentifiedSignalRankingGuild, Normal, "/api/user/period_event/unidentified_signal/ranking",
             (RequestBase),
             (ResponseBase, (List<RankingUnidentifiedSignalGuild>, ranking_data, StartsEmpty),
              (Ptr<RankingUnidentifiedSignalGuild>, my_ranking), (int64_t, server_id)),
             (),
             ZOV_POST(New<Packet::RankingInfo<Packet::RankingUnidentifiedSignalGuild>>(r.server_id, r.ranking_data,
                                                                                       r.my_ranking)))

ZOV_WEB_CALL(EventUnidentifiedSignalRankingGuildMemberPoint, Normal,
             "/api/user/period_event/unidentified_signal/member_point",
             (RequestBase),
             (ResponseBase, (List<RankingUnidentifiedSignalMemberPoint>, member_point_data, StartsEmpty),
              (Ptr<RankingUnidentifiedSignalMemberPoint>, my_point),
              (List<PacketSkinInformation>, skin_data, StartsEmpty)),
             (),
             ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
