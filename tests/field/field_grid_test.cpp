// The cell grid: a plane of Count x GridSize with the texture repeated once
// per cell, one shared shader material with a copy per grid for its tint
// and repetition, a rebuild on Recreate, and a clear error without shader.
#include "field/world/field_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Field::Grid::Grid;
using Zov::Scene::Field::Grid::SectorGrid;

// Checks grids through the mesh and material that Init or Recreate leave on their scene object.
// MakeGrid fills in the fields and then calls Init, and the tests read the result back through the
// mesh filter, the renderer or Material(). The material that grids share is static state that
// outlives a single grid, so the order in which grids are made matters and Release has to separate
// the tests. SetUp registers the shader anew for each test, which lets the last test remove it.
class FieldGridTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Shader::Add(Grid::kShaderName, {"_MainTex", "_Color"});
  }
  void TearDown() override {
    // Drops the shared material; otherwise the next test's first grid would take over this test's
    // texture.
    Grid::Release();
    LoopFixture::TearDown();
  }
  static Engine::Ref<Grid> MakeGrid(Engine::Vector2 count, Engine::Color colour, std::shared_ptr<Engine::Texture> texture) {
    auto grid = Engine::SceneObject::Create("grid")->AddComponent<Grid>();
    grid->Count = count;
    grid->Color = colour;
    grid->Texture = std::move(texture);
    // Init comes last because it builds the mesh and material from the fields set above.
    grid->Init();
    return grid;
  }
};

TEST_F(FieldGridTest, AGridIsAPlaneOfItsCellsWithTheTextureRepeatedPerCell) {
  auto cell = std::make_shared<Engine::Texture>();
  auto grid = MakeGrid({40, 40}, Engine::Color(1, 0, 0, 1), cell);
  auto filter = grid->sceneObject()->GetComponent<Engine::MeshFilter>();
  ASSERT_TRUE(filter && filter->mesh);
  const auto& mesh = *filter->mesh;
  EXPECT_EQ(mesh.name, "Grid Plane 40x40");
  // A cell is 10 units wide, so 40 cells give 400. The corners run far left, far right, near left,
  // near right.
  EXPECT_EQ(mesh.vertices, (std::vector<Engine::Vector3>{{0, 0, 400}, {400, 0, 400}, {0, 0, 0}, {400, 0, 0}}));
  EXPECT_EQ(mesh.uv, (std::vector<Engine::Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
  // Both triangles share the diagonal from corner 0 to corner 3.
  EXPECT_EQ(*mesh.triangles, (std::vector<int>{0, 1, 3, 0, 3, 2}));
  EXPECT_EQ(mesh.boundsMax, Engine::Vector3(400, 0, 400));
  auto renderer = grid->sceneObject()->GetComponent<Engine::MeshRenderer>();
  ASSERT_TRUE(renderer && renderer->material);
  EXPECT_EQ(renderer->material->shader->name, Grid::kShaderName);
  EXPECT_EQ(renderer->material->mainTexture(), cell);
  // The mesh's uv only runs from 0 to 1, so the repetition comes from this scale: 40 by 40 with no
  // offset.
  EXPECT_EQ(renderer->material->GetVector("_MainTex_ST"), Engine::Vector4(40, 40, 0, 0));
  EXPECT_EQ(renderer->material->GetColor("_Color"), Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(renderer->shadowCastingMode, Engine::ShadowCastingMode::Off);
  EXPECT_FALSE(renderer->receiveShadows);
  EXPECT_EQ(renderer->lightProbeUsage, Engine::LightProbeUsage::Off);
  EXPECT_EQ(renderer->reflectionProbeUsage, Engine::ReflectionProbeUsage::Off);
  EXPECT_EQ(renderer->motionVectorGenerationMode, Engine::MotionVectorGenerationMode::ForceNoMotion)
      << "a flat grid never writes motion vectors";
}

// A zone or sector plane set up in a template keeps its cells and its tint.
TEST_F(FieldGridTest, AGridTemplateCarriesItsCountAndTint) {
  Engine::TemplateBuilder plane("zone grid");
  plane.Add<Grid>({{"Count", Engine::Vector2(40, 20)}, {"Color", Engine::Color(0, 0.5f, 1, 0.75f)}});
  auto grid = plane.Make()->Instantiate()->GetComponent<Grid>();
  ASSERT_TRUE(grid);
  // Count and Color are already on the instance here, and Init turns them into the mesh and the
  // tint.
  grid->Init();
  EXPECT_EQ(grid->sceneObject()->GetComponent<Engine::MeshFilter>()->mesh->name, "Grid Plane 40x20");
  EXPECT_EQ(grid->Material().GetColor("_Color"), Engine::Color(0, 0.5f, 1, 0.75f));
}

TEST_F(FieldGridTest, GridsShareTheFirstTextureButKeepTheirOwnTintUntilRecreated) {
  auto first = std::make_shared<Engine::Texture>();
  auto second = std::make_shared<Engine::Texture>();
  // This grid must come first: its Init makes the shared material, and with it fixes the texture b
  // gets.
  auto a = MakeGrid({40, 40}, Engine::Color(1, 0, 0, 1), first);
  auto b = MakeGrid({10, 20}, Engine::Color(0, 1, 0, 1), second);
  EXPECT_EQ(b->Material().mainTexture(), first) << "the texture of the grid that made the shared material";
  EXPECT_EQ(b->Material().GetColor("_Color"), Engine::Color(0, 1, 0, 1));
  // Making b with 10 by 20 cells left a's own copy untouched.
  EXPECT_EQ(a->Material().GetVector("_MainTex_ST"), Engine::Vector4(40, 40, 0, 0));

  b->Count = {30, 30};
  EXPECT_EQ(b->Material().GetVector("_MainTex_ST"), Engine::Vector4(10, 20, 0, 0)) << "kept until Recreate";
  b->Recreate();
  EXPECT_EQ(b->sceneObject()->GetComponent<Engine::MeshFilter>()->mesh->name, "Grid Plane 30x30");
  EXPECT_EQ(b->Material().GetVector("_MainTex_ST"), Engine::Vector4(30, 30, 0, 0));

  Grid::Release();
  // b still holds its own texture, so with the shared material gone its rebuild makes a new one
  // from second.
  b->Recreate();
  EXPECT_EQ(b->Material().mainTexture(), second) << "after Release the next grid's texture is shared";
}

TEST_F(FieldGridTest, ASectorGridCoversOneSectorAndAMissingShaderIsAnError) {
  auto object = Engine::SceneObject::Create("sector grid");
  object->AddComponent<Grid>();
  // The sector grid sizes and builds the plane of the Grid beside it as it is added, without an
  // Init call here.
  object->AddComponent<SectorGrid>();
  EXPECT_EQ(object->GetComponent<Engine::MeshFilter>()->mesh->name, "Grid Plane 1200x1200");

  // The sector grid above has already made the shared material, so it is released before the
  // shader goes; a kept one could hide the missing shader.
  Grid::Release();
  Engine::Shader::Remove(Grid::kShaderName);
  auto grid = Engine::SceneObject::Create("grid")->AddComponent<Grid>();
  try {
    grid->Init();
    FAIL() << "no error without the grid shader";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("grid shader"), std::string::npos);
  }
  // Passes with no renderer at all or with one that has no material.
  EXPECT_FALSE(grid->sceneObject()->GetComponent<Engine::MeshRenderer>() &&
               grid->sceneObject()->GetComponent<Engine::MeshRenderer>()->material);
}

}  // namespace
