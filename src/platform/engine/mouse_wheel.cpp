/*
 * Holds one wheel turn in a shared record stamped with the frame count. Turn overwrites it, Take
 * hands it out once while Pending still accepts its age, and Taken then tells whether that
 * happened.
 */
#include "platform/engine/mouse_wheel.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"

namespace Engine {

namespace {
struct MouseWheelState {
  Vector2 at;
  float notches = 0.0f;
  int64_t frame = -1;
  bool pending = false;
  bool taken = false;
};
MouseWheelState& MouseWheelS() {
  static ResettableStatic<MouseWheelState> state("Engine.MouseWheel");
  return *state;
}
int64_t MouseWheelFrame() { return FrameLoop::Main().Time().frameCount; }
}  // namespace

void MouseWheel::Turn(Vector2 at, float notches) {
  auto& s = MouseWheelS();
  s.at = at;
  s.notches = notches;
  s.frame = MouseWheelFrame();
  // Zero notches replace an earlier turn without becoming pending themselves.
  s.pending = notches != 0.0f;
  s.taken = false;
}

bool MouseWheel::Pending() {
  auto& s = MouseWheelS();
  // A turn left over from long ago is not the player's now.
  return s.pending && MouseWheelFrame() - s.frame <= 1;
}

Vector2 MouseWheel::Position() { return MouseWheelS().at; }

float MouseWheel::Take() {
  if (!Pending()) return 0.0f;
  auto& s = MouseWheelS();
  // The rest of the record stays, so Position still gives the point after the take.
  s.pending = false;
  s.taken = true;
  return s.notches;
}

bool MouseWheel::Taken() { return MouseWheelS().taken; }

void MouseWheel::Clear() { MouseWheelS() = MouseWheelState(); }

}  // namespace Engine
