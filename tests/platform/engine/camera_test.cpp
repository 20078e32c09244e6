/*
 * Checks the matrix, camera, ray and plane arithmetic against values worked out by hand and
 * against round trips from world to screen and back. The cameras are plain local objects, with no
 * scene and no frame loop. Points go from world space to a viewport running from 0 to 1 and on to
 * pixels, with z carrying the depth throughout. That depth is what lets a screen point be turned
 * back into one world point.
 */
#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/matrix4x4.h"
#include "platform/engine/ray.h"

namespace {

using Engine::Camera;
using Engine::Plane;
using Engine::Ray;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

// Compares each component on its own. Failures are reported at these lines and not at the caller,
// so the text passed in is what names the case.
void ExpectNear(Vector3 a, Vector3 b, const char* what, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(Matrix4x4Test, InverseAndPoints) {
  // Turn, shift and uneven scale are combined, so an inverse that merely transposed the rotation
  // part would fail.
  const Matrix4x4 trs = Matrix4x4::TRS({3, -2, 7}, Quaternion::Euler(10, 40, -25), {2, 1, 0.5f});
  const Matrix4x4 id = trs * trs.inverse();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1.0f : 0.0f, 1e-5f) << r << c;
  }
  ExpectNear(Matrix4x4::Translate({1, 2, 3}).MultiplyPoint({1, 1, 1}), {2, 3, 4}, "translate");
  ExpectNear(Matrix4x4::Translate({1, 2, 3}).MultiplyVector({1, 1, 1}), {1, 1, 1}, "vectors ignore translation");
  ExpectNear(Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)).MultiplyVector({0, 0, 1}), {1, 0, 0}, "rotate");
  // A scale of zero on y can't be undone, and the result is the zero matrix, not infinities or
  // NaN.
  EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse() == Matrix4x4::zero());  // singular
  EXPECT_EQ(Matrix4x4::identity()[5], 1.0f);  // element 5 is row 1 of column 1
  Matrix4x4 m;
  // Elements are stored column by column: row 2 of column 1 is index 2 + 1 * 4 = 6.
  m(2, 1) = 9.0f;
  EXPECT_EQ(m[6], 9.0f);
}

TEST(CameraTest, PerspectiveConversions) {
  Camera cam;
  cam.fieldOfView = 90.0f;  // tan(45) = 1: the view's half height equals the distance
  EXPECT_FLOAT_EQ(cam.aspect(), 1280.0f / 720.0f);
  ExpectNear(cam.WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10}, "centre");
  ExpectNear(cam.WorldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10}, "top edge");
  // The half width is the half height times the aspect, so at distance 10 the right edge lies at
  // 10 * aspect.
  ExpectNear(cam.WorldToViewportPoint({10 * cam.aspect(), 0, 10}), {1.0f, 0.5f, 10}, "right edge");
  // Pixel rows count upward from the bottom, so the lowest visible point has y = 0.
  ExpectNear(cam.WorldToScreenPoint({0, -10, 10}), {640, 0, 10}, "bottom of the screen");
  // Row 720 is the top edge, and at depth 20 the half height is also 20, which gives y = 20.
  ExpectNear(cam.ScreenToWorldPoint({640, 720, 20}), {0, 20, 20}, "screen to world");
}

TEST(CameraTest, RoundTripsForPlacedCamerasOfBothProjections) {
  for (bool ortho : {false, true}) {
    Camera cam;
    cam.orthographic = ortho;
    cam.orthographicSize = 8.0f;
    cam.position = {5, 12, -30};
    cam.rotation = Quaternion::Euler(25, -40, 5);
    // The view covers the middle half of the screen, so the way back has to remove both the offset
    // and the narrower width.
    cam.rect = {0.25f, 0.0f, 0.5f, 1.0f};
    for (const Vector3& p : {Vector3{0, 0, 0}, Vector3{10, -3, 4}, Vector3{-7, 20, 15}}) {
      const Vector3 screen = cam.WorldToScreenPoint(p);
      ExpectNear(cam.ScreenToWorldPoint(screen), p, ortho ? "orthographic" : "perspective", 2e-3f);
    }
    // The z of a viewport point is the distance along the forward direction.
    const Vector3 ahead = cam.position + cam.forward() * 12.0f;
    ExpectNear(cam.WorldToViewportPoint(ahead), {0.5f, 0.5f, 12.0f}, "ahead");
  }
}

TEST(CameraTest, OrthographicViewportAndFixedValues) {
  Camera cam;
  cam.orthographic = true;
  cam.orthographicSize = 5.0f;
  cam.position = {0, 0, -10};
  cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half of the screen
  EXPECT_FLOAT_EQ(cam.aspect(), 640.0f / 720.0f);
  EXPECT_EQ(cam.pixelWidth(), 640);
  // The orthographic size is half the view's height, so y = 5 touches the top edge. The depth is
  // 10 because the camera stands at z = -10.
  ExpectNear(cam.WorldToViewportPoint({0, 5, 0}), {0.5f, 1.0f, 10}, "top");
  // The right half begins at pixel 640 and is 640 wide, so its centre is 640 + 320 = 960.
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {960, 360, 10}, "centre of the right half");
  ExpectNear(cam.ScreenToViewportPoint({640, 0, 3}), {0, 0, 3}, "viewport corner");

  cam.SetAspect(2.0f);
  EXPECT_EQ(cam.aspect(), 2.0f);
  // A fixed aspect overrides the one from the view's rectangle until it is reset.
  cam.ResetAspect();
  EXPECT_FLOAT_EQ(cam.aspect(), 640.0f / 720.0f);

  const Matrix4x4 custom = Matrix4x4::Perspective(30, 1, 1, 100);
  cam.SetProjectionMatrix(custom);
  cam.orthographic = false;
  EXPECT_TRUE(cam.projectionMatrix() == custom);  // a fixed matrix stays until reset
  cam.ResetProjectionMatrix();
  // With the fixed matrix gone, the projection follows the camera's current settings again,
  // including the switch to perspective made while it was in force.
  EXPECT_TRUE(cam.projectionMatrix() == Matrix4x4::Perspective(60, cam.aspect(), 0.3f, 1000));
}

TEST(CameraTest, AScreenPointsRayRunsThroughEveryWorldPointSeenThere) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera cam;
    cam.orthographic = ortho;
    cam.position = {5, 12, -30};
    cam.rotation = Quaternion::Euler(25, -40, 5);
    for (const Vector3& p : {Vector3{0, 0, 0}, Vector3{10, -3, 4}}) {
      const Vector3 screen = cam.WorldToScreenPoint(p);
      const Ray ray = cam.ScreenPointToRay({screen.x, screen.y, 123});  // the z plays no part
      EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
      // The ray starts on the near plane and reaches the point ahead of it.
      EXPECT_NEAR(Vector3::Dot(ray.origin - cam.position, cam.forward()), cam.nearClipPlane, 1e-3f);
      // The direction has length 1, so this dot product is the distance along the ray to the place
      // nearest p. The ray passes through p only if GetPoint at that distance gives p back.
      const float along = Vector3::Dot(p - ray.origin, ray.direction);
      EXPECT_GT(along, 0);
      ExpectNear(ray.GetPoint(along), p, "on the ray", 5e-3f);
    }
  }
}

TEST(RayTest, APlaneIsCrossedInFrontOfTheRayOnly) {
  // The plane z = 5 through three of its points, and through a point and a normal.
  const Plane byPoints({0, 0, 5}, {0, 1, 5}, {1, 1, 5});
  // The normal comes first, then a point, and the normal's length of 2 must be scaled to 1.
  const Plane byNormal({0, 0, 2}, {3, 3, 5});
  for (const Plane& plane : {byPoints, byNormal}) {
    // The sign is left open because the order of three points decides which way their normal
    // faces.
    EXPECT_NEAR(std::abs(plane.normal.z), 1.0f, 1e-6f);
    EXPECT_NEAR(plane.GetDistanceToPoint({7, -2, 5}), 0.0f, 1e-5f);
    float enter = -1;
    EXPECT_TRUE(plane.Raycast(Ray({1, 2, 0}, {0, 0, 4}), enter));  // the direction is normalised
    // The distance is in world units: from z = 0 to 5 is 5, not the 1.25 that the unscaled
    // direction of length 4 would give.
    EXPECT_NEAR(enter, 5.0f, 1e-5f);
    EXPECT_FALSE(plane.Raycast(Ray({1, 2, 0}, {0, 0, -1}), enter));  // behind the origin
    // A false result still writes the distance: negative for a plane behind the origin, zero for a
    // parallel ray. Callers have to check the return value before using it.
    EXPECT_LT(enter, 0);
    EXPECT_FALSE(plane.Raycast(Ray({1, 2, 0}, {1, 0, 0}), enter));  // parallel
    EXPECT_EQ(enter, 0);
  }
  // (0, 3, 4) has length 5, so 10 units along it add (0, 6, 8) to the origin.
  ExpectNear(Ray({1, 1, 1}, {0, 3, 4}).GetPoint(10), {1, 7, 9}, "along a unit direction");
  // A zero direction stays zero; dividing by its length would give NaN.
  EXPECT_EQ(Ray({1, 1, 1}, {0, 0, 0}).direction.magnitude(), 0.0f);
}

}  // namespace
