#pragma once
// The number keypad's focus rule of a list of count rows: a row whose count
// field gains focus is brought to the middle of the list (once the keypad has
// finished sliding in, when it still moves); when the keypad has gone the
// list is pulled back within its ends. It listens to the keypad from Follow
// until Stop (its owner's enable and disable); a copy (a cloned owner)
// starts without listening.
#include <cstdint>
#include <functional>

#include "platform/engine/object.h"

namespace Engine {
class Component;
class ReferenceVisitor;
class Transform;
}  // namespace Engine
namespace Widgets {
class ScrollView;
}
namespace DevKit_::Input_ {
class BaseKeypadUi;
}

namespace Zov::Scene::Ui {

class KeypadRowFocus {
 public:
  using ViewOf = std::function<Engine::Ref<Widgets::ScrollView>()>;
  // When the list is pulled back within its ends once the keypad has gone:
  // at once, or a frame later, after the page's layout has taken the room
  // the keypad gave back.
  enum class RestrictOnClose { AtOnce, NextFrame };

  explicit KeypadRowFocus(RestrictOnClose restrict = RestrictOnClose::AtOnce) : _restrict(restrict) {}
  KeypadRowFocus(const KeypadRowFocus& other) : _restrict(other._restrict) {}
  KeypadRowFocus& operator=(const KeypadRowFocus&) = delete;
  ~KeypadRowFocus() { Stop(); }

  // `owner` holds this object; `view` gives the list's scroll view when needed.
  void Follow(Engine::Component& owner, ViewOf view);
  void Stop();
  void Focus(const Engine::Ref<Engine::Transform>& row);
  void VisitReferences(Engine::ReferenceVisitor& v);

 private:
  void OnKeypadOpened();
  void OnKeypadClosed(const Engine::Ref<Engine::Component>& owner);
  RestrictOnClose _restrict;
  ViewOf _view;
  Engine::Ref<Engine::Transform> _selectFocus;
  Engine::Ref<DevKit_::Input_::BaseKeypadUi> _keypad;
  uint64_t _keypadOpened = 0;
  uint64_t _keypadClosed = 0;
  bool _keypadSubscribed = false;
};

}  // namespace Zov::Scene::Ui
