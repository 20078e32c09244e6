/*
 * Turns a key press on one control into a move of the selection to a neighbouring object.
 * GetTarget only works out where the key leads, and OnKey acts on the answer. Both pass over
 * neighbours that are unset or inactive in the hierarchy, so a step cannot land on a hidden
 * control.
 */
#include "platform/widgets/key_navigation.h"

#include "platform/engine/template.h"
#include "platform/widgets/ui_camera.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<KeyNavigation>()
      .Field("onUp", &KeyNavigation::onUp)
      .Field("onDown", &KeyNavigation::onDown)
      .Field("onLeft", &KeyNavigation::onLeft)
      .Field("onRight", &KeyNavigation::onRight)
      .Field("onTab", &KeyNavigation::onTab);
  return true;
}();

Engine::Ref<Engine::SceneObject> Usable(const Engine::Ref<Engine::SceneObject>& o) {
  return o && o->activeInHierarchy() ? o : Engine::Ref<Engine::SceneObject>();
}

Engine::Ref<Engine::SceneObject> FirstUsable(const Engine::Ref<Engine::SceneObject>& a,
                                             const Engine::Ref<Engine::SceneObject>& b) {
  if (auto o = Usable(a)) return o;
  return Usable(b);
}
}  // namespace

Engine::Ref<Engine::SceneObject> KeyNavigation::GetTarget(Engine::KeyCode key, bool shift) const {
  switch (key) {
    case Engine::KeyCode::Tab:
      // A usable onTab wins with or without Shift. An inactive one counts as unset: with onDown
      // inactive too, plain Tab goes to onRight.
      if (auto o = Usable(onTab)) return o;
      return shift ? FirstUsable(onUp, onLeft) : FirstUsable(onDown, onRight);
    case Engine::KeyCode::UpArrow: return Usable(onUp);
    case Engine::KeyCode::DownArrow: return Usable(onDown);
    case Engine::KeyCode::LeftArrow: return Usable(onLeft);
    case Engine::KeyCode::RightArrow: return Usable(onRight);
    default: return {};
  }
}

bool KeyNavigation::OnKey(Engine::KeyCode key) {
  if (!isActiveAndEnabled()) return false;
  const bool shift = Engine::Input::GetKey(Engine::KeyCode::LeftShift) || Engine::Input::GetKey(Engine::KeyCode::RightShift);
  Engine::Ref<Engine::SceneObject> target = GetTarget(key, shift);
  if (!target) return false;
  // The controller moves first, so whatever the selection change runs already finds it on the
  // target.
  UiCamera::controller().current = target;
  UiCamera::selectedObject(target);
  return true;
}

}  // namespace Widgets
