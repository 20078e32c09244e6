// The galaxy map's per-step costs: one fixed step of the field (the view
// culled, the update pass over the records in view, the loader) with 10,000
// entities in the galaxy and about 300 in view, and the culling query alone
// against a brute-force scan of every record.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include "alloc_counter.h"
#include "answer_every_call.h"
#include <memory>
#include <random>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/field_entities.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/objects/field_object_manager.h"
#include "field/world/cull_entities.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Field::CullEntities;

std::vector<std::shared_ptr<P::MapEntity>> Records(int count, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> cell(0, 1199);
  std::vector<std::shared_ptr<P::MapEntity>> records;
  records.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto e = std::make_shared<P::monster_MapEntity>();
    e->id = "m" + std::to_string(i);
    e->type = "monster";
    e->server_id = 1;
    e->location = {cell(random), cell(random)};
    records.push_back(std::move(e));
  }
  return records;
}

struct Galaxy {
  Galaxy() {
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(clock);
    Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false);
    // Moving into a sector asks the server for the sector's missions.
    ZovBench::AnswerEveryCall();
  }
  ~Galaxy() { Engine::StaticReset::ResetAll(); }
  std::shared_ptr<Engine::FakeClock> clock;
};

// Views of 30 x 20 cells (a phone's view of the map) at random places.
std::vector<Engine::Rect> Views(uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> corner(0.0f, 1170.0f);
  std::vector<Engine::Rect> views;
  for (int i = 0; i < 64; ++i) views.emplace_back(corner(random), corner(random), 30.0f, 20.0f);
  return views;
}

void BM_CullingQuery(benchmark::State& state) {
  Galaxy galaxy;
  CullEntities::Build(1);
  const auto records = Records(static_cast<int>(state.range(0)), 1);
  for (const auto& r : records) CullEntities::Add(r);
  const auto views = Views(2);
  size_t i = 0, found = 0;
  for (auto _ : state) {
    const auto& answer = CullEntities::Culling(views[i++ % views.size()]);
    found += answer.size();
    benchmark::DoNotOptimize(answer.data());
  }
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CullingQuery)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_BruteForceScan(benchmark::State& state) {
  Galaxy galaxy;
  const auto records = Records(static_cast<int>(state.range(0)), 1);
  const auto views = Views(2);
  std::vector<std::shared_ptr<P::MapEntity>> answer;
  size_t i = 0, found = 0;
  for (auto _ : state) {
    const auto& view = views[i++ % views.size()];
    answer.clear();
    for (const auto& r : records) {
      if (r->IsContained(view)) answer.push_back(r);
    }
    found += answer.size();
    benchmark::DoNotOptimize(answer.data());
  }
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BruteForceScan)->Arg(1000)->Arg(10000)->Arg(100000);

// One fixed step of the field, as the field mode runs it: the sector
// manager's update with the camera (projection, culling, the update pass of
// the field object manager) and the loader, with every object in view loaded.
void BM_FieldFixedStep(benchmark::State& state) {
  Galaxy galaxy;
  namespace Object = Zov::Scene::Field::Object;
  namespace Sector = Zov::Scene::Field::Sector;
  auto& world = Zov::Data::Target::FieldWorld();
  world.CullAdd = [](const Zov::Data::Target::FieldWorldSeams::EntityPtr& e) { CullEntities::Add(e); };
  world.CullRemove = [](const Zov::Data::Target::FieldWorldSeams::EntityPtr& e) { CullEntities::Remove(*e); };
  // A pool that reuses what it made.
  auto freeObjects = std::make_shared<std::vector<Engine::Ref<Engine::SceneObject>>>();
  Object::FieldObjectSeamsOf().TakePooled = [freeObjects](const std::string&, const std::string&) {
    Object::FieldObjectSeams::Taken taken;
    if (freeObjects->empty()) {
      auto object = Engine::SceneObject::Create("monster");
      object->AddComponent<Object::FieldObject>();
      freeObjects->push_back(object);
      taken.instantiated = true;
    }
    taken.object = freeObjects->back();
    freeObjects->pop_back();
    taken.restore = [freeObjects, object = taken.object] { freeObjects->push_back(object); };
    return std::optional<Object::FieldObjectSeams::Taken>(taken);
  };
  P::ServerInfo server;
  server.server_id = 1;
  Sector::Manager::BuildGalaxy({server});
  Sector::Manager::OnEnter();
  CullEntities::Build(1);
  Object::Manager::OnEnter();
  auto notice = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
  for (auto& r : Records(10000, 3)) notice->entities.push_back(r);
  Zov::Data::Manager::UpdateSourceData({notice});

  // Straight down over the middle of the sector, high enough for about 300 entities.
  auto cameraObject = Engine::SceneObject::Create("FieldCamera");
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  camera->targetWidth = 1280;
  camera->targetHeight = 720;
  camera->fieldOfView = 60.0f;
  auto field = cameraObject->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
  cameraObject->transform()->localRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  field->Distance = static_cast<float>(state.range(0));
  field->MoveToTarget(Engine::Vector3(6000.0f, 0.0f, 6000.0f));
  auto steps = Rx::EveryFixedUpdate().Subscribe([field](const int64_t&) { Sector::Manager::Update(field); });
  // Load everything in view first: the steady step is what is measured.
  for (int i = 0; i < 400 && (Object::Manager::WaitForLoadCount() > 0 || i < 5); ++i) {
    galaxy.clock->Advance(0.02);
    Engine::FrameLoop::Main().Step();
  }
  const uint64_t before = ZovBench::Allocations();
  for (auto _ : state) {
    galaxy.clock->Advance(0.02);
    Engine::FrameLoop::Main().Step();
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(ZovBench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["in_view"] = static_cast<double>(Sector::Manager::LastVisibleEntityCount());
  state.counters["objects"] = static_cast<double>(Object::Manager::ActivatedObjects().size());
  steps.Dispose();
  Object::Manager::OnLeave();
  Sector::Manager::OnLeave();
}
BENCHMARK(BM_FieldFixedStep)->Arg(1500);

}  // namespace

ZOV_BENCH_MAIN();
