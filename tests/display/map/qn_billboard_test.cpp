// Light points and their flashers, and the texture scrolling of a renderer.
#include <gtest/gtest.h>

#include "display/display_shaders.h"
#include "display/map/qn_billboard.h"
#include "display/map/qn_uv_animation.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Color;

// These tests build light points and scrolling textures on live scene objects, step the game loop
// and read the results back from mesh colours, attached components and property blocks. Shaders
// are registered before each test so that materials can find them. Objects are configured while
// inactive, because the activation is what builds the mesh and attaches the flasher. The tests
// then either compare colours at known times or count how often a scroll offset starts over.
class QNBillboardTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Scene::Display::RegisterBuiltInShaders();
  }
  // A billboard of `count` points of the type, enabled once set.
  Engine::Ref<QNBillboard> Points(int count, QNBillboard::FlashingType type) {
    auto object = Engine::SceneObject::Create("lights");
    // The object is inactive before the component is added. Otherwise the enable would run at
    // once, with no points and the default type.
    object->SetActive(false);
    auto board = object->AddComponent<QNBillboard>();
    for (int i = 0; i < count; ++i) board->billboardPosition.push_back({static_cast<float>(i), 0, 0});
    board->flashingType = type;
    object->SetActive(true);
    return board;
  }
};

// The type asks for a flasher, yet with no points neither it nor a renderer is attached. Code that
// uses them must expect null, while the mesh is there even for an empty list.
TEST_F(QNBillboardTest, AnEmptyListBuildsAMeshButAttachesNothing) {
  auto board = Points(0, QNBillboard::FlashingType::Flashing);
  ASSERT_TRUE(board->billboardMesh);
  EXPECT_FALSE(board->GetComponent<QNBillboardFlashing>());
  EXPECT_FALSE(board->GetComponent<Engine::MeshRenderer>());
}

TEST_F(QNBillboardTest, ExactlyTheFlasherOfTheTypeIsAttachedAtEachEnable) {
  auto board = Points(3, QNBillboard::FlashingType::Flashing);
  EXPECT_TRUE(board->GetComponent<QNBillboardFlashing>());
  const auto& material = *board->GetComponent<Engine::MeshRenderer>()->material;
  EXPECT_EQ(material.name, "QN Billboard Default Material");
  EXPECT_EQ(material.shader->name, "QN Shader/Effects/Billboard/Additive");
  // Each point is a quad of four vertices, so three points give 12.
  EXPECT_EQ(board->GetComponent<Engine::MeshFilter>()->mesh->vertices.size(), 12u);
  EXPECT_EQ(board->billboardFlashing, board->GetComponent<QNBillboardFlashing>());
  EXPECT_EQ(board->GetComponent<Engine::MeshRenderer>()->motionVectorGenerationMode,
            Engine::MotionVectorGenerationMode::ForceNoMotion);
  // The type is changed between a disable and an enable, since the enable is what swaps flashers.
  // The previous component must be gone and its field null, or two flashers would write the same
  // mesh colours.
  board->sceneObject()->SetActive(false);
  board->flashingType = QNBillboard::FlashingType::SimpleFlashing;
  board->sceneObject()->SetActive(true);
  EXPECT_FALSE(board->GetComponent<QNBillboardFlashing>());
  EXPECT_FALSE(board->billboardFlashing);
  EXPECT_EQ(board->billboardSimpleFlashing, board->GetComponent<QNBillboardSimpleFlashing>());
  board->sceneObject()->SetActive(false);
  board->flashingType = QNBillboard::FlashingType::None;
  board->sceneObject()->SetActive(true);
  EXPECT_FALSE(board->GetComponent<QNBillboardSimpleFlashing>());
  EXPECT_FALSE(board->billboardSimpleFlashing);
}

TEST_F(QNBillboardTest, APulseFadesToBlackAndBackOverTwoIntervals) {
  auto board = Points(2, QNBillboard::FlashingType::Flashing);
  auto mesh = board->GetComponent<Engine::MeshFilter>()->mesh;
  // A tiny first step samples the pulse almost at its start, before the fade has moved by more
  // than the tolerance.
  StepFrame(0.001);
  EXPECT_NEAR(mesh->colors[0].r, 1.0f, 0.01f) << "full colour at time 0";
  RunFor(1.0);
  EXPECT_NEAR(mesh->colors[0].r, 0.0f, 0.03f) << "black at time 1";
  RunFor(1.0);
  // Vertex 7 is the last corner of the second point, so this also shows that the pulse reaches
  // every point and not just the first.
  EXPECT_NEAR(mesh->colors[7].r, 1.0f, 0.03f) << "full colour again at time 2";
}

TEST_F(QNBillboardTest, GroupsPulseWithALagAndPointsAfterTheLastGroupStayDark) {
  auto object = Engine::SceneObject::Create("lights");
  object->SetActive(false);
  auto board = object->AddComponent<QNBillboard>();
  for (int i = 0; i < 5; ++i) board->billboardPosition.push_back({static_cast<float>(i), 0, 0});
  board->flashingType = QNBillboard::FlashingType::FlashingInterval;
  // Five points in groups of two give two whole groups: points 0 and 1, then 2 and 3. Point 4 is
  // left over. The colours of point p start at index 4p, so index 8 belongs to group 1 and index
  // 16 to point 4.
  board->matchBillboard = 2;
  board->billboardFlashingSpeed = 1;
  board->flashingInterval = 2;
  object->SetActive(true);
  auto mesh = board->GetComponent<Engine::MeshFilter>()->mesh;
  std::vector<float> groupZero;
  for (int frame = 0; frame < 150; ++frame) {
    StepFrame(0.02);
    EXPECT_EQ(mesh->colors[0], mesh->colors[7]) << "points 0 and 1 always match";
    EXPECT_EQ(mesh->colors[16], (Color{0, 0, 0, 0})) << "point 4 lies after the last whole group";
    groupZero.push_back(mesh->colors[0].r);
    // Before frame 50 there is no recorded value to compare with. The remaining 100 frames cover
    // two seconds of the lagging group.
    if (frame >= 50) {
      // Group 1 shows what group 0 showed one second (50 frames) earlier.
      EXPECT_NEAR(mesh->colors[8].r, groupZero[static_cast<size_t>(frame - 50)], 1e-3) << frame;
    }
  }
}

// The scrolling is placed on models by their templates: a template names the
// component and sets its settings by name.
TEST_F(QNBillboardTest, AUVAnimationSetInATemplateScrollsAndBlendsItsColour) {
  auto made = Engine::TemplateBuilder("scroll_template")
                  .Active(false)
                  .Add("QNGraphic.UVanimation", {{"mode", int64_t{2}},
                                                 {"V_scrollSpeed", 5.0},
                                                 {"U_Tiling", int64_t{3}},
                                                 {"V_Tiling", int64_t{2}},
                                                 {"ColorMode", int64_t{1}},
                                                 {"ColorName", std::string("_TintColor")},
                                                 {"colorSpeed", 1.0},
                                                 {"StartColor", Color{0, 0, 0, 1}},
                                                 {"EndColor", Color{1, 1, 1, 1}}})
                  .Make();
  auto object = made->Instantiate();
  ASSERT_TRUE(object);
  // The model's own renderer, as the model gives it.
  object->AddComponent<Engine::MeshRenderer>();
  object->SetActive(true);
  auto anim = object->GetComponent<QNGraphic::UVanimation>();
  ASSERT_TRUE(anim) << "the template's component is made";
  // Starting both offsets from zero makes the values below depend on the elapsed second alone.
  anim->offsetY = 0;
  anim->colorOffset = 0;
  RunFor(1.0, 0.1);
  const auto& block = object->GetComponent<Engine::MeshRenderer>()->propertyBlock();
  // The vector holds the tiling in x and y and the offset in z and w.
  const Engine::Vector4 st = block.GetVector("_MainTex_ST");
  EXPECT_EQ(st.x, 3.0f);
  EXPECT_EQ(st.y, 2.0f);
  EXPECT_EQ(st.z, 1.0f) << "only V scrolls";
  // Speed 5 for one second at a tenth of the speed gives 5 x 1 x 0.1 = 0.5.
  EXPECT_NEAR(st.w, 0.5f, 1e-4) << "a tenth of the speed a second";
  // The blend moves by the same tenth: colour speed 1 reaches 0.1 after a second, and a tenth of
  // the way from black to white is 0.1.
  EXPECT_NEAR(block.GetColor("_TintColor").r, 0.1f, 1e-4);
}

TEST_F(QNBillboardTest, UVAnimationWrapsEachOffsetAtItsOwnPace) {
  auto object = Engine::SceneObject::Create("scroll");
  object->AddComponent<Engine::MeshRenderer>();
  object->SetActive(false);
  auto anim = object->AddComponent<QNGraphic::UVanimation>();
  anim->mode = QNGraphic::UVanimation::eUVMode::AllDirect;
  anim->U_scrollSpeed = 1;
  anim->V_scrollSpeed = 2;
  anim->offsetX = 0;
  anim->offsetY = 0;
  object->SetActive(true);
  int wrapsX = 0;
  int wrapsY = 0;
  float lastX = 0;
  float lastY = 0;
  // The 1010 frames last 20.2 seconds. U travels 20.2 x 1 x 0.1 = 2.02 and wraps twice, V travels
  // 4.04 and wraps four times. The ten extra frames keep rounding errors from hiding the last
  // wrap.
  for (int i = 0; i < 1010; ++i) {  // just over 20 seconds
    StepFrame(0.02);
    // Both speeds are positive, so an offset smaller than in the frame before can only mean a
    // wrap.
    if (anim->offsetX < lastX) ++wrapsX;
    if (anim->offsetY < lastY) ++wrapsY;
    lastX = anim->offsetX;
    lastY = anim->offsetY;
  }
  EXPECT_EQ(wrapsX, 2);
  EXPECT_EQ(wrapsY, 4);
  const auto& block = object->GetComponent<Engine::MeshRenderer>()->propertyBlock();
  EXPECT_EQ(block.GetVector("_MainTex_ST").x, 1.0f);
  EXPECT_FALSE(block.HasColor("")) << "no colour without a colour name";
  EXPECT_EQ(QNGraphic::UVanimation::Step(QNGraphic::UVanimation::StepKind::Direct, 0.9f, 1, 1, 0), 0.0f)
      << "a step reaching 1 is 0 in the same frame";
  // Disabling takes the overrides off the renderer, so it draws with its material's own values
  // again.
  object->SetActive(false);
  EXPECT_TRUE(object->GetComponent<Engine::MeshRenderer>()->propertyBlock().isEmpty());
}

}  // namespace
