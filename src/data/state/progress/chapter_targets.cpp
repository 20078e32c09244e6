/*
 * Holds the current chapter's missions and reward state and answers whether the chapter is done
 * and the next can open. ChapterInfo replaces its mission objects with each full record, while
 * ChapterMissionInfo reaches the chapter through its callback and flags one mission as ready when
 * a socket notice names it. The server's reward count is stored beside those flags and can settle
 * the all-clear question where the flags alone do not.
 */
#include "data/state/progress/chapter_targets.h"

#include <algorithm>

#include "data/records/socket/notice_messages.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"

namespace Zov::Data::Target {

namespace {
bool IsCleared(const std::shared_ptr<ChapterMission>& mission) {
  return mission->IsReadyToReward() || mission->IsComplete();
}
}  // namespace

bool ChapterInfo::IsChapterComplete() const {
  return std::all_of(_mission_list.begin(), _mission_list.end(),
                     [](const std::shared_ptr<ChapterMission>& mission) { return mission->IsComplete(); });
}

bool ChapterInfo::ReadyToNextChapter() const {
  if (!_rewarded) return false;
  // The key is widened to 64 bits before one is added, so a key already at the int32 limit is held
  // there instead of overflowing. Chapter 4 has key 10004 and looks for 10005.
  const auto* next =
      Zov::Table::Manager::chapter_base.GetItem(Zov::Number::ClampTo<int32_t>(int64_t{ChapterBaseTableKey()} + 1));
  return next && UniqueModuleLevel(EModuleType::commandcenter) >= next->LEVEL;
}

int32_t ChapterInfo::LastChapterNumber() const {
  if (_lastChapterNumber == 0) {
    for (const auto& entry : Zov::Table::Manager::chapter_base.dicData)
      _lastChapterNumber = std::max(_lastChapterNumber, entry.value->CHAPTER_NO);
  }
  return _lastChapterNumber;
}

bool ChapterInfo::UpdateBy(const std::shared_ptr<Source::Packet::ChapterInfo>& source) {
  if (!source) return false;
  _chapter_number = source->chapter_number;
  _mission_list.clear();
  // A record without its chapter block reads as a chapter without missions,
  // not yet rewarded.
  _rewarded = false;
  if (const auto& data = source->chapter_data) {
    for (const auto& mission : data->mission_list) _mission_list.push_back(std::make_shared<ChapterMission>(mission));
    _rewarded = data->rewarded;
  }
  return true;
}

void ChapterInfo::SetRewardMissionKeyList(const std::vector<int32_t>& keys) {
  _reward_missionkey_list.insert(_reward_missionkey_list.end(), keys.begin(), keys.end());
}

bool ChapterMissionInfo::IsMissionAllClear() const {
  const auto chapter = Chapter();
  // Without a chapter this empty list makes the test below true, so the answer is all clear.
  static const std::vector<std::shared_ptr<ChapterMission>> kNone;
  const auto& missions = chapter ? chapter->MissionList() : kNone;
  if (std::all_of(missions.begin(), missions.end(), IsCleared)) return true;
  if (_reward_count < 1) return false;
  // Missions that are ready to reward still count as open here. With five missions, three complete
  // and two in progress, open is 2: a server count of 2 gives true although neither is flagged
  // ready, and a count of 1 gives false.
  const auto open = std::count_if(missions.begin(), missions.end(),
                                  [](const std::shared_ptr<ChapterMission>& mission) { return !mission->IsComplete(); });
  return open == _reward_count;
}

bool ChapterMissionInfo::UpdateBy(const std::shared_ptr<Source::Packet::ChapterMissionInfo>& source) {
  if (!source) return false;
  _reward_count = source->reward_number;
  _watched_story = source->watched;
  return true;
}

bool ChapterMissionInfo::UpdateBy(const std::shared_ptr<Net::Socket::Protocol::CHAPTER_MISSION_UPDATE>& source) {
  if (!source) return false;
  // The count is taken even when there is no current chapter or the id matches none of its
  // missions; no flag changes then.
  _reward_count = source->clear_count;
  if (const auto chapter = Chapter()) {
    const auto& missions = chapter->MissionList();
    const int32_t id = source->clear_mission;
    const auto it = std::find_if(missions.begin(), missions.end(),
                                 [id](const std::shared_ptr<ChapterMission>& mission) { return mission->MissionId == id; });
    if (it != missions.end()) (*it)->SetFlag(Mission::FlagType::ReadyToReward);
  }
  return true;
}

}  // namespace Zov::Data::Target
