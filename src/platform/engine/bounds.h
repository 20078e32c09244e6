#pragma once
// An axis-aligned box as the engine keeps it: its centre and its half sizes.
#include "platform/engine/math.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;
};

}  // namespace Engine
