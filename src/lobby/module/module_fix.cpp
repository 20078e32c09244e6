#include "lobby/module/module_fix.h"

#include <algorithm>

#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Lobby::Module {

using Zov::Data::EModuleType;

namespace {
const bool kModuleKindsRegistered = [] {
  Engine::TemplateTypes::Register<ModuleFix>(ModuleFix::FullName).Inherits<LobbyModule>();
  Engine::TemplateTypes::Register<ModuleFixFake>(ModuleFixFake::FullName).Inherits<LobbyModule>();
  return true;
}();

bool IsWorkingState(ModuleState state) {
  switch (state) {
    case ModuleState::None:
    case ModuleState::Normal:
    case ModuleState::NormalZoomIn:
    case ModuleState::NormalZoomOut:
    case ModuleState::Docking:
    case ModuleState::WreckRemove: return false;
    default: return true;
  }
}
}  // namespace

void RegisterModuleKinds() { (void)kModuleKindsRegistered; }

ModuleState ModuleFix::NextStateByModuleData() {
  const ModuleState byBase = LobbyModule::NextStateByModuleData();
  if (byBase != ModuleState::NotOpen) return byBase;
  const auto& data = moduleData();
  if (!data) return ModuleState::NotOpen;
  if (data->IsUpgradable() && data->IsOkUpgradeRequireModule()) return ModuleState::AbleOpen;
  std::string missing;
  for (const auto& key : data->UpgradeRequireModuleKeys()) {
    if (!Zov::Data::Target::ModuleData::CheckUpgradeRequireModule(key)) {
      missing = key;
      break;
    }
  }
  EModuleType type = EModuleType::none;
  int32_t level = 0;
  Zov::Data::EResourceType resource{};
  if (missing.empty() || !Zov::Data::Helper::ParseModuleKey(missing, type, level, resource)) return ModuleState::NotOpen;
  // One level short of the required module: the opening is in sight.
  int32_t highest = -1;
  for (const auto& module : Zov::Data::Manager::Module::GetAll(type)) {
    if (module) highest = std::max(highest, module->Level());
  }
  return highest >= 0 && level == highest + 1 ? ModuleState::NotOpenCompleted : ModuleState::NotOpen;
}

void ModuleFix::UpdateState() {
  if (!moduleData()) return;
  if (SetState(NextState(), true, false)) IsEnableUpdateModuleState = IsWorkingState(MainState());
}

void ModuleFix::OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                          int32_t reason) {
  RefreshModule();
  if (!task) return;
  if (reason == static_cast<int32_t>(Zov::Data::Source::Packet::OnTaskDestroyNotify::Reason::Canceled)) {
    RefreshModule();
    return;
  }
  // A finished task shows its completion (held, then the module refreshes).
  const ModuleState finished = GetStateByTaskType(task->TaskType(), true);
  if (finished != ModuleState::None) SetState(finished, true, false);
}

ModuleState ModuleFixFake::NextStateByModuleData() {
  const ModuleState byBase = LobbyModule::NextStateByModuleData();
  if (byBase != ModuleState::NotOpen) return byBase;
  auto fake = std::dynamic_pointer_cast<Zov::Data::Target::ModuleFixFakeData>(moduleData());
  auto center = Zov::Data::Manager::Module::GetUnique(EModuleType::commandcenter);
  if (!fake || !center) return ModuleState::NotOpen;
  const int32_t unlockLevel = fake->FakeModuleUnlockLevel();
  if (center->Level() >= unlockLevel) return ModuleState::AbleOpen;
  if (center->Level() + 1 == unlockLevel) return ModuleState::NotOpenCompleted;
  return ModuleState::NotOpen;
}

void ModuleFixFake::UpdateState() {
  if (!moduleData()) return;
  if (SetState(NextState(), true, false)) IsEnableUpdateModuleState = IsWorkingState(MainState());
}

}  // namespace Zov::Scene::Lobby::Module
