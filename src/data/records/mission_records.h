#pragma once
// The player's progress in the mission lists, the story chapters, the
// achievements and the reward centre's attendance and welcome checks.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

// One mission's state: flags 1 in progress, 2 ready to reward, 3 complete, 4 reward
// period passed.
struct Mission : Zov::X::XObject {
  ZOV_RECORD(Mission, Zov::X::XObject, "Zov.Data.Source.Packet.Mission")
  std::string mission_id;
  int32_t value = 0;
  int32_t flags = 0;

  static void DescribeFields(Zov::X::Fields<Mission>& f) {
    f("mission_id", &Mission::mission_id)("value", &Mission::value)("flags", &Mission::flags);
  }
};

struct ChapterMission : Mission {
  ZOV_RECORD(ChapterMission, Mission, "Zov.Data.Source.Packet.ChapterMission")
  int64_t rewarded_time = 0;

  static void DescribeFields(Zov::X::Fields<ChapterMission>& f) {
    f("rewarded_time", &ChapterMission::rewarded_time);
  }
};

// A mission of the voyage-log product.
struct VoyageMission : Mission {
  ZOV_RECORD(VoyageMission, Mission, "Zov.Data.Source.Packet.VoyageMission")
  int32_t goal = 0;
  int32_t premium_flag = 0;
  int32_t week = 0;

  static void DescribeFields(Zov::X::Fields<VoyageMission>& f) {
    f("goal", &VoyageMission::goal)("premium_flag", &VoyageMission::premium_flag)("week", &VoyageMission::week);
  }
};

struct MissionExtra : Zov::Data::SourceData {
  ZOV_RECORD(MissionExtra, Zov::Data::SourceData, "Zov.Data.Source.Packet.MissionExtra")
  int32_t mission_index = 0;
  int32_t mission_count = 0;

  MissionExtra() = default;
  MissionExtra(int32_t index, int32_t count) : mission_index(index), mission_count(count) {}

  static void DescribeFields(Zov::X::Fields<MissionExtra>& f) {
    f("mission_index", &MissionExtra::mission_index)("mission_count", &MissionExtra::mission_count);
  }
};

struct DailyMissionReward : Zov::X::XObject {
  ZOV_RECORD(DailyMissionReward, Zov::X::XObject, "Zov.Data.Source.Packet.DailyMissionReward")
  int32_t daily_level = 0;
  std::vector<int32_t> daily_reward_index;

  static void DescribeFields(Zov::X::Fields<DailyMissionReward>& f) {
    f("daily_level", &DailyMissionReward::daily_level)
     ("daily_reward_index", &DailyMissionReward::daily_reward_index);
  }
};

struct SevenDaysMissionReward : Zov::X::XObject {
  ZOV_RECORD(SevenDaysMissionReward, Zov::X::XObject, "Zov.Data.Source.Packet.SevenDaysMissionReward")
  int32_t days = 0;
  std::vector<int32_t> seven_days_reward_index;

  static void DescribeFields(Zov::X::Fields<SevenDaysMissionReward>& f) {
    f("days", &SevenDaysMissionReward::days)
     ("seven_days_reward_index", &SevenDaysMissionReward::seven_days_reward_index);
  }

  // Whether the point reward of `key` was taken.
  bool IsGetPointReward(int32_t key) const;
};

// The full mission state; every list and reward block exists even when the answer
// lacks it.
struct MissionDatas : Zov::Data::SourceData {
  ZOV_RECORD(MissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.MissionDatas")
  std::vector<Mission> main_mission;
  std::vector<Mission> daily_mission;
  std::vector<Mission> seven_days_mission;
  std::vector<Mission> return_seven_days_mission;
  MissionExtra main_mission_extra;
  DailyMissionReward daily_mission_reward;
  SevenDaysMissionReward seven_days_mission_reward;
  SevenDaysMissionReward return_seven_days_mission_reward;

  static void DescribeFields(Zov::X::Fields<MissionDatas>& f) {
    f("main_mission", &MissionDatas::main_mission)("daily_mission", &MissionDatas::daily_mission)
     ("seven_days_mission", &MissionDatas::seven_days_mission)
     ("return_seven_days_mission", &MissionDatas::return_seven_days_mission)
     ("main_mission_extra", &MissionDatas::main_mission_extra)
     ("daily_mission_reward", &MissionDatas::daily_mission_reward)
     ("seven_days_mission_reward", &MissionDatas::seven_days_mission_reward)
     ("return_seven_days_mission_reward", &MissionDatas::return_seven_days_mission_reward);
  }
};

struct MainMissionData : Zov::Data::SourceData {
  ZOV_RECORD(MainMissionData, Zov::Data::SourceData, "Zov.Data.Source.Packet.MainMissionData")
  std::vector<Mission> main_mission;

  MainMissionData() = default;
  explicit MainMissionData(std::vector<Mission> missions) : main_mission(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<MainMissionData>& f) {
    f("main_mission", &MainMissionData::main_mission, Zov::X::kNullCollection);
  }
};

struct DailyMissionData : Zov::Data::SourceData {
  ZOV_RECORD(DailyMissionData, Zov::Data::SourceData, "Zov.Data.Source.Packet.DailyMissionData")
  std::shared_ptr<DailyMissionReward> daily_mission_reward;
  std::vector<Mission> daily_mission;

  DailyMissionData() = default;
  DailyMissionData(std::vector<Mission> missions, std::shared_ptr<DailyMissionReward> reward)
      : daily_mission_reward(std::move(reward)), daily_mission(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<DailyMissionData>& f) {
    f("daily_mission_reward", &DailyMissionData::daily_mission_reward)
     ("daily_mission", &DailyMissionData::daily_mission, Zov::X::kNullCollection);
  }
};

struct PlatformMissionData : Zov::Data::SourceData {
  ZOV_RECORD(PlatformMissionData, Zov::Data::SourceData, "Zov.Data.Source.Packet.PlatformMissionData")
  std::vector<Mission> platform_missions;

  PlatformMissionData() = default;
  explicit PlatformMissionData(std::vector<Mission> missions) : platform_missions(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<PlatformMissionData>& f) {
    f("platform_missions", &PlatformMissionData::platform_missions, Zov::X::kNullCollection);
  }
};

struct SocketMissionDatas : Zov::Data::SourceData {
  ZOV_RECORD(SocketMissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.SocketMissionDatas")
  std::vector<Mission> update_missions;

  SocketMissionDatas() = default;
  explicit SocketMissionDatas(std::vector<Mission> missions) : update_missions(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<SocketMissionDatas>& f) {
    f("update_missions", &SocketMissionDatas::update_missions, Zov::X::kNullCollection);
  }
};

struct SocketDailyMissionDatas : Zov::Data::SourceData {
  ZOV_RECORD(SocketDailyMissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.SocketDailyMissionDatas")
  std::vector<Mission> update_daily_missions;

  SocketDailyMissionDatas() = default;
  explicit SocketDailyMissionDatas(std::vector<Mission> missions) : update_daily_missions(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<SocketDailyMissionDatas>& f) {
    f("update_daily_missions", &SocketDailyMissionDatas::update_daily_missions, Zov::X::kNullCollection);
  }
};

struct SocketSevenDaysMissionDatas : Zov::Data::SourceData {
  ZOV_RECORD(SocketSevenDaysMissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.SocketSevenDaysMissionDatas")
  std::vector<Mission> update_seven_days_missions;

  SocketSevenDaysMissionDatas() = default;
  explicit SocketSevenDaysMissionDatas(std::vector<Mission> missions)
      : update_seven_days_missions(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<SocketSevenDaysMissionDatas>& f) {
    f
     ("update_seven_days_missions", &SocketSevenDaysMissionDatas::update_seven_days_missions, Zov::X::kNullCollection);
  }
};

struct ChapterData : Zov::X::XObject {
  ZOV_RECORD(ChapterData, Zov::X::XObject, "Zov.Data.Source.Packet.ChapterData")
  std::vector<ChapterMission> mission_list;
  bool rewarded = false;
  bool cut_scene = false;

  static void DescribeFields(Zov::X::Fields<ChapterData>& f) {
    f("mission_list", &ChapterData::mission_list)("rewarded", &ChapterData::rewarded)
     ("cut_scene", &ChapterData::cut_scene);
  }
};

struct ChapterInfo : Zov::Data::SourceData {
  ZOV_RECORD(ChapterInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ChapterInfo")
  int32_t chapter_number = 0;
  std::shared_ptr<ChapterData> chapter_data;

  static void DescribeFields(Zov::X::Fields<ChapterInfo>& f) {
    f("chapter_number", &ChapterInfo::chapter_number)("chapter_data", &ChapterInfo::chapter_data);
  }
};

struct ChapterMissionInfo : Zov::Data::SourceData {
  ZOV_RECORD(ChapterMissionInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ChapterMissionInfo")
  int32_t reward_number = 0;
  bool watched = false;

  ChapterMissionInfo() = default;
  ChapterMissionInfo(int32_t rewardNumber, bool isWatched) : reward_number(rewardNumber), watched(isWatched) {}
  // The chapter missions ready to reward (flags 2) and whether the cut scene was watched.
  static ChapterMissionInfo FromChapterInfo(const ChapterInfo& info);

  static void DescribeFields(Zov::X::Fields<ChapterMissionInfo>& f) {
    f("reward_number", &ChapterMissionInfo::reward_number)("watched", &ChapterMissionInfo::watched);
  }
};

struct Achievement : Zov::X::XObject {
  ZOV_RECORD(Achievement, Zov::X::XObject, "Zov.Data.Source.Packet.Achievement")
  std::string key;
  int32_t value_now = 0;
  bool is_cleared = false;
  bool is_completed = false;

  static void DescribeFields(Zov::X::Fields<Achievement>& f) {
    f("key", &Achievement::key)("value_now", &Achievement::value_now)("is_cleared", &Achievement::is_cleared)
     ("is_completed", &Achievement::is_completed);
  }
};

struct AchievementDatas : Zov::Data::SourceData {
  ZOV_RECORD(AchievementDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.AchievementDatas")
  std::vector<Achievement> achievement_info;
  int32_t achievement_clear_count = 0;

  static void DescribeFields(Zov::X::Fields<AchievementDatas>& f) {
    f("achievement_info", &AchievementDatas::achievement_info)
     ("achievement_clear_count", &AchievementDatas::achievement_clear_count);
  }
};

struct RefreshAchievement : Zov::X::XObject {
  ZOV_RECORD(RefreshAchievement, Zov::X::XObject, "Zov.Data.Source.Packet.RefreshAchievement")
  std::string achievement_id;
  int32_t value = 0;
  int32_t clear = 0;

  static void DescribeFields(Zov::X::Fields<RefreshAchievement>& f) {
    f("achievement_id", &RefreshAchievement::achievement_id)("value", &RefreshAchievement::value)
     ("clear", &RefreshAchievement::clear);
  }
};

struct SocketRefreshAchievementDatas : Zov::Data::SourceData {
  ZOV_RECORD(SocketRefreshAchievementDatas, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SocketRefreshAchievementDatas")
  std::vector<RefreshAchievement> update_missions;

  SocketRefreshAchievementDatas() = default;
  explicit SocketRefreshAchievementDatas(std::vector<RefreshAchievement> list) : update_missions(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<SocketRefreshAchievementDatas>& f) {
    f("update_missions", &SocketRefreshAchievementDatas::update_missions, Zov::X::kNullCollection);
  }
};

struct ClearAchievement : Zov::Data::SourceData {
  ZOV_RECORD(ClearAchievement, Zov::Data::SourceData, "Zov.Data.Source.Packet.ClearAchievement")
  std::shared_ptr<Achievement> achievement_item_info;
  int32_t achievement_clear_count = 0;

  ClearAchievement() = default;
  ClearAchievement(std::shared_ptr<Achievement> achievement, int32_t count)
      : achievement_item_info(std::move(achievement)), achievement_clear_count(count) {}

  static void DescribeFields(Zov::X::Fields<ClearAchievement>& f) {
    f("achievement_item_info", &ClearAchievement::achievement_item_info)
     ("achievement_clear_count", &ClearAchievement::achievement_clear_count);
  }
};

struct AttendanceReward : Zov::X::XObject {
  ZOV_RECORD(AttendanceReward, Zov::X::XObject, "Zov.Data.Source.Packet.AttendanceReward")
  int32_t id = 0;
  int32_t amount = 0;
  int32_t day_count = 0;
  int32_t highlight = 0;

  static void DescribeFields(Zov::X::Fields<AttendanceReward>& f) {
    f("id", &AttendanceReward::id)("amount", &AttendanceReward::amount)
     ("day_count", &AttendanceReward::day_count)("highlight", &AttendanceReward::highlight);
  }
};

struct Attendance : Zov::X::XObject {
  ZOV_RECORD(Attendance, Zov::X::XObject, "Zov.Data.Source.Packet.Attendance")
  std::string id;
  std::string name;
  int32_t type = 0;
  std::vector<AttendanceReward> main_reward_list;
  std::vector<AttendanceReward> sub_reward_list;
  int32_t sub_reward_type = 0;
  int32_t sub_reward_cnt = 0;
  int32_t main_reward_cnt = 0;
  std::string icon_path;
  int32_t reward_remain_flag = 0;

  static void DescribeFields(Zov::X::Fields<Attendance>& f) {
    f("id", &Attendance::id)("name", &Attendance::name)("type", &Attendance::type)
     ("main_reward_list", &Attendance::main_reward_list)("sub_reward_list", &Attendance::sub_reward_list)
     ("sub_reward_type", &Attendance::sub_reward_type)("sub_reward_cnt", &Attendance::sub_reward_cnt)
     ("main_reward_cnt", &Attendance::main_reward_cnt)("icon_path", &Attendance::icon_path)
     ("reward_remain_flag", &Attendance::reward_remain_flag);
  }
};

struct AttendanceConsecutive : Zov::X::XObject {
  ZOV_RECORD(AttendanceConsecutive, Zov::X::XObject, "Zov.Data.Source.Packet.AttendanceConsecutive")
  int32_t consecutive = 0;
  int32_t max_consecutive = 0;
  int32_t cumulative = 0;
  std::vector<int32_t> reward_index_list;

  static void DescribeFields(Zov::X::Fields<AttendanceConsecutive>& f) {
    f("consecutive", &AttendanceConsecutive::consecutive)
     ("max_consecutive", &AttendanceConsecutive::max_consecutive)
     ("cumulative", &AttendanceConsecutive::cumulative)
     ("reward_index_list", &AttendanceConsecutive::reward_index_list);
  }
};

struct sAttendance : Zov::Data::SourceData {
  ZOV_RECORD(sAttendance, Zov::Data::SourceData, "Zov.Data.Source.Packet.sAttendance")
  std::shared_ptr<AttendanceConsecutive> my_data;
  std::shared_ptr<Attendance> attendance;

  sAttendance() = default;
  sAttendance(std::shared_ptr<AttendanceConsecutive> myData, std::shared_ptr<Attendance> board)
      : my_data(std::move(myData)), attendance(std::move(board)) {}

  static void DescribeFields(Zov::X::Fields<sAttendance>& f) {
    f("my_data", &sAttendance::my_data)("attendance", &sAttendance::attendance);
  }
};

struct ReceiveAttendanceReward : Zov::Data::SourceData {
  ZOV_RECORD(ReceiveAttendanceReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.ReceiveAttendanceReward")
  ReceiveAttendanceReward() = default;
  ReceiveAttendanceReward(std::shared_ptr<AttendanceConsecutive> myData, std::shared_ptr<Attendance> board)
      : MyData(std::move(myData)), AttendanceData(std::move(board)) {}

  // Properties, not fields: they travel nowhere.
  std::shared_ptr<AttendanceConsecutive> MyData;
  std::shared_ptr<Attendance> AttendanceData;
};

struct OnAttendancecheckNotify : Zov::Data::SourceData {
  ZOV_RECORD(OnAttendancecheckNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnAttendancecheckNotify")
  int32_t check_day = 0;
  int32_t check_week = 0;
  int32_t reward_flag = 0;

  OnAttendancecheckNotify() = default;
  OnAttendancecheckNotify(int32_t checkDay, int32_t checkWeek, int32_t rewardFlag)
      : check_day(checkDay), check_week(checkWeek), reward_flag(rewardFlag) {}

  static void DescribeFields(Zov::X::Fields<OnAttendancecheckNotify>& f) {
    f("check_day", &OnAttendancecheckNotify::check_day)("check_week", &OnAttendancecheckNotify::check_week)
     ("reward_flag", &OnAttendancecheckNotify::reward_flag);
  }
};

struct OnAttendanceRewardNotify : Zov::Data::SourceData {
  ZOV_RECORD(OnAttendanceRewardNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnAttendanceRewardNotify")
};

struct RewardWelcomeCheck : Zov::Data::SourceData {
  ZOV_RECORD(RewardWelcomeCheck, Zov::Data::SourceData, "Zov.Data.Source.Packet.RewardWelcomeCheck")
  int32_t check_day = 0;
  int32_t check_week = 0;
  int32_t reward_flag = 0;

  RewardWelcomeCheck() = default;
  RewardWelcomeCheck(int32_t checkDay, int32_t checkWeek, int32_t rewardFlag)
      : check_day(checkDay), check_week(checkWeek), reward_flag(rewardFlag) {}

  static void DescribeFields(Zov::X::Fields<RewardWelcomeCheck>& f) {
    f("check_day", &RewardWelcomeCheck::check_day)("check_week", &RewardWelcomeCheck::check_week)
     ("reward_flag", &RewardWelcomeCheck::reward_flag);
  }
};

struct OnWelcomeRewardNotify : Zov::Data::SourceData {
  ZOV_RECORD(OnWelcomeRewardNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnWelcomeRewardNotify")
  int32_t CheckDay = 0;

  OnWelcomeRewardNotify() = default;
  explicit OnWelcomeRewardNotify(int32_t checkDay) : CheckDay(checkDay) {}

  static void DescribeFields(Zov::X::Fields<OnWelcomeRewardNotify>& f) {
    f("CheckDay", &OnWelcomeRewardNotify::CheckDay);
  }
};

// A reward-centre tab of its own: an event of the given type with its own id, name and icon.
struct plural_event : Zov::X::XObject {
  ZOV_RECORD(plural_event, Zov::X::XObject, "Zov.Data.Source.Packet.plural_event")
  std::string id;
  int32_t type = 0;
  std::string name;
  std::string icon;

  static void DescribeFields(Zov::X::Fields<plural_event>& f) {
    f("id", &plural_event::id)("type", &plural_event::type)("name", &plural_event::name)
     ("icon", &plural_event::icon);
  }
};

struct RewardCenterMenu : Zov::Data::SourceData {
  ZOV_RECORD(RewardCenterMenu, Zov::Data::SourceData, "Zov.Data.Source.Packet.RewardCenterMenu")
  std::vector<int32_t> event_list;
  std::vector<plural_event> plural_event_list;

  RewardCenterMenu() = default;
  RewardCenterMenu(std::vector<int32_t> events, std::vector<plural_event> plurals)
      : event_list(std::move(events)), plural_event_list(std::move(plurals)) {}

  static void DescribeFields(Zov::X::Fields<RewardCenterMenu>& f) {
    f("event_list", &RewardCenterMenu::event_list, Zov::X::kNullCollection)
     ("plural_event_list", &RewardCenterMenu::plural_event_list, Zov::X::kNullCollection);
  }
};

void RegisterMissionRecords();

}  // namespace Zov::Data::Source::Packet
