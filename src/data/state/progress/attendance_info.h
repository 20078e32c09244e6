#pragma once
// The reward centre's login rewards: the custom attendance shown last with
// its claimed slots, the reward answer's all-claimed check, the daily
// attendance and welcome checks and their reward notices.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/mission_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

namespace AttendanceDetail {
// The slot state of a reward slot.
enum class AttendanceState : int32_t { Disable = 0, Enable = 1, Complete = 2 };
// Claimed before: Complete; its day reached: Enable; else Disable.
AttendanceState GetState(int32_t attendanceDay, int32_t slotDay, const std::vector<int32_t>& claimed);
// Splits the claimed days: a value above 10000 is a sub slot (less 10000).
void Split(const std::vector<int32_t>& claimed, std::vector<int32_t>& main, std::vector<int32_t>& sub);
bool AllMainClaimed(const Source::Packet::Attendance* board, int32_t cumulative, const std::vector<int32_t>& main);
// By the board's sub reward type: 0 all claimed, 1 by the longest run, 2 by
// the total days, any other type never.
bool AllSubClaimed(const Source::Packet::Attendance* board, int32_t maxConsecutive, int32_t cumulative,
                   const std::vector<int32_t>& sub);
}  // namespace AttendanceDetail

class AttendanceInfo : public TargetOf<Source::Packet::sAttendance> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.AttendanceInfo";
  static constexpr int32_t SUB_REWARD_INDEX = 10000;
  using AttendanceState = AttendanceDetail::AttendanceState;

  std::vector<int32_t> reward_index_list;
  std::vector<int32_t> sub_reward_index_list;
  std::shared_ptr<Source::Packet::AttendanceConsecutive> my_data;
  std::shared_ptr<Source::Packet::Attendance> attendance;
  int32_t consecutive = 0;
  int32_t max_consecutive = 0;
  int32_t cumulative = 0;
  std::string Name;

  static AttendanceState GetState(int32_t attendanceDay, int32_t slotDay, const std::vector<int32_t>& claimed) {
    return AttendanceDetail::GetState(attendanceDay, slotDay, claimed);
  }
  bool IsAllReceiveMainRewards() const;
  bool IsAllReceiveSubRewards() const;
  bool IsAllReceiveRewards() const { return IsAllReceiveMainRewards() && IsAllReceiveSubRewards(); }

  bool UpdateBy(const std::shared_ptr<Source::Packet::sAttendance>& source) override;
};

class OnReceiveAttendanceReward : public TargetOf<Source::Packet::ReceiveAttendanceReward> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnReceiveAttendanceReward";
  static constexpr int32_t SUB_REWARD_INDEX = 10000;
  std::vector<int32_t> rewardIndexList;
  std::vector<int32_t> subRewardIndexList;
  bool IsAllReceiveSubRewards = false;
  bool IsAllReceiveMainRewards = false;
  bool IsAllReceiveRewards() const { return IsAllReceiveSubRewards && IsAllReceiveMainRewards; }
  static AttendanceDetail::AttendanceState GetState(int32_t attendanceDay, int32_t slotDay,
                                                    const std::vector<int32_t>& claimed) {
    return AttendanceDetail::GetState(attendanceDay, slotDay, claimed);
  }
  // Shows the all-claimed toast when this claim took the last open slot.
  bool UpdateBy(const std::shared_ptr<Source::Packet::ReceiveAttendanceReward>& source) override;
};

class AttendancecheckNotify : public TargetOf<Source::Packet::OnAttendancecheckNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.AttendancecheckNotify";
  int32_t check_day = 0;
  int32_t check_week = 0;
  // 0: today's check-in reward can be claimed; received until the first check.
  int32_t reward_flag = 1;
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnAttendancecheckNotify>& source) override;
};

class AttendanceRewardNotify : public TargetOf<Source::Packet::OnAttendanceRewardNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.AttendanceRewardNotify";
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnAttendanceRewardNotify>&) override { return true; }
};

class WelcomeRewardNotify : public TargetOf<Source::Packet::OnWelcomeRewardNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.WelcomeRewardNotify";
  int32_t CheckDay = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnWelcomeRewardNotify>& source) override;
};

class OnRewardWelcomeCheck : public TargetOf<Source::Packet::RewardWelcomeCheck> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRewardWelcomeCheck";
  std::shared_ptr<Source::Packet::RewardWelcomeCheck> Source;
  bool UpdateBy(const std::shared_ptr<Source::Packet::RewardWelcomeCheck>& source) override;
};

}  // namespace Zov::Data::Target
