#include "core/util/scene/extension.h"

#include "core/number/number.h"
#include "core/time/timer.h"

namespace Zov::Extension {

using Vantel::Utility::Timer;

bool IsPassed(const Engine::DateTime& time) { return (Timer::Now() - time).Ticks() > 0; }

Engine::TimeSpan PassedTime(const Engine::DateTime& time) { return Timer::Now() - time; }

Engine::TimeSpan LeftTime(const Engine::DateTime& time) { return time - Timer::Now(); }

double LeftSeconds(const Engine::DateTime& time) { return LeftTime(time).TotalSeconds(); }

// The moment is a count of ticks from outside (seconds a caller was given):
// held at the ends of the range, where a date's ticks never reach.
Engine::TimeSpan LeftTime(Engine::TimeSpan moment) {
  return Engine::TimeSpan(Zov::Number::Subtract(moment.Ticks(), Timer::Now().Ticks()));
}

void Reset(const Engine::Ref<Engine::Transform>& transform) {
  if (!transform) return;
  transform->localPosition(Engine::Vector3{0, 0, 0});
  transform->localRotation(Engine::Quaternion::identity());
  transform->localScale(Engine::Vector3{1, 1, 1});
}

void SetParentWithReset(const Engine::Ref<Engine::Transform>& transform, const Engine::Ref<Engine::Transform>& parent) {
  if (!transform) return;
  transform->parent(parent);
  Reset(transform);
}

float GetTimeLength(const Engine::AnimationCurve& curve) {
  return curve.keys().empty() ? 0.0f : curve.keys().back().time;
}

float GetLastValue(const Engine::AnimationCurve& curve) {
  return curve.keys().empty() ? 0.0f : curve.keys().back().value;
}

}  // namespace Zov::Extension
