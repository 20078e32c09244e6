/*
 * Counts updates until more than one second has passed, then publishes the count and folds it into
 * a running average, which OnGUI draws as a label.
 */
#include "core/util/debug/debug_fps_display.h"

#include <cstdint>
#include <string>

#include "platform/engine/frame_loop.h"
#include "platform/engine/screen.h"

namespace {
float Now() { return static_cast<float>(Engine::FrameLoop::Main().Time().timeSinceLevelLoad); }
constexpr int64_t kResultLimit = 2147480000;
}  // namespace

void DebugFPSDisplay::Start() { timeA = Now(); }

void DebugFPSDisplay::Update() {
  const float now = Now();
  if (now - timeA <= 1.0f) {
    fps += 1;
    return;
  }
  // The frame that closes the window belongs to it: 59 counted before it give 60.
  lastFPS = fps + 1;
  timeA = now;
  fps = 0;
  checkCount += 1;
  // Summed wide: the sum is cut back to 0 past the limit instead of overflowing.
  const int64_t sum = static_cast<int64_t>(result) + lastFPS;
  // Whole-number division: windows of 60 and 61 average 60. Sum and window count are cleared
  // together below, so the next average starts from the new window alone.
  average = static_cast<int>(sum / checkCount);
  if (sum > kResultLimit) {
    result = 0;
    checkCount = 0;
  } else {
    result = static_cast<int>(sum);
  }
}

std::string DebugFPSDisplay::LabelText() const {
  return "fps : " + std::to_string(lastFPS) + "  average : " + std::to_string(average);
}

void DebugFPSDisplay::OnGUI() {
  // Built at the first draw and kept: size 20 becomes 30 on a screen 1920 wide.
  if (!style_) {
    Engine::GUIStyle s;
    s.textColor = Engine::Color::white();
    s.fontSize = static_cast<int>(static_cast<float>(Engine::Screen::width()) / 1280.0f * static_cast<float>(fontSize));
    style_ = s;
  }
  Engine::GUI::Label(labelRect, LabelText(), *style_);
}
