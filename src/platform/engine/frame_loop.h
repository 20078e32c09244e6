#pragma once
// The frame loop: per frame, zero or more fixed steps, then update, late update
// and end of frame, in that order. Everything in the client runs on this loop's
// thread; time comes from its injectable clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
// Every manager that registers a reset does so through these helpers.
#include "platform/engine/resettable_static.h"

namespace Engine {

enum class Phase { FixedUpdate = 0, Update = 1, LateUpdate = 2, EndOfFrame = 3 };

// Where the engine's work sits among a phase's subscribers (lower runs first).
// Other subscribers use the default order 0 and so run after components and
// routines; the deferred destruction runs last in the frame.
namespace LoopOrder {
constexpr int SceneOperations = -300;  // asynchronous scene loads (update)
constexpr int Components = -200;       // Start, FixedUpdate, Update, LateUpdate
constexpr int Routines = -100;         // routine resumption, after components
constexpr int Destruction = 1 << 30;   // end of frame: free what was destroyed
}  // namespace LoopOrder

// Frame-time facts, read by game code as the engine's time service.
struct TimeState {
  double realtimeSinceStartup = 0.0;  // clock seconds since the loop started
  double time = 0.0;                  // scaled game time
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double deltaTime = 0.0;          // scaled; inside a fixed step it is fixedDeltaTime
  double unscaledDeltaTime = 0.0;
  double fixedDeltaTime = 0.02;    // 50 fixed steps a second
  double maximumDeltaTime = 1.0 / 3.0;
  double timeScale = 1.0;
  int64_t frameCount = 0;
  double timeSinceLevelLoad = 0.0;
  bool inFixedStep = false;
};

class FrameLoop {
 public:
  using Handle = uint64_t;
  using Callback = std::function<void()>;

  // The process's loop.
  static FrameLoop& Main();

  FrameLoop();

  // Installs the clock the loop reads (a fake in tests). Restarts the time state.
  void SetClock(std::shared_ptr<Clock> clock);
  Clock& GetClock() const { return *clock_; }

  // Runs `callback` in `phase` of every frame until unsubscribed. Lower `order`
  // runs first; equal orders run in subscription order. A callback may
  // subscribe or unsubscribe (itself too) while the phase runs: additions take
  // effect from the next run of that phase.
  Handle Subscribe(Phase phase, Callback callback, int order = 0);
  void Unsubscribe(Handle handle);

  // As Subscribe, for the engine's own systems (components, routines,
  // deferred destruction): such a subscription survives Reset, so the engine
  // subscribes once per process whatever clock a test installs.
  Handle SubscribeSystem(Phase phase, Callback callback, int order = 0);

  // Runs `callback` once, in `phase` of the current frame if that phase has not
  // run yet this frame, else of the next frame.
  void Post(Phase phase, Callback callback, int order = 0);

  // One frame: reads the clock, runs the fixed steps the elapsed scaled time
  // allows, then update, late update and end of frame.
  void Step();

  const TimeState& Time() const { return time_; }
  TimeState& MutableTime() { return time_; }

  // Callbacks still to run in `phase` (subscriptions and posts, not yet
  // unsubscribed), so tests can check that a source let go of the loop.
  size_t CallbackCount(Phase phase) const;

  // The phase running now, or -1 between frames.
  int CurrentPhase() const { return current_phase_; }

  // Drops every subscription except the system ones and restarts time at the
  // clock's now.
  void Reset();

  // Called by scene loading so timeSinceLevelLoad restarts.
  void MarkLevelLoaded() { level_load_time_ = time_.time; }

 private:
  struct Entry {
    Handle handle;
    int order;
    uint64_t seq;
    // Shared, so the walk holds the function it runs by a count instead of a
    // copy (a copy allocates for every capture past the small buffer, each
    // callback of each frame).
    std::shared_ptr<const Callback> callback;
    bool once;
    bool removed;
    bool system;
  };
  Handle Add(Phase phase, Callback callback, int order, bool once, bool system);
  void RunPhase(Phase phase);

  std::shared_ptr<Clock> clock_;
  double start_seconds_ = 0.0;
  double last_seconds_ = 0.0;
  double fixed_accumulator_ = 0.0;
  double level_load_time_ = 0.0;
  int current_phase_ = -1;
  Handle next_handle_ = 1;
  uint64_t next_seq_ = 1;
  std::vector<Entry> phases_[4];
  std::vector<Entry> pending_[4];
  TimeState time_;
};

// Static managers register how to bring themselves back to a fresh state, so
// tests stay independent. Registration happens when a manager is first used,
// through ResettableStatic or ResetRegistration (resettable_static.h).
class StaticReset {
 public:
  static void Register(const std::string& name, std::function<void()> reset);
  // Runs every registered reset, newest first.
  static void ResetAll();
};

}  // namespace Engine
