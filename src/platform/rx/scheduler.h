#pragma once
// Where time-based streams run and which clock they read. Every scheduler is
// the main frame loop (`Engine::FrameLoop::Main()`); they differ in the phase
// they fire in and the time they measure.
#include <cstdint>
#include <functional>

#include "platform/engine/frame_loop.h"
#include "platform/rx/disposable.h"

namespace Rx {

enum class Scheduler {
  MainThread,                 // update phase, scaled game time (`TimeState::time`)
  MainThreadIgnoreTimeScale,  // update phase, real time since start-up
  MainThreadFixedUpdate,      // fixed steps, fixed time
};

// Which phase a frame-counting operator runs in. Frames are the loop's
// `frameCount`; a delay of n frames started in frame f ends in that phase of
// frame f + n, whatever phase it started in.
enum class FrameCountType { Update, EndOfFrame };

namespace detail {

// Tolerance when comparing loop times, which are sums of float steps.
inline constexpr double kTimeEpsilon = 1e-6;

double Now(Scheduler scheduler);
Engine::Phase PhaseOf(Scheduler scheduler);
Engine::Phase PhaseOf(FrameCountType type);
int64_t FrameCount();

// One callback on the main loop, started and stopped by its owner. The link
// holds only the loop handle, never what the callback captures, so a stream
// sink can own its link while the loop owns the sink.
class LoopLink final : public IDisposable {
 public:
  LoopLink() = default;
  LoopLink(const LoopLink&) = delete;
  LoopLink& operator=(const LoopLink&) = delete;

  // Runs `tick` in `phase` of every frame from the next run of that phase
  // (loop order `order`); replaces a running callback. A process-wide hook
  // (`survivesLoopReset`) stays through FrameLoop::Reset, so its link never
  // believes in a callback the loop dropped.
  void Start(Engine::Phase phase, std::function<void()> tick, int order = 0, bool survivesLoopReset = false);
  void Stop();
  bool Running() const { return handle_ != 0; }
  void Dispose() override { Stop(); }

 private:
  Engine::FrameLoop::Handle handle_ = 0;
};

}  // namespace detail
}  // namespace Rx
