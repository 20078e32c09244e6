// The engine's per-frame costs: component dispatch, handle tests, cloning and
// finding by class.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include "alloc_counter.h"
#include <memory>

#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"

namespace {

// A minimal component whose overridden Update only increments a counter, so a frame's time is
// mostly the engine's dispatch rather than work done in the component.
class Ticker : public Engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// Statics are reset on both construction and destruction, so each benchmark starts without the
// objects and routines of the one before and leaves none to the next.
struct World {
  World() {
    Engine::StaticReset::ResetAll();
    clock = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(clock);
  }
  ~World() { Engine::StaticReset::ResetAll(); }
  // The clock has to move before the step, so that each step sees a new time 1/60 s later whatever
  // the real time is.
  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::FrameLoop::Main().Step();
  }
  std::shared_ptr<Engine::FakeClock> clock;
};

void BM_FrameWithComponents(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) Engine::SceneObject::Create("o")->AddComponent<Ticker>();
  // One frame runs before the count is read, which keeps first-frame work out of allocs_per_frame.
  world.Frame();
  const uint64_t before = ZovBench::Allocations();
  for (auto _ : state) world.Frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(ZovBench::Allocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameWithRoutines(benchmark::State& state) {
  World world;
  // The loop suspends at each co_await and never returns, so the number of live routines stays at
  // the argument for the whole run. The lambda captures nothing, so the coroutines hold no
  // reference to it after it goes out of scope.
  auto forever = []() -> Engine::Routine {
    for (;;) co_await Engine::WaitForNextFrame{};
  };
  for (int i = 0; i < state.range(0); ++i) Engine::Routines::Start(forever());
  for (auto _ : state) world.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000);

void BM_HandleLivenessTest(benchmark::State& state) {
  World world;
  auto t = Engine::SceneObject::Create("o")->AddComponent<Ticker>();
  for (auto _ : state) benchmark::DoNotOptimize(static_cast<bool>(t));
}
BENCHMARK(BM_HandleLivenessTest);

// The subtree is 1 root, 10 rows and 40 cells, 51 objects in all, with a Ticker on each cell.
void BM_InstantiateSubtree(benchmark::State& state) {
  World world;
  auto root = Engine::SceneObject::Create("root");
  for (int i = 0; i < 10; ++i) {
    auto row = Engine::SceneObject::Create("row");
    row->transform()->SetParent(root->transform());
    for (int j = 0; j < 4; ++j) {
      auto cell = Engine::SceneObject::Create("cell");
      cell->transform()->SetParent(row->transform());
      cell->AddComponent<Ticker>();
    }
  }
  for (auto _ : state) {
    auto copy = Engine::Instantiate(root);
    // Destroying the copy within the iteration keeps the scene from growing; the time reported
    // therefore covers both cloning and destruction.
    Engine::DestroyImmediate(copy);
  }
}
BENCHMARK(BM_InstantiateSubtree);

void BM_FindObjectsOfType(benchmark::State& state) {
  World world;
  for (int i = 0; i < 1000; ++i) Engine::SceneObject::Create("o")->AddComponent<Ticker>();
  for (auto _ : state) benchmark::DoNotOptimize(Engine::FindObjectsOfType<Ticker>());
}
BENCHMARK(BM_FindObjectsOfType);

}  // namespace

ZOV_BENCH_MAIN();
