// Costs of the reactive layer on the paths the client takes every frame:
// fan-out of a subject, a short operator chain, subscribing and disposing,
// per-frame sources and the hand-over queue.
#include <benchmark/benchmark.h>

#include "bench_errors.h"

#include <memory>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/rx/rx.h"

namespace {

void BM_SubjectFanOut(benchmark::State& state) {
  Rx::Subject<int64_t> subject;
  int64_t sum = 0;
  for (int i = 0; i < state.range(0); ++i) subject.Subscribe([&sum](int64_t v) { sum += v; });
  int64_t v = 0;
  for (auto _ : state) subject.OnNext(++v);
  benchmark::DoNotOptimize(sum);
  // Counts deliveries, not calls of OnNext: 1,000 iterations with 256 subscribers make 256,000
  // items, so the rates of the three sizes compare per subscriber.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubjectFanOut)->Arg(1)->Arg(16)->Arg(256);

void BM_OperatorChain(benchmark::State& state) {
  Rx::Subject<int64_t> subject;
  int64_t sum = 0;
  // Odd values stop at Where, so half the iterations run the whole chain: 1 is dropped, 2 arrives
  // as 6, 3 is dropped, 4 arrives as 12. The results keep rising, so DistinctUntilChanged compares
  // but drops none.
  subject.Where([](int64_t v) { return (v & 1) == 0; })
      .Select([](int64_t v) { return v * 3; })
      .DistinctUntilChanged()
      .Subscribe([&sum](int64_t v) { sum += v; });
  int64_t v = 0;
  for (auto _ : state) subject.OnNext(++v);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_OperatorChain);

void BM_SubscribeDispose(benchmark::State& state) {
  Rx::Subject<int> subject;
  std::vector<Rx::Disposable> others;
  // The handles are held until the function ends; 0 against 64 shows what subscribers already
  // there add to the cost.
  for (int i = 0; i < state.range(0); ++i) others.push_back(subject.Subscribe([](int) {}));
  for (auto _ : state) {
    // Nothing is ever sent, so the lambdas do not run and only building and taking down the chain
    // is timed.
    Rx::Disposable d = subject.Select([](int v) { return v + 1; }).Subscribe([](int) {});
    d.Dispose();
  }
}
BENCHMARK(BM_SubscribeDispose)->Arg(0)->Arg(64);

void BM_EveryUpdateFrame(benchmark::State& state) {
  Engine::FrameLoop& loop = Engine::FrameLoop::Main();
  auto clock = std::make_shared<Engine::FakeClock>();
  loop.SetClock(clock);
  int64_t ticks = 0;
  Rx::CompositeDisposable subs;
  for (int i = 0; i < state.range(0); ++i) Rx::EveryUpdate().Subscribe([&ticks](int64_t) { ++ticks; }).AddTo(subs);
  for (auto _ : state) {
    clock->Advance(1.0 / 60.0);
    loop.Step();
  }
  // The main loop outlives this function and the callbacks hold ticks by reference, so they must
  // go before it returns. The clock is taken off the loop after that.
  subs.Dispose();
  loop.SetClock(nullptr);
  benchmark::DoNotOptimize(ticks);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EveryUpdateFrame)->Arg(10)->Arg(1000);

void BM_PostAndDrain(benchmark::State& state) {
  int64_t ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < 64; ++i) Rx::MainThreadDispatcher::Post([&ran] { ++ran; });
    // Draining within the iteration keeps the posts from piling up from one iteration to the next.
    Rx::MainThreadDispatcher::Drain();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_PostAndDrain);

}  // namespace

ZOV_BENCH_MAIN();
