#pragma once
// The kit's on/off control: a component beside a toolkit button. A click
// flips the state, shows the `on` or the `off` child and tells the change and
// the click to listeners. Tabs, filters, check boxes and radio rows are made
// of these, gathered by a toggle group (element_toggle_group.h).
#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"

namespace Widgets {
class Button;
}

namespace DevKit_::Toggle_ {

class ElementToggle : public Engine::Component {
 public:
  ElementToggle() = default;
  // Settings only: the copy has no listeners.
  ElementToggle(const ElementToggle& other);

  // The state; writing it changes neither the look nor anyone's view of it.
  bool IsToggle() const { return isToggle_; }
  void IsToggle(bool value) { isToggle_ = value; }

  // Raised with the new state after a notified change. Screens add handlers,
  // or replace them all (RemoveAllListeners, then AddListener).
  Engine::EngineEvent<bool> OnToggleChange;
  // Raised after a click with the state the click asked for, also when the
  // change was refused.
  Engine::EngineEvent<bool> OnToggleClick;

  Engine::Ref<Engine::SceneObject> on;
  Engine::Ref<Engine::SceneObject> off;
  // After one notified change every later change is refused.
  bool _changeOnlyOnce = false;
  int _changeCount = 0;
  // The button on the toggle's own object. Scene data names it, so a group
  // that wakes before its members can lock their buttons; the toggle takes it
  // again when it wakes.
  Engine::Ref<Widgets::Button> button;

  ElementToggle& SetToggle(bool is_toggle, bool is_execute_on_toggle_change);
  ElementToggle& SetButtonEnable(bool is_enable);
  ElementToggle& ExecuteOnToggleChange();
  ElementToggle& ExecuteOnToggleClick();
  // What a click on the button does.
  void OnClick();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Show();
  bool isToggle_ = false;
};

struct ExtensionComponentToggle {
  // Binds `on` and `off` to the children of those names, making missing ones,
  // and shows the one that the toggle's state asks for.
  static void SetOnOffSceneObject(ElementToggle& toggle);
};

}  // namespace DevKit_::Toggle_
