#pragma once
// A button: a collider's object that runs its `onClick` handlers when the
// touch dispatch clicks it while it is enabled, and tints its target widget
// by state (normal, pressed, disabled). The touch handlers are virtual so
// that kits can extend them; the dispatch reaches them by message name.
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/event_delegate.h"
#include "platform/widgets/widget.h"

namespace Widgets {


class Button : public Engine::Component {
 public:
  enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

  Button() = default;
  Button(const Button&) = default;

  // The widget tinted by state; the widget on this object when unset.
  Engine::Ref<Widget> tweenTarget;
  Engine::Color pressed{0.72f, 0.72f, 0.72f, 1.0f};
  Engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Whether a touch dragged back over the pressed button shows it pressed.
  bool dragHighlight = false;
  EventDelegateList onClick;
  // Single actions a click runs around its handler list: the first before
  // it, the second once the click is over (no current button any more).
  std::function<void()> onBeforeClick;
  std::function<void()> onAfterClick;

  // The button whose click handlers are running, else none.
  static Button* current();

  // Enabled: the component is enabled and its collider (when it has one) too.
  // Virtual both ways: a subclass may keep its own enabled state.
  virtual bool isEnabled() const;
  // Switches the collider (so touches pass through) and the look.
  virtual void isEnabled(bool value);
  State state() const { return state_; }
  // Sets the state and shows it; subclasses may show it their own way too.
  virtual void SetState(State state);
  // The target's colour in the normal state, read when the button starts or
  // is first switched, whichever comes first.
  Engine::Color defaultColor() const { return defaultColor_; }
  // Takes the target's colour as it is now as the normal-state colour (after
  // something else repainted it).
  void CacheDefaultColor();

  virtual void OnPress(bool isDown);
  virtual void OnDragOver(Engine::Ref<Engine::SceneObject> dragged);
  virtual void OnDragOut(Engine::Ref<Engine::SceneObject> dragged);
  virtual void OnClick();
  virtual void OnSelect(bool isSelected);

  void VisitReferences(Engine::ReferenceVisitor& v) override { v(tweenTarget); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // A click's run without its checks: this button current, the before
  // action, the handler list, `beforeClear`, no current button, the after
  // action.
  void RunClick(const std::function<void()>& beforeClear);

 private:
  Engine::Ref<Widget> Target() const;
  State state_ = State::Normal;
  Engine::Color defaultColor_ = Engine::Color::white();
  bool colorRead_ = false;
};

// A toggle: clicking flips its value; toggles of one non-zero `group` allow
// one value at a time (turning one on turns the others off), and the last
// one on cannot be turned off unless `optionCanBeNone`. The `activeSprite`
// shows while the value is on (alpha 1, else 0).
class Toggle : public Engine::Component {
 public:
  Toggle() = default;
  Toggle(const Toggle&) = default;

  int group = 0;
  bool optionCanBeNone = false;
  bool startsActive = false;
  Engine::Ref<Widget> activeSprite;
  EventDelegateList onChange;

  // The toggle whose change handlers are running, else none.
  static Toggle* current();
  // The toggle of the group that is on (active and enabled ones), else none.
  static Engine::Ref<Toggle> GetActiveToggle(int group);

  bool value() const { return value_; }
  // Sets the value and runs onChange when it changed (group rules apply).
  void value(bool v) { Set(v, true); }
  void Set(bool state, bool notify);
  // Puts back a recorded value without the group rules or the handlers: a
  // restore puts the whole group back as it was recorded, which the rules,
  // applied one toggle at a time in a tree not shown yet, would refuse (the
  // last one on stays on while the one recorded on is not found active).
  void PutBack(bool state);
  // Shows the value on the active sprite once the toggle has started: a
  // restore that put a made colour back may have shown another value's look.
  void ShowValue();

  virtual void OnClick();

  void VisitReferences(Engine::ReferenceVisitor& v) override { v(activeSprite); }

 protected:
  void Start() override;

 private:
  bool value_ = false;
  bool started_ = false;
};

}  // namespace Widgets
