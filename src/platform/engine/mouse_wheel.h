#pragma once
// The mouse wheel of a desktop window. A turn is kept for the frame after it
// came: a view that zooms with it takes it, and the window then does not
// scroll a list with it; a turn nobody takes scrolls as a finger's drag.
#include <cstdint>

#include "platform/engine/math.h"

namespace Engine {

class MouseWheel {
 public:
  // A turn of `notches` (positive away from the player) at a screen point.
  static void Turn(Vector2 at, float notches);
  // The turn not yet taken, of this frame or the one before.
  static bool Pending();
  static Vector2 Position();
  // Takes the pending turn (0 without one): nobody else sees it.
  static float Take();
  // Whether the last turn was taken.
  static bool Taken();
  // Forgets the last turn.
  static void Clear();
};

}  // namespace Engine
