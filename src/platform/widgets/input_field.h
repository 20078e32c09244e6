#pragma once
// The toolkit's text input control: a value shown in a label, typed into
// while the field is selected (focused), with a caret and a selection.
//
// While selected, each frame's typed text (Engine::Input::inputString)
// replaces the selection at the caret ('\b' deletes the selection or the
// character before the caret; other control characters, line breaks
// included, are not kept), Delete deletes forwards, Left / Right move the
// caret (Shift extends the selection), Home / End go to the ends, and Return
// or keypad Enter submit. The input method's composition is shown at the
// caret without being part of the value. Positions count characters (code
// points); the character limit cuts there and never splits one.
//
// A press selects the field (the touch dispatch's "OnSelect"); selecting
// another object, disabling the field or submitting ends the focus.
#include <string>

#include "platform/engine/component.h"
#include "platform/widgets/event_delegate.h"
#include "platform/widgets/label.h"

namespace Widgets {

class InputField : public Engine::Component {
 public:
  InputField() = default;
  InputField(const InputField&) = default;

  Engine::Ref<Label> label;
  // Shown while the value is empty and the field not selected.
  std::string defaultText;
  // The most characters the value holds; 0: any number.
  int characterLimit = 0;
  // After each change of the value; on each submit.
  EventDelegateList onChange;
  EventDelegateList onSubmit;

  const std::string& value() const { return value_; }
  // Cut to the character limit; the caret goes to the end. Raises onChange
  // when the value changed.
  void value(const std::string& text);

  bool isSelected() const;
  void isSelected(bool select);
  // The field being typed into, none when none is.
  static Engine::Ref<InputField> selection();
  // The field whose handlers are running, else none.
  static InputField* current();

  // The caret is the selection's end; `start` the other end (equal: no
  // selection). Clamped to the value.
  int selectionStart() const { return selectionStart_; }
  int selectionEnd() const { return selectionEnd_; }
  int cursorPosition() const { return selectionEnd_; }
  void cursorPosition(int index) { SelectText(index, index); }
  void SelectText(int start, int end);
  std::string GetSelection() const;
  // What the label shows now: the value with the composition at the caret
  // while selected, else the value or, when empty, the default text.
  std::string shownText() const;

  // Replaces the selection with `text` (only as many of its characters as
  // the limit leaves room for; control characters dropped).
  void Insert(const std::string& text);
  // Runs onSubmit, then ends the focus.
  void Submit();

  // "OnSelect" of the touch dispatch.
  void OnSelect(bool selected);
  void VisitReferences(Engine::ReferenceVisitor& v) override { v(label); }

 protected:
  // Enabling shows the value (or the default text) in the label.
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Replace(int from, int to, const std::string& text);
  void UpdateLabel();
  void RaiseChange();

  std::string value_;
  int selectionStart_ = 0;
  int selectionEnd_ = 0;
};

}  // namespace Widgets
