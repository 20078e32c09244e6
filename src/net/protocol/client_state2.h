#pragma once
// More of what the catalogue's constructors and handlers read of the client
// state (see client_state.h): the reads of the station, guild and account
// calls. When the category holds none, a read answers "not held".
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/records/mission_records.h"

namespace Zov::Data::Target {
enum class GuildPermission : int32_t;
}  // namespace Zov::Data::Target

namespace Zov::Net::Web::Protocol::ClientState {

// Zov.Data.Manager.Guild.IsGuildMaster.
bool IsGuildMaster();
// Zov.Data.Target.Guild.HasPermission of Zov.Data.Manager.Guild.GuildData;
// false, without asking, when the player is in no guild.
bool GuildHasPermission(Zov::Data::Target::GuildPermission permission);
// A new guild record copied from Zov.Data.Manager.Guild.GuildData; null when
// no guild is held.
std::shared_ptr<Zov::Data::Source::Packet::Guild> GuildCopy();

// Zov.Data.Manager.Guild.MyGuild: the player's guild id (0 without a guild).
int32_t MyGuildId();
// Zov.Data.Manager.Guild.GuildMemberList: the held member list, changed in
// place by the member calls; null when none is held.
std::vector<std::shared_ptr<Zov::Data::Source::Packet::AccountSummary>>* HeldGuildMembers();
// Zov.Data.Manager.Guild.GuildSupport: the held help-request list, changed
// in place by the help call; null when none is held.
std::vector<Zov::Data::Source::Packet::GuildSupportData>* HeldGuildSupportList();
// Zov.Data.Manager.ToSourceAttendanceInfo of Zov.Data.Manager.Mission.AttendanceInfo:
// the held attendance board with the given progress; null when none is held.
std::shared_ptr<Zov::Data::Source::Packet::sAttendance> AttendanceCopy(
    std::shared_ptr<Zov::Data::Source::Packet::AttendanceConsecutive> myData);
// Zov.Data.Manager.ToSourceFriendInviteData of Zov.Data.Manager.Mission.FriendInviteInfo:
// the held friend invitation with the given mentor; null when none is held.
std::shared_ptr<Zov::Data::Source::Packet::FriendInvite> FriendInviteCopy(
    std::shared_ptr<Zov::Data::Source::Packet::FriendInfo> mentor);
// What a guild leave empties, in place, in the guild targets: the cached
// ability sums of the research, member, building and planet lists, then the
// member, occupied-planet and help-request lists (the research and building
// targets keep only their last record, which stays).
void EmptyGuildStateOnLeave();

}  // namespace Zov::Net::Web::Protocol::ClientState
