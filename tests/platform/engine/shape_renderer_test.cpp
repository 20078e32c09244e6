// A stand-in shape as a finger's ray meets it: on its object's ground plane,
// inside its outline (not its bounding box), in front of the ray's origin,
// at the distance measured in world units whatever the object's scale.
#include "platform/engine/shape_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/engine/ray.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ray;
using Engine::ShapeRenderer;
using Engine::Vector2;
using Engine::Vector3;

class ShapeRendererRayTest : public ZovTest::LoopFixture {};

TEST_F(ShapeRendererRayTest, TheRayMeetsTheOutlineOnTheGroundPlaneInFrontOfItsOrigin) {
  auto object = Engine::SceneObject::Create("model");
  // Lifted and scaled: the plane and the distance follow the object.
  object->transform()->position(Vector3(10, 5, 0));
  object->transform()->localScale(Vector3(2, 2, 2));
  auto shape = object->AddComponent<ShapeRenderer>();
  shape->size = Vector2(10, 10);  // 20 by 20 in the world
  struct Case {
    const char* what;
    ShapeRenderer::Kind kind;
    Vector3 from;
    Vector3 direction;
    std::optional<float> distance;
  };
  const std::vector<Case> cases = {
      {"straight down on the middle", ShapeRenderer::Kind::Box, {10, 25, 0}, {0, -1, 0}, 20.0f},
      {"a box's corner", ShapeRenderer::Kind::Box, {19, 25, 9}, {0, -1, 0}, 20.0f},
      {"beside the box", ShapeRenderer::Kind::Box, {21, 25, 0}, {0, -1, 0}, std::nullopt},
      {"a diamond's bounding corner, outside its edges", ShapeRenderer::Kind::Diamond, {19, 25, 9}, {0, -1, 0},
       std::nullopt},
      {"inside a diamond", ShapeRenderer::Kind::Diamond, {14, 25, 2}, {0, -1, 0}, 20.0f},
      {"a slanted ray", ShapeRenderer::Kind::Box, {10, 15, -10}, {0, -1, 1}, std::sqrt(200.0f)},
      {"the plane behind the ray's origin", ShapeRenderer::Kind::Box, {10, 25, 0}, {0, 1, 0}, std::nullopt},
      {"along the plane", ShapeRenderer::Kind::Box, {0, 5, 0}, {1, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shape->shape = c.kind;
    const auto distance = shape->RaycastDrawn(Ray(c.from, c.direction));
    ASSERT_EQ(distance.has_value(), c.distance.has_value());
    if (distance) {
      EXPECT_NEAR(*distance, *c.distance, 1e-3f);
    }
  }
}

}  // namespace
