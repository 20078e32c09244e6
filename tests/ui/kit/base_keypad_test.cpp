/*
 * Drives input fields on a simulated phone and a simulated desktop and checks how each ends,
 * changes or moves its focus. On a phone, focusing a field opens a platform keyboard whose text
 * and status reach the field when a frame is stepped; on desktop the field answers to Enter, Tab
 * and the input method instead. The fields' submit, cancel and change events append words to one
 * trace, which the tests read beside the value and the focus. Platform, touch keyboard and pressed
 * keys are state outside the fixture, so the order of presses, steps and releases matters.
 */
#include "ui/kit/base_keypad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/device/touch_screen_keyboard.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/key_navigation.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_camera.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_button_keypad.h"
#include "ui/kit/element_input.h"

namespace {

using DevKit_::Input_::ElementInput;
using DevKit_::Input_::ReturnKeyType;
using DevKit_::Input_::ValidationType;
using Engine::KeyCode;
using Status = Engine::TouchScreenKeyboard::Status;

class BaseKeypadTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    // The platform outlives a test, so it goes back to a desktop one here; the desktop tests set
    // none themselves.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    LoopFixture::TearDown();
  }
  Engine::Ref<ElementInput> MakeField(ValidationType type = ValidationType::None) {
    auto object = Engine::SceneObject::Create("Field");
    // The object stays inactive until the validation type is in place, so the field first becomes
    // active with its rule set. The listeners come after activation and record only what happens
    // from then on.
    object->SetActive(false);
    object->AddComponent<Widgets::Label>()->SetDimensions(300, 40);
    auto field = object->AddComponent<ElementInput>();
    field->_validationType = type;
    object->SetActive(true);
    field->OnSubmit.AddListener([this] { trace.push_back("submit"); });
    field->OnCancle.AddListener([this] { trace.push_back("cancel"); });
    field->OnChange.AddListener([this] { trace.push_back("change"); });
    return field;
  }
  // Has to run before a field takes the focus, because focusing is what opens the platform
  // keyboard.
  void OnPhone() {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Engine::Screen::SetResolution(720, 1280);
  }
  int Count(const std::string& word) const { return static_cast<int>(std::count(trace.begin(), trace.end(), word)); }
  std::vector<std::string> trace;
};

TEST_F(BaseKeypadTest, OnAPhoneThePlatformKeyboardOpensWithTheFieldsSettingsAndFeedsItsText) {
  OnPhone();
  auto field = MakeField();
  field->SetValue("hi", false);
  field->DefaultText("Say something");
  field->inputType = ElementInput::InputType::Password;
  field->returnKeyType(ReturnKeyType::Submit);
  field->IsHideInput(true);
  // The settings come before this call: the keyboard opens inside it and is inspected below
  // without a frame in between.
  field->IsFocus(true);
  auto keyboard = Engine::TouchScreenKeyboard::Current();
  ASSERT_TRUE(keyboard);
  EXPECT_EQ(keyboard->text(), "hi");
  EXPECT_TRUE(keyboard->secure());
  EXPECT_FALSE(keyboard->multiline());
  EXPECT_EQ(keyboard->textPlaceholder(), "Say something");
  EXPECT_TRUE(Keyboard::Android::TouchScreenKeyboard::hideInput());
  EXPECT_FALSE(field->IsCursorActive()) << "the platform keyboard shows its own caret";
  keyboard->Type("hello");
  StepFrame();
  EXPECT_EQ(field->Value(), "hello");
  keyboard->Close(Status::Done);
  StepFrame();
  // Only the last entry is compared, since taking over the typed text can record a change before
  // it.
  EXPECT_EQ(trace.back(), "submit");
  EXPECT_FALSE(field->IsFocus());
  EXPECT_FALSE(keyboard->active()) << "closing the keypad puts the keyboard away";
}

TEST_F(BaseKeypadTest, OnAPhoneACancelledLostOrLoweredKeyboardEndsTheFocus) {
  OnPhone();
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    trace.clear();
    auto field = MakeField();
    field->IsFocus(true);
    auto keyboard = Engine::TouchScreenKeyboard::Current();
    if (way == 0) keyboard->Close(Status::Canceled);
    if (way == 1) keyboard->Close(Status::LostFocus);
    // The keyboard's area is up for one frame before it goes, because it is the drop from shown to
    // hidden that ends the focus. An area that was not shown at all does not count as lowered: the
    // validator test below steps frames without one and its field goes on taking text.
    if (way == 2) {
      Engine::TouchScreenKeyboard::SetArea(true, {0, 0, 720, 500});
      StepFrame();
      EXPECT_TRUE(field->IsFocus());
      Engine::TouchScreenKeyboard::SetArea(false, {});  // the player put it down
    }
    StepFrame();
    // The whole trace is compared, so one cancel must arrive alone, with no submit or second
    // cancel beside it.
    EXPECT_EQ(trace, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(field->IsFocus());
  }
}

TEST_F(BaseKeypadTest, APlatformTextTheValidatorRefusesIsSetAgainEveryFrame) {
  OnPhone();
  auto field = MakeField(ValidationType::Integer);
  field->IsFocus(true);
  Engine::TouchScreenKeyboard::Current()->Type("12x");
  StepFrames(3);
  EXPECT_EQ(field->Value(), "12");
  // The two texts keep differing, so the value is set (and told) each frame
  // until the player changes the text.
  EXPECT_EQ(Count("change"), 3);
  // Now the keyboard's text equals the field's "12", so three more frames set nothing and the
  // count stays at 3 instead of reaching 6.
  Engine::TouchScreenKeyboard::Current()->Type("12");
  StepFrames(3);
  EXPECT_EQ(Count("change"), 3);
}

TEST_F(BaseKeypadTest, OnDesktopEnterSubmitsOrBreaksTheLineAsTheFieldSays) {
  struct Case {
    const char* what;
    bool multiLine;
    ReturnKeyType returnKey;
    bool control;
    // The text expected after Enter; every row starts from "ab", so "ab\n" means the line was
    // broken.
    const char* value;
    bool submitted;
  };
  const Case cases[] = {
      {"one line: nothing", false, ReturnKeyType::Submit, false, "ab", false},
      {"submit key", true, ReturnKeyType::Submit, false, "ab", true},
      {"control breaks the line", true, ReturnKeyType::Submit, true, "ab\n", false},
      {"new-line key", true, ReturnKeyType::NewLine, false, "ab\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    auto field = MakeField();
    field->IsMultiLine(c.multiLine);
    field->returnKeyType(c.returnKey);
    field->SetValue("ab", false);
    field->IsFocus(true);
    // Control goes down a frame ahead of Return, so it is already held when Return is read.
    if (c.control) Engine::Input::PressKey(KeyCode::LeftControl);
    StepFrame();
    Engine::Input::PressKey(KeyCode::Return);
    StepFrame();
    Engine::Input::ReleaseKey(KeyCode::Return);
    Engine::Input::ReleaseKey(KeyCode::LeftControl);
    // A frame with both keys up keeps this row's Return and Control out of the next row.
    StepFrame();
    EXPECT_EQ(field->Value(), c.value);
    EXPECT_EQ(Count("submit"), c.submitted ? 1 : 0);
    // All rows share one trace, so this field gives up the focus before the next row counts its
    // submits.
    field->IsFocus(false);
  }
}

TEST_F(BaseKeypadTest, TabMovesToTheNextObjectAndEndsTheFocusOnlyWithKeyNavigation) {
  // A bare object without a field is enough as the target, as the test looks only at the
  // selection.
  auto next = Engine::SceneObject::Create("Next");
  auto plain = MakeField();
  plain->IsFocus(true);
  Engine::Input::PressKey(KeyCode::Tab);
  StepFrame();
  Engine::Input::ReleaseKey(KeyCode::Tab);
  EXPECT_TRUE(plain->IsFocus()) << "without key navigation Tab does nothing";

  auto field = MakeField();
  field->sceneObject()->AddComponent<Widgets::KeyNavigation>()->onTab = next;
  field->IsFocus(true);
  // Lets the frame in which the field gained the focus pass, since a field does not take a Tab in
  // that frame.
  StepFrame();
  Engine::Input::PressKey(KeyCode::Tab);
  StepFrame();
  EXPECT_FALSE(field->IsFocus());
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), next);
}

// One Tab is one step: the field it moves to takes the focus in that frame
// and must not take the same key as its own Tab.
TEST_F(BaseKeypadTest, OneTabMovesTheFocusOneFieldOn) {
  auto first = MakeField();
  auto second = MakeField();
  auto third = MakeField();
  first->sceneObject()->AddComponent<Widgets::KeyNavigation>()->onTab = second->sceneObject();
  // The link to the third field makes a Tab handled twice visible: the focus would run first,
  // second, third instead of stopping at the second.
  second->sceneObject()->AddComponent<Widgets::KeyNavigation>()->onTab = third->sceneObject();
  first->IsFocus(true);
  StepFrame();
  Engine::Input::PressKey(KeyCode::Tab);
  StepFrame();
  Engine::Input::ReleaseKey(KeyCode::Tab);
  // One more frame after the release also shows a Tab that the second field would take late.
  StepFrame();
  EXPECT_FALSE(first->IsFocus());
  EXPECT_TRUE(second->IsFocus());
  EXPECT_FALSE(third->IsFocus());
}

TEST_F(BaseKeypadTest, OnDesktopTheInputMethodWindowGoesToTheField) {
  auto field = MakeField();
  field->IsFocus(true);
  // Checked without stepping a frame: the mode switches within the focus call itself, and back to
  // Auto when the focus is given up.
  EXPECT_EQ(Engine::Input::imeCompositionMode(), Engine::ImeCompositionMode::On);
  EXPECT_FALSE(Engine::TouchScreenKeyboard::Current()) << "no platform keyboard off the phones";
  field->IsFocus(false);
  EXPECT_EQ(Engine::Input::imeCompositionMode(), Engine::ImeCompositionMode::Auto);
}

TEST_F(BaseKeypadTest, AKeypadKeyTypesIntoItsFieldAndLeavesItSelected) {
  auto field = MakeField();
  auto keyObject = Engine::SceneObject::Create("Key7");
  auto key = keyObject->AddComponent<DevKit_::Input_::ElementButtonKeypad>();
  key->_input = field;
  key->onClick.Add([this] { trace.push_back("template handler"); });
  // Setting the action drops the handler added above, so the click inserts "7" and leaves no
  // "template handler" in the trace.
  key->SetOnClick([&] { field->Insert("7"); });
  field->IsFocus(true);
  // Moves the selection off the field, so the check after the click proves that the key hands it
  // back through its input link.
  Widgets::UiCamera::selectedObject(keyObject);  // a press on the key (a tap elsewhere for the field)
  key->OnClick();
  EXPECT_EQ(Widgets::UiCamera::selectedObject(), field->sceneObject());
  EXPECT_EQ(Count("template handler"), 0) << "the key's one action replaces its handlers";
  EXPECT_EQ(field->Value(), "7");
}

}  // namespace
