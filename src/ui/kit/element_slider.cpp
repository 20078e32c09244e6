#include "ui/kit/element_slider.h"

#include "platform/widgets/template_state.h"

#include <algorithm>
#include <cmath>

#include <charconv>
#include <optional>
#include <string>

#include "core/number/number.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "ui/kit/element_button.h"
#include "ui/kit/base_validate.h"
#include "ui/kit/element_input.h"

namespace DevKit_::Slider_ {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementSlider>()
      .Field("_progressBar", &ElementSlider::_progressBar)
      .Field("_buttonMinus", &ElementSlider::_buttonMinus)
      .Field("_buttonPlus", &ElementSlider::_buttonPlus)
      .Field("_input", &ElementSlider::_input)
      .Field("_min", &ElementSlider::_min)
      .Field("_max", &ElementSlider::_max)
      .Field("_value", &ElementSlider::_value)
      .Field("_useButton", &ElementSlider::_useButton)
      .Field("_useInput", &ElementSlider::_useInput)
      .Field("_useMinimumValueOne", &ElementSlider::_useMinimumValueOne);
  return true;
}();

// The whole text as a signed 64-bit number; none for an empty text, a lone
// sign or a number beyond the range.
std::optional<int64_t> ParseInt64(const std::string& text) {
  int64_t n = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || end != last) return std::nullopt;
  return n;
}

// `to` - `from` taken whole (unsigned, so the width of the whole 64-bit range
// does not wrap), then rounded once to a float.
float Distance(int64_t from, int64_t to) {
  const auto f = static_cast<uint64_t>(from), t = static_cast<uint64_t>(to);
  return to >= from ? static_cast<float>(t - f) : -static_cast<float>(f - t);
}

bool IsBlank(const std::string& text) {
  for (char32_t c : Input_::ToCharacters(text))
    if (!Input_::IsUnicodeWhiteSpace(c)) return false;
  return true;
}

// A slider handed out again starts from its made range and value, its field
// showing that value and its bar in that place, not from what its last
// caller set or the player typed: putting them back tells no one (it is no
// player's change). Its next caller sets its own range and value.
const bool kElementSliderTemplateState = Widgets::TemplateState::AddKind(typeid(ElementSlider), [](Engine::Component& c) {
  Engine::Ref<ElementSlider> slider(static_cast<ElementSlider*>(&c));
  const int64_t min = slider->_min, max = slider->_max, value = slider->_value;
  return Widgets::TemplateState::Restorer([slider, min, max, value] {
    if (!slider) return;
    // A slider kept across uses shows its own range and value again.
    if (Widgets::TemplateState::KeptOf(*slider.Get()) & Widgets::TemplateState::KeepValue) {
      slider->PutBack(slider->_min, slider->_max, slider->_value);
    } else {
      slider->PutBack(min, max, value);
    }
  });
});
}  // namespace

void ElementSlider::PutBack(int64_t min, int64_t max, int64_t value) {
  _min = min;
  _max = max;
  _value = value;
  // The bar's touch flag is the hand-out's to put back as made (an unset
  // slider is touchable as made, whatever its made range).
  PlaceProgressBar();
  ShowInInput(false);
}

void ElementSlider::Awake() {
  Engine::Ref<ElementSlider> self(this);
  if (_progressBar) {
    _progressBar->SetOnChange([self](float p) {
      if (self) self->OnDrag(p);
    });
  }
  // Handlers placed on the buttons in the template give way to the steps.
  if (_buttonPlus) {
    _buttonPlus->onClick.Clear();
    _buttonPlus->onClick.Add([self] {
      if (self) self->SetValue(Zov::Number::Add(self->_value, 1), true);
    });
  }
  if (_buttonMinus) {
    _buttonMinus->onClick.Clear();
    _buttonMinus->onClick.Add([self] {
      if (self) self->SetValue(Zov::Number::Add(self->_value, -1), true);
    });
  }
  if (_input) {
    _input->OnSubmit.AddListener([self] {
      if (self) self->OnInputSubmit();
    });
    _input->OnChange.AddListener([self] {
      if (self) self->OnInputChange();
    });
    std::vector<Engine::Ref<Button_::ElementButton>> buttons;
    if (_buttonPlus) buttons.push_back(_buttonPlus);
    if (_buttonMinus) buttons.push_back(_buttonMinus);
    _input->AddFocusButton(buttons);
  }
}

void ElementSlider::Update() {
  if (_input && !_input->IsFocus() && IsBlank(_input->Value())) SetValue(_min, true);
}

void ElementSlider::ShowInInput(bool notify) {
  if (_input) _input->SetValue(std::to_string(_value), notify);
}

void ElementSlider::OnInputChange() {
  if (!_input) return;
  const std::optional<int64_t> n = ParseInt64(_input->Value());
  if (!n) return;
  _value = Clamp(*n);
  UpdateProgressBar();
  Raise();
  ShowInInput(true);
}

void ElementSlider::OnInputSubmit() {
  if (!_input) return;
  const std::string& text = _input->Value();
  if (text.empty()) {
    SetValue(0, true);
    return;
  }
  // A text that is no 64-bit number (the field is meant to take digits only)
  // changes nothing.
  if (const std::optional<int64_t> n = ParseInt64(text)) SetValue(*n, true);
}

void ElementSlider::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_progressBar);
  v(_buttonMinus);
  v(_buttonPlus);
  v(_input);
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
  if (v == _value) {
    // The value stands, but its field may hold what a player typed and never
    // gave (a popup handed out again): it shows the value it is set to.
    if (_input && _input->Value() != std::to_string(v)) ShowInInput(false);
    return *this;
  }
  _value = v;
  return UpdateForce(force);
}

ElementSlider& ElementSlider::SetMinMaxValue(int64_t min, int64_t max, int64_t value, bool force) {
  _min = std::min(min, max);
  _max = max;
  _value = Clamp(value);
  UpdateForce(force);
  UpdateProgressBar();
  ShowInInput(true);
  return *this;
}

ElementSlider& ElementSlider::SetMinimumValueOne(bool use) {
  _useMinimumValueOne = use;
  return *this;
}

ElementSlider& ElementSlider::UpdateForce(bool callback) {
  if (callback) Raise();
  UpdateProgressBar();
  ShowInInput(callback);
  return *this;
}

ElementSlider& ElementSlider::UpdateProgressBar() {
  if (!_progressBar) return *this;
  if (auto collider = _progressBar->sceneObject()->GetComponent<Widgets::BoxCollider>())
    collider->enabled(_min != _max);
  return PlaceProgressBar();
}

ElementSlider& ElementSlider::PlaceProgressBar() {
  if (!_progressBar) return *this;
  // An empty range sits at the start, never a division by zero. The
  // distances are taken whole before they become floats: far from zero a
  // float steps by more than a narrow range is wide.
  const float p = _max == _min ? 0.0f
                               : Distance(_min, _value) / Distance(_min, _max);
  _progressBar->SetValue(p, false);
  return *this;
}

void ElementSlider::OnDrag(float position) {
  const float lo = static_cast<float>(_min);
  const float hi = static_cast<float>(_max);
  // Halves go to the even neighbour; beyond the 64-bit range, its ends.
  int64_t v = Clamp(Zov::Number::RoundEvenToInt64(lo + (hi - lo) * position));
  if (v != _value) {
    _value = v;
    Raise();
    ShowInInput(true);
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
