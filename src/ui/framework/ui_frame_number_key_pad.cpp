/*
 * Registers the pad's key fields with the template system and, in Awake, gives each key a click
 * handler that edits the field held in _input. The handlers look up _input at press time, so they
 * act on whichever field is bound then and do nothing when there is none.
 */
#include "ui/framework/ui_frame_number_key_pad.h"

#include <string>

#include "platform/engine/template.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"

namespace Zov::Scene::Ui {
namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiFrameNumberKeyPad>()
      .Field("buttonNumber", &UiFrameNumberKeyPad::buttonNumber)
      .Field("buttonBackspace", &UiFrameNumberKeyPad::buttonBackspace)
      .Field("buttonClose", &UiFrameNumberKeyPad::buttonClose);
  return true;
}();
}  // namespace

void UiFrameNumberKeyPad::Awake() {
  UiFrame::Awake();
  SetUnFocusButton({buttonClose});
  Engine::Ref<UiFrameNumberKeyPad> self = GetComponent<UiFrameNumberKeyPad>();
  for (size_t i = 0; i < buttonNumber.size(); ++i) {
    // An empty slot is skipped without shifting the rest: with slot 3 unset, the key in slot 4
    // still types "4".
    if (!buttonNumber[i]) continue;
    const std::string digit = std::to_string(i);
    buttonNumber[i]->onClick.Add([self, digit] {
      if (!self || !self->_input) return;
      // Pressing 5 on "0" gives "5", not "05", and pressing 0 leaves "0".
      if (self->_input->Value() == "0") self->_input->Value(digit);
      else self->_input->Insert(digit);
    });
  }
  if (buttonBackspace) {
    buttonBackspace->onClick.Add([self] {
      if (!self || !self->_input) return;
      self->_input->DoBackspace();
      if (self->_input->isValueEmpty()) {
        self->_input->Value("0");
        self->_input->SelectText(0, 1);
      }
    });
  }
  if (buttonClose) {
    buttonClose->onClick.Add([self] {
      if (self && self->_input) self->_input->Submit();
    });
  }
}

void UiFrameNumberKeyPad::VisitReferences(Engine::ReferenceVisitor& v) {
  BaseKeypadUi::VisitReferences(v);
  v(buttonNumber);
  v(buttonBackspace);
  v(buttonClose);
}

}  // namespace Zov::Scene::Ui
