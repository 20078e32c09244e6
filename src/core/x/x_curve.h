#pragma once
// Paths that give a position for a rate from 0 to 1: the Catmull-Rom spline
// and the Bezier curve over control points, the straight segment, and the
// arc-length table that turns a rate along the length into a curve rate.
//
// The components hold their control points as transforms in the scene. A
// curve caches its control points' positions (`path_points`) and the
// arc-length table on first use and keeps them: moving a control point later
// changes nothing until ClearPathPoints. The Bezier curve without a length
// rate reads its points' positions on every call. Pivot places the pivot
// object on the path. The editor's marker drawing and edit hooks do not exist
// here (there is no editor); OnValidate is the edit hook's behaviour for
// callers that change the settings by code.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

class XCurve : public Engine::Component {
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

  std::vector<Engine::Ref<Engine::Transform>> point_list;
  bool draw_line = true;
  float draw_rate = 1.0f;
  Engine::Color draw_color_pivot{1, 0, 0, 1};
  Engine::Color draw_color_point{1, 0.92156863f, 0.015686275f, 1};
  EPivot pivot = EPivot::None;
  Engine::Ref<Engine::Transform> pivot_point;
  float pivot_rate = 0.0f;
  std::optional<std::vector<Engine::Vector3>> path_points;
  RateConverter rate_converter;

  // The position at `rate`; with is_lenght_rate the rate is a part of the
  // control polygon's length.
  virtual Engine::Vector3 GetPos(float rate, bool local_position, bool is_lenght_rate) = 0;
  // Each control point's local or world position, in list order; a freed
  // transform counts as the origin.
  static std::vector<Engine::Vector3> GetPathPoints(const std::vector<Engine::Ref<Engine::Transform>>& point_list,
                                                    bool local);
  // Places pivot_point's world position at GetPos(rate, false, false) for the
  // pivot's rate; nothing for EPivot::None or without a pivot object.
  void Pivot();
  // Keeps pivot_rate in [0, 1] and places the pivot.
  void OnValidate();
  // Forgets the cached positions; the next GetPos reads the control points again.
  void ClearPathPoints();

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(point_list);
    v(pivot_point);
  }

 protected:
  // Fills path_points and the table when not set yet.
  void EnsurePathPoints(bool local_position);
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

  // Over the cached positions (filled on first use from point_list).
  Engine::Vector3 GetPos(float rate, bool local_position, bool is_lenght_rate) override;
};

class XBezier : public XCurve {
 public:
  // The Bezier point of degree points - 1 at `rate`; the zero vector for no points.
  static Engine::Vector3 GetBezier(const std::vector<Engine::Vector3>& points, float rate);

  // With is_lenght_rate the cache fills the table only; the curve itself is
  // always evaluated on the control points' current positions.
  Engine::Vector3 GetPos(float rate, bool local_position, bool is_lenght_rate) override;
};

class XLinear : public Engine::Component {
 public:
  enum class EPivot : int32_t { None = 0, Center = 1, Start = 2, End = 3, Custom = 4, CurveRate = 5 };

  // start_pos + (end_pos - start_pos) x rate, the rate clamped to [0, 1].
  static Engine::Vector3 GetPos(Engine::Vector3 start_pos, Engine::Vector3 end_pos, float rate);

  Engine::Ref<Engine::Transform> start;
  Engine::Ref<Engine::Transform> end;
  bool draw_line = true;
  Engine::Color draw_color_line{0, 1, 0, 1};
  Engine::Color draw_color_point{0, 1, 0, 1};
  bool is_init = false;
  Engine::Vector3 start_pos;
  Engine::Vector3 end_pos;
  EPivot pivot = EPivot::None;
  Engine::Ref<Engine::Transform> pivot_point;
  float pivot_rate = 0.0f;

  // Reads both ends' current world positions into start_pos and end_pos and
  // returns the point at `rate` (clamped to [0, 1]). A freed end keeps its last
  // read position.
  Engine::Vector3 GetPos(float rate);
  void Pivot();
  void OnValidate();

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(start);
    v(end);
    v(pivot_point);
  }
};

// Holds its object at the parent's origin: local position zero, rotation
// identity, scale one. The editor applied this on every redraw; here Lock
// does it, and the component applies it when it wakes.
class XLockTransform : public Engine::Component {
 public:
  void Lock();

 protected:
  void Awake() override { Lock(); }
};
