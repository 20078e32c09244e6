#pragma once
// An on-screen keypad that is a frame of the UI framework: it slides up from
// below the screen when a field opens it and back down when the field closes
// it, and its buttons (but those marked as not keeping the focus) become the
// field's focus buttons while it is bound, so pressing them keeps the field
// focused. Closed it rests where its template places it (just below the
// screen: its anchors hang it under the root's bottom edge, whatever the
// screen's height); open it stands its widget's height above that place.
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/engine_event.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween.h"

namespace Widgets {
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace DevKit_::Input_ {

class ElementInput;

class BaseKeypadUi : public Vantel::Framework::UI::UiFrame {
 public:
  BaseKeypadUi() = default;
  BaseKeypadUi(const BaseKeypadUi&) = default;

  // Raised with the frame when a slide up, respectively down, ends.
  Engine::EngineEvent<Engine::Ref<BaseKeypadUi>> OnOpenedComplete;
  Engine::EngineEvent<Engine::Ref<BaseKeypadUi>> OnClosedComplete;

  virtual float Height() = 0;
  virtual float Duration() = 0;
  virtual Tweening::Ease Ease() = 0;

  // Binds the field (sliding up when none was bound) and adds the buttons to
  // its focus buttons; opening again only binds again.
  BaseKeypadUi& Open(ElementInput& ui_input);
  // Takes the buttons off the bound field, unbinds it and slides down.
  // (UiFrame::Close, which asks the page to close the frame, takes the plain name.)
  BaseKeypadUi& Close_();
  bool IsUsing() const { return static_cast<bool>(_input); }
  bool IsAnimation() const { return _isAnimation; }
  Engine::Ref<ElementInput> Input() const { return _input; }
  void SetUnFocusButton(std::vector<Engine::Ref<Button_::ElementButton>> buttons_unfocus);
  // Every button of the frame's active objects but the non-focus ones, found
  // on first use and kept.
  const std::vector<Engine::Ref<Button_::ElementButton>>& Buttons();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  Engine::Ref<ElementInput> _input;
  std::vector<Engine::Ref<Button_::ElementButton>> _buttonsUnFocus;

 private:
  Engine::Ref<Widgets::Widget> FrameWidget();
  void Slide(float to, bool opening);

  std::vector<Engine::Ref<Button_::ElementButton>> _buttons;
  bool _buttonsFound = false;
  bool _isAnimation = false;
  Engine::Ref<Widgets::Widget> _widget;
  // The slide under way: a new one turns it (it ends without completing).
  // A clone starts without one, so it never stops the original's.
  struct Slide_ {
    Tweening::Tween tween;
    Slide_() = default;
    Slide_(const Slide_&) {}
    Slide_& operator=(const Slide_&) = delete;
  } _slide;
  float _restY = 0.0f;  // read before the first slide
  bool _restKnown = false;
};

}  // namespace DevKit_::Input_
