#pragma once
// Keypads: what brings characters into a focused text field. Each field owns
// one, chosen once by its keyboard type: the game's number pad frame for
// number fields, the platform's on-screen keyboard on phones for every other
// type, and elsewhere the engine's typed text and input-method composition.
// The base step (typed text, composition, Enter and Tab) runs for every
// keypad whose own step did not take the frame.
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/input.h"

namespace Keyboard::Android {
class TouchScreenKeyboard;
}

namespace DevKit_::Input_ {

class ElementInput;

class BaseKeypad {
 public:
  virtual ~BaseKeypad() = default;

  // The keypad is moving: the field does not drag-select meanwhile.
  virtual bool IsAnimation() = 0;

  BaseKeypad& Open(ElementInput& ui_input);
  // The step of one frame while `ui_input` is focused.
  BaseKeypad& Process(ElementInput& ui_input);
  BaseKeypad& Close();

  // The keypad class of a keyboard type; the types without one of their own
  // get KeypadDefault.
  static std::unique_ptr<BaseKeypad> Create(Engine::TouchScreenKeyboardType type);

 protected:
  virtual void OnOpen(ElementInput& ui_input) = 0;
  // True: the keypad took the frame and the base step is skipped.
  virtual bool OnUpdateProcess(ElementInput& ui_input) = 0;
  virtual void OnClose() = 0;

  std::string _compositionString;
};

// The platform keyboard on phones; the engine's text and composition elsewhere.
class BaseKeypadDefault : public BaseKeypad {
 public:
  bool IsAnimation() override { return false; }

 protected:
  void OnOpen(ElementInput& ui_input) override;
  bool OnUpdateProcess(ElementInput& ui_input) override;
  void OnClose() override;

  Engine::Ref<Keyboard::Android::TouchScreenKeyboard> _softKeyBoard;
  float _oldHeightRatio = 0.0f;
};

// The keyboard type reaches the platform keyboard through the field's
// KeypadType; these add nothing.
class KeypadDefault : public BaseKeypadDefault {};
class KeypadASCIICapable : public BaseKeypadDefault {};
class KeypadNumbersAndPunctuation : public BaseKeypadDefault {};
class KeypadURL : public BaseKeypadDefault {};
class KeypadPhonePad : public BaseKeypadDefault {};
class KeypadNamePhonePad : public BaseKeypadDefault {};
class KeypadEmailAddress : public BaseKeypadDefault {};

// The game's number pad frame of the main root; the platform keyboard never
// opens for it. Without a main root there is no pad: the field still takes a
// hardware keyboard through the base step.
class KeypadNumberPad : public BaseKeypad {
 public:
  bool IsAnimation() override;

 protected:
  void OnOpen(ElementInput& ui_input) override;
  bool OnUpdateProcess(ElementInput&) override { return false; }
  void OnClose() override;
};

}  // namespace DevKit_::Input_
