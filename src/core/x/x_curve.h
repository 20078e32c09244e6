#pragma once
// Paths that give a position for a rate from 0 to 1: the Catmull-Rom spline
// and the Bezier curve over control points, the straight segment, and the
// arc-length table that turns a rate along the length into a curve rate.
//
// These are the computations of the path components: the components read
// their control points' positions from the scene and pass them here.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/math.h"

class XCurve {
 public:
  enum class EPivot : int32_t { None = 0, Center = 1, Start = 2, End = 3, Custom = 4, CurveRate = 5 };

  // Arc-length table over the control points. Length is measured along the
  // control polygon, not along the curve, and the conversion is linear
  // between control points.
  class RateConverter {
   public:
    std::vector<float> rates;         // i / (n - 1): the uniform rate of each control point
    std::vector<float> length_rates;  // the part of the polygon's length reached at each control point

    // Fewer than two points leave no table.
    void Init(const std::vector<Engine::Vector3>& points);
    // Without a table the rate is returned unchanged; <= 0 gives 0 and >= 1 gives 1.
    float ConvertToRate(float length_rate) const;
  };

  // The rate at which the pivot object is placed; none for EPivot::None.
  // Custom and CurveRate both use pivot_rate.
  static std::optional<float> PivotRate(EPivot pivot, float pivot_rate);
};

class XSpline : public XCurve {
 public:
  // The uniform Catmull-Rom point at `rate` through the points, the first and
  // last doubled so that rate 0 and 1 give the end points; rates above 1
  // extrapolate the last segment and rates below 0 the first. One point gives
  // that point and none the zero vector.
  static Engine::Vector3 GetPoint(const std::vector<Engine::Vector3>& path_points, float rate);
  // The same over an already padded list `w` (at least four points).
  static Engine::Vector3 GetPoint2(const std::vector<Engine::Vector3>& w, float t);
};

class XBezier : public XCurve {
 public:
  // The Bezier point of degree points - 1 at `rate`; the zero vector for no points.
  static Engine::Vector3 GetBezier(const std::vector<Engine::Vector3>& points, float rate);
};

class XLinear {
 public:
  enum class EPivot : int32_t { None = 0, Center = 1, Start = 2, End = 3, Custom = 4, CurveRate = 5 };

  // start_pos + (end_pos - start_pos) x rate, the rate clamped to [0, 1].
  static Engine::Vector3 GetPos(Engine::Vector3 start_pos, Engine::Vector3 end_pos, float rate);
};
