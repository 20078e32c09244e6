#pragma once
// Timed and standing events: the collection event, sector defence, prisoner
// rescue, the sector project and the game guide.
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guidance_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- collection event (the event code travels as decimal text) -----------------------
ZOV_WEB_CALL_OPEN(CollectLegacyGet, Normal, "/api/user/period_event/collect_legacy/get_event",
                  (RequestBase, (Str, event_type)),
                  (ResponseBase, (List<int32_t>, reward_index_list, StartsEmpty), (int32_t, event_key),
                   (int32_t, event_exp), (int32_t, event_item)),
                  ())
  explicit CollectLegacyGet(int32_t event_code) { Send.event_type = DecimalText(event_code); }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(CollectLegacyGetDailyMission, Normal, "/api/user/period_event/collect_legacy/get_daily_mission",
                  (RequestBase, (Str, event_type)),
                  (ResponseBase, (List<CollectLegacyDailyMission>, mission, StartsEmpty)), ())
  explicit CollectLegacyGetDailyMission(int32_t event_code) { Send.event_type = DecimalText(event_code); }
  ZOV_POST(New<Packet::EventCollectLegacyMission>(Send.event_type.value_or(""), r.mission))
};

ZOV_WEB_CALL_OPEN(CollectLegacyGetDailyMissionReward, Normal,
                  "/api/user/period_event/collect_legacy/get_daily_mission_reward",
                  (RequestBase, (Str, event_type), (Str, mission_id)),
                  (ResponseBase, (List<CollectLegacyDailyMission>, mission, StartsEmpty), (Dict<Item>, reward, StartsEmpty),
                   (int32_t, event_item), (Dict<int32_t>, reward_info, StartsEmpty)),
                  ())
  CollectLegacyGetDailyMissionReward(int32_t event_code, int32_t mission_id) {
    Send.event_type = DecimalText(event_code);
    Send.mission_id = DecimalText(mission_id);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(CollectLegacyGetLevelUpReward, Normal, "/api/user/period_event/collect_legacy/get_level_up_reward",
                  (RequestBase, (Str, event_type), (int32_t, level_up_reward_key)),
                  (ResponseBase, (List<int32_t>, reward_index_list, StartsEmpty), (Dict<Item>, reward, StartsEmpty),
                   (Dict<int32_t>, reward_info, StartsEmpty)),
                  ())
  CollectLegacyGetLevelUpReward(int32_t event_code, int32_t level_up_reward_key) {
    Send.event_type = DecimalText(event_code);
    Send.level_up_reward_key = level_up_reward_key;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(CollectLegacySendEventItem, Normal, "/api/user/period_event/collect_legacy/send_event_item",
                  (RequestBase, (Str, event_type), (int32_t, item_count)),
                  (ResponseBase, (List<int32_t>, reward_index_list, StartsEmpty), (int32_t, event_key),
                   (int32_t, event_exp), (int32_t, event_item), (Dict<Item>, use_items, StartsEmpty)),
                  ())
  CollectLegacySendEventItem(int32_t event_code, int32_t item_count) {
    Send.event_type = DecimalText(event_code);
    Send.item_count = item_count;
  }
  ZOV_CUSTOM
};

// ---- sector defence and prisoner rescue ----------------------------------------------------
ZOV_WEB_CALL(SectorDefenseInformation, Normal, "/api/user/period_event/sector_defence/info",
             (RequestBase), (ResponseBase, (Ptr<SectorDefenceInfo>, event_info)), (), ZOV_POST(r.event_info))
ZOV_WEB_CALL(SectorDefenseReward, Normal, "/api/user/period_event/sector_defence/reward",
             (RequestBase, (int32_t, reward_key)),
             (ResponseBase, (Ptr<SectorDefenceInfo>, event_info), (Dict<int32_t>, reward, StartsEmpty),
              (List<Item>, item_list, StartsEmpty)),
             (reward_key),
             ZOV_POST(r.event_info, New<Packet::Items>(r.item_list), New<Packet::NotifyReceiveItems>(&r.reward)))

ZOV_WEB_CALL_OPEN(RescuePrisonerInfo, Normal, "/api/user/period_event/saving_prisoner_variation/info",
                  (RequestBase, (Str, event_type)), (ResponseBase, (Ptr<PrisonerEventInfo>, event_info)), ())
  explicit RescuePrisonerInfo(Str event_type) { Send.event_type = std::move(event_type); }
  explicit RescuePrisonerInfo(int32_t event_code) { Send.event_type = DecimalText(event_code); }
  ZOV_POST(r.event_info)
};

ZOV_WEB_CALL_OPEN(RescuePrisonerReward, Normal, "/api/user/period_event/saving_prisoner_variation/reward",
                  (RequestBase, (Str, event_type), (Str, reward_key)),
                  (ResponseBase, (Ptr<PrisonerEventInfo>, event_info), (Dict<int32_t>, reward, StartsEmpty),
                   (List<Item>, item_list, StartsEmpty)),
                  ())
  RescuePrisonerReward(Str event_type, Str reward_key) {
    Send.event_type = std::move(event_type);
    Send.reward_key = std::move(reward_key);
  }
  RescuePrisonerReward(int32_t event_code, Str reward_key) : RescuePrisonerReward(DecimalText(event_code), std::move(reward_key)) {}
  ZOV_POST(r.event_info, New<Packet::Items>(r.item_list), New<Packet::NotifyReceiveItems>(&r.reward))
};

// ---- sector project ----------------------------------------------------------------------
ZOV_WEB_CALL(SectorProjectMission, Normal, "/api/user/event/sector_project/get_mission",
             (RequestBase), (ResponseBase, (List<PacketSectorProjectMission>, mission, StartsEmpty)), (),
             ZOV_POST(New<Packet::SourceUpdateSectorProjectMission>(r.mission)))
ZOV_WEB_CALL(SectorProjectRank, Normal, "/api/user/event/sector_project/rank",
             (RequestBase),
             (ResponseBase, (List<int32_t>, force_rank, StartsEmpty), (List<int32_t>, commander_rank, StartsEmpty),
              (List<int32_t>, command_center_rank, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceUpdateSectorProjectRank>(r.force_rank, r.commander_rank, r.command_center_rank)))

// The received items are those of the mission's reward group in
// event_new_sector. A mission without a row still updates the missions and
// the holdings; only the notice is left out.
ZOV_WEB_CALL_OPEN(SectorProjectReward, Normal, "/api/user/event/sector_project/get_mission_reward",
                  (RequestBase, (Str, mission_id)),
                  (ResponseBase, (List<PacketSectorProjectMission>, mission, StartsEmpty), (Dict<Item>, reward, StartsEmpty)),
                  ())
  explicit SectorProjectReward(int32_t mission_id) { Send.mission_id = DecimalText(mission_id); }
  ZOV_CUSTOM
};

// ---- game guide ---------------------------------------------------------------------------
ZOV_WEB_CALL(GameGuideState, Normal, "/api/user/event/game_guide/info",
             (RequestBase), (ResponseBase, (Dict<int32_t>, game_guide_info, StartsEmpty)), (),
             ZOV_POST(New<Packet::GameGuideStates>(&r.game_guide_info)))

}  // namespace Zov::Net::Web::Protocol
