/*
 * Holds the screen's and the display's values for the whole process; setters overwrite them and
 * getters read them back. The two sizes live in separate records, so changing or resetting the
 * screen leaves the display's size alone. Changes to the resolution or safe area, and a screen
 * reset, also note a placement change, while the sleep time-out and display size do not.
 */
#include "platform/engine/screen.h"

#include <algorithm>
#include <optional>

#include "platform/engine/frame_loop.h"
#include "platform/engine/placement_epoch.h"

namespace Engine {
namespace {

struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullScreen = true;
  // Empty means the area is worked out from the current size on each read: after
  // SetResolution(800, 600) it is (0, 0, 800, 600). A set area stays unscaled when the resolution
  // changes.
  std::optional<Rect> safeArea;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

State& S() {
  static ResettableStatic<State, StaticLifetime::NeverEnds> state("Engine::Screen", &Screen::Reset);
  return *state;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
bool Screen::fullScreen() { return S().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  NotePlacementChange();  // every screen-sized rectangle changes size
  auto& s = S();
  // Negative sizes are stored as 0, so (-5, 600) becomes 0 by 600.
  s.width = std::max(0, width);
  s.height = std::max(0, height);
  s.fullScreen = fullScreen;
}

Rect Screen::safeArea() {
  const auto& s = S();
  if (s.safeArea) return *s.safeArea;
  return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
  S().safeArea = area;
  NotePlacementChange();
}
void Screen::ClearSafeArea() {
  S().safeArea.reset();
  NotePlacementChange();
}
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }
void Screen::Reset() {
  S() = State();
  NotePlacementChange();
}

namespace {
struct DisplaySize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};
DisplaySize& D() {
  static ResettableStatic<DisplaySize, StaticLifetime::NeverEnds> size("Engine::Display");
  return *size;
}
}  // namespace

int Display::systemWidth() { return D().width; }
int Display::systemHeight() { return D().height; }
void Display::SetSystemSize(int width, int height) { D() = DisplaySize{std::max(0, width), std::max(0, height)}; }

}  // namespace Engine
