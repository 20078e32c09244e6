#pragma once
// The real start-up as zov-client runs it: process start-up, the logo, intro
// and patch-and-login scenes, the platform login, the gateway, the session
// start and the hand-over to the game, on whatever frame loop the caller
// steps. The run ends when the game was reached (exit 0), at a box with no
// way on (2), when the application quit (3) or at the time-out (4, with the
// last step printed).
#include <functional>
#include <string>

#include "startup/client/run_clock.h"

namespace Zov::Startup {

struct StartUpOptions {
  // Seconds the run may take before it ends with exit code 4, on `deadlineClock`.
  double timeoutSeconds = 120.0;
  RunClock deadlineClock;
  // The logo clip's length in seconds.
  double logoSeconds = 2.0;
};

enum class ExitCode : int { Reached = 0, DeadEnd = 2, Quit = 3, TimedOut = 4 };

// Registers the start-up scenes, prepares the process (the start manager)
// and loads the logo scene. The client's wiring (InstallClient) comes first.
void BeginStartUp(const StartUpOptions& options);

// Steps frames (`frame` runs one) until the run ended; returns its code.
// `stop` (may be empty) ends the run early with the time-out's code.
int RunStartUp(const StartUpOptions& options, const std::function<void()>& frame,
               const std::function<bool()>& stop = {});

// The run's outcome so far as an exit code; none while it goes on.
bool RunEnded(int* code);

}  // namespace Zov::Startup
