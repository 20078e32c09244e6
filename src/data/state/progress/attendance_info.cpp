/*
 * Turns attendance records into day counts, claimed-slot lists and all-claimed answers. Both the
 * board target and the reward answer send their claimed days through Split and then ask
 * AllMainClaimed and AllSubClaimed, so the two judge a board by the same rules. The board target
 * works its answers out on each call, whereas the reward answer stores them as flags during the
 * update and may show a toast.
 */
#include "data/state/progress/attendance_info.h"

#include <algorithm>

#include "core/ui/ui_seam.h"
#include "core/util/text/text_parser.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;

namespace AttendanceDetail {

AttendanceState GetState(int32_t attendanceDay, int32_t slotDay, const std::vector<int32_t>& claimed) {
  // The claim is checked first, so a claimed slot reads Complete even when its day lies beyond
  // attendanceDay. Unclaimed, slot 3 is Enable on day 3 and Disable on day 2.
  if (std::find(claimed.begin(), claimed.end(), slotDay) != claimed.end()) return AttendanceState::Complete;
  return attendanceDay >= slotDay ? AttendanceState::Enable : AttendanceState::Disable;
}

void Split(const std::vector<int32_t>& claimed, std::vector<int32_t>& main, std::vector<int32_t>& sub) {
  // Both outputs are emptied before claimed is read, so claimed must not be the same vector as
  // either of them.
  main.clear();
  sub.clear();
  for (const int32_t value : claimed) {
    // The comparison is strict: 10000 itself stays a main slot, while 10003 becomes sub slot 3.
    if (value > AttendanceInfo::SUB_REWARD_INDEX) {
      sub.push_back(value - AttendanceInfo::SUB_REWARD_INDEX);
    } else {
      main.push_back(value);
    }
  }
}

namespace {
// A slot that is reached but unclaimed makes this false; an empty slot list gives true.
bool AllComplete(const std::vector<P::AttendanceReward>& slots, int32_t day, const std::vector<int32_t>& claimed) {
  return std::all_of(slots.begin(), slots.end(), [&](const P::AttendanceReward& slot) {
    return GetState(day, slot.day_count, claimed) == AttendanceState::Complete;
  });
}
}  // namespace

bool AllMainClaimed(const P::Attendance* board, int32_t cumulative, const std::vector<int32_t>& main) {
  return !board || AllComplete(board->main_reward_list, cumulative, main);
}

bool AllSubClaimed(const P::Attendance* board, int32_t maxConsecutive, int32_t cumulative,
                   const std::vector<int32_t>& sub) {
  if (!board) return true;
  switch (board->sub_reward_type) {
    case 0: return true;
    case 1: return AllComplete(board->sub_reward_list, maxConsecutive, sub);
    case 2: return AllComplete(board->sub_reward_list, cumulative, sub);
    default: return false;
  }
}

}  // namespace AttendanceDetail

bool AttendanceInfo::IsAllReceiveMainRewards() const {
  return AttendanceDetail::AllMainClaimed(attendance.get(), cumulative, reward_index_list);
}

bool AttendanceInfo::IsAllReceiveSubRewards() const {
  return AttendanceDetail::AllSubClaimed(attendance.get(), max_consecutive, cumulative, sub_reward_index_list);
}

bool AttendanceInfo::UpdateBy(const std::shared_ptr<P::sAttendance>& source) {
  if (!source) return false;
  attendance = source->attendance;
  Name = attendance ? Utility::TextParser::TextParser::ParseParam(attendance->name, nullptr, false).Text : std::string();
  my_data = source->my_data;
  if (my_data) {
    cumulative = my_data->cumulative;
    consecutive = my_data->consecutive;
    max_consecutive = my_data->max_consecutive;
    AttendanceDetail::Split(my_data->reward_index_list, reward_index_list, sub_reward_index_list);
  }
  return true;
}

bool OnReceiveAttendanceReward::UpdateBy(const std::shared_ptr<P::ReceiveAttendanceReward>& source) {
  if (!source) return false;
  // An answer without MyData reads as nothing claimed. Being static, kNone can be bound by the
  // reference below without a copy.
  static const P::AttendanceConsecutive kNone;
  const auto& days = source->MyData ? *source->MyData : kNone;
  // The split must come before the two checks, which read the lists it fills.
  AttendanceDetail::Split(days.reward_index_list, rewardIndexList, subRewardIndexList);
  const auto* board = source->AttendanceData.get();
  IsAllReceiveSubRewards = AttendanceDetail::AllSubClaimed(board, days.max_consecutive, days.cumulative, subRewardIndexList);
  IsAllReceiveMainRewards = AttendanceDetail::AllMainClaimed(board, days.cumulative, rewardIndexList);
  if (IsAllReceiveRewards()) UI::ShowToastMessage(Extension::ToLocalize(105732));
  return true;
}

bool AttendancecheckNotify::UpdateBy(const std::shared_ptr<P::OnAttendancecheckNotify>& source) {
  if (!source) return false;
  check_day = source->check_day;
  check_week = source->check_week;
  reward_flag = source->reward_flag;
  return true;
}

bool WelcomeRewardNotify::UpdateBy(const std::shared_ptr<P::OnWelcomeRewardNotify>& source) {
  if (!source) return false;
  CheckDay = source->CheckDay;
  return true;
}

bool OnRewardWelcomeCheck::UpdateBy(const std::shared_ptr<P::RewardWelcomeCheck>& source) {
  if (!source) return false;
  // Shares the record itself rather than copying its fields, so the record lives at least as long
  // as this target holds it.
  Source = source;
  return true;
}

}  // namespace Zov::Data::Target
