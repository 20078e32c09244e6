/*
 * Keeps one clamped 64-bit number in step across a bar, two buttons and a text field. Awake ties
 * the controls' events to handlers that turn a control's state into a number for SetValue, and
 * Refresh writes the result back to the bar and the field. The range starts as 0 to 0, so until it
 * is set any input ends at 0. The watch for a blank field runs from OnEnable to OnDisable.
 */
#include "ui/kit/x/xui_slider.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/number/number.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/progress_bar.h"

namespace {

const bool kFields = [] {
  Engine::TemplateTypes::Register<XUISlider>()
      .Inherits<XUIComponent>()
      .Field("slider", &XUISlider::slider)
      .Field("btn_minus", &XUISlider::btn_minus)
      .Field("btn_plus", &XUISlider::btn_plus)
      .Field("input_value", &XUISlider::input_value);
  return true;
}();

// An empty string counts as blank, since the loop finds nothing to reject. The cast is needed
// because isspace is undefined for negative char values, which bytes above 127 may be.
bool Blank(const std::string& s) {
  for (char c : s) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A signed 64-bit integer with blanks around it and one sign; none for
// anything else, an overflow included.
std::optional<int64_t> ParseLong(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t digits = i;
  uint64_t magnitude = 0;
  const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    const auto d = static_cast<uint64_t>(s[i++] - '0');
    // Tested before the multiplication, so magnitude cannot overflow. With the limit
    // 9223372036854775807 and 922337203685477580 read so far, a 7 passes and an 8 is refused;
    // after a minus sign the limit is one higher and the 8 passes too.
    if (magnitude > (limit - d) / 10) return std::nullopt;
    magnitude = magnitude * 10 + d;
  }
  if (i == digits) return std::nullopt;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  if (i != s.size()) return std::nullopt;
  // The magnitude 2^63 has no positive int64_t, so the minimum is returned directly instead of by
  // negation.
  if (negative) return magnitude == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  return static_cast<int64_t>(magnitude);
}

void SetCollider(const Engine::Ref<Engine::Component>& on, bool enabled) {
  if (!on) return;
  if (Engine::Ref<Widgets::BoxCollider> c = on->GetComponent<Widgets::BoxCollider>()) c->enabled(enabled);
}

}  // namespace

// Members are listed by hand: one added to the class but not here would start at its default in a
// copy.
XUISlider::XUISlider(const XUISlider& other)
    : XUIComponent(other),
      slider(other.slider),
      btn_minus(other.btn_minus),
      btn_plus(other.btn_plus),
      input_value(other.input_value),
      min_value(other.min_value),
      max_value(other.max_value),
      cur_value(other.cur_value),
      isEnabled(other.isEnabled) {}

void XUISlider::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(slider);
  v(btn_minus);
  v(btn_plus);
  v(input_value);
}

// 4294967301, which is 2^32 + 5, comes back as 5.
int32_t XUISlider::value() const { return static_cast<int32_t>(static_cast<uint32_t>(cur_value)); }

void XUISlider::IsEnabled(bool value) {
  // The state starts as true, so IsEnabled(true) on a new slider touches no control.
  if (value == isEnabled) return;
  isEnabled = value;
  if (btn_minus) btn_minus->isEnabled(value);
  if (btn_plus) btn_plus->isEnabled(value);
  SetCollider(slider, value);
  if (slider && slider->thumb) SetCollider(slider->thumb, value);
  SetCollider(input_value, value);
}

void XUISlider::Awake() {
  Engine::Ref<XUISlider> self(this);
  if (slider) slider->onChange.Add([self] {
    if (self) self->OnChangeSlideBar();
  });
  if (input_value) {
    input_value->onChange.Add([self] {
      if (self) self->OnChangeEditValue();
    });
    input_value->onSubmit.Add([self] {
      if (self) self->OnSummitInput();
    });
  }
  if (btn_plus) btn_plus->onClick.Set([self] {
    if (self) self->OnClickPlus();
  });
  if (btn_minus) btn_minus->onClick.Set([self] {
    if (self) self->OnClickMinus();
  });
}

void XUISlider::OnEnable() {
  if (!input_value) return;
  // Ends an earlier watch first, so enabling twice leaves one running.
  _cancelableInputUnselected.Dispose();
  Engine::Ref<XUISlider> self(this);
  _cancelableInputUnselected = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (!self || !self->input_value) return;
    if (!self->input_value->isSelected() && Blank(self->input_value->value())) self->SetValue(self->min_value);
  });
}

void XUISlider::OnDisable() { _cancelableInputUnselected.Dispose(); }

void XUISlider::OnDestroy() {
  _cancelableInputUnselected.Dispose();
  nextFrameRedraw_.Dispose();
}

void XUISlider::Init(int64_t _min, int64_t _max) {
  min_value = _min;
  max_value = _max;
  cur_value = _min;
  Refresh();
  nextFrameRedraw_.Dispose();
  Engine::Ref<XUISlider> self(this);
  nextFrameRedraw_ = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->slider) self->slider->ForceUpdate();
  });
}

void XUISlider::Init(int64_t _min, int64_t _max, int64_t _current) {
  min_value = _min;
  max_value = _max;
  // The number held before decides about the callback: a new slider holds 0, so Init(1, 10, 5)
  // calls it and Init(0, 10, 0) does not.
  SetValue(_current);
}

void XUISlider::SetValue(int64_t _value) {
  if (_value > max_value) {
    _value = max_value;
  } else if (_value < min_value) {
    _value = min_value;
  }
  if (_value != cur_value) {
    cur_value = _value;
    // cur_value is already new here, so the callback can read it from the slider. Refresh follows,
    // so a SetValue made inside the callback is what ends up drawn.
    if (onChangeValue) onChangeValue(*this);
  }
  Refresh();
}

void XUISlider::Refresh() {
  if (slider) {
    // A range ending at 0: the value is the range's top, so the bar stands
    // at its end instead of dividing by zero.
    const float position =
        max_value == 0 ? 1.0f : static_cast<float>(cur_value) / static_cast<float>(max_value);
    slider->Set(position, false);
  }
  if (input_value) input_value->value(std::to_string(cur_value));
}

void XUISlider::OnClickMinus() { SetValue(Zov::Number::Add(cur_value, -1)); }

void XUISlider::OnClickPlus() { SetValue(Zov::Number::Add(cur_value, 1)); }

void XUISlider::OnChangeEditValue() {
  if (!input_value) return;
  const std::optional<int64_t> typed = ParseLong(input_value->value());
  // Half-typed text such as a lone minus sign leaves value and field alone.
  if (!typed) return;
  const float lo = static_cast<float>(min_value);
  const float hi = static_cast<float>(max_value);
  float f = static_cast<float>(*typed);
  f = f < lo ? lo : (f > hi ? hi : f);
  SetValue(Zov::Number::TruncToInt64(f));
}

void XUISlider::OnChangeSlideBar() {
  if (!slider) return;
  // With a range of 1 to 5, the bar at 0.5 gives 2.5, which rounds to the even 2; at 0 it gives 0,
  // which SetValue raises to 1.
  const float v = slider->value() * static_cast<float>(max_value);
  SetValue(Zov::Number::RoundEvenToInt64(v));
}

void XUISlider::OnSummitInput() {
  if (input_value && Blank(input_value->value())) SetValue(min_value);
}
