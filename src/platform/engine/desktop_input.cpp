#include "platform/engine/desktop_input.h"

#include <array>

#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"

namespace Engine {

namespace {
struct DesktopInputState {
  std::array<bool, Mouse::kButtonCount> held{};
  std::array<bool, Mouse::kButtonCount> pendingHeld{};
  Vector2 position{}, pendingPosition{};
  Vector2 movement{};
  float wheel = 0.0f, pendingWheel = 0.0f;
};

DesktopInputState& DesktopInputStateOf() {
  static DesktopInputState* state = new DesktopInputState();
  return *state;
}

void DesktopInputLatch() {
  DesktopInputState& s = DesktopInputStateOf();
  s.held = s.pendingHeld;
  s.movement = s.pendingPosition - s.position;
  s.position = s.pendingPosition;
  s.wheel = s.pendingWheel;
  s.pendingWheel = 0.0f;
}

void DesktopInputEndFrame() {
  DesktopInputState& s = DesktopInputStateOf();
  s.movement = {};
  s.wheel = 0.0f;
}

void DesktopInputEnsure() {
  static bool subscribed = false;
  static ResetRegistration reset("Engine.Mouse", [] { DesktopInputStateOf() = DesktopInputState(); });
  if (subscribed) return;
  subscribed = true;
  FrameLoop& loop = FrameLoop::Main();
  loop.SubscribeSystem(Phase::Update, DesktopInputLatch, LoopOrder::SceneOperations - 100);
  loop.SubscribeSystem(Phase::EndOfFrame, DesktopInputEndFrame, LoopOrder::Destruction - 1);
}

bool DesktopInputValidButton(int button) { return button >= 0 && button < Mouse::kButtonCount; }
}  // namespace

bool Mouse::GetMouseButton(int button) {
  return DesktopInputValidButton(button) && DesktopInputStateOf().held[static_cast<size_t>(button)];
}

Vector2 Mouse::mousePosition() { return DesktopInputStateOf().position; }

float Mouse::GetAxis(const std::string& axisName) {
  const DesktopInputState& s = DesktopInputStateOf();
  if (axisName == "Mouse X") return s.movement.x * kAxisPerPixel;
  if (axisName == "Mouse Y") return s.movement.y * kAxisPerPixel;
  if (axisName == "Mouse ScrollWheel") return s.wheel * kAxisPerPixel;
  return 0.0f;
}

void Mouse::PressButton(int button) {
  DesktopInputEnsure();
  if (DesktopInputValidButton(button)) DesktopInputStateOf().pendingHeld[static_cast<size_t>(button)] = true;
}

void Mouse::ReleaseButton(int button) {
  DesktopInputEnsure();
  if (DesktopInputValidButton(button)) DesktopInputStateOf().pendingHeld[static_cast<size_t>(button)] = false;
}

void Mouse::MoveTo(Vector2 position) {
  DesktopInputEnsure();
  DesktopInputStateOf().pendingPosition = position;
}

void Mouse::Scroll(float steps) {
  DesktopInputEnsure();
  DesktopInputStateOf().pendingWheel += steps;
}

}  // namespace Engine
