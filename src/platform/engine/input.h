#pragma once
// The device's input as game code reads it, frame by frame: touches, keys,
// the text typed in the frame, the input method's text being composed and
// the on-screen keyboard's area. Nothing reads a real device here: the
// platform layer (or a test) injects events, and each takes effect in the
// next frame's update, before components run. One finger or key changes at
// most once a frame, so a touch that begins and ends between two frames is
// seen as began in one frame and ended in the next; a key pressed and
// released likewise. What was down or up for a frame is cleared at its end.
#include <memory>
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

enum class TouchScreenKeyboardType {
  Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4, PhonePad = 5,
  NamePhonePad = 6, EmailAddress = 7, Social = 9, Search = 10, DecimalPad = 11
};

// A range of a text: start and length.
struct RangeInt {
  int start = 0;
  int length = 0;
  bool operator==(const RangeInt&) const = default;
};

// The on-screen keyboard: whether it is shown, the screen area it covers
// (pixels from the bottom left), and the handle of an opened keyboard with
// its text, selection and status. Nothing is drawn: the platform (or a test)
// reports what the player types and how the keyboard closes.
class TouchScreenKeyboard {
 public:
  enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

  // The phone platforms have one.
  static bool isSupported();
  static bool visible();
  static Rect area();
  // The covered height as a share of the screen's height (0 .. 1).
  static float HeightRatio();
  // The platform (or a test) reports the keyboard.
  static void SetArea(bool visible, Rect area);

  // Opens the keyboard (replacing one still open) and returns its handle.
  static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text, TouchScreenKeyboardType type,
                                                   bool autocorrection, bool multiline, bool secure, bool alert,
                                                   const std::string& textPlaceholder);
  // The handle opened last; none before the first Open.
  static std::shared_ptr<TouchScreenKeyboard> Current();

  const std::string& text() const { return _text; }
  void text(const std::string& value);
  bool active() const { return _status == Status::Visible && _active; }
  // False closes the keyboard (status LostFocus).
  void active(bool value);
  bool canGetSelection() const { return true; }
  RangeInt selection() const { return _selection; }
  void selection(RangeInt value);
  Status status() const { return _status; }
  bool done() const { return _status == Status::Done; }
  bool wasCanceled() const { return _status == Status::Canceled; }
  TouchScreenKeyboardType type() const { return _type; }
  int targetDisplay() const { return _targetDisplay; }
  void targetDisplay(int value) { _targetDisplay = value; }
  bool multiline() const { return _multiline; }
  bool secure() const { return _secure; }
  const std::string& textPlaceholder() const { return _placeholder; }

  // What the player does (platform or test): types the whole text, or
  // closes the keyboard with Done, Canceled or LostFocus.
  void Type(const std::string& text);
  void Close(Status status);

 private:
  std::string _text;
  RangeInt _selection;
  Status _status = Status::Visible;
  bool _active = true;
  TouchScreenKeyboardType _type = TouchScreenKeyboardType::Default;
  int _targetDisplay = 0;
  bool _multiline = false;
  bool _secure = false;
  std::string _placeholder;
};

}  // namespace Engine
