#pragma once
// The display's effects by name for the field's tests: each name is handed
// out from a pool of plain objects made on its first use, the names played are
// listed in order, no text is found, and the display's built-in template is
// made so that models and markers can ask for their effects.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace ZovTest {

using PooledEffectPools = std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>>;

// `played` and `pools` belong to the fixture and outlive the seams it sets;
// clear `pools` at tear-down.
inline void InstallPooledEffects(std::vector<std::string>& played, PooledEffectPools& pools, int poolSize) {
  Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = [&played, &pools, poolSize](const std::string& name) {
    played.push_back(name);
    auto& pool = pools[name];
    if (!pool) {
      auto prototype = Engine::SceneObject::Create(name);
      prototype->SetActive(false);
      pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prototype, poolSize);
    }
    return pool->GetPooledObject(nullptr, nullptr, nullptr);
  };
  Zov::Scene::Display::DisplaySeamsOf().LoadText = [](int, const std::string&) -> std::optional<std::string> {
    return std::nullopt;
  };
  Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
  Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
}

}  // namespace ZovTest
