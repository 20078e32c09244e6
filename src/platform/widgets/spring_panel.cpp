/*
 * Provides the easing maths for scrolling and a component that eases a panel to a target position.
 * Begin sets the target and enables the component, Update takes a step each frame through Move,
 * and on arrival it disables itself and runs onFinished. The maths works in whole milliseconds, so
 * motion depends on elapsed time and not on the number of frames.
 */
#include "platform/widgets/spring_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"

namespace Widgets {

namespace {
// Milliseconds in a step, halves rounded to even; at most one second.
int Milliseconds(float deltaTime) {
  const float dt = std::min(deltaTime, 1.0f);
  return static_cast<int>(std::nearbyint(dt * 1000.0f));
}
}  // namespace

Engine::Vector3 SpringMath::SpringDampen(Engine::Vector3& velocity, float strength, float deltaTime) {
  const int ms = Milliseconds(deltaTime);
  const float factor = 1.0f - strength * 0.001f;
  // Outside this range the logarithm below would be zero or undefined; the velocity then stays as
  // it was.
  if (ms <= 0 || factor <= 0.0f || factor >= 1.0f) return {};
  const float total = std::pow(factor, static_cast<float>(ms));
  const Engine::Vector3 travelled = velocity * ((total - 1.0f) / std::log(factor) * 0.06f);
  velocity = velocity * total;
  return travelled;
}

// Closes a fixed share of the gap per millisecond: strength 10 over 16 ms gives 1 - 0.99^16, about
// 0.15.
float SpringMath::SpringLerp(float strength, float deltaTime) {
  const int ms = Milliseconds(deltaTime);
  if (ms < 1) return 0.0f;
  const float step = std::clamp(strength * 0.001f, 0.0f, 1.0f);
  float x = 0.0f;
  for (int i = 0; i < ms; ++i) x += (1.0f - x) * step;
  return x;
}

Engine::Vector3 SpringMath::SpringLerp(Engine::Vector3 from, Engine::Vector3 to, float strength, float deltaTime) {
  const float t = std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
  return Engine::Vector3::LerpUnclamped(from, to, t);
}

Engine::Ref<SpringPanel> SpringPanel::Begin(const Engine::Ref<Engine::SceneObject>& o, Engine::Vector3 pos,
                                            float strength) {
  if (!o) return {};
  Engine::Ref<SpringPanel> sp = o->GetOrAddComponent<SpringPanel>();
  sp->target = pos;
  sp->strength = strength;
  // Drops handlers from an earlier run, so callers must add theirs after Begin returns.
  sp->onFinished.Clear();
  sp->enabled(true);
  return sp;
}

// Ends the motion where it stands, without running onFinished.
void SpringPanel::Stop(const Engine::Ref<Engine::SceneObject>& o) {
  if (!o) return;
  if (auto sp = o->GetComponent<SpringPanel>()) sp->enabled(false);
}

void SpringPanel::Move(Engine::Vector3 to) {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  const Engine::Vector3 offset = to - t->localPosition();
  if (auto sv = GetComponent<ScrollView>()) {
    sv->MoveRelative(offset);  // keeps the clip offset with the content and reports the move
    sv->UpdateScrollbars();
  } else if (auto p = GetComponent<Panel>()) {
    t->localPosition(to);
    const Engine::Vector2 co = p->clipOffset();
    p->clipOffset({co.x - offset.x, co.y - offset.y});
  } else {
    t->localPosition(to);
  }
}

void SpringPanel::Update() {
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  const float dt = static_cast<float>(Engine::FrameLoop::Main().Time().unscaledDeltaTime);
  Engine::Vector3 next = SpringMath::SpringLerp(t->localPosition(), target, strength, dt);
  const bool arrived = (next - target).sqrMagnitude() < 0.01f * 0.01f;
  if (arrived) next = target;
  Move(next);
  if (arrived) {
    // Disabled before the handlers run, so one that calls Begin again leaves the new motion
    // enabled.
    enabled(false);
    onFinished.Execute();
  }
}

}  // namespace Widgets
