// The map's two background planes: heights, one shared material with the
// bottom layer's own intensity, turning when animated, rebuilt per enable.
#include "display/map/qn_map_base_plane.h"

#include <gtest/gtest.h>

#include "display/construct/qn_construct_effect.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

// Builds a map background from two planes on one object, checks what they share and where they
// differ, then disables and enables the component to see them replaced.
class QNMapBasePlaneTest : public ZovTest::LoopFixture {};

TEST_F(QNMapBasePlaneTest, TwoPlanesShareTheMaterialAndTheBottomHasItsOwnIntensity) {
  auto object = Engine::SceneObject::Create("background");
  object->SetActive(false);
  auto base = object->AddComponent<QNMapBasePlane>();
  base->parallaxTopPlane = 5;
  base->parallaxBottomPlane = -20;
  base->bottomIntensity = 0.3f;
  base->useAnimation = true;
  base->mat = Engine::Material("space");
  object->SetActive(true);

  ASSERT_TRUE(base->plane01 && base->plane02);
  EXPECT_EQ(base->plane01->transform()->parent(), object->transform());
  const auto top = base->plane01->GetComponent<Engine::MeshRenderer>();
  const auto bottom = base->plane02->GetComponent<Engine::MeshRenderer>();
  EXPECT_EQ(top->material, base->mat);
  EXPECT_EQ(bottom->material, base->mat);
  EXPECT_TRUE(top->propertyBlock().isEmpty());
  // The intensity lies in the bottom plane's property block because the material is shared: set on
  // the material, it would change the top plane too.
  EXPECT_EQ(bottom->propertyBlock().GetFloat("_Intensity"), 0.3f);
  // Opposite signs turn the planes against each other.
  EXPECT_EQ(base->plane01->GetComponent<QNStructureRotate>()->rotateSpeed, 1.0f);
  EXPECT_EQ(base->plane02->GetComponent<QNStructureRotate>()->rotateSpeed, -1.0f);
  const auto mesh = base->plane02->GetComponent<Engine::MeshFilter>()->mesh;
  ASSERT_TRUE(mesh && !mesh->vertices.empty());
  // Mesh height and local position are added, so the check holds however the depth is divided
  // between them.
  EXPECT_EQ(mesh->vertices[0].y + base->plane02->transform()->localPosition().y, -20.0f);

  base->enabled(false);
  base->useAnimation = false;
  base->enabled(true);
  // The frame step lets the planes of the first enable go. Two children, not four, show that they
  // were replaced.
  StepFrame();
  EXPECT_EQ(object->transform()->childCount(), 2);
  EXPECT_FALSE(base->plane01->GetComponent<QNStructureRotate>());
}

}  // namespace
