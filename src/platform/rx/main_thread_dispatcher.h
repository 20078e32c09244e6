#pragma once
// The hand-over to the main thread: any thread posts an action, the main loop
// runs the queued actions at the start of each frame's update phase, in the
// order they were posted (so the posts of one thread keep their order).
#include <cstddef>
#include <functional>
#include <limits>

namespace Rx {

class MainThreadDispatcher {
 public:
  // Queues `action`. Safe from any thread; never runs the action itself.
  static void Post(std::function<void()> action);

  // Hooks the per-frame drain into the main loop (first in the update phase).
  // Main thread; calling it again does nothing while the hook is in place.
  // `ObserveOnMainThread` calls it when subscribed.
  static void Initialize();

  // At most this many actions run per frame (0, the default: no cap); the
  // rest wait for later frames in order. Main thread.
  static void SetMaxPerFrame(size_t maxPerFrame);

  // Runs up to `max` queued actions now; actions posted meanwhile wait for
  // the next drain. An action that throws is logged and the others still
  // run. Returns how many ran. Main thread.
  static size_t Drain(size_t max = std::numeric_limits<size_t>::max());

  // Actions waiting. Safe from any thread.
  static size_t PendingCount();
};

}  // namespace Rx
