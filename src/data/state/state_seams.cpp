#include "data/state/state_seams.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data {

StateSeams& StateSeamsOf() {
  static Engine::ResettableStatic<StateSeams> seams("Zov.Data.StateSeams");
  return *seams;
}

void PostToStore(const std::vector<std::shared_ptr<ISourceData>>& records) {
  ZOV_CALL_SEAM(StateSeamsOf().UpdateSourceData, records);
}

int32_t UniqueModuleLevel(EModuleType type) {
  return ZOV_CALL_SEAM(StateSeamsOf().UniqueModuleLevel, type);
}

std::vector<int32_t> ModuleLevels(EModuleType type, EResourceType resource) {
  return ZOV_CALL_SEAM(StateSeamsOf().ModuleLevels, type, resource);
}

std::vector<ETaskType> ModuleTaskTypes(const std::string& moduleId) {
  return ZOV_CALL_SEAM(StateSeamsOf().ModuleTaskTypes, moduleId);
}

void PlaySoundUI(int32_t soundKey) {
  ZOV_CALL_SEAM(StateSeamsOf().PlaySoundUI, soundKey);
}

void ReportTriggerLevel(const std::string& target, int32_t level) {
  ZOV_CALL_SEAM(StateSeamsOf().ReportTriggerLevel, target, level);
}

void ReportTriggerActivated(const std::string& target, bool activated) {
  ZOV_CALL_SEAM(StateSeamsOf().ReportTriggerActivated, target, activated);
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

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

void ListStateSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = StateSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, UpdateSourceData);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleTypeOf);
  ZOV_SEAM_MEMBER(visitor, seams, AnnounceWorkbenchs);
  ZOV_SEAM_MEMBER(visitor, seams, UniqueModuleLevel);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleLevels);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleTaskTypes);
  ZOV_SEAM_MEMBER(visitor, seams, CalculateResearchResource);
  ZOV_SEAM_MEMBER(visitor, seams, PlaySoundUI);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerLevel);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerActivated);
  ZOV_SEAM_MEMBER(visitor, seams, AddOrderedProcess);
  ZOV_SEAM_MEMBER(visitor, seams, VipGrade);
  ZOV_SEAM_MEMBER(visitor, seams, ClearVipBuffAbilityCache);
  ZOV_SEAM_MEMBER(visitor, seams, MyGuildRank);
  ZOV_SEAM_MEMBER(visitor, seams, MyGuildName);
  ZOV_SEAM_MEMBER(visitor, seams, ApproachInfo);
  ZOV_SEAM_MEMBER(visitor, seams, GuildBattleInfo);
  ZOV_SEAM_MEMBER(visitor, seams, GetFavoriteCoordinate);
  ZOV_SEAM_MEMBER(visitor, seams, SetFavoriteCoordinate);
  ZOV_SEAM_MEMBER(visitor, seams, MailGetList);
  ZOV_SEAM_MEMBER(visitor, seams, GuildRecommendUser);
  ZOV_SEAM_MEMBER(visitor, seams, GuildActionResearchRemoveCooltime);
  ZOV_SEAM_MEMBER(visitor, seams, MailRemove);
  ZOV_SEAM_MEMBER(visitor, seams, MailReadAllAndReceiveItem);
}
const Engine::SeamGroup kStateSeamsGroup("Zov::Data::StateSeamsOf()", &ListStateSeams, sizeof(StateSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data
