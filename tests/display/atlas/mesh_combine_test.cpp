// Merging the visible meshes below an object into one mesh with a sub-mesh
// per material, and taking the merge back.
#include "display/atlas/mesh_combine.h"

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Utility::Matrial::MeshCombine;
using Zov::Utility::Matrial::Sample::RunTimeCombineAndRelease;

class MeshCombineTest : public ZovTest::LoopFixture {
 protected:
  // A mesh of `quads` squares of four vertices each.
  static std::shared_ptr<Engine::Mesh> Quads(int quads) {
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<int> indices;
    for (int q = 0; q < quads; ++q) {
      // The vertex count before the four new corners is the base of this square's indexes. For the
      // second square it is 4, giving the triangles 4, 5, 6 and 7, 6, 5.
      const int b = mesh->vertexCount();
      // The first corner is (0, 0, 1), which is why the expected positions in the merge test end
      // in 1.
      for (Engine::Vector3 v : {Engine::Vector3{0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 0}}) mesh->vertices.push_back(v);
      for (int i : {b, b + 1, b + 2, b + 3, b + 2, b + 1}) indices.push_back(i);
    }
    mesh->triangles = std::make_shared<const std::vector<int>>(std::move(indices));
    return mesh;
  }
  static Engine::Ref<Engine::MeshRenderer> Source(const Engine::Ref<Engine::Transform>& under, const char* name,
                                                  Engine::Vector3 at, const Engine::Material& material, int quads = 1) {
    auto object = Engine::SceneObject::Create(name);
    // With false the object keeps its local placement under the new parent, so the position set
    // next is an offset from the parent and not a place in the world.
    object->transform()->SetParent(under, false);
    object->transform()->localPosition(at);
    object->AddComponent<Engine::MeshFilter>()->mesh = Quads(quads);
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->material = material;
    return renderer;
  }
};

TEST_F(MeshCombineTest, SourcesOfTwoMaterialsBecomeTwoSubMeshesInWorldPlaces) {
  const Engine::Material a("A"), b("B");
  auto group = Engine::SceneObject::Create("station");
  // Moving the group away from the origin separates world from local places: the cubes at 0, 5 and
  // 10 stand at x = 100, 105 and 110.
  group->transform()->position({100, 0, 0});
  auto first = Source(group->transform(), "cube1", {0, 0, 0}, a);
  auto second = Source(group->transform(), "cube2", {5, 0, 0}, b);
  auto third = Source(group->transform(), "cube3", {10, 0, 0}, a);
  auto hidden = Source(group->transform(), "off", {20, 0, 0}, b);
  // Only the renderer is switched off, the mesh stays. The merge must leave it out, hence 12
  // vertices from three squares instead of 16 from four.
  hidden->enabled(false);
  auto combine = group->AddComponent<MeshCombine>();

  combine->CombineMeshes();
  ASSERT_TRUE(combine->combined);
  EXPECT_EQ(combine->combined->name(), "_Combined Mesh [station]");
  EXPECT_EQ(combine->combined->transform()->parent(), group->transform());
  const auto mesh = combine->combined->GetComponent<Engine::MeshFilter>()->mesh;
  ASSERT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->vertexCount(), 12);
  const auto renderer = combine->combined->GetComponent<Engine::MeshRenderer>();
  // Two sources use material a, yet it is listed once; the position in this list is also the
  // number of the sub-mesh drawn with it.
  EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Engine::Material>{a, b}));
  // Sub-mesh A holds cube1 then cube3, at their world places.
  const auto subA = mesh->GetTriangles(0);
  // Each square has 6 indexes, so entry 0 belongs to cube1 and entry 6 is the first of cube3. Each
  // points to a corner (0, 0, 1) shifted by the world place of its cube.
  ASSERT_EQ(subA.size(), 12u);
  EXPECT_EQ(mesh->vertices[static_cast<size_t>(subA[0])], (Engine::Vector3{100, 0, 1}));
  EXPECT_EQ(mesh->vertices[static_cast<size_t>(subA[6])], (Engine::Vector3{110, 0, 1}));
  EXPECT_EQ(mesh->vertices[static_cast<size_t>(mesh->GetTriangles(1)[0])], (Engine::Vector3{105, 0, 1}));
  EXPECT_FALSE(first->enabled());
  EXPECT_FALSE(second->enabled());
  EXPECT_FALSE(third->enabled());
  EXPECT_EQ(combine->combinedSceneOjects.size(), 3u);
  EXPECT_EQ(combine->vCount, 12);
  EXPECT_TRUE(combine->_canGenerateLightmapUV);

  combine->Release();
  // The checks wait for one frame, after which the combined object is gone and the group is back
  // to its four sources.
  StepFrame();
  EXPECT_TRUE(first->enabled());
  EXPECT_TRUE(third->enabled());
  EXPECT_FALSE(hidden->enabled()) << "only what the merge switched off comes back";
  EXPECT_FALSE(combine->combined);
  EXPECT_EQ(group->transform()->childCount(), 4);
}

TEST_F(MeshCombineTest, LightmapUVsFitUpTo65536Vertices) {
  // Four vertices a square make 16384 * 4 = 65536, which still fits, and 17500 * 4 = 70000, which
  // does not. The limit itself is therefore included.
  const struct {
    int quads;
    bool fits;
  } cases[] = {{16384, true}, {17500, false}};
  for (const auto& c : cases) {
    auto group = Engine::SceneObject::Create("big");
    Source(group->transform(), "part", {0, 0, 0}, Engine::Material("A"), c.quads);
    auto combine = group->AddComponent<MeshCombine>();
    combine->CombineMeshes();
    EXPECT_EQ(combine->vCount, 4 * c.quads);
    EXPECT_EQ(combine->_canGenerateLightmapUV, c.fits) << c.quads;
  }
}

TEST_F(MeshCombineTest, NestedFiltersAndMissingMaterialsAddOnlyWhatTheyHave) {
  auto group = Engine::SceneObject::Create("nested");
  auto outer = Source(group->transform(), "outer", {0, 0, 0}, Engine::Material("A"));
  // The inner part hangs below the outer one, not beside it. If filters were gathered once per
  // level, its 6 indexes would be counted twice and the first sub-mesh would have 18 instead of
  // 12.
  Source(outer->transform(), "inner", {1, 0, 0}, Engine::Material("A"));
  // Two sub-meshes but one material: only the first is taken.
  auto split = Source(group->transform(), "split", {3, 0, 0}, Engine::Material("B"), 2);
  auto splitMesh = split->GetComponent<Engine::MeshFilter>()->mesh;
  // Each pair is a start and a count, cutting the 12 indexes of two squares in half. The renderer
  // has one material, so the second half has nothing to be drawn with.
  splitMesh->subMeshes = {{0, 6}, {6, 6}};
  auto combine = group->AddComponent<MeshCombine>();
  combine->CombineMeshes();
  const auto mesh = combine->combined->GetComponent<Engine::MeshFilter>()->mesh;
  EXPECT_EQ(mesh->GetTriangles(0).size(), 12u) << "outer and inner once each";
  EXPECT_EQ(mesh->GetTriangles(1).size(), 6u);

  // Nothing visible: an empty, named combination.
  auto bare = Engine::SceneObject::Create("bare");
  auto none = bare->AddComponent<MeshCombine>();
  none->CombineMeshes();
  // Even without sources a combined object is created, so a caller tells an empty merge by its
  // vertex count of 0 and not by a missing object.
  ASSERT_TRUE(none->combined);
  EXPECT_EQ(none->vCount, 0);
  EXPECT_TRUE(none->combined->GetComponent<Engine::MeshRenderer>()->sharedMaterials().empty());
}

TEST_F(MeshCombineTest, TheSampleCombinesAfterHalfASecondAndReleasesAtTwo) {
  auto group = Engine::SceneObject::Create("sample");
  auto source = Source(group->transform(), "part", {0, 0, 0}, Engine::Material("A"));
  auto combine = group->AddComponent<MeshCombine>();
  group->AddComponent<RunTimeCombineAndRelease>();
  // The clock adds up over the calls: 0.4 is before the merge at 0.5, 0.6 is after it, and 2.1 is
  // past the release at 2.
  RunFor(0.4);
  EXPECT_FALSE(combine->combined);
  RunFor(0.2);
  EXPECT_TRUE(combine->combined);
  EXPECT_FALSE(source->enabled());
  RunFor(1.5);
  EXPECT_FALSE(combine->combined);
  EXPECT_TRUE(source->enabled());
}

}  // namespace
