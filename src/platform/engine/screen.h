#pragma once
// The screen: its size in pixels, the safe area (the part not covered by
// notches and rounded corners) and the sleep time-out. There is no display, so
// the values are whatever the executable or a test sets.
#include "platform/engine/math.h"

namespace Engine {

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Screen {
 public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;

  static int width();
  static int height();
  static bool fullScreen();
  // Sets the size. A safe area that was never set follows the whole screen.
  static void SetResolution(int width, int height, bool fullScreen = true);

  // The safe area in pixels, origin at the bottom left; the whole screen
  // unless set.
  static Rect safeArea();
  static void SetSafeArea(const Rect& area);
  // Back to following the whole screen.
  static void ClearSafeArea();

  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);

  static void Reset();
};

// The main display: the panel's own size in pixels. Lowering the rendering
// resolution (Screen::SetResolution) leaves it as it is; a device sets it
// once, and until then it is the default screen's size.
class Display {
 public:
  static int systemWidth();
  static int systemHeight();
  static void SetSystemSize(int width, int height);
};

}  // namespace Engine
