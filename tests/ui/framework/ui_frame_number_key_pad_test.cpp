/*
 * Drives the number pad through a real input field: focus slides the pad up, its keys edit the
 * field, and the end of the focus slides it down again. The fixture puts one integer field on the
 * main root and asks UI_::NumberKeypad() for the pad whenever a test needs it. The field's submit
 * and cancel are collected as strings, while the tests listen to the pad's own opened and closed
 * callbacks. Slides run over several frames, so frames must be stepped before a resting position
 * or a completed slide can be read.
 */
#include "ui/framework/ui_frame_number_key_pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/element_button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using DevKit_::Input_::CloseType;
using DevKit_::Input_::ElementInput;
using DevKit_::Input_::ValidationType;
using Zov::Scene::Ui::UiFrameNumberKeyPad;

// A number field on the main root and the root's pad from its template.
class UiFrameNumberKeyPadTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    InstallFrames({"ui_frame/UiFrameNumberKeyPad"});
    auto object = Widgets::WidgetTools::AddChild(main->sceneObject(), "Amount");
    // The object stays inactive until the label, keypad type and validation are set, so the field
    // first becomes active with all of them in place.
    object->SetActive(false);
    object->AddComponent<Widgets::Label>()->SetDimensions(200, 40);
    field = object->AddComponent<ElementInput>();
    field->_keypadType = Engine::TouchScreenKeyboardType::NumberPad;
    field->_validationType = ValidationType::Integer;
    object->SetActive(true);
    field->OnSubmit.AddListener([this] { Trace("submit"); });
    field->OnCancle.AddListener([this] { Trace("cancel"); });
    StepFrame();
  }
  Ref<UiFrameNumberKeyPad> Pad() { return Zov::UI_::NumberKeypad(); }
  // Eight frames outlast the slide, so the pad is at rest when this returns. Tests that need a
  // slide in progress set the focus and step frames themselves.
  void Open() {
    field->IsFocus(true);
    StepFrames(8);  // the slide takes a tenth of a second
  }
  void Trace(const std::string& s) { events.push_back(s); }

  Ref<ElementInput> field;
  std::vector<std::string> events;
};

TEST_F(UiFrameNumberKeyPadTest, ANumberFieldSlidesThePadUpAndItsKeysTypeThroughTheField) {
  auto pad = Pad();
  ASSERT_TRUE(pad);
  EXPECT_EQ(Pad(), pad) << "one pad for the root";
  int opened = 0;
  pad->OnOpenedComplete.AddListener([&](Ref<DevKit_::Input_::BaseKeypadUi>) { ++opened; });
  // Read before the first opening, since the open position is checked as an offset from it.
  const float rest = pad->transform()->localPosition().y;
  Open();
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(pad->transform()->localPosition().y, rest + 319.0f);
  EXPECT_EQ(pad->Input(), field);

  struct Case {
    const char* what;
    const char* value;
    int caret;
    std::vector<std::string> keys;
    const char* expected;
    int expectedCaret;
  };
  const Case cases[] = {
      {"a digit replaces a lone zero", "0", 1, {"buttonNumber7"}, "7", 1},
      {"an emptied field shows a selected zero", "5", 1, {"buttonBackspace"}, "0", 1},
      {"which the next digit replaces", "5", 1, {"buttonBackspace", "buttonNumber3"}, "3", 1},
      {"typed at the caret", "12", 1, {"buttonNumber9"}, "192", 2},
  };
  // With "12" and the caret at 1, the 9 lands between the digits: "192", caret 2. With "5",
  // backspace leaves a selected "0", so the 3 replaces it and gives "3", not "03".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field->SetValue(c.value, false);
    field->SetCursorPosition(c.caret);
    for (const auto& key : c.keys) Tap(pad->transform()->Find(key)->GetComponent<DevKit_::Button_::ElementButton>());
    EXPECT_EQ(field->Value(), c.expected);
    EXPECT_EQ(field->SelectEnd(), c.expectedCaret);
    EXPECT_TRUE(field->IsFocus()) << "the keys keep the field focused";
    EXPECT_EQ(Widgets::UiCamera::selectedObject(), field->sceneObject()) << "and hand the selection back";
  }
  field->SetValue("5", false);
  Tap(pad->transform()->Find("buttonBackspace")->GetComponent<DevKit_::Button_::ElementButton>());
  // The table compares only the end of the selection, which is 1 both for a selected "0" and for a
  // bare caret after it; this tells the two apart.
  EXPECT_EQ(field->GetSelection(), "0");
}

TEST_F(UiFrameNumberKeyPadTest, OpeningAgainWhileOpenDoesNotSlide) {
  auto pad = Pad();
  int opened = 0;
  pad->OnOpenedComplete.AddListener([&](Ref<DevKit_::Input_::BaseKeypadUi>) { ++opened; });
  Open();
  const size_t buttons = field->FocusButtons().size();
  EXPECT_EQ(buttons, 11u) << "the digits and backspace; not the close key";
  field->IsFocus(true);  // the toolkit selects the field again
  // Long enough for a second slide to finish, so a count still at one means that none was started.
  StepFrames(8);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(pad->IsAnimation());
  EXPECT_EQ(field->FocusButtons().size(), 2 * buttons) << "bound again, its keys listed again";
}

// A close inside the slide up turns the pad back: the slide up ends there,
// so it tells no opening afterwards and the pad moves until it is down.
TEST_F(UiFrameNumberKeyPadTest, AFocusEndedInsideTheSlideUpTurnsThePadStraightBack) {
  auto pad = Pad();
  std::vector<std::string> slides;
  pad->OnOpenedComplete.AddListener([&](Ref<DevKit_::Input_::BaseKeypadUi>) { slides.push_back("opened"); });
  pad->OnClosedComplete.AddListener([&](Ref<DevKit_::Input_::BaseKeypadUi>) { slides.push_back("closed"); });
  const float rest = pad->transform()->localPosition().y;
  field->IsFocus(true);
  // Two frames are less than a whole slide, so the focus ends while the pad is still on its way
  // up.
  StepFrames(2);
  field->IsFocus(false);
  StepFrames(4);  // past the end of the slide up, inside the slide down
  EXPECT_TRUE(pad->IsAnimation()) << "still sliding down";
  EXPECT_TRUE(slides.empty());
  StepFrames(4);
  EXPECT_FALSE(pad->IsAnimation());
  EXPECT_EQ(slides, (std::vector<std::string>{"closed"}));
  EXPECT_FLOAT_EQ(pad->transform()->localPosition().y, rest);

  // And a focus taken again inside the slide down turns it up.
  slides.clear();
  // This opening runs to its end and gives the first "opened"; the focus taken back after two
  // frames of closing gives the second.
  Open();
  field->IsFocus(false);
  StepFrames(2);
  field->IsFocus(true);
  StepFrames(8);
  EXPECT_EQ(slides, (std::vector<std::string>{"opened", "opened"})) << "the slide down turned never ended";
  EXPECT_FLOAT_EQ(pad->transform()->localPosition().y, rest + 319.0f);
}

TEST_F(UiFrameNumberKeyPadTest, TheCloseKeySubmitsAFieldThatStaysFocusedAndIsATapElsewhereOtherwise) {
  auto close = [&] { Tap(Pad()->transform()->Find("buttonClose")->GetComponent<DevKit_::Button_::ElementButton>()); };
  // Disable keeps the focus through the press on the close key, so the click still finds the field
  // and submits it. With Unfocus, set further down, the press itself cancels.
  field->closeType(CloseType::Disable);
  Open();
  close();
  EXPECT_EQ(events, (std::vector<std::string>{"submit"}));
  StepFrames(8);
  EXPECT_FALSE(Pad()->IsUsing());

  events.clear();
  field->closeType(CloseType::Unfocus);
  Open();
  close();
  EXPECT_EQ(events, (std::vector<std::string>{"cancel"})) << "the press ended the focus: the click finds no field";
  EXPECT_FALSE(Pad()->IsUsing());
}

TEST_F(UiFrameNumberKeyPadTest, TheDigitsStopAtTheFieldsLimit) {
  field->MaxCharacterCount(3);
  Open();
  // "12" leaves room for one digit under the limit of three: 3 makes "123", then 4 and 5 are
  // dropped and replace nothing. No caret is set here, so the result also relies on it being at
  // the end after SetValue.
  field->SetValue("12", false);
  for (const char* key : {"buttonNumber3", "buttonNumber4", "buttonNumber5"})
    Tap(Pad()->transform()->Find(key)->GetComponent<DevKit_::Button_::ElementButton>());
  EXPECT_EQ(field->Value(), "123");
}

}  // namespace
}  // namespace UiWidgetsTest
