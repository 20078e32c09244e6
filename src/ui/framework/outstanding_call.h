#pragma once
// One flag a screen keeps while it waits on a call it sent, tied to the
// opening it was sent for (core/ui/ui_opening.h, ui/framework/ui_send.h).
#include "core/ui/ui_opening.h"
#include "platform/engine/component.h"

namespace Zov::Scene::Ui {

// A flag a screen keeps while it waits on a call it sent ("a request is
// outstanding": the screen sends no second one meanwhile). It is set as the
// call goes out, for the sender's current opening. The answer's callbacks
// clear it or leave it set, as the screen's rules say; but when the opening
// ends before any answer came, those callbacks are dropped and nothing would
// clear it, so it reads as not set from then on: a frame closed while waiting
// and opened again may send again.
class OutstandingCall {
 public:
  // The call goes out for `owner`'s current opening.
  void Sent(const Engine::Component& owner) {
    _set = true;
    _answered = false;
    _for = Vantel::Framework::UI::Opening::Of(owner);
  }
  // Some answer came within the opening (whether or not the flag is cleared).
  void Answered() { _answered = true; }
  void Clear() { _set = false; }
  bool IsSet() const { return _set && (_answered || _for.IsCurrent()); }
  explicit operator bool() const { return IsSet(); }

 private:
  bool _set = false;
  bool _answered = false;
  Vantel::Framework::UI::Opening _for;
};

}  // namespace Zov::Scene::Ui
