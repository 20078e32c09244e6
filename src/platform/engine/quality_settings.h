#pragma once
// The engine's rendering quality settings that the game sets: the number of
// display refreshes per rendered frame (0: not synchronised). There is no
// display here; the value is kept for whoever reads it. The quality level is
// an index into the project's quality presets (0 up); it is kept the same way.
namespace Engine {

class QualitySettings {
 public:
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static int GetQualityLevel();
  // A negative index counts as 0. applyExpensiveChanges is kept for callers
  // that ask which way the last change was made.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static bool lastChangeWasExpensive();
  static void Reset();
};

}  // namespace Engine
