#pragma once
// The running client sent on to the galaxy map (zov-client --field): from
// the home base it runs the field shortcut as the home base's map button
// does, waits for the map's LoadEnd, lets the map request and load what is
// in view, follows a moving fleet for a moment and prints what it loaded.
#include <functional>

#include "startup/client/run_clock.h"

namespace Zov::Startup {

struct FieldRunOptions {
  // Seconds the map may take to reach its LoadEnd and settle, on `deadlineClock`.
  double timeoutSeconds = 60.0;
  RunClock deadlineClock;
  // Seconds the camera follows a fleet.
  double followSeconds = 3.0;
};

// Steps frames (`frame` runs one) until the map is shown and settled; 0
// when it got there, 4 at the time-out or when `stop` says so (with the
// last step printed).
int RunField(const FieldRunOptions& options, const std::function<void()>& frame, const std::function<bool()>& stop);

}  // namespace Zov::Startup
