/*
 * An editable text field that shows its value through a label and draws caret and selection with
 * two overlay widgets. Edits pass the text through the validator, store it, place the selection
 * and call RefreshLabel to redraw. One field at most has the focus; it sits in a shared record
 * beside the scroll offset of the focused one-line text, so Select makes the old holder let go
 * before a new one takes over. While focused, Update lets the keypad work first and then sends
 * each key pressed in the frame to ProcessEvent. Positions count characters, not bytes, and
 * _selectEnd is the end that moves while _selectStart stays as the anchor.
 */
#include "ui/kit/element_input.h"

#include "platform/widgets/template_state.h"
#include "ui/kit/element_slider.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/ray.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"
#include "ui/kit/element_button.h"
#include "platform/widgets/key_navigation.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "ui/kit/base_keypad.h"

namespace DevKit_::Input_ {
namespace {

struct Shared {
  // The one focused field of the whole client, and where its one-line text is scrolled to.
  Engine::Ref<ElementInput> _focusInput;
  // Number of leading characters cut from the shown text. A label position is the value position
  // minus this: with 3 cut, value position 5 is label position 2.
  int32_t mDrawStart = 0;
};
Shared& S() {
  static Engine::ResettableStatic<Shared> shared("DevKit_.Input_.ElementInput");
  return *shared;
}

// Runs during static initialisation, so the fields and message handlers are registered without
// anyone calling in here.
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementInput>()
      .Field("inputType", &ElementInput::inputType)
      .Field("selectOnTab", &ElementInput::selectOnTab)
      .Field("_value", &ElementInput::_value)
      .Field("_label", &ElementInput::_label)
      .Field("_keypadType", &ElementInput::_keypadType)
      .Field("_returnKeyType", &ElementInput::_returnKeyType)
      .Field("_alignment", &ElementInput::_alignment)
      .Field("_validationType", &ElementInput::_validationType)
      .Field("_closeType", &ElementInput::_closeType)
      .Field("_maxCharacterCount", &ElementInput::_maxCharacterCount)
      .Field("_isSelectAllOnFocus", &ElementInput::_isSelectAllOnFocus)
      .Field("_defaultText", &ElementInput::_defaultText)
      .Field("_normalView", &ElementInput::_normalView)
      .Field("_focusingView", &ElementInput::_focusingView);
  // The handlers are registered under these strings, so renaming a method must leave its string
  // alone.
  Engine::Messages::Register<ElementInput>("OnSelect", &ElementInput::OnSelect);
  Engine::Messages::Register<ElementInput>("OnPress", &ElementInput::OnPress);
  Engine::Messages::Register<ElementInput>("OnDrag", &ElementInput::OnDrag);
  return true;
}();

// The largest signed 32-bit value, so no widget depth can be above the overlay's.
constexpr int32_t kTopDepth = 2147483647;

bool Held(Engine::KeyCode a, Engine::KeyCode b) { return Engine::Input::GetKey(a) || Engine::Input::GetKey(b); }

// A character that takes several bytes in the string counts as one, which keeps lengths in step
// with the selection positions.
int32_t Count(const std::string& text) { return static_cast<int32_t>(ToCharacters(text).size()); }


// A field handed out again shows its template's text, not what was typed in
// its last use; putting it back tells no one (it is no player's change).
const bool kElementInputTemplateState = Widgets::TemplateState::AddKind(typeid(ElementInput), [](Engine::Component& c) {
  Engine::Ref<ElementInput> input(static_cast<ElementInput*>(&c));
  // Copied when the state is taken. The restorer runs later, so it has to test the field again
  // before use.
  const std::string value = input->Value();
  return Widgets::TemplateState::Restorer([input, value] {
    if (!input || (Widgets::TemplateState::KeptOf(*input.Get()) & Widgets::TemplateState::KeepValue) != 0) return;
    // A slider's own field shows the slider's value: the slider puts both
    // back together.
    if (auto slider = input->GetComponentInParent<DevKit_::Slider_::ElementSlider>(true); slider && slider->Input() == input) return;
    input->SetValue(value, false);
  });
});
}  // namespace

Engine::Ref<ElementInput> ElementInput::FocusInput() { return S()._focusInput; }
int32_t ElementInput::DrawStart() { return S().mDrawStart; }

bool ElementInput::IsFocus() const { return S()._focusInput.Get() == this; }

int32_t ElementInput::Length() const { return Count(_value); }

// Out of range on either side means the end, not the nearest bound: with 5 characters both -1 and
// 9 give 5. Callers that want to stop at the start must clamp to 0 themselves, as the left arrow
// does.
int32_t ElementInput::CheckSetSelectPosition(int32_t position) const {
  const int32_t length = Length();
  return position < 0 || position > length ? length : position;
}

// Looks at the stored reference, then this object, then its children, and makes a child label when
// none is found. The result is stored, so the search happens once while that label lives.
Engine::Ref<Widgets::Label> ElementInput::Label() {
  if (_label) return _label;
  if ((_label = GetComponent<Widgets::Label>())) return _label;
  if ((_label = GetComponentInChildren<Widgets::Label>(true))) return _label;
  auto child = Engine::SceneObject::Create("label");
  child->transform()->SetParent(transform(), false);
  _label = child->AddComponent<Widgets::Label>();
  _label->SetAnchor(sceneObject(), 0, 0, 0, 0);
  return _label;
}

// Made on first use from the validation type set at that moment. The character limit is copied in
// then, which is why MaxCharacterCount writes to both the field and the validator.
BaseValidate& ElementInput::Validate() {
  if (!_validate.made) {
    _validate.made = BaseValidate::Create(_validationType);
    _validate.made->MaxCharacterCount = _maxCharacterCount;
  }
  return *_validate.made;
}

// Made on first use as well. Code that must not create a keypad, such as OnDrag, tests
// _keypad.made directly.
BaseKeypad& ElementInput::Keypad() {
  if (!_keypad.made) _keypad.made = BaseKeypad::Create(_keypadType);
  return *_keypad.made;
}

// ---- setters with side effects

void ElementInput::NormalView(const Engine::Ref<Engine::SceneObject>& v) {
  _normalView = v;
  RefreshView();
}

void ElementInput::FocusingView(const Engine::Ref<Engine::SceneObject>& v) {
  _focusingView = v;
  RefreshView();
}

void ElementInput::DefaultText(const std::string& v) {
  _defaultText = v;
  if (_value.empty()) Label()->text(v);
}

void ElementInput::MaxCharacterCount(int32_t v) {
  _maxCharacterCount = v;
  Validate().MaxCharacterCount = v;
}

void ElementInput::Alignment(Widgets::Label::Alignment v) {
  // Justified is stored as Left. RefreshLabel switches the label's own alignment while the text is
  // scrolled and goes back to this stored one.
  _alignment = v == Widgets::Label::Alignment::Justified ? Widgets::Label::Alignment::Left : v;
  Label()->alignment = _alignment;
}

bool ElementInput::IsMultiLine() { return Label()->multiLine; }
void ElementInput::IsMultiLine(bool v) { Label()->multiLine = v; }
int32_t ElementInput::MaxLineCount() { return Label()->maxLineCount; }
void ElementInput::MaxLineCount(int32_t v) { Label()->maxLineCount = v; }
bool ElementInput::IsOverflowEllipsis() { return Label()->overflowEllipsis; }
void ElementInput::IsOverflowEllipsis(bool v) { Label()->overflowEllipsis = v; }

void ElementInput::ActiveTextColor(Engine::Color c) {
  _activeTextColor = c;
  RefreshLabelColor();
}

void ElementInput::DeactiveTextColor(Engine::Color c) {
  _deactiveTextColor = c;
  RefreshLabelColor();
}

void ElementInput::SelectStart(int32_t position) {
  _selectStart = CheckSetSelectPosition(position);
  RefreshLabel();
}

void ElementInput::SelectEnd(int32_t position) {
  _selectEnd = CheckSetSelectPosition(position);
  RefreshLabel();
}

// ---- editing

ElementInput& ElementInput::SetValue(const std::string& input_value, bool notify) {
  // The same text again leaves selection, label and listeners untouched. The comparison uses the
  // text as given, before validation.
  if (input_value == _value) return *this;
  S().mDrawStart = 0;
  _value = Validate().ChaeckAndParse(input_value);
  // The caret goes to the end of the validated text, which may be shorter than the input. A caller
  // that wants it elsewhere sets it afterwards, as Insert does.
  _selectStart = _selectEnd = CheckSetSelectPosition(Length());
  RefreshLabel();
  if (notify) OnChange.Invoke();
  return *this;
}

ElementInput& ElementInput::Insert(const std::string& text) {
  // One character at a time, so each is validated against the text so far, and a backspace code
  // inside the string deletes instead of being typed.
  for (char32_t c : ToCharacters(text)) Insert(c);
  return *this;
}

ElementInput& ElementInput::Insert(char32_t character) {
  // 8 is the backspace control code.
  if (character == 8) {
    DoBackspace();
  } else {
    std::u32string typed(1, character);
    BaseValidate& validate = Validate();
    // The new character takes the place of the selection. With "abcd" and 1 to 3 selected, typing
    // x gives left "ax" and right "d", so the value becomes "axd" and the caret stands at 2. Left
    // is validated with the character already in it, so the caret does not advance for one the
    // validator drops.
    const std::string left = validate.ChaeckAndParse(GetLeftText() + FromCharacters(typed));
    const std::string right = validate.ChaeckAndParse(GetRightText());
    SetValue(left + right, true);
    // SetValue has put the caret at the end of the whole text; this brings it back to just behind
    // the typed character.
    _selectStart = _selectEnd = CheckSetSelectPosition(Count(left));
    RefreshLabel();
  }
  OnChange.Invoke();
  return *this;
}

ElementInput& ElementInput::InsertComposition(const std::string& text) {
  for (char32_t c : ToCharacters(text)) InsertComposition(c);
  return *this;
}

ElementInput& ElementInput::InsertComposition(char32_t character) {
  if (character == 8) {
    DoBackspace();
  } else {
    BaseValidate& validate = Validate();
    const std::string a = validate.ChaeckAndParse(GetLeftText());
    const std::string b = validate.ChaeckAndParse(GetRightText());
    // The joined text is validated once more, because two parts that each fit the limit can exceed
    // it together with the new character.
    const std::string value = validate.ChaeckAndParse(a + FromCharacters(std::u32string(1, character)) + b);
    SetValue(value, true);
    const int32_t at = Count(a);
    // The new character stays selected, so the next one composed replaces it. With "ab" and the
    // caret at 1, x gives "axb" with 1 to 2 selected, and a following y gives "ayb".
    SelectText(at, at + 1);
  }
  OnChange.Invoke();
  return *this;
}

ElementInput& ElementInput::DoBackspace() {
  if (_value.empty()) return *this;
  // With no selection, the character before the caret is selected first: in "abc" with the caret
  // at 3, 2 to 3 becomes the selection. At position 0 there is nothing before the caret to select.
  if (_selectStart == _selectEnd && _selectEnd > 0) {
    _selectStart = CheckSetSelectPosition(_selectEnd - 1);
    RefreshLabel();
  }
  // Deletion takes the same path as typing: the selection is replaced by character zero. This
  // works only as long as the zero itself is dropped on its way into the value.
  return Insert(char32_t{0});
}

ElementInput& ElementInput::SetCursorPosition(int32_t position) {
  _selectStart = _selectEnd = CheckSetSelectPosition(position);
  RefreshLabel();
  return *this;
}

ElementInput& ElementInput::SelectText(int32_t start, int32_t end) {
  _selectStart = CheckSetSelectPosition(start);
  _selectEnd = CheckSetSelectPosition(end);
  RefreshLabel();
  return *this;
}

ElementInput& ElementInput::SelectTextAll() {
  _selectStart = 0;
  _selectEnd = Length();
  return *this;
}

std::string ElementInput::GetLeftText() const {
  // The selection may run backwards, with its end before its start after Shift and the left arrow,
  // so the smaller position marks the left part.
  const int32_t index = std::min(_selectStart, _selectEnd);
  if (index < 0) return {};
  const std::u32string chars = ToCharacters(_value);
  return FromCharacters(std::u32string_view(chars).substr(0, std::min<size_t>(index, chars.size())));
}

std::string ElementInput::GetRightText() const {
  const int32_t index = std::max(_selectStart, _selectEnd);
  const std::u32string chars = ToCharacters(_value);
  // A selection that reaches the end leaves nothing on its right.
  if (index < 0 || static_cast<size_t>(index) >= chars.size()) return {};
  return FromCharacters(std::u32string_view(chars).substr(index));
}

std::string ElementInput::GetSelection() const {
  if (_value.empty() || _selectStart == _selectEnd) return {};
  const std::u32string chars = ToCharacters(_value);
  // Both ends are ordered and clamped to the text, so the length handed to substr cannot wrap
  // below zero.
  const size_t from = std::min<size_t>(std::max(0, std::min(_selectStart, _selectEnd)), chars.size());
  const size_t to = std::min<size_t>(std::max(_selectStart, _selectEnd), chars.size());
  return FromCharacters(std::u32string_view(chars).substr(from, to - from));
}

// ---- caret, highlight and focus buttons

void ElementInput::EnsureOverlay() {
  if (_textureCaret && _textureHighlight) return;
  if (!_texture) {
    // One white texture serves both overlays, so each shows the plain colour set on its widget.
    _texture = std::make_shared<Engine::Texture>(2, 2);
    _texture->name = "white 2x2";
  }
  Engine::Ref<Widgets::Label> label = Label();
  auto make = [&](const char* name) {
    auto object = Engine::SceneObject::Create(name);
    object->transform()->SetParent(label->transform(), false);
    auto widget = object->AddComponent<Widgets::TextureWidget>();
    widget->mainTexture(_texture);
    widget->depth(kTopDepth);
    widget->customGeometry = true;  // the label's overlay fills it
    widget->pivot(label->pivot());
    // Zero offsets make the overlay cover the label exactly, so quads computed by the label land
    // on its characters.
    widget->SetAnchor(label->transform(), 0, 0, 0, 0);
    // Drawn only while the field has the focus: a field made, or shown again
    // after a hide, starts without either, whatever its history.
    widget->enabled(IsFocus());
    return widget;
  };
  if (!_textureHighlight) _textureHighlight = make("Input Highlight");
  if (!_textureCaret) _textureCaret = make("Input Caret");
}

ElementInput& ElementInput::SetCursorActive(bool is_active) {
  EnsureOverlay();
  _isCursorActive = is_active;
  _textureCaret->enabled(is_active);
  _textureHighlight->enabled(is_active);
  return *this;
}

ElementInput& ElementInput::SetCaretColor(Engine::Color color) {
  _caretColor = color;
  EnsureOverlay();
  _textureCaret->color = color;
  return *this;
}

ElementInput& ElementInput::SetHighlightColor(Engine::Color color) {
  _highlightColor = color;
  EnsureOverlay();
  _textureHighlight->color = color;
  return *this;
}

ElementInput& ElementInput::AddFocusButton(const std::vector<Engine::Ref<Button_::ElementButton>>& element_button) {
  _focusButtons.insert(_focusButtons.end(), element_button.begin(), element_button.end());
  return *this;
}

// Takes out one entry for each button passed, so a button added twice has to be removed twice.
ElementInput& ElementInput::RemoveFocusButton(const std::vector<Engine::Ref<Button_::ElementButton>>& element_button) {
  for (const auto& button : element_button) {
    auto it = std::find(_focusButtons.begin(), _focusButtons.end(), button);
    if (it != _focusButtons.end()) _focusButtons.erase(it);
  }
  return *this;
}

ElementInput& ElementInput::SetFocusEvent(std::function<void(bool)> onFocus) {
  // Leaves a single handler: listeners added to OnFocus by other means go too, and an empty
  // function just clears the list.
  OnFocus.RemoveAllListeners();
  if (onFocus) OnFocus.AddListener(std::move(onFocus));
  return *this;
}

// ---- focus

void ElementInput::Submit() {
  // Set before Select, which reads it to choose between OnSubmit and OnCancle. It holds until the
  // field next takes the focus.
  _isSubmit = true;
  Select(false, false, true);
}

void ElementInput::OnSelect(bool selected) {
  // The toolkit's echo of the selection being applied is no request; any
  // other notice (a deselect from inside our own focus handlers) is.
  if (_selecting && selected == _selectingTo) return;
  Select(selected, true, true);
}

void ElementInput::Select(bool is_select, bool is_on_event, bool is_run_keypad_process) {
  // Puts the two flags back on every return path. Handlers run below may call Select again, and
  // the inner call must leave the outer one's values in place.
  struct Selecting {
    bool& flag;
    bool& to;
    bool was;
    bool wasTo;
    ~Selecting() {
      flag = was;
      to = wasTo;
    }
  } selecting{_selecting, _selectingTo, _selecting, _selectingTo};
  _selecting = true;
  _selectingTo = is_select;
  Engine::Ref<ElementInput> self(this);
  Engine::Ref<Widgets::Label> label = Label();
  if (is_select) {
    // The old holder lets go without closing its keypad, since this call goes on to open one when
    // it is asked to.
    if (Engine::Ref<ElementInput> other = S()._focusInput; other && other.Get() != this)
      other->Select(false, false, false);
    // A repeated select of the field that already has the focus skips this block, so its caret and
    // selection stay where they are.
    if (!S()._focusInput) {
      S()._focusInput = self;
      _isCursorActive = true;
      _isSubmit = false;
      if (_isSelectAllOnFocus) {
        _selectStart = 0;
        _selectEnd = Length();
      } else {
        _selectStart = _selectEnd = CheckSetSelectPosition(Length());
        RefreshLabel();
      }
    }
    _overflowEllipsisCache = label->overflowEllipsis;
    label->overflowEllipsis = false;
    label->supportEncoding = false;  // typed markup shows as typed, also after the focus
    label->color = _activeTextColor;
    RefreshLabel();
    if (is_run_keypad_process) Keypad().Open(*this);
    // After a click (or a release dragged off) a focus button hands the
    // toolkit's selection back here, so a later tap elsewhere ends the focus.
    for (const auto& button : _focusButtons)
      if (button) button->SetReturnFocusSceneObject(sceneObject());
    // Must happen while _selecting is set: the toolkit answers with OnSelect, which would
    // otherwise start a second Select.
    if (sceneObject()) Widgets::UiCamera::selectedObject(sceneObject());
    OnFocus.Invoke(true);
    RefreshView();
    return;
  }
  // A field without the focus has nothing to close, so no event is raised; disabling an unfocused
  // field therefore does not report a cancel.
  if (!IsFocus()) {
    RefreshView();
    return;
  }
  // Pressing a focus button moves the toolkit's selection away from the field. As long as the
  // button is down, that does not end the focus.
  for (const auto& button : _focusButtons) {
    if (button && button->IsPressed()) {
      RefreshView();
      return;
    }
  }
  // Only notices from the toolkit are held back here. Submit and OnDisable pass false and still
  // close the field.
  if (is_on_event && _closeType == CloseType::Disable) {
    RefreshView();
    return;
  }
  // Given up before any label work or event, so handlers see the field as unfocused and can focus
  // another one.
  S()._focusInput = {};
  label->overflowEllipsis = _overflowEllipsisCache;
  SetCursorActive(false);
  if (isActiveAndEnabled()) {
    // The whole text goes back, since the focused label may have shown it without its scrolled-off
    // start.
    label->text(_value.empty() ? _defaultText : FromCharacters(ShownCharacters()));
    label->color = _value.empty() ? _deactiveTextColor : _activeTextColor;
    Engine::Input::imeCompositionMode(Engine::ImeCompositionMode::Auto);
  }
  if (is_run_keypad_process) Keypad().Close();
  for (const auto& button : _focusButtons)
    if (button) button->SetReturnFocusSceneObject({});
  // Cleared only while it still points here, so another object that has just been selected keeps
  // its selection.
  if (sceneObject() && Widgets::UiCamera::selectedObject() == sceneObject()) Widgets::UiCamera::selectedObject({});
  if (_isSubmit) OnSubmit.Invoke();
  else OnCancle.Invoke();
  OnFocus.Invoke(false);
  RefreshView();
}

// ---- drawing

std::u32string ElementInput::ShownCharacters() {
  // The result is as long as the value, so selection positions and the scroll offset fit masked
  // text as well.
  std::u32string shown = ToCharacters(_value);
  // A password shows one mask character per character, focused or not.
  if (inputType == InputType::Password) shown.assign(shown.size(), Label()->HasGlyph(U'*') ? U'*' : U'x');
  return shown;
}

void ElementInput::RefreshLabelColor() {
  Label()->color = !_value.empty() || IsFocus() ? _activeTextColor : _deactiveTextColor;
}

void ElementInput::RefreshView() {
  const bool focused = IsFocus();
  if (_normalView) _normalView->SetActive(!focused);
  if (_focusingView) _focusingView->SetActive(focused);
}

void ElementInput::RefreshLabel() {
  Engine::Ref<Widgets::Label> label = Label();
  RefreshLabelColor();
  const bool focused = IsFocus();
  int32_t& mDrawStart = S().mDrawStart;
  std::u32string shown;
  if (_value.empty()) {
    label->alignment = _alignment;
  } else {
    shown = ShownCharacters();
    // The caret's place in the text, kept within its length; the scroll below follows it.
    const int32_t split = focused ? std::min(static_cast<int32_t>(shown.size()), _selectEnd) : 0;
    if (focused && label->overflowMethod() == Widgets::Label::Overflow::ClampContent && label->maxLineCount == 1) {
      // Leading characters to drop so that the end of the text fits. Say 10 characters give 4:
      // with the caret at 10 and nothing scrolled, the last branch moves mDrawStart from 0 to 4
      // and aligns right. When the caret then goes to 2, it lies left of the cut, so mDrawStart
      // becomes 2 and the text aligns left.
      const int32_t offset = label->CalculateOffsetToFit(FromCharacters(shown));
      if (offset == 0) {
        mDrawStart = 0;
        label->alignment = _alignment;
      } else if (split < mDrawStart) {
        mDrawStart = split;
        label->alignment = Widgets::Label::Alignment::Left;
      } else if (offset < mDrawStart) {
        // The text has become shorter than the scroll allows for. Going from 4 back to 2, say,
        // fills the room that would stay empty at the end.
        mDrawStart = offset;
        label->alignment = Widgets::Label::Alignment::Left;
      } else {
        // Measured up to the caret only. If more must be cut than now, the caret is past the right
        // edge and the text scrolls just far enough to show it.
        const int32_t offset2 =
            label->CalculateOffsetToFit(FromCharacters(std::u32string_view(shown).substr(0, split)));
        if (offset2 > mDrawStart) {
          mDrawStart = offset2;
          label->alignment = Widgets::Label::Alignment::Right;
        }
      }
      // From here on the label holds only the cut text, so positions given to it are reduced by
      // mDrawStart.
      if (mDrawStart != 0) shown.erase(0, std::min<size_t>(mDrawStart, shown.size()));
    } else {
      mDrawStart = 0;
      label->alignment = _alignment;
    }
  }
  // The default text gives way as soon as the field has the focus, even when nothing has been
  // typed.
  label->text(_value.empty() && !focused ? _defaultText : FromCharacters(shown));
  if (!focused) return;
  EnsureOverlay();
  if (_selectStart == _selectEnd) {
    // With equal ends there is only a caret. At value position 7 with 4 characters cut, it is
    // drawn at label position 3.
    const Widgets::LabelOverlay overlay = label->PrintOverlay(_selectStart - mDrawStart, _selectStart - mDrawStart);
    _textureCaret->pivot(label->pivot());
    _textureCaret->vertices = Widgets::LabelOverlay::Quads({overlay.caret});
    _textureCaret->enabled(true);
    _textureHighlight->vertices.clear();
    _textureHighlight->enabled(false);
  } else {
    const Widgets::LabelOverlay overlay = label->PrintOverlay(_selectStart - mDrawStart, _selectEnd - mDrawStart);
    _textureHighlight->pivot(label->pivot());
    _textureCaret->vertices = Widgets::LabelOverlay::Quads({overlay.caret});
    _textureHighlight->vertices = Widgets::LabelOverlay::Quads(overlay.selection);
    // The caret's own visibility is left alone here, so it goes on blinking beside a selection.
    _textureHighlight->enabled(!_textureHighlight->vertices.empty());
  }
}

// ---- keys and pointer

bool ElementInput::ProcessEvent(Engine::KeyCode key) {
  using Engine::KeyCode;
  if (!Label()) return false;
  if (!IsFocus()) return true;
  const bool alt = Held(KeyCode::LeftAlt, KeyCode::RightAlt);
  // Alt rules out Ctrl, because Windows reports AltGr as both together; characters typed with
  // AltGr would otherwise set off the shortcuts.
  const bool ctrl = !alt && Held(KeyCode::LeftControl, KeyCode::RightControl);
  const bool shift = Held(KeyCode::LeftShift, KeyCode::RightShift);
  const int32_t length = Length();
  // Moves the free end and lets the anchor follow unless Shift is held. From a caret at 2, the
  // right arrow gives 3 to 3, and with Shift 2 to 3. The first refresh scrolls to the new end; the
  // second redraws the collapsed selection as a caret.
  auto moveTo = [&](int32_t target) {
    if (_value.empty()) return true;
    _selectEnd = CheckSetSelectPosition(target);
    RefreshLabel();
    if (!shift) {
      _selectStart = _selectEnd;
      RefreshLabel();
    }
    return true;
  };
  Engine::Ref<Widgets::Label> label = Label();
  switch (key) {
    case KeyCode::Backspace:
      DoBackspace();
      return true;
    case KeyCode::Delete:
      if (_value.empty()) return true;
      if (_selectStart == _selectEnd) {
        if (_selectEnd >= length) return true;
        // Selects the character after the caret, then removes it as DoBackspace does: in "abc"
        // with the caret at 1, 1 to 2 is selected, "b" goes and the caret stays at 1.
        _selectEnd = CheckSetSelectPosition(_selectEnd + 1);
        RefreshLabel();
      }
      Insert(char32_t{0});
      return true;
    case KeyCode::LeftArrow:
      // Stops at 0 here, because CheckSetSelectPosition would turn -1 into the end of the text.
      return moveTo(std::max(_selectEnd - 1, 0));
    case KeyCode::RightArrow:
      return moveTo(std::min(_selectEnd + 1, length));
    case KeyCode::UpArrow: {
      if (_value.empty()) return true;
      int32_t target = label->GetCharacterIndex(_selectEnd, KeyCode::UpArrow);
      if (target != 0) target += S().mDrawStart;
      return moveTo(target);
    }
    case KeyCode::DownArrow: {
      if (_value.empty()) return true;
      int32_t target = label->GetCharacterIndex(_selectEnd, KeyCode::DownArrow);
      // The end of the text the label shows stands for the end of the value; any other index is
      // shifted by the characters cut in front.
      if (target == Count(label->processedText())) target = length;
      else target += S().mDrawStart;
      return moveTo(target);
    }
    case KeyCode::Home:
      return moveTo(label->multiLine ? label->GetCharacterIndex(_selectEnd, KeyCode::Home) : 0);
    case KeyCode::End:
      return moveTo(label->multiLine ? label->GetCharacterIndex(_selectEnd, KeyCode::End) : length);
    case KeyCode::PageUp:
      return moveTo(0);
    case KeyCode::PageDown:
      return moveTo(length);
    case KeyCode::A:
      if (ctrl) {
        SelectStart(0);
        SelectEnd(Length());
        RefreshLabel();
      }
      return true;
    case KeyCode::C:
      if (ctrl) Engine::Clipboard::text(GetSelection());
      return true;
    case KeyCode::V:
      if (ctrl) {
        const std::string pasted = Engine::Clipboard::text();
        // The first character replaces the selection and the others follow the caret it leaves
        // behind.
        for (char32_t c : ToCharacters(pasted)) Insert(c);
      }
      return true;
    case KeyCode::X:
      if (ctrl) {
        // Copied first, since the insert below removes the selection.
        Engine::Clipboard::text(GetSelection());
        Insert(char32_t{0});
      }
      return true;
    default:
      // Tells the caller that the key was not handled.
      return false;
  }
}

// Lays a plane through three corners of the label, finds where the pointer's ray meets it and asks
// the label for the character there. The index counts in the cut text, so mDrawStart is added: 3
// with 4 cut gives 7. A ray that misses the plane gives 0.
int32_t ElementInput::GetCharUnderMouse() {
  Engine::Ref<Widgets::Label> label = Label();
  const auto corners = label->worldCorners();
  const Engine::Plane plane(corners[0], corners[1], corners[2]);
  const Engine::Ray ray = Widgets::UiCamera::currentRay();
  float distance = 0;
  if (!plane.Raycast(ray, distance)) return 0;
  return S().mDrawStart + label->GetCharacterIndexAtPosition(ray.GetPoint(distance), false);
}

void ElementInput::OnPress(bool isPressed) {
  // Releases are ignored, and so is a press that arrives before the field has the focus.
  if (!isPressed || !IsFocus() || !Label()) return;
  const auto scheme = Widgets::UiCamera::currentScheme();
  // Other control schemes have no pointer position to place the caret by.
  if (scheme != Widgets::ControlScheme::Mouse && scheme != Widgets::ControlScheme::Touch) return;
  _selectEnd = CheckSetSelectPosition(GetCharUnderMouse());
  RefreshLabel();
  // With Shift held the anchor stays, so the press extends the selection to the pointer.
  if (!Held(Engine::KeyCode::LeftShift, Engine::KeyCode::RightShift)) {
    _selectStart = _selectEnd;
    RefreshLabel();
  }
}

void ElementInput::OnDrag(Engine::Vector2) {
  // No selecting by drag before a keypad exists or while it is still animating.
  if (!_keypad.made || _keypad.made->IsAnimation()) return;
  const auto scheme = Widgets::UiCamera::currentScheme();
  if (scheme != Widgets::ControlScheme::Mouse && scheme != Widgets::ControlScheme::Touch) return;
  // Only the free end follows the pointer; the anchor stays where the press put it.
  _selectEnd = CheckSetSelectPosition(GetCharUnderMouse());
  RefreshLabel();
}

// ---- life cycle

void ElementInput::Awake() {
  sceneObject()->GetOrAddComponent<Widgets::Widget>();  // the field's object is always a widget
  Widgets::UiCamera::controller().current = sceneObject();
  SetCaretColor(_caretColor);
  SetHighlightColor(_highlightColor);
  // A clear colour counts as not set and becomes white here, and grey for the inactive text below.
  if (_activeTextColor == Engine::Color::clear()) _activeTextColor = Engine::Color::white();
  RefreshLabelColor();
  if (_deactiveTextColor == Engine::Color::clear()) _deactiveTextColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
  RefreshLabelColor();
  RefreshView();
}

void ElementInput::OnEnable() {
  if (_value.empty()) Label()->text(_defaultText);
}

void ElementInput::Start() {
  if (selectOnTab) {
    auto navigation = sceneObject()->GetOrAddComponent<Widgets::KeyNavigation>();
    navigation->onDown = selectOnTab;
    // Handed over to the navigation component, which holds the target from now on.
    selectOnTab = {};
  }
  mStarted = true;
}

void ElementInput::OnDisable() {
  // Not marked as a toolkit event, so a field that refuses to close on a deselect still gives up
  // the focus here and closes its keypad.
  Select(false, false, true);
  // Needed for an unfocused field too, because Select returns before it reaches the overlays.
  SetCursorActive(false);
}

void ElementInput::Update() {
  if (!IsFocus()) return;
  if (_isCursorActive) {
    // Unscaled time keeps the caret blinking when the game's time is slowed or stopped.
    const float now = static_cast<float>(Engine::FrameLoop::Main().Time().unscaledTime);
    if (_cursorBlinkTime < now) {
      // The caret changes state every half second at the earliest, whatever the frame rate.
      _cursorBlinkTime = now + 0.5f;
      EnsureOverlay();
      _textureCaret->enabled(!_textureCaret->enabled());
    }
  }
  // The keypad may end the focus here; ProcessEvent checks for it again, so the remaining keys
  // then change nothing.
  Keypad().Process(*this);
  for (Engine::KeyCode key : Engine::Input::keysDown()) ProcessEvent(key);
}

void ElementInput::VisitReferences(Engine::ReferenceVisitor& v) {
  v(selectOnTab);
  v(_label);
  v(_normalView);
  v(_focusingView);
  v(_focusButtons);
  v(_textureHighlight);
  v(_textureCaret);
}

}  // namespace DevKit_::Input_
