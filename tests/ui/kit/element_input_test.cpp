/*
 * Drives a text field from its parts to its drawing: validation, editing at characters, engine
 * input, focus, clipboard keys, label, caret and tab target. Text goes in by a direct Insert, or
 * through the engine's input as typed text, a composition or keys; what goes through the input
 * reaches the focused field when a frame is stepped. Focus is state shared between the field class
 * and the UI camera's selected object, so tests change it on one side and check the other. Events
 * are written as words into one list, which shows their order as well as their number.
 */
#include "ui/kit/element_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "ui/kit/base_keypad.h"
#include "ui/kit/element_button.h"
#include "platform/widgets/key_navigation.h"
#include "platform/widgets/label.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/ui_camera.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::Input_::CloseType;
using DevKit_::Input_::ElementInput;
using DevKit_::Input_::ValidationType;
using Engine::KeyCode;

// A field over its own label, woken as a template clone is: fields set first.
class ElementInputTest : public ZovTest::LoopFixture {
 protected:
  // The object stays off while its parts are added and its fields set, so waking it at the end
  // finds the type and the limit in place. The label goes on the same object, which spares the
  // field from making one of its own. A `max` of 0 means no limit.
  Engine::Ref<ElementInput> MakeField(const std::string& name, ValidationType type = ValidationType::None,
                                      int max = 0) {
    auto object = Engine::SceneObject::Create(name);
    object->SetActive(false);
    auto label = object->AddComponent<Widgets::Label>();
    label->SetDimensions(300, 40);
    auto field = object->AddComponent<ElementInput>();
    field->_validationType = type;
    field->_maxCharacterCount = max;
    object->SetActive(true);
    return field;
  }
  // Counts the field's events into `trace` as short words.
  void Trace(const Engine::Ref<ElementInput>& field, const std::string& who) {
    // Each listener holds its own copy of `who`, so two fields can write into one trace and the
    // order between them can be checked.
    field->OnChange.AddListener([this, who] { trace.push_back(who + ":change"); });
    field->OnSubmit.AddListener([this, who] { trace.push_back(who + ":submit"); });
    field->OnCancle.AddListener([this, who] { trace.push_back(who + ":cancel"); });
    field->OnFocus.AddListener([this, who](bool f) { trace.push_back(who + (f ? ":focus" : ":blur")); });
  }
  // Matches whole words, so "f:change" leaves out the field's other events and those of a field
  // traced under another name.
  int Count(const std::string& word) const { return static_cast<int>(std::count(trace.begin(), trace.end(), word)); }
  // One frame with the key down, then one with it up: the second lets the same key count as a new
  // press next time, as the two pastes in a row need. A modifier is pressed outside this helper
  // and so stays down through both frames.
  void Key(KeyCode key) {
    Engine::Input::PressKey(key);
    StepFrame();
    Engine::Input::ReleaseKey(key);
    StepFrame();
  }

  // Event words in the order they were raised. Tests clear it after their set-up so that what
  // follows is counted from zero.
  std::vector<std::string> trace;
};

// A field that names no validation or keyboard of its own gets the plain
// parts; one that does gets that type's, made once and kept.
TEST_F(ElementInputTest, TheFieldsPartsFollowItsTypesAndTheDefaultsAreThePlainOnes) {
  auto plain = MakeField("Plain");
  EXPECT_NE(dynamic_cast<DevKit_::Input_::ValidateNone*>(&plain->Validate()), nullptr);
  EXPECT_NE(dynamic_cast<DevKit_::Input_::KeypadDefault*>(&plain->Keypad()), nullptr);
  // Addresses are compared, so a keypad built anew on each call would fail here.
  EXPECT_EQ(&plain->Keypad(), &plain->Keypad());
  auto number = MakeField("Number", ValidationType::Integer);
  // Set before the keypad is first asked for: the check is about the choice made at creation, not
  // about changing a part that already exists.
  number->KeypadType(Engine::TouchScreenKeyboardType::NumberPad);
  EXPECT_NE(dynamic_cast<DevKit_::Input_::ValidateInteger*>(&number->Validate()), nullptr);
  EXPECT_NE(dynamic_cast<DevKit_::Input_::KeypadNumberPad*>(&number->Keypad()), nullptr);
}

// Typing one character at the selection, through the field's validator and
// limit: the table gives the field, the caret (or selection) and the typed
// character, and what the value, the caret and the change count become.
TEST_F(ElementInputTest, TypingGoesThroughTheValidatorAndTheLimitAtCharacters) {
  // `start`, `end` and `caret` count characters, not bytes. For "full in the middle", x goes into
  // "abc" at 1, giving "axbc", and the limit of 3 cuts it to "axb" with the caret at 2. `changes`
  // is 1 where the value stays as it was, since a refused character still tells once, and 2 where
  // it becomes another; the typed backspace makes 3.
  struct Case {
    const char* what;
    ValidationType type;
    int max;
    const char* value;
    int start, end;
    char32_t typed;
    const char* expected;
    int caret;
    int changes;
  };
  const Case cases[] = {
      {"typed at the caret", ValidationType::None, 0, "ac", 1, 1, U'b', "abc", 2, 2},
      {"refused by the rule", ValidationType::Integer, 0, "12", 2, 2, U'x', "12", 2, 1},
      {"accepted by the rule", ValidationType::Integer, 0, "12", 2, 2, U'3', "123", 3, 2},
      {"a sign only first", ValidationType::Integer, 0, "12", 2, 2, U'-', "12", 2, 1},
      {"replaces the selection", ValidationType::None, 0, "abcd", 1, 3, U'x', "axd", 2, 2},
      {"full at the end: unchanged", ValidationType::None, 3, "abc", 3, 3, U'd', "abc", 3, 1},
      {"full in the middle: the last goes", ValidationType::None, 3, "abc", 1, 1, U'x', "axb", 2, 2},
      {"full of wide characters", ValidationType::None, 3, "가나다", 3, 3, U'라', "가나다", 3, 1},
      {"wide characters in the middle", ValidationType::None, 3, "가나다", 1, 1, U'é', "가é나", 2, 2},
      // Backspace typed as a character tells once more than the key does.
      {"backspace", ValidationType::None, 0, "가나", 2, 2, 8, "가", 1, 3},
      {"0 deletes the selection", ValidationType::None, 0, "가나다", 0, 2, 0, "다", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    auto field = MakeField("Field", c.type, c.max);
    field->SetValue(c.value, false);
    field->SelectText(c.start, c.end);
    // Listening starts after the value and the selection are set, so the count holds what Insert
    // raises and nothing from the set-up.
    Trace(field, "f");
    field->Insert(c.typed);
    EXPECT_EQ(field->Value(), c.expected);
    // Start and end must both equal the caret: whatever was selected before, nothing is selected
    // after typing.
    EXPECT_EQ(field->SelectStart(), c.caret);
    EXPECT_EQ(field->SelectEnd(), c.caret);
    EXPECT_EQ(Count("f:change"), c.changes);
  }
}

// The characters take 1, 2, 3, 4 and 1 bytes in UTF-8, so a position taken for a byte offset shows
// up at once: byte 4 lies inside 가, while character 4 is the boundary before z.
TEST_F(ElementInputTest, PartsOfTheValueAreCutAtCharactersNeverInsideOne) {
  auto field = MakeField("Field");
  field->SetValue("añ가😀z", false);
  field->SelectText(1, 4);
  EXPECT_EQ(field->GetLeftText(), "a");
  EXPECT_EQ(field->GetSelection(), "ñ가😀");
  EXPECT_EQ(field->GetRightText(), "z");
  field->SelectText(4, 2);  // either order
  EXPECT_EQ(field->GetSelection(), "가😀");
  // A limit cuts what is set at a character too.
  auto limited = MakeField("Limited", ValidationType::None, 2);
  limited->SetValue("😀가나", true);
  EXPECT_EQ(limited->Value(), "😀가");
  // Out-of-range positions go to the end, not to 0.
  limited->SelectStart(-1);
  // The value is "😀가", two characters, so 2 is the place behind the last one; -1 and 99 both land
  // there.
  EXPECT_EQ(limited->SelectStart(), 2);
  limited->SetCursorPosition(99);
  EXPECT_EQ(limited->SelectEnd(), 2);
}

TEST_F(ElementInputTest, TypedTextAndTheInputMethodReachTheFocusedFieldThroughTheEngineInput) {
  auto field = MakeField("Field", ValidationType::Integer);
  auto other = MakeField("Other");
  field->IsFocus(true);
  // The text waits in the engine's input until the frame is stepped. Its characters are judged one
  // by one: 1 and 2 pass the integer rule and the a between them is dropped without losing the
  // rest.
  Engine::Input::TypeText("1a2");
  StepFrame();
  EXPECT_EQ(field->Value(), "12") << "the validator drops what the rule refuses";
  EXPECT_EQ(other->Value(), "") << "only the focused field takes the typed text";

  auto name = MakeField("Name");
  name->IsFocus(true);
  // The composed character is put into the value and left selected, so the next state of the
  // composition replaces it instead of being added behind it: ㅎ becomes 하, not ㅎ하.
  Engine::Input::SetCompositionString("ㅎ");
  StepFrame();
  EXPECT_EQ(name->Value(), "ㅎ");
  EXPECT_EQ(name->GetSelection(), "ㅎ") << "a composed character stands selected";
  Engine::Input::SetCompositionString("하");
  StepFrame();
  EXPECT_EQ(name->Value(), "하");
  // The input method commits: the text arrives as the composition ends.
  Engine::Input::SetCompositionString("");
  // The end of the composition and the committed text are both set before the one step, so the
  // field meets them in the same frame. The caret then stands behind the single character, at 1,
  // with nothing selected.
  Engine::Input::TypeText("한");
  StepFrame();
  EXPECT_EQ(name->Value(), "한") << "the committed text replaces the composed character";
  EXPECT_EQ(name->SelectStart(), 1);
  EXPECT_EQ(name->SelectEnd(), 1);
  // A composition given up takes its character away again.
  Engine::Input::SetCompositionString("ㄱ");
  StepFrame();
  EXPECT_EQ(name->Value(), "한ㄱ");
  // Here no text comes with the end of the composition, so ㄱ is removed and the 한 committed
  // earlier stays.
  Engine::Input::SetCompositionString("");
  StepFrame();
  EXPECT_EQ(name->Value(), "한");
}

TEST_F(ElementInputTest, OneFieldHasTheFocusAndItsEndIsToldAsSubmitOrCancel) {
  auto first = MakeField("First");
  auto second = MakeField("Second");
  Trace(first, "1");
  Trace(second, "2");
  first->IsFocus(true);
  EXPECT_EQ(ElementInput::FocusInput(), first);
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), first->sceneObject());
  second->IsFocus(true);
  // Losing the focus to another field counts as a cancel, and the old field hears both of its
  // words before the new one hears that it has the focus.
  EXPECT_EQ(trace, (std::vector<std::string>{"1:focus", "1:cancel", "1:blur", "2:focus"}));
  EXPECT_FALSE(first->IsFocus());
  EXPECT_EQ(ElementInput::FocusInput(), second);
  trace.clear();
  second->Submit();
  // Submit ends the focus by itself, with no cancel word, and leaves both the class's focused
  // field and the camera's selected object empty.
  EXPECT_EQ(trace, (std::vector<std::string>{"2:submit", "2:blur"}));
  EXPECT_EQ(ElementInput::FocusInput(), Engine::Ref<ElementInput>());
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), Engine::Ref<Engine::SceneObject>());
}

// Only the toolkit's echo of the focus being applied is ignored: a handler of
// the focus that moves the toolkit's selection away ends that focus.
TEST_F(ElementInputTest, ADeselectFromInsideTheFocusHandlersEndsTheFocus) {
  auto field = MakeField("Field");
  Trace(field, "f");
  auto elsewhere = Engine::SceneObject::Create("Elsewhere");
  field->OnFocus.AddListener([&](bool focused) {
    // This runs while IsFocus(true) is still at work, so the deselect comes back into the field
    // from inside its own call. The test on `focused` keeps the blur, raised through the same
    // event, from moving the selection a second time.
    if (focused) Widgets::UiCamera::selectedObject(elsewhere);
  });
  field->IsFocus(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"f:focus", "f:cancel", "f:blur"}));
  EXPECT_FALSE(field->IsFocus());
  EXPECT_EQ(ElementInput::FocusInput(), Engine::Ref<ElementInput>());
  // The ending focus must not clear the camera's selection, which by now belongs to another
  // object.
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), elsewhere);
}

TEST_F(ElementInputTest, ATapElsewhereEndsTheFocusUnlessTheFieldClosesOnlyWhenDisabled) {
  auto elsewhere = Engine::SceneObject::Create("Elsewhere");
  for (CloseType close : {CloseType::Unfocus, CloseType::Disable}) {
    SCOPED_TRACE(static_cast<int>(close));
    trace.clear();
    auto field = MakeField("Field");
    field->_closeType = close;
    Trace(field, "f");
    field->IsFocus(true);
    Widgets::UiCamera::selectedObject(elsewhere);  // what a tap elsewhere does
    if (close == CloseType::Unfocus) {
      EXPECT_EQ(trace, (std::vector<std::string>{"f:focus", "f:cancel", "f:blur"}));
    } else {
      EXPECT_EQ(trace, (std::vector<std::string>{"f:focus"}));
      EXPECT_TRUE(field->IsFocus());
      // With this close type the moved selection left the focus alone, so switching the object off
      // is what has to end it.
      field->sceneObject()->SetActive(false);  // disabling ends it
      EXPECT_FALSE(field->IsFocus());
    }
  }
}

TEST_F(ElementInputTest, APressedFocusButtonKeepsTheFocusAndHandsTheSelectionBack) {
  auto field = MakeField("Field");
  auto keyObject = Engine::SceneObject::Create("Key");
  auto key = keyObject->AddComponent<DevKit_::Button_::ElementButton>();
  // The same button is listed twice on purpose: the list keeps duplicates, and after one removal
  // the copy left over is the one the rest of the test depends on.
  field->AddFocusButton({key, key});
  field->RemoveFocusButton({key});
  EXPECT_EQ(field->FocusButtons().size(), 1u) << "a removal takes one copy";
  field->IsFocus(true);
  // The press is told before the selection moves, so the button already counts as pressed when the
  // field hears of the deselect.
  key->OnPress(true);
  Widgets::UiCamera::selectedObject(keyObject);  // the press moves the toolkit's selection
  EXPECT_TRUE(field->IsFocus());
  key->OnPress(false);
  key->OnClick();
  // After release and click the camera points at the field again, although nothing here selected
  // it directly.
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), field->sceneObject());
  EXPECT_TRUE(field->IsFocus());
  // Now a tap elsewhere ends the focus again.
  Widgets::UiCamera::selectedObject(Engine::SceneObject::Create("Elsewhere"));
  EXPECT_FALSE(field->IsFocus());
}

TEST_F(ElementInputTest, KeysEditAndMoveTheCaret) {
  auto field = MakeField("Field");
  Trace(field, "f");
  field->IsFocus(true);
  field->SetValue("abc", false);
  field->SetCursorPosition(0);
  // Drops the focus word and anything the set-up raised, so the backspace below is counted alone.
  trace.clear();
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->Value(), "abc");
  EXPECT_EQ(Count("f:change"), 1) << "a backspace at 0 changes nothing and still tells once";
  Key(KeyCode::RightArrow);
  // Shift is held around the arrow, so the caret's move from 1 to 2 selects the b between them
  // instead of just passing it.
  Engine::Input::PressKey(KeyCode::LeftShift);
  Key(KeyCode::RightArrow);
  Engine::Input::ReleaseKey(KeyCode::LeftShift);
  StepFrame();
  EXPECT_EQ(field->GetSelection(), "b");
  // The first Delete removes the selected b and leaves the caret at 1 in "ac"; the next finds no
  // selection and takes the c behind the caret. Home then puts the caret before the a, for the
  // last one.
  Key(KeyCode::Delete);
  EXPECT_EQ(field->Value(), "ac") << "Delete takes exactly the selection";
  Key(KeyCode::Delete);
  EXPECT_EQ(field->Value(), "a") << "and with none the character after the caret";
  Key(KeyCode::Home);
  Key(KeyCode::Delete);
  EXPECT_EQ(field->Value(), "");

  // Copy, cut and paste through the clipboard.
  field->SetValue("héllo", false);
  Engine::Input::PressKey(KeyCode::LeftControl);
  Key(KeyCode::A);
  EXPECT_EQ(field->GetSelection(), "héllo");
  Key(KeyCode::C);
  EXPECT_EQ(Engine::Clipboard::text(), "héllo");
  // Copying has left the selection from Control+A in place, so the cut takes the whole value.
  Key(KeyCode::X);
  EXPECT_EQ(field->Value(), "");
  Key(KeyCode::V);
  Key(KeyCode::V);
  Engine::Input::ReleaseKey(KeyCode::LeftControl);
  StepFrame();
  EXPECT_EQ(field->Value(), "héllohéllo");
  // Without Control the letters are the typed text's, not commands.
  Key(KeyCode::A);
  EXPECT_EQ(field->Value(), "héllohéllo");
}

TEST_F(ElementInputTest, TheLabelShowsPlaceholderMaskCaretAndSelection) {
  auto field = MakeField("Field");
  field->inputType = ElementInput::InputType::Password;
  field->DefaultText("Password");
  auto label = field->Label();
  // The placeholder is readable even in a password field; the mask is for the value.
  EXPECT_EQ(label->text(), "Password");
  EXPECT_EQ(label->color, field->DeactiveTextColor());
  // Six characters but seven bytes in UTF-8, so a mask counted in bytes would be one too long.
  field->SetValue("sécret", false);
  EXPECT_EQ(label->text(), "******") << "one mask character per character";
  EXPECT_EQ(label->color, field->ActiveTextColor());
  // A field made without the focus, or hidden and shown again, draws neither
  // caret nor highlight: the same whatever its history, so a field handed out
  // again shows what a fresh one shows.
  EXPECT_FALSE(field->Caret()->enabled());
  EXPECT_FALSE(field->Highlight()->enabled());
  field->IsFocus(true);
  EXPECT_TRUE(field->Caret()->enabled());
  EXPECT_FALSE(field->Caret()->vertices.empty());
  EXPECT_FALSE(field->Highlight()->enabled()) << "no selection, no highlight";
  field->SelectText(0, 3);
  EXPECT_TRUE(field->Highlight()->enabled());
  EXPECT_FALSE(field->Highlight()->vertices.empty());
  // The caret blinks every half second of unscaled time.
  StepFrame();
  // The state is read, not assumed, as the caret may be in either half of its blink. After 0.3 s
  // the half second is not over; after 0.6 s one switch has passed and the second is not yet due.
  const bool shown = field->Caret()->enabled();
  RunFor(0.3);
  EXPECT_EQ(field->Caret()->enabled(), shown);
  RunFor(0.3);
  EXPECT_NE(field->Caret()->enabled(), shown);
  field->IsFocus(false);
  EXPECT_EQ(label->text(), "******") << "a password stays masked when the focus ends";
  EXPECT_FALSE(field->Caret()->enabled());
  EXPECT_FALSE(field->Highlight()->enabled());
  field->sceneObject()->SetActive(false);
  field->sceneObject()->SetActive(true);
  EXPECT_FALSE(field->Caret()->enabled());
}

TEST_F(ElementInputTest, SelectAllOnFocusSelectsTheWholeValue) {
  auto field = MakeField("Field");
  field->SetValue("amount", false);
  field->IsSelectAllOnFocus(true);
  field->IsFocus(true);
  EXPECT_EQ(field->GetSelection(), "amount");
  // The whole value is selected, so the typed character replaces all of it.
  field->Insert(U'7');
  EXPECT_EQ(field->Value(), "7");
}

TEST_F(ElementInputTest, AOneLineFieldScrollsSoTheCaretStaysInSight) {
  auto field = MakeField("Field");
  auto label = field->Label();
  label->overflowMethod(Widgets::Label::Overflow::ClampContent);
  label->multiLine = false;
  label->maxLineCount = 1;
  label->SetDimensions(80, 30);
  field->Alignment(Widgets::Label::Alignment::Center);
  field->IsFocus(true);
  field->SetValue("short", false);
  // DrawStart is asked of the class, not of a field, so it is read while this field has the focus.
  EXPECT_EQ(ElementInput::DrawStart(), 0);
  EXPECT_EQ(label->alignment, Widgets::Label::Alignment::Center) << "a text that fits keeps the field's alignment";
  field->SetValue("a text far wider than the field", false);
  // Past the end on purpose: the position is held to the end of the text, where the label must
  // scroll and align right to show the caret.
  field->SetCursorPosition(99);
  EXPECT_GT(ElementInput::DrawStart(), 0);
  EXPECT_EQ(label->alignment, Widgets::Label::Alignment::Right);
  // The text is plain ASCII, where characters and bytes agree, so DrawStart can index the string
  // directly.
  EXPECT_EQ(label->text(), std::string("a text far wider than the field").substr(ElementInput::DrawStart()));
  field->SetCursorPosition(0);
  EXPECT_EQ(ElementInput::DrawStart(), 0);
  EXPECT_EQ(label->alignment, Widgets::Label::Alignment::Left);
}

TEST_F(ElementInputTest, TheTabTargetBecomesKeyNavigationOnTheFirstStart) {
  auto next = Engine::SceneObject::Create("Next");
  // Built by hand instead of with MakeField, because `selectOnTab` has to be set while the object
  // is still off.
  auto object = Engine::SceneObject::Create("Field");
  object->SetActive(false);
  object->AddComponent<Widgets::Label>();
  auto field = object->AddComponent<ElementInput>();
  field->selectOnTab = next;
  object->SetActive(true);
  // The navigation component is looked for after a frame, as the field adds it at its start. The
  // target is moved, not copied: the field's own reference is empty afterwards.
  StepFrame();
  auto navigation = object->GetComponent<Widgets::KeyNavigation>();
  ASSERT_TRUE(navigation);
  EXPECT_EQ(navigation->onDown, next);
  EXPECT_FALSE(field->selectOnTab);
}

TEST_F(ElementInputTest, WithoutALabelOfItsOwnTheFieldMakesOneAnchoredToIt) {
  auto object = Engine::SceneObject::Create("Field");
  auto field = object->AddComponent<ElementInput>();
  auto label = field->Label();
  // No label was added, so the field has to supply one: a child object named "label", and the same
  // one when asked again.
  ASSERT_TRUE(label);
  EXPECT_EQ(label->sceneObject()->name(), "label");
  EXPECT_EQ(label->transform()->parent(), object->transform());
  EXPECT_EQ(field->Label(), label) << "made once";
}

}  // namespace
