/*
 * Feeds simulated typing, keys and compositions to input fields frame by frame and checks the
 * value, the label, the caret and the focus, then checks a popup list's change handlers. Input is
 * queued on the engine's `Input` and takes effect in the `StepFrame` that follows, while setters
 * such as `value` and `isSelected` are checked without a frame between. Handlers write into one
 * shared trace, so a test compares both which events came and their order.
 */
#include "platform/widgets/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/widgets/popup_list.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::Ref;
using Engine::SceneObject;
using namespace Widgets;

class InputFieldTest : public ZovTest::LoopFixture {
 protected:
  // The handlers read the value through `InputField::current()` instead of the returned field, so
  // a trace entry also proves that `current` is set while handlers run. `name` is captured by copy
  // because the handlers outlive the call.
  Ref<InputField> MakeField(const std::string& name) {
    auto o = SceneObject::Create(name);
    auto field = o->AddComponent<InputField>();
    field->label = WidgetTools::AddWidget<Label>(o, 1);
    field->label->supportEncoding = false;
    field->defaultText = "Your name";
    field->onChange.Add([this, name] { trace.push_back(name + " change " + InputField::current()->value()); });
    field->onSubmit.Add([this, name] { trace.push_back(name + " submit " + InputField::current()->value()); });
    return field;
  }
  void Type(const std::string& text) {
    Input::TypeText(text);
    StepFrame();
  }
  // Press and release each get a frame of their own, so the field sees the key go down once and a
  // later `Key` with the same code counts as a new press.
  void Key(KeyCode key) {
    Input::PressKey(key);
    StepFrame();
    Input::ReleaseKey(key);
    StepFrame();
  }
  std::vector<std::string> trace;
};

TEST_F(InputFieldTest, TypedTextEditsTheValueAtTheCaretWithinTheCharacterLimit) {
  auto field = MakeField("Name");
  StepFrame();  // started with its label set
  EXPECT_EQ(field->label->text(), "Your name");
  Type("ignored while not selected");
  EXPECT_EQ(field->value(), "");

  field->isSelected(true);
  EXPECT_EQ(InputField::selection(), field);
  EXPECT_EQ(UiCamera::selectedObject(), field->sceneObject());
  EXPECT_EQ(field->label->text(), "");  // no default text while typing
  // Six characters are typed and five kept; the value is six bytes long because the accented
  // letter takes two.
  Type("h\xC3\xA9\x01llo");             // a control character is not kept
  EXPECT_EQ(field->value(), "h\xC3\xA9llo");
  EXPECT_EQ(field->cursorPosition(), 5);  // characters, not bytes
  // Both backspaces arrive in one frame, yet each raises its own change, as the trace at the end
  // shows.
  Type("\b\b");
  EXPECT_EQ(field->value(), "h\xC3\xA9l");
  field->SelectText(3, 1);  // either way round: the typed text replaces it
  EXPECT_EQ(field->GetSelection(), "\xC3\xA9l");
  Type("X");
  EXPECT_EQ(field->value(), "hX");
  EXPECT_EQ(field->cursorPosition(), 2);

  // The limit counts characters and never splits one: only what has room is typed.
  field->characterLimit = 4;
  // Two of the four places are taken, so the emoji (four bytes, one character) and "a" go in and
  // "bc" is dropped. The literal is split because "a" would otherwise be read as part of the hex
  // escape.
  Type("\xF0\x9F\x98\x80" "abc");
  EXPECT_EQ(field->value(), "hX\xF0\x9F\x98\x80" "a");
  Type("z");
  EXPECT_EQ(field->value(), "hX\xF0\x9F\x98\x80" "a");
  // Assigning a value obeys the limit as well, and leaves the caret behind the last character
  // kept.
  field->value("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A");  // five characters
  EXPECT_EQ(field->value(), "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88");
  EXPECT_EQ(field->cursorPosition(), 4);

  // Keys: Home, then Delete forwards; End, then Left with Shift selects backwards.
  Key(KeyCode::Home);
  Key(KeyCode::Delete);
  EXPECT_EQ(field->value(), "\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88");
  Key(KeyCode::End);
  // Shift is pressed directly because `Key` would release it before the arrow arrives.
  Input::PressKey(KeyCode::LeftShift);
  StepFrame();
  Key(KeyCode::LeftArrow);
  Input::ReleaseKey(KeyCode::LeftShift);
  StepFrame();
  // The start stays at 3, where the selection began, and only the end moves with the caret.
  EXPECT_EQ(field->selectionStart(), 3);
  EXPECT_EQ(field->selectionEnd(), 2);
  Type("\b");
  EXPECT_EQ(field->value(), "\xE3\x81\x84\xE3\x81\x86");

  // Eight edits, eight entries: typing while unselected and the "z" typed into the full field
  // changed nothing and left none.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "Name change h\xC3\xA9llo", "Name change h\xC3\xA9ll", "Name change h\xC3\xA9l",
                       "Name change hX", "Name change hX\xF0\x9F\x98\x80" "a",
                       "Name change \xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88",
                       "Name change \xE3\x81\x84\xE3\x81\x86\xE3\x81\x88", "Name change \xE3\x81\x84\xE3\x81\x86"}));
}

TEST_F(InputFieldTest, TheCompositionShowsAtTheCaretAndEnterSubmitsAndEndsTheFocus) {
  auto field = MakeField("Name");
  field->value("ab");
  // Assigning the value above already raised a change, which must not count below.
  trace.clear();
  field->isSelected(true);
  field->cursorPosition(1);
  Input::SetCompositionString("\xE3\x81\x8B");
  StepFrame();
  EXPECT_EQ(field->label->text(), "a\xE3\x81\x8B" "b");
  // The composition is drawn in the label only; the value stays as it was until the text is
  // committed.
  EXPECT_EQ(field->value(), "ab");
  Input::SetCompositionString("");
  Type("\xE3\x81\x8B");  // committed
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isSelected());
  EXPECT_FALSE(InputField::selection());
  EXPECT_FALSE(UiCamera::selectedObject());
  EXPECT_EQ(field->label->text(), "a\xE3\x81\x8B" "b");
  EXPECT_EQ(trace, (std::vector<std::string>{"Name change a\xE3\x81\x8B" "b", "Name submit a\xE3\x81\x8B" "b"}));
  // An emptied field shows its default text once it loses the focus.
  field->value("");
  EXPECT_EQ(field->label->text(), "Your name");
}

TEST_F(InputFieldTest, TheToolkitsSelectionMovesTheFocusAndDisablingEndsIt) {
  auto first = MakeField("First");
  auto second = MakeField("Second");
  // Focus is tied both ways: selecting the object focuses its field, and focusing a field selects
  // its object.
  UiCamera::selectedObject(first->sceneObject());  // as a press on it does
  EXPECT_TRUE(first->isSelected());
  second->isSelected(true);
  EXPECT_FALSE(first->isSelected());
  EXPECT_EQ(UiCamera::selectedObject(), second->sceneObject());
  Type("x");
  EXPECT_EQ(first->value(), "");
  EXPECT_EQ(second->value(), "x");
  UiCamera::selectedObject({});
  EXPECT_FALSE(second->isSelected());
  second->isSelected(true);
  second->enabled(false);
  EXPECT_FALSE(InputField::selection());
  second->isSelected(true);  // a disabled field takes no focus
  EXPECT_FALSE(second->isSelected());
}

TEST_F(InputFieldTest, APopupListRunsItsHandlersOnAChangedValueAsTheCurrentList) {
  auto list = SceneObject::Create("Languages")->AddComponent<PopupList>();
  list->isLocalized = true;
  list->AddItem("LANG_EN");
  list->AddItem("LANG_KO");
  std::vector<std::string> seen;
  // No frame is stepped in this test, so the handlers must run inside the `value` setter, and
  // `current` is null again once it returns.
  list->onChange.Add([&] {
    seen.push_back(PopupList::current()->value() + (PopupList::current()->isLocalized ? " (key)" : ""));
  });
  list->value("LANG_KO");
  list->value("LANG_KO");  // the same: no change
  list->value("LANG_EN");
  EXPECT_EQ(seen, (std::vector<std::string>{"LANG_KO (key)", "LANG_EN (key)"}));
  EXPECT_EQ(PopupList::current(), nullptr);
  EXPECT_EQ(list->items.size(), 2u);
}

}  // namespace
