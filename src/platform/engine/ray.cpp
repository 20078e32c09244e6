/*
 * Builds rays and planes with normalised directions, which lets dot products serve as distances.
 */
#include "platform/engine/ray.h"

#include <cmath>

namespace Engine {

Ray::Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}

Vector3 Ray::GetPoint(float d) const { return origin + direction * d; }

// normal is declared before distance, so it is ready when distance is computed from it.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

float Plane::GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

// With normal (0, 1, 0) and distance 0, a ray from (0, 5, 0) pointing down has along -1 and from
// -5, so enter is 5.
bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction, normal);
  const float from = -Vector3::Dot(ray.origin, normal) - distance;
  if (std::abs(along) < 1e-6f) {
    enter = 0;
    return false;
  }
  enter = from / along;
  return enter > 0;
}

}  // namespace Engine
