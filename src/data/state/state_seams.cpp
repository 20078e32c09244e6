#include "data/state/state_seams.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data {

StateSeams& StateSeamsOf() {
  static Engine::ResettableStatic<StateSeams> seams("Zov.Data.StateSeams");
  return *seams;
}

void PostToStore(const std::vector<std::shared_ptr<ISourceData>>& records) {
  if (const auto& post = StateSeamsOf().UpdateSourceData) post(records);
}

int32_t UniqueModuleLevel(EModuleType type) {
  const auto& level = StateSeamsOf().UniqueModuleLevel;
  return level ? level(type) : 0;
}

std::vector<int32_t> ModuleLevels(EModuleType type, EResourceType resource) {
  const auto& levels = StateSeamsOf().ModuleLevels;
  return levels ? levels(type, resource) : std::vector<int32_t>{};
}

std::vector<ETaskType> ModuleTaskTypes(const std::string& moduleId) {
  const auto& tasks = StateSeamsOf().ModuleTaskTypes;
  return tasks ? tasks(moduleId) : std::vector<ETaskType>{};
}

void PlaySoundUI(int32_t soundKey) {
  if (const auto& play = StateSeamsOf().PlaySoundUI) play(soundKey);
}

void ReportTriggerLevel(const std::string& target, int32_t level) {
  if (const auto& report = StateSeamsOf().ReportTriggerLevel) report(target, level);
}

void ReportTriggerActivated(const std::string& target, bool activated) {
  if (const auto& report = StateSeamsOf().ReportTriggerActivated) report(target, activated);
}

void AddOrderedProcess(const std::string& process) {
  if (const auto& add = StateSeamsOf().AddOrderedProcess) add(process);
}

int32_t VipGrade() {
  const auto& grade = StateSeamsOf().VipGrade;
  return grade ? grade() : 0;
}

int32_t MyGuildRank() {
  const auto& rank = StateSeamsOf().MyGuildRank;
  return rank ? rank() : 0;
}

void ClearVipBuffAbilityCache() {
  if (const auto& clear = StateSeamsOf().ClearVipBuffAbilityCache) clear();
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
}
const Engine::SeamGroup kStateSeamsGroup("Zov::Data::StateSeamsOf()", &ListStateSeams, sizeof(StateSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data
