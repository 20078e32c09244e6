/*
 * Checks the curve maths against points worked out by hand, first as static calls on plain
 * vectors, then through components whose control points are scene objects. Those objects sit under
 * a parent at x = 100, so a result read in the wrong space is off by 100. Call order matters for
 * the spline: its first GetPos fills a cache of points that later calls reuse until
 * ClearPathPoints, while the Bezier reads its points afresh when no length rate is asked for.
 */
#include "core/x/x_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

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
  // The legs are 1 and 2 long, 3 in total, so the length shares at the points are 0, 1/3 and 1,
  // while the rates are evenly spaced at 0, 0.5 and 1.
  rc.Init({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  ASSERT_EQ(rc.rates.size(), 3u);
  EXPECT_FLOAT_EQ(rc.length_rates[1], 1.0f / 3.0f);
  struct Case {
    float length_rate, rate;
  };
  // A length share of 1/6 is half of the first leg, so half of its rate span: 0.25. A share of 2/3
  // is halfway from 1/3 to 1, giving 0.5 + 0.25 = 0.75. Shares below 0 or above 1 stop at the
  // ends.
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
  // Rate 0.5 times 3 segments is 1.5, hence segment 1 at s = 0.5; the factors 0.5, 0.25 and 0.125
  // are s, its square and its cube.
  const Vector3 mid = (p1 * 2.0f + (p2 - p0) * 0.5f + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * 0.25f +
                       (p1 * 3.0f - p0 - p2 * 3.0f + p3) * 0.125f) *
                      0.5f;
  ExpectNear(XSpline::GetPoint(pts, 0.5f), mid, "between keys");
  // Two points: a straight line walked with the ease of the doubled ends.
  const std::vector<Vector3> two{{0, 0, 0}, {10, 0, 0}};
  ExpectNear(XSpline::GetPoint(two, 0.5f), {5, 0, 0}, "two points");
  // With the ends doubled, x is 5s + 15s^2 - 10s^3, which gives 5 at 0.5 and 10.32 at 1.2. That
  // cubic turns back soon after and is below 10 again from about 1.28, so a larger rate here would
  // not pass.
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
  // The weights at 0.5 are 0.25, 0.5 and 0.25, so x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1: the curve
  // does not reach the middle control point.
  ExpectNear(XBezier::GetBezier(quad, 0.5f), {1, 1, 0}, "quadratic middle");
  ExpectNear(XBezier::GetBezier(quad, 1.0f), {2, 0, 0}, "quadratic end");
  // A long curve keeps its ends and stays inside the hull.
  std::vector<Vector3> many;
  // Forty evenly spaced points make a curve of degree 39 that is a straight walk, x = 39t, so the
  // middle is 19.5. The largest binomial coefficients are near 6.9e10, more than a 32-bit integer
  // holds.
  for (int i = 0; i < 40; ++i) many.push_back({static_cast<float>(i), 0, 0});
  ExpectNear(XBezier::GetBezier(many, 0.0f), many.front(), "many start", 1e-3f);
  ExpectNear(XBezier::GetBezier(many, 1.0f), many.back(), "many end", 1e-3f);
  ExpectNear(XBezier::GetBezier(many, 0.5f), {19.5f, 0, 0}, "many middle", 1e-3f);
}

TEST(XCurveTest, LinearAndPivotRates) {
  ExpectNear(XLinear::GetPos({0, 0, 0}, {4, 0, 8}, 0.25f), {1, 0, 2}, "quarter");
  ExpectNear(XLinear::GetPos({0, 0, 0}, {4, 0, 8}, 3.0f), {4, 0, 8}, "clamped");
  // The given rate matters for Custom and CurveRate; the fixed pivots ignore 0.3, and None yields
  // no rate rather than 0, which would mean the start.
  EXPECT_FALSE(XCurve::PivotRate(XCurve::EPivot::None, 0.3f).has_value());
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::Center, 0.3f), 0.5f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::Start, 0.3f), 0.0f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::End, 0.3f), 1.0f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::Custom, 0.3f), 0.3f);
  EXPECT_EQ(XCurve::PivotRate(XCurve::EPivot::CurveRate, 0.3f), 0.3f);
}

}  // namespace

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

class XCurveComponentTest : public ZovTest::LoopFixture {
 protected:
  // A parent at (100, 0, 0) with children at the given local positions.
  std::vector<Ref<Transform>> Points(const std::vector<Vector3>& local) {
    parent = SceneObject::Create("path")->transform();
    parent->position({100, 0, 0});
    std::vector<Ref<Transform>> out;
    for (const Vector3& p : local) {
      Ref<Transform> t = SceneObject::Create("point")->transform();
      t->SetParent(parent, false);
      t->localPosition(p);
      out.push_back(t);
    }
    return out;
  }
  Ref<Transform> parent;
};

TEST_F(XCurveComponentTest, SplineCachesItsControlPointsOnFirstUse) {
  auto spline = SceneObject::Create("spline")->AddComponent<XSpline>();
  spline->point_list = Points({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
  // The second argument asks for local space and the third for a rate by length.
  ExpectNear(spline->GetPos(0.0f, true, false), {0, 0, 0}, "local start");
  ExpectNear(spline->GetPos(1.0f, true, false), {30, 0, 0}, "local end");
  ASSERT_TRUE(spline->path_points.has_value());
  EXPECT_EQ(spline->path_points->size(), 3u);
  // A third of the polygon's length is the first inner point (rate 0.5).
  ExpectNear(spline->GetPos(1.0f / 3.0f, true, true), {10, 0, 0}, "length rate", 1e-4f);

  // Moving a point changes nothing until the cache is cleared; the cache also
  // keeps the space it was filled in.
  spline->point_list[2]->localPosition({40, 0, 0});
  // World space is asked for, yet the answer is the local 30 stored by the first call, neither the
  // world 140 nor the moved 40.
  ExpectNear(spline->GetPos(1.0f, false, false), {30, 0, 0}, "cached");
  spline->ClearPathPoints();
  ExpectNear(spline->GetPos(1.0f, false, false), {140, 0, 0}, "world after clearing");
}

TEST_F(XCurveComponentTest, BezierReadsItsPointsOnEveryCall) {
  auto bezier = SceneObject::Create("bezier")->AddComponent<XBezier>();
  ExpectNear(bezier->GetPos(0.5f, false, false), {0, 0, 0}, "no points");
  bezier->point_list = Points({{0, 0, 0}, {10, 0, 0}});
  ExpectNear(bezier->GetPos(0.25f, false, false), {102.5f, 0, 0}, "world segment");
  bezier->point_list[1]->localPosition({20, 0, 0});
  ExpectNear(bezier->GetPos(0.25f, true, false), {5, 0, 0}, "moved point seen");
  EXPECT_FALSE(bezier->path_points.has_value());  // no cache without a length rate
  // A rate by length fills path_points, unlike the calls above. On a straight segment both kinds
  // of rate agree: half of 20 is 10.
  ExpectNear(bezier->GetPos(0.5f, true, true), {10, 0, 0}, "length rate");
  EXPECT_TRUE(bezier->path_points.has_value());
}

TEST_F(XCurveComponentTest, PivotPlacesThePivotObjectByItsSetting) {
  auto spline = SceneObject::Create("spline")->AddComponent<XSpline>();
  spline->point_list = Points({{0, 0, 0}, {10, 0, 0}});
  spline->pivot_point = SceneObject::Create("pivot")->transform();
  auto linear = SceneObject::Create("linear")->AddComponent<XLinear>();
  linear->start = spline->point_list[0];
  linear->end = spline->point_list[1];
  linear->pivot_point = SceneObject::Create("pivot2")->transform();

  struct Case {
    int pivot;
    float rate;
    float expected_x;  // world x on the segment
  };
  const std::vector<Vector3> world = {{100, 0, 0}, {110, 0, 0}};
  const Case cases[] = {{1, 0.9f, 105}, {2, 0.9f, 100}, {3, 0.9f, 110}, {4, 0.3f, 103}, {5, 0.7f, 107}};
  for (const Case& c : cases) {
    // One number is cast to two separate enumerations, so both must keep the same order: 1 centre,
    // 2 start, 3 end, 4 and 5 the rate given.
    spline->pivot = static_cast<XCurve::EPivot>(c.pivot);
    spline->pivot_rate = c.rate;
    spline->Pivot();
    const float rate = c.pivot == 1 ? 0.5f : c.pivot == 2 ? 0.0f : c.pivot == 3 ? 1.0f : c.rate;
    // The two-point spline eases, so its expected x is computed and not taken from the table: at
    // rate 0.3 it is 102.58, where the linear pivot gives 103.
    EXPECT_NEAR(spline->pivot_point->position().x, XSpline::GetPoint(world, rate).x, 1e-4f) << "curve pivot " << c.pivot;
    linear->pivot = static_cast<XLinear::EPivot>(c.pivot);
    linear->pivot_rate = c.rate;
    linear->Pivot();
    EXPECT_NEAR(linear->pivot_point->position().x, c.expected_x, 1e-4f) << "linear pivot " << c.pivot;
  }
  spline->pivot = XCurve::EPivot::None;
  spline->pivot_point->position({-1, 0, 0});
  spline->Pivot();
  EXPECT_EQ(spline->pivot_point->position().x, -1.0f);

  linear->pivot = XLinear::EPivot::Custom;
  linear->pivot_rate = 3.0f;
  linear->OnValidate();  // keeps the rate in [0, 1]
  EXPECT_EQ(linear->pivot_rate, 1.0f);
  EXPECT_NEAR(linear->pivot_point->position().x, 110.0f, 1e-4f);
}

TEST_F(XCurveComponentTest, LinearKeepsTheLastEndsWhenAnEndIsGone) {
  auto linear = SceneObject::Create("linear")->AddComponent<XLinear>();
  auto pts = Points({{0, 0, 0}, {10, 0, 0}});
  linear->start = pts[0];
  linear->end = pts[1];
  EXPECT_FALSE(linear->is_init);
  ExpectNear(linear->GetPos(2.0f), {110, 0, 0}, "clamped");
  EXPECT_TRUE(linear->is_init);
  // The end is destroyed at once, so the next call finds it gone and must use the ends read by the
  // call above: halfway from 100 to 110 is 105.
  Engine::ObjectOps::DestroyImmediate(pts[1]->sceneObject());
  ExpectNear(linear->GetPos(0.5f), {105, 0, 0}, "last read end");
}

TEST_F(XCurveComponentTest, LockTransformResetsItsLocalPlacement) {
  auto obj = SceneObject::Create("locked");
  obj->transform()->localPosition({1, 2, 3});
  obj->transform()->localScale({2, 2, 2});
  obj->transform()->localRotation(Engine::Quaternion::Euler(0, 90, 0));
  auto lock = obj->AddComponent<XLockTransform>();  // wakes at once on an active object
  EXPECT_EQ(obj->transform()->localPosition(), Vector3());
  EXPECT_EQ(obj->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(obj->transform()->localRotation(), Engine::Quaternion::identity());
  // Moved after waking, the object is put back by an explicit Lock.
  obj->transform()->localPosition({5, 0, 0});
  lock->Lock();
  EXPECT_EQ(obj->transform()->localPosition(), Vector3());
}

}  // namespace
