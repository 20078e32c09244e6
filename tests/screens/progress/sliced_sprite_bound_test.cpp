// Where on the screen a focus target lies, as the arrow and the bubble read
// it: the faces of a sliced bound, their default flags, ties, and the arrow's
// angle for each corner.
#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/widgets/widget.h"
#include "support/loop_fixture.h"
#include "screens/progress/focus/focus_effects.h"
#include "screens/progress/focus/sliced_sprite_bound.h"

namespace ProgressTest {
namespace {

namespace Focus = Zov::Scene::Ui::Content::Focus;
using Focus::FaceType;

class SlicedBoundTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    object = Engine::SceneObject::Create("bound");
    object->AddComponent<Widgets::Widget>()->SetDimensions(300, 300);
    bound = object->AddComponent<Focus::SlicedSpriteBound>();
  }
  void TearDown() override {
    Engine::DestroyImmediate(object);
    LoopFixture::TearDown();
  }
  Engine::Ref<Engine::SceneObject> object;
  Engine::Ref<Focus::SlicedSpriteBound> bound;
};

TEST_F(SlicedBoundTest, TheNearestFaceNamesWhereAPointLies) {
  EXPECT_EQ(bound->ContainsFace({0, 0, 0}), std::nullopt) << "no faces before a count is set";
  bound->SetDevideFaceCount(1);
  EXPECT_EQ(bound->ContainsFace({-140, 140, 0}), FaceType::HorizontalCenter | FaceType::VerticalCenter);

  bound->SetDevideFaceCount(3);
  ASSERT_EQ(bound->faces().size(), 9u);
  struct Case {
    Engine::Vector3 point;
    FaceType face;
  };
  const Case cases[] = {
      {{-140, 140, 0}, FaceType::Left | FaceType::Top},
      {{0, 0, 0}, FaceType::HorizontalCenter | FaceType::VerticalCenter},
      {{140, -140, 0}, FaceType::Right | FaceType::Bottom},
      {{900, 0, 0}, FaceType::Right | FaceType::VerticalCenter},  // outside the sprite: still a face
      // Halfway between the top-left and top-centre faces: the lower index wins.
      {{-50, 100, 0}, FaceType::Left | FaceType::Top},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bound->ContainsFace(c.point), c.face) << c.point.x << "," << c.point.y;
  }
  // A custom rule replaces the default one; a resize recomputes the faces.
  int changes = 0;
  bound->SetOnChangeSlicedFace([&changes] { ++changes; });
  bound->SetCustomCalculateFace([](int32_t row, int32_t column, int32_t n) {
    return (row < n / 2 ? FaceType::Left : FaceType::Right) | (column == 0 ? FaceType::Top : FaceType::Bottom);
  });
  EXPECT_EQ(bound->ContainsFace({0, 0, 0}), FaceType::Right | FaceType::Bottom);
  object->GetComponent<Widgets::Widget>()->SetDimensions(600, 600);
  bound->UpdateFace();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bound->faces()[0].FaceCenter.x, -200.0f);
}

TEST_F(SlicedBoundTest, TheArrowTurnsAwayFromTheCornerItsTargetIsNear) {
  EXPECT_EQ(Focus::ArrowAngle(FaceType::Left | FaceType::Top), -45.0f);
  EXPECT_EQ(Focus::ArrowAngle(FaceType::Left | FaceType::Bottom), 45.0f);
  EXPECT_EQ(Focus::ArrowAngle(FaceType::Right | FaceType::Top), -135.0f);
  EXPECT_EQ(Focus::ArrowAngle(FaceType::Right | FaceType::Bottom), 135.0f);
  EXPECT_EQ(Focus::ArrowAngle(FaceType::HorizontalCenter | FaceType::VerticalCenter), 0.0f);
}

}  // namespace
}  // namespace ProgressTest
