/*
 * Works out angles, segment crossings and point-in-polygon tests from plain coordinates, with no
 * state kept between calls. The segment tests build on the three-point Cross, whose sign tells the
 * side of a line. The rectangle and quad tests go from cheap to costly: an end inside accepts, a
 * bounding box that misses rejects, and only then are the edges tried.
 */
#include "core/util/math/mathm.h"

#include <algorithm>
#include <cmath>

namespace Vantel::Utility {

using Engine::Vector2;
using Engine::Vector3;

// The factor turns radians into degrees, and atan2 copes with a zero x difference: from (0, 0) to
// (0, 1) gives 90.
float Mathm::GetEulerAngle(Vector2 p1, Vector2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x) * 57.29578f; }

float Mathm::GetEulerAngleXZ(Vector3 p1, Vector3 p2) { return std::atan2(p2.z - p1.z, p2.x - p1.x) * 57.29578f; }

bool Mathm::IsArrival(Vector3 movingDirection, Vector3 currentPosition, Vector3 destination) {
  return Vector3::Dot(movingDirection, (destination - currentPosition).normalized()) < 0.0f;
}

void Mathm::Matrix4x4Lerp(Engine::Matrix4x4& result, const Engine::Matrix4x4& org, const Engine::Matrix4x4& target,
                          float t) {
  t = Engine::Mathf::Clamp01(t);
  // Each element depends only on its own index, so result may be the same matrix as org or target.
  for (int i = 0; i < 16; ++i) result[i] = org[i] + (target[i] - org[i]) * t;
}

float Mathm::Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Positive when b lies counterclockwise of a as seen from p: p (0, 0), a (1, 0), b (0, 1) gives 1.
float Mathm::Cross(Vector2 p, Vector2 a, Vector2 b) { return Cross(a - p, b - p); }

bool Mathm::Intersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  return Cross(a, b, c) * Cross(a, b, d) <= 0.0f && Cross(c, d, a) * Cross(c, d, b) <= 0.0f;
}

bool Mathm::Intersect(const Engine::Rect& rect, Vector2 p0, Vector2 p1) {
  if (rect.Contains(p0) || rect.Contains(p1)) return true;
  // Without this step a segment on the line of an edge but beside the rectangle would pass the
  // edge test, as its products are 0.
  if (std::max(p0.x, p1.x) < rect.xMin() || std::min(p0.x, p1.x) > rect.xMax() ||
      std::max(p0.y, p1.y) < rect.yMin() || std::min(p0.y, p1.y) > rect.yMax()) {
    return false;
  }
  const Vector2 c0{rect.xMin(), rect.yMin()}, c1{rect.xMax(), rect.yMin()}, c2{rect.xMax(), rect.yMax()},
      c3{rect.xMin(), rect.yMax()};
  return Intersect(p0, p1, c0, c1) || Intersect(p0, p1, c1, c2) || Intersect(p0, p1, c2, c3) ||
         Intersect(p0, p1, c3, c0);
}

bool Mathm::GetIntersectPosition(Vector3 source1, Vector3 source2, Vector3 target1, Vector3 target2,
                                 Vector3& intersectPos) {
  intersectPos = Vector3{};
  const float dx = source2.x - source1.x, dy = source2.y - source1.y;
  const float ex = target2.x - target1.x, ey = target2.y - target1.y;
  // Zero when the directions are parallel or a segment has no length; the divisions below rely on
  // it being nonzero.
  const float den = dx * ey - dy * ex;
  if (den != 0.0f) {
    const float c = dx * (source1.y - target1.y) - dy * (source1.x - target1.x);
    const float v = c / den;
    if (v > 1.0f || v < 0.0f) return false;
    const float num = (source1.y - target1.y) * ex - (source1.x - target1.x) * ey;
    // v is the fraction along the target and u along the source. Source (0, 0) to (4, 0) and
    // target (1, -1) to (1, 3) give den 16, c 4 and num 4, so both are 0.25 and the point is (1,
    // 0).
    const float u = num / den;
    if (u < 0.0f || u > 1.0f) return false;
    if (c == 0.0f && num == 0.0f) return false;
    intersectPos = Vector3{source1.x + dx * u, source1.y + dy * u, 0.0f};
    return true;
  }
  const float angle = Vector3::Angle(source2 - source1, target1 - source1);
  if (angle > 0.0f && angle < 180.0f) return false;
  // On equal distances target1 is taken.
  intersectPos = Vector3::Distance(source1, target2) < Vector3::Distance(source1, target1) ? target2 : target1;
  return true;
}

bool Mathm::RectContains2D(const std::vector<Vector3>& p, Vector2 pos) {
  bool inside = false;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector3& a = p[i];
    const Vector3& b = p[(i + 1) % n];
    // The first condition also rules out a.z equal to b.z, so the division never sees zero there.
    if ((pos.y < a.z) != (pos.y < b.z) && pos.x < (b.x - a.x) * (pos.y - a.z) / (b.z - a.z) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool Mathm::RectContains3D(const std::vector<Vector3>& rect, Vector3 pos) {
  int count = 0;
  const size_t n = rect.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector3& a = rect[i];
    const Vector3& b = rect[(i + 1) % n];
    // Half-open in y, so a corner shared by a rising pair of edges counts once and a horizontal
    // edge is skipped.
    if ((a.y <= pos.y && pos.y < b.y) || (b.y <= pos.y && pos.y < a.y)) {
      const double crossing = static_cast<double>(a.x) + (static_cast<double>(pos.y) - a.y) /
                                                              (static_cast<double>(b.y) - a.y) *
                                                              (static_cast<double>(b.x) - a.x);
      if (pos.x < crossing) ++count;
    }
  }
  return count % 2 == 1;
}

bool Mathm::RectIntersect(const std::vector<Vector3>& rect, Vector3 p0, Vector3 p1) {
  if (RectContains3D(rect, {p0.x, p0.y, 0}) || RectContains3D(rect, {p1.x, p1.y, 0})) return true;
  // Must come before the reads of rect[0] to rect[3] below.
  if (rect.size() < 4) return false;
  float min_x = rect[0].x, max_x = rect[0].x, min_y = rect[0].y, max_y = rect[0].y;
  for (const Vector3& c : rect) {
    min_x = std::min(min_x, c.x);
    max_x = std::max(max_x, c.x);
    min_y = std::min(min_y, c.y);
    max_y = std::max(max_y, c.y);
  }
  if (std::max(p0.x, p1.x) < min_x || max_x < std::min(p0.x, p1.x) || std::max(p0.y, p1.y) < min_y ||
      max_y < std::min(p0.y, p1.y)) {
    return false;
  }
  const Vector2 a{p0.x, p0.y}, b{p1.x, p1.y};
  for (size_t i = 0; i < 4; ++i) {
    const Vector3& c = rect[i];
    const Vector3& d = rect[(i + 1) % 4];
    if (Intersect(a, b, Vector2{c.x, c.y}, Vector2{d.x, d.y})) return true;
  }
  return false;
}

}  // namespace Vantel::Utility
