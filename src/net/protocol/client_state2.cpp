#include "net/protocol/client_state2.h"

namespace Zov::Net::Web::Protocol::ClientState {

// The guild category holds no guild state yet.
bool IsGuildMaster() { return false; }
bool GuildHasPermission(const std::string&) { return false; }
std::shared_ptr<Zov::Data::Source::Packet::Guild> GuildCopy() { return nullptr; }
int32_t MyGuildId() { return 0; }
std::vector<Zov::Data::Source::Packet::AccountSummary>* HeldGuildMembers() { return nullptr; }
void EmptyGuildStateOnLeave() {}
std::shared_ptr<Zov::Data::Source::Packet::sAttendance> AttendanceCopy(
    std::shared_ptr<Zov::Data::Source::Packet::AttendanceConsecutive>) {
  return nullptr;
}
std::shared_ptr<Zov::Data::Source::Packet::FriendInvite> FriendInviteCopy(
    std::shared_ptr<Zov::Data::Source::Packet::FriendInfo>) {
  return nullptr;
}
std::vector<Zov::Data::Source::Packet::GuildSupportData>* HeldGuildSupportList() { return nullptr; }

}  // namespace Zov::Net::Web::Protocol::ClientState
