// A skinned character goes to a black silhouette and back to the tints it
// remembered, including parts that are hidden or already gone.
#include "display/skin/bone2d_sprite_mesh_gray_scaler.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/sprite_mesh_instance.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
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

// The list is stored with the object: a character made from its template
// remembers the stored tints of its own parts, not the ones they wear now.
TEST_F(GrayScalerTest, ACharacterFromItsTemplateRemembersTheStoredTintsOfItsOwnParts) {
  auto make = [](const std::vector<std::string>& records) {
    return Engine::TemplateBuilder("body")
        .Add<Bone2DSpriteMeshGrayScaler>({{"_spriteMeshDataList", records}})
        .Add<Engine::SpriteMeshInstance>({{"color", Engine::Color::white()}})
        .Child(Engine::TemplateBuilder("head")
                   .Add<Engine::SpriteMeshInstance>({{"color", Engine::Color::white()}})
                   .Child(Engine::TemplateBuilder("arm").Add<Engine::SpriteMeshInstance>({})))
        .Make();
  };
  auto body = make({". 0.1 0.2 0.3 1", "head/arm 0 1 0 0.5"})->Instantiate();
  auto scaler = body->GetComponent<Bone2DSpriteMeshGrayScaler>();
  ASSERT_TRUE(scaler);
  ASSERT_EQ(scaler->_spriteMeshDataList.size(), 2u);
  auto arm = body->transform()->Find("head/arm")->GetComponent<Engine::SpriteMeshInstance>();
  EXPECT_EQ(scaler->_spriteMeshDataList[1]._spriteMesh, arm) << "the copy's own part";
  scaler->SetGrayScale(true);
  EXPECT_EQ(arm->color, (Engine::Color{0, 0, 0, 1}));
  scaler->SetGrayScale(false);
  EXPECT_EQ(body->GetComponent<Engine::SpriteMeshInstance>()->color, (Engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(arm->color, (Engine::Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(body->transform()->Find("head")->GetComponent<Engine::SpriteMeshInstance>()->color,
            Engine::Color::white())
      << "a part the list does not hold is left alone";

  for (const std::string bad : {"nowhere 0 0 0 1", "head 0 0 1", "head 0 0 0 1 x"}) {
    SCOPED_TRACE(bad);
    ZovTest::LogCapture log;
    auto broken = make({bad})->Instantiate()->GetComponent<Bone2DSpriteMeshGrayScaler>();
    ASSERT_TRUE(broken);
    EXPECT_TRUE(log.Contains("sprite mesh record '" + bad + "'"));
    EXPECT_TRUE(broken->_spriteMeshDataList.empty());
  }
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
