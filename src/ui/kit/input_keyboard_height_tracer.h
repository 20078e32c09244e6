#pragma once
// Keeps the widget at the bottom of a screen with a text field as tall as
// the on-screen keyboard while the keyboard is up, so the content anchored
// above it stays in sight, and gives it its own height back when the
// keyboard goes down. Once the keyboard's height stops changing it raises
// onChangeEvent, on which screens lay out their lists again. A simulated
// keyboard (IsTest) rises and falls without a device.
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/routine.h"

namespace Widgets {
class Widget;
}

namespace DevKit_::Script::Element::Input_::Script::Util {

class InputKeyboardHeightTracer : public Engine::Component {
 public:
  InputKeyboardHeightTracer() = default;
  InputKeyboardHeightTracer(const InputKeyboardHeightTracer&) = default;

  // Starts one simulated keyboard on the next frame.
  bool IsTest = false;
  // The simulated keyboard's peak, as a share of the screen's height.
  float MaxTestHeight = 0.0f;
  // How fast the simulated share changes, per second.
  float Speed = 0.0f;
  Engine::EngineEvent<> onChangeEvent;

  // The keyboard is taller than the widget's own height.
  bool IsActive() const { return _is_active; }
  // The keyboard's height in UI units of the main root (0 without one).
  int32_t keyPadHeight() const;
  bool isSoftKeyboard() const;
  // The simulation: up to MaxTestHeight, a second's hold, down to 0.
  Engine::Routine Testing();

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Fraction() const;
  Engine::Ref<Widgets::Widget> Widget();

  bool _is_active = false;
  Engine::Ref<Widgets::Widget> _widget;
  int32_t _defaultHeight = 0;
  float _testValue = 0.0f;
  bool _isTesting = false;
  bool _isChange = false;
  int32_t _oldKeyboardHeight = 0;
};

}  // namespace DevKit_::Script::Element::Input_::Script::Util
