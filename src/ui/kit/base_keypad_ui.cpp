#include "ui/kit/base_keypad_ui.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/tween/tween.h"
#include "ui/kit/element_button.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_input.h"

namespace DevKit_::Input_ {

Engine::Ref<Widgets::Widget> BaseKeypadUi::FrameWidget() {
  // A frame with a rectangle of its own is stretched over its page, so a
  // keypad keeps its widget (the first one) below its object.
  if (!_widget) _widget = GetComponent<Widgets::Widget>();
  if (!_widget) _widget = GetComponentInChildren<Widgets::Widget>(true);
  return _widget;
}

void BaseKeypadUi::SetUnFocusButton(std::vector<Engine::Ref<Button_::ElementButton>> buttons_unfocus) {
  _buttonsUnFocus = std::move(buttons_unfocus);
}

const std::vector<Engine::Ref<Button_::ElementButton>>& BaseKeypadUi::Buttons() {
  if (_buttonsFound) return _buttons;
  _buttonsFound = true;
  for (const auto& button : GetComponentsInChildren<Button_::ElementButton>(false)) {
    if (std::find(_buttonsUnFocus.begin(), _buttonsUnFocus.end(), button) == _buttonsUnFocus.end())
      _buttons.push_back(button);
  }
  return _buttons;
}

void BaseKeypadUi::Slide(float to, bool opening) {
  if (!_restKnown) {
    _restKnown = true;
    _restY = transform()->localPosition().y;
  }
  _isAnimation = true;
  // Two slides would both move the frame, and the one turned would tell its
  // end while the other still moves it.
  _slide.tween.Kill();
  Engine::Ref<BaseKeypadUi> self = GetComponent<BaseKeypadUi>();
  _slide.tween = Tweening::Tween::LocalMoveY(transform(), _restY + to, Duration())
      .SetEase(Ease())
      .SetLink(sceneObject())
      .OnUpdate([self] {
        if (self && self->FrameWidget()) self->FrameWidget()->Invalidate(true);
      })
      .OnComplete([self, opening] {
        if (!self) return;
        self->_isAnimation = false;
        if (opening) self->OnOpenedComplete.Invoke(self);
        else self->OnClosedComplete.Invoke(self);
      });
}

BaseKeypadUi& BaseKeypadUi::Open(ElementInput& ui_input) {
  if (!_input) {
    Engine::Ref<Widgets::Widget> widget = FrameWidget();
    Slide(widget ? static_cast<float>(widget->height()) : 0.0f, true);
  }
  _input = Engine::Ref<ElementInput>(&ui_input);
  ui_input.AddFocusButton(Buttons());
  return *this;
}

BaseKeypadUi& BaseKeypadUi::Close_() {
  if (_input) _input->RemoveFocusButton(Buttons());
  _input = {};
  Slide(0.0f, false);
  return *this;
}

void BaseKeypadUi::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_input);
  v(_buttonsUnFocus);
  v(_buttons);
  v(_widget);
}

}  // namespace DevKit_::Input_
