// The sector manager: the galaxy's sectors and neighbours, the rectangles of
// the sector in view, the camera limit, the look-at value that notifies only
// on change, and sector trees dropped when they leave the view.
#include "field/world/sector_manager.h"

#include <gtest/gtest.h>

#include "data/records/account_records.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "field/world/cull_entities.h"
#include "field/world/deco_layer.h"
#include "field/world/deco_tile.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/zone_layer.h"
#include "core/field/field_config.h"
#include "data/state/base/field_targets.h"
#include "data/state/progress/mission_targets.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

namespace Sector = Zov::Scene::Field::Sector;
using SectorMgr = Sector::Manager;

// Base for the tests that set the sector manager up by hand. The manager and the tables are
// reached through static members, so what a test loads or switches on outlives its fixture object
// unless it is taken down.
class SectorManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before the table is filled and torn down after it is cleared. The
    // ASSERT only leaves SetUp if the rows do not parse.
    LoopFixture::SetUp();
    // A 3 x 3 grid of sectors around sector 5 at (1, 1), and sector 10 far away.
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
        R"([{"KEY":1,"POS_X":0,"POS_Y":0},{"KEY":2,"POS_X":1,"POS_Y":0},{"KEY":3,"POS_X":2,"POS_Y":0},
            {"KEY":4,"POS_X":0,"POS_Y":1},{"KEY":5,"POS_X":1,"POS_Y":1},{"KEY":6,"POS_X":2,"POS_Y":1},
            {"KEY":7,"POS_X":0,"POS_Y":2},{"KEY":8,"POS_X":1,"POS_Y":2},{"KEY":9,"POS_X":2,"POS_Y":2},
            {"KEY":10,"POS_X":7,"POS_Y":7}])",
        false));
  }
  void TearDown() override {
    Zov::Table::Manager::server_list.dicData.Clear();
    LoopFixture::TearDown();
  }
  // Fills in server_id and leaves the other fields at their defaults. The order of `ids` matters,
  // because the galaxy lists the activated sectors in the order given.
  static std::vector<Zov::Data::Source::Packet::ServerInfo> Servers(std::vector<int32_t> ids) {
    std::vector<Zov::Data::Source::Packet::ServerInfo> list;
    for (int32_t id : ids) {
      Zov::Data::Source::Packet::ServerInfo info;
      info.server_id = id;
      list.push_back(info);
    }
    return list;
  }
};

TEST_F(SectorManagerTest, TheGalaxyHoldsTheActivatedSectorsThenTheirNeighboursInOffsetOrder) {
  SectorMgr::BuildGalaxy(Servers({5}));
  // Neighbours follow clockwise from the one above: from (1, 1) the offsets are (0, 1), (1, 1),
  // (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0), (-1, 1), which gives 8, 9, 6, 3, 2, 1, 4, 7.
  // Callers that take the first match from this list depend on that order.
  EXPECT_EQ(SectorMgr::AvailableSectorIds(), (std::vector<int32_t>{5, 8, 9, 6, 3, 2, 1, 4, 7}));
  SectorMgr::BuildGalaxy(Servers({1, 10}));
  // Sector 1 at (0, 0) has rows above, diagonally above and to the right: 4, 5, 2. Sector 10 at
  // (7, 7) has none around it, and both activated sectors come before the first neighbour.
  EXPECT_EQ(SectorMgr::AvailableSectorIds(), (std::vector<int32_t>{1, 10, 4, 5, 2})) << "only existing rows";
}

// Places at the ends of the grid's range have no neighbour beyond them: the
// place past the largest is not the smallest on the far side of the galaxy.
TEST_F(SectorManagerTest, ASectorAtTheEndOfTheGridHasNoNeighbourOnTheFarSide) {
  // Sector 11 has the largest X and the smallest Y an int32_t can hold. Adding 1 to that X in 32
  // bits would overflow, and a wrapped result would be the X of sector 12, making it a false
  // right-hand neighbour.
  ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
      R"([{"KEY":11,"POS_X":2147483647,"POS_Y":-2147483648},{"KEY":12,"POS_X":-2147483648,"POS_Y":-2147483648}])",
      false));
  SectorMgr::BuildGalaxy(Servers({11}));
  EXPECT_EQ(SectorMgr::AvailableSectorIds(), (std::vector<int32_t>{11}));
}

TEST_F(SectorManagerTest, NeighbourRectanglesReachOverTheGapAndTheCameraIsKeptInside) {
  // Sectors 1, 3, 4, 7 and 9 have rows but are not activated, so they give no neighbour rectangle
  // and the camera may not enter them.
  SectorMgr::BuildGalaxy(Servers({5, 6, 8, 2}));
  // No sector in view yet: nothing to hold the camera to.
  const Engine::Vector3 anywhere(40000, 2, -300);
  // This check has to come before a sector is chosen below, since from then on the same point
  // would be clamped.
  EXPECT_EQ(SectorMgr::LimitCamera(anywhere), anywhere);
  SectorMgr::CurrentLookAtSectorId(5);
  // Sector 5's corner: (1200 + 6) cells = 12060 world units on both axes.
  const Engine::Rect current = SectorMgr::CurrentSectorRect();
  EXPECT_EQ(current, Engine::Rect(12060, 12060, 12000, 12000));
  const auto& neighbours = SectorMgr::CurrentNeiborSectorRects();
  ASSERT_EQ(neighbours.size(), 3u);
  // Sector 6's own corner is 2 x 12060 = 24120, but the rectangle begins at 24060, where sector 5
  // ends (12060 + 12000). The two touch, so the camera can cross without meeting a strip that
  // belongs to neither.
  EXPECT_EQ(neighbours.at(6), Engine::Rect(24060, 12060, 12000, 12000)) << "to the right: starts 60 left of its corner";
  EXPECT_EQ(neighbours.at(8), Engine::Rect(12060, 24060, 12000, 12000)) << "above: starts 60 below its corner";
  // Here the height grows instead of the start moving: from 0 up to 12060, the lower edge of
  // sector 5, which is 12000 of sector and 60 of gap.
  EXPECT_EQ(neighbours.at(2), Engine::Rect(12060, 0, 12000, 12060)) << "below: reaches over the gap";

  struct Case {
    Engine::Vector3 in, out;
  };
  // A point outside the current and neighbour rectangles is pulled back into the current sector,
  // not into the nearest neighbour, and ends 0.01 inside the edge. For x = 40000 the edge is
  // 24060, so it becomes 24059.99. The height y passes through unchanged.
  const Case cases[] = {
      {{15000, 7, 15000}, {15000, 7, 15000}},   // inside the current sector
      {{24030, 0, 15000}, {24030, 0, 15000}},   // in the gap towards the right neighbour
      {{5000, 3, 15000}, {12060.01f, 3, 15000}},  // in sector 4, not activated: clamped
      {{40000, 0, 40000}, {24059.99f, 0, 24059.99f}},  // beyond every neighbour
  };
  for (const auto& c : cases) {
    const auto p = SectorMgr::LimitCamera(c.in);
    // Compared with a tolerance because floats near 24000 are about 0.002 apart, so 24059.99 is
    // not held exactly.
    EXPECT_NEAR(p.x, c.out.x, 0.01f) << c.in.x << "," << c.in.z;
    EXPECT_EQ(p.y, c.out.y);
    EXPECT_NEAR(p.z, c.out.z, 0.01f) << c.in.x << "," << c.in.z;
  }
}

TEST_F(SectorManagerTest, TheLookAtValueNotifiesOnlyWhenSectorOrCellChange) {
  // Four entries are expected from four assignments: one on subscribing, then one each for (5, 10,
  // 20), (5, 11, 20) and (6, 11, 20). The fractional position 10.7, 20.2 falls in cell (10, 20),
  // equals the value already held and is not sent.
  std::vector<Zov::FieldPosition> seen;
  auto subscription = SectorMgr::ObservableOnCurrentLookAtFieldPosition().Subscribe(
      [&](const Zov::FieldPosition& p) { seen.push_back(p); });
  ASSERT_EQ(seen.size(), 1u) << "the current value at once";
  SectorMgr::CurrentLookAtFieldPosition(Zov::FieldPosition(5, 10, 20));
  SectorMgr::CurrentLookAtFieldPosition(Zov::FieldPosition(5, Engine::Vector2{10.7f, 20.2f}));  // the same cell
  SectorMgr::CurrentLookAtFieldPosition(Zov::FieldPosition(5, 11, 20));
  SectorMgr::CurrentLookAtFieldPosition(Zov::FieldPosition(6, 11, 20));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1], Zov::FieldPosition(5, 10, 20));
  EXPECT_EQ(seen[3].SectorId, 6);
  // The callback holds a reference to the local `seen`, while the observable belongs to the
  // manager and outlives this test, so the subscription has to end here.
  subscription.Dispose();
}

TEST_F(SectorManagerTest, LeavingDropsEveryTreeAndForgetsTheSectorInView) {
  SectorMgr::BuildGalaxy(Servers({5}));
  SectorMgr::OnEnter();
  // The tree is built directly, without a camera or an Update, so its removal below can come only
  // from OnLeave.
  Zov::Scene::Field::CullEntities::Build(5);
  SectorMgr::CurrentLookAtSectorId(5);
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), 5);
  SectorMgr::OnLeave();
  // A sector id of -1 stands for no sector in view, both in the id and in the look-at position.
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), -1);
  EXPECT_FALSE(Zov::Scene::Field::CullEntities::HasTree(5));
  EXPECT_EQ(SectorMgr::CurrentLookAtFieldPosition().SectorId, -1);
}

// The camera over the map, straight down: each fixed step finds the sector
// under its look point, switches to an activated neighbour it is moved into,
// and drops the tree of a sector once its bound leaves the view.
class SectorViewTest : public SectorManagerTest {
 protected:
  void SetUp() override {
    SectorManagerTest::SetUp();
    auto object = Engine::SceneObject::Create("FieldCamera");
    auto camera = object->AddComponent<Engine::Camera>();
    // A fixed target size gives the view the same shape on every machine, and with it the sectors
    // that count as in view.
    camera->targetWidth = 1280;
    camera->targetHeight = 720;
    field_ = object->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
    // A pitch of 90 degrees points the camera straight down, so its look point lies directly
    // beneath it and MoveToTarget decides which sector is found.
    object->transform()->localRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    field_->start_distance = 780.0f;
    field_->distance_max = 1000.0f;
    StepFrame();  // the camera starts (and resets) before it is placed
  }
  void TearDown() override {
    // Leaving comes first, while the server table is still filled; the base TearDown clears it. It
    // also resets the sector in view, so the next test starts without one.
    SectorMgr::OnLeave();
    SectorManagerTest::TearDown();
  }
  // Over the middle of a sector of the 3 x 3 grid (12000 world units a side, 60 of gap).
  void Over(int32_t column, int32_t row) {
    // Neighbouring corners are 12060 apart (12000 of sector and 60 of gap) and 6000 is half a
    // side. Over(1, 1) looks at (18060, 18060) and Over(2, 1) at (30120, 18060).
    field_->MoveToTarget(Engine::Vector3(12060.0f * static_cast<float>(column) + 6000.0f, 0.0f,
                                         12060.0f * static_cast<float>(row) + 6000.0f));
    // The test runs the manager's step itself, so each call to Over is exactly one update after
    // the move.
    SectorMgr::Update(field_);
  }
  Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod> field_;
};

TEST_F(SectorViewTest, TheSectorUnderTheCameraIsCurrentAndASectorOutOfViewLosesItsTree) {
  using Cull = Zov::Scene::Field::CullEntities;
  SectorMgr::BuildGalaxy(Servers({5, 6}));
  SectorMgr::OnEnter();
  // Sector 4 ends at x = 12000, about 6000 units from the look point of Over(1, 1). Its tree is
  // planted here so that the first update has something to drop.
  Cull::Build(4);
  Over(1, 1);
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), 5) << "the first whose grown bound holds the look point";
  EXPECT_EQ(SectorMgr::CurrentLookAtFieldPosition().SectorId, 5);
  EXPECT_TRUE(Cull::HasTree(5)) << "built as it became current";
  EXPECT_FALSE(Cull::HasTree(4)) << "out of view";

  SectorMgr::UpdateFlagOff(Sector::UpdateFlag::Sector);
  Over(2, 1);
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), 5) << "the sector flag off: no switch";
  SectorMgr::UpdateFlagOn(Sector::UpdateFlag::Sector);
  // The camera has not moved since the flag was off. The switch follows from where it stands at
  // the update, so a move made while the flag is off is caught up with later.
  SectorMgr::Update(field_);
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), 6) << "moved into the activated neighbour";
  EXPECT_TRUE(Cull::HasTree(6));
  EXPECT_FALSE(Cull::HasTree(5)) << "sector 5 left the view";
  // As the current sector, 6 starts at its true corner, 24120. As a neighbour of 5 its rectangle
  // would start 60 further left.
  EXPECT_EQ(SectorMgr::CurrentSectorRect(), Engine::Rect(24120, 12060, 12000, 12000));

  Over(1, 1);
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), 5);
  EXPECT_TRUE(Cull::HasTree(5)) << "rebuilt on its return";
}

// Zone areas from the planet area table: every zone gets a carrier (the
// default colour without server information, the area's colour and planet
// once the server names them), and the area queries read them back.
TEST_F(SectorManagerTest, ZoneAreasAreBuiltFromTheTableAndAnsweredByCell) {
  namespace T = Zov::Data::Target;
  namespace Zone = Zov::Scene::Field::Zone;
  // Area 1: zones (0, 0) and (1, 0); area 2: zone (2, 0).
  ASSERT_TRUE(Zov::Table::Manager::map_planet_area.LoadTable(R"([{"KEY":"Y1","X1":1,"X2":1,"X3":2}])", false));
  // The tree has to exist before the zone carriers are made, because the lookup through
  // CullEntities::Get further down expects to find them in it.
  Zov::Scene::Field::CullEntities::Build(5);
  const int32_t zone = Zov::FieldPosition::ZoneSize();
  // One cell in from the zone's corner, so the queries are tested with a cell inside the zone and
  // not with the position the carrier was made from.
  const auto cell = [zone](int32_t zx, int32_t zy) { return Zov::FieldPosition(5, zx * zone + 1, zy * zone + 1); };
  // The id of the carrier of a zone of an area.
  const auto idOf = [zone](int32_t zx, int32_t zy, int32_t area) {
    // A temporary carrier is made just to read its id. Colour 0 and closed are enough: the same id
    // later finds the open, guild-coloured carrier, so neither value is part of it.
    return Zone::Carrier(Zov::FieldPosition(5, zx * zone, zy * zone), area, 0, false).Id();
  };

  // The row key Y1 and columns X1 to X3 count from 1 while zones count from 0, so the table fills
  // zones (0, 0), (1, 0) and (2, 0).
  SectorMgr::BuildZoneArea(5, nullptr);
  ASSERT_EQ(Zone::Renderer::Carriers().size(), 3u);
  for (const auto& [id, carrier] : Zone::Renderer::Carriers()) {
    EXPECT_EQ(carrier->ColorPresetIndex, Zov::FieldConfig::Instance()->DefaultColorIndex) << id;
    EXPECT_FALSE(std::dynamic_pointer_cast<Zone::PlanetArea::Carrier>(carrier)) << id;
    EXPECT_FALSE(carrier->IsOpen) << id;
  }
  EXPECT_EQ(SectorMgr::GetAreaId(cell(1, 0)), 1);
  EXPECT_EQ(SectorMgr::GetAreaId(cell(2, 0)), 2);
  EXPECT_EQ(SectorMgr::GetAreaId(cell(0, 1)), -1) << "no zone carrier there";
  EXPECT_FALSE(SectorMgr::GetAreaInfo(cell(0, 1)));
  EXPECT_FALSE(SectorMgr::IsOpenArea(cell(0, 1)));
  EXPECT_FALSE(SectorMgr::GetAreaInfo(cell(2, 0))) << "no server information yet";
  EXPECT_FALSE(SectorMgr::IsOpenArea(cell(0, 0))) << "no history";

  // A copy of the map, holding shared pointers. Comparing it later compares the carriers'
  // identity, so a carrier rebuilt with equal contents would still show as a change.
  const auto before = Zone::Renderer::Carriers();
  SectorMgr::UpdateZoneArea(5, 2);
  EXPECT_EQ(Zone::Renderer::Carriers(), before) << "no information for the sector: nothing";

  auto history = std::make_shared<T::SectorAchievementAreaHistory>(5);
  history->OpenAreaIds = {2};
  Zov::Data::Manager::GetTargetData<T::TargetSectorAchievementAreaHistoryList>()->AreaHistoryList[5] = history;
  Zov::Data::Source::Packet::ZoneAreaInfo info;
  info.area_id = 2;
  info.guild_color = 3;
  info.planet_key = "P9";
  // Both the history and the area list are stored under sector 5 before the update, which takes
  // the open state, the colour and the planet from stored data and receives nothing but the two
  // ids.
  Zov::Data::Manager::GetTargetData<T::OnZoneAreaInfos>()->Infos[5] =
      std::make_shared<T::OnZoneAreaInfos::AreaList>(T::OnZoneAreaInfos::AreaList{info});
  SectorMgr::UpdateZoneArea(5, 2);
  const auto& area2 = Zone::Renderer::Carriers().at(idOf(2, 0, 2));
  auto planet = std::dynamic_pointer_cast<Zone::PlanetArea::Carrier>(area2);
  ASSERT_TRUE(planet) << "the area's planet";
  EXPECT_EQ(planet->PlanetKey, "P9");
  EXPECT_TRUE(planet->IsOpen);
  // The server's guild_color is an offset into the presets: 3 selects the one 3 places after the
  // first guild colour.
  EXPECT_EQ(planet->ColorPresetIndex, Zov::FieldConfig::Instance()->GuildColorStartIndex + 3);
  EXPECT_EQ(Zov::Scene::Field::CullEntities::Get(cell(2, 0)).size(), 1u) << "the replaced carrier left the index";
  EXPECT_EQ(Zone::Renderer::Carriers().at(idOf(0, 0, 1)), before.at(idOf(0, 0, 1))) << "the other area untouched";
  ASSERT_TRUE(SectorMgr::GetAreaInfo(cell(2, 0)));
  EXPECT_EQ(SectorMgr::GetAreaInfo(cell(2, 0))->planet_key, "P9");
  EXPECT_TRUE(SectorMgr::IsOpenArea(cell(2, 0)));
  EXPECT_FALSE(SectorMgr::IsOpenArea(cell(1, 0)));
  // The zone carriers are held statically and this fixture's TearDown does not touch them, so they
  // are released here.
  Zone::Renderer::Release();
}

}  // namespace

namespace {

namespace Deco = Zov::Scene::Field::Deco;

// A sector built once gets its backdrop tiles, its decorations and one
// occupation-planet marker per zone whose map cell holds one; building it
// again, or a sector outside the galaxy, adds no markers.
class SectorLayersTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
        R"([{"KEY":1,"POS_X":0,"POS_Y":0},{"KEY":2,"POS_X":1,"POS_Y":0}])", false));
    // Row and column keys count from 1: Y6 with X3 is zone column 2 of row 5, and Y1 with X30 is
    // column 29 of row 0. The cells holding "1" and "2" must give no marker.
    ASSERT_TRUE(Zov::Table::Manager::map_base.LoadTable(
        R"([{"KEY":"Y6","X1":"1","X3":"B2","X4":"2"},{"KEY":"Y1","X30":"B"}])", false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_PLANET_PROHIBIT_RANGE","VALUE":"3"}])", false));
    auto& seams = Deco::DecoSeamsOf();
    // Every template asked for becomes an inactive plain object of that name, so no assets are
    // needed. The lambdas capture nothing and may outlive the fixture.
    seams.LoadTemplate = [](const std::string&, const std::string& name) {
      auto prototype = Engine::SceneObject::Create(name);
      prototype->SetActive(false);
      return prototype;
    };
    // The same one-tile list answers every text request, whatever name is asked for.
    seams.LoadText = [](const std::string&, const std::string&) -> std::optional<std::string> {
      return std::string(R"({"Tiles":[{"Rate":1,"Template":"tile"}]})");
    };
    tiles_ = Engine::SceneObject::Create("tiles")->AddComponent<Deco::Tile::Renderer>();
    auto root = Engine::SceneObject::Create("deco");
    auto main = Engine::SceneObject::Create("main");
    main->transform()->SetParent(root->transform(), false);
    main_ = main->AddComponent<Deco::Renderer>();
    main_->LayerName = "main";
    // The layer is handed to the decoration manager by hand, and `main_` keeps hold of it so that
    // the tests can read the markers placed in it.
    root->AddComponent<Deco::Manager>()->_mainLayer = main_;
  }
  void TearDown() override {
    SectorMgr::OnLeave();
    Zov::Table::Manager::server_list.dicData.Clear();
    Zov::Table::Manager::map_base.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    LoopFixture::TearDown();
  }
  Engine::Ref<Deco::Tile::Renderer> tiles_;
  Engine::Ref<Deco::Renderer> main_;
};

TEST_F(SectorLayersTest, ASectorOfTheGalaxyGetsItsTilesDecorationsAndPlanetMarkersOnce) {
  Zov::Data::Source::Packet::ServerInfo one;
  one.server_id = 1;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::ServerInfos>(
      std::vector<Zov::Data::Source::Packet::ServerInfo>{one})});
  // The galaxy is built from the list read back out of the data store, so the store and the
  // manager agree that sector 1 alone is activated.
  SectorMgr::BuildGalaxy(*Zov::Data::Manager::Field::ServerInfos());
  SectorMgr::OnEnter();
  const Zov::FieldPosition sector(1, 0, 0);
  SectorMgr::BuildSector(1, sector);
  EXPECT_EQ(tiles_->Carriers().size(), 144u);
  ASSERT_EQ(main_->Carriers().size(), 2u) << "zone column 29 of row 0, then column 2 of row 5";
  // A zone is 400 units wide and a marker stands 210 in from its corner: 29 x 400 + 210 = 11810
  // and 0 x 400 + 210 = 210. Row 0 comes first although the table lists Y6 before Y1.
  EXPECT_EQ(main_->Carriers()[0]->PostData_.Position, Engine::Vector3(11810, 0, 210));
  const auto& marker = main_->Carriers()[1]->PostData_;
  EXPECT_EQ(marker.AssetKey(), "fieldmapobject_occupation_planet_field/occupation_planet_field_e01");
  EXPECT_EQ(marker.Position, Engine::Vector3(1010, 0, 2210));
  EXPECT_EQ(marker.Size, Engine::Vector2(60, 60)) << "20 x the prohibit range";

  SectorMgr::BuildSector(1, sector);
  EXPECT_EQ(main_->Carriers().size(), 2u) << "a sector with a tree is not built again";
  // Sector 2 is in the server table and lies right beside sector 1, yet gets no markers: being a
  // neighbour is not enough, it has to be activated.
  SectorMgr::BuildSector(2, Zov::FieldPosition(2, 0, 0));
  EXPECT_EQ(tiles_->Carriers().size(), 288u) << "tiles for any sector built";
  EXPECT_EQ(main_->Carriers().size(), 2u) << "no markers outside the galaxy";
  SectorMgr::OnLeave();
  EXPECT_TRUE(tiles_->Carriers().empty()) << "leaving forgets the tiles";
}

}  // namespace
