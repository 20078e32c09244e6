#include "core/x/x_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/x/x_momentum.h"
#include "platform/engine/random.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

TEST(XMathTest, SpringDampenCapsTheFrameAndDecaysPerMillisecond) {
  // Two seconds count as one.
  float v1 = 10.0f, v2 = 10.0f;
  EXPECT_FLOAT_EQ(XMath::SpringDampen(v1, 5.0f, 2.0f), XMath::SpringDampen(v2, 5.0f, 1.0f));
  EXPECT_FLOAT_EQ(v1, v2);

  // Below half a millisecond nothing moves.
  float v = 10.0f;
  EXPECT_EQ(XMath::SpringDampen(v, 5.0f, 0.0004f), 0.0f);
  EXPECT_EQ(v, 10.0f);

  // 16 ms at strength 5: velocity x 0.995^16; distance = v x (total - 1) / ln(0.995) x 0.06.
  v = 10.0f;
  const float total = std::pow(0.995f, 16.0f);
  const float distance = XMath::SpringDampen(v, 5.0f, 0.016f);
  EXPECT_NEAR(v, 10.0f * total, 1e-4f);
  EXPECT_NEAR(distance, 10.0f * (total - 1.0f) / std::log(0.995f) * 0.06f, 1e-4f);

  // Vectors decay per component by the same factor.
  Vector3 v3{10.0f, -20.0f, 0.0f};
  const Vector3 moved = XMath::SpringDampen(v3, 5.0f, 0.016f);
  EXPECT_NEAR(moved.x, distance, 1e-4f);
  EXPECT_NEAR(moved.y, -2.0f * distance, 1e-4f);
  EXPECT_NEAR(v3.y, -20.0f * total, 1e-4f);

  // Strength 0 keeps the velocity and travels it for every millisecond.
  v = 1.0f;
  EXPECT_FLOAT_EQ(XMath::SpringDampen(v, 0.0f, 0.5f), 500.0f * 0.06f);
  EXPECT_EQ(v, 1.0f);
}

TEST(XMathTest, SpringLerpStepsPerMillisecond) {
  EXPECT_EQ(XMath::SpringLerp(10.0f, 0.0f), 0.0f);
  EXPECT_EQ(XMath::SpringLerp(3.0f, 7.0f, 10.0f, 0.0f), 3.0f);
  // One millisecond: one step of strength x 0.001.
  EXPECT_FLOAT_EQ(XMath::SpringLerp(100.0f, 0.001f), 0.1f);
  EXPECT_FLOAT_EQ(XMath::SpringLerp(0.0f, 10.0f, 100.0f, 0.001f), 1.0f);
  // 1 - (1 - step)^ms, and a cap at one second.
  EXPECT_NEAR(XMath::SpringLerp(5.0f, 0.2f), 1.0f - std::pow(0.995f, 200.0f), 1e-4f);
  EXPECT_FLOAT_EQ(XMath::SpringLerp(5.0f, 3.0f), XMath::SpringLerp(5.0f, 1.0f));
  // A strength of 1000 or more jumps straight to the target.
  EXPECT_EQ(XMath::SpringLerp(2000.0f, 0.001f), 1.0f);

  const Vector3 to{10.0f, 0.0f, -10.0f};
  const Vector3 half = XMath::SpringLerp(Vector3{}, to, 100.0f, 0.001f);
  EXPECT_NEAR(half.x, 1.0f, 1e-5f);
  EXPECT_NEAR(half.z, -1.0f, 1e-5f);
  const Quaternion q = XMath::SpringLerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 2000.0f, 0.016f);
  EXPECT_TRUE(q == Quaternion::Euler(0, 90, 0));
}

// The glide after a drag: the velocity keeps decaying and the displacement
// per frame shrinks until Tick_Off stops, within a bounded number of frames.
TEST(XMomentumTest, GlideConvergesAndStops) {
  XMomentumFloat m;
  m.Tick_On(0.0f, 10.0f);
  EXPECT_NEAR(m.velocity, 2.345f, 1e-6f);
  float previous = std::fabs(m.velocity) + 1.0f;
  float travelled = 0.0f;
  int frames = 0;
  while (m.Tick_Off(0.016f)) {
    ASSERT_LT(std::fabs(m.total), previous);
    previous = std::fabs(m.total);
    travelled += m.total;
    ASSERT_LT(++frames, 1000);
  }
  EXPECT_LT(std::fabs(m.velocity), m.threshold);
  EXPECT_GT(frames, 10);
  const float last_total = m.total;
  EXPECT_FALSE(m.Tick_Off(0.016f));
  EXPECT_EQ(m.total, last_total);  // a stopped glide changes nothing
  // The distance glided is the velocity lost x 0.06 / -ln(0.995).
  EXPECT_NEAR(travelled, (2.345f - m.velocity) * 0.06f / -std::log(0.995f), 0.01f);

  m.Reset();
  EXPECT_EQ(m.velocity, 0.0f);
  EXPECT_EQ(m.total, last_total);

  XMomentumVector3 mv;
  mv.Tick_On(0.0f, Vector3{100.0f, 0.0f, 0.0f});
  EXPECT_NEAR(mv.velocity.x, 23.45f, 1e-4f);
  int vframes = 0;
  while (mv.Tick_Off(0.016f)) ASSERT_LT(++vframes, 1000);
  EXPECT_LT(mv.velocity.sqrMagnitude(), 18.0f);
}

TEST(XMomentumTest, SettingsIgnoreZeroAndNegativeArguments) {
  const XMomentumFloat d(0.0f, -1.0f, 20.0f, 0.0f);
  EXPECT_EQ(d.momentum_amount, 0.35f);
  EXPECT_EQ(d.threshold, 0.01f);
  EXPECT_EQ(d.dampen_strength_on, 20.0f);
  EXPECT_EQ(d.dampen_strength_off, 5.0f);
  XMomentumFloat m(0.5f, 0.1f, 1.0f, 2.0f);
  m.Init(-1.0f, 0.0f, 3.0f, -2.0f);
  EXPECT_EQ(m.momentum_amount, 0.5f);
  EXPECT_EQ(m.threshold, 0.1f);
  EXPECT_EQ(m.dampen_strength_on, 3.0f);
  EXPECT_EQ(m.dampen_strength_off, 2.0f);
  const XMomentumVector3 v;
  EXPECT_EQ(v.threshold, 18.0f);
  const XMomentumVector3 v2(0.0f, 4.0f, 0.0f, 0.0f);
  EXPECT_EQ(v2.threshold, 4.0f);
  EXPECT_EQ(v2.dampen_strength_on, 12.0f);
}

TEST(XMathTest, AnglesAndRotations) {
  EXPECT_NEAR(XMath::GetRadianByXAxis({0, 5, 0}), Engine::Mathf::PI / 2, 1e-6f);
  EXPECT_NEAR(XMath::GetRadianByYAxis({0, 5, 0}), 0.0f, 1e-3f);
  EXPECT_NEAR(XMath::GetRadianByZAxis({0, 0, -2}), Engine::Mathf::PI, 1e-3f);

  Vector3 out;
  XMath::RotateByZ(out, {1, 0, 7}, Engine::Mathf::PI / 2);
  EXPECT_NEAR(out.x, 0.0f, 1e-6f);
  EXPECT_NEAR(out.y, -1.0f, 1e-6f);
  EXPECT_EQ(out.z, 7.0f);
  XMath::RotateByX(out, {0, 1, 0}, Engine::Mathf::PI / 2);
  EXPECT_NEAR(out.z, -1.0f, 1e-6f);
  XMath::RotateByY(out, {1, 0, 0}, Engine::Mathf::PI / 2);
  EXPECT_NEAR(out.z, 1.0f, 1e-6f);

  EXPECT_NEAR(XMath::GetVectorAngle({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f);   // cross y > 0
  EXPECT_NEAR(XMath::GetVectorAngle({1, 0, 0}, {0, 0, 1}), 270.0f, 1e-4f);  // cross y < 0
  EXPECT_NEAR(XMath::GetVectorAngleSimple({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(XMath::AngleAroundAxis({1, 5, 0}, {0, -3, 1}, {0, 1, 0}), -90.0f, 1e-4f);
  EXPECT_NEAR(XMath::AngleAroundAxis({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(XMath::GetAngleToTarget({0, 0, 0}, {0, 0, 1}, {0, 10, 5}, true), 0.0f, 1e-4f);
  EXPECT_GT(XMath::GetAngleToTarget({0, 0, 0}, {0, 0, 1}, {0, 10, 5}, false), 60.0f);
}

TEST(XMathTest, ConeAndDistance) {
  const Vector3 owner{0, 0, 0}, forward{0, 0, 1};
  struct Case {
    Vector3 target;
    float distance, opening_deg;
    bool ignore_y, expected;
  };
  const Case cases[] = {
      {{0, 0, 5}, 10, 90, false, true},
      {{0, 0, 11}, 10, 90, false, false},  // too far
      {{0, 0, 10}, 10, 90, false, true},   // exactly at the distance
      {{5, 0, 5}, 10, 90, false, false},   // on the cone's edge: strictly inside only
      {{4, 0, 5}, 10, 90, false, true},
      {{0.5f, 0, -5}, 10, 359, false, true},
      {{0, 0, -5}, 10, 359, false, false},  // straight behind stays outside any cone
      {{0, 8, 1}, 10, 90, false, false},
      {{0, 8, 1}, 10, 90, true, true},  // the height does not count
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XMath::IsInRangeByRadian(owner, forward, c.target, c.distance, c.opening_deg * Engine::Mathf::Deg2Rad,
                                       c.ignore_y),
              c.expected)
        << c.target.x << "," << c.target.y << "," << c.target.z;
  }
  EXPECT_EQ(XMath::GetObjectSqrDist({1, 2, 3}, {4, 6, 3}, false), 25.0f);
  EXPECT_EQ(XMath::GetObjectSqrDist({1, 2, 3}, {4, 60, 7}, true), 25.0f);
  EXPECT_EQ(XMath::GetObjectDist({1, 2, 3}, {4, 6, 3}, false), 5.0f);
}

TEST(XMathTest, TrianglesIn2D) {
  const std::array<Vector2, 3> cw{Vector2{0, 0}, Vector2{0, 4}, Vector2{4, 0}};  // clockwise with y up
  EXPECT_TRUE(XMath::PointInTriangleFor2D({1, 1}, cw));
  for (const Vector2& v : cw) EXPECT_TRUE(XMath::PointInTriangleFor2D(v, cw));
  EXPECT_TRUE(XMath::PointInTriangleFor2D({2, 2}, cw));  // on the long edge
  EXPECT_FALSE(XMath::PointInTriangleFor2D({3, 3}, cw));
  EXPECT_FALSE(XMath::PointInTriangleFor2D({-0.1f, 1}, cw));
  const std::array<Vector2, 3> ccw{Vector2{0, 0}, Vector2{4, 0}, Vector2{0, 4}};
  EXPECT_FALSE(XMath::PointInTriangleFor2D({1, 1}, ccw));  // the other winding has no inside

  EXPECT_TRUE(XMath::RectInTriangleFor2D({3, 0.5f}, {5, 0.8f}, cw));  // one corner inside
  EXPECT_FALSE(XMath::RectInTriangleFor2D({3, 3}, {5, 5}, cw));
  // A rectangle around the whole triangle has no corner in it...
  EXPECT_FALSE(XMath::RectInTriangleFor2D({-1, -1}, {5, 5}, cw));
  // ...but the triangle has vertices in the rectangle (bounds inclusive).
  EXPECT_TRUE(XMath::TriangleInRectFor2D(cw, {-1, -1}, {5, 5}));
  EXPECT_TRUE(XMath::TriangleInRectFor2D(cw, {4, 0}, {6, 1}));
  EXPECT_FALSE(XMath::TriangleInRectFor2D(cw, {4.1f, 0}, {6, 1}));
}

class XMathRollTest : public ZovTest::LoopFixture {};

TEST_F(XMathRollTest, PercentAndRateRolls) {
  Engine::Random::InitState(12345);
  int percent_hits = 0, rate_hits = 0;
  for (int i = 0; i < 4000; ++i) {
    EXPECT_TRUE(XMath::CheckPercent(100));
    EXPECT_TRUE(XMath::CheckPercent(250));
    EXPECT_FALSE(XMath::CheckPercent(0));
    EXPECT_FALSE(XMath::CheckPercent(-5));
    EXPECT_TRUE(XMath::CheckRate(1.0f));
    EXPECT_FALSE(XMath::CheckRate(0.0f));
    EXPECT_FALSE(XMath::CheckRate(-1.0f));
    percent_hits += XMath::CheckPercent(30) ? 1 : 0;
    rate_hits += XMath::CheckRate(0.7f) ? 1 : 0;
  }
  EXPECT_NEAR(percent_hits / 4000.0, 0.3, 0.04);
  EXPECT_NEAR(rate_hits / 4000.0, 0.7, 0.04);
}

}  // namespace
