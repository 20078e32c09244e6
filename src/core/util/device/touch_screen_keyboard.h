#pragma once
// The on-screen keyboard bridges of the game's text fields. Both offer the
// engine keyboard's operations on the handle of their last Open; the first
// also tells the keyboard plug-in on Android whether to hide the engine's
// one-line input box above the keyboard and reports the keyboard's height as
// a share of the screen; the second measures the keyboard from the Android
// window instead and calls no plug-in. The plug-in of this machine is a
// stand-in that records what it was asked.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace Keyboard {

// What both bridges forward to the engine keyboard handle of their last Open,
// read or written at each call; before any Open they read as a closed
// keyboard and writes are dropped.
class KeyboardBridge : public Engine::Component {
 public:
  using Status = Engine::TouchScreenKeyboard::Status;

  bool active() const;
  void active(bool value);
  bool canGetSelection() const;
  bool done() const;
  Engine::RangeInt selection() const;
  void selection(Engine::RangeInt value);
  Status status() const;
  int targetDisplay() const;
  void targetDisplay(int value);
  std::string text() const;
  void text(const std::string& value);
  Engine::TouchScreenKeyboardType type() const;
  bool wasCanceled() const;

 protected:
  std::shared_ptr<Engine::TouchScreenKeyboard> _keyboard;
};

}  // namespace Keyboard

namespace Keyboard::Android {

// The keyboard plug-in (a singleton of the Android side).
class KeyboardPlugin {
 public:
  // The hide flag of every "HideInput" call, in order.
  static const std::vector<bool>& HideInputCalls();
  static void HideInput(bool hide);
};

class TouchScreenKeyboard : public KeyboardBridge {
 public:
  static constexpr const char* kObjectName = "[Singleton] = TouchScreenKeyboard";

  // The one component, found or created (surviving scene loads).
  static Engine::Ref<TouchScreenKeyboard> instance();
  static bool hideInput();
  static void hideInput(bool value);
  static bool isSupported() { return Engine::TouchScreenKeyboard::isSupported(); }
  static bool visible() { return Engine::TouchScreenKeyboard::visible(); }
  static Engine::Rect area() { return Engine::TouchScreenKeyboard::area(); }
  static float HeightRatio();

  static Engine::Ref<TouchScreenKeyboard> Open(const std::string& text,
                                               Engine::TouchScreenKeyboardType type = Engine::TouchScreenKeyboardType::Default,
                                               bool autocorrection = true, bool multiline = false, bool secure = false,
                                               bool alert = false, const std::string& textPlaceholder = "\"\"");

  // The keyboard's height in pixels; 0 for an area at least as tall as the display.
  int height() const;
  float heightRatio() const;
};

}  // namespace Keyboard::Android

namespace CustomAndroid {

class TouchScreenKeyboard : public Keyboard::KeyboardBridge {
 public:
  static constexpr const char* kObjectName = "[Singleton] = TouchScreenKeyboard";
  static Engine::Ref<TouchScreenKeyboard> instance();
  static bool hideInput();
  static void hideInput(bool value);
  static bool isSupported() { return Engine::TouchScreenKeyboard::isSupported(); }
  static bool visible() { return Engine::TouchScreenKeyboard::visible(); }
  // (0, 0) to (1, heightRatio) while an opened keyboard is Visible; else empty.
  static Engine::Rect area();
  static Engine::Ref<TouchScreenKeyboard> Open(const std::string& text,
                                               Engine::TouchScreenKeyboardType type = Engine::TouchScreenKeyboardType::Default,
                                               bool autocorrection = true, bool multiline = false, bool secure = false,
                                               bool alert = false, const std::string& textPlaceholder = "\"\"");
  // On Android from the window's visible frame (plus the input box unless
  // hidden); elsewhere as the first bridge.
  int height() const;
  float heightRatio() const;
};

}  // namespace CustomAndroid
