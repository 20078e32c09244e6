/*
 * Runs tweens and sequences of tweens from the main loop's Update phase. Start subscribes a shared
 * state, and Step then spends each frame's time on the delay first, captures the start value once,
 * applies the eased progress and at the end stops and completes. A sequence has a subscription of
 * its own, and StepSequence drives its tweens through the same Step while their own subscriptions
 * do nothing. The loop shares the state with the handles, so dropping a handle does not end a
 * tween.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <vector>

#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"

namespace Tweening {

struct Tween::State {
  std::function<void()> capture;     // reads the start value
  std::function<void(float)> apply;  // writes the value at a shaped progress
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  Ease ease = Ease::Linear;
  float duration = 0.0f;
  float delay = 0.0f;
  bool ignoreTimeScale = false;
  // Kept apart from `link`, because an empty `link` alone could not tell "never linked" from "the
  // object is gone".
  bool linked = false;
  Engine::Ref<Engine::SceneObject> link;
  double waited = 0.0;
  double elapsed = 0.0;
  bool started = false;
  // Goes from true to false once and is never set back, so an ended tween cannot be restarted.
  bool active = true;
  bool owned = false;  // run by a sequence, not by its own subscription
  Engine::FrameLoop::Handle handle = 0;
};

namespace {
// The live tweens, so that the loop's subscriptions can be dropped when a
// test resets the loop.
std::vector<std::weak_ptr<Tween::State>>& Live() {
  static std::vector<std::weak_ptr<Tween::State>> live;
  return live;
}

// Ends the tween without calling any callback; a second call does nothing.
void Stop(Tween::State& s) {
  if (!s.active) return;
  s.active = false;
  if (s.handle != 0) Engine::FrameLoop::Main().Unsubscribe(s.handle);
  s.handle = 0;
}

void Step(const std::shared_ptr<Tween::State>& keep, bool bySequence = false) {
  Tween::State& s = *keep;
  // An owned tween is still subscribed to the loop, so this test drops that call and lets only the
  // sequence move it. Without it the tween would advance twice in a frame.
  if (!s.active || s.owned != bySequence) return;
  if (s.linked && !s.link) {
    Stop(s);
    return;
  }
  const Engine::TimeState& time = Engine::FrameLoop::Main().Time();
  double dt = s.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
  if (s.waited < s.delay) {
    s.waited += dt;
    if (s.waited < s.delay) return;
    // Time left over from the delay counts as motion: with a delay of 0.5, 0.48 waited and a frame
    // of 0.05, the tween starts 0.03 s in. `waited` is then set to the delay, so later frames skip
    // this block.
    dt = s.waited - s.delay;
    s.waited = s.delay;
  }
  // The start value is read when the delay is over, not when the tween is made, so changes made
  // during the delay are respected.
  if (!s.started) {
    s.started = true;
    if (s.capture) s.capture();
    if (dt <= 0.0 && s.duration > 0.0f) return;  // the delay ended on this frame's edge
  }
  s.elapsed += dt;
  // Testing the duration first also keeps the division below from dividing by zero; a tween
  // without duration goes straight to its end value.
  const bool done = s.duration <= 0.0f || s.elapsed >= s.duration;
  const float progress = done ? 1.0f : static_cast<float>(s.elapsed / s.duration);
  if (s.apply) s.apply(Evaluate(s.ease, progress));
  if (s.onUpdate) s.onUpdate();
  if (done) {
    // Stopped before the callback, so onComplete already sees an inactive tween and a Kill from
    // there does nothing.
    Stop(s);
    if (s.onComplete) s.onComplete();
  }
}
}  // namespace

Tween Tween::Start(std::function<void(float)> apply, std::function<void()> capture, float duration) {
  auto s = std::make_shared<State>();
  s->apply = std::move(apply);
  s->capture = std::move(capture);
  s->duration = duration;
  std::weak_ptr<State> weak = s;
  // The subscription holds the state alive until the tween ends.
  s->handle = Engine::FrameLoop::Main().Subscribe(Engine::Phase::Update, [keep = s]() { Step(keep); });
  auto& live = Live();
  // Each start prunes ended tweens, including those whose handles are still held, so the list does
  // not grow with every tween ever made.
  std::erase_if(live, [](const std::weak_ptr<State>& w) { return w.expired() || !w.lock()->active; });
  live.push_back(weak);
  static Engine::ResetRegistration reset("Tweening.Tween", [] {
    for (auto& w : Live()) {
      if (auto st = w.lock()) Stop(*st);
    }
    Live().clear();
  });
  return Tween(s);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
  // Shared by both callbacks: capture writes it and apply reads it. From 2 to 10, a shaped
  // progress of 0.25 sets 2 + 8 * 0.25 = 4.
  auto from = std::make_shared<float>(0.0f);
  return Start([from, setter, endValue](float t) { if (setter) setter(*from + (endValue - *from) * t); },
               [from, getter]() { *from = getter ? getter() : 0.0f; }, duration);
}

Tween Tween::To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                Engine::Vector3 endValue, float duration) {
  auto from = std::make_shared<Engine::Vector3>();
  return Start([from, setter, endValue](float t) { if (setter) setter(Engine::Vector3::LerpUnclamped(*from, endValue, t)); },
               [from, getter]() { *from = getter ? getter() : Engine::Vector3{}; }, duration);
}

Tween Tween::LocalMoveX(const Engine::Ref<Engine::Transform>& t, float endValue, float duration) {
  return To([t] { return t ? t->localPosition().x : 0.0f; },
            [t](float v) {
              // The position is read anew at each step and only x is changed, so an x tween and a
              // y tween can run on the same transform together.
              if (!t) return;
              Engine::Vector3 p = t->localPosition();
              p.x = v;
              t->localPosition(p);
            },
            endValue, duration)
      .SetLink(t ? t->sceneObject() : Engine::Ref<Engine::SceneObject>());
}

Tween Tween::LocalMoveY(const Engine::Ref<Engine::Transform>& t, float endValue, float duration) {
  return To([t] { return t ? t->localPosition().y : 0.0f; },
            [t](float v) {
              if (!t) return;
              Engine::Vector3 p = t->localPosition();
              p.y = v;
              t->localPosition(p);
            },
            endValue, duration)
      .SetLink(t ? t->sceneObject() : Engine::Ref<Engine::SceneObject>());
}

Tween Tween::LocalMove(const Engine::Ref<Engine::Transform>& t, Engine::Vector3 endValue, float duration) {
  return To([t] { return t ? t->localPosition() : Engine::Vector3{}; },
            [t](Engine::Vector3 v) {
              if (t) t->localPosition(v);
            },
            endValue, duration)
      .SetLink(t ? t->sceneObject() : Engine::Ref<Engine::SceneObject>());
}

Tween Tween::Scale(const Engine::Ref<Engine::Transform>& t, Engine::Vector3 endValue, float duration) {
  return To([t] { return t ? t->localScale() : Engine::Vector3{1, 1, 1}; },
            [t](Engine::Vector3 v) {
              if (t) t->localScale(v);
            },
            endValue, duration)
      .SetLink(t ? t->sceneObject() : Engine::Ref<Engine::SceneObject>());
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Raising the delay of a running tween pauses it for the difference, since Step compares
  // `waited` with the delay every frame; the start value is not read again.
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (state_) state_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}
Tween& Tween::SetLink(const Engine::Ref<Engine::SceneObject>& owner) {
  if (state_ && owner) {
    state_->linked = true;
    state_->link = owner;
  }
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (state_) state_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_ || !state_->active) return;
  // Holds the state through the callbacks below, which may drop or reassign this handle after Stop
  // has ended the subscription.
  std::shared_ptr<State> keep = state_;
  Stop(*keep);
  if (!complete) return;
  // A tween killed before its first step still needs its start value, because apply computes from
  // it. Progress 1 needs no easing, as every ease ends at 1.
  if (!keep->started && keep->capture) keep->capture();
  if (keep->apply) keep->apply(1.0f);
  if (keep->onComplete) keep->onComplete();
}

bool Tween::IsActive() const { return state_ && state_->active; }

// --- sequences --------------------------------------------------------------

struct Sequence::State {
  // One of three kinds: a callback, a tween or, with neither set, an interval. StepSequence tests
  // them in that order.
  struct Step {
    Tween tween;
    float interval = 0.0f;
    std::function<void()> callback;
    std::shared_ptr<Tween::State> tweenState;
  };
  std::vector<Step> steps;
  size_t index = 0;
  bool running = false;  // the step at `index` was started
  double waited = 0.0;
  std::function<void()> onComplete;
  bool linked = false;
  Engine::Ref<Engine::SceneObject> link;
  bool active = true;
  Engine::FrameLoop::Handle handle = 0;
};

namespace {
void StopSequence(Sequence::State& s) {
  if (!s.active) return;
  s.active = false;
  if (s.handle != 0) Engine::FrameLoop::Main().Unsubscribe(s.handle);
  s.handle = 0;
}

void StepSequence(const std::shared_ptr<Sequence::State>& keep) {
  Sequence::State& s = *keep;
  if (!s.active) return;
  if (s.linked && !s.link) {
    if (s.index < s.steps.size()) s.steps[s.index].tween.Kill();
    StopSequence(s);
    return;
  }
  // Intervals run on scaled time; a tween step reads its own clock in Step, so SetUpdate still
  // works inside a sequence.
  const double dt = Engine::FrameLoop::Main().Time().deltaTime;
  // Whether this frame's time is still free for the current step: a step
  // that follows one that ended in this frame moves from the next frame.
  bool fresh = true;
  while (s.index < s.steps.size()) {
    Sequence::State::Step& step = s.steps[s.index];
    if (!s.running) {
      s.running = true;
      s.waited = 0.0;
      if (step.callback) {
        step.callback();
        if (!s.active) return;  // the callback killed the sequence
        ++s.index;
        s.running = false;
        continue;
      }
    }
    // Callbacks have already been handled above, so they run in the frame the step before them
    // ended; tweens and intervals wait. With frames of 0.06, an interval of 0.1 ends in the second
    // frame and a tween after it first moves in the third; the extra 0.02 is not carried over.
    if (!fresh) return;
    if (step.tween) {
      Step(step.tweenState, true);
      // A tween that was killed or lost its link is inactive too, so the sequence moves on as if
      // it had finished.
      if (step.tween.IsActive()) return;
    } else {
      s.waited += dt;
      if (s.waited < step.interval) return;
    }
    ++s.index;
    s.running = false;
    fresh = false;
  }
  StopSequence(s);
  if (s.onComplete) s.onComplete();
}
}  // namespace

Sequence Sequence::Create() {
  auto s = std::make_shared<State>();
  s->handle = Engine::FrameLoop::Main().Subscribe(Engine::Phase::Update, [keep = s]() { StepSequence(keep); });
  return Sequence(s);
}

Sequence& Sequence::Append(Tween tween) {
  // A tween that has already ended is ignored, as it could never be stepped.
  if (state_ && tween && tween.state_->active) {
    tween.state_->owned = true;
    state_->steps.push_back(State::Step{tween, 0.0f, nullptr, tween.state_});
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (state_) state_->steps.push_back(State::Step{Tween(), std::max(0.0f, seconds), nullptr, nullptr});
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (state_) state_->steps.push_back(State::Step{Tween(), 0.0f, std::move(callback), nullptr});
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

Sequence& Sequence::SetLink(const Engine::Ref<Engine::SceneObject>& owner) {
  if (state_ && owner) {
    state_->linked = true;
    state_->link = owner;
  }
  return *this;
}

void Sequence::Kill(bool complete) {
  if (!state_ || !state_->active) return;
  std::shared_ptr<State> keep = state_;
  StopSequence(*keep);
  for (size_t i = keep->index; i < keep->steps.size(); ++i) {
    State::Step& step = keep->steps[i];
    if (!complete) {
      step.tween.Kill();
      continue;
    }
    // A callback step that is current and running is the one that called Kill, so it is skipped
    // here rather than run a second time. The remaining steps complete in order, each tween
    // reading its start value after the earlier ones have reached their ends.
    if (step.callback && !(i == keep->index && keep->running)) step.callback();
    step.tween.Kill(true);
  }
  if (complete && keep->onComplete) keep->onComplete();
}

bool Sequence::IsActive() const { return state_ && state_->active; }

// A fraction from 0 to 1 of the running time, before easing and without the delay. The last step
// may overshoot (0.52 of 0.5), hence the clamp. Kill leaves `elapsed` as it was, even when it
// completes the tween.
float Tween::ElapsedPercentage() const {
  if (!state_) return 0.0f;
  if (state_->duration <= 0.0f) return state_->active ? 0.0f : 1.0f;
  return static_cast<float>(std::clamp(state_->elapsed / state_->duration, 0.0, 1.0));
}

// Counts delayed tweens and those waiting in a sequence as well; sequences themselves are not in
// the list.
size_t ActiveTweenCount() {
  size_t n = 0;
  for (auto& w : Live()) {
    if (auto s = w.lock(); s && s->active) ++n;
  }
  return n;
}

}  // namespace Tweening
