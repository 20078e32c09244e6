#pragma once
// The X framework's geometry toolbox: angles, rotations about an axis, cone and
// distance tests, 2D triangle tests, percentage rolls, and the frame-rate
// independent springs that the camera glides use.
//
// Functions that read a scene object's placement take its position and forward
// direction as values.
#include <array>
#include <cstdint>

#include "platform/engine/math.h"

class XMath {
 public:
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;
  using Quaternion = Engine::Quaternion;

  // The arc cosine of the dot product of the normalised vectors, in radians; the
  // dot product is not clamped, so rounding beyond +-1 gives NaN.
  static float GetRadianByVector(Vector3 V1, Vector3 V2);
  static float GetRadianByXAxis(Vector3 V1);
  static float GetRadianByYAxis(Vector3 V1);
  static float GetRadianByZAxis(Vector3 V1);

  static void RotateByZ(Vector3& OutDir, Vector3 Dir, float Rad);
  static void RotateByX(Vector3& OutDir, Vector3 Dir, float Rad);
  static void RotateByY(Vector3& OutDir, Vector3 Dir, float Rad);

  // Whether the target is within `distance` and inside the cone of full opening
  // `radian` around the owner's forward direction.
  static bool IsInRangeByRadian(Vector3 ownerPosition, Vector3 ownerForward, Vector3 targetPosition, float distance,
                                float radian, bool bIgnoreY);
  // The same with `limit`, the cosine of half the cone's opening (strictly inside).
  static bool IsInRangeByCos(Vector3 ownerPosition, Vector3 ownerForward, Vector3 targetPosition, float distance,
                             float limit, bool bIgnoreY);

  // The angle of v1 and v2 in degrees, as 360 minus it when v1 x v2 points down (0 to 360).
  static float GetVectorAngle(Vector3 v1, Vector3 v2);
  static float GetVectorAngleSimple(Vector3 v1, Vector3 v2);
  static float GetAngleToTarget(Vector3 srcPosition, Vector3 srcForward, Vector3 target, bool bIgnoreY);
  // The signed angle from dirA to dirB seen around `axis`.
  static float AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis);

  static float GetObjectSqrDist(Vector3 pos1, Vector3 pos2, bool bIgnoreY);
  static float GetObjectDist(Vector3 pos1, Vector3 pos2, bool bIgnoreY);

  // Points on an edge count as inside; the triangle must run clockwise (y up).
  static bool PointInTriangleFor2D(Vector2 point, const std::array<Vector2, 3>& tri);
  static bool RectInTriangleFor2D(Vector2 min_rect_pos, Vector2 max_rect_pos, const std::array<Vector2, 3>& tri);
  static bool TriangleInRectFor2D(const std::array<Vector2, 3>& tri, Vector2 min_rect_pos, Vector2 max_rect_pos);

  // Rolls on the engine's shared random generator.
  static bool CheckPercent(int32_t percent);
  static bool CheckRate(float rate);

  // Decays `velocity` by (1 - 0.001 x strength) per millisecond of deltaTime
  // (capped at one second) and returns the distance travelled meanwhile, x 0.06.
  static float SpringDampen(float& velocity, float strength, float deltaTime);
  static Vector2 SpringDampen(Vector2& velocity, float strength, float deltaTime);
  static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);

  // One step of strength x 0.001 toward the target per millisecond of deltaTime
  // (capped at one second).
  static float SpringLerp(float strength, float deltaTime);
  static float SpringLerp(float from, float to, float strength, float deltaTime);
  static Vector2 SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime);
  static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
  static Quaternion SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime);
};
