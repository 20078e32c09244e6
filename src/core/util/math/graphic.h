#pragma once
// A second segment-against-rectangle test, on a two-point line value. Unlike
// Mathm::Intersect it has no bounding-box step, so a segment on the line of an
// edge but beside the rectangle counts as meeting it.
#include "platform/engine/math.h"

namespace Vantel::Utility {

class Graphic {
 public:
  struct Line2D {
    Engine::Vector2 a;
    Engine::Vector2 b;

    // Segment a-b against targetA-targetB; touching and collinear segments count.
    bool Intersect(Engine::Vector2 targetA, Engine::Vector2 targetB) const;
    bool Intersect(const Line2D& ab) const { return Intersect(ab.a, ab.b); }
  };

  // Half-open containment of either end, then the bottom, right, top and left edges.
  static bool RectIntersect(const Engine::Rect& rect, Engine::Vector2 a, Engine::Vector2 b);
};

}  // namespace Vantel::Utility
