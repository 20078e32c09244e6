#include "core/x/x_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, const char* what, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(XCurveTest, RateConverterIsLinearAlongThePolygon) {
  XCurve::RateConverter rc;
  EXPECT_EQ(rc.ConvertToRate(0.3f), 0.3f);  // no table: unchanged
  rc.Init({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  ASSERT_EQ(rc.rates.size(), 3u);
  EXPECT_FLOAT_EQ(rc.length_rates[1], 1.0f / 3.0f);
  struct Case {
    float length_rate, rate;
  };
  const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {1.0f / 6.0f, 0.25f}, {1.0f / 3.0f, 0.5f},
                        {2.0f / 3.0f, 0.75f}, {1.0f, 1.0f}, {5.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(rc.ConvertToRate(c.length_rate), c.rate, 1e-6f) << c.length_rate;

  rc.Init({{1, 1, 1}});  // one point makes no table
  EXPECT_TRUE(rc.rates.empty());
  EXPECT_EQ(rc.ConvertToRate(0.4f), 0.4f);
}

TEST(XCurveTest, SplinePassesThroughItsControlPoints) {
  const std::vector<Vector3> pts{{0, 0, 0}, {2, 4, 0}, {6, 4, 2}, {8, 0, 0}};
  ExpectNear(XSpline::GetPoint(pts, 0.0f), pts[0], "rate 0");
  ExpectNear(XSpline::GetPoint(pts, 1.0f), pts[3], "rate 1");
  ExpectNear(XSpline::GetPoint(pts, 1.0f / 3.0f), pts[1], "first inner key");
  ExpectNear(XSpline::GetPoint(pts, 2.0f / 3.0f), pts[2], "second inner key");
  // Between keys: the Catmull-Rom point of the padded list at s = 0.5 of segment 1.
  const Vector3 p0 = pts[0], p1 = pts[1], p2 = pts[2], p3 = pts[3];
  const Vector3 mid = (p1 * 2.0f + (p2 - p0) * 0.5f + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * 0.25f +
                       (p1 * 3.0f - p0 - p2 * 3.0f + p3) * 0.125f) *
                      0.5f;
  ExpectNear(XSpline::GetPoint(pts, 0.5f), mid, "between keys");
  // Two points: a straight line walked with the ease of the doubled ends.
  const std::vector<Vector3> two{{0, 0, 0}, {10, 0, 0}};
  ExpectNear(XSpline::GetPoint(two, 0.5f), {5, 0, 0}, "two points");
  EXPECT_GT(XSpline::GetPoint(two, 1.2f).x, 10.0f);  // above 1 extrapolates
  // Degenerate input stays defined.
  ExpectNear(XSpline::GetPoint({{3, 2, 1}}, 0.7f), {3, 2, 1}, "one point");
  ExpectNear(XSpline::GetPoint({}, 0.7f), {0, 0, 0}, "no point");
  EXPECT_TRUE(std::isfinite(XSpline::GetPoint(pts, -0.5f).x));
}

TEST(XCurveTest, BezierBlendsAllControlPoints) {
  ExpectNear(XBezier::GetBezier({}, 0.5f), {0, 0, 0}, "empty");
  const std::vector<Vector3> seg{{0, 0, 0}, {10, -4, 2}};
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    ExpectNear(XBezier::GetBezier(seg, t), Vector3::LerpUnclamped(seg[0], seg[1], t), "segment");
  }
  const std::vector<Vector3> quad{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  ExpectNear(XBezier::GetBezier(quad, 0.5f), {1, 1, 0}, "quadratic middle");
  ExpectNear(XBezier::GetBezier(quad, 1.0f), {2, 0, 0}, "quadratic end");
  // A long curve keeps its ends and stays inside the hull.
  std::vector<Vector3> many;
  for (int i = 0; i < 40; ++i) many.push_back({static_cast<float>(i), 0, 0});
  ExpectNear(XBezier::GetBezier(many, 0.0f), many.front(), "many start", 1e-3f);
  ExpectNear(XBezier::GetBezier(many, 1.0f), many.back(), "many end", 1e-3f);
  ExpectNear(XBezier::GetBezier(many, 0.5f), {19.5f, 0, 0}, "many middle", 1e-3f);
}

TEST(XCurveTest, LinearAndPivotRates) {
  ExpectNear(XLinear::GetPos({0, 0, 0}, {4, 0, 8}, 0.25f), {1, 0, 2}, "quarter");
  ExpectNear(XLinear::GetPos({0, 0, 0}, {4, 0, 8}, 3.0f), {4, 0, 8}, "clamped");
  EXPECT_FALSE(XCurve::PivotRate(XCurve::EPivot::None, 0.3f).has_value());
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::Center, 0.3f), 0.5f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::Start, 0.3f), 0.0f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::End, 0.3f), 1.0f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::Custom, 0.3f), 0.3f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::CurveRate, 0.3f), 0.3f);
}

}  // namespace
