#pragma once
// A frame kept by something that outlives one showing of it (a timer that
// closes a bubble later, a manager that closes what it opened): the frame
// counts only for the opening it was taken in (core/ui/ui_opening.h). Once
// that opening has ended (the frame closed some other way, went back to its
// pool, was handed out for something else, or a page above it went), the
// holder sees none, so a late close cannot reach the frame's next use.
#include "core/ui/ui_opening.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Vantel::Framework::UI {

template <class TFrame>
class OpenedFrame {
 public:
  OpenedFrame() = default;
  // Takes the frame with its current opening.
  explicit OpenedFrame(const Engine::Ref<TFrame>& frame)
      : _frame(frame), _opening(frame ? Opening::Of(frame.template As<Engine::Component>()) : Opening()) {}

  // The frame while that opening lasts; none afterwards.
  Engine::Ref<TFrame> Get() const { return _frame && _opening.IsCurrent() ? _frame : Engine::Ref<TFrame>(); }
  explicit operator bool() const { return static_cast<bool>(Get()); }

  // Closes the frame if it still shows for that opening; lets go of it either way.
  void Close() {
    if (auto frame = Get()) frame->Close();
    Reset();
  }
  void Reset() {
    _frame = {};
    _opening = Opening();
  }

 private:
  Engine::Ref<TFrame> _frame;
  Opening _opening;
};

}  // namespace Vantel::Framework::UI
