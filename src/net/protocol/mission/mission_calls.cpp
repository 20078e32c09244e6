/*
 * Handles the answers of the mission and achievement calls that need more than a plain post.
 * Details the answers leave out come from the request in Send and from the mission_main table.
 */
#include "net/protocol/mission/mission_calls.h"

#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "net/protocol/call_registry.h"
#include "platform/engine/seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterMissionCalls,
              MissionList,
              MissionGetReward,
              MissionGetExtraReward,
              SetSectorAchievementLogIndex,
              SetSectorAchievementPopupList,
              SetChapterCutsceneWatched)

void MissionGetReward::OnSuccess() {
  const Response& r = *Receive;
  const auto* row = Zov::Table::Manager::mission_main.GetItem(Send.mission_id);
  // Stays null when the table has no row for the mission. The amounts shown as received come from
  // the row, while the items themselves come from the answer's reward.
  Ptr<Packet::NotifyReceiveItems> received;
  if (row) {
    received = New<Packet::NotifyReceiveItems>(row->REWARD, row->RESOURCE1, row->RESOURCE2, row->RESOURCE3,
                                               row->RESOURCE4);
  }
  Post({New<Packet::MainMissionData>(r.main_mission), r.main_extra, r.resources, r.commander,
        New<Packet::Items>(r.reward), received});
  AttributionMissionId(Send.mission_id);
}

// Looks the row up by id itself, so it can be called without a MissionGetReward object. An unknown
// mission or an empty code reports nothing.
void MissionGetReward::AttributionMissionId(int32_t missionId) {
  const auto* row = Zov::Table::Manager::mission_main.GetItem(missionId);
  if (!row || row->APPS_LOG_CODE.empty()) return;
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent, row->APPS_LOG_CODE);
}

void SetSectorAchievementPopupList::OnSuccess() {
  if (!Receive->result) return;
  // The answer is only a yes or no, so the ids are taken from the request.
  Post({New<Packet::SourceSectorAchievementAddPopupList>(Send.popup_list)});
}

void SetChapterCutsceneWatched::OnSuccess() {
  const Response& r = *Receive;
  // The order matters: chapter_data is reached through chapter_info, and || stops at the first
  // missing part.
  if (!Need(r.chapter_info, "chapter_info") || !Need(r.chapter_info->chapter_data, "chapter_info.chapter_data")) return;
  Post({New<Packet::ChapterMissionInfo>(Packet::ChapterMissionInfo::FromChapterInfo(*r.chapter_info))});
}

}  // namespace Zov::Net::Web::Protocol
