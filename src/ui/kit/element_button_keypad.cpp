/*
 * Wraps a key's click action so that its field is selected again once the action has run.
 */
#include "ui/kit/element_button_keypad.h"

#include "platform/engine/template.h"
#include "platform/widgets/ui_camera.h"
#include "ui/kit/element_input.h"

namespace DevKit_::Input_ {
namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementButtonKeypad>()
      .Inherits<Button_::ElementButton>()
      .Field("_input", &ElementButtonKeypad::_input);
  return true;
}();
}  // namespace

ElementButtonKeypad& ElementButtonKeypad::SetOnClick(std::function<void()> on_click) {
  // The handler reads _input through this reference at click time, so the field may be set after
  // SetOnClick.
  Engine::Ref<ElementButtonKeypad> self = GetComponent<ElementButtonKeypad>();
  // Clearing first keeps repeated calls from stacking actions.
  onClick.Clear();
  onClick.Add([self, on_click = std::move(on_click)] {
    if (on_click) on_click();
    if (self && self->_input) Widgets::UiCamera::selectedObject(self->_input->sceneObject());
  });
  return *this;
}

void ElementButtonKeypad::VisitReferences(Engine::ReferenceVisitor& v) {
  ElementButton::VisitReferences(v);
  v(_input);
}

}  // namespace DevKit_::Input_
