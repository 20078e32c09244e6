#pragma once
// Spring motion of the toolkit: frame-rate independent damping and easing
// measured in whole milliseconds, and the spring that moves a scroll view's
// content (its panel's object) to a target position.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/widgets/event_delegate.h"

namespace Widgets {

class SpringMath {
 public:
  // The distance a velocity travels in `deltaTime` seconds while it decays by
  // (1 - strength / 1000) every millisecond (times 0.06); the velocity is
  // decayed in place. Steps are capped at one second.
  static Engine::Vector3 SpringDampen(Engine::Vector3& velocity, float strength, float deltaTime);
  // The share of the way to a target that a spring covers in `deltaTime`
  // seconds, stepping each millisecond by strength / 1000 of what is left.
  static float SpringLerp(float strength, float deltaTime);
  static Engine::Vector3 SpringLerp(Engine::Vector3 from, Engine::Vector3 to, float strength, float deltaTime);
};

// Moves its object's local position to `target` on unscaled time, moving a
// scroll view's or panel's clip offset with it, and disables itself at the
// target (within 0.01 unit) after running `onFinished` handlers.
class SpringPanel : public Engine::Component {
 public:
  SpringPanel() = default;
  SpringPanel(const SpringPanel&) = default;

  Engine::Vector3 target{};
  float strength = 10.0f;
  EventDelegateList onFinished;

  // Starts (or retargets) the spring on the object, adding one when needed.
  static Engine::Ref<SpringPanel> Begin(const Engine::Ref<Engine::SceneObject>& o, Engine::Vector3 pos, float strength);
  // Stops a spring on the object, if any, where it stands.
  static void Stop(const Engine::Ref<Engine::SceneObject>& o);

 protected:
  void Update() override;

 private:
  void Move(Engine::Vector3 to);
};

}  // namespace Widgets
