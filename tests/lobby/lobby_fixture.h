#pragma once
// A station in the store on the fake clock, with the calls its tasks send
// recorded, and module objects of the home base built as their templates
// build them (a module component, an animator and a state effect).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_state_effect.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "support/loop_fixture.h"
#include "support/work_bench_records.h"

namespace ZovLobbyTest {

namespace P = Zov::Data::Source::Packet;

class LobbyFixture : public ZovTest::LoopFixture {
 protected:
  static constexpr int64_t kLobbyNow = 1'700'000'000;

  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kLobbyNow));
    Zov::Data::Manager::Reset();
    auto& seams = Zov::Data::StateSeamsOf();
    seams.ModuleComplete = [this](const std::string& id, std::function<void()>) { calls.push_back("ModuleComplete " + id); };
    seams.ShipRepairComplete = [this](const std::string& id, bool, std::function<void()>) {
      calls.push_back("ShipRepairComplete " + id);
    };
    seams.RefreshModule = [](Zov::Data::EModuleType) {};
    seams.Refresh = [](int32_t, bool) {};
    seams.PlaySoundUI = [this](int32_t key) { calls.push_back("sound " + std::to_string(key)); };
    seams.ReportTriggerActivated = [this](const std::string& target, bool on) {
      calls.push_back("trigger " + target + (on ? " on" : " off"));
    };
  }

  template <class R = P::ModuleBase>
  std::shared_ptr<R> AddModule(const std::string& id, const std::string& type, int32_t level, bool isLock = false) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    record->is_lock = isLock;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
    return record;
  }
  template <class R>
  std::shared_ptr<R> StartTask(const std::string& id, const std::string& type, const std::string& module, int64_t start,
                               int64_t end) {
    auto task = std::make_shared<R>();
    task->task_id = id;
    task->task_type = type;
    task->owner_module_id = module;
    task->time_start = start;
    task->time_end = end;
    task->origin_end_time = end;
    Zov::Data::Manager::Task::Register(task);
    Post({task});
    return task;
  }
  // The first work bench runs an upgrade of the module.
  void BenchUpgrade(const std::string& taskId, const std::string& module, int64_t end) {
    auto benches = ZovTest::BenchWithRunningTask({.task_id = taskId, .task_type = "upgrade", .owner_module_id = module,
                                                  .related_module_id = module, .workbench_type = 1,
                                                  .time_start = kLobbyNow - 60, .time_end = end});
    Post({benches});
  }
  // A storage wreck the player may act on: its level asks for a command
  // centre the player has. The caller clears module_storage when done.
  std::shared_ptr<P::storage_module> AddActionableWreck(const std::string& id) {
    const bool loaded = Zov::Table::Manager::module_storage.LoadTable(
        R"([{"KEY":"storage_00","NEED_MODULE1":"commandcenter_01"},{"KEY":"storage_01","NEED_MODULE1":"commandcenter_01"}])",
        false);
    EXPECT_TRUE(loaded);
    AddModule<P::commandcenter_module>("cc", "commandcenter", 1);
    auto record = AddModule<P::storage_module>(id, "storage", 0);
    record->is_wreck = true;
    Post({record});
    return record;
  }
  void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Zov::Data::Manager::UpdateSourceData(records);
  }

  // A module object as a template makes it: the module, its animator and
  // its state effect on one object.
  Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule> MakeModuleObject(const std::string& name) {
    auto object = Engine::SceneObject::Create(name);
    object->AddComponent<Engine::Animator>();
    auto effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
    auto module = object->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
    module->module_state_effect = effect;
    return module;
  }
  // Binds the object to the id and shows it, as entering the home base does.
  Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule> Bind(const std::string& id, const std::string& objectName) {
    auto module = MakeModuleObject(objectName);
    Zov::Scene::Lobby::Module::Manager::AddModule(id, module);
    module->RefreshModule();
    return module;
  }
  static std::string AnimatorState(const Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>& module) {
    auto animator = module->GetComponent<Engine::Animator>();
    return animator ? animator->CurrentState() : std::string("(no animator)");
  }

  // The display's effects as pools of bare objects, one per effect name;
  // `played` lists the names asked for, in order. Undone at tear-down.
  void InstallEffectPools() {
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = [this](const std::string& name) {
      played.push_back(name);
      auto& pool = effectPools[name];
      if (!pool) {
        auto prototype = Engine::SceneObject::Create(name);
        prototype->SetActive(false);
        pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prototype, 4);
      }
      return pool->GetPooledObject(nullptr, nullptr, nullptr);
    };
    Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
    Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
  }
  void TearDown() override {
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = nullptr;
    effectPools.clear();
    LoopFixture::TearDown();
  }

  std::vector<std::string> calls;
  std::vector<std::string> played;
  std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>> effectPools;
};

}  // namespace ZovLobbyTest
