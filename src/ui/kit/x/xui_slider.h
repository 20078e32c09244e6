#pragma once
// The X framework's count slider: a whole number in a range, picked with a
// toolkit slider bar, a minus and a plus button (steps of one) and a text
// field. Every path ends in SetValue, which clamps, tells `onChangeValue`
// only of a real change and always redraws the other controls. The bar's
// right end is `max_value` and its left end 0 (clamped up to the minimum).
// A field left empty gets the minimum back on the next frame it is not
// being typed into.
#include <cstdint>
#include <functional>

#include "platform/rx/disposable.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Slider;
class Button;
class InputField;
}  // namespace Widgets

class XUISlider : public XUIComponent {
 public:
  XUISlider() = default;
  // Settings and references only: no callback, no running watch.
  XUISlider(const XUISlider& other);

  Engine::Ref<Widgets::Slider> slider;
  Engine::Ref<Widgets::Button> btn_minus;
  Engine::Ref<Widgets::Button> btn_plus;
  Engine::Ref<Widgets::InputField> input_value;
  std::function<void(XUISlider&)> onChangeValue;
  int64_t min_value = 0;
  int64_t max_value = 0;
  int64_t cur_value = 0;

  // The value's low 32 bits.
  int32_t value() const;
  int64_t valueLong() const { return cur_value; }
  bool IsEnabled() const { return isEnabled; }
  // Switches both buttons and the colliders of the bar, its thumb and the field.
  void IsEnabled(bool value);

  // The range, at its minimum, without the callback; the bar redraws next frame.
  void Init(int64_t _min, int64_t _max);
  void Init(int64_t _min, int64_t _max, int64_t _current);
  void SetValue(int64_t _value);
  void Refresh();
  void OnClickMinus();
  void OnClickPlus();
  void OnChangeEditValue();
  void OnChangeSlideBar();
  void OnSummitInput();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool isEnabled = true;
  Rx::Disposable _cancelableInputUnselected;
  Rx::Disposable nextFrameRedraw_;
};
