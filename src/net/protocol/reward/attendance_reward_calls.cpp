/*
 * Expands the definition macro for each attendance, invitation and daily mission call, and handles
 * the two answers that update a held record. Both handlers ask ClientState for a copy made with
 * the answer's data, and log and post nothing when none is held.
 */
#include "net/protocol/reward/attendance_reward_calls.h"

#include "core/util/logs.h"
#include "net/protocol/client_state2.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(attendancecheck)
ZOV_WEB_DEFINE(attendancereward)
ZOV_WEB_DEFINE(RewardCustomAttendanceCheck)
ZOV_WEB_DEFINE(RewardCustomAttendanceReward)
ZOV_WEB_DEFINE(LobbyCheck)
ZOV_WEB_DEFINE(RewardInvitationCheck)
ZOV_WEB_DEFINE(RewardInvitationGetOwner)
ZOV_WEB_DEFINE(RewardInvitationGetReward)
ZOV_WEB_DEFINE(RewardInvitationMission)
ZOV_WEB_DEFINE(RewardInvitationRegister)
ZOV_WEB_DEFINE(RewardInvitationReward)
ZOV_WEB_DEFINE(DailymissionSocial)
ZOV_WEB_DEFINE(DailymissionPointReward)
ZOV_WEB_DEFINE(DailymissionReward)

void RewardCustomAttendanceReward::OnSuccess() {
  const Response& r = *Receive;
  auto attendance = ClientState::AttendanceCopy(r.my_data);
  if (!attendance) {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no attendance is held; nothing posted", Name());
    return;
  }
  std::vector<Packet::Item> items;
  for (const auto& entry : r.attendance) items.push_back(entry.second);
  // The attendance must be non-null here, since the last record reads its fields; the early return
  // above ensures that.
  Post({New<Packet::Items>(items), attendance, New<Packet::NotifyReceiveItems>(items),
        New<Packet::ReceiveAttendanceReward>(attendance->my_data, attendance->attendance)});
}

void RewardInvitationRegister::OnSuccess() {
  // Only mentor_info is taken from the answer; the invitation's other data comes from the held
  // record.
  auto invite = ClientState::FriendInviteCopy(Receive->mentor_info);
  if (!invite) {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no friend invitation is held; nothing posted", Name());
    return;
  }
  Post({invite});
}

}  // namespace Zov::Net::Web::Protocol
