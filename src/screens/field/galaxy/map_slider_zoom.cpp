/*
 * Turns button clicks, held buttons and two-finger pinches into steps of one slider. All three end
 * in Step on a shared state block. The callbacks given to the buttons and frame sources hold that
 * block weakly, so one that fires after the object is gone finds nothing and returns. Bind has to
 * come first, since a step without a slider does nothing. The held-button repeat and the finger
 * watch are separate subscriptions, and each is ended before a new one of its kind starts.
 */
#include "screens/field/galaxy/map_slider_zoom.h"

#include <cmath>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"

namespace Zov::Scene::Ui::Content::Field {

struct MapSliderZoom::State {
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Repeat repeat;
  Rx::Disposable repeating;
  Rx::Disposable watching;
  std::function<float()> rate;
  Engine::Ref<Engine::Component> hidden;
  // The fingers' last distance while two are down; below 0 between pinches.
  float distance = -1.0f;

  // The change is signed and relative to the slider's current value; no range is applied here.
  void Step(int64_t by) {
    if (slider) slider->SetValue(slider->value() + by, true);
  }
  void ShowHidden(bool shown) {
    if (hidden) hidden->sceneObject()->SetActive(shown);
  }
};

MapSliderZoom::MapSliderZoom() : _state(std::make_shared<State>()) {}

MapSliderZoom::~MapSliderZoom() {
  _state->repeating.Dispose();
  _state->watching.Dispose();
}

void MapSliderZoom::Bind(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider, Repeat repeat) {
  _state->slider = slider;
  _state->repeat = repeat;
  if (!slider) return;
  std::weak_ptr<State> weak = _state;
  const auto hook = [this, weak](const Engine::Ref<DevKit_::Button_::ElementButton>& button, int32_t direction) {
    if (!button) return;
    // StartRepeat and StopRepeat are reached through this, so the state is tested first: this
    // object is its lasting owner, and an expired state means this is gone too.
    button->OnLongPressButton = [this, weak, direction](bool held) {
      if (weak.expired()) return;
      held ? StartRepeat(direction) : StopRepeat();
    };
  };
  hook(slider->ButtonMinus(), -1);
  hook(slider->ButtonPlus(), 1);
  HookClicks();
}

void MapSliderZoom::HookClicks() {
  auto& slider = _state->slider;
  if (!slider) return;
  std::weak_ptr<State> weak = _state;
  const auto hook = [weak](const Engine::Ref<DevKit_::Button_::ElementButton>& button, int32_t direction) {
    if (!button) return;
    button->onClick.Set([weak, direction] {
      if (auto state = weak.lock()) state->Step(direction * kClickStep);
    });
  };
  hook(slider->ButtonMinus(), -1);
  hook(slider->ButtonPlus(), 1);
}

void MapSliderZoom::StartRepeat(int32_t direction) {
  // Ends an earlier repeat first, so pressing plus while minus is still held leaves one stream of
  // steps, not two that pull against each other.
  StopRepeat();
  std::weak_ptr<State> weak = _state;
  _state->repeating = Rx::Interval(kRepeatPeriod).Subscribe([weak, direction](const int64_t& tick) {
    auto state = weak.lock();
    if (!state) return;
    // With 30 slow repeats, ticks below 30 move by slowStep and later ones by kFastStep; a
    // direction of -1 turns a step of 5 into -5.
    state->Step(direction * (tick < state->repeat.slowRepeats ? state->repeat.slowStep : kFastStep));
  });
}

void MapSliderZoom::StopRepeat() {
  _state->repeating.Dispose();
  _state->repeating = {};
}

void MapSliderZoom::StartTouch(bool onFixedSteps, std::function<float()> rate,
                               Engine::Ref<Engine::Component> hiddenWhilePinching) {
  // Runs before the new part is stored, so a pinch under way shows the old hidden part again
  // instead of leaving it off.
  StopTouch();
  _state->rate = std::move(rate);
  _state->hidden = std::move(hiddenWhilePinching);
  std::weak_ptr<State> weak = _state;
  auto watch = [weak](const int64_t&) {
    auto state = weak.lock();
    if (!state) return;
    if (Engine::Input::touchCount() > 1) {
      const auto a = Engine::Input::GetTouch(0).position, b = Engine::Input::GetTouch(1).position;
      const float distance = std::hypot(a.x - b.x, a.y - b.y);
      // The first frame of a pinch has no earlier distance to compare with, so it only hides the
      // part and records where the fingers are.
      if (state->distance < 0.0f) {
        // A pinch is not a tap.
        state->ShowHidden(false);
      } else {
        const float rate = state->rate ? state->rate() : 1.0f;
        // The cast drops the fraction: fingers going from 100 to 112.5 apart at a rate of 0.5 give
        // 6.25, a step of 6. Closing fingers give a negative step.
        const auto change = static_cast<int64_t>((distance - state->distance) * rate);
        if (change != 0) state->Step(change);
      }
      state->distance = distance;
    } else if (state->distance >= 0.0f) {
      state->distance = -1.0f;
      state->ShowHidden(true);
    }
  };
  _state->watching = onFixedSteps ? Rx::EveryFixedUpdate().Subscribe(watch) : Rx::EveryUpdate().Subscribe(watch);
}

void MapSliderZoom::StopTouch() {
  _state->watching.Dispose();
  _state->watching = {};
  // Tested before the reset below, because the distance is what tells that a pinch had hidden the
  // part.
  if (_state->distance >= 0.0f) _state->ShowHidden(true);
  _state->distance = -1.0f;
}

bool MapSliderZoom::IsPinching() const { return _state->distance >= 0.0f; }

}  // namespace Zov::Scene::Ui::Content::Field
