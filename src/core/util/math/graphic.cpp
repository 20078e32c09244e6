/*
 * Decides by the signs of cross products whether a segment meets another segment or a rectangle;
 * RectIntersect tries the two ends first and then hands each edge to Line2D::Intersect.
 */
#include "core/util/math/graphic.h"

namespace Vantel::Utility {

using Engine::Vector2;

namespace {

// z of the cross product of u and v lifted to z = 0.
float CrossZ(Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; }

}  // namespace

bool Graphic::Line2D::Intersect(Vector2 targetA, Vector2 targetB) const {
  const Vector2 v = b - a;
  const Vector2 w = targetB - targetA;
  // A product at or below 0 means the ends of one segment lie on different sides of the other's
  // line, or on it.
  return CrossZ(v, targetA - a) * CrossZ(v, targetB - a) <= 0.0f &&
         CrossZ(w, a - targetA) * CrossZ(w, b - targetA) <= 0.0f;
}

bool Graphic::RectIntersect(const Engine::Rect& rect, Vector2 a, Vector2 b) {
  if (rect.Contains(a) || rect.Contains(b)) return true;
  const Line2D edges[4] = {
      {{rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}},
      {{rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()}},
      {{rect.xMax(), rect.yMax()}, {rect.xMin(), rect.yMax()}},
      {{rect.xMin(), rect.yMax()}, {rect.xMin(), rect.yMin()}},
  };
  for (const Line2D& edge : edges) {
    if (edge.Intersect(a, b)) return true;
  }
  return false;
}

}  // namespace Vantel::Utility
