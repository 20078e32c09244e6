#pragma once
// The running client's scripted dispatch (zov-client --field --dispatch X:Y):
// on the galaxy map it opens the dispatch page on that cell as the cell's
// command would, taps the first preset and the depart button through the UI
// camera, waits for the new fleet in the fleet list and for its arrival on
// its timed path, and prints both. A popup the game opens over the page by
// itself is closed as a player closes it (player_tap.h).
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
  // Seconds of the game clock the page stays up, once settled, before the
  // first tap: in a window a player gets to see it.
  double showPageSeconds = 0.0;
};

// "X:Y" with two whole numbers; none otherwise, with `error` saying why: a
// negative coordinate "takes a cell whose coordinates are not negative: X:Y",
// a text of another form "takes a cell as X:Y", a number of more digits than
// any map's cell "takes a cell inside the map: X:Y is outside it".
std::optional<Engine::Vector2Int> ParseDispatchCell(const std::string& text, std::string* error = nullptr);

// Why the run cannot send a fleet to the cell: it lies outside the map (cells
// 0 to the sector's size - 1 on each axis); empty when it lies inside.
std::string DispatchCellProblem(Engine::Vector2Int cell);

// 0 when the fleet arrived, 4 when something did not come in time (the step
// printed), 5 when the cell lies outside the map or the page refused the
// dispatch.
int RunDispatch(const DispatchRunOptions& options, const std::function<void()>& frame,
                const std::function<bool()>& stop);

}  // namespace Zov::Startup
