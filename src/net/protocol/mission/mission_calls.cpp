#include "net/protocol/mission/mission_calls.h"

#include <algorithm>

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(MissionList)
ZOV_WEB_DEFINE(MissionGetReward)
ZOV_WEB_DEFINE(MissionGetExtraReward)
ZOV_WEB_DEFINE(SetSectorAchievementLogIndex)
ZOV_WEB_DEFINE(SetSectorAchievementPopupList)
ZOV_WEB_DEFINE(SetChapterCutsceneWatched)

void SetSectorAchievementPopupList::OnSuccess() {
  if (!Receive->result) return;
  Post({New<Packet::SourceSectorAchievementAddPopupList>(Send.popup_list)});
}

void SetChapterCutsceneWatched::OnSuccess() {
  const Response& r = *Receive;
  if (!Need(r.chapter_info, "chapter_info") || !Need(r.chapter_info->chapter_data, "chapter_info.chapter_data")) return;
  const auto& data = *r.chapter_info->chapter_data;
  const auto rewards = std::count_if(data.mission_list.begin(), data.mission_list.end(),
                                     [](const Packet::ChapterMission& m) { return m.flags == 2; });
  Post({New<Packet::ChapterMissionInfo>(static_cast<int32_t>(rewards), data.cut_scene)});
}

}  // namespace Zov::Net::Web::Protocol
