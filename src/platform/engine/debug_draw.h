#pragma once
// The engine's debugging aids: a break into an attached debugger, the
// developer console's clearing, and lines drawn for a while over the scene.
// Lines are kept with their colour, their depth-test flag and when they end
// on the game clock; what has ended is dropped as lines are added or read.
// The window draws the live ones through each scene camera.
// Main thread only, like the frame loop whose time they read.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace Engine {

// Whether a /proc/<pid>/status text names a tracer (a "TracerPid:" above 0).
bool DebuggerAttachedIn(std::string_view procStatus);
// Whether a debugger traces this process now (always false off Linux).
bool IsDebuggerAttached();
// Stops in the attached debugger as at a breakpoint; without one, returns.
void BreakIntoDebugger();

// Clears the developer console. This engine has none (log lines go to the
// sink's listener or to standard error, neither of which keeps them), so
// there is nothing to clear.
void ClearDeveloperConsole();

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color;
  bool depthTest = true;
  double endTime = 0.0;  // game time at which it ends
  int64_t frame = 0;     // the frame it was drawn in, which it always lasts
};

// Keeps a line from `start` to `end` for `duration` seconds of game time;
// zero or less lasts the current frame only.
void DrawDebugLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest);
// The lines that have not ended, in the order they were drawn (valid until
// the next line is drawn: the window reads them every frame, so no copy).
const std::vector<DebugLine>& LiveDebugLines();

}  // namespace Engine
