#pragma once
// A ray (an origin and a unit direction) and a plane it can cross: what a
// pointer's line of sight through a camera is tested against.
#include "platform/engine/math.h"

namespace Engine {

struct Ray {
  Ray() = default;
  // The direction is kept normalised (a zero direction stays zero).
  Ray(Vector3 origin, Vector3 direction);

  Vector3 origin{};
  Vector3 direction{0, 0, 1};

  // The point `distance` along the ray.
  Vector3 GetPoint(float distance) const;
};

// A plane as a unit normal and the distance from the origin along it
// (points p with Dot(normal, p) + distance = 0).
struct Plane {
  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  // The plane through three points, its normal by the left-hand rule
  // (Cross(b - a, c - a)); three points on one line give a zero normal.
  Plane(Vector3 a, Vector3 b, Vector3 c);

  Vector3 normal{0, 0, 1};
  float distance = 0;

  float GetDistanceToPoint(Vector3 point) const;
  // Where the ray crosses the plane: true with `enter` the distance along the
  // ray when it crosses in front of its origin; false for a ray parallel to
  // the plane (enter 0) or one that crosses behind it (enter negative).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace Engine
