#pragma once
// The desktop's pointer and letter keys, for the development tools that run
// in the window: mouse buttons held, the pointer's position, its movement
// and the wheel as per-frame axes. Like touches and keys, events are
// injected (by the window or a test) and take effect in the next frame's
// update; the axes are cleared at the frame's end.
#include <string>

#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace Engine {

// Letter keys the tools read, by their character code.
namespace KeyCodes {
constexpr KeyCode A = KeyCode::A;
constexpr KeyCode D = static_cast<KeyCode>('d');
constexpr KeyCode S = static_cast<KeyCode>('s');
constexpr KeyCode W = static_cast<KeyCode>('w');
}  // namespace KeyCodes

class Mouse {
 public:
  // Buttons: 0 primary, 1 secondary, 2 middle.
  static constexpr int kButtonCount = 3;
  // One axis unit per ten pixels of movement, and per wheel step.
  static constexpr float kAxisPerPixel = 0.1f;

  static bool GetMouseButton(int button);
  // Pixels from the bottom left, as the touches are.
  static Vector2 mousePosition();
  // "Mouse X", "Mouse Y" (movement this frame) and "Mouse ScrollWheel"
  // (wheel steps this frame, away from the user above 0); 0 for any other.
  static float GetAxis(const std::string& axisName);

  // Injection.
  static void PressButton(int button);
  static void ReleaseButton(int button);
  static void MoveTo(Vector2 position);
  static void Scroll(float steps);
};

}  // namespace Engine
