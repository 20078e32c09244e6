#pragma once
// The engine's rendering quality settings that the game sets: the number of
// display refreshes per rendered frame (0: not synchronised). There is no
// display here; the value is kept for whoever reads it.
namespace Engine {

class QualitySettings {
 public:
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static void Reset();
};

}  // namespace Engine
