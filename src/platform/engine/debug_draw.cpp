#include "platform/engine/debug_draw.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/frame_loop.h"

namespace Engine {

namespace {

std::vector<DebugLine>& KeptDebugLines() {
  static ResettableStatic<std::vector<DebugLine>> lines("Engine.DebugLines");
  return *lines;
}

// A line lasts the frame it was drawn in, and after it until its end time.
void DropEndedDebugLines() {
  const TimeState& time = FrameLoop::Main().Time();
  auto& lines = KeptDebugLines();
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [&](const DebugLine& line) {
                               return line.frame != time.frameCount && !(time.time < line.endTime);
                             }),
              lines.end());
}

}  // namespace

bool DebuggerAttachedIn(std::string_view procStatus) {
  constexpr std::string_view kKey = "TracerPid:";
  size_t at = 0;
  while (at < procStatus.size()) {
    size_t end = procStatus.find('\n', at);
    if (end == std::string_view::npos) end = procStatus.size();
    const std::string_view line = procStatus.substr(at, end - at);
    if (line.substr(0, kKey.size()) == kKey) {
      // A process id of one or more digits, not all zero.
      std::string_view value = line.substr(kKey.size());
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      bool digits = !value.empty();
      bool nonZero = false;
      for (const char c : value) {
        if (c == '\r' || c == ' ' || c == '\t') break;
        if (c < '0' || c > '9') digits = false;
        if (c > '0' && c <= '9') nonZero = true;
      }
      return digits && nonZero;
    }
    at = end + 1;
  }
  return false;
}

bool IsDebuggerAttached() {
#if defined(__linux__)
  std::ifstream status("/proc/self/status");
  if (!status) return false;
  std::ostringstream text;
  text << status.rdbuf();
  return DebuggerAttachedIn(text.str());
#else
  return false;
#endif
}

void BreakIntoDebugger() {
  // Without a tracer the trap signal would end the process.
#if defined(__linux__)
  if (IsDebuggerAttached()) std::raise(SIGTRAP);
#endif
}

void ClearDeveloperConsole() {}

void DrawDebugLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
  DropEndedDebugLines();
  const TimeState& time = FrameLoop::Main().Time();
  const double seconds = duration > 0.0f ? static_cast<double>(duration) : 0.0;
  KeptDebugLines().push_back(DebugLine{start, end, color, depthTest, time.time + seconds, time.frameCount});
}

const std::vector<DebugLine>& LiveDebugLines() {
  DropEndedDebugLines();
  return KeptDebugLines();
}

}  // namespace Engine
