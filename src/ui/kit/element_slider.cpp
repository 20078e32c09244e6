#include "ui/kit/element_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/widgets/box_collider.h"

namespace DevKit_::Slider_ {

void ElementSlider::Awake() {
  if (!_progressBar) return;
  Engine::Ref<ElementSlider> self(this);
  _progressBar->SetOnChange([self](float p) {
    if (self) self->OnDrag(p);
  });
}

ProgressBar_::MoveDirection ElementSlider::moveDirection() const {
  return _progressBar ? _progressBar->moveDirection() : ProgressBar_::MoveDirection::Horizontal;
}

void ElementSlider::IsRefreshView(bool refresh) {
  if (refresh) UpdateForce(false);
}

int64_t ElementSlider::Clamp(int64_t v) const {
  if (v > _max) v = _max;
  else if (v < _min) v = _min;
  if (_useMinimumValueOne && v <= 0) v = 1;
  return v;
}

ElementSlider& ElementSlider::SetMin(int64_t min) {
  _min = min;
  if (_max < min) _max = min;
  return UpdateProgressBar();
}

ElementSlider& ElementSlider::SetMax(int64_t max) {
  _max = max;
  if (max < _min) _min = max;
  return UpdateProgressBar();
}

ElementSlider& ElementSlider::SetMinMax(int64_t min, int64_t max) {
  _min = std::min(min, max);
  _max = max;
  return UpdateProgressBar();
}

ElementSlider& ElementSlider::SetValue(int64_t value, bool force) {
  const int64_t v = Clamp(value);
  if (v == _value) return *this;
  _value = v;
  return UpdateForce(force);
}

ElementSlider& ElementSlider::SetMinMaxValue(int64_t min, int64_t max, int64_t value, bool force) {
  _min = std::min(min, max);
  _max = max;
  _value = Clamp(value);
  UpdateForce(force);
  return UpdateProgressBar();
}

ElementSlider& ElementSlider::SetMinimumValueOne(bool use) {
  _useMinimumValueOne = use;
  return *this;
}

ElementSlider& ElementSlider::UpdateForce(bool callback) {
  if (callback) Raise();
  return UpdateProgressBar();
}

ElementSlider& ElementSlider::UpdateProgressBar() {
  if (!_progressBar) return *this;
  if (auto collider = _progressBar->sceneObject()->GetComponent<Widgets::BoxCollider>())
    collider->enabled(_min != _max);
  // An empty range sits at the start, never a division by zero.
  const float p = _max == _min ? 0.0f
                               : (static_cast<float>(_value) - static_cast<float>(_min)) /
                                     (static_cast<float>(_max) - static_cast<float>(_min));
  _progressBar->SetValue(p, false);
  return *this;
}

void ElementSlider::OnDrag(float position) {
  const float lo = static_cast<float>(_min);
  const float hi = static_cast<float>(_max);
  const float n = std::nearbyint(lo + (hi - lo) * position);  // halves to the even neighbour
  // A float beyond the 64-bit range would not convert; the ends are the range's.
  int64_t v = n >= 9.2e18f ? _max : n <= -9.2e18f ? _min : static_cast<int64_t>(n);
  v = Clamp(v);
  if (v != _value) {
    _value = v;
    Raise();
  }
  UpdateProgressBar();
}

void ElementSlider::Raise() {
  const auto handlers = onChange_;
  for (const auto& [id, h] : handlers)
    if (h) h(_value);
}

int32_t ElementSlider::AddOnChange(OnChange handler) {
  const int32_t id = nextHandler_++;
  onChange_.emplace_back(id, std::move(handler));
  return id;
}

void ElementSlider::RemoveOnChange(int32_t id) {
  std::erase_if(onChange_, [id](const auto& h) { return h.first == id; });
}

}  // namespace DevKit_::Slider_
