#pragma once
// The kit's progress bars: a fraction from 0 to 1 shown as the drawn part of a
// foreground sprite (a filled sprite's fill amount, or a sliced sprite's draw
// region), with an optional handle at the end of the drawn part. The typed
// bars map a value inside their minimum and maximum onto that fraction; an
// empty range (min equal to max) shows a full bar rather than dividing by zero.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/sprite.h"

namespace DevKit_::ProgressBar_ {

enum class FillDirection : int32_t { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };
enum class MoveDirection : int32_t { Horizontal = 0, Vertical = 1 };

// Marks every bar, so tools can find bars among components.
class IProgressBarHandler {
 public:
  virtual ~IProgressBarHandler() = default;
};

class ElementProgressBar : public Engine::Component, public IProgressBarHandler {
 public:
  using OnChange = std::function<void(float)>;

  ElementProgressBar() = default;
  ElementProgressBar(const ElementProgressBar&) = default;

  Engine::Ref<Widgets::Sprite> _sprite;
  Engine::Ref<Widgets::Sprite> _background;
  Engine::Ref<Widgets::Sprite> _handle;
  FillDirection _fillDirection = FillDirection::LeftToRight;
  bool _useBackground = false;
  bool _useHandle = false;

  // Clamped to 0 .. 1 (a NaN reads as 0); raises onChange when asked and changed.
  ElementProgressBar& SetValue(float value, bool is_on_change_event);
  float value() const { return _value; }
  void value(float v) { SetValue(v, false); }

  FillDirection fillDirection() const { return _fillDirection; }
  // Redraws the foreground (the handle stays).
  void fillDirection(FillDirection direction);
  MoveDirection moveDirection() const;
  // The foreground when it is a plain sprite of the toolkit, else none.
  Engine::Ref<Widgets::Sprite> Foreground() const;

  ElementProgressBar& SetOnChange(OnChange callback);
  // Handlers are told apart by the id AddOnChange returns.
  int32_t AddOnChange(OnChange callback);
  ElementProgressBar& RemoveOnChange(int32_t id);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Listens to presses and drags on its object and the handle's.
  void Awake() override;
  bool IsInverted() const;
  // Sets the fraction from the last touch, raising onChange (not under a game controller).
  void FollowTouch();
  void DrawForeground();
  void PlaceHandle();

  float _value = 0;

 private:
  std::vector<std::pair<int32_t, OnChange>> onChange_;
  int32_t nextHandler_ = 1;
};

// The typed bars' shared core: T is int32_t, int64_t or float.
template <class T>
class ElementProgressBarTyped : public ElementProgressBar {
 public:
  ElementProgressBarTyped() = default;
  ElementProgressBarTyped(const ElementProgressBarTyped&) = default;

  T _min{};
  T _max{};
  T _valueTyped{};

  ElementProgressBarTyped& SetMin(T min);
  ElementProgressBarTyped& SetMax(T max);
  ElementProgressBarTyped& SetMinMax(T min, T max);
  // Clamped into [min, max]; redraws and raises onChange.
  ElementProgressBarTyped& SetValue(T value);
  T min() const { return _min; }
  T max() const { return _max; }
  T value() const { return _valueTyped; }
  void value(T v) { SetValue(v); }
  float fraction() const { return ElementProgressBar::value(); }
  // Where `value` lies along the foreground, in its local coordinates (the
  // far end for an empty range).
  float GetPositionByValue(T value);
  // The foreground, added to the bar's own object when none is set.
  Engine::Ref<Widgets::Sprite> sprite();

 private:
  float FractionOf(T value) const;
  void Redraw();
};

extern template class ElementProgressBarTyped<int32_t>;
extern template class ElementProgressBarTyped<int64_t>;
extern template class ElementProgressBarTyped<float>;

class ElementProgressBarInt : public ElementProgressBarTyped<int32_t> {};
class ElementProgressBarLong : public ElementProgressBarTyped<int64_t> {};
class ElementProgressBarFloat : public ElementProgressBarTyped<float> {};

}  // namespace DevKit_::ProgressBar_

namespace DevKit_::ProgressBar_ {

// Beside a bar on one object: a change of the bar's fraction runs from the
// fraction shown to the new one over a fixed time, or over a time per unit of
// change, instead of jumping. Frames of the loop drive it; it jumps to the end
// when turned off or disabled.
class ElementProgressBarAnimation : public Engine::Component {
 public:
  ElementProgressBarAnimation() = default;
  // A copy starts without a running animation and listens to its own bar when it wakes.
  ElementProgressBarAnimation(const ElementProgressBarAnimation& other);

  bool PlayAnimation() const { return _playAnimation; }
  void PlayAnimation(bool play);
  bool IsFixedDuration() const { return _isFixedDuration; }
  void IsFixedDuration(bool fixed) { _isFixedDuration = fixed; }
  float FixedDuration() const { return _fixedDuration; }
  void FixedDuration(float seconds);
  float DurationPerUnit() const { return _durationPerUnit; }
  void DurationPerUnit(float perUnit);

  bool IsAnimating() const { return running_; }
  float ShownValue() const { return _beforeValue; }
  float TargetValue() const { return _targetValue; }

  void VisitReferences(Engine::ReferenceVisitor& v) override { v(_progressBar); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { StopWithJump(); }
  void OnDestroy() override;

 private:
  void OnBarChanged(float f);
  void Begin();
  void Finish();
  void StopWithJump();
  void Show(float f);

  bool _playAnimation = false;
  bool _isFixedDuration = false;
  float _fixedDuration = 1;
  float _durationPerUnit = 1;
  Engine::Ref<ElementProgressBar> _progressBar;
  float _beforeValue = 0;
  float _targetValue = 0;

  bool running_ = false;
  float from_ = 0;
  double duration_ = 0;
  double elapsed_ = 0;
  int32_t handler_ = 0;
};

}  // namespace DevKit_::ProgressBar_
