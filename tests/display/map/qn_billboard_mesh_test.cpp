// Boards merged into one mesh: the corner layout the shader spreads, the
// groups an array hands the shader, seeded clouds and their light, and the
// two ways of blinking.
#include "display/map/qn_billboard_mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/application.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using QNGraphic::BillboardArray;
using QNGraphic::BillboardCloud;
using QNGraphic::BillboardSingle;

// Builds board components on fresh objects and inspects the mesh, the renderer state and the
// shader properties they produce. Make configures a component while its object is inactive, then
// activates it and steps one frame, so the first build already uses the test's settings. MeshOf
// fetches the result from the object's mesh holder. Later changes to a field need an explicit
// Rebuild, and the timed tests advance the loop with RunFor.
class QNBillboardMeshTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Set before each test, because the cloud light test points the path at a folder that doesn't
    // exist.
    Engine::Application::SetResourcesPath("assets/resources");
  }
  // A component of type T on a new object with a mesh holder and renderer,
  // set up by `configure` before it starts.
  template <class T, class F>
  Engine::Ref<T> Make(F configure, int children = 0) {
    auto object = Engine::SceneObject::Create("boards");
    // Kept inactive until configure has run; otherwise the component could start with its default
    // values.
    object->SetActive(false);
    object->AddComponent<Engine::MeshFilter>();
    object->AddComponent<Engine::MeshRenderer>();
    for (int i = 0; i < children; ++i) {
      auto child = Engine::SceneObject::Create("p" + std::to_string(i));
      child->transform()->SetParent(object->transform(), false);
      // Child i sits at (i, 0, 2i), so every board has its own centre and a swapped axis would
      // show.
      child->transform()->localPosition({static_cast<float>(i), 0, static_cast<float>(2 * i)});
    }
    auto c = object->AddComponent<T>();
    configure(*c.Get());
    object->SetActive(true);
    StepFrame();
    return c;
  }
  template <class T>
  static std::shared_ptr<Engine::Mesh> MeshOf(const Engine::Ref<T>& c) {
    return c->template GetComponent<Engine::MeshFilter>()->mesh;
  }
};

// A tolerance is needed because turning a corner by an angle such as 90 degrees leaves small
// rounding errors. k names the failing corner.
void ExpectNear(Engine::Vector2 a, Engine::Vector2 b, int k) {
  EXPECT_NEAR(a.x, b.x, 1e-5) << k;
  EXPECT_NEAR(a.y, b.y, 1e-5) << k;
}

TEST_F(QNBillboardMeshTest, ASingleBoardTurnsAndScalesItsCornerOffsets) {
  auto board = Make<BillboardSingle>([](BillboardSingle& b) {
    b.size = 2;
    b.angle = 90;
  });
  const auto mesh = MeshOf(board);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name, "QN Billboard(Single)");
  ASSERT_EQ(mesh->vertexCount(), 4);
  // Half of size 2 is 1. The first corner starts at (-1, 1), as in the array test, and a
  // counterclockwise quarter turn, (x, y) to (-y, x), takes it to (-1, -1).
  const Engine::Vector2 offsets[4] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  const Engine::Vector2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  for (int k = 0; k < 4; ++k) {
    // All four vertices lie on the board's centre; only the offsets in uv2 set the corners apart.
    EXPECT_EQ(mesh->vertices[k], (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(mesh->uv[k], uv[k]);
    ExpectNear(mesh->uv2[k], offsets[k], k);
  }
  EXPECT_EQ(*mesh->triangles, (std::vector<int>{0, 1, 2, 3, 2, 1}));
  // The vertices coincide, so bounds taken from them would be empty; they have to come from half
  // the board size.
  EXPECT_EQ(mesh->boundsMax, (Engine::Vector3{1, 1, 1}));

  // Rebuilding replaces the mesh.
  board->size = 4;
  board->Rebuild();
  // The old mesh is still held here, so the new one can't reuse its address and the pointers must
  // differ.
  EXPECT_NE(MeshOf(board), mesh);
  ExpectNear(MeshOf(board)->uv2[0], {-2, -2}, 0);
}

TEST_F(QNBillboardMeshTest, AnArrayPutsOneBoardAtEachChildAndTellsTheShaderItsGroups) {
  auto array = Make<BillboardArray>(
      [](BillboardArray& a) {
        a.delayType = BillboardArray::DelayType::Interval;
        a.matchBillboard = 2;
        a.signalSpeed = 3;
        a.signalInterval = 4;
        a.UVOffset = {0.5f, 0.5f, 0.25f, 0};
        a.billboardColor = {1, 0, 0, 1};
      },
      5);
  const auto mesh = MeshOf(array);
  EXPECT_EQ(mesh->name, "QN Billboard");
  ASSERT_EQ(mesh->vertexCount(), 20);
  // Four vertices per board make vertex 8 the first of board 2, whose child stands at (2, 0, 4).
  EXPECT_EQ(mesh->vertices[8], (Engine::Vector3{2, 0, 4}));
  // The plain corner (0, 1) is scaled by 0.5 and shifted by (0.25, 0), giving (0.25, 0.5).
  EXPECT_EQ(mesh->uv[0], (Engine::Vector2{0.25f, 0.5f}));
  EXPECT_EQ(mesh->uv2[0], (Engine::Vector2{-1, 1}));
  EXPECT_EQ(mesh->colors[19], (Engine::Color{1, 0, 0, 1}));
  // Each normal holds speed, interval and group number. With two boards to a group, boards 0 and 1
  // form group 0, boards 2 and 3 group 1, and board 4, left without a partner, gets zeros.
  const Engine::Vector3 expected[5] = {{3, 4, 0}, {3, 4, 0}, {3, 4, 1}, {3, 4, 1}, {0, 0, 0}};
  for (int board = 0; board < 5; ++board) {
    for (int v = 0; v < 4; ++v) EXPECT_EQ(mesh->normals[static_cast<size_t>(4 * board + v)], expected[board]) << board;
  }
  EXPECT_EQ((*mesh->triangles)[6], 4);
  // Centres span x 0..4 and z 0..8, grown by the board size 2.
  EXPECT_EQ(mesh->boundsMin, (Engine::Vector3{-1, -1, -1}));
  EXPECT_EQ(mesh->boundsMax, (Engine::Vector3{5, 1, 9}));

  // An array without children still gets a mesh, only one with no vertices.
  auto empty = Make<BillboardArray>([](BillboardArray&) {});
  EXPECT_EQ(MeshOf(empty)->vertexCount(), 0);
}

TEST_F(QNBillboardMeshTest, ASimplyFlashingArrayTogglesItsRendererUntilRebuiltWithoutIt) {
  auto array = Make<BillboardArray>(
      [](BillboardArray& a) {
        a.delayType = BillboardArray::DelayType::SimpleFlashing;
        a.signalSpeed = 0.5f;
        a.signalInterval = 0.25f;
      },
      1);
  const auto renderer = array->GetComponent<Engine::MeshRenderer>();
  EXPECT_TRUE(renderer->enabled());
  // On for 0.5 seconds, then off for 0.25: the switches fall at 0.5, 0.75 and 1.25, and the checks
  // come just after them, at 0.52, 0.77 and 1.27.
  RunFor(0.52);
  EXPECT_FALSE(renderer->enabled());
  RunFor(0.25);
  EXPECT_TRUE(renderer->enabled());
  RunFor(0.5);
  EXPECT_FALSE(renderer->enabled());

  array->delayType = BillboardArray::DelayType::None;
  array->Rebuild();
  EXPECT_FALSE(array->IsFlashing());
  // A routine still running would have the renderer on at 3.27, as its fifth cycle is on from 3.0
  // to 3.5.
  RunFor(2);
  EXPECT_FALSE(renderer->enabled()) << "left as the routine left it";
  array->enabled(false);
  array->enabled(true);
  EXPECT_TRUE(renderer->enabled());
}

TEST_F(QNBillboardMeshTest, AFlashingBoardSwitchesItsOnValueWhileSeen) {
  auto board = Make<BillboardSingle>([](BillboardSingle& b) {
    b.flash = true;
    b.signalSpeed = 0.5f;
    b.signalInterval = 1;
  });
  const auto& block = board->GetComponent<Engine::MeshRenderer>()->propertyBlock();
  EXPECT_EQ(block.GetFloat("_On"), 1.0f);
  RunFor(0.52);
  EXPECT_EQ(block.GetFloat("_On"), 0.0f);
  RunFor(1.0);
  EXPECT_EQ(block.GetFloat("_On"), 1.0f);
  board->OnBecameInvisible();
  RunFor(3);
  EXPECT_EQ(block.GetFloat("_On"), 1.0f);
}

TEST_F(QNBillboardMeshTest, ACloudIsTheSameForTheSameSeedAndStaysInsideItsShape) {
  auto settings = [](int seed, BillboardCloud::CloudShape shape) {
    // Seed and shape are captured by value because this function returns the lambda, which
    // outlives its parameters.
    return [seed, shape](BillboardCloud& c) {
      c.density = 40;
      c.randomState = seed;
      c.cloudShape = shape;
      c.radius = 5;
      c.boxSize = {2, 4, 6};
      c.size = {1, 3};
      c.rotateVariation = {0, 45};
    };
  };
  const auto a = MeshOf(Make<BillboardCloud>(settings(7, BillboardCloud::CloudShape::Sphere)));
  const auto b = MeshOf(Make<BillboardCloud>(settings(7, BillboardCloud::CloudShape::Sphere)));
  const auto c = MeshOf(Make<BillboardCloud>(settings(8, BillboardCloud::CloudShape::Sphere)));
  // A density of 40 gives 40 boards of four vertices.
  ASSERT_EQ(a->vertexCount(), 160);
  EXPECT_EQ(a->vertices, b->vertices);
  EXPECT_EQ(a->uv2, b->uv2);
  EXPECT_NE(a->vertices, c->vertices);
  // Only the centres are bound to the radius of 5, hence 25 squared; the corner offsets are in uv2
  // and may reach past it.
  for (const auto& v : a->vertices) EXPECT_LE(v.x * v.x + v.y * v.y + v.z * v.z, 25.0001f);

  const auto box = MeshOf(Make<BillboardCloud>(settings(3, BillboardCloud::CloudShape::Box)));
  for (const auto& v : box->vertices) {
    EXPECT_LE(std::abs(v.x), 1.0f);
    EXPECT_LE(std::abs(v.y), 2.0f);
    EXPECT_LE(std::abs(v.z), 3.0f);
  }
  for (size_t i = 0; i < box->uv2.size(); ++i) {
    // Half a board of 1 to 3 on each axis, turned by at most 45 degrees.
    const float r = std::hypot(box->uv2[i].x, box->uv2[i].y);
    // A corner is half the size times the square root of 2 away from the centre: 0.7071 for size
    // 1, 2.1213 for size 3. Turning doesn't change that length.
    EXPECT_GE(r, 0.7071f - 1e-4f);
    EXPECT_LE(r, 2.1214f + 1e-4f);
  }
}

TEST_F(QNBillboardMeshTest, ACloudsLightGoesToItsPropertyBlock) {
  auto unlit = Make<BillboardCloud>([](BillboardCloud&) {});
  // With no light position set, nothing is written to the block.
  EXPECT_TRUE(unlit->GetComponent<Engine::MeshRenderer>()->propertyBlock().isEmpty());

  auto lamp = Engine::SceneObject::Create("lamp");
  lamp->transform()->position({1, 2, 3});
  auto lit = Make<BillboardCloud>([&](BillboardCloud& c) {
    c.lightPosition = lamp->transform();
    c.lightColor = {1, 0.5f, 0, 1};
    c.lightIntensity = 2;
    c.lightSize = 4;
  });
  const auto& block = lit->GetComponent<Engine::MeshRenderer>()->propertyBlock();
  EXPECT_EQ(block.GetVector("_BillboardLightPosition"), (Engine::Vector4{1, 2, 3, 1}));
  // The intensity of 2 multiplies all four channels, alpha included: (1, 0.5, 0, 1) becomes (2, 1,
  // 0, 2).
  EXPECT_EQ(block.GetColor("_BillboardLightColor"), (Engine::Color{2, 1, 0, 2}));
  EXPECT_EQ(block.GetFloat("_LightSize"), 6.0f);
  ASSERT_TRUE(block.GetTexture("_LightAttenuation"));
  // A square texture on a wide screen keeps its height and is centred.
  const Engine::Vector4 offset = block.GetVector("_LightAttenuationOffset");
  // On 1920 by 1080 the scale is 0.5625, and half of the remaining 0.4375, 0.21875, is the shift
  // that centres it.
  EXPECT_NEAR(offset.y, 1080.0f / 1920.0f, 1e-5);
  EXPECT_NEAR(offset.w, (1 - 1080.0f / 1920.0f) / 2, 1e-5);

  // Without the texture the build stops, and the holder is left without a mesh.
  Engine::Application::SetResourcesPath("no/such/folder");
  EXPECT_THROW(lit->Rebuild(), std::invalid_argument);
  EXPECT_FALSE(MeshOf(lit));
  // At start the error is logged instead.
  ZovTest::LogCapture log;
  auto later = Make<BillboardCloud>([&](BillboardCloud& c) { c.lightPosition = lamp->transform(); });
  EXPECT_FALSE(MeshOf(later));
  EXPECT_TRUE(log.Has("no texture Shader/Images/LightAttenuation"));
}

}  // namespace
