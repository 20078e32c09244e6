/*
 * Lets state code call features it does not link to directly, through one shared struct of
 * replaceable functions. Each free function here forwards its arguments to one member of that
 * struct and hands back the answer, if there is one. The struct is looked up again on every call,
 * so a function installed later serves the next call. The listing at the end names the struct's
 * members for the start-up check, and it has to be kept in step with the struct by hand.
 */
#include "data/state/state_seams.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data {

// The holder is a function-local static, so it is built on the first call and code running during
// static initialisation can already reach it. The reference is mutable: installing a function
// through it changes what every wrapper below calls.
StateSeams& StateSeamsOf() {
  static Engine::ResettableStatic<StateSeams> seams("Zov.Data.StateSeams");
  return *seams;
}

// Forwards to UpdateSourceData, so search for that name to find what receives the records. The
// whole vector goes over in one call, in the caller's order.
void PostToStore(const std::vector<std::shared_ptr<ISourceData>>& records) {
  ZOV_CALL_SEAM(StateSeamsOf().UpdateSourceData, records);
}

int32_t UniqueModuleLevel(EModuleType type) {
  return ZOV_CALL_SEAM(StateSeamsOf().UniqueModuleLevel, type);
}

// Answers a list of levels for a type and a resource, where UniqueModuleLevel answers a single
// number for a type alone.
std::vector<int32_t> ModuleLevels(EModuleType type, EResourceType resource) {
  return ZOV_CALL_SEAM(StateSeamsOf().ModuleLevels, type, resource);
}

std::vector<ETaskType> ModuleTaskTypes(const std::string& moduleId) {
  return ZOV_CALL_SEAM(StateSeamsOf().ModuleTaskTypes, moduleId);
}

void PlaySoundUI(int32_t soundKey) {
  ZOV_CALL_SEAM(StateSeamsOf().PlaySoundUI, soundKey);
}

// The trigger reports are separate functions, each with its own seam. bool and int32_t convert to
// each other silently, so a value passed to the wrong report still compiles.
void ReportTriggerLevel(const std::string& target, int32_t level) {
  ZOV_CALL_SEAM(StateSeamsOf().ReportTriggerLevel, target, level);
}

void ReportTriggerActivated(const std::string& target, bool activated) {
  ZOV_CALL_SEAM(StateSeamsOf().ReportTriggerActivated, target, activated);
}

void ReportTriggerMissionState(const std::string& target, int32_t state) {
  ZOV_CALL_SEAM(StateSeamsOf().ReportTriggerMissionState, target, state);
}

// Both arguments are plain numbers, so swapping them compiles; the type goes first.
void RunShortcut(int32_t type, int32_t value) {
  ZOV_CALL_SEAM(StateSeamsOf().RunShortcut, type, value);
}

// The pointer is returned by value, so the caller shares ownership and the object lives at least
// as long as the caller holds it. Ask again rather than store it, because a later call may answer
// another object.
std::shared_ptr<Target::Missions> CurrentMissions() {
  return ZOV_CALL_SEAM(StateSeamsOf().CurrentMissions);
}

std::shared_ptr<Target::EventAlarm> CurrentEventAlarm() {
  return ZOV_CALL_SEAM(StateSeamsOf().CurrentEventAlarm);
}

// Like the other Send functions here, it returns nothing, so a caller cannot learn from the call
// whether or when an answer came.
void SendEventLobbyGet() {
  ZOV_CALL_SEAM(StateSeamsOf().SendEventLobbyGet);
}

void SendOnlineRewardCheck() {
  ZOV_CALL_SEAM(StateSeamsOf().SendOnlineRewardCheck);
}

void SendOccupationPlanetWarStatus() {
  ZOV_CALL_SEAM(StateSeamsOf().SendOccupationPlanetWarStatus);
}

// The type is spelled EveneCenter and the seam CurrentEventCenter, so a search for one spelling
// misses the other.
std::shared_ptr<Target::EveneCenter> CurrentEventCenter() {
  return ZOV_CALL_SEAM(StateSeamsOf().CurrentEventCenter);
}

void SendSectorAchievementCheck() {
  ZOV_CALL_SEAM(StateSeamsOf().SendSectorAchievementCheck);
}

// Uses a different seam from InventoryItemCount below, though the signatures match; installing one
// does not supply the other.
int32_t ItemCount(int64_t itemId) {
  return ZOV_CALL_SEAM(StateSeamsOf().ItemCount, itemId);
}

bool IsRewardableSectorMission(int32_t missionId) {
  return ZOV_CALL_SEAM(StateSeamsOf().IsRewardableSectorMission, missionId);
}

void AddOrderedProcess(const std::string& process) {
  ZOV_CALL_SEAM(StateSeamsOf().AddOrderedProcess, process);
}

int32_t VipGrade() {
  return ZOV_CALL_SEAM(StateSeamsOf().VipGrade);
}

int32_t MyGuildRank() {
  return ZOV_CALL_SEAM(StateSeamsOf().MyGuildRank);
}

void ClearVipBuffAbilityCache() {
  ZOV_CALL_SEAM(StateSeamsOf().ClearVipBuffAbilityCache);
}

// The Held functions drop that prefix in the seam's name: this one calls HeroList, and the next
// two call HeroInventory and SectorAchievementHistory.
std::shared_ptr<Target::DataHero::HeroList> HeldHeroList() { return ZOV_CALL_SEAM(StateSeamsOf().HeroList); }

std::shared_ptr<Target::HeroInventory> HeldHeroInventory() { return ZOV_CALL_SEAM(StateSeamsOf().HeroInventory); }

std::shared_ptr<Target::TargetSectorAchievementHistory> HeldSectorAchievementHistory() {
  return ZOV_CALL_SEAM(StateSeamsOf().SectorAchievementHistory);
}

int32_t InventoryItemCount(int64_t itemId) { return ZOV_CALL_SEAM(StateSeamsOf().InventoryItemCount, itemId); }

int32_t CommanderLevel() { return ZOV_CALL_SEAM(StateSeamsOf().CommanderLevel); }

void ClearEquipmentAbilityCaches() { ZOV_CALL_SEAM(StateSeamsOf().ClearEquipmentAbilityCaches); }

void ReportTriggerOwned(const std::string& target, bool owned) {
  ZOV_CALL_SEAM(StateSeamsOf().ReportTriggerOwned, target, owned);
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// Shows the visitor one member per line. A member added to StateSeams needs a line here as well,
// otherwise the visitor is never told of it. Some members listed have no forwarding function
// above.
void ListStateSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = StateSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, UpdateSourceData);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleTypeOf);
  ZOV_SEAM_MEMBER(visitor, seams, AnnounceWorkbenchs);
  ZOV_SEAM_MEMBER(visitor, seams, GetModule);
  ZOV_SEAM_MEMBER(visitor, seams, RefreshLobbyModule);
  ZOV_SEAM_MEMBER(visitor, seams, Technology);
  ZOV_SEAM_MEMBER(visitor, seams, UniqueModuleLevel);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleLevels);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleTaskTypes);
  ZOV_SEAM_MEMBER(visitor, seams, CalculateResearchResource);
  ZOV_SEAM_MEMBER(visitor, seams, CalculateMaxStorage);
  ZOV_SEAM_MEMBER(visitor, seams, CalcConstructFreeTime);
  ZOV_SEAM_MEMBER(visitor, seams, ResourceQuantity);
  ZOV_SEAM_MEMBER(visitor, seams, ItemCountInInventory);
  ZOV_SEAM_MEMBER(visitor, seams, PlaySoundUI);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerLevel);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerActivated);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerMissionState);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcut);
  ZOV_SEAM_MEMBER(visitor, seams, AddOrderedProcess);
  ZOV_SEAM_MEMBER(visitor, seams, VipGrade);
  ZOV_SEAM_MEMBER(visitor, seams, ClearVipBuffAbilityCache);
  ZOV_SEAM_MEMBER(visitor, seams, MyGuildRank);
  ZOV_SEAM_MEMBER(visitor, seams, MyGuildName);
  ZOV_SEAM_MEMBER(visitor, seams, ApproachInfo);
  ZOV_SEAM_MEMBER(visitor, seams, CurrentMissions);
  ZOV_SEAM_MEMBER(visitor, seams, CurrentEventAlarm);
  ZOV_SEAM_MEMBER(visitor, seams, CurrentEventCenter);
  ZOV_SEAM_MEMBER(visitor, seams, ItemCount);
  ZOV_SEAM_MEMBER(visitor, seams, IsRewardableSectorMission);
  ZOV_SEAM_MEMBER(visitor, seams, GuildBattleInfo);
  ZOV_SEAM_MEMBER(visitor, seams, GuildResearchState);
  ZOV_SEAM_MEMBER(visitor, seams, RefreshModule);
  ZOV_SEAM_MEMBER(visitor, seams, ShipRepairComplete);
  ZOV_SEAM_MEMBER(visitor, seams, LaboratoryCompleteResearch);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleComplete);
  ZOV_SEAM_MEMBER(visitor, seams, IsGuildSupportAvailable);
  ZOV_SEAM_MEMBER(visitor, seams, GuildActionSupportList);
  ZOV_SEAM_MEMBER(visitor, seams, MyServerId);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerOwned);
  ZOV_SEAM_MEMBER(visitor, seams, CashGold);
  ZOV_SEAM_MEMBER(visitor, seams, UniqueModuleId);
  ZOV_SEAM_MEMBER(visitor, seams, MapEntities);
  ZOV_SEAM_MEMBER(visitor, seams, HeldShelterShips);
  ZOV_SEAM_MEMBER(visitor, seams, ShelterShipMoveOut);
  ZOV_SEAM_MEMBER(visitor, seams, Refresh);
  ZOV_SEAM_MEMBER(visitor, seams, RefreshGuild);
  ZOV_SEAM_MEMBER(visitor, seams, SendGetModule);
  ZOV_SEAM_MEMBER(visitor, seams, GetFavoriteCoordinate);
  ZOV_SEAM_MEMBER(visitor, seams, SetFavoriteCoordinate);
  ZOV_SEAM_MEMBER(visitor, seams, HeroList);
  ZOV_SEAM_MEMBER(visitor, seams, HeroInventory);
  ZOV_SEAM_MEMBER(visitor, seams, InventoryItem);
  ZOV_SEAM_MEMBER(visitor, seams, StationBuffByItem);
  ZOV_SEAM_MEMBER(visitor, seams, SectorAchievementHistory);
  ZOV_SEAM_MEMBER(visitor, seams, InventoryItemCount);
  ZOV_SEAM_MEMBER(visitor, seams, CommanderLevel);
  ZOV_SEAM_MEMBER(visitor, seams, GachaFreeCount);
  ZOV_SEAM_MEMBER(visitor, seams, ClearEquipmentAbilityCaches);
  ZOV_SEAM_MEMBER(visitor, seams, HeroGetGachaStatus);
  ZOV_SEAM_MEMBER(visitor, seams, AnnounceStoreInventory);
  ZOV_SEAM_MEMBER(visitor, seams, AnnounceStoreBuff);
  ZOV_SEAM_MEMBER(visitor, seams, SendEventLobbyGet);
  ZOV_SEAM_MEMBER(visitor, seams, SendOnlineRewardCheck);
  ZOV_SEAM_MEMBER(visitor, seams, SendOccupationPlanetWarStatus);
  ZOV_SEAM_MEMBER(visitor, seams, SendSectorAchievementCheck);
  ZOV_SEAM_MEMBER(visitor, seams, MailGetList);
  ZOV_SEAM_MEMBER(visitor, seams, GuildRecommendUser);
  ZOV_SEAM_MEMBER(visitor, seams, GuildActionResearchRemoveCooltime);
  ZOV_SEAM_MEMBER(visitor, seams, MailRemove);
  ZOV_SEAM_MEMBER(visitor, seams, MailReadAllAndReceiveItem);
}
// No code refers to this object by name; constructing it during static initialisation is its whole
// use. It passes the listing as a function pointer, so the members are read when the listing runs,
// not when the group is built. The two sizes allow a count: if the struct holds only std::function
// members of equal size, 320 bytes at 32 each make 10 members.
const Engine::SeamGroup kStateSeamsGroup("Zov::Data::StateSeamsOf()", &ListStateSeams, sizeof(StateSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data
