#pragma once
// The sector council: information, positions, sector settings, logs,
// abilities, hacking, contributions, packages, the resource buff and the
// council store.
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/person.h"
#include "data/records/task_records.h"
#include "data/records/term.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// -1 stands for the player's own sector.
int64_t CouncilServerId(int64_t serverId);

// ---- information ----------------------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilInformation, Normal, "/api/council/information/get",
                  (RequestBase, (int64_t, server_id)),
                  (ResponseBase, (Ptr<CouncilInfo>, council), (std::string, council_state), (int32_t, state_end_time)),
                  ())
  explicit CouncilInformation(int64_t server_id) { Send.server_id = CouncilServerId(server_id); }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(CouncilOccupyInfo, Normal, "/api/council/occupy_info",
             (RequestBase),
             (ResponseBase, (int64_t, guild_id), (std::string, account_id), (int64_t, conquer_start_time),
              (int64_t, conquer_end_time), (int64_t, election_start_time), (int64_t, election_end_time)),
             (),
             ZOV_POST(New<Packet::CouncilOccupyInfo>(r.guild_id, r.account_id, r.election_start_time,
                                                     r.election_end_time, r.conquer_start_time, r.conquer_end_time)))

ZOV_WEB_CALL(EventCouncilWar, Normal, "/api/council/event_info",
             (RequestBase),
             (ResponseBase, (Ptr<Person>, occupant), (Ptr<Term>, conquer_term)),
             (),
             ZOV_POST(New<Packet::EventCouncilWar>(r.occupant, r.conquer_term)))

// ---- positions --------------------------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilApppointment, Normal, "/api/council/position/appointment",
                  (RequestBase, (Str, account_id), (int64_t, server_id), (int32_t, council_position)),
                  (ResponseBase, (Ptr<CouncilInfo>, council)),
                  ())
  CouncilApppointment(int64_t server_id, Str account_id, int32_t council_position) {
    Send.server_id = CouncilServerId(server_id);
    Send.account_id = std::move(account_id);
    Send.council_position = council_position;
  }
  ZOV_POST(r.council)
};

ZOV_WEB_CALL_OPEN(CouncilApppointmentConsul, Normal, "/api/council/appointment/consul",
                  (RequestBase, (Str, account_id), (int64_t, server_id), (int32_t, council_position)),
                  (ResponseBase, (Ptr<CouncilInfo>, council)),
                  ())
  // Appoints the consul (position 1).
  CouncilApppointmentConsul(int64_t server_id, Str account_id) {
    Send.server_id = CouncilServerId(server_id);
    Send.account_id = std::move(account_id);
    Send.council_position = 1;
  }
  ZOV_POST(r.council)
};

ZOV_WEB_CALL_OPEN(CouncilPositionDismiss, Normal, "/api/council/position/dismiss",
                  (RequestBase, (int64_t, server_id), (int32_t, council_position)),
                  (ResponseBase, (Ptr<CouncilInfo>, council)),
                  ())
  CouncilPositionDismiss(int64_t server_id, int32_t council_position) {
    Send.server_id = CouncilServerId(server_id);
    Send.council_position = council_position;
  }
  ZOV_POST(r.council)
};

// ---- sector settings ----------------------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilChangeServerName, Normal, "/api/council/change/server_name",
                  (RequestBase, (int64_t, server_id), (Str, server_name)),
                  (ResponseBase, (std::string, server_name)),
                  ())
  CouncilChangeServerName(int64_t server_id, Str server_name) {
    Send.server_id = CouncilServerId(server_id);
    Send.server_name = std::move(server_name);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(CouncilChangeServerFlag, Normal, "/api/council/change/server_flag",
                  (RequestBase, (int64_t, server_id), (Str, server_flag)),
                  (ResponseBase, (std::string, server_flag)),
                  ())
  CouncilChangeServerFlag(int64_t server_id, Str server_flag) {
    Send.server_id = CouncilServerId(server_id);
    Send.server_flag = std::move(server_flag);
  }
  ZOV_CUSTOM
};

// The caller reads `notice`.
ZOV_WEB_CALL(CouncilNoticeSet, Normal, "/api/council/notice/set",
             (RequestBase, (Str, notice)),
             (ResponseBase, (std::string, notice)),
             (notice))

// ---- history and logs -------------------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilConsulHistory, Normal, "/api/council/consul/history",
                  (RequestBase, (int64_t, server_id)),
                  (ResponseBase, (List<CouncilConsul>, consul_history, StartsEmpty)),
                  ())
  explicit CouncilConsulHistory(int64_t server_id) { Send.server_id = CouncilServerId(server_id); }
  ZOV_POST(New<Packet::CouncilConsulList>(r.consul_history, Send.server_id))
};

ZOV_WEB_CALL_OPEN(CouncilActivityLog, Normal, "/api/council/activity_log",
                  (RequestBase, (int64_t, server_id), (int32_t, start_id)),
                  (ResponseBase, (List<Packet::CouncilActivityLog>, log_data, StartsEmpty)),
                  ())
  // Page 0 asks for the newest logs: the log held for the sector is emptied first.
  CouncilActivityLog(int32_t start_id, int64_t server_id);
  ZOV_POST(New<Packet::CouncilActivityLogList>(r.log_data, Send.server_id))
};

// The council information popup reads `logs`.
ZOV_WEB_CALL_OPEN(GetCouncilBattleLog, Normal, "/api/council/detail_log",
                  (RequestBase, (int64_t, server_id), (Str, object_type), (List<int32_t>, location)),
                  (ResponseBase, (List<CouncilBattleLog>, logs, StartsEmpty)),
                  ())
  // The sector is sent as given (-1 too).
  GetCouncilBattleLog(int64_t serverId, Str objectType, int32_t x, int32_t y) {
    Send.server_id = serverId;
    Send.object_type = std::move(objectType);
    Send.location = {x, y};
  }
};

ZOV_WEB_CALL(CouncilTop100Get, Normal, "/api/council/top100/get",
             (RequestBase),
             (ResponseBase, (List<AccountSummary>, user_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::CouncilTop100UserList>(r.user_list)))

// ---- abilities ----------------------------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilAbilityGet, Normal, "/api/council/ability/get",
                  (RequestBase, (int64_t, server_id)),
                  (ResponseBase, (Dict<CouncilAbilityData>, council_ability, StartsEmpty)),
                  ())
  explicit CouncilAbilityGet(int64_t server_id) { Send.server_id = CouncilServerId(server_id); }
  ZOV_POST(New<Packet::CouncilAbilityInfo>(r.council_ability, static_cast<int32_t>(Send.server_id)))
};

ZOV_WEB_CALL_OPEN(CouncilAbilityUse, Normal, "/api/council/ability/use",
                  (RequestBase, (Str, ability_key), (int64_t, server_id), (Str, target_account_id),
                   (List<int32_t>, location, StartsEmpty)),
                  (ResponseBase, (Dict<CouncilAbilityData>, council_ability, StartsEmpty),
                   (int32_t, council_noble_coin), (Ptr<Resource>, resources)),
                  ())
  // Aimed at a player.
  CouncilAbilityUse(int64_t server_id, Str ability_key, Str target_account_id) {
    Send.ability_key = std::move(ability_key);
    Send.server_id = CouncilServerId(server_id);
    Send.target_account_id = std::move(target_account_id);
  }
  // Aimed at a map cell.
  CouncilAbilityUse(int64_t server_id, Str ability_key, int32_t x, int32_t y) {
    Send.ability_key = std::move(ability_key);
    Send.server_id = CouncilServerId(server_id);
    Send.target_account_id = "";
    Send.location.push_back(x);
    Send.location.push_back(y);
  }
  ZOV_CUSTOM
};

// ---- hacking ----------------------------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilHackingInfo, Normal, "/api/council/hacking/info",
                  (RequestBase, (int64_t, server_id)),
                  (ResponseBase, (Ptr<Packet::CouncilHackingInfo>, hacking_info)),
                  ())
  explicit CouncilHackingInfo(int64_t server_id) { Send.server_id = CouncilServerId(server_id); }
  ZOV_POST(r.hacking_info)
};

#define ZOV_COUNCIL_HACKING_CALL(Name_, Path)                                                    \
  ZOV_WEB_CALL_OPEN(Name_, Normal, Path, (RequestBase, (int64_t, server_id), (int32_t, use_noble_coin)), \
                    (ResponseBase, (Ptr<Packet::CouncilHackingInfo>, hacking_info), (Ptr<Resource>, resources)), ()) \
    Name_(int64_t server_id, int32_t use_noble_coin) {                                           \
      Send.server_id = CouncilServerId(server_id);                                               \
      Send.use_noble_coin = use_noble_coin;                                                      \
    }                                                                                            \
    ZOV_POST(r.resources, r.hacking_info)                                                        \
  };
// Not sent by the client.
ZOV_COUNCIL_HACKING_CALL(CouncilHackingVirus, "/api/council/hacking/virus")
ZOV_COUNCIL_HACKING_CALL(CouncilHackingPanopticon, "/api/council/hacking/panopticon")
ZOV_COUNCIL_HACKING_CALL(CouncilHackingShutdown, "/api/council/hacking/shutdown")
#undef ZOV_COUNCIL_HACKING_CALL

ZOV_WEB_CALL_OPEN(CouncilHackingSteal, Normal, "/api/council/hacking/steal",
                  (RequestBase, (int64_t, server_id), (int32_t, use_noble_coin)),
                  (ResponseBase, (int64_t, council_coin), (int64_t, result_noble_coin), (Ptr<Resource>, resources),
                   (int32_t, result)),
                  ())
  CouncilHackingSteal(int64_t server_id, int32_t use_noble_coin) {
    Send.server_id = CouncilServerId(server_id);
    Send.use_noble_coin = use_noble_coin;
  }
  ZOV_CUSTOM
};

// ---- contributions ------------------------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilContribute, Normal, "/api/council/contribute",
                  (RequestBase, (int64_t, server_id), (int32_t, contribute_coin)),
                  (ResponseBase, (Ptr<Resource>, resources), (int64_t, council_noble_coin)),
                  ())
  CouncilContribute(int64_t server_id, int32_t coin) {
    Send.server_id = CouncilServerId(server_id);
    Send.contribute_coin = coin;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(CouncilContributeRanking, Normal, "/api/council/contribute/ranking",
             (RequestBase),
             (ResponseBase, (List<CouncilContributeRankingData>, ranking_data, StartsEmpty),
              (Ptr<CouncilContributeRankingData>, my_ranking)),
             (),
             ZOV_POST(New<Packet::CouncilContributeRanking>(r.ranking_data, r.my_ranking)))

// ---- packages, resource buff and store ------------------------------------------
ZOV_WEB_CALL_OPEN(CouncilPackagePresent, Normal, "/api/council/package/present",
                  (RequestBase, (int64_t, server_id), (Str, target_account_id), (int32_t, council_package_code)),
                  (ResponseBase, (Dict<int32_t>, package_info, StartsEmpty)),
                  ())
  CouncilPackagePresent(Str target_account_id, int32_t council_package_code, int64_t server_id) {
    Send.server_id = CouncilServerId(server_id);
    Send.target_account_id = std::move(target_account_id);
    Send.council_package_code = council_package_code;
  }
  ZOV_CUSTOM
};

// The council reward screen reads the list.
ZOV_WEB_CALL(CouncilPackageHistory, Normal, "/api/council/package/history",
             (RequestBase),
             (ResponseBase, (List<CouncilPackageHistoryData>, package_history, StartsEmpty)),
             ())

ZOV_WEB_CALL_OPEN(CouncilResourceBuffEnable, Normal, "/api/council/resource_buff/enable",
                  (RequestBase, (int64_t, server_id), (Str, resource_buff_type)),
                  (ResponseBase, (std::string, resource_buff_type), (int32_t, resource_buff_end_time)),
                  ())
  CouncilResourceBuffEnable(Str resource_buff_type, int64_t server_id) {
    Send.server_id = CouncilServerId(server_id);
    Send.resource_buff_type = std::move(resource_buff_type);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(CouncilStoreBuy, Normal, "/api/council/store/buy",
             (RequestBase, (int32_t, store_key), (int32_t, item_key), (int32_t, count)),
             (ResponseBase, (Ptr<Resource>, resources), (Ptr<Item>, item_info)),
             (store_key, item_key, count),
             ZOV_POST(r.resources, New<Packet::Items>(r.item_info.get())))

}  // namespace Zov::Net::Web::Protocol
