#pragma once
// The reward centre (online captain reward, seven-day and comeback missions,
// the welcome reward), the chapters and the sector achievements.
#include "data/records/commander_records.h"
#include "data/records/guidance_records.h"
#include "data/records/mission_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- reward centre ------------------------------------------------------------
ZOV_WEB_CALL(OnlineRewardCaptainCheck, Normal, "/api/user/reward/keeping/check",
             (RequestBase),
             (ResponseBase, (std::string, event_id), (int32_t, event_kind), (int64_t, keep_end_time), (int32_t, step),
              (List<int32_t>, reward_index, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::OnlineRewardCaptainData>(r.event_id, r.event_kind, r.keep_end_time, r.step,
                                                           r.reward_index)))

ZOV_WEB_CALL_OPEN(OnlineRewardCaptainReward, Normal, "/api/user/reward/keeping/reward",
                  (RequestBase, (int32_t, event_kind), (int32_t, reward_step)),
                  (ResponseBase, (std::string, event_id), (int32_t, event_kind), (int64_t, keep_end_time),
                   (int32_t, step), (List<int32_t>, reward_index, StartsEmpty), (Dict<int32_t>, reward, StartsEmpty),
                   (List<Item>, item_list, StartsEmpty)),
                  (event_kind, reward_step))
  // The record, the items and, after the last step (a reward with no further
  // step or wait), a lobby check for the reward centre: that follows the
  // answer whatever screen is open.
  ZOV_CUSTOM
};

// The four seven-day calls: the key is sent as decimal text; the handler
// takes the received items from the key's row of the call's table.
#define ZOV_SEVEN_MISSION_CALL(Name_, Path, KeyField)                                                      \
  ZOV_WEB_CALL_OPEN(Name_, Normal, Path,                                                                   \
                    (RequestBase, (Str, KeyField)),                                                        \
                    (ResponseBase, (Ptr<MissionDatas>, mission, StartsEmpty), (Dict<Item>, reward, StartsEmpty)), \
                    ())                                                                                    \
    explicit Name_(int32_t key) { Send.KeyField = DecimalText(key); }                                      \
    ZOV_CUSTOM                                                                                             \
  };

ZOV_SEVEN_MISSION_CALL(GetSevenMissionReward, "/api/user/reward/seven_mission/reward", mission_id)
ZOV_SEVEN_MISSION_CALL(GetSevenMissionPointReward, "/api/user/reward/seven_mission/point", reward_id)
ZOV_SEVEN_MISSION_CALL(GetReturnSevenMissionReward, "/api/user/reward/return_seven_mission/reward", mission_id)
ZOV_SEVEN_MISSION_CALL(GetReturnSevenMissionPointReward, "/api/user/reward/return_seven_mission/point", reward_id)

#undef ZOV_SEVEN_MISSION_CALL

ZOV_WEB_CALL(welcomecheck, Normal, "/api/user/reward/welcome/check",
             (RequestBase),
             (ResponseBase, (int32_t, check_day), (int32_t, check_week), (int32_t, reward_flag)),
             (),
             ZOV_POST(New<Packet::RewardWelcomeCheck>(r.check_day, r.check_week, r.reward_flag)))

// The welcome state itself changes only through `welcomecheck`.
ZOV_WEB_CALL_OPEN(welcomereward, Normal, "/api/user/reward/welcome/reward",
                  (RequestBase, (Str, reward_day)),
                  (ResponseBase, (int32_t, check_day), (int32_t, check_week), (int32_t, reward_flag),
                   (Dict<Item>, reward, StartsEmpty)),
                  ())
  explicit welcomereward(int32_t rewardDay) { Send.reward_day = DecimalText(rewardDay); }
  ZOV_POST(New<Packet::Items>(r.reward), New<Packet::OnWelcomeRewardNotify>(r.check_day))
};

// ---- chapters -----------------------------------------------------------------
ZOV_WEB_CALL(GetChapterInfo, Normal, "/api/user/chapter/get/info",
             (RequestBase),
             (ResponseBase, (Ptr<ChapterInfo>, chapter_info)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GetChapterMissionReward, Normal, "/api/user/chapter/get/mission_reward",
             (RequestBase, (List<int32_t>, mission_keys)),
             (ResponseBase, (Ptr<ChapterInfo>, chapter_info), (Dict<int32_t>, resource_reward, StartsEmpty),
              (Ptr<Resource>, resources), (Dict<int32_t>, item_reward, StartsEmpty), (List<Item>, items, StartsEmpty),
              (List<int32_t>, mission_keys, StartsEmpty)),
             (mission_keys),
             ZOV_CUSTOM)

ZOV_WEB_CALL(GetChapterReward, Normal, "/api/user/chapter/get/chapter_reward",
             (RequestBase),
             (ResponseBase, (Ptr<ChapterInfo>, chapter_info), (Dict<int32_t>, resource_reward, StartsEmpty),
              (Ptr<Resource>, resources), (Dict<int32_t>, item_reward, StartsEmpty), (List<Item>, items, StartsEmpty)),
             (),
             ZOV_CUSTOM)

ZOV_WEB_CALL(OpenNewChapter, Normal, "/api/user/chapter/open_new_chapter",
             (RequestBase),
             (ResponseBase, (Ptr<ChapterInfo>, chapter_info)),
             (),
             ZOV_CUSTOM)

// ---- sector achievements ------------------------------------------------------
ZOV_WEB_CALL(GetSectorAchievementAlarm, Normal, "/api/user/achievement/check",
             (RequestBase),
             (ResponseBase, (int32_t, log_index), (int32_t, log_new_index),
              (List<std::string>, complete_list, StartsEmpty), (List<std::string>, my_complete_list, StartsEmpty),
              (List<SectorAchievementMissionRewardStateData>, reward_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceSectorAchievementLogIndex>(r.log_index, r.log_new_index),
                      New<Packet::SourceSectorAchievementMissionState>(r.reward_list, r.complete_list,
                                                                       r.my_complete_list)))

// The sector is taken from the answer.
ZOV_WEB_CALL(GetSectorAchievementClearAreaMissionList, Normal, "/api/user/achievement/complete/roy_cloud/list",
             (RequestBase, (int32_t, server_id)),
             (ResponseBase, (int32_t, server_id), (List<std::string>, complete_list, StartsEmpty)),
             (server_id),
             ZOV_POST(New<Packet::SourceSectorAchievementAreaMission>(r.server_id, r.complete_list)))

ZOV_WEB_CALL(GetSectorAchievementLogList, Normal, "/api/user/achievement/log/list",
             (RequestBase),
             (ResponseBase, (List<SectorAchievementLogData>, log_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceSectorAchievementLogs>(r.log_list)))

ZOV_WEB_CALL(GetSectorAchievementMissionList, Normal, "/api/user/achievement/mission/list",
             (RequestBase),
             (ResponseBase, (List<SectorAchievementMissionData>, mission, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceSectorAchievementMissions>(r.mission),
                      New<Packet::SourceSectorAchievementMissionState>(r.mission)))

ZOV_WEB_CALL(GetSectorAchievementMissionReward, Normal, "/api/user/achievement/mission/reward",
             (RequestBase, (Str, mission_id)),
             (ResponseBase, (List<SectorAchievementMissionData>, mission, StartsEmpty),
              (List<Item>, item_list, StartsEmpty), (Dict<int32_t>, reward, StartsEmpty)),
             (mission_id),
             ZOV_POST(New<Packet::SourceSectorAchievementMissions>(r.mission), New<Packet::Items>(r.item_list),
                      New<Packet::NotifyReceiveItems>(&r.reward),
                      New<Packet::SourceSectorAchievementMissionState>(r.mission)))

ZOV_WEB_CALL(GetSectorAchievementPopupList, Normal, "/api/user/achievement/popup_list/get",
             (RequestBase),
             (ResponseBase, (List<SectorAchievementPopupData>, popup_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourceSectorAchievementSetPopupList>(r.popup_list)))

}  // namespace Zov::Net::Web::Protocol
