/*
 * Holds the out-of-line logic and the registration of the mission, chapter, achievement and
 * attendance records. One method looks up a taken reward in a list, another boils a full chapter
 * down to a ready count and a cut scene flag, and both read their input without changing it. The
 * rest ties the records into the record system in two steps: a register call for each type inside
 * one function, and a define macro for each type at global scope with its full name. A type added
 * to the header needs an entry in both lists.
 */
#include "data/records/mission_records.h"

#include <algorithm>

namespace Zov::Data::Source::Packet {

// A key counts as taken when it appears in the index list, so an empty list gives false for every
// key. With the list {1, 3}, key 3 gives true and key 2 gives false. The scan is linear and needs
// no sorted order, and duplicates do no harm.
bool SevenDaysMissionReward::IsGetPointReward(int32_t key) const {
  return std::find(seven_days_reward_index.begin(), seven_days_reward_index.end(), key) !=
         seven_days_reward_index.end();
}

ChapterMissionInfo ChapterMissionInfo::FromChapterInfo(const ChapterInfo& info) {
  // A chapter without data is a valid input: it yields no ready missions and an unwatched cut
  // scene, and the pointer must be tested before the reads below.
  if (!info.chapter_data) return ChapterMissionInfo(0, false);
  const auto& missions = info.chapter_data->mission_list;
  // Only state 2 counts, so missions in progress, complete or past their reward period are left
  // out. Flags of 1, 2, 2 and 3 give a count of 2; an empty list gives 0.
  auto ready = std::count_if(missions.begin(), missions.end(), [](const ChapterMission& m) { return m.flags == 2; });
  return ChapterMissionInfo(static_cast<int32_t>(ready), info.chapter_data->cut_scene);
}

// Base records come before the ones derived from them, as Mission does before ChapterMission and
// VoyageMission; keep that order when adding a type.
void RegisterMissionRecords() {
  using namespace Zov::X;
  RegisterRecord<Mission>();
  RegisterRecord<ChapterMission>();
  RegisterRecord<VoyageMission>();
  RegisterRecord<MissionExtra>();
  RegisterRecord<DailyMissionReward>();
  RegisterRecord<SevenDaysMissionReward>();
  RegisterRecord<MissionDatas>();
  RegisterRecord<MainMissionData>();
  RegisterRecord<DailyMissionData>();
  RegisterRecord<PlatformMissionData>();
  RegisterRecord<SocketMissionDatas>();
  RegisterRecord<SocketDailyMissionDatas>();
  RegisterRecord<SocketSevenDaysMissionDatas>();
  RegisterRecord<ChapterData>();
  RegisterRecord<ChapterInfo>();
  RegisterRecord<ChapterMissionInfo>();
  RegisterRecord<Achievement>();
  RegisterRecord<AchievementDatas>();
  RegisterRecord<RefreshAchievement>();
  RegisterRecord<SocketRefreshAchievementDatas>();
  RegisterRecord<ClearAchievement>();
  RegisterRecord<AttendanceReward>();
  RegisterRecord<Attendance>();
  RegisterRecord<AttendanceConsecutive>();
  RegisterRecord<sAttendance>();
  RegisterRecord<ReceiveAttendanceReward>();
  RegisterRecord<OnAttendancecheckNotify>();
  RegisterRecord<OnAttendanceRewardNotify>();
  RegisterRecord<RewardWelcomeCheck>();
  RegisterRecord<OnWelcomeRewardNotify>();
  RegisterRecord<plural_event>();
  RegisterRecord<RewardCenterMenu>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of mission_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Mission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ChapterMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::VoyageMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MissionExtra)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DailyMissionReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SevenDaysMissionReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MissionDatas)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MainMissionData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DailyMissionData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PlatformMissionData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SocketMissionDatas)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SocketDailyMissionDatas)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SocketSevenDaysMissionDatas)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ChapterData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ChapterInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ChapterMissionInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Achievement)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AchievementDatas)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RefreshAchievement)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SocketRefreshAchievementDatas)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ClearAchievement)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AttendanceReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Attendance)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AttendanceConsecutive)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::sAttendance)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ReceiveAttendanceReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnAttendancecheckNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnAttendanceRewardNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RewardWelcomeCheck)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnWelcomeRewardNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::plural_event)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RewardCenterMenu)
