/*
 * Edits a text value from keyboard input while the field has the focus. Update turns the frame's
 * typed text and key presses into Insert, Replace, SelectText and Submit calls. Positions are
 * counted in characters, not bytes, and ByteAt converts them just before a string is cut. One
 * shared reference holds the focused field, and isSelected keeps it in step with the camera's
 * selected object. An edit refreshes the label first and then, if the text differs, runs the
 * change handlers.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>

#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/template.h"
#include "platform/widgets/ui_camera.h"

namespace Widgets {

namespace {
InputField* g_current = nullptr;

// The cast picks the setter among the overloads of value, so text from a template is cut to the
// limit and shown like text set in code.
const bool kFields = [] {
  Engine::TemplateTypes::Register<InputField>()
      .Field("label", &InputField::label)
      .Field("defaultText", &InputField::defaultText)
      .Field("characterLimit", &InputField::characterLimit)
      .Property("value", static_cast<void (InputField::*)(const std::string&)>(&InputField::value));
  Engine::Messages::Register<InputField>("OnSelect", &InputField::OnSelect);
  return true;
}();

Engine::Ref<InputField>& Focused() {
  static Engine::ResettableStatic<Engine::Ref<InputField>> focused("Widgets.InputField");
  return *focused;
}

// Runs `run` with `field` as the current field, restored however it ends.
template <class F>
void AsCurrent(InputField* field, F&& run) {
  // Restoring the previous field, not null, keeps nested runs right: when a handler of one field
  // changes a second, the first is current again afterwards. The destructor does it even when the
  // run throws.
  struct Restore {
    InputField* previous;
    ~Restore() { g_current = previous; }
  } restore{g_current};
  g_current = field;
  run();
}

// The byte length of the UTF-8 sequence that starts with `lead`; a stray
// continuation byte or a bad lead counts as one character of one byte.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The characters of a text, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    // Capped at the bytes left, so a sequence cut off by the end of the text is not read past it.
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        n = k;  // a cut sequence ends where the next character starts
        break;
      }
    }
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

int Count(const std::string& text) { return static_cast<int>(Characters(text).size()); }

// The byte offset of the character at `index`: in "aéb" index 2 gives 3, as é takes two bytes. An
// index past the last character gives the text's size, which makes it usable as an end position.
size_t ByteAt(const std::string& text, int index) {
  size_t b = 0;
  int seen = 0;
  for (const std::string& c : Characters(text)) {
    if (seen++ == index) return b;
    b += c.size();
  }
  return text.size();
}

bool IsControl(const std::string& c) { return c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F); }

bool ShiftHeld() {
  return Engine::Input::GetKey(Engine::KeyCode::LeftShift) || Engine::Input::GetKey(Engine::KeyCode::RightShift);
}
}  // namespace

Engine::Ref<InputField> InputField::selection() { return Focused(); }
InputField* InputField::current() { return g_current; }

bool InputField::isSelected() const { return Focused().Get() == this; }

void InputField::value(const std::string& text) {
  std::string cut = text;
  if (characterLimit > 0) cut = text.substr(0, ByteAt(text, characterLimit));
  const bool changed = cut != value_;
  value_ = std::move(cut);
  const int end = Count(value_);
  // The caret goes to the end even when the text is unchanged, and before the handlers run, so
  // they see a position that fits the new text.
  selectionStart_ = selectionEnd_ = end;
  UpdateLabel();
  if (changed) RaiseChange();
}

void InputField::isSelected(bool select) {
  Engine::Ref<Engine::SceneObject> own = sceneObject();
  if (select) {
    if (isSelected() || !isActiveAndEnabled()) return;
    if (Engine::Ref<InputField> other = Focused()) other->isSelected(false);
    // The focus moves before the camera is told, so if that sends OnSelect back here, the call
    // finds the field already selected and returns. Losing the focus follows the same order.
    Focused() = GetComponent<InputField>();
    SelectText(Count(value_), Count(value_));
    if (own && UiCamera::selectedObject() != own) UiCamera::selectedObject(own);
  } else {
    if (!isSelected()) return;
    Focused() = {};
    // Cleared only while the camera still points at this object, so a selection that has already
    // moved elsewhere is kept.
    if (own && UiCamera::selectedObject() == own) UiCamera::selectedObject({});
  }
  UpdateLabel();
}

void InputField::OnSelect(bool selected) { isSelected(selected); }

void InputField::OnEnable() { UpdateLabel(); }

void InputField::Start() { UpdateLabel(); }

void InputField::OnDisable() { isSelected(false); }

// The start is the fixed side of a selection and the end the moving one, so start may be the
// larger; readers take the minimum and maximum. Clamping lets the arrow keys ask for -1 or length
// + 1.
void InputField::SelectText(int start, int end) {
  const int length = Count(value_);
  selectionStart_ = std::clamp(start, 0, length);
  selectionEnd_ = std::clamp(end, 0, length);
  UpdateLabel();
}

std::string InputField::GetSelection() const {
  const int from = std::min(selectionStart_, selectionEnd_), to = std::max(selectionStart_, selectionEnd_);
  const size_t a = ByteAt(value_, from), b = ByteAt(value_, to);
  return value_.substr(a, b - a);
}

std::string InputField::shownText() const {
  if (isSelected()) {
    const std::string& composing = Engine::Input::compositionString();
    if (composing.empty()) return value_;
    std::string shown = value_;
    // The composition is only shown at the caret; value_ does not hold it until it arrives as
    // typed text.
    shown.insert(ByteAt(value_, selectionEnd_), composing);
    return shown;
  }
  return value_.empty() ? defaultText : value_;
}

void InputField::Replace(int from, int to, const std::string& text) {
  const int length = Count(value_);
  from = std::clamp(from, 0, length);
  to = std::clamp(to, from, length);
  std::string kept;
  int added = 0;
  // The characters being replaced free their places: with a limit of 10, a length of 9 and 2
  // replaced, 3 may be added. Without a limit this is -1 and the check below is skipped.
  const int room = characterLimit > 0 ? characterLimit - (length - (to - from)) : -1;
  for (const std::string& c : Characters(text)) {
    // Skipped before the count, so line breaks and tabs in the text use up no room.
    if (IsControl(c)) continue;
    if (room >= 0 && added >= room) break;
    kept += c;
    ++added;
  }
  const size_t a = ByteAt(value_, from), b = ByteAt(value_, to);
  std::string next = value_.substr(0, a) + kept + value_.substr(b);
  const bool changed = next != value_;
  value_ = std::move(next);
  selectionStart_ = selectionEnd_ = from + added;
  UpdateLabel();
  if (changed) RaiseChange();
}

void InputField::Insert(const std::string& text) {
  Replace(std::min(selectionStart_, selectionEnd_), std::max(selectionStart_, selectionEnd_), text);
}

void InputField::Submit() {
  // The handlers run while the field still has the focus, which is given up afterwards.
  AsCurrent(this, [&] { onSubmit.Execute(); });
  isSelected(false);
}

void InputField::RaiseChange() {
  AsCurrent(this, [&] { onChange.Execute(); });
}

void InputField::UpdateLabel() {
  if (label) label->text(shownText());
}

void InputField::Update() {
  if (!isSelected()) return;
  using Engine::KeyCode;
  // Typed text first, as the keys of the same frame came with it.
  std::string pending;
  // Typed characters are gathered so that a run of them makes one insertion and one change. A
  // backspace flushes first, so it can delete what was typed just before it: "ab", backspace, "c"
  // leaves "ac".
  auto flush = [&] {
    if (!pending.empty()) Insert(pending);
    pending.clear();
  };
  for (const std::string& c : Characters(Engine::Input::inputString())) {
    if (c == "\b") {
      flush();
      const int a = std::min(selectionStart_, selectionEnd_), b = std::max(selectionStart_, selectionEnd_);
      if (a != b) Replace(a, b, {}); else if (a > 0) Replace(a - 1, a, {});
    } else {
      pending += c;
    }
  }
  flush();
  for (KeyCode key : Engine::Input::keysDown()) {
    if (!isSelected()) return;  // a handler ended the focus
    // Read afresh for each key, because the key before it or a change handler may have altered the
    // text or the selection.
    const int length = Count(value_);
    const int a = std::min(selectionStart_, selectionEnd_), b = std::max(selectionStart_, selectionEnd_);
    auto move = [&](int target) {
      // With Shift the start stays put: from 2 to 4, the right arrow selects 2 to 5. Without it
      // both sides land on 5.
      if (ShiftHeld()) SelectText(selectionStart_, target); else SelectText(target, target);
    };
    switch (key) {
      case KeyCode::Delete:
        if (a != b) Replace(a, b, {}); else if (a < length) Replace(a, a + 1, {});
        break;
      case KeyCode::LeftArrow: move(selectionEnd_ - 1); break;
      case KeyCode::RightArrow: move(selectionEnd_ + 1); break;
      case KeyCode::Home: move(0); break;
      case KeyCode::End: move(length); break;
      case KeyCode::Return:
      // Submitting drops the focus, so the frame's remaining keys are not applied.
      case KeyCode::KeypadEnter: Submit(); return;
      default: break;
    }
  }
  UpdateLabel();  // the composition may have changed
}

}  // namespace Widgets
