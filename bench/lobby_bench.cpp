// One frame of the home base: a module object for every module type of the
// station, each bound to its record with its state effect and animator, and
// ten roaming ships flying their routes. The modules do not poll, so a quiet
// frame costs their effects' and animators' steps; a refresh of every module
// (what a VIP change asks) is measured apart.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include "alloc_counter.h"
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_state_effect.h"
#include "lobby/roaming/roaming_path.h"
#include "platform/engine/animator.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Lobby::Module::LobbyModule;
using Zov::Scene::Lobby::Module::Manager;

// The scene is complete once the constructor returns: both benchmarks below build one and measure
// only what follows. Statics are reset at each end so that no modules or ships carry over between
// runs.
struct HomeBase {
  HomeBase() {
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(clock);
    Zov::Data::Manager::Reset();
    for (int type = 1; type <= 35; ++type) {
      const std::string name(Zov::Data::ModuleTypeName(static_cast<Zov::Data::EModuleType>(type)));
      // The cast gives null when no ModuleBase comes back for the name; a plain ModuleBase then
      // stands in, so every type still gets a module.
      auto record = std::dynamic_pointer_cast<P::ModuleBase>(P::ModuleBase::CreateModule(name));
      if (!record) record = std::make_shared<P::ModuleBase>();
      record->module_id = "module-" + name;
      record->module_type = name;
      // Types 1 to 4 get levels 1, 2, 3 and 0; over the 35 types, the 8 multiples of four end up
      // at level 0.
      record->level = type % 4;  // some locked (level 0), the rest built
      Zov::Data::Manager::Module::Resister(record);
      Zov::Data::Manager::UpdateSourceData({record});
      auto object = Engine::SceneObject::Create(name);
      object->AddComponent<Engine::Animator>();
      auto effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
      auto module = object->AddComponent<LobbyModule>();
      module->module_state_effect = effect;
      auto pivot = Engine::SceneObject::Create("hud_pivot");
      pivot->transform()->SetParent(object->transform());
      module->hud_pivots.push_back(pivot->transform());
      Manager::AddModule(record->module_id, module);
      // The refresh comes last, once the record is in the data store and the effect, pivot and
      // manager entry are in place.
      module->RefreshModule();
    }
    for (int i = 0; i < 10; ++i) {
      auto route = Engine::SceneObject::Create("route");
      route->AddComponent<Engine::Animator>();
      auto path = route->AddComponent<Zov::Scene::Lobby::Roaming::RoamingPath>();
      auto pivot = Engine::SceneObject::Create("pivot");
      pivot->transform()->SetParent(route->transform());
      path->TargetPivot = pivot->transform();
      for (int p = 0; p < 4; ++p) {
        auto point = Engine::SceneObject::Create("point");
        point->transform()->SetParent(route->transform());
        // Each route runs along x through 0, 20, 40 and 60 at height 30, and the ten routes lie 5
        // apart in z, from 0 to 45.
        point->transform()->localPosition(Engine::Vector3{static_cast<float>(p * 20), 30.0f, static_cast<float>(i * 5)});
        path->waypoints.push_back(point->transform());
      }
      // At 1/30 s a frame this lasts about 30 million frames, so no ship reaches the end of its
      // route while frames are being measured. It is set before Play starts the flight.
      path->routeSeconds = 1.0e6f;  // flies for the whole run
      auto ship = Engine::SceneObject::Create("ship")->AddComponent<Zov::Scene::Lobby::Roaming::Roamer>();
      path->Play(ship->transform());
    }
    // One frame here takes the first-step work out of the measured loops.
    Frame();
  }
  ~HomeBase() { Engine::StaticReset::ResetAll(); }
  void Frame() {
    clock->Advance(1.0 / 30.0);
    Engine::FrameLoop::Main().Step();
  }
  std::shared_ptr<Engine::FakeClock> clock;
};

void BM_HomeBaseFrame(benchmark::State& state) {
  HomeBase base;
  // Read after the base is built, so the allocations of its setup are not counted; only those made
  // by this thread during the loop are.
  const uint64_t before = ZovBench::Allocations();
  for (auto _ : state) base.Frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(ZovBench::Allocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeBaseFrame);

void BM_HomeBaseRefreshEveryModule(benchmark::State& state) {
  HomeBase base;
  // Plain auto makes this a local container, so the loop below does not walk the manager's own
  // while the modules refresh.
  const auto modules = Manager::LobbyModules();
  for (auto _ : state) {
    for (const auto& [id, module] : modules) module->RefreshModule();
  }
  // An item is one module refreshed, not one pass over them, so the rate stays comparable if the
  // number of modules changes.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(modules.size()));
}
BENCHMARK(BM_HomeBaseRefreshEveryModule);

}  // namespace

ZOV_BENCH_MAIN();
