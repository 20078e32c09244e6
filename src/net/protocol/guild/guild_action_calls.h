#pragma once
// Inside the player's guild: the guild store, help for members' tasks, the
// cooperation missions and their rewards, the guild log and the recruiting
// text; and the guild's buildings, maintenance building and war history.
#include <map>

#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/task_records.h"
#include "net/protocol/ui_request.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- guild store ------------------------------------------------------------------
ZOV_WEB_CALL(GuildActionStoreAsk, Normal, "/api/guild/action/store/ask",
             (RequestBase, (int32_t, item_key)),
             (ResponseBase, (Ptr<GuildStoreItemInfoData>, store_item_info)),
             (item_key), ZOV_POST(r.store_item_info))
ZOV_WEB_CALL(GuildActionStoreBuy, Normal, "/api/guild/action/store/buy",
             (RequestBase, (int32_t, item_key), (int32_t, quantity)),
             (ResponseBase, (Ptr<GuildStoreItemInfoData>, store_item_info), (Ptr<Resource>, resources), (Ptr<Item>, item)),
             (item_key, quantity), ZOV_POST(r.store_item_info, r.resources, New<Packet::Items>(r.item.get())))
ZOV_WEB_CALL(GuildActionStoreFill, Normal, "/api/guild/action/store/fill",
             (RequestBase, (int32_t, item_key), (int32_t, quantity)),
             (ResponseBase, (Ptr<GuildStoreItemInfoData>, store_item_info), (int32_t, guild_point)),
             (item_key, quantity), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildActionStoreHistory, Normal, "/api/guild/action/store/history",
             (RequestBase), (ResponseBase, (List<GuildStoreHistoryData>, history_data, StartsEmpty)), ())
ZOV_WEB_CALL(GuildActionStoreInfo, Normal, "/api/guild/action/store/info",
             (RequestBase),
             (ResponseBase, (List<GuildStoreItemInfoData>, store_info, StartsEmpty), (Ptr<Resource>, resources),
              (int32_t, guild_point)),
             (), ZOV_CUSTOM)

// ---- help for members -----------------------------------------------------------------
// Removes the helped request (or, for all, every request but the player's
// own) from the held list, then posts the list.
ZOV_WEB_CALL(GuildActionSupport, Normal, "/api/guild/action/support",
             (RequestBase, (bool, is_all), (int32_t, support_id)),
             (ResponseBase, (bool, is_all), (int32_t, support_count)),
             (is_all, support_id), ZOV_CUSTOM)

// ---- cooperation missions ---------------------------------------------------------------
ZOV_WEB_CALL(GuildDailyQuest, Normal, "/api/guild/action/coop_mission/status",
             (RequestBase),
             (ResponseBase, (Ptr<GuildDailyQuestInfo>, coop_mission_info),
              (List<GuildCoopMission>, coop_mission_status, StartsEmpty), (int64_t, next_refresh_time)),
             (),
             ZOV_POST(r.coop_mission_info, New<Packet::GuildDailyQuestStatus>(r.coop_mission_status),
                      New<Packet::GuildNextRefreshTime>(r.next_refresh_time)))

#define ZOV_GUILD_QUEST_REWARD_RESPONSE                                                              \
  (ResponseBase, (Dict<int32_t>, reward_list, StartsEmpty), (List<Item>, item_list, StartsEmpty),   \
   (List<GuildCoopMission>, coop_mission_status, StartsEmpty), (Ptr<Resource>, resources))

ZOV_WEB_CALL_OPEN(GuildDailyQuestRewardGain, Normal, "/api/guild/action/coop_mission/get_reward",
                  (RequestBase, (bool, is_all), (int32_t, mission_type), (Str, mission_key), (int32_t, mission_point)),
                  ZOV_GUILD_QUEST_REWARD_RESPONSE, ())
  GuildDailyQuestRewardGain(Str mission_key, int32_t mission_point) {
    Send.is_all = false;
    Send.mission_type = 0;
    Send.mission_key = std::move(mission_key);
    Send.mission_point = mission_point;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(GuildDailyQuestRewardGainAll, Normal, "/api/guild/action/coop_mission/get_reward",
                  (RequestBase, (bool, is_all), (int32_t, mission_type), (Str, mission_key), (int32_t, mission_point)),
                  ZOV_GUILD_QUEST_REWARD_RESPONSE, ())
  explicit GuildDailyQuestRewardGainAll(int32_t mission_type) {
    Send.is_all = true;
    Send.mission_type = mission_type;
    Send.mission_key = std::string();
    Send.mission_point = 0;
  }
  ZOV_CUSTOM
};
#undef ZOV_GUILD_QUEST_REWARD_RESPONSE

// ---- log and recruiting text ----------------------------------------------------------------
ZOV_WEB_CALL(GuildLogList, Normal, "/api/guild/action/log_list",
             (RequestBase), (ResponseBase, (List<GuildLog>, log_list, StartsEmpty)), (),
             ZOV_POST(New<Packet::GuildLogList>(r.log_list)))
ZOV_WEB_CALL(GuildChangePRText, Normal, "/api/guild/action/pr/text",
             (RequestBase, (Str, text)), (ResponseBase, (int32_t, pr_count), (std::string, pr_text)), (text),
             ZOV_POST(New<Packet::GuildPRInfo>(r.pr_count, r.pr_text)))

// ---- guild buildings -------------------------------------------------------------------------
ZOV_WEB_CALL(GuildBuildingArrange, Normal, "/api/guild/building/arrange",
             (RequestBase, (Str, building_key), (int32_t, pos_x), (int32_t, pos_y)),
             (ResponseBase, (List<GuildBuildingInfo>, guild_building_info, StartsEmpty)),
             (building_key, pos_x, pos_y), ZOV_POST(New<Packet::GuildBuildingList>(r.guild_building_info)))
ZOV_WEB_CALL(GuildBuildingInfoGetAll, Normal, "/api/guild/building/get_all",
             (RequestBase), (ResponseBase, (List<GuildBuildingInfo>, guild_building_info, StartsEmpty)), (),
             ZOV_POST(New<Packet::GuildBuildingList>(r.guild_building_info)))

ZOV_UI_WEB_CALL_OPEN(GuildBuildingRetrieve, "/api/guild/building/retrieve",
                     (::Zov::Scene::Ui::RequestBase, (Str, building_key)),
                     (ResponseBase, (List<GuildBuildingInfo>, guild_building_info, StartsEmpty)), ())
  GuildBuildingRetrieve(Str buildingKey, std::string uiGuid) : UiProtocol(std::move(uiGuid)) {
    Send.building_key = std::move(buildingKey);
  }
  explicit GuildBuildingRetrieve(Str buildingKey) : GuildBuildingRetrieve(std::move(buildingKey), std::string()) {}
};

ZOV_UI_WEB_CALL_OPEN(GuildBuildingDestructReturn, "/api/user/account/battle/guild_building_destruct_return",
                     (::Zov::Scene::Ui::RequestBase, (Str, target_entity_id), (Str, target_account_id)),
                     (ResponseBase, (bool, return_result)), ())
  GuildBuildingDestructReturn(Str targetEntityId, Str targetAccountId, std::string uiGuid)
      : UiProtocol(std::move(uiGuid)) {
    Send.target_entity_id = std::move(targetEntityId);
    Send.target_account_id = std::move(targetAccountId);
  }
  GuildBuildingDestructReturn(Str targetEntityId, Str targetAccountId)
      : GuildBuildingDestructReturn(std::move(targetEntityId), std::move(targetAccountId), std::string()) {}
};

// ---- maintenance building -------------------------------------------------------------------------
ZOV_WEB_CALL(GuildMaintenanceDisuseShip, Normal, "/api/guild/building/disuse_ship",
             (RequestBase, (Str, target_entity_id), (Str, ship_id), (int32_t, disuse_count)),
             (ResponseBase, (Ptr<GuildMaintenancePersonalStatus>, guild_maintenance_personal)),
             (target_entity_id, ship_id, disuse_count), ZOV_POST(r.guild_maintenance_personal))
ZOV_WEB_CALL(GuildMaintenanceRepairShip, Normal, "/api/guild/building/repair_ship/request",
             (RequestBase, (Str, target_entity_id), (Dict<int32_t>, ship_data), (bool, is_use_gold)),
             (ResponseBase, (Ptr<GuildMaintenancePersonalStatus>, guild_maintenance_personal),
              (Dict<Ship>, ships, StartsEmpty), (Ptr<Resource>, resources)),
             (target_entity_id, ship_data, is_use_gold), ZOV_CUSTOM)
ZOV_WEB_CALL(GuildMaintenanceRepairComplete, Normal, "/api/guild/building/repair_ship/complete",
             (RequestBase, (Str, target_entity_id), (bool, is_use_gold)),
             (ResponseBase, (Ptr<GuildMaintenancePersonalStatus>, guild_maintenance_personal),
              (Dict<Ship>, ships, StartsEmpty), (Ptr<Resource>, resources)),
             (target_entity_id, is_use_gold), ZOV_CUSTOM)

// ---- guild war ------------------------------------------------------------------------------------
ZOV_WEB_CALL(GuildBattleHistory, Normal, "/api/guild/war/battle_result_history",
             (RequestBase, (int32_t, page)),
             (ResponseBase, (List<Packet::GuildBattleHistory>, battle_history, StartsEmpty)), (page),
             ZOV_POST(New<Packet::GuildBattleHistoryList>(r.battle_history)))
ZOV_WEB_CALL(GuildBattleDefenceSupportHistory, Normal, "/api/user/account/battle/defence_support_history",
             (RequestBase, (int32_t, page)),
             (ResponseBase, (List<GuildBattleSupportHistory>, defence_support_history, StartsEmpty)), (page),
             ZOV_POST(New<Packet::GuildBattleSupportHistoryList>(r.defence_support_history)))
ZOV_WEB_CALL(GuildMasterLocation, Normal, "/api/guild/war/master_location",
             (RequestBase), (ResponseBase, (List<int32_t>, location, StartsEmpty)), ())

}  // namespace Zov::Net::Web::Protocol
