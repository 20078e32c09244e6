#pragma once
// Time against the synchronised game clock (Vantel::Utility::Timer::Now), and
// small scene-object conveniences. The localised text look-ups of this
// namespace (ToLocalize) live with the string tables, in data/tables/to_localize.h.
#include <string_view>
#include <type_traits>

#include "platform/engine/animation_curve.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Zov::Extension {

// True when now minus `time` is more than zero ticks (a time equal to now has
// not passed).
bool IsPassed(const Engine::DateTime& time);
// Now minus `time` (negative while it lies ahead).
Engine::TimeSpan PassedTime(const Engine::DateTime& time);
// `time` minus now (negative once passed).
Engine::TimeSpan LeftTime(const Engine::DateTime& time);
// LeftTime in seconds, fraction kept.
double LeftSeconds(const Engine::DateTime& time);
// `moment` (a span standing for a moment counted in ticks from 1 January of
// year 1) minus now.
Engine::TimeSpan LeftTime(Engine::TimeSpan moment);

// The time of the curve's last key; 0 without keys.
float GetTimeLength(const Engine::AnimationCurve& curve);
// The value of the curve's last key; 0 without keys.
float GetLastValue(const Engine::AnimationCurve& curve);

// Local position (0, 0, 0), rotation identity, scale (1, 1, 1).
void Reset(const Engine::Ref<Engine::Transform>& transform);
// The engine's plain re-parenting, then Reset.
void SetParentWithReset(const Engine::Ref<Engine::Transform>& transform, const Engine::Ref<Engine::Transform>& parent);

// The T on the descendant at the slash-separated child path (the object itself
// for an empty path); none when no node lies there or it has no T.
template <class T>
Engine::Ref<T> Find(const Engine::Ref<Engine::SceneObject>& target, std::string_view path) {
  if (!target) return {};
  if (path.empty()) return target->template GetComponent<T>();
  Engine::Ref<Engine::Transform> node = target->transform()->Find(path);
  if (!node) return {};
  return node->sceneObject()->template GetComponent<T>();
}
template <class T, class C>
  requires std::is_base_of_v<Engine::Component, C>
Engine::Ref<T> Find(const Engine::Ref<C>& target, std::string_view path) {
  if (!target) return {};
  return Find<T>(target->sceneObject(), path);
}

}  // namespace Zov::Extension
