#pragma once
// The engine's random generator: one process-wide sequence, reseedable.
// Brought back to a fixed seed by StaticReset, so tests are repeatable.
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();
};

}  // namespace Engine
