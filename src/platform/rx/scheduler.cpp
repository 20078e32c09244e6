#include "platform/rx/scheduler.h"

#include <atomic>
#include <cstdlib>
#include <utility>

namespace Rx::detail {
namespace {

// Set by an exit handler registered after the main loop exists, so it runs
// before the loop's destructor: a subscription ended during static
// destruction (a static manager's group, say) must not touch a dead loop.
std::atomic<bool> g_loop_gone{false};

void MarkLoopGone() { g_loop_gone = true; }

Engine::FrameLoop* MainLoop() {
  if (g_loop_gone) return nullptr;
  Engine::FrameLoop& loop = Engine::FrameLoop::Main();
  static const bool registered = [] {
    std::atexit(&MarkLoopGone);
    return true;
  }();
  (void)registered;
  return &loop;
}

}  // namespace

double Now(Scheduler scheduler) {
  const Engine::TimeState& t = Engine::FrameLoop::Main().Time();
  switch (scheduler) {
    case Scheduler::MainThread: return t.time;
    case Scheduler::MainThreadIgnoreTimeScale: return t.realtimeSinceStartup;
    case Scheduler::MainThreadFixedUpdate: return t.fixedTime;
  }
  return t.time;
}

Engine::Phase PhaseOf(Scheduler scheduler) {
  return scheduler == Scheduler::MainThreadFixedUpdate ? Engine::Phase::FixedUpdate : Engine::Phase::Update;
}

Engine::Phase PhaseOf(FrameCountType type) {
  return type == FrameCountType::EndOfFrame ? Engine::Phase::EndOfFrame : Engine::Phase::Update;
}

int64_t FrameCount() { return Engine::FrameLoop::Main().Time().frameCount; }

void LoopLink::Start(Engine::Phase phase, std::function<void()> tick, int order, bool survivesLoopReset) {
  Stop();
  Engine::FrameLoop* loop = MainLoop();
  if (!loop) return;
  handle_ = survivesLoopReset ? loop->SubscribeSystem(phase, std::move(tick), order)
                              : loop->Subscribe(phase, std::move(tick), order);
}

void LoopLink::Stop() {
  const Engine::FrameLoop::Handle handle = std::exchange(handle_, 0);
  if (handle == 0) return;
  if (Engine::FrameLoop* loop = MainLoop()) loop->Unsubscribe(handle);
}

}  // namespace Rx::detail
