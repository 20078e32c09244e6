#pragma once
// The engine's 4x4 float matrix: column vectors (a point p maps to M x p), kept
// column by column, so element i of the sixteen is row i % 4 of column i / 4.
// Projections follow the engine's convention: camera space looks down -z and
// clip space runs from -1 to 1 in x, y and z.
#include <cmath>

#include "platform/engine/math.h"

namespace Engine {

struct Matrix4x4 {
  float m[16] = {};  // column by column

  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 identity() {
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
    return r;
  }

  float& operator()(int row, int col) { return m[col * 4 + row]; }
  float operator()(int row, int col) const { return m[col * 4 + row]; }
  float& operator[](int index) { return m[index]; }
  float operator[](int index) const { return m[index]; }

  Matrix4x4 operator*(const Matrix4x4& b) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        float s = 0.0f;
        for (int k = 0; k < 4; ++k) s += (*this)(row, k) * b(k, col);
        r(row, col) = s;
      }
    }
    return r;
  }
  Vector4 operator*(Vector4 v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int row = 0; row < 4; ++row) {
      out[row] = (*this)(row, 0) * in[0] + (*this)(row, 1) * in[1] + (*this)(row, 2) * in[2] + (*this)(row, 3) * in[3];
    }
    return {out[0], out[1], out[2], out[3]};
  }
  // A point, divided by its w.
  Vector3 MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
  }
  // A point through the affine part only.
  Vector3 MultiplyPoint3x4(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    return {r.x, r.y, r.z};
  }
  Vector3 MultiplyVector(Vector3 v) const {
    const Vector4 r = *this * Vector4{v.x, v.y, v.z, 0.0f};
    return {r.x, r.y, r.z};
  }

  // The inverse; the zero matrix when there is none.
  Matrix4x4 inverse() const;

  static Matrix4x4 Translate(Vector3 t) {
    Matrix4x4 r = identity();
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
  }
  static Matrix4x4 Scale(Vector3 s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    r(3, 3) = 1.0f;
    return r;
  }
  static Matrix4x4 Rotate(Quaternion q);
  // Translation x rotation x scale.
  static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s) { return Translate(pos) * Rotate(q) * Scale(s); }
  // Vertical field of view in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  bool operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
      if (m[i] != o.m[i]) return false;
    }
    return true;
  }
};

}  // namespace Engine
