#pragma once
// The kit's integer slider for counts and amounts: a draggable progress bar
// over a signed 64-bit range, optional minus and plus buttons that step by
// one, and an optional text field that shows the value and takes a typed
// one. Every change clamps into the range and, with the minimum-one rule,
// keeps the value at 1 or more. The owning screen sets the range and the
// value, listens to onChange and reads value.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "ui/kit/element_progress_bar.h"

namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}

namespace DevKit_::Slider_ {

class ElementSlider : public Engine::Component {
 public:
  using OnChange = std::function<void(int64_t)>;

  ElementSlider() = default;
  ElementSlider(const ElementSlider&) = default;

  // The bar that shows and drags the value; its object carries a box collider.
  Engine::Ref<ProgressBar_::ElementProgressBar> _progressBar;
  // Step down and up by one; either may be missing.
  Engine::Ref<Button_::ElementButton> _buttonMinus;
  Engine::Ref<Button_::ElementButton> _buttonPlus;
  // Shows the value and takes a typed one; may be missing.
  Engine::Ref<Input_::ElementInput> _input;
  int64_t _min = 0;
  int64_t _max = 0;
  int64_t _value = 0;
  bool _useButton = false;
  bool _useInput = false;
  bool _useMinimumValueOne = false;

  int64_t min() const { return _min; }
  void min(int64_t v) { SetMin(v); }
  int64_t max() const { return _max; }
  void max(int64_t v) { SetMax(v); }
  int64_t value() const { return _value; }
  void value(int64_t v) { SetValue(v, true); }
  ProgressBar_::MoveDirection moveDirection() const;
  Engine::Ref<ProgressBar_::ElementProgressBar> Progress() const { return _progressBar; }
  Engine::Ref<Input_::ElementInput> Input() const { return _input; }
  Engine::Ref<Button_::ElementButton> ButtonMinus() const { return _buttonMinus; }
  Engine::Ref<Button_::ElementButton> ButtonPlus() const { return _buttonPlus; }
  // True redraws the bar for the current value without a notice.
  void IsRefreshView(bool refresh);

  // The range alone changes: the value is not clamped again and nothing is told.
  ElementSlider& SetMin(int64_t min);
  ElementSlider& SetMax(int64_t max);
  ElementSlider& SetMinMax(int64_t min, int64_t max);
  // Clamped and kept at 1 or more by the rule; an unchanged value does nothing.
  ElementSlider& SetValue(int64_t value, bool force);
  // The range, then the value clamped into it (stored even when unchanged).
  ElementSlider& SetMinMaxValue(int64_t min, int64_t max, int64_t value, bool force);
  ElementSlider& SetMinimumValueOne(bool use);
  // Tells onChange when `callback`, then redraws the bar and rewrites the
  // text field (its notice only when `callback`).
  ElementSlider& UpdateForce(bool callback);
  // The collider takes touches only over a real range; the bar shows the
  // value's place (0 for an empty range) without its own notice.
  ElementSlider& UpdateProgressBar();
  // The bar's place only, its touch flag left as it is.
  ElementSlider& PlaceProgressBar();

  // The range and value as made, shown in the bar and the field, no one told
  // (a hand-out's restore).
  void PutBack(int64_t min, int64_t max, int64_t value);

  int32_t AddOnChange(OnChange handler);
  void RemoveOnChange(int32_t id);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  // While enabled: a field left empty (not focused, only white space) gets
  // the minimum back.
  void Update() override;

 private:
  int64_t Clamp(int64_t v) const;
  void OnDrag(float position);
  void Raise();
  void ShowInInput(bool notify);
  void OnInputChange();
  void OnInputSubmit();

  std::vector<std::pair<int32_t, OnChange>> onChange_;
  int32_t nextHandler_ = 1;
};

}  // namespace DevKit_::Slider_
