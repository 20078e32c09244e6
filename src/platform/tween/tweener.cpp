/*
 * Advances a progress between 0 and 1 and turns it into property values on the object. Update or
 * FixedUpdate, whichever useFixedUpdate picks, hands its time step to Advance, which uses up the
 * delay, moves factor_ by direction_ and applies the style. Sample then shapes the progress and
 * passes it to the subclass's OnUpdate, which blends from and to and writes through value(). A
 * Once tween ends in Finish and then Complete, where onFinished runs with current() set.
 */
#include "platform/tween/tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/ui_rect.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {
Tweener* g_current = nullptr;

template <class T>
void RegisterCommon(Engine::TemplateTypes::FieldBinder<T>& b) {
  b.Field("method", &T::method)
      .Field("style", &T::style)
      .Field("ignoreTimeScale", &T::ignoreTimeScale)
      .Field("useFixedUpdate", &T::useFixedUpdate)
      .Field("delay", &T::delay)
      .Field("duration", &T::duration)
      .Field("tweenGroup", &T::tweenGroup);
}

template <class T>
bool RegisterTween() {
  auto b = Engine::TemplateTypes::Register<T>();
  RegisterCommon(b);
  b.Field("from", &T::from).Field("to", &T::to);
  return true;
}

const bool kFields = RegisterTween<TweenPosition>() && RegisterTween<TweenScale>() &&
                     RegisterTween<TweenRotation>() && RegisterTween<TweenAlpha>() &&
                     RegisterTween<TweenColor>() && RegisterTween<TweenWidth>() && RegisterTween<TweenHeight>();

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds instead of truncating: 100 to 103 at 0.5 is 101.5 and gives 102. Halves go away from
// zero.
int LerpInt(int a, int b, float t) { return static_cast<int>(std::lround(Lerp(static_cast<float>(a), static_cast<float>(b), t))); }
}  // namespace

Tweener* Tweener::current() { return g_current; }

void Tweener::tweenFactor(float value) { factor_ = std::clamp(value, 0.0f, 1.0f); }

// factor_ is kept, so reversing at 0.3 runs back from 0.3; only the delay starts over.
void Tweener::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  waited_ = 0.0;
  enabled(true);
}

void Tweener::ResetToBeginning() {
  waited_ = 0.0;
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  Sample(factor_, false);
}

// factor_ is set to exactly 0 or 1 before sampling, so a step that overshot, say to 1.04, still
// lands on the end.
void Tweener::Finish() {
  factor_ = direction_ > 0 ? 1.0f : 0.0f;
  Sample(factor_, true);
  Complete();
}

void Tweener::Sample(float factor, bool isFinished) { OnUpdate(Shape(std::clamp(factor, 0.0f, 1.0f)), isFinished); }

float Tweener::Shape(float factor) const {
  const float eased = Tweening::Evaluate(method, factor);
  return animationCurve.length() > 0 ? animationCurve.Evaluate(eased) : eased;
}

void Tweener::Update() {
  if (useFixedUpdate) return;
  const Engine::TimeState& time = Engine::FrameLoop::Main().Time();
  Advance(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
}

void Tweener::FixedUpdate() {
  if (!useFixedUpdate) return;
  const Engine::TimeState& time = Engine::FrameLoop::Main().Time();
  Advance(ignoreTimeScale ? time.fixedDeltaTime : time.deltaTime);
}

void Tweener::Advance(double dt) {
  if (dt < 0.0) return;
  // With delay 0.5, waited_ 0.48 and dt 0.05, waited_ reaches 0.53, the extra 0.03 moves the
  // tween, and waited_ is set back to 0.5 so that later steps skip this block.
  if (waited_ < delay) {
    waited_ += dt;
    if (waited_ < delay) return;
    dt = waited_ - delay;  // only the part of the frame after the delay moves the tween
    waited_ = delay;
  }
  // No duration means a jump to the end of the direction, which also avoids dividing by zero.
  if (duration <= 0.0f) {
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
  } else {
    factor_ += static_cast<float>(direction_ * dt / duration);
  }
  switch (style) {
    case Style::Once:
      if (factor_ >= 1.0f || factor_ <= 0.0f) {
        // A forward tween at 0, as after a zero time step, is at its start and not its end, so it
        // is only clamped and goes on.
        const bool atEnd = direction_ > 0 ? factor_ >= 1.0f : factor_ <= 0.0f;
        if (atEnd) {
          Finish();
          return;
        }
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
      }
      break;
    case Style::Loop:
      // Keeps the overshoot: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75. Exactly 1 is
      // left as it is.
      if (factor_ > 1.0f) factor_ -= std::floor(factor_);
      if (factor_ < 0.0f) factor_ += std::ceil(-factor_);
      break;
    case Style::PingPong:
      if (factor_ > 1.0f) {
        // Reflects the overshoot: 1.2 turns into 0.8 going back. The max holds a step past 2 at 0,
        // as 2.5 would give -0.5.
        factor_ = std::max(0.0f, 2.0f - factor_);
        direction_ = -1;
      } else if (factor_ < 0.0f) {
        factor_ = std::min(1.0f, -factor_);
        direction_ = 1;
      }
      break;
  }
  Sample(factor_, false);
}

void Tweener::Complete() {
  // Disabled first, so a handler can play it again.
  enabled(false);
  // Kept so that a handler finishing another tweener gets this one back from current() afterwards.
  Tweener* previous = g_current;
  g_current = this;
  onFinished.Execute();
  g_current = previous;
}

Engine::Vector3 TweenPosition::value() const { return transform() ? transform()->localPosition() : Engine::Vector3{}; }
void TweenPosition::value(Engine::Vector3 v) {
  if (auto t = transform()) t->localPosition(v);
}
void TweenPosition::OnUpdate(float s, bool) { value(Engine::Vector3::LerpUnclamped(from, to, s)); }

Engine::Vector3 TweenScale::value() const { return transform() ? transform()->localScale() : Engine::Vector3{1, 1, 1}; }
void TweenScale::value(Engine::Vector3 v) {
  if (auto t = transform()) t->localScale(v);
}
void TweenScale::OnUpdate(float s, bool) { value(Engine::Vector3::LerpUnclamped(from, to, s)); }

Engine::Quaternion TweenRotation::value() const {
  return transform() ? transform()->localRotation() : Engine::Quaternion{};
}
void TweenRotation::value(Engine::Quaternion q) {
  if (auto t = transform()) t->localRotation(q);
}
void TweenRotation::OnUpdate(float s, bool) { value(Engine::Quaternion::Euler(Engine::Vector3::LerpUnclamped(from, to, s))); }

float TweenAlpha::value() const {
  auto rect = GetComponent<UiRect>();
  return rect ? rect->alpha() : 1.0f;
}
void TweenAlpha::value(float v) {
  if (auto rect = GetComponent<UiRect>()) rect->alpha(v);
}
void TweenAlpha::OnUpdate(float s, bool) { value(Lerp(from, to, s)); }

Engine::Color TweenColor::value() const {
  auto w = GetComponent<Widget>();
  return w ? w->color : Engine::Color::white();
}
void TweenColor::value(Engine::Color v) {
  if (auto w = GetComponent<Widget>()) {
    w->color = v;
    // color is a plain field, so the widget is told of the change here; width and height go
    // through setters instead.
    w->Invalidate(false);
  }
}
void TweenColor::OnUpdate(float s, bool) {
  value(Engine::Color{Lerp(from.r, to.r, s), Lerp(from.g, to.g, s), Lerp(from.b, to.b, s), Lerp(from.a, to.a, s)});
}

int TweenWidth::value() const {
  auto w = GetComponent<Widget>();
  return w ? w->width() : 0;
}
void TweenWidth::value(int v) {
  if (auto w = GetComponent<Widget>()) w->width(v);
}
void TweenWidth::OnUpdate(float s, bool) { value(LerpInt(from, to, s)); }

int TweenHeight::value() const {
  auto w = GetComponent<Widget>();
  return w ? w->height() : 0;
}
void TweenHeight::value(int v) {
  if (auto w = GetComponent<Widget>()) w->height(v);
}
void TweenHeight::OnUpdate(float s, bool) { value(LerpInt(from, to, s)); }

}  // namespace Widgets
