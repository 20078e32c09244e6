/*
 * Reads guild, attendance and friend-invitation state from the data store for the web calls, and
 * empties guild state when the player leaves. Each function fetches its target from
 * Zov::Data::Manager at the time of the call and keeps nothing afterwards. Copies can be changed
 * freely, while the two list pointers lead into the store, so edits through them are edits of the
 * held state.
 */
#include "net/protocol/client_state2.h"

#include <memory>
#include <utility>

#include "data/state/progress/attendance_info.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"

namespace Zov::Net::Web::Protocol::ClientState {

bool IsGuildMaster() { return Zov::Data::Manager::Guild::IsGuildMaster(); }
bool GuildHasPermission(Zov::Data::Target::GuildPermission permission) {
  // Outside a guild there is nothing to hold: no permission, and no complaint about missing masks.
  if (!Zov::Data::Manager::Guild::IsGuildJoined()) return false;
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  // A joined guild whose data is not held yet also answers false.
  return guild && guild->HasPermission(permission);
}
std::shared_ptr<Zov::Data::Source::Packet::Guild> GuildCopy() {
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  const auto& held = guild ? guild->Last<Zov::Data::Source::Packet::Guild>() : nullptr;
  // The values are those of the record the target last took. The new object is separate from it,
  // so assigning to the copy's fields leaves the held record as it was.
  return held ? std::make_shared<Zov::Data::Source::Packet::Guild>(*held) : nullptr;
}
int32_t MyGuildId() {
  const auto guild = Zov::Data::Manager::Guild::MyGuild();
  // 0 stands for no guild, so test for it before using the result as an id.
  return guild ? guild->guild_id : 0;
}
std::vector<std::shared_ptr<Zov::Data::Source::Packet::AccountSummary>>* HeldGuildMembers() {
  const auto members = Zov::Data::Manager::Guild::GuildMemberList();
  // Points into the target without owning it; do not keep it beyond the immediate use.
  return members ? &members->user_list : nullptr;
}
void EmptyGuildStateOnLeave() {
  using Zov::Data::IAbilityContainerExtension;
  using G = Zov::Data::Manager::Guild;
  const auto research = G::GuildResearch();
  const auto members = G::GuildMemberList();
  const auto buildings = G::GuildBuildingList();
  const auto planets = G::GuildOccupationPlanetList();
  // Research and buildings lose only their cached ability values here, while members and planets
  // also have their lists emptied below. Every target is tested by itself, so a missing one does
  // not block the rest.
  if (research) IAbilityContainerExtension::ClearCachedAbilityValue(research.get());
  if (members) IAbilityContainerExtension::ClearCachedAbilityValue(members.get());
  if (buildings) IAbilityContainerExtension::ClearCachedAbilityValue(buildings.get());
  if (planets) IAbilityContainerExtension::ClearCachedAbilityValue(planets.get());
  if (members) members->user_list.clear();
  if (planets) planets->planet_key_list.clear();
  if (const auto support = G::GuildSupport()) support->guildSupportList.clear();
}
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
  // The constructor takes its arguments by position. Everything except the mentor comes from the
  // held target, and mentor may be null as far as this function is concerned.
  return std::make_shared<Zov::Data::Source::Packet::FriendInvite>(
      held->InvitationCode, held->InvitationList, std::move(mentor), held->RewardAlarmList,
      held->invite_gain_reward_step);
}
std::vector<Zov::Data::Source::Packet::GuildSupportData>* HeldGuildSupportList() {
  const auto support = Zov::Data::Manager::Guild::GuildSupport();
  return support ? &support->guildSupportList : nullptr;
}

}  // namespace Zov::Net::Web::Protocol::ClientState
