/*
 * Checks that a rotation survives the trip from Euler angles to a quaternion and back, and that
 * the rounding and angle helpers give exact expected values.
 */
#include "platform/engine/math.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;

TEST(MathTest, EulerRoundTripsAndRotatesVectors) {
  const Vector3 angles[] = {{0, 90, 0}, {30, 45, 60}, {10, 200, 350}, {0, 0, 90}};
  for (auto a : angles) {
    Quaternion q = Quaternion::Euler(a);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // The quaternions are compared, not the angles, since different Euler triples can name the
    // same rotation.
    EXPECT_TRUE(back == q) << a.x << "," << a.y << "," << a.z;
  }
  Vector3 r = Quaternion::Euler(0, 90, 0) * Vector3::forward();
  EXPECT_NEAR(r.x, 1.0f, 1e-5f);
  EXPECT_NEAR(r.z, 0.0f, 1e-5f);
  Quaternion q = Quaternion::Euler(30, 45, 60);
  Vector3 v{1, 2, 3};
  Vector3 round = q.Inverse() * (q * v);
  EXPECT_TRUE(round == v);
}

TEST(MathTest, RoundingAndAngles) {
  // A half goes to the even neighbour: 2.5 to 2, but 3.5 to 4.
  EXPECT_EQ(Engine::Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Engine::Mathf::RoundToInt(3.5f), 4);
  EXPECT_FLOAT_EQ(Engine::Mathf::DeltaAngle(350, 10), 20);
  EXPECT_TRUE(Engine::Mathf::Approximately(1.0f, 1.0f + 1e-7f));
}

}  // namespace
