#pragma once
// What the catalogue's constructors and handlers read or change of the client
// state that the data store's categories hold. Each operation names the
// category member it stands for. Until that category holds the state, a read
// answers "not held" and a change does nothing; the calls then behave as the
// design says for state the client does not hold.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/records/mail_records.h"
#include "data/records/mission_records.h"
#include "data/records/task_records.h"

namespace Zov::Data::Target {
enum class GuildPermission : int32_t;
}  // namespace Zov::Data::Target
namespace Zov::Data::Source::Packet {
struct AccountExtraInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Net::Web::Protocol::ClientState {

// Zov.Data.Manager.Common captain list: the level and experience of a held captain.
struct HeldHero {
  int32_t level = 0;
  int32_t exp = 0;
};
std::optional<HeldHero> FindHero(const std::string& heroId);

// Zov.Data.Manager.Common Gacha: the cool-down the client holds now.
struct HeldGacha {
  int64_t coolStart = 0;
  int64_t coolEnd = 0;
};
HeldGacha Gacha();

// Zov.Data.Manager.Common chat messages: the prev_index of the chat group of a
// message type, when the client holds that group.
std::optional<int64_t> ChatGroupPrevIndex(int32_t messageType);
// Zov.Data.Manager.Common chat messages: empties the group of that name ("guild").
void ClearChatGroup(const std::string& group);

// Zov.Data.Manager.Guild.GuildSupport: empties the support list the target
// holds, in place, and answers it (now empty).
std::vector<Zov::Data::Source::Packet::GuildSupportData> EmptyGuildSupportList();
// Zov.Data.Manager.Field.GuildFlags.ClearAllFlags.
void ClearAllGuildFlags();
// ExtensionGuildMission.ToSourceGuildInfo of Zov.Data.Manager.Guild.GuildMission:
// a new record with the quest state the client holds.
std::shared_ptr<Zov::Data::Source::Packet::GuildMissionInfo> GuildMissionCopy();

// Zov.Data.Manager.Common.AccountExtraInfo: a new record with the values the
// client holds; null when none is held.
std::shared_ptr<Zov::Data::Source::Packet::AccountExtraInfo> AccountExtraInfoCopy();

// Zov.Data.Manager.Task: sets the guild support id of a held task; false when
// the task is not held.
bool SetTaskSupportId(const std::string& taskId, int64_t supportId);
// Zov.Data.Manager.Task.Register / Unregister / Get(...) marked completed.
void RegisterTask(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task);
void UnregisterTask(const std::string& taskId);
void CompleteTask(const std::string& taskId);

// Zov.Data.Manager.Council.CouncilInfo: a new council record copied from the
// one held for the sector (the record's copy rule); null, with an error line,
// when none is held.
std::shared_ptr<Zov::Data::Source::Packet::CouncilInfo> CouncilCopy(int64_t serverId);
// Zov.Data.Manager.Council.CouncilLogList: empties the log held for a sector,
// in place; nothing when none is held.
void ClearCouncilLog(int64_t serverId);

// Zov.Data.Manager.Chapter.ChapterInfo.SetRewardMissionKeyList: appends keys.
void AppendChapterRewardMissionKeys(const std::vector<int32_t>& keys);

// Zov.Data.Manager.Event dark-zone state (normal or deep): the enemy of the
// target list with this account id, as shown when an attack is sent.
struct DarkZoneEnemy {
  std::string guildShortName;
  std::string nickname;
  std::string profileImage;
};
std::optional<DarkZoneEnemy> FindDarkZoneEnemy(bool deep, const std::string& accountId);

// Zov.Data.Manager.Guild.IsGuildMaster.
bool IsGuildMaster();
// Zov.Data.Target.Guild.HasPermission of Zov.Data.Manager.Guild.GuildData;
// false, without asking, when the player is in no guild.
bool GuildHasPermission(Zov::Data::Target::GuildPermission permission);
// A new guild record copied field by field from Zov.Data.Manager.Guild.
// GuildData (the target's own values); null when no guild is held.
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
