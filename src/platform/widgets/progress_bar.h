#pragma once
// A progress bar shows a value from 0 to 1 by its foreground widget: a
// filled sprite takes the value as its fill amount, any other widget is
// sized to that share of the bar along the fill direction (its pivot at the
// side the fill starts from). With `numberOfSteps` of 2 or more the value
// snaps to that many evenly spaced steps. A thumb, when set, stands at the
// value's point. A slider is a bar the player sets by pressing and dragging
// on its collider.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"
#include "platform/widgets/event_delegate.h"
#include "platform/widgets/widget.h"

namespace Widgets {


class ProgressBar : public Engine::Component {
 public:
  enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  ProgressBar() = default;
  ProgressBar(const ProgressBar&) = default;

  Engine::Ref<Widget> foregroundWidget;
  // The bar's full extent; the foreground's first size when unset.
  Engine::Ref<Widget> backgroundWidget;
  Engine::Ref<Engine::Transform> thumb;
  FillDirection fillDirection = FillDirection::LeftToRight;
  int numberOfSteps = 0;
  EventDelegateList onChange;

  // The bar whose change handlers are running, else none.
  static ProgressBar* current();

  // The value after stepping.
  float value() const;
  // Clamped to 0 .. 1; shows it and runs onChange when the shown value changed.
  void value(float v) { Set(v, true); }
  void Set(float v, bool notify);
  // Shows the value again (after the widgets changed).
  void ForceUpdate();
  // The value at a point of the bar: given in the local space of the bar's
  // widget (the background, else the foreground), or on the screen through
  // the camera of the bar's layer. Not clamped; 0 without a bar or camera.
  float LocalToValue(Engine::Vector3 local);
  float ScreenToValue(Engine::Vector2 screen);
  float alpha() const;
  void alpha(float a);

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(foregroundWidget);
    v(backgroundWidget);
    v(thumb);
  }

 protected:
  void Start() override { ForceUpdate(); }
  bool isHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  }
  bool isInverted() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
  }
  // The bar's rectangle (left, bottom, right, top) in `bar`'s local space.
  Engine::Vector4 BarRect(Engine::Ref<Engine::Transform>& bar);

 private:
  float raw_ = 1.0f;
  int fullWidth_ = -1;
  int fullHeight_ = -1;
};

class Slider : public ProgressBar {
 public:
  Slider() = default;
  Slider(const Slider&) = default;

  // Touch handlers: the value follows the touch along the bar.
  virtual void OnPress(bool pressed);
  virtual void OnDrag(Engine::Vector2 delta);

 private:
  void FollowTouch();
};

}  // namespace Widgets
