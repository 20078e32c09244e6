#pragma once
// The toolkit's tweeners: a component that moves one property of its object
// from `from` to `to` over `duration` seconds after `delay` seconds, shaped
// by an easing function and, when it has keys, an animation curve applied to
// the eased progress. It runs while enabled, on the frame loop's update (or
// its fixed step with `useFixedUpdate`), on unscaled time when
// `ignoreTimeScale` is set.
//
// The progress (`tweenFactor`, 0 .. 1) moves forward or back. With the Once
// style it stops at the end of its direction, samples the end value exactly,
// disables itself and runs `onFinished`; Loop starts over; PingPong turns.
// The delay counts from each play (PlayForward / PlayReverse / Play).
#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/tween/easing.h"
#include "platform/widgets/event_delegate.h"

namespace Widgets {

class UiRect;
class Widget;

class Tweener : public Engine::Component {
 public:
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };

  Tweening::Ease method = Tweening::Ease::Linear;
  Style style = Style::Once;
  // Without keys the eased progress is used as it stands.
  Engine::AnimationCurve animationCurve;
  bool ignoreTimeScale = true;
  bool useFixedUpdate = false;
  float delay = 0.0f;
  float duration = 1.0f;
  // Tells tweeners apart when an object holds several.
  int tweenGroup = 0;
  EventDelegateList onFinished;

  // The tweener that is running its finish handlers, else none.
  static Tweener* current();

  float tweenFactor() const { return factor_; }
  void tweenFactor(float value);
  // +1 playing forward, -1 in reverse.
  int direction() const { return direction_; }

  // Starts playing in that direction from where the progress stands.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction (0 forward, 1 in reverse),
  // sampled at once; the delay starts again.
  void ResetToBeginning();
  // Jumps to the end of the current direction, samples it and finishes as a
  // Once tween would (its handlers run, it disables itself).
  void Finish();
  // Applies the value at that progress.
  void Sample(float factor, bool isFinished);

  // The shaped progress: easing, then the curve when it has keys.
  float Shape(float factor) const;

 protected:
  Tweener() = default;
  Tweener(const Tweener&) = default;

  void Update() override;
  void FixedUpdate() override;
  // Applies the value for the shaped progress (not clamped: curves may overshoot).
  virtual void OnUpdate(float shaped, bool isFinished) = 0;

 private:
  void Advance(double dt);
  void Complete();

  float factor_ = 0.0f;
  int direction_ = 1;
  double waited_ = 0.0;  // seconds of the delay passed since the play
};

class TweenPosition : public Tweener {
 public:
  TweenPosition() = default;
  TweenPosition(const TweenPosition&) = default;
  Engine::Vector3 from{};
  Engine::Vector3 to{};
  // The object's local position.
  Engine::Vector3 value() const;
  void value(Engine::Vector3 v);

 protected:
  void OnUpdate(float shaped, bool isFinished) override;
};

class TweenScale : public Tweener {
 public:
  TweenScale() = default;
  TweenScale(const TweenScale&) = default;
  Engine::Vector3 from{1, 1, 1};
  Engine::Vector3 to{1, 1, 1};
  Engine::Vector3 value() const;
  void value(Engine::Vector3 v);

 protected:
  void OnUpdate(float shaped, bool isFinished) override;
};

// The object's local rotation, from and to Euler angles in degrees. The
// angles are moved, not the orientations, so 0 to 360 about z turns once
// (a spinner's Loop) where orientations alone would not move at all.
class TweenRotation : public Tweener {
 public:
  TweenRotation() = default;
  TweenRotation(const TweenRotation&) = default;
  Engine::Vector3 from{};
  Engine::Vector3 to{};
  Engine::Quaternion value() const;
  void value(Engine::Quaternion q);

 protected:
  void OnUpdate(float shaped, bool isFinished) override;
};

// The alpha of the widget or panel on the object.
class TweenAlpha : public Tweener {
 public:
  TweenAlpha() = default;
  TweenAlpha(const TweenAlpha&) = default;
  float from = 1.0f;
  float to = 1.0f;
  float value() const;
  void value(float v);

 protected:
  void OnUpdate(float shaped, bool isFinished) override;
};

// The colour (alpha included) of the widget on the object.
class TweenColor : public Tweener {
 public:
  TweenColor() = default;
  TweenColor(const TweenColor&) = default;
  Engine::Color from = Engine::Color::white();
  Engine::Color to = Engine::Color::white();
  Engine::Color value() const;
  void value(Engine::Color v);

 protected:
  void OnUpdate(float shaped, bool isFinished) override;
};

// The widget's width or height, in whole units (rounded to the nearest).
class TweenWidth : public Tweener {
 public:
  TweenWidth() = default;
  TweenWidth(const TweenWidth&) = default;
  int from = 100;
  int to = 100;
  int value() const;
  void value(int v);

 protected:
  void OnUpdate(float shaped, bool isFinished) override;
};

class TweenHeight : public Tweener {
 public:
  TweenHeight() = default;
  TweenHeight(const TweenHeight&) = default;
  int from = 100;
  int to = 100;
  int value() const;
  void value(int v);

 protected:
  void OnUpdate(float shaped, bool isFinished) override;
};

}  // namespace Widgets
