/*
 * Turns linear progress into eased progress: both ends are answered directly, and the switch then
 * picks a sine or cosine form or one of three power helpers, where Out and InOut are built from
 * PowIn.
 */
#include "platform/tween/easing.h"

#include <cmath>
#include <numbers>

namespace Tweening {

namespace {
float PowIn(float t, int power) {
  float r = 1.0f;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}
float PowOut(float t, int power) { return 1.0f - PowIn(1.0f - t, power); }
float PowInOut(float t, int power) {
  // Each half is the In curve squeezed into half the time and half the value.
  return t < 0.5f ? PowIn(2.0f * t, power) * 0.5f : 1.0f - PowIn(2.0f - 2.0f * t, power) * 0.5f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // NaN reads as the start
  if (t >= 1.0f) return 1.0f;
  constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>));
    case Ease::InQuad: return PowIn(t, 2);
    case Ease::OutQuad: return PowOut(t, 2);
    case Ease::InOutQuad: return PowInOut(t, 2);
    case Ease::InCubic: return PowIn(t, 3);
    case Ease::OutCubic: return PowOut(t, 3);
    case Ease::InOutCubic: return PowInOut(t, 3);
    case Ease::InQuart: return PowIn(t, 4);
    case Ease::OutQuart: return PowOut(t, 4);
    case Ease::InOutQuart: return PowInOut(t, 4);
    case Ease::InQuint: return PowIn(t, 5);
    case Ease::OutQuint: return PowOut(t, 5);
    case Ease::InOutQuint: return PowInOut(t, 5);
  }
  // Reached only by a value that is none of the listed enumerators; it then moves linearly.
  return t;
}

}  // namespace Tweening
