#pragma once
// Keyboard and gamepad navigation between controls: each control names the
// object that lies above, below, left and right of it, and where Tab goes.
// A step selects the target (the toolkit's selected object, with its
// "OnSelect" messages) and puts the controller on it.
#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"

namespace Widgets {

class KeyNavigation : public Engine::Component {
 public:
  KeyNavigation() = default;
  KeyNavigation(const KeyNavigation&) = default;

  Engine::Ref<Engine::SceneObject> onUp;
  Engine::Ref<Engine::SceneObject> onDown;
  Engine::Ref<Engine::SceneObject> onLeft;
  Engine::Ref<Engine::SceneObject> onRight;
  // Where Tab goes; none: Tab goes down (else right), Shift-Tab up (else left).
  Engine::Ref<Engine::SceneObject> onTab;

  // Where a key leads from here: Tab as above (`shift` for Shift-Tab), the
  // arrows to their side; none for other keys, an unset side or a target
  // that is not active in the hierarchy.
  Engine::Ref<Engine::SceneObject> GetTarget(Engine::KeyCode key, bool shift) const;
  // Moves the selection and the controller to the key's target (Shift read
  // from the input for Tab); false, nothing changed, when there is none.
  bool OnKey(Engine::KeyCode key);
  // The select-next step of Tab.
  bool SelectNext() { return OnKey(Engine::KeyCode::Tab); }

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(onUp);
    v(onDown);
    v(onLeft);
    v(onRight);
    v(onTab);
  }
};

}  // namespace Widgets
