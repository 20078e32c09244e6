/*
 * Draws numbers from one shared Mersenne Twister, so each draw moves the sequence for all callers.
 */
#include "platform/engine/random.h"

#include <random>

#include "platform/engine/frame_loop.h"

namespace Engine {

namespace {

std::mt19937& State() {
  static ResettableStatic<std::mt19937> state(
      "Engine.Random", [](std::mt19937& s) { s.seed(std::random_device{}()); }, std::random_device{}());
  return *state;
}

}  // namespace

void Random::InitState(uint32_t seed) { State().seed(seed); }

// 0xFFFFFF is 16777215, which a float holds exactly, so the largest draw gives exactly 1.
float Random::value() { return std::uniform_int_distribution<uint32_t>(0, 0xFFFFFF)(State()) / 16777215.0f; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends: Range(0, 3) draws from 0 to 2.
  return std::uniform_int_distribution<int>(min, max - 1)(State());
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace Engine
