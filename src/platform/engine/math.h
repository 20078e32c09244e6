/*
 * Supplies the scalar, vector, rotation, colour and rectangle arithmetic that matrices, meshes and
 * property blocks build on. The types are small values with no mutable shared state; operators
 * return new values, except the compound assignments, which change their left side. Interpolation
 * goes through Mathf, which clamps the fraction unless the name says Unclamped. Normalising
 * catches near-zero lengths before dividing, giving a zero vector or the identity rotation.
 * Quaternions are built from degrees, chained with `*` and applied to a Vector3 with `*`, and the
 * rotation formulas expect unit length.
 */
#pragma once
// Value types of the engine's maths: vectors, rotations, colours, rectangles.
// Floats, as the engine keeps them; angles in degrees where the engine uses degrees.
#include <algorithm>
#include <cmath>

namespace Engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest normal float, far below the spacing of floats near 1, so adding it to an ordinary
  // number changes nothing. It serves as a floor for near-zero tests, not as a general tolerance.
  static constexpr float Epsilon = 1.17549435e-38f;
  // A NaN fails both comparisons and comes back unchanged, so clamping does not remove it.
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // The a != b test avoids dividing by zero for an empty range. A descending range works too: a =
  // 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  // Equal within a relative tolerance, as the engine compares floats.
  static bool Approximately(float a, float b) {
    // The tolerance scales with the larger value: around 1000 it is 0.001. The second term keeps
    // it above zero, so that 0 equals 0 under the strict comparison; 0 and 1e-6 still differ, as
    // their tolerance is 1e-12.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  // Using floor rather than fmod brings negative input into the range as well: t = -30 with length
  // 360 gives -30 + 360 = 330. The clamp catches rounding that lands just outside. `length` must
  // be positive.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // The signed shortest turn from `current` to `target`, above -180 and up to 180. From 350 to 10
  // the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  // Zero counts as positive, so the result is never 0.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }  // halves to even
  // The floor matters for negative values, since a bare cast truncates towards zero: -1.5 gives -2
  // here, not -1.
  static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
};

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // A vector too short to have a reliable direction becomes zero instead of being divided by a
    // tiny length, so callers cannot assume that the result has length 1.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Equality within the engine's tolerance (squared distance below 1e-10).
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  bool operator!=(Vector2 o) const { return !(*this == o); }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0. The way back is
  // explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  explicit operator Vector2() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and the order sets the sign: right x up gives forward, while up
  // x right gives its opposite.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // The unsigned angle in degrees (0 to 180); 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    // One root of the product of squared lengths equals the product of the two lengths, so neither
    // vector has to be normalised first.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // The projection of `vector` on the line of `onNormal`; zero for a zero normal.
  static Vector3 Project(Vector3 vector, Vector3 onNormal) {
    // Dividing by the squared length lets `onNormal` have any length: (3, 4, 0) on (2, 0, 0) has d
    // = 6 and sqr = 4, so x = 2 * 6 / 4 = 3.
    const float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return {};
    const float d = Dot(vector, onNormal);
    return {onNormal.x * d / sqr, onNormal.y * d / sqr, onNormal.z * d / sqr};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returning the target itself ends the motion exactly there, without overshoot: steps of 3
    // towards 10 give 3, 6, 9, 10. The zero test also prevents a division by zero when maxDelta is
    // negative.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Tolerant like Vector2's equality: points less than 1e-5 apart are equal. This is not
  // transitive, since a chain of equal neighbours can have unequal ends.
  bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  bool operator!=(Vector3 o) const { return !(*this == o); }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  // The same squared tolerance, taken over all four components together.
  bool operator==(Vector4 o) const {
    Vector4 d = *this - o;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
  }
};

struct Quaternion {
  // The default is the identity rotation, not four zeros.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // Rotation by Euler angles in degrees, applied z, then x, then y (the engine's order).
  static Quaternion Euler(float ex, float ey, float ez) {
    // A quaternion holds the sine and cosine of half the angle, hence the 0.5 after the conversion
    // to radians.
    float cx = std::cos(ex * Mathf::Deg2Rad * 0.5f), sx = std::sin(ex * Mathf::Deg2Rad * 0.5f);
    float cy = std::cos(ey * Mathf::Deg2Rad * 0.5f), sy = std::sin(ey * Mathf::Deg2Rad * 0.5f);
    float cz = std::cos(ez * Mathf::Deg2Rad * 0.5f), sz = std::sin(ez * Mathf::Deg2Rad * 0.5f);
    Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    // The rightmost factor acts first, so this product fixes the order of the axes, and
    // eulerAngles is derived from the same order. Changing one requires changing the other.
    return qy * qx * qz;
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    // Normalised here, so the caller's axis may have any length that is not nearly zero.
    Vector3 n = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const {
    // The sine of the x angle, read from the rotation's matrix terms; this holds for a unit
    // quaternion.
    float sinx = 2.0f * (w * x - y * z);
    float ax;
    float ay;
    float az;
    // Near x = 90 or -90 degrees the y and z turns share one axis and cannot be told apart. Within
    // about 0.26 degrees of that, x snaps to 90, y takes the whole remaining turn and z is 0.
    if (std::fabs(sinx) >= 0.99999f) {
      ax = std::copysign(90.0f, sinx);
      ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
      az = 0.0f;
    } else {
      ax = std::asin(sinx) * Mathf::Rad2Deg;
      ay = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
      az = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    auto wrap = [](float a) {
      a = std::fmod(a, 360.0f);
      if (a < 0) a += 360.0f;
      // A tiny negative angle would otherwise come out as nearly 360, or round to 360 itself; it
      // is reported as 0. An x angle of -90 becomes 270.
      if (a >= 360.0f - 1e-4f) a = 0.0f;
      return a;
    };
    return {wrap(ax), wrap(ay), wrap(az)};
  }
  Quaternion Inverse() const {
    float n = x * x + y * y + z * z + w * w;
    if (n <= 0) return identity();
    // The conjugate divided by the squared length, which undoes the rotation even when the
    // quaternion is not of unit length.
    return {-x / n, -y / n, -z / n, w / n};
  }
  static Quaternion Inverse(Quaternion q) { return q.Inverse(); }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Unit length; the identity for a (nearly) zero quaternion.
  Quaternion normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    if (m < Mathf::Epsilon) return identity();
    return {x / m, y / m, z / m, w / m};
  }
  // Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // A quaternion and its negation are the same rotation. A negative dot means that `b` lies on
    // the far side, so flipping it makes the blend take the shorter way.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    return Quaternion{a.x * u + b.x * sign * t, a.y * u + b.y * sign * t, a.z * u + b.z * sign * t,
                      a.w * u + b.w * sign * t}
        .normalized();
  }
  // Spherical interpolation along the shorter arc, t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cos_half = Dot(a, b);
    float sign = 1.0f;
    if (cos_half < 0.0f) {
      cos_half = -cos_half;
      sign = -1.0f;
    }
    if (cos_half > 0.9995f) return LerpUnclamped(a, b, t);  // nearly equal: the chord is the arc
    // The angle between the two quaternions, which is half the rotation between them. For 0 and 90
    // degrees about one axis it is 45 degrees, and t = 0.5 gives both weights sin 22.5 / sin 45,
    // about 0.541. The early return above keeps the sine away from zero.
    const float half = std::acos(Mathf::Clamp(cos_half, -1.0f, 1.0f));
    const float sin_half = std::sin(half);
    const float wa = std::sin((1.0f - t) * half) / sin_half;
    const float wb = std::sin(t * half) / sin_half * sign;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
  }
  // Composition: `a * b` rotates by `b` first and then by `a`, so swapping the factors generally
  // changes the result.
  Quaternion operator*(Quaternion b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  // Rotates with two cross products instead of a full q v q^-1 product, which is valid for unit
  // length. Forward turned by 90 degrees about y becomes right.
  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // For unit quaternions the dot is the cosine of half the angle between them, so rotations within
  // about 0.16 degrees are equal.
  bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
  bool operator!=(Quaternion o) const { return !(*this == o); }
};

struct Color {
  // Opaque black by default; clear() differs from it in alpha.
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Tints channel by channel, alpha included, without clamping: values above 1 are kept.
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Exact, unlike the vectors' equality, so colours reached by different arithmetic may differ.
  bool operator==(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  // The lower edges are inside and the upper ones outside, so of two rectangles sharing an edge
  // one claims a point on it. A 10 by 10 rectangle at the origin holds (0, 0) but not (10, 5); one
  // without area holds nothing.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool operator==(Rect o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

}  // namespace Engine
