#pragma once
// The running client's scripted dispatch (zov-client --field --dispatch X:Y):
// on the galaxy map it opens the dispatch page on that cell as the cell's
// command would, taps the first preset and the depart button through the UI
// camera, waits for the new fleet in the fleet list and for its arrival on
// its timed path, and prints both.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/vector2int.h"
#include "startup/client/run_clock.h"

namespace Zov::Startup {

struct DispatchRunOptions {
  Engine::Vector2Int cell{0, 0};
  // Seconds the page, the answer and the trip may take together, on
  // `deadlineClock`.
  double timeoutSeconds = 120.0;
  RunClock deadlineClock;
};

// "X:Y" with both whole numbers from 0 to 9999; none otherwise.
std::optional<Engine::Vector2Int> ParseDispatchCell(const std::string& text);

// 0 when the fleet arrived, 4 when something did not come in time (the step
// printed), 5 when the page refused the dispatch.
int RunDispatch(const DispatchRunOptions& options, const std::function<void()>& frame,
                const std::function<bool()>& stop);

}  // namespace Zov::Startup
