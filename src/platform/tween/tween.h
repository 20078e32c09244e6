#pragma once
// Value-to-target tweens: a value read through a getter moves to an end value
// over a duration, written through a setter on every frame of the main frame
// loop's update. The start value is read when the tween starts moving (after
// its delay), so a tween "from where it is" starts where an earlier one left
// it. On the last step the end value is written exactly, then the update and
// completion handlers run, in that order, and the tween is inactive.
//
// Tween is a handle: copies name one tween; an empty handle does nothing.
#include <functional>
#include <memory>

#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/easing.h"

namespace Engine {
class Transform;
}

namespace Tweening {

class Tween {
 public:
  Tween() = default;

  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
  static Tween To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                  Engine::Vector3 endValue, float duration);
  // The transform's local position along one axis, or whole.
  static Tween LocalMoveX(const Engine::Ref<Engine::Transform>& t, float endValue, float duration);
  static Tween LocalMoveY(const Engine::Ref<Engine::Transform>& t, float endValue, float duration);
  static Tween LocalMove(const Engine::Ref<Engine::Transform>& t, Engine::Vector3 endValue, float duration);
  static Tween Scale(const Engine::Ref<Engine::Transform>& t, Engine::Vector3 endValue, float duration);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Unscaled time when true (the default is scaled game time).
  Tween& SetUpdate(bool ignoreTimeScale);
  // The tween dies, without completing, when this object is destroyed.
  Tween& SetLink(const Engine::Ref<Engine::SceneObject>& owner);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween; with `complete` the end value is written and the
  // completion runs first.
  void Kill(bool complete = false);
  // Still waiting or moving.
  bool IsActive() const;
  // 0 .. 1 of the duration passed (the delay not counted).
  float ElapsedPercentage() const;

  explicit operator bool() const { return static_cast<bool>(state_); }

  struct State;

 private:
  friend class Sequence;
  explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}
  static Tween Start(std::function<void(float)> apply, std::function<void()> capture, float duration);

  std::shared_ptr<State> state_;
};

// Tweens and waits that run one after another. An appended tween is run by
// the sequence from then on: it waits for its turn, and a step that follows
// one that ended in a frame starts moving in the next frame. The first step
// moves in the sequence's first update.
class Sequence {
 public:
  Sequence() = default;
  static Sequence Create();

  Sequence& Append(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& OnComplete(std::function<void()> callback);
  // The sequence dies, without completing, when this object is destroyed.
  Sequence& SetLink(const Engine::Ref<Engine::SceneObject>& owner);
  // Stops the sequence and its running tween; with `complete` every tween
  // still to run is completed in order, then the completion runs.
  void Kill(bool complete = false);
  bool IsActive() const;

  struct State;

 private:
  explicit Sequence(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// Tweens still active (for tests and leak checks).
size_t ActiveTweenCount();

}  // namespace Tweening
