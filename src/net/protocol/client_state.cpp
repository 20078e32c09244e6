/*
 * Gives the web calls their access to the state held in the data store's categories. Nothing is
 * kept here between calls: a target is fetched from Zov::Data::Manager whenever it is needed, and
 * a missing one turns into an empty, default or false answer, or into no change. Results come in
 * two kinds that must not be confused: copies, which a caller may alter without touching the
 * store, and raw pointers into held lists, through which a caller edits the store itself.
 */
#include "net/protocol/client_state.h"

#include <memory>
#include <utility>

#include "data/state/base/field_entities.h"
#include "data/state/base/task_data.h"
#include "data/state/commander/common_targets.h"
#include "data/state/progress/attendance_info.h"
#include "data/state/progress/event_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/social/chat_state.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/store/categories/event.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"

namespace Zov::Net::Web::Protocol::ClientState {

// A hero that is in the list but not yet acquired counts as not held, just like an unknown key or
// a missing record. A result therefore always carries the record's own level and exp, never the
// zero defaults of HeldHero standing in for a missing hero.
std::optional<HeldHero> FindHero(const std::string& heroId) {
  const auto list = Zov::Data::Manager::Common::HeroList();
  if (!list) return std::nullopt;
  const auto hero = list->GetHeroByHeroBaseKey(heroId);
  if (!hero || !hero->IsAccquired() || !hero->Record()) return std::nullopt;
  return HeldHero{hero->Record()->level, hero->Record()->exp};
}
// Unlike the optional reads, a missing target comes back as a HeldGacha with both times 0, so a
// caller cannot tell it from a held one whose times are 0.
HeldGacha Gacha() {
  const auto gacha = Zov::Data::Manager::Common::Gacha();
  if (!gacha) return {};
  return {gacha->GachaStartTime, gacha->GachaEndTime};
}
std::optional<int64_t> ChatGroupPrevIndex(int32_t messageType) {
  const auto chat = Zov::Data::Manager::Common::ChatMessages();
  const auto group = chat ? chat->GetMessageGroupsByMessageType(
                                static_cast<Zov::Data::Target::DataChat::MessageType>(messageType))
                          : nullptr;
  // Covers both a missing chat target and a type without a group. The optional keeps these apart
  // from a held group whose index is 0.
  if (!group) return std::nullopt;
  return group->PrevIndex();
}
void ClearChatGroup(const std::string& group) {
  if (const auto chat = Zov::Data::Manager::Common::ChatMessages()) chat->ClearMessageGroup(group);
}

std::vector<Zov::Data::Source::Packet::GuildSupportData> EmptyGuildSupportList() {
  const auto support = Zov::Data::Manager::Guild::GuildSupport();
  if (!support) return {};
  support->guildSupportList.clear();
  // Returned by value, so the caller gets its own empty vector and filling it does not refill the
  // held list. HeldGuildSupportList gives access to the held one.
  return support->guildSupportList;
}
void ClearAllGuildFlags() {
  if (const auto flags = Zov::Data::Manager::Field::GuildFlags()) flags->ClearAllFlags();
}
// Never returns null: without a target or a source record the caller gets a default-constructed
// record. AccountExtraInfoCopy answers null in the same situation, so only its callers need a null
// check.
std::shared_ptr<Zov::Data::Source::Packet::GuildMissionInfo> GuildMissionCopy() {
  const auto target = Zov::Data::Manager::Guild::GuildMission();
  if (target && target->Source) return std::make_shared<Zov::Data::Source::Packet::GuildMissionInfo>(*target->Source);
  return std::make_shared<Zov::Data::Source::Packet::GuildMissionInfo>();
}

std::shared_ptr<Zov::Data::Source::Packet::AccountExtraInfo> AccountExtraInfoCopy() {
  const auto target = Zov::Data::Manager::Common::AccountExtraInfo();
  if (!target || !target->Source) return nullptr;
  return std::make_shared<Zov::Data::Source::Packet::AccountExtraInfo>(*target->Source);
}

bool SetTaskSupportId(const std::string& taskId, int64_t supportId) {
  const auto task = Zov::Data::Manager::Task::Get(taskId);
  // Both conditions are tested before anything is written, so false means that neither the record
  // nor the task was changed.
  if (!task || !task->Record()) return false;
  task->Record()->support_id = supportId;
  // The task's own copy too, so that help is not offered again for it.
  task->support_id = supportId;
  return true;
}
void RegisterTask(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task) {
  if (task) Zov::Data::Manager::Task::Register(task);
}
void UnregisterTask(const std::string& taskId) { Zov::Data::Manager::Task::Unregister(taskId); }
// Only marks the task; it stays registered until UnregisterTask is called for it. An id that is
// not held is ignored.
void CompleteTask(const std::string& taskId) {
  if (auto task = Zov::Data::Manager::Task::Get(taskId)) task->SetIsCompleted(true);
}

namespace {
// The councils the council category holds, by sector.
struct HeldCouncils : Zov::Data::Source::Packet::CouncilInfo::IClientState {
  std::shared_ptr<const Zov::Data::Source::Packet::CouncilInfo> Get(int64_t serverId) const override {
    const auto target = Zov::Data::Manager::Council::CouncilInfo();
    if (!target) return nullptr;
    const auto it = target->Infos.find(serverId);
    return it == target->Infos.end() ? nullptr : it->second;
  }
};
}  // namespace

std::shared_ptr<Zov::Data::Source::Packet::CouncilInfo> CouncilCopy(int64_t serverId) {
  return Zov::Data::Source::Packet::CouncilInfo::FromClientState(HeldCouncils{}, serverId);
}
void ClearCouncilLog(int64_t serverId) {
  const auto logs = Zov::Data::Manager::Council::CouncilLogList();
  // The result of Get is dereferenced unchecked, so HasLog has to come first.
  if (logs && logs->HasLog(serverId)) logs->Get(serverId)->clear();
}

void AppendChapterRewardMissionKeys(const std::vector<int32_t>& keys) {
  if (const auto chapter = Zov::Data::Manager::Chapter::ChapterInfo()) chapter->SetRewardMissionKeyList(keys);
}

std::optional<DarkZoneEnemy> FindDarkZoneEnemy(bool deep, const std::string& accountId) {
  // Declared outside the branches so that one check below serves both zones. Only the zone chosen
  // by deep is searched: an account present only in the normal zone is not found when deep is
  // true.
  Zov::Data::Target::BaseEventStructureForDarkZoneData::TargetPtr enemy;
  if (deep) {
    if (const auto zone = Zov::Data::Manager::Event::EventStructureForDarkZoneDeepData()) enemy = zone->GetTargetData(accountId);
  } else {
    if (const auto zone = Zov::Data::Manager::Event::EventStructureForDarkZoneData()) enemy = zone->GetTargetData(accountId);
  }
  if (!enemy) return std::nullopt;
  // The values are matched to DarkZoneEnemy by position. All three members are strings, so a
  // swapped order would still compile and show the wrong text.
  return DarkZoneEnemy{enemy->guild_short_name, enemy->UserOrNPCName(), enemy->profile_image};
}

bool IsGuildMaster() { return Zov::Data::Manager::Guild::IsGuildMaster(); }
bool GuildHasPermission(Zov::Data::Target::GuildPermission permission) {
  // Outside a guild there is nothing to hold: no permission, and no complaint about missing masks.
  if (!Zov::Data::Manager::Guild::IsGuildJoined()) return false;
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  // Being joined does not prove that the guild data has arrived, so a null target also answers
  // false.
  return guild && guild->HasPermission(permission);
}
std::shared_ptr<Zov::Data::Source::Packet::Guild> GuildCopy() {
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  // The conditional yields a temporary, which the const reference keeps alive until the function
  // returns.
  const auto& held = guild ? guild->Last<Zov::Data::Source::Packet::Guild>() : nullptr;
  if (!held) return nullptr;
  // Every field is the target's own value, not that of the record it last
  // took: the target is what the client shows now, and the copy is posted
  // back as the guild, so a value changed on the target since must survive.
  auto copy = std::make_shared<Zov::Data::Source::Packet::Guild>(*held);
  // Has to follow the copy, since it overwrites what came from the last record. If that record has
  // 3 in a field and the target now has 5, the copy ends up with 5.
  guild->WriteFields(*copy);
  return copy;
}
int32_t MyGuildId() {
  const auto guild = Zov::Data::Manager::Guild::MyGuild();
  return guild ? guild->guild_id : 0;
}
// The pointer leads into the target and owns nothing. It is valid only as long as the target
// lives, so use it at once and fetch it again next time instead of storing it.
std::vector<std::shared_ptr<Zov::Data::Source::Packet::AccountSummary>>* HeldGuildMembers() {
  const auto members = Zov::Data::Manager::Guild::GuildMemberList();
  return members ? &members->user_list : nullptr;
}
void EmptyGuildStateOnLeave() {
  using Zov::Data::IAbilityContainerExtension;
  using G = Zov::Data::Manager::Guild;
  const auto research = G::GuildResearch();
  const auto members = G::GuildMemberList();
  const auto buildings = G::GuildBuildingList();
  const auto planets = G::GuildOccupationPlanetList();
  // The cached values need calls of their own, because emptying user_list below is a plain vector
  // clear that cannot reach them. Each target is tested separately, so one that is missing does
  // not stop the others from being emptied.
  if (research) IAbilityContainerExtension::ClearCachedAbilityValue(research.get());
  if (members) IAbilityContainerExtension::ClearCachedAbilityValue(members.get());
  if (buildings) IAbilityContainerExtension::ClearCachedAbilityValue(buildings.get());
  if (planets) IAbilityContainerExtension::ClearCachedAbilityValue(planets.get());
  // Clearing in place keeps the target and its vector, so a pointer from HeldGuildMembers now sees
  // an empty list. The shared member records themselves live on wherever else they are referenced.
  if (members) members->user_list.clear();
  if (planets) planets->planet_key_list.clear();
  // The research and buildings were the old guild's: emptied in place like the lists above.
  if (research) research->guildResearchList.clear();
  if (buildings) buildings->building_list.clear();
  if (const auto support = G::GuildSupport()) support->guildSupportList.clear();
}
// The board comes from the store and the progress from the caller. myData is taken by value and
// moved on without a null check here; when no board is held it is simply dropped.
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
  return Zov::Data::Manager::ToSourceFriendInviteData(*held, std::move(mentor));
}
// Changes made through this pointer reach the store directly, and the lifetime rule of
// HeldGuildMembers applies here too.
std::vector<Zov::Data::Source::Packet::GuildSupportData>* HeldGuildSupportList() {
  const auto support = Zov::Data::Manager::Guild::GuildSupport();
  return support ? &support->guildSupportList : nullptr;
}

}  // namespace Zov::Net::Web::Protocol::ClientState
