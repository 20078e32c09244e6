#pragma once
// The display services over the sample assets: templates of the effects
// bundle and particle definitions read from assets/resources, pooled effect
// instances from a plain object pool per template, as start-up wires them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace ZovTest {

class DisplayFixture : public LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Application::SetResourcesPath("assets/resources");
    log = std::make_unique<LogCapture>();
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& path) {
      bundleLoads.push_back(std::to_string(kind) + "/" + path);
      return Prefab(path);
    });
    auto& seams = Zov::Scene::Display::DisplaySeamsOf();
    seams.LoadText = [this](int kind, const std::string& name) -> std::optional<std::string> {
      if (auto it = texts.find(name); it != texts.end()) return it->second;
      if (kind != 19) return std::nullopt;
      return Engine::Resources::LoadText("effects_json/" + name);
    };
    seams.GetPooledEffect = [this](const std::string& name) -> std::shared_ptr<Zov::Scene::Display::PooledEffect> {
      auto& pool = pools[name];
      if (!pool) {
        Engine::Ref<Engine::SceneObject> prefab = Prefab(name);
        if (!prefab) return nullptr;
        pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prefab, 16);
      }
      return pool->GetPooledObject(nullptr, nullptr, nullptr);
    };
    seams.GameModeCameraPosition = [this]() -> std::optional<Engine::Vector3> { return cameraPosition; };
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    pools.clear();
    log.reset();
    LoopFixture::TearDown();
  }
  // The prototype of an effect template: one registered in code under
  // "DisplayTest/<name>", else the sample asset of that name.
  Engine::Ref<Engine::SceneObject> Prefab(const std::string& name) {
    if (auto coded = Engine::TemplateResources::Load("DisplayTest/" + name)) return coded;
    const std::string path = "effects_prefabs/" + name;
    if (!Engine::TemplateResources::Load(path)) {
      if (!Engine::Resources::LoadText(path)) return {};
      auto loaded = Vantel::Framework::TemplateFile::LoadTemplate(path);
      if (!loaded) return {};
      Engine::TemplateResources::Register(path, loaded);
    }
    return Engine::TemplateResources::Load(path);
  }
  // The display manager as start-up makes it.
  Engine::Ref<Zov::Scene::Display::DisplayManager> StartDisplayManager() {
    Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
    Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
    return Zov::Scene::Display::DisplayManager::Instance();
  }

  std::unique_ptr<LogCapture> log;
  std::optional<Engine::Vector3> cameraPosition;  // the game mode's camera, none without one
  std::vector<std::string> bundleLoads;
  std::map<std::string, std::string> texts;  // text assets that override the samples
  std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>> pools;
};

}  // namespace ZovTest
