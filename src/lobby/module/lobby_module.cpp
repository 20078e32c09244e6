#include "lobby/module/lobby_module.h"

#include <utility>

#include "data/state/base/module_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Lobby::Module {

LobbyModule::~LobbyModule() = default;

void LobbyModule::SetModuleData(std::shared_ptr<Zov::Data::Target::ModuleData> data) { _moduleData = std::move(data); }

Engine::Ref<Engine::Transform> LobbyModule::HudPivot() const {
  if (!hud_pivots.empty() && hud_pivots.front()) return hud_pivots.front();
  return transform();
}

void LobbyModule::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  for (auto& pivot : hud_pivots) v(pivot);
}

Engine::Ref<LobbyModule> Manager::GetModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& data) {
  if (!data) return nullptr;
  return GetModule(data->ModuleId());
}

Engine::Ref<LobbyModule> Manager::GetModule(const std::string& moduleId) {
  if (moduleId.empty()) return nullptr;
  for (const auto& module : Engine::FindObjectsOfType<LobbyModule>()) {
    if (module->moduleData() && module->moduleData()->ModuleId() == moduleId) return module;
  }
  return nullptr;
}

Engine::Ref<LobbyModule> Manager::GetUniqueModule(Zov::Data::EModuleType type) {
  for (const auto& module : Engine::FindObjectsOfType<LobbyModule>()) {
    if (module->moduleData() && module->moduleData()->ModuleType() == type) return module;
  }
  return nullptr;
}

}  // namespace Zov::Scene::Lobby::Module
