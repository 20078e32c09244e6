#pragma once
// The engine's shared random generator. One state for the process, reseedable
// (tests seed it for repeatable draws); a reset through Engine::StaticReset
// gives it a fresh seed.
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // A float in [0, 1], both ends included.
  static float value();
  // An integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
};

}  // namespace Engine
