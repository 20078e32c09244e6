#pragma once
// The device status bar. This platform has none: the calls change nothing on
// screen and only the last request of each kind is kept, for tests to read.
class StatusBarManager {
 public:
  static void Show(bool isShow);
  static void BarStyle(int style);
  static void BarAnim(int anim);

  // What was last asked (tests): shown flag, style and animation, -1 before any
  // call; and how many calls were made.
  static int lastShow();
  static int lastStyle();
  static int lastAnim();
  static int callCount();
};
