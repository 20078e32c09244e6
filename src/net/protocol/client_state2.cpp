#include "net/protocol/client_state2.h"

#include <memory>
#include <utility>

#include "data/state/progress/attendance_info.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"

namespace Zov::Net::Web::Protocol::ClientState {

// The guild category holds no guild state yet.
bool IsGuildMaster() { return false; }
bool GuildHasPermission(const std::string&) { return false; }
std::shared_ptr<Zov::Data::Source::Packet::Guild> GuildCopy() { return nullptr; }
int32_t MyGuildId() { return 0; }
std::vector<Zov::Data::Source::Packet::AccountSummary>* HeldGuildMembers() { return nullptr; }
void EmptyGuildStateOnLeave() {}
std::shared_ptr<Zov::Data::Source::Packet::sAttendance> AttendanceCopy(
    std::shared_ptr<Zov::Data::Source::Packet::AttendanceConsecutive> myData) {
  const auto held = Zov::Data::Manager::Mission::AttendanceInfo();
  if (!held) return nullptr;
  return Zov::Data::Manager::ToSourceAttendanceInfo(*held, std::move(myData));
}
std::shared_ptr<Zov::Data::Source::Packet::FriendInvite> FriendInviteCopy(
    std::shared_ptr<Zov::Data::Source::Packet::FriendInfo> mentor) {
  const auto held = Zov::Data::Manager::Mission::FriendInviteInfo();
  if (!held) return nullptr;
  return std::make_shared<Zov::Data::Source::Packet::FriendInvite>(
      held->InvitationCode, held->InvitationList, std::move(mentor), held->RewardAlarmList,
      held->invite_gain_reward_step);
}
std::vector<Zov::Data::Source::Packet::GuildSupportData>* HeldGuildSupportList() { return nullptr; }

}  // namespace Zov::Net::Web::Protocol::ClientState
