/*
 * Feeds a focused text field from the keyboard, the input method or an on-screen pad. Open
 * prepares the source, and Process then runs once a frame: the keypad's own OnUpdateProcess goes
 * first, and if it returns false the base step inserts typed text, then follows the composition,
 * then handles Enter and Tab. On phones BaseKeypadDefault copies the platform keyboard's text into
 * the field and takes the frame, so the base step cannot insert the same text twice. The number
 * pad does not take the frame. _compositionString holds the last composition seen, so that changes
 * can be told from one frame to the next.
 */
#include "ui/kit/base_keypad.h"

#include "core/util/device/touch_screen_keyboard.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/key_navigation.h"
#include "platform/widgets/ui_camera.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/kit/element_input.h"

namespace DevKit_::Input_ {
namespace {

// The private-use codes macOS types for the arrow keys and forward delete.
bool IsMacFunctionKey(char32_t c) { return (c >= 0xF700 && c <= 0xF703) || c == 0xF728; }

bool IsMobile() { return Engine::Application::isMobilePlatform(); }

// The frame whose Tab has moved the focus: the field it moved to may process
// later in that same frame, and must not take the key as a Tab of its own.
struct TabMoved {
  // Matches no real frame count, so the first Tab is accepted.
  int64_t frame = -1;
};
int64_t& TabFrame() {
  static Engine::ResettableStatic<TabMoved> moved("DevKit_.Input_.BaseKeypad.TabFrame");
  return moved->frame;
}

}  // namespace

BaseKeypad& BaseKeypad::Open(ElementInput& ui_input) {
  // A composition left from an earlier opening would otherwise look as if it had just ended, and
  // Process would delete the selected text.
  _compositionString.clear();
  OnOpen(ui_input);
  return *this;
}

BaseKeypad& BaseKeypad::Close() {
  OnClose();
  return *this;
}

BaseKeypad& BaseKeypad::Process(ElementInput& input) {
  if (OnUpdateProcess(input)) return *this;
  const std::string& typed = Engine::Input::inputString();
  const std::string& composition = Engine::Input::compositionString();
  if (!typed.empty()) {
    // A composition that ends in the frame its text is typed was committed:
    // the text replaces the composed character (it stands selected), and the
    // end of the composition must not delete what replaced it.
    if (!_compositionString.empty() && composition.empty()) _compositionString.clear();
    for (char32_t c : ToCharacters(typed)) {
      // Control characters such as backspace (8) and carriage return (13) are dropped here; Enter
      // and Tab are handled by key code below.
      if (c >= 32 && !IsMacFunctionKey(c)) input.Insert(c);
    }
  }
  // Runs after the typed text, so a syllable committed while the next one begins goes in before
  // the new composition. An unchanged composition does nothing; one going from "ka" to empty with
  // nothing typed was cancelled, and its selected text is deleted.
  if (composition != _compositionString) {
    _compositionString = composition;
    if (composition.empty()) input.Insert(char32_t{0});  // the selected composed character goes
    else input.InsertComposition(composition);
  }
  using Engine::KeyCode;
  switch (Widgets::UiCamera::currentKey()) {
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
    case KeyCode::JoystickButton0:
      // Enter in a multi-line field adds a line break if the return key type is NewLine or Control
      // is held, and submits otherwise. In a single-line field this step leaves the key alone.
      if (input.IsMultiLine()) {
        const bool control = Engine::Input::GetKey(KeyCode::LeftControl) || Engine::Input::GetKey(KeyCode::RightControl);
        if (input.returnKeyType() == ReturnKeyType::NewLine || control) input.Insert(char32_t{10});
        else input.Submit();
      }
      break;
    case KeyCode::Tab:
      if (auto navigation = input.sceneObject()->GetComponent<Widgets::KeyNavigation>();
          navigation && TabFrame() != Engine::FrameLoop::Main().Time().frameCount) {
        // The frame is marked before the focus moves, so the field that receives it sees the mark
        // even if it processes right away.
        TabFrame() = Engine::FrameLoop::Main().Time().frameCount;
        navigation->OnKey(KeyCode::Tab);
        input.IsFocus(false);
      }
      break;
    default:
      break;
  }
  return *this;
}

std::unique_ptr<BaseKeypad> BaseKeypad::Create(Engine::TouchScreenKeyboardType type) {
  using T = Engine::TouchScreenKeyboardType;
  switch (type) {
    case T::ASCIICapable:
      return std::make_unique<KeypadASCIICapable>();
    case T::NumbersAndPunctuation:
      return std::make_unique<KeypadNumbersAndPunctuation>();
    case T::URL:
      return std::make_unique<KeypadURL>();
    case T::NumberPad:
      return std::make_unique<KeypadNumberPad>();
    case T::PhonePad:
      return std::make_unique<KeypadPhonePad>();
    case T::NamePhonePad:
      return std::make_unique<KeypadNamePhonePad>();
    case T::EmailAddress:
      return std::make_unique<KeypadEmailAddress>();
    default:
      return ElementInput::CreateComposite<KeypadDefault>();
  }
}

void BaseKeypadDefault::OnOpen(ElementInput& input) {
  using Bridge = Keyboard::Android::TouchScreenKeyboard;
  if (IsMobile()) {
    // Starts at zero, so the keyboard's rise from the bottom is not mistaken for its being put
    // away.
    _oldHeightRatio = 0.0f;
    input.SetCursorActive(false);  // the platform keyboard shows its own caret
    Bridge::hideInput(input.IsHideInput());
    _softKeyBoard = Bridge::Open(input.Value(), input.KeypadType(), input.inputType == ElementInput::InputType::AutoCorrect,
                                 input.returnKeyType() == ReturnKeyType::NewLine,
                                 input.inputType == ElementInput::InputType::Password, false, input.DefaultText());
    return;
  }
  // The input method's candidate window goes to the label's bottom-left corner.
  Engine::Vector3 corner = input.Label()->worldCorners()[0];
  Engine::Vector2 point{corner.x, corner.y};
  if (Engine::Ref<Engine::Camera> camera = Widgets::UiCamera::currentCamera()) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(corner);
    point = {screen.x, screen.y};
  }
  Engine::Input::imeCompositionMode(Engine::ImeCompositionMode::On);
  // The screen point counts up from the bottom, the composition position down from the top: at a
  // height of 1080, a y of 300 becomes 780.
  Engine::Input::compositionCursorPos({point.x, static_cast<float>(Engine::Screen::height()) - point.y});
}

bool BaseKeypadDefault::OnUpdateProcess(ElementInput& input) {
  using Bridge = Keyboard::Android::TouchScreenKeyboard;
  using Status = Engine::TouchScreenKeyboard::Status;
  // Without a platform keyboard the frame is left to the base step.
  if (!_softKeyBoard) return false;
  const float ratio = Bridge::HeightRatio();
  const Status status = _softKeyBoard->status();
  // Tested first, so a keyboard that reports Done while it is sliding away submits the text and
  // does not merely drop the focus.
  if (status == Status::Done) {
    input.Submit();
  } else if (_oldHeightRatio > 0.1f && ratio < 0.1f) {
    input.IsFocus(false);  // the player put the keyboard down
  } else if (status == Status::LostFocus || status == Status::Canceled) {
    input.IsFocus(false);
  } else if (status == Status::Visible && _softKeyBoard->text() != input.Value()) {
    input.Value(_softKeyBoard->text());
    input.SetCursorActive(false);
  }
  _oldHeightRatio = ratio;
  return true;
}

// The pad is looked up on each call and not kept; without one, nothing is moving.
bool KeypadNumberPad::IsAnimation() {
  auto pad = Zov::UI_::NumberKeypad();
  return pad && pad->IsAnimation();
}

void KeypadNumberPad::OnOpen(ElementInput& ui_input) {
  if (auto pad = Zov::UI_::NumberKeypad()) pad->Open(ui_input);
}

void KeypadNumberPad::OnClose() {
  if (auto pad = Zov::UI_::NumberKeypad()) pad->Close_();
}

void BaseKeypadDefault::OnClose() {
  if (!IsMobile() || !_softKeyBoard) return;
  _softKeyBoard->active(false);
  // Clearing the reference sends OnUpdateProcess back to the base step until the next OnOpen.
  _softKeyBoard = {};
}

}  // namespace DevKit_::Input_
