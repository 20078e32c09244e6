/*
 * Declares the records that carry mission, chapter, achievement and attendance state, mostly as
 * plain data. Small building blocks such as a mission or a reward derive from XObject, while the
 * records that group them for one message or view derive from SourceData. Each type states its
 * base and its full dotted name in ZOV_RECORD_DECLARE, and its fields, if it has any, in
 * ZOV_FIELDS, where an optional third entry gives the initial value. Renaming or moving a type
 * therefore means changing the struct, the macro's name string and the matching entries in the
 * source file together.
 */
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
  // ChapterMissionInfo::FromChapterInfo compares flags with the literal 2, so renumbering the
  // states would silently change its count.
  ZOV_RECORD_DECLARE(Mission, Zov::X::XObject, "Zov.Data.Source.Packet.Mission")
  ZOV_FIELDS(
    (std::string, mission_id)
    (int32_t, value)
    (int32_t, flags))
};

// Adds the reward time to the common mission state, so id, value and flags come from Mission.
// Copying one into a std::vector<Mission> would slice off rewarded_time, which is why ChapterData
// keeps a list of this exact type.
struct ChapterMission : Mission {
  ZOV_RECORD_DECLARE(ChapterMission, Mission, "Zov.Data.Source.Packet.ChapterMission")
  ZOV_FIELDS(
    (int64_t, rewarded_time))
};

// A mission of the voyage-log product.
struct VoyageMission : Mission {
  // The goal travels with the mission here, next to the inherited value, whereas a plain Mission
  // carries no goal. As with ChapterMission, a copy into a plain Mission loses the added fields.
  ZOV_RECORD_DECLARE(VoyageMission, Mission, "Zov.Data.Source.Packet.VoyageMission")
  ZOV_FIELDS(
    (int32_t, goal)
    (int32_t, premium_flag)
    (int32_t, week))
};

// Derives from SourceData although MissionDatas also embeds it by value as main_mission_extra, so
// it can stand alone or as part of the full state.
struct MissionExtra : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(MissionExtra, Zov::Data::SourceData, "Zov.Data.Source.Packet.MissionExtra")

  MissionExtra() = default;
  // Both parameters are int32_t, so swapped arguments compile: the index comes first, then the
  // count.
  MissionExtra(int32_t index, int32_t count) : mission_index(index), mission_count(count) {}

  ZOV_FIELDS(
    (int32_t, mission_index)
    (int32_t, mission_count))
};

// MissionDatas and DailyMissionData both hold this block through a shared pointer, so a change
// made through one holder shows in any other that shares the object.
struct DailyMissionReward : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DailyMissionReward, Zov::X::XObject, "Zov.Data.Source.Packet.DailyMissionReward")
  ZOV_FIELDS(
    (int32_t, daily_level)
    (std::vector<int32_t>, daily_reward_index))
};

// One type serves both the ordinary and the return seven-day missions in MissionDatas. Taken
// rewards are recorded purely by their presence in seven_days_reward_index; there is no separate
// flag to keep in step.
struct SevenDaysMissionReward : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SevenDaysMissionReward, Zov::X::XObject, "Zov.Data.Source.Packet.SevenDaysMissionReward")
  ZOV_FIELDS(
    (int32_t, days)
    (std::vector<int32_t>, seven_days_reward_index))

  // Whether the point reward of `key` was taken.
  bool IsGetPointReward(int32_t key) const;
};

// The full mission state; every list and reward block exists even when the answer
// lacks it. A reward block is null only when the answer says null: the mission
// lists then hold no reward record (no day of the seven-day pages is locked).
struct MissionDatas : Zov::Data::SourceData {
  // Copying this record copies the mission lists but shares the three reward blocks, since those
  // are shared pointers. main_mission_extra is held by value and so can't be null, while the
  // reward pointers need a null test before use.
  ZOV_RECORD_DECLARE(MissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.MissionDatas")
  ZOV_FIELDS(
    (std::vector<Mission>, main_mission)
    (std::vector<Mission>, daily_mission)
    (std::vector<Mission>, seven_days_mission)
    (std::vector<Mission>, return_seven_days_mission)
    (MissionExtra, main_mission_extra)
    (std::shared_ptr<DailyMissionReward>, daily_mission_reward, std::make_shared<DailyMissionReward>())
    (std::shared_ptr<SevenDaysMissionReward>, seven_days_mission_reward, std::make_shared<SevenDaysMissionReward>())
    (std::shared_ptr<SevenDaysMissionReward>, return_seven_days_mission_reward,
     std::make_shared<SevenDaysMissionReward>()))
};

// Carries the main missions alone, without the extra and reward blocks that accompany them in
// MissionDatas.
struct MainMissionData : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(MainMissionData, Zov::Data::SourceData, "Zov.Data.Source.Packet.MainMissionData")

  MainMissionData() = default;
  // The constructor is explicit because several records here wrap the same std::vector<Mission>;
  // an implicit conversion would let a bare list pass for any of them. Taking the list by value
  // and moving it saves a second copy.
  explicit MainMissionData(std::vector<Mission> missions) : main_mission(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<Mission>, main_mission, Zov::X::kNullCollection))
};

// Pairs the daily missions with their reward block. Unlike in MissionDatas, the block has no
// default object here, so it can be null and must be tested before use.
struct DailyMissionData : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(DailyMissionData, Zov::Data::SourceData, "Zov.Data.Source.Packet.DailyMissionData")

  DailyMissionData() = default;
  // The parameters run missions first, reward second, while the initialisers follow the field
  // order, reward first. The reward object is shared with the caller, not cloned.
  DailyMissionData(std::vector<Mission> missions, std::shared_ptr<DailyMissionReward> reward)
      : daily_mission_reward(std::move(reward)), daily_mission(std::move(missions)) {}

  ZOV_FIELDS(
    (std::shared_ptr<DailyMissionReward>, daily_mission_reward)
    (std::vector<Mission>, daily_mission, Zov::X::kNullCollection))
};

struct PlatformMissionData : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(PlatformMissionData, Zov::Data::SourceData, "Zov.Data.Source.Packet.PlatformMissionData")

  PlatformMissionData() = default;
  // Moves the list in; a caller that passes a named vector keeps its own copy unless it uses
  // std::move.
  explicit PlatformMissionData(std::vector<Mission> missions) : platform_missions(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<Mission>, platform_missions, Zov::X::kNullCollection))
};

// Holds a list of updated missions in the same Mission form as the full state, so entries can be
// matched by mission_id.
struct SocketMissionDatas : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SocketMissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.SocketMissionDatas")

  SocketMissionDatas() = default;
  explicit SocketMissionDatas(std::vector<Mission> missions) : update_missions(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<Mission>, update_missions, Zov::X::kNullCollection))
};

// Differs from SocketMissionDatas in type and field name only. The field name sets the daily list
// apart, so the two are not interchangeable.
struct SocketDailyMissionDatas : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SocketDailyMissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.SocketDailyMissionDatas")

  SocketDailyMissionDatas() = default;
  explicit SocketDailyMissionDatas(std::vector<Mission> missions) : update_daily_missions(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<Mission>, update_daily_missions, Zov::X::kNullCollection))
};

// Carries missions only: no SevenDaysMissionReward comes with it, so it can't tell which point
// rewards were taken.
struct SocketSevenDaysMissionDatas : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SocketSevenDaysMissionDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.SocketSevenDaysMissionDatas")

  SocketSevenDaysMissionDatas() = default;
  explicit SocketSevenDaysMissionDatas(std::vector<Mission> missions)
      : update_seven_days_missions(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<Mission>, update_seven_days_missions, Zov::X::kNullCollection))
};

// The rewarded flag belongs to the chapter as a whole and is separate from the flags and
// rewarded_time of each mission in the list. FromChapterInfo reads mission_list and cut_scene but
// not rewarded.
struct ChapterData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ChapterData, Zov::X::XObject, "Zov.Data.Source.Packet.ChapterData")
  ZOV_FIELDS(
    (std::vector<ChapterMission>, mission_list)
    (bool, rewarded)
    (bool, cut_scene))
};

// chapter_data may be null, in which case only chapter_number says anything; FromChapterInfo turns
// that case into a count of 0 and false.
struct ChapterInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ChapterInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ChapterInfo")
  ZOV_FIELDS(
    (int32_t, chapter_number)
    (std::shared_ptr<ChapterData>, chapter_data))
};

// A summary of ChapterInfo that drops the chapter number and the mission list. It is a snapshot:
// later changes to the chapter don't reach it, so it has to be built again.
struct ChapterMissionInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ChapterMissionInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ChapterMissionInfo")

  ChapterMissionInfo() = default;
  // When built by FromChapterInfo, rewardNumber is a count of missions, not the id or index of a
  // reward.
  ChapterMissionInfo(int32_t rewardNumber, bool isWatched) : reward_number(rewardNumber), watched(isWatched) {}
  // The chapter missions ready to reward (flags 2) and whether the cut scene was watched.
  static ChapterMissionInfo FromChapterInfo(const ChapterInfo& info);

  ZOV_FIELDS(
    (int32_t, reward_number)
    (bool, watched))
};

// The full form of an achievement, with two independent booleans. RefreshAchievement names its
// fields differently and has a single integer clear, so neither type can be assigned to the other.
struct Achievement : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Achievement, Zov::X::XObject, "Zov.Data.Source.Packet.Achievement")
  ZOV_FIELDS(
    (std::string, key)
    (int32_t, value_now)
    (bool, is_cleared)
    (bool, is_completed))
};

// achievement_clear_count is a field of its own and isn't computed from the is_cleared flags in
// the list, so editing the list leaves it unchanged.
struct AchievementDatas : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AchievementDatas, Zov::Data::SourceData, "Zov.Data.Source.Packet.AchievementDatas")
  ZOV_FIELDS(
    (std::vector<Achievement>, achievement_info)
    (int32_t, achievement_clear_count))
};

struct RefreshAchievement : Zov::X::XObject {
  ZOV_RECORD_DECLARE(RefreshAchievement, Zov::X::XObject, "Zov.Data.Source.Packet.RefreshAchievement")
  ZOV_FIELDS(
    (std::string, achievement_id)
    (int32_t, value)
    (int32_t, clear))
};

// The field is called update_missions, as in SocketMissionDatas, but its entries are
// RefreshAchievement records.
struct SocketRefreshAchievementDatas : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SocketRefreshAchievementDatas, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SocketRefreshAchievementDatas")

  SocketRefreshAchievementDatas() = default;
  explicit SocketRefreshAchievementDatas(std::vector<RefreshAchievement> list) : update_missions(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<RefreshAchievement>, update_missions, Zov::X::kNullCollection))
};

// Joins one achievement with a clear count, so a receiver can update both the entry and the total
// from one record. The pointer is null after default construction.
struct ClearAchievement : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ClearAchievement, Zov::Data::SourceData, "Zov.Data.Source.Packet.ClearAchievement")

  ClearAchievement() = default;
  ClearAchievement(std::shared_ptr<Achievement> achievement, int32_t count)
      : achievement_item_info(std::move(achievement)), achievement_clear_count(count) {}

  ZOV_FIELDS(
    (std::shared_ptr<Achievement>, achievement_item_info)
    (int32_t, achievement_clear_count))
};

// Both the main and the sub reward lists of Attendance use this type. Its id is a number, unlike
// the string id of the board that holds it.
struct AttendanceReward : Zov::X::XObject {
  ZOV_RECORD_DECLARE(AttendanceReward, Zov::X::XObject, "Zov.Data.Source.Packet.AttendanceReward")
  ZOV_FIELDS(
    (int32_t, id)
    (int32_t, amount)
    (int32_t, day_count)
    (int32_t, highlight))
};

// Describes the attendance board itself; the player's own progress is kept apart in
// AttendanceConsecutive. The two reward counts are stored beside the lists and aren't derived from
// their sizes.
struct Attendance : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Attendance, Zov::X::XObject, "Zov.Data.Source.Packet.Attendance")
  ZOV_FIELDS(
    (std::string, id)
    (std::string, name)
    (int32_t, type)
    (std::vector<AttendanceReward>, main_reward_list)
    (std::vector<AttendanceReward>, sub_reward_list)
    (int32_t, sub_reward_type)
    (int32_t, sub_reward_cnt)
    (int32_t, main_reward_cnt)
    (std::string, icon_path)
    (int32_t, reward_remain_flag))
};

// reward_index_list holds plain numbers, not AttendanceReward objects, so the reward details have
// to come from the Attendance board.
struct AttendanceConsecutive : Zov::X::XObject {
  ZOV_RECORD_DECLARE(AttendanceConsecutive, Zov::X::XObject, "Zov.Data.Source.Packet.AttendanceConsecutive")
  ZOV_FIELDS(
    (int32_t, consecutive)
    (int32_t, max_consecutive)
    (int32_t, cumulative)
    (std::vector<int32_t>, reward_index_list))
};

// Brings the player's progress and the board together. Either pointer can be null, as both are
// after default construction, and copies of the record share the same two objects.
struct sAttendance : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(sAttendance, Zov::Data::SourceData, "Zov.Data.Source.Packet.sAttendance")

  sAttendance() = default;
  sAttendance(std::shared_ptr<AttendanceConsecutive> myData, std::shared_ptr<Attendance> board)
      : my_data(std::move(myData)), attendance(std::move(board)) {}

  ZOV_FIELDS(
    (std::shared_ptr<AttendanceConsecutive>, my_data)
    (std::shared_ptr<Attendance>, attendance))
};

struct ReceiveAttendanceReward : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ReceiveAttendanceReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.ReceiveAttendanceReward")
  ReceiveAttendanceReward() = default;
  // Takes the same pair in the same order as sAttendance, but stores it in plain members outside
  // ZOV_FIELDS. Moving them into that macro would make them part of the record's fields.
  ReceiveAttendanceReward(std::shared_ptr<AttendanceConsecutive> myData, std::shared_ptr<Attendance> board)
      : MyData(std::move(myData)), AttendanceData(std::move(board)) {}

  // Properties, not fields: they travel nowhere.
  std::shared_ptr<AttendanceConsecutive> MyData;
  std::shared_ptr<Attendance> AttendanceData;
};

struct OnAttendancecheckNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnAttendancecheckNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnAttendancecheckNotify")

  OnAttendancecheckNotify() = default;
  // Three int32_t parameters in a row mean the compiler can't catch a wrong order: (3, 1, 0) sets
  // day 3, week 1 and reward flag 0.
  OnAttendancecheckNotify(int32_t checkDay, int32_t checkWeek, int32_t rewardFlag)
      : check_day(checkDay), check_week(checkWeek), reward_flag(rewardFlag) {}

  ZOV_FIELDS(
    (int32_t, check_day)
    (int32_t, check_week)
    (int32_t, reward_flag))
};

// Has no fields, so the type alone carries the message. It is still declared, registered and
// defined like the others.
struct OnAttendanceRewardNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnAttendanceRewardNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnAttendanceRewardNotify")
};

// Has the same three fields as OnAttendancecheckNotify but is a distinct type, which keeps the
// welcome check from being taken for the attendance check.
struct RewardWelcomeCheck : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RewardWelcomeCheck, Zov::Data::SourceData, "Zov.Data.Source.Packet.RewardWelcomeCheck")

  RewardWelcomeCheck() = default;
  RewardWelcomeCheck(int32_t checkDay, int32_t checkWeek, int32_t rewardFlag)
      : check_day(checkDay), check_week(checkWeek), reward_flag(rewardFlag) {}

  ZOV_FIELDS(
    (int32_t, check_day)
    (int32_t, check_week)
    (int32_t, reward_flag))
};

struct OnWelcomeRewardNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnWelcomeRewardNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnWelcomeRewardNotify")

  OnWelcomeRewardNotify() = default;
  // Being explicit, it keeps a bare integer from turning into a notification by accident.
  explicit OnWelcomeRewardNotify(int32_t checkDay) : CheckDay(checkDay) {}

  // CheckDay is a declared field despite its capitalised spelling, unlike the members of
  // ReceiveAttendanceReward. Keep the spelling distinct from the check_day of the other check
  // records.
  ZOV_FIELDS(
    (int32_t, CheckDay))
};

// A reward-centre tab of its own: an event of the given type with its own id, name and icon.
struct plural_event : Zov::X::XObject {
  ZOV_RECORD_DECLARE(plural_event, Zov::X::XObject, "Zov.Data.Source.Packet.plural_event")
  ZOV_FIELDS(
    (std::string, id)
    (int32_t, type)
    (std::string, name)
    (std::string, icon))
};

// Lists events in two forms: bare integers in event_list, and full plural_event entries that bring
// their own id, name and icon. A reader has to go through both lists to see the whole menu.
struct RewardCenterMenu : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RewardCenterMenu, Zov::Data::SourceData, "Zov.Data.Source.Packet.RewardCenterMenu")

  RewardCenterMenu() = default;
  RewardCenterMenu(std::vector<int32_t> events, std::vector<plural_event> plurals)
      : event_list(std::move(events)), plural_event_list(std::move(plurals)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, event_list, Zov::X::kNullCollection)
    (std::vector<plural_event>, plural_event_list, Zov::X::kNullCollection))
};

// Takes no arguments and covers all the records above, including those without fields.
void RegisterMissionRecords();

}  // namespace Zov::Data::Source::Packet
