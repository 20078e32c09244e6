#pragma once
// The player's progression: the mission list, main-mission rewards and the
// extra reward, the reading marks of the sector achievements, and the watched
// chapter cutscene.
#include "data/records/commander_records.h"
#include "data/records/guidance_records.h"
#include "data/records/mission_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALL(MissionList, Normal, "/api/user/account/mission/mission_list",
             (RequestBase), (ResponseBase, (Ptr<MissionDatas>, mission, StartsEmpty)), (), ZOV_POST(r.mission))

// The received items come from the mission's mission_main row (its reward
// group and four amounts); after the post the row's install-attribution event,
// when it names one, is reported.
ZOV_WEB_CALL_OPEN(MissionGetReward, Normal, "/api/user/account/mission/get_reward",
                  (RequestBase, (int32_t, mission_id)),
                  (ResponseBase, (List<Mission>, main_mission, StartsEmpty), (Ptr<MissionExtra>, main_extra, StartsEmpty),
                   (Ptr<Resource>, resources), (Ptr<Commander>, commander), (Dict<Item>, reward, StartsEmpty)),
                  (mission_id))
  // Reports the APPS_LOG_CODE of the mission's row, when there is one.
  static void AttributionMissionId(int32_t missionId);
  ZOV_CUSTOM
};

ZOV_WEB_CALL(MissionGetExtraReward, Normal, "/api/user/account/mission/get_extra_reward",
             (RequestBase),
             (ResponseBase, (Dict<Item>, reward_info, StartsEmpty), (int32_t, mission_index), (int32_t, mission_count)),
             (),
             ZOV_POST(New<Packet::Items>(r.reward_info), New<Packet::MissionExtra>(r.mission_index, r.mission_count)))

ZOV_WEB_CALL(SetSectorAchievementLogIndex, Normal, "/api/user/achievement/log/set",
             (RequestBase, (int32_t, log_index)),
             (ResponseBase, (int32_t, log_index), (int32_t, log_new_index)),
             (log_index),
             ZOV_POST(New<Packet::SourceSectorAchievementLogIndex>(r.log_index, r.log_new_index)))

ZOV_WEB_CALL(SetSectorAchievementPopupList, Normal, "/api/user/achievement/popup_list/set",
             (RequestBase, (List<std::string>, popup_list)),
             (ResponseBase, (bool, result)),
             (popup_list),
             ZOV_CUSTOM)

ZOV_WEB_CALL(SetChapterCutsceneWatched, Normal, "/api/user/chapter/set_cutscene_seen",
             (RequestBase), (ResponseBase, (Ptr<ChapterInfo>, chapter_info)), (), ZOV_CUSTOM)

}  // namespace Zov::Net::Web::Protocol
