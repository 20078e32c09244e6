/*
 * Turns injected touch, key and text events into a state that stays steady while a frame's
 * components read it. Injection only queues these events; Latch moves them into the state early in
 * Update, and EndFrame drops what was true for that frame alone. Composition text, clipboard,
 * input method settings and keyboard state skip the queue and change at once. Functions that write
 * the shared state call Ensure first, which hooks both steps into the main loop; the getters
 * don't, as the untouched state already reads as no input.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/screen.h"

namespace Engine {

namespace {
struct TouchEvent {
  int fingerId;
  Vector2 position;
  TouchPhase phase;
};
struct KeyEvent {
  KeyCode key;
  bool down;
};

struct InputState {
  std::vector<Touch> touches;
  std::deque<TouchEvent> pendingTouches;
  std::map<KeyCode, bool> held;
  std::vector<KeyCode> downs, ups;
  std::deque<KeyEvent> pendingKeys;
  std::string typed, pendingTyped, composition;
  ImeCompositionMode imeMode = ImeCompositionMode::Auto;
  Vector2 compositionCursor{};
  std::string clipboard;
  bool keyboardVisible = false;
  Rect keyboardArea;
  std::shared_ptr<TouchScreenKeyboard> keyboard;
};

InputState& InputStateOf() {
  // Never destroyed, so static objects that go away at program end can still read it.
  static InputState* s = new InputState();
  return *s;
}

// Example: Began, Moved and Ended queued for one finger between two frames are seen in three
// successive frames, one phase each.
void Latch() {
  InputState& s = InputStateOf();
  // At most one change per finger and per key each frame; later ones wait.
  // (The lists of who changed keep their storage: a finger moves on most
  // frames of a drag.)
  thread_local std::vector<int> fingers;
  thread_local std::vector<KeyCode> keys;
  fingers.clear();
  keys.clear();
  for (auto it = s.pendingTouches.begin(); it != s.pendingTouches.end();) {
    // A finger that already changed keeps its later events queued in order, while events of other
    // fingers behind them still go through.
    if (std::find(fingers.begin(), fingers.end(), it->fingerId) != fingers.end()) {
      ++it;
      continue;
    }
    fingers.push_back(it->fingerId);
    auto t = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& x) { return x.fingerId == it->fingerId; });
    if (it->phase == TouchPhase::Began) {
      // A second Began for a finger already down is dropped, as is any other phase for a finger
      // that is not down. Either way the event uses up the finger's change for this frame.
      if (t == s.touches.end()) s.touches.push_back(Touch{it->fingerId, it->position, {}, TouchPhase::Began});
    } else if (t != s.touches.end()) {
      // Must come before the position is overwritten: from (10, 10) to (14, 10) gives a delta of
      // (4, 0).
      t->deltaPosition = it->position - t->position;
      t->position = it->position;
      t->phase = it->phase;
    }
    it = s.pendingTouches.erase(it);
  }
  for (auto it = s.pendingKeys.begin(); it != s.pendingKeys.end();) {
    if (std::find(keys.begin(), keys.end(), it->key) != keys.end()) {
      ++it;
      continue;
    }
    keys.push_back(it->key);
    // Compared with the held state before it is updated below, so a repeated press of a held key
    // gives no second down and a release of a key not held gives no up.
    if (it->down && !s.held[it->key]) s.downs.push_back(it->key);
    if (!it->down && s.held[it->key]) s.ups.push_back(it->key);
    s.held[it->key] = it->down;
    it = s.pendingKeys.erase(it);
  }
  // Text has no limit per frame: everything typed since the last latch arrives together. A
  // moved-from string has no specified content, hence the clear.
  s.typed = std::move(s.pendingTyped);
  s.pendingTyped.clear();
}

void EndFrame() {
  InputState& s = InputStateOf();
  // An ended touch must go before the next latch, or a new Began with the same finger id would
  // find it and be dropped.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    // A finger without an event in the next frame then reads as resting, with no movement left
    // over.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.downs.clear();
  s.ups.clear();
  s.typed.clear();
}

void Ensure() {
  static bool subscribed = false;
  // A reset replaces the state but leaves the subscriptions, which survive a reset of the loop as
  // well; subscribing again would latch twice a frame.
  static ResetRegistration reset("Engine.Input", [] {
    InputStateOf() = InputState();
  });
  if (subscribed) return;
  subscribed = true;
  FrameLoop& loop = FrameLoop::Main();
  // Order -400 puts the latch ahead of scene loads (-300) and components (-200). Fixed steps run
  // before Update, so they still see the keys held in the previous frame and no downs or ups.
  loop.SubscribeSystem(Phase::Update, Latch, LoopOrder::SceneOperations - 100);
  // Just before the deferred destruction, so end-of-frame callbacks at the default order still see
  // this frame's input.
  loop.SubscribeSystem(Phase::EndOfFrame, EndFrame, LoopOrder::Destruction - 1);
}

void Queue(int fingerId, Vector2 position, TouchPhase phase) {
  Ensure();
  InputStateOf().pendingTouches.push_back(TouchEvent{fingerId, position, phase});
}
}  // namespace

int Input::touchCount() { return static_cast<int>(InputStateOf().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& t = InputStateOf().touches;
  // An index out of range gives a default Touch, which reads as finger 0 just begun; only
  // touchCount tells it from a real one.
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
std::vector<Touch> Input::touches() { return InputStateOf().touches; }

bool Input::GetKey(KeyCode key) {
  // Looked up with find, since indexing the map would add an entry for each key asked about.
  auto it = InputStateOf().held.find(key);
  return it != InputStateOf().held.end() && it->second;
}
bool Input::GetKeyDown(KeyCode key) { return std::find(InputStateOf().downs.begin(), InputStateOf().downs.end(), key) != InputStateOf().downs.end(); }
bool Input::GetKeyUp(KeyCode key) { return std::find(InputStateOf().ups.begin(), InputStateOf().ups.end(), key) != InputStateOf().ups.end(); }

const std::vector<KeyCode>& Input::keysDown() { return InputStateOf().downs; }

const std::string& Input::inputString() { return InputStateOf().typed; }
const std::string& Input::compositionString() { return InputStateOf().composition; }

void Input::BeginTouch(int fingerId, Vector2 position) { Queue(fingerId, position, TouchPhase::Began); }
void Input::MoveTouch(int fingerId, Vector2 position) { Queue(fingerId, position, TouchPhase::Moved); }
void Input::EndTouch(int fingerId, Vector2 position) { Queue(fingerId, position, TouchPhase::Ended); }
void Input::CancelTouch(int fingerId) {
  Ensure();
  auto& s = InputStateOf();
  // The cancel happens where the finger will be by then: the last queued position wins over the
  // current one. A touch at (5, 5) with a move to (9, 5) waiting is cancelled at (9, 5), with no
  // movement in that frame. An unknown finger gets (0, 0), and Latch drops the event.
  Vector2 at{};
  for (const auto& t : s.touches) {
    if (t.fingerId == fingerId) at = t.position;
  }
  for (const auto& e : s.pendingTouches) {
    if (e.fingerId == fingerId) at = e.position;
  }
  s.pendingTouches.push_back(TouchEvent{fingerId, at, TouchPhase::Canceled});
}
void Input::PressKey(KeyCode key) {
  Ensure();
  InputStateOf().pendingKeys.push_back(KeyEvent{key, true});
}
void Input::ReleaseKey(KeyCode key) {
  Ensure();
  InputStateOf().pendingKeys.push_back(KeyEvent{key, false});
}
void Input::TypeText(const std::string& text) {
  Ensure();
  InputStateOf().pendingTyped += text;
}
void Input::SetCompositionString(const std::string& text) {
  Ensure();
  InputStateOf().composition = text;
}

ImeCompositionMode Input::imeCompositionMode() { return InputStateOf().imeMode; }
void Input::imeCompositionMode(ImeCompositionMode mode) {
  Ensure();
  InputStateOf().imeMode = mode;
}
Vector2 Input::compositionCursorPos() { return InputStateOf().compositionCursor; }
void Input::compositionCursorPos(Vector2 position) {
  Ensure();
  InputStateOf().compositionCursor = position;
}

const std::string& Clipboard::text() { return InputStateOf().clipboard; }
void Clipboard::text(const std::string& value) {
  Ensure();
  InputStateOf().clipboard = value;
}

bool TouchScreenKeyboard::visible() { return InputStateOf().keyboardVisible; }
Rect TouchScreenKeyboard::area() { return InputStateOf().keyboardVisible ? InputStateOf().keyboardArea : Rect{}; }
float TouchScreenKeyboard::HeightRatio() {
  const int h = Screen::height();
  // The height check also keeps the division below from a zero divisor. A keyboard 300 high on a
  // screen of 1200 gives 0.25.
  if (!InputStateOf().keyboardVisible || h <= 0) return 0.0f;
  return std::clamp(InputStateOf().keyboardArea.height / static_cast<float>(h), 0.0f, 1.0f);
}
void TouchScreenKeyboard::SetArea(bool visible, Rect area) {
  Ensure();
  InputStateOf().keyboardVisible = visible;
  InputStateOf().keyboardArea = area;
}

bool TouchScreenKeyboard::isSupported() { return Application::isMobilePlatform(); }

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, TouchScreenKeyboardType type,
                                                               bool, bool multiline, bool secure, bool,
                                                               const std::string& textPlaceholder) {
  Ensure();
  // At most one opened keyboard stays Visible. A handle that was already closed keeps the status
  // it closed with.
  if (InputStateOf().keyboard && InputStateOf().keyboard->_status == Status::Visible) InputStateOf().keyboard->_status = Status::LostFocus;
  auto keyboard = std::make_shared<TouchScreenKeyboard>();
  keyboard->_text = text;
  // An empty selection at the end of the text, counted in bytes of the string.
  keyboard->_selection = {static_cast<int>(text.size()), 0};
  keyboard->_type = type;
  keyboard->_multiline = multiline;
  keyboard->_secure = secure;
  keyboard->_placeholder = textPlaceholder;
  InputStateOf().keyboard = keyboard;
  return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() { return InputStateOf().keyboard; }

void TouchScreenKeyboard::text(const std::string& value) {
  _text = value;
  _selection = {static_cast<int>(_text.size()), 0};
}

void TouchScreenKeyboard::active(bool value) {
  _active = value;
  // Closing is final: setting active to true later does not bring the status back to Visible, so
  // active() stays false.
  if (!value && _status == Status::Visible) _status = Status::LostFocus;
}

void TouchScreenKeyboard::selection(RangeInt value) {
  const int size = static_cast<int>(_text.size());
  // The start is clamped first because the room for the length depends on it. In "hello", start 3
  // with length 9 becomes length 2, and start 7 becomes 5 with length 0.
  value.start = std::clamp(value.start, 0, size);
  value.length = std::clamp(value.length, 0, size - value.start);
  _selection = value;
}

void TouchScreenKeyboard::Type(const std::string& text) {
  // What the player types after the keyboard closed is ignored, whereas the text setter still
  // works then. Typing replaces the whole text and moves the selection to its end.
  if (_status != Status::Visible) return;
  this->text(text);
}

void TouchScreenKeyboard::Close(Status status) {
  // The first closing status stands: Done after LostFocus changes nothing.
  if (_status == Status::Visible) _status = status;
}

}  // namespace Engine
