#pragma once
// Static geometry of the Vantel framework: directions, the arrival test,
// matrix interpolation, 2D cross products, segment and rectangle intersection
// and point in polygon. Every comparison is exact (no epsilons).
//
// Rectangles are Engine::Rect with the half-open containment test
// (x min <= x < x max, y min <= y < y max). A quad is a list of corners in order.
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"

namespace Vantel::Utility {

class Mathm {
 public:
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;

  // The direction from p1 to p2 in degrees, -180 to 180.
  static float GetEulerAngle(Vector2 p1, Vector2 p2);
  // The same on the ground plane (x and z).
  static float GetEulerAngleXZ(Vector3 p1, Vector3 p2);
  // True once the destination lies behind the moving direction (dot strictly
  // below 0); a position on the destination is not arrived.
  static bool IsArrival(Vector3 movingDirection, Vector3 currentPosition, Vector3 destination);
  // Each element org + (target - org) x t, t clamped to [0, 1].
  static void Matrix4x4Lerp(Engine::Matrix4x4& result, const Engine::Matrix4x4& org,
                            const Engine::Matrix4x4& target, float t);

  static float Cross(Vector2 a, Vector2 b);
  static float Cross(Vector2 p, Vector2 a, Vector2 b);
  // Segment a-b against c-d. Touching counts, and so do any two segments on
  // one line, overlapping or not.
  static bool Intersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
  // Segment p0-p1 against a rectangle, with a bounding-box rejection before the edges.
  static bool Intersect(const Engine::Rect& rect, Vector2 p0, Vector2 p1);
  // Whether segment source1-source2 meets target1-target2 in the x-y plane;
  // the meeting point goes to intersectPos ((0, 0, 0) when they do not meet).
  // Segments on one line meet at the target end nearer to source1.
  static bool GetIntersectPosition(Vector3 source1, Vector3 source2, Vector3 target1, Vector3 target2,
                                   Vector3& intersectPos);
  // Point (pos.x, pos.y) in the polygon of the corners' x and z (even-odd rule).
  static bool RectContains2D(const std::vector<Vector3>& p, Vector2 pos);
  // Point (pos.x, pos.y) in the polygon of the corners' x and y (even-odd
  // rule); pos.z is ignored. Points on a lower edge are inside, on an upper edge outside.
  static bool RectContains3D(const std::vector<Vector3>& rect, Vector3 pos);
  // Segment p0-p1 (x and y) against a quad: containment and the bounding box
  // use every corner, the edges the first four. Fewer than four corners meet
  // nothing beyond the containment test.
  static bool RectIntersect(const std::vector<Vector3>& rect, Vector3 p0, Vector3 p1);
};

}  // namespace Vantel::Utility
