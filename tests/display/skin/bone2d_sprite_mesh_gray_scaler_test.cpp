// A skinned character goes to a black silhouette and back to the tints it
// remembered, including parts that are hidden or already gone.
#include "display/skin/bone2d_sprite_mesh_gray_scaler.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_mesh_instance.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

using GraphicScript::Bone2DUtil::Bone2DSpriteMeshGrayScaler;

class GrayScalerTest : public ZovTest::LoopFixture {};

Engine::Ref<Engine::SpriteMeshInstance> Part(const Engine::Ref<Engine::Transform>& under, const char* name,
                                             Engine::Color tint, bool active = true) {
  auto object = Engine::SceneObject::Create(name);
  object->transform()->SetParent(under, false);
  object->SetActive(active);
  auto part = object->AddComponent<Engine::SpriteMeshInstance>();
  part->color = tint;
  return part;
}

TEST_F(GrayScalerTest, ASilhouetteAndBackRestoresEveryRememberedTint) {
  auto body = Engine::SceneObject::Create("body");
  auto scaler = body->AddComponent<Bone2DSpriteMeshGrayScaler>();
  auto head = Part(body->transform(), "head", {1, 0.5f, 0.25f, 0.5f});
  auto arm = Part(head->transform(), "arm", {0, 1, 0, 1}, false);
  auto leg = Part(body->transform(), "leg", {0.2f, 0.2f, 0.8f, 0.9f});

  scaler->RebuildSpriteMeshList();
  ASSERT_EQ(scaler->_spriteMeshDataList.size(), 3u);
  // Hierarchy order: a part's children before its next sibling.
  EXPECT_EQ(scaler->_spriteMeshDataList[1]._spriteMesh, arm);
  EXPECT_EQ(scaler->_spriteMeshDataList[2]._spriteMesh, leg);

  scaler->SetGrayScale(true);
  for (const auto& part : {head, arm, leg}) EXPECT_EQ(part->color, (Engine::Color{0, 0, 0, 1}));

  // A part that is gone is passed over; a tint changed since the rebuild is overwritten.
  Engine::DestroyImmediate(leg->sceneObject());
  head->color = Engine::Color::white();
  scaler->SetGrayScale(false);
  EXPECT_EQ(head->color, (Engine::Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(arm->color, (Engine::Color{0, 1, 0, 1}));

  int visited = 0;
  scaler->ActionSpriteMeshList([&](const Bone2DSpriteMeshGrayScaler::SpriteMeshData&) { ++visited; });
  scaler->ActionSpriteMeshList(nullptr);
  EXPECT_EQ(visited, 3);
}

TEST_F(GrayScalerTest, AnEmptyListChangesNothing) {
  auto body = Engine::SceneObject::Create("body");
  auto scaler = body->AddComponent<Bone2DSpriteMeshGrayScaler>();
  auto head = Part(body->transform(), "head", {1, 0, 0, 1});
  scaler->SetGrayScale(true);
  scaler->SetGrayScale(false);
  EXPECT_EQ(head->color, (Engine::Color{1, 0, 0, 1}));
}

}  // namespace
