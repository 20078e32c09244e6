// The zone layer's drawing: an open zone as a grid of its colour at its
// lower-left corner, a closed zone as the closed-zone object, edge pieces
// turned and moved onto the flagged sides, everything back in its pool when
// the zone leaves the view or the layer is switched off.
#include "field/world/zone_layer.h"

#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/world/cull_entities.h"
#include "field/world/field_grid.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

namespace Zone = Zov::Scene::Field::Zone;

class ZoneLayerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Shader::Add(Zov::Scene::Field::Grid::Grid::kShaderName, {"_MainTex", "_Color"});
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false));
  }
  void TearDown() override {
    Zone::Renderer::Release();
    Zone::Renderer::SetActive(true);
    Zov::Table::Manager::server_list.dicData.Clear();
    LoopFixture::TearDown();
  }
  static Zone::CarrierPtr ZoneAt(int32_t x, int32_t y, bool open, int32_t colour = 3) {
    return std::make_shared<Zone::Carrier>(Zov::FieldPosition(1, x, y), 7, colour, open);
  }
};

TEST_F(ZoneLayerTest, OpenZonesDrawAGridOfTheirColourAndClosedOnesTheClosedZoneObject) {
  auto open = ZoneAt(80, 40, true);
  auto sameColour = ZoneAt(120, 40, true);
  auto closed = ZoneAt(0, 0, false);
  Zone::Renderer::UpdateCulled({open, sameColour, closed});
  auto grid = Zone::Renderer::DrawnZone(open->Id());
  ASSERT_TRUE(grid);
  EXPECT_TRUE(grid->activeSelf());
  EXPECT_EQ(grid->transform()->position(), Engine::Vector3(800, 0, 400)) << "the zone's lower-left corner";
  auto component = grid->GetComponent<Zov::Scene::Field::Grid::Grid>();
  ASSERT_TRUE(component);
  EXPECT_EQ(component->Count, Engine::Vector2(40, 40));
  EXPECT_EQ(grid->GetComponent<Engine::MeshFilter>()->mesh->name, "Grid Plane 40x40");
  EXPECT_TRUE(Zone::Renderer::DrawnZone(sameColour->Id())->GetComponent<Zov::Scene::Field::Grid::Grid>())
      << "a copy of the colour's grid";
  auto shut = Zone::Renderer::DrawnZone(closed->Id());
  ASSERT_TRUE(shut);
  EXPECT_FALSE(shut->GetComponent<Zov::Scene::Field::Grid::Grid>());
  EXPECT_TRUE(Zone::Renderer::DrawnEdges(open->Id()).empty()) << "no flags, no edges";

  Zone::Renderer::UpdateCulled({closed});
  EXPECT_FALSE(grid->activeSelf()) << "back in its pool";
  EXPECT_FALSE(Zone::Renderer::DrawnZone(open->Id()));
  Zone::Renderer::UpdateCulled({closed, open});
  EXPECT_TRUE(Zone::Renderer::DrawnZone(open->Id())->activeSelf());

  Zone::Renderer::SetActive(false);
  EXPECT_FALSE(Zone::Renderer::DrawnZone(closed->Id()));
  EXPECT_FALSE(shut->activeSelf()) << "switched off, the layer gives its objects back";
  Zone::Renderer::UpdateCulled({closed});
  EXPECT_FALSE(Zone::Renderer::DrawnZone(closed->Id())) << "and draws nothing while off";
}

TEST_F(ZoneLayerTest, EdgePiecesStandOnTheFlaggedSidesTurnedToFaceThem) {
  auto zone = ZoneAt(80, 40, true);
  zone->EdgeStyle = Zone::Carrier::Left | Zone::Carrier::Right | Zone::Carrier::Top | Zone::Carrier::Bottom;
  Zone::Renderer::UpdateCulled({zone});
  const auto edges = Zone::Renderer::DrawnEdges(zone->Id());
  ASSERT_EQ(edges.size(), 4u);
  // A zone is 400 world units; its corner is at (800, 400).
  struct Expect {
    Engine::Vector3 at;
    float yaw;
  };
  const Expect expected[] = {{{800, 0, 600}, -90}, {{1200, 0, 600}, 90}, {{1000, 0, 800}, 0}, {{1000, 0, 400}, 180}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(edges[i]->transform()->position(), expected[i].at) << i;
    EXPECT_TRUE(edges[i]->transform()->localRotation() == Engine::Quaternion::Euler(0, expected[i].yaw, 0)) << i;
  }
  Zone::Renderer::UpdateCulled({});
  for (const auto& edge : edges) EXPECT_FALSE(edge->activeSelf());
  EXPECT_TRUE(Zone::Renderer::DrawnEdges(zone->Id()).empty());
}

}  // namespace
