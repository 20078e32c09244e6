#pragma once
// The X framework's two-state button: a click flips its value, two sprites
// show it, and a change event runs. Screens listen (SetChangeEvent) or set
// the value from code, with the event (Set) or without (SetHighlight).
#include <functional>

#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Sprite;
}

class XUIToggleButton : public XUIComponent {
 public:
  // change: one picture at a time; overlay: the on picture over the off one.
  enum class EType { change = 0, overlay = 1 };

  XUIToggleButton() = default;
  XUIToggleButton(const XUIToggleButton& other) = default;

  EType toggle_type = EType::overlay;
  Engine::Ref<Widgets::Sprite> img_off;
  Engine::Ref<Widgets::Sprite> img_on;
  // Runs after every change made by a click or by Set.
  XUIEvent<> onToggleChange;

  bool value() const { return _value; }
  // A new value runs the change step; the same value does nothing.
  void Set(bool _val);
  // Shows and stores the value without the event.
  void SetHighlight(bool bOn);
  // The change event becomes this one callback (wired calls included).
  void SetChangeEvent(std::function<void(XUIToggleButton&)> onChange);
  // The toolkit's click: flips the value and runs the change step.
  void OnClick();
  // Shows the pictures for the value, then runs the change event.
  void ToggleChange();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override { Show(_value); }

 private:
  void Show(bool on);

 public:
  // The value; a template may set it, so a toggle can start on. Read it
  // through value() and change it through Set or SetHighlight.
  bool _value = false;
};
