/*
 * Works out angles, rotations, range and 2D overlap tests, chance rolls and springs from the
 * values passed in, keeping no state of its own. The angle-based cone test converts to the
 * cosine-based one. The springs first turn the frame time into whole milliseconds. SpringDampen
 * then decays a velocity with a closed formula, while the scalar SpringLerp loops once per
 * millisecond; the vector and quaternion versions run that scalar spring from 0 to 1 and use the
 * result as their blend weight.
 */
#include "core/x/x_math.h"

#include <cmath>

#include "platform/engine/random.h"

using Engine::Mathf;

namespace {

// Milliseconds of a frame time capped at one second, rounded halves to even.
// A NaN frame time counts as no time.
int SpringMilliseconds(float deltaTime) {
  // This must come before std::min, which would pass NaN on because comparisons with NaN are
  // false.
  if (std::isnan(deltaTime)) return 0;
  // A frame of 0.0166 s gives 17 steps, while one of 0.0004 s gives 0 and so moves no spring.
  return Mathf::RoundToInt(std::min(deltaTime, 1.0f) * 1000.0f);
}

// The decay over the frame and the distance factor of the decaying velocity.
// A strength of 0 does not decay: the distance is then the full velocity over
// every millisecond (the limit of the formula, which would divide 0 by 0).
void SpringFactors(float strength, float deltaTime, float* total, float* distance) {
  // With strength 5 the factor is 0.995, so over 17 ms total is 0.995^17, about 0.918.
  const float factor = 1.0f - 0.001f * strength;
  const int ms = SpringMilliseconds(deltaTime);
  *total = static_cast<float>(std::pow(static_cast<double>(factor), ms));
  // The distance is the integral of factor^t from 0 to ms, which is (factor^ms - 1) / ln(factor).
  // For strength 5 and 17 ms that is about 16.3, and 0.978 after the 0.06 scale, against 1.02
  // without decay.
  const float log_factor = static_cast<float>(std::log(static_cast<double>(factor)));
  *distance = log_factor == 0.0f ? static_cast<float>(ms) * 0.06f : ((*total - 1.0f) / log_factor) * 0.06f;
}

}  // namespace

float XMath::GetRadianByVector(Vector3 V1, Vector3 V2) {
  // The result lies between 0 and pi and does not tell on which side V2 lies.
  return std::acos(Vector3::Dot(V1.normalized(), V2.normalized()));
}

float XMath::GetRadianByXAxis(Vector3 V1) { return GetRadianByVector(V1, Vector3{1, 0, 0}); }
float XMath::GetRadianByYAxis(Vector3 V1) { return GetRadianByVector(V1, Vector3{0, 1, 0}); }
float XMath::GetRadianByZAxis(Vector3 V1) { return GetRadianByVector(V1, Vector3{0, 0, 1}); }

// A positive angle turns +X toward -Y: (1, 0, 0) by pi/2 gives (0, -1, 0). Dir is a copy, so the
// caller may pass the same variable as OutDir and Dir; the other two rotations allow this too.
void XMath::RotateByZ(Vector3& OutDir, Vector3 Dir, float Rad) {
  const float c = std::cos(Rad), s = std::sin(Rad);
  OutDir = {c * Dir.x + s * Dir.y, c * Dir.y - s * Dir.x, Dir.z};
}

// A positive angle turns +Y toward -Z.
void XMath::RotateByX(Vector3& OutDir, Vector3 Dir, float Rad) {
  const float c = std::cos(Rad), s = std::sin(Rad);
  OutDir = {Dir.x, c * Dir.y + s * Dir.z, c * Dir.z - s * Dir.y};
}

// A positive angle turns +X toward +Z, and +Z toward -X.
void XMath::RotateByY(Vector3& OutDir, Vector3 Dir, float Rad) {
  const float c = std::cos(Rad), s = std::sin(Rad);
  OutDir = {c * Dir.x - s * Dir.z, Dir.y, c * Dir.z + s * Dir.x};
}

bool XMath::IsInRangeByRadian(Vector3 ownerPosition, Vector3 ownerForward, Vector3 targetPosition, float distance,
                              float radian, bool bIgnoreY) {
  // The opening is halved because the test measures from the centre line: a cone of pi/2 reaches
  // pi/4 to either side, a limit of about 0.707.
  return IsInRangeByCos(ownerPosition, ownerForward, targetPosition, distance, std::cos(radian * 0.5f), bIgnoreY);
}

bool XMath::IsInRangeByCos(Vector3 ownerPosition, Vector3 ownerForward, Vector3 targetPosition, float distance,
                           float limit, bool bIgnoreY) {
  Vector3 d = targetPosition - ownerPosition;
  Vector3 f = ownerForward;
  // Flattening comes before both tests, so a height difference neither adds to the distance nor
  // tilts the direction.
  if (bIgnoreY) {
    d.y = 0;
    f.y = 0;
  }
  // Comparing squares avoids a square root. A target exactly at the distance still passes.
  if (d.sqrMagnitude() > distance * distance) return false;
  return limit < Vector3::Dot(f.normalized(), d.normalized());
}

float XMath::GetVectorAngle(Vector3 v1, Vector3 v2) {
  const float angle = Vector3::Angle(v1, v2);
  // The sign of the cross product's y tells the side. From (0, 0, 1) to (1, 0, 0) it is positive
  // and gives 90; to (-1, 0, 0) it is negative and gives 270.
  return Vector3::Cross(v1, v2).y < 0.0f ? 360.0f - angle : angle;
}

float XMath::GetVectorAngleSimple(Vector3 v1, Vector3 v2) { return Vector3::Angle(v1, v2); }

float XMath::GetAngleToTarget(Vector3 srcPosition, Vector3 srcForward, Vector3 target, bool bIgnoreY) {
  Vector3 dir = target - srcPosition;
  Vector3 fwd = srcForward;
  if (bIgnoreY) {
    dir.y = 0;
    fwd.y = 0;
  }
  return Vector3::Angle(fwd, dir);
}

float XMath::AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis) {
  // Taking away the part along the axis leaves both directions in the plane across it, so only the
  // turn around the axis is measured.
  const Vector3 a = dirA - Vector3::Project(dirA, axis);
  const Vector3 b = dirB - Vector3::Project(dirB, axis);
  const float angle = Vector3::Angle(a, b);
  // The angle is positive when a x b points along the axis: around +Y, from (0, 0, 1) to (1, 0, 0)
  // is +90. Reversing the axis flips the sign.
  return Vector3::Dot(Vector3::Cross(a, b), axis) < 0.0f ? -angle : angle;
}

float XMath::GetObjectSqrDist(Vector3 pos1, Vector3 pos2, bool bIgnoreY) {
  Vector3 d = pos1 - pos2;
  if (bIgnoreY) d.y = 0;
  // Compare this with a squared range: points 3 and 4 apart on two axes give 25, not 5.
  return d.sqrMagnitude();
}

float XMath::GetObjectDist(Vector3 pos1, Vector3 pos2, bool bIgnoreY) {
  return std::sqrt(GetObjectSqrDist(pos1, pos2, bIgnoreY));
}

bool XMath::PointInTriangleFor2D(Vector2 point, const std::array<Vector2, 3>& tri) {
  for (size_t i = 0; i < 3; ++i) {
    const Vector2 a = tri[i];
    // The modulo closes the outline by joining the last corner to the first.
    const Vector2 b = tri[(i + 1) % 3];
    // A negative cross product puts the point on the outer side of this edge. For (0,0), (0,1),
    // (1,0) the point (0.25, 0.25) gives 0.25, 0.5 and 0.25, so it is inside; (-1, 0) gives -1 at
    // the first edge.
    if ((point.x - a.x) * (b.y - a.y) - (point.y - a.y) * (b.x - a.x) < 0.0f) return false;
  }
  return true;
}

bool XMath::RectInTriangleFor2D(Vector2 min_rect_pos, Vector2 max_rect_pos, const std::array<Vector2, 3>& tri) {
  const Vector2 corners[4] = {{min_rect_pos.x, min_rect_pos.y},
                              {min_rect_pos.x, max_rect_pos.y},
                              {max_rect_pos.x, max_rect_pos.y},
                              {max_rect_pos.x, min_rect_pos.y}};
  // One corner inside is enough. A triangle lying wholly in the rectangle's interior gives false
  // here and is found by TriangleInRectFor2D.
  for (const Vector2& c : corners) {
    if (PointInTriangleFor2D(c, tri)) return true;
  }
  return false;
}

bool XMath::TriangleInRectFor2D(const std::array<Vector2, 3>& tri, Vector2 min_rect_pos, Vector2 max_rect_pos) {
  for (const Vector2& p : tri) {
    // The borders count as inside. Each min must not exceed its max, or no point can match.
    if (p.x >= min_rect_pos.x && p.x <= max_rect_pos.x && p.y >= min_rect_pos.y && p.y <= max_rect_pos.y) {
      return true;
    }
  }
  return false;
}

bool XMath::CheckPercent(int32_t percent) {
  // A certain success returns without drawing, so it does not advance the shared generator; a
  // percent of 0 or less still draws.
  if (percent >= 100) return true;
  return Engine::Random::Range(0, 100) < percent;
}

bool XMath::CheckRate(float rate) {
  if (rate >= 1.0f) return true;
  // Both certain outcomes skip the draw. A NaN rate passes both checks, draws, and then compares
  // false.
  if (rate <= 0.0f) return false;
  return Engine::Random::value() < rate;
}

float XMath::SpringDampen(float& velocity, float strength, float deltaTime) {
  float total = 0, distance = 0;
  SpringFactors(strength, deltaTime, &total, &distance);
  // The distance needs the velocity from before the decay, so this must precede the update. A
  // velocity of 10 with strength 5 over 17 ms returns about 9.78 and is left at about 9.18.
  const float result = velocity * distance;
  velocity = velocity * total;
  return result;
}

XMath::Vector2 XMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
  float total = 0, distance = 0;
  SpringFactors(strength, deltaTime, &total, &distance);
  const Vector2 result = velocity * distance;
  velocity = velocity * total;
  return result;
}

XMath::Vector3 XMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  float total = 0, distance = 0;
  SpringFactors(strength, deltaTime, &total, &distance);
  const Vector3 result = velocity * distance;
  velocity = velocity * total;
  return result;
}

// Springing from 0 to 1 gives the share of the way covered: about 0.082 for strength 5 over 17 ms.
float XMath::SpringLerp(float strength, float deltaTime) { return SpringLerp(0.0f, 1.0f, strength, deltaTime); }

float XMath::SpringLerp(float from, float to, float strength, float deltaTime) {
  const int ms = SpringMilliseconds(deltaTime);
  if (ms < 1) return from;
  // The clamp prevents overshoot: a strength of 1000 or more reaches the target in the first
  // millisecond, and a negative one does not move.
  const float step = Mathf::Clamp01(strength * 0.001f);
  // Each pass covers a share of the gap that is left. From 0 to 10 with strength 100 the values
  // are 1, 1.9, 2.71. The one-second cap limits this to 1000 passes.
  for (int i = 0; i < ms; ++i) from = from + (to - from) * step;
  return from;
}

XMath::Vector2 XMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
  return Vector2::Lerp(from, to, Mathf::Clamp01(SpringLerp(strength, deltaTime)));
}

XMath::Vector3 XMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
  return Vector3::Lerp(from, to, Mathf::Clamp01(SpringLerp(strength, deltaTime)));
}

XMath::Quaternion XMath::SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime) {
  // The weight already lies between 0 and 1 because the scalar spring clamps its step.
  return Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}
