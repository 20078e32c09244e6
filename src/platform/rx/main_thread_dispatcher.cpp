#include "platform/rx/main_thread_dispatcher.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/frame_loop.h"
#include "platform/rx/observer.h"
#include "platform/rx/scheduler.h"

namespace Rx {
namespace {

struct DispatcherState {
  // Shared with posting threads.
  std::mutex mutex;
  std::deque<std::function<void()>> queue;
  // Main thread only.
  detail::LoopLink drain;
  size_t maxPerFrame = 0;
};

DispatcherState& State() {
  static DispatcherState state;
  return state;
}

void ResetDispatcher() {
  DispatcherState& s = State();
  s.drain.Stop();
  s.maxPerFrame = 0;
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    dropped.swap(s.queue);
  }
  // `dropped` dies here, outside the lock: an action's captures may post.
}

// Registered from the main thread's calls only, never from a posting thread.
void RegisterReset() { static const Engine::ResetRegistration reset("Rx.MainThreadDispatcher", &ResetDispatcher); }

}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
  if (!action) return;
  DispatcherState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.queue.push_back(std::move(action));
}

void MainThreadDispatcher::Initialize() {
  DispatcherState& s = State();
  RegisterReset();
  if (s.drain.Running()) return;
  // The drain runs before anything else of the update phase, so handed-over
  // values are seen in the same frame. It is a process-wide hook: a loop reset
  // keeps it, and only the dispatcher's own reset takes it off.
  s.drain.Start(
      Engine::Phase::Update,
      [] {
        const size_t cap = State().maxPerFrame;
        Drain(cap == 0 ? std::numeric_limits<size_t>::max() : cap);
      },
      std::numeric_limits<int>::min(), true);
}

void MainThreadDispatcher::SetMaxPerFrame(size_t maxPerFrame) {
  DispatcherState& s = State();
  RegisterReset();
  s.maxPerFrame = maxPerFrame;
}

size_t MainThreadDispatcher::Drain(size_t max) {
  DispatcherState& s = State();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    const size_t n = std::min(max, s.queue.size());
    batch.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      batch.push_back(std::move(s.queue.front()));
      s.queue.pop_front();
    }
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (...) {
      detail::LogUnhandled("Unhandled exception in a main-thread action", std::current_exception());
    }
  }
  return batch.size();
}

size_t MainThreadDispatcher::PendingCount() {
  DispatcherState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.queue.size();
}

}  // namespace Rx
