/*
 * Turns a time-out into an absolute end on one clock and compares later readings of that same
 * clock with it.
 */
#include "startup/client/run_clock.h"

#include <chrono>
#include <utility>

#include "platform/engine/frame_loop.h"

namespace Zov::Startup {

double RunClockSeconds(const RunClock& clock) {
  if (clock) return clock();
  return Engine::FrameLoop::Main().Time().realtimeSinceStartup;
}

// clock_ must stay declared before at_, whose initialiser reads it; the parameter is already moved
// from by then.
RunDeadline::RunDeadline(RunClock clock, double seconds)
    : clock_(std::move(clock)), at_(RunClockSeconds(clock_) + seconds) {}

// Inclusive: a time-out of 0 seconds has passed at once.
bool RunDeadline::Passed() const { return RunClockSeconds(clock_) >= at_; }

// The epoch is arbitrary, so only differences between readings mean anything.
double WallClockSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Zov::Startup
