// The zone layer's drawing: an open zone as a grid of its colour at its
// lower-left corner, a closed zone as the closed-zone object, edge pieces
// turned and moved onto the flagged sides, everything back in its pool when
// the zone leaves the view or the layer is switched off.
#include "field/world/zone_layer.h"

#include <gtest/gtest.h>

#include "data/state/progress/mission_targets.h"
#include "data/store/manager.h"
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

// The layer, the table and the shader list are reached through static calls and outlive a test, so
// whatever a test changes in the layer and the table is put back in TearDown.
class ZoneLayerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Shader::Add(Zov::Scene::Field::Grid::Grid::kShaderName, {"_MainTex", "_Color"});
    // Server 1 sits at the origin, so a cell position in sector 1 becomes a world position without
    // an offset: cell 80 is world 800.
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false));
  }
  void TearDown() override {
    Zone::Renderer::Release();
    // A test may leave the layer switched off, and then the next one would draw nothing.
    Zone::Renderer::SetActive(true);
    Zov::Table::Manager::server_list.dicData.Clear();
    LoopFixture::TearDown();
  }
  // x and y are cells, not zone columns and rows. A zone is 40 cells wide, so (80, 40) is column
  // 2, row 1. The shared default colour lets two zones use the same grid.
  static Zone::CarrierPtr ZoneAt(int32_t x, int32_t y, bool open, int32_t colour = 3) {
    return std::make_shared<Zone::Carrier>(Zov::FieldPosition(1, x, y), 7, colour, open);
  }
};

TEST_F(ZoneLayerTest, OpenZonesDrawAGridOfTheirColourAndClosedOnesTheClosedZoneObject) {
  auto open = ZoneAt(80, 40, true);
  auto sameColour = ZoneAt(120, 40, true);
  auto closed = ZoneAt(0, 0, false);
  // The list is the whole set in view: zones in it are drawn, and drawn zones left out of it are
  // given back.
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
  // Having no Grid component is what tells the closed-zone object from a drawn grid.
  EXPECT_FALSE(shut->GetComponent<Zov::Scene::Field::Grid::Grid>());
  EXPECT_TRUE(Zone::Renderer::DrawnEdges(open->Id()).empty()) << "no flags, no edges";

  Zone::Renderer::UpdateCulled({closed});
  EXPECT_FALSE(grid->activeSelf()) << "back in its pool";
  EXPECT_FALSE(Zone::Renderer::DrawnZone(open->Id()));
  Zone::Renderer::UpdateCulled({closed, open});
  EXPECT_TRUE(Zone::Renderer::DrawnZone(open->Id())->activeSelf());

  // Switching off gives the objects back at once, without waiting for the next UpdateCulled.
  Zone::Renderer::SetActive(false);
  EXPECT_FALSE(Zone::Renderer::DrawnZone(closed->Id()));
  EXPECT_FALSE(shut->activeSelf()) << "switched off, the layer gives its objects back";
  Zone::Renderer::UpdateCulled({closed});
  EXPECT_FALSE(Zone::Renderer::DrawnZone(closed->Id())) << "and draws nothing while off";
}

TEST_F(ZoneLayerTest, EdgePiecesStandOnTheFlaggedSidesTurnedToFaceThem) {
  auto zone = ZoneAt(80, 40, true);
  // The flags are set by hand, so this test covers only the placing of the pieces and not how
  // SetEdge works them out.
  zone->EdgeStyle = Zone::Carrier::Left | Zone::Carrier::Right | Zone::Carrier::Top | Zone::Carrier::Bottom;
  Zone::Renderer::UpdateCulled({zone});
  const auto edges = Zone::Renderer::DrawnEdges(zone->Id());
  ASSERT_EQ(edges.size(), 4u);
  // A zone is 400 world units; its corner is at (800, 400).
  struct Expect {
    Engine::Vector3 at;
    float yaw;
  };
  // The pieces come in the order left, right, top, bottom, and each stands at the middle of its
  // side. The left one is at x 800 and z 400 + 200 = 600; the right one is at x 800 + 400 = 1200.
  const Expect expected[] = {{{800, 0, 600}, -90}, {{1200, 0, 600}, 90}, {{1000, 0, 800}, 0}, {{1000, 0, 400}, 180}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(edges[i]->transform()->position(), expected[i].at) << i;
    EXPECT_TRUE(edges[i]->transform()->localRotation() == Engine::Quaternion::Euler(0, expected[i].yaw, 0)) << i;
  }
  // The carrier keeps its flags, yet its pieces go, because edges are drawn only for zones in
  // view.
  Zone::Renderer::UpdateCulled({});
  for (const auto& edge : edges) EXPECT_FALSE(edge->activeSelf());
  EXPECT_TRUE(Zone::Renderer::DrawnEdges(zone->Id()).empty());
}

// Edge flags from the sector's opened areas: every open zone gets the sides
// that face a zone that is not open, except along the sector's first and last
// zone column (Left, Right) and row (Bottom, Top); flags are only ever added.
class ZoneEdgeTest : public ZoneLayerTest {
 protected:
  void SetUp() override {
    ZoneLayerTest::SetUp();
    zone_ = Zov::FieldPosition::ZoneSize();
    // Columns and rows count from 0, so the last one is the number of zones along a sector side
    // less one.
    last_ = Zov::FieldPosition::SectorSize() / zone_ - 1;
  }
  void TearDown() override {
    // The history lives in the data store, not in the layer, so the base TearDown would not clear
    // it.
    if (auto list = Zov::Data::Manager::GetTargetData<Zov::Data::Target::TargetSectorAchievementAreaHistoryList>()) {
      list->AreaHistoryList.clear();
    }
    ZoneLayerTest::TearDown();
  }
  // The areas open in sector 1.
  static void Open(std::vector<int32_t> areas) {
    auto list = Zov::Data::Manager::GetTargetData<Zov::Data::Target::TargetSectorAchievementAreaHistoryList>();
    ASSERT_TRUE(list);
    auto history = std::make_shared<Zov::Data::Target::SectorAchievementAreaHistory>(1);
    history->OpenAreaIds = std::move(areas);
    // This replaces the sector's whole entry, so a later call must name the areas already open as
    // well, as Open({7, 8}) does.
    list->AreaHistoryList[1] = history;
  }
  // A zone of sector 1 by its zone column and row, in an area.
  Zone::CarrierPtr Known(int32_t zx, int32_t zy, int32_t area) {
    // FieldPosition takes cells, hence the multiplication by the zone size. The carrier is made
    // closed even for areas that get opened: SetEdge goes by the area history, not by this flag.
    // AddCarrier is needed for SetEdge to find the zone and its neighbours.
    auto carrier = std::make_shared<Zone::Carrier>(Zov::FieldPosition(1, zx * zone_, zy * zone_), area, 0, false);
    Zone::Renderer::AddCarrier(carrier);
    return carrier;
  }
  int32_t zone_ = 0;
  int32_t last_ = 0;
};

TEST_F(ZoneEdgeTest, OpenZonesAreEdgedOnTheSidesFacingZonesThatAreNotOpen) {
  constexpr int32_t L = Zone::Carrier::Left, R = Zone::Carrier::Right, T = Zone::Carrier::Top,
                    B = Zone::Carrier::Bottom;
  struct Zn {
    int32_t zx, zy, flags;
  };
  struct Case {
    const char* what;
    std::vector<Zn> open;  // in area 7, with the flags each should get
    std::vector<Zn> closed;  // in area 9, not open
  };
  // A neighbour that was never added counts as not open, so the lone zone gets all four sides. In
  // the block, (5, 5) has open zones to its right and above, which leaves Left and Bottom.
  const Case cases[] = {
      {"a lone zone", {{5, 5, L | R | T | B}}, {}},
      {"a 2 x 2 block: its outer sides only",
       {{5, 5, L | B}, {6, 5, R | B}, {5, 6, L | T}, {6, 6, R | T}}, {}},
      {"a closed zone between two open ones", {{5, 5, L | R | T | B}, {7, 5, L | R | T | B}}, {{6, 5, 0}}},
      {"the first and last zone column", {{0, 5, T | B}, {last_, 8, T | B}}, {}},
      {"the first and last zone row", {{5, 0, L | R}, {8, last_, L | R}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Flags are never taken away and the cases reuse positions such as (5, 5), so each case needs
    // an empty layer.
    Zone::Renderer::Clear();
    std::vector<Zone::CarrierPtr> zones;
    for (const Zn& z : c.open) zones.push_back(Known(z.zx, z.zy, 7));
    for (const Zn& z : c.closed) Known(z.zx, z.zy, 9);
    Open({7});
    Zone::Renderer::SetEdge(1);
    for (size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(zones[i]->EdgeStyle, c.open[i].flags) << i;
  }
}

TEST_F(ZoneEdgeTest, OpeningAnAreaLaterAddsFlagsAndKeepsTheOldOnes) {
  auto below = Known(5, 5, 7);
  auto right = Known(6, 5, 7);
  auto above = Known(5, 6, 8);
  // Sector 1 has no history entry at all here, which is a different case from the empty list of
  // areas opened next.
  Zone::Renderer::SetEdge(1);
  EXPECT_EQ(below->EdgeStyle, 0) << "no history: nothing";
  Open({});
  Zone::Renderer::SetEdge(1);
  EXPECT_EQ(below->EdgeStyle, 0) << "no open zone: nothing";

  Open({7});
  Zone::Renderer::SetEdge(1);
  // The right neighbour shares area 7 and is open, so Right is missing. The zone above is in area
  // 8, still closed, so Top is set.
  EXPECT_EQ(below->EdgeStyle, Zone::Carrier::Left | Zone::Carrier::Top | Zone::Carrier::Bottom);
  EXPECT_EQ(right->EdgeStyle, Zone::Carrier::Right | Zone::Carrier::Top | Zone::Carrier::Bottom);
  EXPECT_EQ(above->EdgeStyle, 0) << "closed zones get none";

  Open({7, 8});
  Zone::Renderer::SetEdge(1);
  EXPECT_EQ(below->EdgeStyle, Zone::Carrier::Left | Zone::Carrier::Top | Zone::Carrier::Bottom)
      << "the side now facing an open zone keeps its flag";
  // The zone above is worked out for the first time with area 7 already open below it, so it never
  // gets Bottom. The border between the two is flagged from one side only.
  EXPECT_EQ(above->EdgeStyle, Zone::Carrier::Left | Zone::Carrier::Right | Zone::Carrier::Top);
}

}  // namespace
