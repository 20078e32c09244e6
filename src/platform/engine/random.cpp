#include "platform/engine/random.h"

#include <random>

#include "platform/engine/frame_loop.h"

namespace Engine {

namespace {
constexpr uint32_t kResetSeed = 12345;

std::mt19937& Generator() {
  static std::mt19937* gen = [] {
    auto* g = new std::mt19937(std::random_device{}());
    StaticReset::Register("Engine.Random", [g] { g->seed(kResetSeed); });
    return g;
  }();
  return *gen;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace Engine
