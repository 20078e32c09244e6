#include "core/util/math/mathm.h"

#include <gtest/gtest.h>

#include "core/util/math/graphic.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Vantel::Utility::Graphic;
using Vantel::Utility::Mathm;

TEST(MathmTest, SegmentsTouchingAndCollinear) {
  struct Case {
    Vector2 a, b, c, d;
    bool expected;
  };
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},   // crossing
      {{0, 0}, {1, 0}, {1, 0}, {1, 5}, true},   // an end on the other segment
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, true},   // one line, apart: still counts
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},  // parallel lines
      {{0, 0}, {1, 1}, {2, 0}, {3, -1}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathm::Intersect(c.a, c.b, c.c, c.d), c.expected);
    EXPECT_EQ((Graphic::Line2D{c.a, c.b}.Intersect(Graphic::Line2D{c.c, c.d})), c.expected);
  }
  EXPECT_EQ(Mathm::Cross({1, 0}, {0, 1}), 1.0f);
  EXPECT_EQ(Mathm::Cross({1, 1}, {2, 1}, {1, 2}), 1.0f);
}

TEST(MathmTest, RectangleTestsDifferOnlyByTheBoundingBox) {
  const Rect unit{0, 0, 1, 1};
  struct Case {
    Vector2 p0, p1;
    bool mathm, graphic;
  };
  const Case cases[] = {
      {{2, 0}, {3, 0}, false, true},         // on the bottom edge's line, beside the rectangle
      {{2, 0.5f}, {1, 0.5f}, true, true},    // ends exactly on the x maximum edge: not contained, meets it
      {{0.5f, 0.5f}, {9, 9}, true, true},    // one end inside
      {{-1, 0.5f}, {2, 0.5f}, true, true},   // passes through
      {{-1, 2}, {2, 3}, false, false},       // above
      {{-1, -1}, {2, 2}, true, true},        // the diagonal through both corners
      {{1, 2}, {1, 3}, false, true},         // on the right edge's line, above it
      {{1.5f, -1}, {1.5f, 2}, false, false}, // beside
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathm::Intersect(unit, c.p0, c.p1), c.mathm) << c.p0.x << "," << c.p0.y;
    EXPECT_EQ(Graphic::RectIntersect(unit, c.p0, c.p1), c.graphic) << c.p0.x << "," << c.p0.y;
  }
}

TEST(MathmTest, IntersectPosition) {
  Vector3 at{9, 9, 9};
  EXPECT_TRUE(Mathm::GetIntersectPosition({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, at));
  EXPECT_TRUE(at == Vector3(1, 1, 0));
  EXPECT_FALSE(Mathm::GetIntersectPosition({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, at));  // same start
  EXPECT_TRUE(at == Vector3(0, 0, 0));
  EXPECT_FALSE(Mathm::GetIntersectPosition({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {0, 3, 0}, at));  // short of it
  EXPECT_FALSE(Mathm::GetIntersectPosition({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, at));  // parallel apart
  // One line: the target end nearer to source1, even with no overlap.
  EXPECT_TRUE(Mathm::GetIntersectPosition({0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {3, 0, 0}, at));
  EXPECT_TRUE(at == Vector3(3, 0, 0));
  // The on-one-line check takes the full 3D vectors: a z apart reads as parallel lines apart.
  EXPECT_FALSE(Mathm::GetIntersectPosition({0, 0, 0}, {1, 0, 0}, {5, 0, 2}, {3, 0, 0}, at));
  // Equally near ends give target1.
  EXPECT_TRUE(Mathm::GetIntersectPosition({0, 0, 0}, {1, 0, 0}, {-2, 0, 0}, {2, 0, 0}, at));
  EXPECT_TRUE(at == Vector3(-2, 0, 0));
  // A zero-length source counts as on the line.
  EXPECT_TRUE(Mathm::GetIntersectPosition({1, 1, 0}, {1, 1, 0}, {4, 5, 7}, {9, 9, 9}, at));
  EXPECT_TRUE(at == Vector3(4, 5, 7));
  // The crossing's fraction along each segment includes the ends.
  EXPECT_TRUE(Mathm::GetIntersectPosition({0, 0, 0}, {2, 0, 0}, {2, -1, 0}, {2, 1, 0}, at));
  EXPECT_TRUE(at == Vector3(2, 0, 0));
}

TEST(MathmTest, PolygonContainment) {
  const std::vector<Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  struct Case {
    Vector3 pos;
    bool expected;
  };
  const Case cases[] = {
      {{1, 1, 99}, true},   // z is ignored
      {{1, 0, 0}, true},    // lower edge: inside
      {{1, 2, 0}, false},   // upper edge: outside
      {{0, 1, 0}, true},    // left edge: inside
      {{2, 1, 0}, false},   // right edge: outside
      {{3, 1, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Mathm::RectContains3D(square, c.pos), c.expected) << c.pos.x << "," << c.pos.y;
  // The ground-plane form reads the corners' x and z.
  const std::vector<Vector3> ground{{0, 5, 0}, {2, 5, 0}, {2, 5, 2}, {0, 5, 2}};
  EXPECT_TRUE(Mathm::RectContains2D(ground, {1, 1}));
  EXPECT_TRUE(Mathm::RectContains2D(ground, {1, 0}));
  EXPECT_FALSE(Mathm::RectContains2D(ground, {1, 2}));
  EXPECT_FALSE(Mathm::RectContains2D(ground, {3, 1}));
  // A concave outline (a U): the notch is outside.
  const std::vector<Vector3> u{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
  EXPECT_FALSE(Mathm::RectContains3D(u, {1.5f, 2, 0}));
  EXPECT_TRUE(Mathm::RectContains3D(u, {0.5f, 2, 0}));
  EXPECT_FALSE(Mathm::RectContains3D({}, {0, 0, 0}));
}

TEST(MathmTest, QuadAgainstSegment) {
  // A view quad rotated 45 degrees: a diamond around (0, 0).
  const std::vector<Vector3> diamond{{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
  EXPECT_TRUE(Mathm::RectIntersect(diamond, {0, 0, 5}, {9, 9, 5}));      // one end inside
  EXPECT_TRUE(Mathm::RectIntersect(diamond, {-2, 0.1f, 0}, {2, 0.1f, 0}));  // through
  EXPECT_FALSE(Mathm::RectIntersect(diamond, {0.9f, 0.9f, 0}, {2, 2, 0}));  // in the box, outside the quad
  EXPECT_FALSE(Mathm::RectIntersect(diamond, {3, -1, 0}, {3, 1, 0}));       // beside the box
  // Collinear with an edge but outside the bounding box: rejected.
  EXPECT_FALSE(Mathm::RectIntersect(diamond, {2, 1, 0}, {3, 2, 0}));
  // Too few corners for edges: only containment counts.
  EXPECT_FALSE(Mathm::RectIntersect({{0, 0, 0}, {1, 0, 0}}, {-1, -1, 0}, {1, 1, 0}));
}

TEST(MathmTest, DirectionsArrivalAndMatrixLerp) {
  EXPECT_NEAR(Mathm::GetEulerAngle({0, 0}, {1, 1}), 45.0f, 1e-4f);
  EXPECT_NEAR(Mathm::GetEulerAngle({0, 0}, {-1, 0}), 180.0f, 1e-4f);
  EXPECT_NEAR(Mathm::GetEulerAngle({0, 0}, {0, -1}), -90.0f, 1e-4f);
  EXPECT_NEAR(Mathm::GetEulerAngleXZ({0, 7, 0}, {0, -3, 1}), 90.0f, 1e-4f);

  EXPECT_FALSE(Mathm::IsArrival({1, 0, 0}, {0, 0, 0}, {5, 0, 0}));  // ahead
  EXPECT_TRUE(Mathm::IsArrival({1, 0, 0}, {6, 0, 0}, {5, 0, 0}));   // passed
  EXPECT_FALSE(Mathm::IsArrival({1, 0, 0}, {5, 0, 0}, {5, 0, 0}));  // on it: not passed
  EXPECT_FALSE(Mathm::IsArrival({1, 0, 0}, {5, 0, 0}, {5, 3, 0}));  // beside: dot 0

  Engine::Matrix4x4 a = Engine::Matrix4x4::identity(), b, r;
  for (int i = 0; i < 16; ++i) b[i] = static_cast<float>(i);
  Mathm::Matrix4x4Lerp(r, a, b, 0.5f);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(r[i], (a[i] + b[i]) * 0.5f) << i;
  Mathm::Matrix4x4Lerp(r, a, b, 7.0f);
  EXPECT_TRUE(r == b);
  Mathm::Matrix4x4Lerp(r, a, b, -1.0f);
  EXPECT_TRUE(r == a);
}

}  // namespace
