#pragma once
// Applies the player's graphic options at start-up: the vertical-sync count
// (the frame rate) and the screen resolution.
namespace Zov::Utility {

class Optimization {
 public:
  // The device's own screen size, captured once; -1 until then.
  static int OriginScreenWidth();
  static int OriginScreenHeight();

  // The engine's vertical-sync count becomes the stored option (1, 2 or 4).
  static void SetTargetFrame();
  // Captures the device's screen size once, then: the low setting (any stored
  // value but 1) limits the long side to 1280, the high setting keeps the
  // screen size, the shorter side as width.
  static void SetResolutionByOption();
  // A fullscreen size whose long side is at most `screenLongLength`, never
  // above the screen's own, in the screen's proportions.
  static void SetResolution(int screenLongLength);
};

}  // namespace Zov::Utility
