#pragma once
// The game's text field: a behaviour over one toolkit label that draws on it
// what a field shows (the value or a placeholder, a masked password, a
// blinking caret, a highlighted selection, a text scrolled sideways when one
// line is wider than the label). It owns the editing model (value, selection,
// caret, input-method composition) and the focus (one field of the whole
// client at a time), filters every edit through its validator and leaves the
// bringing in of characters to a keypad chosen by its keyboard type.
//
// Texts are UTF-8; lengths, selections and the caret count characters (code
// points), so no cut, caret or selection ever falls inside a sequence.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/widgets/label.h"
#include "ui/kit/base_validate.h"

namespace Engine {
class Texture;
}
namespace Widgets {
class TextureWidget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace DevKit_::Input_ {

class BaseKeypad;

// What a field makes for itself on first use: a clone starts without it.
template <class T>
struct MadeOnUse {
  std::shared_ptr<T> made;
  MadeOnUse() = default;
  MadeOnUse(const MadeOnUse&) {}
  MadeOnUse& operator=(const MadeOnUse&) = delete;
};

enum class ReturnKeyType : int32_t { NewLine = 0, Submit = 1 };
enum class CloseType : int32_t { Unfocus = 0, Disable = 1 };

class ElementInput : public Engine::Component {
 public:
  enum class InputType : int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };

  ElementInput() = default;
  // A clone makes its own validator and keypad on first use.
  ElementInput(const ElementInput&) = default;

  // Set in the screen's template.
  InputType inputType = InputType::Standard;
  // Where Tab goes: moved into a key-navigation component on the first start.
  Engine::Ref<Engine::SceneObject> selectOnTab;

  // True when the field gains the focus, false when it loses it.
  Engine::EngineEvent<bool> OnFocus;
  Engine::EngineEvent<> OnSubmit;
  Engine::EngineEvent<> OnChange;
  Engine::EngineEvent<> OnCancle;

  // The template's fields; code changes them through the setters below.
  std::string _value;
  Engine::Ref<Widgets::Label> _label;
  Engine::TouchScreenKeyboardType _keypadType = Engine::TouchScreenKeyboardType::Default;
  ReturnKeyType _returnKeyType = ReturnKeyType::NewLine;
  Widgets::Label::Alignment _alignment = Widgets::Label::Alignment::Automatic;
  ValidationType _validationType = ValidationType::None;
  CloseType _closeType = CloseType::Unfocus;
  int32_t _maxCharacterCount = 0;  // 0 or less: no limit
  bool _isHideInput = false;
  bool _isSelectAllOnFocus = false;
  std::string _defaultText;
  Engine::Color _activeTextColor = Engine::Color::white();
  Engine::Color _deactiveTextColor{0.5f, 0.5f, 0.5f, 1.0f};
  Engine::Color _caretColor{1.0f, 1.0f, 1.0f, 0.8f};
  Engine::Color _highlightColor{1.0f, 0.8745098f, 0.5529412f, 0.5f};
  Engine::Ref<Engine::SceneObject> _normalView;
  Engine::Ref<Engine::SceneObject> _focusingView;

  // The focused field, none when none is.
  static Engine::Ref<ElementInput> FocusInput();
  // The first character shown while the focused field's one line is scrolled.
  static int32_t DrawStart();
  // A new part of a field (a validator, a keypad) of the given class, made
  // by its default constructor: what a field without a type of its own gets.
  template <class TComposite>
  static std::unique_ptr<TComposite> CreateComposite() {
    return std::make_unique<TComposite>();
  }

  const std::string& Value() const { return _value; }
  void Value(const std::string& value) { SetValue(value, true); }
  // The label that shows the text: the element's own, else the first below
  // it, else a new child "label" anchored to the element's object.
  Engine::Ref<Widgets::Label> Label();
  void Label(const Engine::Ref<Widgets::Label>& label) { _label = label; }

  Engine::TouchScreenKeyboardType KeypadType() const { return _keypadType; }
  void KeypadType(Engine::TouchScreenKeyboardType v) { _keypadType = v; }
  ReturnKeyType returnKeyType() const { return _returnKeyType; }
  void returnKeyType(ReturnKeyType v) { _returnKeyType = v; }
  ValidationType validationType() const { return _validationType; }
  void validationType(ValidationType v) { _validationType = v; }
  CloseType closeType() const { return _closeType; }
  void closeType(CloseType v) { _closeType = v; }
  bool IsSelectAllOnFocus() const { return _isSelectAllOnFocus; }
  void IsSelectAllOnFocus(bool v) { _isSelectAllOnFocus = v; }
  bool IsHideInput() const { return _isHideInput; }
  void IsHideInput(bool v) { _isHideInput = v; }
  Engine::Ref<Engine::SceneObject> NormalView() const { return _normalView; }
  void NormalView(const Engine::Ref<Engine::SceneObject>& v);
  Engine::Ref<Engine::SceneObject> FocusingView() const { return _focusingView; }
  void FocusingView(const Engine::Ref<Engine::SceneObject>& v);
  const std::string& DefaultText() const { return _defaultText; }
  void DefaultText(const std::string& v);
  int32_t MaxCharacterCount() const { return _maxCharacterCount; }
  void MaxCharacterCount(int32_t v);
  Widgets::Label::Alignment Alignment() const { return _alignment; }
  // Justified is kept as Left: a field's one line is never spread.
  void Alignment(Widgets::Label::Alignment v);
  bool isValueEmpty() const { return _value.empty(); }
  bool IsMultiLine();
  void IsMultiLine(bool v);
  int32_t MaxLineCount();
  void MaxLineCount(int32_t v);
  bool IsOverflowEllipsis();
  void IsOverflowEllipsis(bool v);
  Engine::Color ActiveTextColor() const { return _activeTextColor; }
  void ActiveTextColor(Engine::Color c);
  Engine::Color DeactiveTextColor() const { return _deactiveTextColor; }
  void DeactiveTextColor(Engine::Color c);
  Engine::Color CaretColor() const { return _caretColor; }
  void CaretColor(Engine::Color c) { SetCaretColor(c); }
  Engine::Color HighlightColor() const { return _highlightColor; }
  void HighlightColor(Engine::Color c) { SetHighlightColor(c); }
  int32_t SelectStart() const { return _selectStart; }
  void SelectStart(int32_t position);
  int32_t SelectEnd() const { return _selectEnd; }
  void SelectEnd(int32_t position);
  bool IsFocus() const;
  void IsFocus(bool value) { Select(value, false, true); }
  const std::vector<Engine::Ref<Button_::ElementButton>>& FocusButtons() const { return _focusButtons; }
  // The field's validator and keypad, made on first use from the types the
  // field has then, and kept.
  BaseValidate& Validate();
  BaseKeypad& Keypad();
  bool IsCursorActive() const { return _isCursorActive; }
  Engine::Ref<Widgets::TextureWidget> Caret() const { return _textureCaret; }
  Engine::Ref<Widgets::TextureWidget> Highlight() const { return _textureHighlight; }

  // Replaces the value (validated, cut to the limit; the caret to its end).
  ElementInput& SetValue(const std::string& input_value, bool notify);
  // Types the text's characters one by one at the selection.
  ElementInput& Insert(const std::string& text);
  // Types one character over the selection; 8 is backspace, 0 deletes the
  // selection and types nothing.
  ElementInput& Insert(char32_t character);
  ElementInput& InsertComposition(const std::string& text);
  // Puts a composed character over the selection and leaves it selected.
  ElementInput& InsertComposition(char32_t character);
  ElementInput& DoBackspace();
  ElementInput& SetCursorPosition(int32_t position);
  ElementInput& SelectText(int32_t start, int32_t end);
  ElementInput& SelectTextAll();
  ElementInput& SetCursorActive(bool is_active);
  ElementInput& SetCaretColor(Engine::Color color);
  ElementInput& SetHighlightColor(Engine::Color color);
  // Buttons that may be pressed without ending the focus (a button may be
  // listed more than once; a removal takes one copy).
  ElementInput& AddFocusButton(const std::vector<Engine::Ref<Button_::ElementButton>>& element_button);
  ElementInput& RemoveFocusButton(const std::vector<Engine::Ref<Button_::ElementButton>>& element_button);
  ElementInput& SetFocusEvent(std::function<void(bool)> onFocus);

  // Ends the focus as a submit (OnSubmit in place of OnCancle).
  void Submit();
  void Select(bool is_select, bool is_on_event, bool is_run_keypad_process);
  void RefreshLabel();
  void RefreshLabelColor();
  void RefreshView();

  std::string GetLeftText() const;
  std::string GetRightText() const;
  std::string GetSelection() const;

  // Touch dispatch and key handling.
  virtual void OnPress(bool isPressed);
  virtual void OnDrag(Engine::Vector2 delta);
  // One key that went down; true when the field took it.
  virtual bool ProcessEvent(Engine::KeyCode key);
  // "OnSelect" of the touch dispatch.
  void OnSelect(bool selected);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  int32_t Length() const;
  int32_t CheckSetSelectPosition(int32_t position) const;
  int32_t GetCharUnderMouse();
  // The value as the label draws it: masked for a password.
  std::u32string ShownCharacters();
  void EnsureOverlay();

  int32_t _selectStart = 0;
  int32_t _selectEnd = 0;
  float _cursorBlinkTime = 0.0f;
  bool _isSubmit = false;
  bool _overflowEllipsisCache = false;
  bool _isCursorActive = false;
  bool _selecting = false;    // inside Select: the toolkit's echo of our own selection is no request
  bool _selectingTo = false;  // the state that Select is applying
  MadeOnUse<BaseKeypad> _keypad;
  MadeOnUse<BaseValidate> _validate;
  std::vector<Engine::Ref<Button_::ElementButton>> _focusButtons;
  std::shared_ptr<Engine::Texture> _texture;
  Engine::Ref<Widgets::TextureWidget> _textureHighlight;
  Engine::Ref<Widgets::TextureWidget> _textureCaret;
  bool mStarted = false;
};

}  // namespace DevKit_::Input_
