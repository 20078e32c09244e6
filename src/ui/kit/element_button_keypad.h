#pragma once
// A key of an on-screen keypad: a button element that types into one text
// field and leaves that field focused after its click.
#include <functional>

#include "ui/kit/element_button.h"

namespace DevKit_::Input_ {

class ElementInput;

class ElementButtonKeypad : public Button_::ElementButton {
 public:
  static constexpr const char* FullName = "DevKit_.Input_.ElementButtonKeypad";

  ElementButtonKeypad() = default;
  ElementButtonKeypad(const ElementButtonKeypad&) = default;

  // The field the key types into.
  Engine::Ref<ElementInput> _input;

  // The key's one click action (none: only the selection goes back to the field).
  ElementButtonKeypad& SetOnClick(std::function<void()> on_click);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace DevKit_::Input_
