/*
 * Builds a list of keys with strictly increasing, non-NaN times and interpolates between
 * neighbours; construction and insertion both keep that order, which evaluation needs for its
 * binary search and its division by segment length.
 */
#include "platform/engine/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  // Stability leaves equal times in the order given, so the duplicate check below keeps the first.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (const Keyframe& k : keys) {
    if (std::isnan(k.time)) continue;
    if (!keys_.empty() && keys_.back().time == k.time) continue;
    keys_.push_back(k);
  }
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (std::isnan(key.time)) return -1;
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto placed = keys_.insert(at, key);
  return static_cast<int>(placed - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN too
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment k0.time <= time < k1.time; its length is above 0 as times are distinct.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  // The two early returns leave time strictly inside the curve, so next is neither begin nor end.
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  // Must precede the blend: at s = 0 an infinite tangent times a zero weight gives NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float dt = k1.time - k0.time;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time, so dt rescales them to s. Keys (0, 0) and (2, 4) with flat
  // tangents at time 0.5: s = 0.25, h01 = 0.15625, result 0.625.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace Engine
