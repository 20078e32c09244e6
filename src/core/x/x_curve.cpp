/*
 * Computes points on splines, Bezier curves and straight segments, and places a pivot object on
 * them. The static functions work on plain positions; the component methods read the transforms
 * and pass their positions on. XCurve supplies the cache, the length table and the pivot step, and
 * its subclasses supply the GetPos that Pivot calls. XLinear is not an XCurve but uses the same
 * pivot rule.
 */
#include "core/x/x_curve.h"

#include <cmath>

#include "platform/engine/template.h"

using Engine::Vector3;

namespace {
// The curves a scene template draws: their control points and pivot.
const bool kCurveTemplatesRegistered = [] {
  Engine::TemplateTypes::Register<XCurve>("XCurve")
      .Field("point_list", &XCurve::point_list)
      .Field("pivot_point", &XCurve::pivot_point)
      .Field("pivot_rate", &XCurve::pivot_rate);
  Engine::TemplateTypes::Register<XSpline>("XSpline").Inherits<XCurve>();
  Engine::TemplateTypes::Register<XBezier>("XBezier").Inherits<XCurve>();
  Engine::TemplateTypes::Register<XLinear>("XLinear")
      .Field("start", &XLinear::start)
      .Field("end", &XLinear::end)
      .Field("pivot_point", &XLinear::pivot_point)
      .Field("pivot_rate", &XLinear::pivot_rate);
  return true;
}();
}  // namespace

// Points at 0, 1 and 4 on a line give rates 0, 0.5, 1 and length_rates 0, 0.25, 1. The total
// length is summed first because each entry is a share of it.
void XCurve::RateConverter::Init(const std::vector<Vector3>& points) {
  rates.clear();
  length_rates.clear();
  const size_t n = points.size();
  if (n < 2) return;
  rates.resize(n);
  length_rates.resize(n);
  const float step = 1.0f / static_cast<float>(n - 1);
  float length = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    rates[i] = step * static_cast<float>(i);
    if (i > 0) length += Vector3::Distance(points[i - 1], points[i]);
  }
  length_rates[0] = 0.0f;
  for (size_t i = 1; i + 1 < n; ++i) {
    length_rates[i] = length_rates[i - 1] + Vector3::Distance(points[i - 1], points[i]) / length;
  }
  // Set outright, since the rounded sum could end just below 1 and leave a rate under 1 without a
  // segment in ConvertToRate.
  length_rates[n - 1] = 1.0f;
}

float XCurve::RateConverter::ConvertToRate(float length_rate) const {
  if (rates.empty() || length_rates.size() != rates.size()) return length_rate;
  if (length_rate <= 0.0f) return 0.0f;
  if (length_rate >= 1.0f) return 1.0f;
  for (size_t i = 1; i < length_rates.size(); ++i) {
    // The first entry above length_rate ends its segment. The entry before it is not above
    // length_rate, so the divisor is positive and segments of no length are passed over. With the
    // table 0, 0.25, 1, a length rate of 0.625 gives 0.5 + 0.375 / 0.75 * 0.5 = 0.75.
    if (length_rate < length_rates[i]) {
      return rates[i - 1] + (length_rate - length_rates[i - 1]) / (length_rates[i] - length_rates[i - 1]) *
                                (rates[i] - rates[i - 1]);
    }
  }
  // A NaN rate fails every comparison above and ends here.
  return 0.0f;
}

std::optional<float> XCurve::PivotRate(EPivot pivot, float pivot_rate) {
  switch (pivot) {
    case EPivot::Center:
      return 0.5f;
    case EPivot::Start:
      return 0.0f;
    case EPivot::End:
      return 1.0f;
    case EPivot::Custom:
    case EPivot::CurveRate:
      return pivot_rate;
    case EPivot::None:
      break;
  }
  return std::nullopt;
}

Vector3 XSpline::GetPoint(const std::vector<Vector3>& path_points, float rate) {
  if (path_points.empty()) return Vector3{};
  if (path_points.size() == 1) return path_points[0];
  std::vector<Vector3> w;
  w.reserve(path_points.size() + 2);
  w.push_back(path_points.front());
  w.insert(w.end(), path_points.begin(), path_points.end());
  w.push_back(path_points.back());
  return GetPoint2(w, rate);
}

// Each segment runs from w[k + 1] to w[k + 2], with the outer two points shaping its ends, so m
// points make m - 3 segments. With m = 5 and t = 0.75, u is 1.5: segment 1, halfway along.
Vector3 XSpline::GetPoint2(const std::vector<Vector3>& w, float t) {
  if (w.size() < 4) return w.empty() ? Vector3{} : w.front();
  const int m = static_cast<int>(w.size());
  const float u = static_cast<float>(m - 3) * t;
  // The segment index stays in the list: rates beyond either end extrapolate
  // the end segment (a NaN rate gives a NaN point).
  const double last = m - 4;
  const double fl = std::floor(static_cast<double>(u));
  // The limit is applied before the cast so that a huge rate cannot overflow the int, and the
  // negated test sends NaN to segment 0. At t = 1 with m = 5, k stays 1 and s becomes 1, the end
  // of the last segment.
  const int k = !(fl > 0.0) ? 0 : static_cast<int>(std::min(fl, last));
  const float s = u - static_cast<float>(k);
  const Vector3& p0 = w[static_cast<size_t>(k)];
  const Vector3& p1 = w[static_cast<size_t>(k) + 1];
  const Vector3& p2 = w[static_cast<size_t>(k) + 2];
  const Vector3& p3 = w[static_cast<size_t>(k) + 3];
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The sum is p1 at s = 0 and p2 at s = 1, so neighbouring segments meet at the control points.
  return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
         0.5f;
}

Vector3 XBezier::GetBezier(const std::vector<Vector3>& points, float rate) {
  Vector3 result;
  if (points.empty()) return result;
  const int n = static_cast<int>(points.size()) - 1;
  // C(n, i) built up term by term, so long curves do not overflow a factorial.
  double binomial = 1.0;
  for (int i = 0; i <= n; ++i) {
    // For n = 3 this runs 1, 3, 3, 1.
    if (i > 0) binomial = binomial * (n - i + 1) / i;
    // std::pow(0, 0) is 1, so rate 0 gives exactly the first point and rate 1 the last.
    const float weight = static_cast<float>(binomial) * static_cast<float>(std::pow(1.0f - rate, n - i)) *
                         static_cast<float>(std::pow(rate, i));
    result += points[static_cast<size_t>(i)] * weight;
  }
  return result;
}

Vector3 XLinear::GetPos(Vector3 start_pos, Vector3 end_pos, float rate) {
  return Vector3::Lerp(start_pos, end_pos, rate);
}

// ---- components ----

std::vector<Vector3> XCurve::GetPathPoints(const std::vector<Engine::Ref<Engine::Transform>>& point_list, bool local) {
  std::vector<Vector3> out;
  out.reserve(point_list.size());
  for (const auto& t : point_list) {
    Engine::Transform* tr = t.Get();
    // A missing transform still takes its place in the list, which keeps the number of points and
    // the rates of the others unchanged.
    out.push_back(tr == nullptr ? Vector3() : (local ? tr->localPosition() : tr->position()));
  }
  return out;
}

// The call that fills the cache decides whether it holds local or world positions; later calls do
// not look at local_position until ClearPathPoints.
void XCurve::EnsurePathPoints(bool local_position) {
  if (path_points) return;
  path_points = GetPathPoints(point_list, local_position);
  rate_converter.Init(*path_points);
}

void XCurve::ClearPathPoints() { path_points.reset(); }

void XCurve::Pivot() {
  const std::optional<float> rate = PivotRate(pivot, pivot_rate);
  Engine::Transform* target = pivot_point.Get();
  if (!rate || target == nullptr) return;
  target->position(GetPos(*rate, false, false));
}

void XCurve::OnValidate() {
  // Clamped first, because Pivot reads pivot_rate.
  pivot_rate = Engine::Mathf::Clamp01(pivot_rate);
  Pivot();
}

Vector3 XSpline::GetPos(float rate, bool local_position, bool is_lenght_rate) {
  EnsurePathPoints(local_position);
  if (is_lenght_rate) rate = rate_converter.ConvertToRate(rate);
  return GetPoint(*path_points, rate);
}

// A length rate is converted with the table from when the cache was filled, while the curve point
// comes from positions read now.
Vector3 XBezier::GetPos(float rate, bool local_position, bool is_lenght_rate) {
  if (is_lenght_rate) {
    EnsurePathPoints(local_position);
    rate = rate_converter.ConvertToRate(rate);
  }
  return GetBezier(GetPathPoints(point_list, local_position), rate);
}

Vector3 XLinear::GetPos(float rate) {
  is_init = true;
  if (Engine::Transform* s = start.Get()) start_pos = s->position();
  if (Engine::Transform* e = end.Get()) end_pos = e->position();
  return GetPos(start_pos, end_pos, Engine::Mathf::Clamp01(rate));
}

// The cast relies on both EPivot enumerations having the same numbers, so a change to one must be
// made in the other.
void XLinear::Pivot() {
  const std::optional<float> rate = XCurve::PivotRate(static_cast<XCurve::EPivot>(pivot), pivot_rate);
  Engine::Transform* target = pivot_point.Get();
  if (!rate || target == nullptr) return;
  target->position(GetPos(*rate));
}

void XLinear::OnValidate() {
  pivot_rate = Engine::Mathf::Clamp01(pivot_rate);
  Pivot();
}

// Only local values are set, so the object still follows its parent.
void XLockTransform::Lock() {
  Engine::Transform* t = transform().Get();
  if (t == nullptr) return;
  t->localPosition(Vector3());
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Vector3(1, 1, 1));
}
