#include "core/util/device/touch_screen_keyboard.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace Keyboard {

namespace {
struct State {
  std::vector<bool> hideInputCalls;
  bool androidHideInput = false;
  bool customHideInput = false;
  Engine::Ref<Android::TouchScreenKeyboard> android;
  Engine::Ref<CustomAndroid::TouchScreenKeyboard> custom;
};

State& S() {
  static Engine::ResettableStatic<State> state("Keyboard.TouchScreenKeyboard");
  return *state;
}

template <class T>
Engine::Ref<T> FindOrCreate(Engine::Ref<T>& kept) {
  if (kept) return kept;
  kept = Engine::FindObjectOfType<T>();
  if (!kept) {
    auto object = Engine::SceneObject::Create(T::kObjectName);
    kept = object->template AddComponent<T>();
  }
  // Found in a scene or made here, the one bridge outlives the scene loads:
  // a second one would not know the handle of the last Open.
  Engine::DontDestroyOnLoad(kept->sceneObject());
  return kept;
}

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

// The engine keyboard's covered height, 0 when it is at least the display's.
// The display's own height, not the screen's: a lowered rendering resolution
// does not make the keyboard cover more of the display.
int EngineHeight() {
  const int h = Zov::Number::RoundToInt32(Engine::TouchScreenKeyboard::area().height);
  return h < Engine::Display::systemHeight() ? h : 0;
}

float Ratio(int height) {
  const int display = Engine::Display::systemHeight();
  if (display <= 0) return 0.0f;
  return std::clamp(height / static_cast<float>(display), 0.0f, 1.0f);
}
}  // namespace

// Before the first Open there is no keyboard: reads answer what a closed
// keyboard would, writes are dropped.
bool KeyboardBridge::active() const { return _keyboard && _keyboard->active(); }
void KeyboardBridge::active(bool value) {
  if (_keyboard) _keyboard->active(value);
}
bool KeyboardBridge::canGetSelection() const { return _keyboard && _keyboard->canGetSelection(); }
bool KeyboardBridge::done() const { return _keyboard && _keyboard->done(); }
Engine::RangeInt KeyboardBridge::selection() const { return _keyboard ? _keyboard->selection() : Engine::RangeInt{}; }
void KeyboardBridge::selection(Engine::RangeInt value) {
  if (_keyboard) _keyboard->selection(value);
}
KeyboardBridge::Status KeyboardBridge::status() const { return _keyboard ? _keyboard->status() : Status::Done; }
int KeyboardBridge::targetDisplay() const { return _keyboard ? _keyboard->targetDisplay() : 0; }
void KeyboardBridge::targetDisplay(int value) {
  if (_keyboard) _keyboard->targetDisplay(value);
}
std::string KeyboardBridge::text() const { return _keyboard ? _keyboard->text() : std::string(); }
void KeyboardBridge::text(const std::string& value) {
  if (_keyboard) _keyboard->text(value);
}
Engine::TouchScreenKeyboardType KeyboardBridge::type() const {
  return _keyboard ? _keyboard->type() : Engine::TouchScreenKeyboardType{};
}
bool KeyboardBridge::wasCanceled() const { return _keyboard && _keyboard->wasCanceled(); }

}  // namespace Keyboard

namespace Keyboard::Android {

const std::vector<bool>& KeyboardPlugin::HideInputCalls() { return S().hideInputCalls; }
void KeyboardPlugin::HideInput(bool hide) { S().hideInputCalls.push_back(hide); }

Engine::Ref<TouchScreenKeyboard> TouchScreenKeyboard::instance() { return FindOrCreate(S().android); }
bool TouchScreenKeyboard::hideInput() { return S().androidHideInput; }
void TouchScreenKeyboard::hideInput(bool value) { S().androidHideInput = value; }
float TouchScreenKeyboard::HeightRatio() { return instance()->heightRatio(); }

Engine::Ref<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, Engine::TouchScreenKeyboardType type,
                                                           bool autocorrection, bool multiline, bool secure, bool alert,
                                                           const std::string& textPlaceholder) {
  auto self = instance();
  self->_keyboard =
      Engine::TouchScreenKeyboard::Open(text, type, autocorrection, multiline, secure, alert, textPlaceholder);
  // The Android side hides (or shows) the engine's input box above the keyboard.
  if (OnAndroid()) KeyboardPlugin::HideInput(hideInput());
  return self;
}

int TouchScreenKeyboard::height() const { return EngineHeight(); }
float TouchScreenKeyboard::heightRatio() const { return Ratio(height()); }

}  // namespace Keyboard::Android

namespace CustomAndroid {

using Keyboard::S;

Engine::Ref<TouchScreenKeyboard> TouchScreenKeyboard::instance() { return Keyboard::FindOrCreate(S().custom); }
bool TouchScreenKeyboard::hideInput() { return S().customHideInput; }
void TouchScreenKeyboard::hideInput(bool value) { S().customHideInput = value; }

Engine::Rect TouchScreenKeyboard::area() {
  auto self = instance();
  if (!self->_keyboard || self->_keyboard->status() != Status::Visible) return {};
  return Engine::Rect(0, 0, 1, self->heightRatio());
}

Engine::Ref<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, Engine::TouchScreenKeyboardType type,
                                                           bool autocorrection, bool multiline, bool secure, bool alert,
                                                           const std::string& textPlaceholder) {
  auto self = instance();
  self->_keyboard =
      Engine::TouchScreenKeyboard::Open(text, type, autocorrection, multiline, secure, alert, textPlaceholder);
  return self;
}

int TouchScreenKeyboard::height() const {
  if (!Keyboard::OnAndroid()) return Keyboard::EngineHeight();
  // This machine's window has no input box of its own; the visible frame is
  // the display above the keyboard.
  const int extra = 0;
  const int display = Engine::Display::systemHeight();
  const int covered = Engine::TouchScreenKeyboard::visible()
                          ? Zov::Number::RoundToInt32(Engine::TouchScreenKeyboard::area().height)
                          : 0;
  const int visibleFrame = std::max(0, display - covered);
  return extra + display - visibleFrame;
}

float TouchScreenKeyboard::heightRatio() const { return Keyboard::Ratio(height()); }

}  // namespace CustomAndroid
