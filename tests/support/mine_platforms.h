#pragma once
// The home base's mine platforms as their templates build them, for the
// tests of the lobby and of the screens over it: the bundles serve an
// inactive mine model of each resource (and the cover of an empty slot), and
// a platform object hangs its four slot pivots one level below its pivot
// root. Serve in SetUp, Clear in TearDown: the pools and the bundle loader
// are the process's.
#include <string>
#include <utility>
#include <vector>

#include "core/pool/storage.h"
#include "lobby/module/module_mines.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace ZovTest {

class MinePlatforms {
 public:
  void Serve() {
    namespace M = Zov::Scene::Lobby::Module;
    using Zov::Data::EResourceType;
    for (const auto& [name, type] : std::vector<std::pair<std::string, EResourceType>>{
             {"mine_metal", EResourceType::metal}, {"mine_gas", EResourceType::gas}, {"mine_cover", EResourceType::none}}) {
      auto model = Engine::SceneObject::Create(name);
      model->SetActive(false);
      model->AddComponent<M::ModuleMineSlot>()->resourceType = type;
      templates_.push_back(model);
    }
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) { return Model(name); });
  }
  void Clear() {
    Zov::Scene::Lobby::Module::ModuleMinePlatform::ClearMineSlotPool();
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    templates_.clear();
  }

  // The model served under `name` ("mine_metal"), to dress before a mine is made of it.
  Engine::Ref<Engine::SceneObject> Model(const std::string& name) const {
    for (const auto& model : templates_) {
      if (model->name() == name) return model;
    }
    return {};
  }

  // A platform object of `number` (its slots 1 to 4 found by their pivots'
  // names), awake and shown.
  static Engine::Ref<Zov::Scene::Lobby::Module::ModuleMinePlatform> Make(int32_t number) {
    auto object = Engine::SceneObject::Create("mineplatform_" + std::to_string(number));
    object->SetActive(false);
    auto pivots = Engine::SceneObject::Create("pivots");
    pivots->transform()->SetParent(object->transform());
    for (int i = 3; i >= 0; --i) {
      auto group = Engine::SceneObject::Create("group");
      group->transform()->SetParent(pivots->transform());
      auto pivot = Engine::SceneObject::Create("pivot_slot" + std::to_string(i));
      pivot->transform()->SetParent(group->transform());
    }
    auto platform = object->AddComponent<Zov::Scene::Lobby::Module::ModuleMinePlatform>();
    platform->platformNumber = number;
    platform->moduleType = Zov::Data::EModuleType::mineplatform;
    platform->PivotsTransform = pivots->transform();
    object->SetActive(true);
    return platform;
  }

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> templates_;
};

}  // namespace ZovTest
