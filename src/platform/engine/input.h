#pragma once
// The device's input as game code reads it, frame by frame: touches, keys,
// the text typed in the frame, the input method's text being composed and
// the on-screen keyboard's area. Nothing reads a real device here: the
// platform layer (or a test) injects events, and each takes effect in the
// next frame's update, before components run. One finger or key changes at
// most once a frame, so a touch that begins and ends between two frames is
// seen as began in one frame and ended in the next; a key pressed and
// released likewise. What was down or up for a frame is cleared at its end.
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position{};
  Vector2 deltaPosition{};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  A = 97,
  C = 99,
  V = 118,
  X = 120,
  Delete = 127,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  RightCommand = 309,
  LeftCommand = 310,
  JoystickButton0 = 330,
};

// Whether the input method composes text: left to the platform, on or off.
enum class ImeCompositionMode { Auto = 0, On = 1, Off = 2 };

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The keys that went down this frame, in the order they were pressed.
  static const std::vector<KeyCode>& keysDown();

  // The text typed in this frame (a backspace is '\b').
  static const std::string& inputString();
  // The input method's text still being composed (not yet typed).
  static const std::string& compositionString();
  // What the game asks of the input method: whether it composes, and where
  // its candidate window goes (pixels from the top left). Kept until changed.
  static ImeCompositionMode imeCompositionMode();
  static void imeCompositionMode(ImeCompositionMode mode);
  static Vector2 compositionCursorPos();
  static void compositionCursorPos(Vector2 position);

  // Injection, for the platform layer and tests.
  static void BeginTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void EndTouch(int fingerId, Vector2 position);
  static void CancelTouch(int fingerId);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void TypeText(const std::string& text);
  static void SetCompositionString(const std::string& text);
};

// The system clipboard's text (kept in memory here; the platform layer
// copies it in and out).
class Clipboard {
 public:
  static const std::string& text();
  static void text(const std::string& value);
};

// The on-screen keyboard as far as layout needs it: whether it is shown and
// the screen area it covers (pixels from the bottom left).
class TouchScreenKeyboard {
 public:
  static bool visible();
  static Rect area();
  // The covered height as a share of the screen's height (0 .. 1).
  static float HeightRatio();
  // The platform (or a test) reports the keyboard.
  static void SetArea(bool visible, Rect area);
};

}  // namespace Engine
