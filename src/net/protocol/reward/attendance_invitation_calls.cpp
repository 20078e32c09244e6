/*
 * Groups the attendance, invitation and daily mission calls under one registration name and
 * defines the handlers that need more than the answer. Two of them merge the answer into a record
 * held by ClientState; the two daily mission handlers look up the received items in a table by the
 * id that was sent.
 */
#include "net/protocol/reward/attendance_invitation_calls.h"

#include "core/util/debug/logs.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterAttendanceAndInvitationCalls,
              attendancecheck,
              attendancereward,
              RewardCustomAttendanceCheck,
              RewardCustomAttendanceReward,
              LobbyCheck,
              RewardInvitationCheck,
              RewardInvitationGetOwner,
              RewardInvitationGetReward,
              RewardInvitationMission,
              RewardInvitationRegister,
              RewardInvitationReward,
              DailymissionSocial,
              DailymissionPointReward,
              DailymissionReward)

void RewardCustomAttendanceReward::OnSuccess() {
  const Response& r = *Receive;
  std::vector<Packet::Item> items;
  // Only the dictionary's values are kept; its keys play no part in the posted items.
  for (const auto& entry : r.attendance) items.push_back(entry.second);
  // The items were received whether or not an attendance is held to copy;
  // only the attendance records need the held one.
  auto attendance = ClientState::AttendanceCopy(r.my_data);
  Ptr<Packet::ReceiveAttendanceReward> received;
  if (attendance) {
    received = New<Packet::ReceiveAttendanceReward>(attendance->my_data, attendance->attendance);
  } else {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no attendance is held; no attendance posted", Name());
  }
  // Without a held attendance, the second and fourth entries are null while both item records
  // still go out.
  Post({New<Packet::Items>(items), attendance, New<Packet::NotifyReceiveItems>(items), received});
}

void RewardInvitationRegister::OnSuccess() {
  auto invite = ClientState::FriendInviteCopy(Receive->mentor_info);
  if (!invite) {
    Zov::Utility::Log::Logs::LogErrorFormat("{0}.OnSuccess: no friend invitation is held; nothing posted", Name());
    return;
  }
  Post({invite});
}

void DailymissionPointReward::OnSuccess() {
  const Response& r = *Receive;
  Ptr<Packet::NotifyReceiveItems> received;
  // The answer does not name the rewarded id, so it is read back from the request: 12 was sent as
  // the text "12" and finds row 12. A missing id becomes empty text, and without a number or a row
  // the notice stays null.
  if (auto id = ParseInt32(Send.daily_mission_reward_id.value_or(""))) {
    if (const auto* row = Zov::Table::Manager::mission_daily_reward.GetItem(*id)) {
      received = New<Packet::NotifyReceiveItems>(row->REWARD_GROUP, row->R1, row->R2, row->R3, row->R4);
    }
  }
  Post({r.resources, New<Packet::Items>(r.reward), New<Packet::DailyMissionData>(r.daily_mission, r.daily_mission_reward),
        received});
}

void DailymissionReward::OnSuccess() {
  const Response& r = *Receive;
  Ptr<Packet::NotifyReceiveItems> received;
  if (auto id = ParseInt32(Send.mission_id.value_or(""))) {
    if (const auto* row = Zov::Table::Manager::mission_daily.GetItem(*id)) {
      // The empty item list stands where the point reward passes its reward group, so this notice
      // is built from the row's four amounts alone.
      received = New<Packet::NotifyReceiveItems>(std::vector<Packet::Item>{}, row->R1, row->R2, row->R3, row->R4);
    }
  }
  Post({r.resources, New<Packet::DailyMissionData>(r.daily_mission, r.daily_mission_reward), received});
}

}  // namespace Zov::Net::Web::Protocol
