#include "net/protocol/reward/reward_calls.h"

#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"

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

// True when the answer holds the chapter and its chapter block, which the
// summary is made from. Otherwise the missing field is logged and the call
// ends as an unreadable answer, so that its senders take their failure path
// rather than act on a chapter the client never received (open the reward
// popup, or count the next chapter as opened).
bool NeedChapter(ProtocolCore& call, const Ptr<Packet::ChapterInfo>& info) {
  const char* missing = !info ? "chapter_info" : !info->chapter_data ? "chapter_info.chapter_data" : nullptr;
  if (!missing) return true;
  LogMissingField(call.Name(), missing);
  call.SetState(ProtocolState::FailParseResponse, "");
  return false;
}

// The chapter summary: the missions ready to reward and the cut scene flag.
Ptr<Packet::ChapterMissionInfo> ChapterSummary(const Packet::ChapterInfo& info) {
  return New<Packet::ChapterMissionInfo>(Packet::ChapterMissionInfo::FromChapterInfo(info));
}

}  // namespace

void OnlineRewardCaptainReward::OnSuccess() {
  const Response& r = *Receive;
  Post({New<Packet::OnlineRewardCaptainData>(r.event_id, r.event_kind, r.keep_end_time, r.step, r.reward_index),
        New<Packet::Items>(r.item_list), New<Packet::NotifyReceiveItems>(&r.reward)});
  if (!r.reward.empty() && r.step == 0 && r.keep_end_time == 0) {
    Manager::Send(std::make_shared<LobbyCheck>(), Zov::Scene::Ui::LockType::Delayed);
  }
}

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
  if (!NeedChapter(*this, Receive->chapter_info)) return;
  Post({Receive->chapter_info, ChapterSummary(*Receive->chapter_info)});
}

void GetChapterMissionReward::OnSuccess() {
  const Response& r = *Receive;
  // The rewarded keys reach the chapter state before the post, so its change
  // callbacks already see them.
  ClientState::AppendChapterRewardMissionKeys(r.mission_keys);
  if (!NeedChapter(*this, r.chapter_info)) return;
  Post({r.chapter_info, r.resources, New<Packet::Items>(r.items), ChapterSummary(*r.chapter_info)});
}

void GetChapterReward::OnSuccess() {
  const Response& r = *Receive;
  if (!NeedChapter(*this, r.chapter_info)) return;
  Post({r.chapter_info, r.resources, New<Packet::Items>(r.items), ChapterSummary(*r.chapter_info)});
}

void OpenNewChapter::OnSuccess() {
  if (!NeedChapter(*this, Receive->chapter_info)) return;
  Post({Receive->chapter_info, ChapterSummary(*Receive->chapter_info)});
}

}  // namespace Zov::Net::Web::Protocol
