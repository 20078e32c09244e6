#include "net/protocol/reward/reward_calls.h"

#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterRewardCalls,
              OnlineRewardCaptainCheck,
              OnlineRewardCaptainReward,
              GetSevenMissionReward,
              GetSevenMissionPointReward,
              GetReturnSevenMissionReward,
              GetReturnSevenMissionPointReward,
              welcomecheck,
              welcomereward,
              GetChapterInfo,
              GetChapterMissionReward,
              GetChapterReward,
              OpenNewChapter,
              GetSectorAchievementAlarm,
              GetSectorAchievementClearAreaMissionList,
              GetSectorAchievementLogList,
              GetSectorAchievementMissionList,
              GetSectorAchievementMissionReward,
              GetSectorAchievementPopupList)

namespace {

// The seven-day reward step: the missions, the new holdings, and the received
// items of the key's row (nothing when the key is no number or has no row).
template <typename TTable, typename TResponse>
void PostSevenDayReward(const TTable& table, const Str& key, const TResponse& r) {
  Ptr<Packet::NotifyReceiveItems> received;
  if (auto number = ParseInt32(key.value_or(""))) {
    if (const auto* row = table.GetItem(*number)) received = New<Packet::NotifyReceiveItems>(row->REWARD_GROUP);
  }
  Post({r.mission, New<Packet::Items>(r.reward), received});
}

// The chapter summary: the missions ready to reward and the cut scene flag;
// null, with a log line, when the answer lacks the chapter.
Ptr<Packet::ChapterMissionInfo> ChapterSummary(std::string_view call, const Ptr<Packet::ChapterInfo>& info) {
  if (!info) {
    LogMissingField(call, "chapter_info");
    return nullptr;
  }
  if (!info->chapter_data) {
    LogMissingField(call, "chapter_info.chapter_data");
    return nullptr;
  }
  return New<Packet::ChapterMissionInfo>(Packet::ChapterMissionInfo::FromChapterInfo(*info));
}

}  // namespace

void GetSevenMissionReward::OnSuccess() {
  PostSevenDayReward(Zov::Table::Manager::mission_7days, Send.mission_id, *Receive);
}
void GetSevenMissionPointReward::OnSuccess() {
  PostSevenDayReward(Zov::Table::Manager::mission_7daily_reward, Send.reward_id, *Receive);
}
void GetReturnSevenMissionReward::OnSuccess() {
  PostSevenDayReward(Zov::Table::Manager::mission_7days, Send.mission_id, *Receive);
}
void GetReturnSevenMissionPointReward::OnSuccess() {
  PostSevenDayReward(Zov::Table::Manager::mission_7daily_reward, Send.reward_id, *Receive);
}

void GetChapterInfo::OnSuccess() {
  auto summary = ChapterSummary(Name(), Receive->chapter_info);
  if (!summary) return;
  Post({Receive->chapter_info, summary});
}

void GetChapterMissionReward::OnSuccess() {
  const Response& r = *Receive;
  // The rewarded keys reach the chapter state before the post, so its change
  // callbacks already see them.
  ClientState::AppendChapterRewardMissionKeys(r.mission_keys);
  auto summary = ChapterSummary(Name(), r.chapter_info);
  if (!summary) return;
  Post({r.chapter_info, r.resources, New<Packet::Items>(r.items), summary});
}

void GetChapterReward::OnSuccess() {
  const Response& r = *Receive;
  auto summary = ChapterSummary(Name(), r.chapter_info);
  if (!summary) return;
  Post({r.chapter_info, r.resources, New<Packet::Items>(r.items), summary});
}

void OpenNewChapter::OnSuccess() {
  auto summary = ChapterSummary(Name(), Receive->chapter_info);
  if (!summary) return;
  Post({Receive->chapter_info, summary});
}

}  // namespace Zov::Net::Web::Protocol
