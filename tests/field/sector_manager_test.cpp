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
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

namespace Sector = Zov::Scene::Field::Sector;
using SectorMgr = Sector::Manager;

class SectorManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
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
  EXPECT_EQ(SectorMgr::AvailableSectorIds(), (std::vector<int32_t>{5, 8, 9, 6, 3, 2, 1, 4, 7}));
  SectorMgr::BuildGalaxy(Servers({1, 10}));
  EXPECT_EQ(SectorMgr::AvailableSectorIds(), (std::vector<int32_t>{1, 10, 4, 5, 2})) << "only existing rows";
}

// Places at the ends of the grid's range have no neighbour beyond them: the
// place past the largest is not the smallest on the far side of the galaxy.
TEST_F(SectorManagerTest, ASectorAtTheEndOfTheGridHasNoNeighbourOnTheFarSide) {
  ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
      R"([{"KEY":11,"POS_X":2147483647,"POS_Y":-2147483648},{"KEY":12,"POS_X":-2147483648,"POS_Y":-2147483648}])",
      false));
  SectorMgr::BuildGalaxy(Servers({11}));
  EXPECT_EQ(SectorMgr::AvailableSectorIds(), (std::vector<int32_t>{11}));
}

TEST_F(SectorManagerTest, NeighbourRectanglesReachOverTheGapAndTheCameraIsKeptInside) {
  SectorMgr::BuildGalaxy(Servers({5, 6, 8, 2}));
  // No sector in view yet: nothing to hold the camera to.
  const Engine::Vector3 anywhere(40000, 2, -300);
  EXPECT_EQ(SectorMgr::LimitCamera(anywhere), anywhere);
  SectorMgr::CurrentLookAtSectorId(5);
  // Sector 5's corner: (1200 + 6) cells = 12060 world units on both axes.
  const Engine::Rect current = SectorMgr::CurrentSectorRect();
  EXPECT_EQ(current, Engine::Rect(12060, 12060, 12000, 12000));
  const auto& neighbours = SectorMgr::CurrentNeiborSectorRects();
  ASSERT_EQ(neighbours.size(), 3u);
  EXPECT_EQ(neighbours.at(6), Engine::Rect(24060, 12060, 12000, 12000)) << "to the right: starts 60 left of its corner";
  EXPECT_EQ(neighbours.at(8), Engine::Rect(12060, 24060, 12000, 12000)) << "above: starts 60 below its corner";
  EXPECT_EQ(neighbours.at(2), Engine::Rect(12060, 0, 12000, 12060)) << "below: reaches over the gap";

  struct Case {
    Engine::Vector3 in, out;
  };
  const Case cases[] = {
      {{15000, 7, 15000}, {15000, 7, 15000}},   // inside the current sector
      {{24030, 0, 15000}, {24030, 0, 15000}},   // in the gap towards the right neighbour
      {{5000, 3, 15000}, {12060.01f, 3, 15000}},  // in sector 4, not activated: clamped
      {{40000, 0, 40000}, {24059.99f, 0, 24059.99f}},  // beyond every neighbour
  };
  for (const auto& c : cases) {
    const auto p = SectorMgr::LimitCamera(c.in);
    EXPECT_NEAR(p.x, c.out.x, 0.01f) << c.in.x << "," << c.in.z;
    EXPECT_EQ(p.y, c.out.y);
    EXPECT_NEAR(p.z, c.out.z, 0.01f) << c.in.x << "," << c.in.z;
  }
}

TEST_F(SectorManagerTest, TheLookAtValueNotifiesOnlyWhenSectorOrCellChange) {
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
  subscription.Dispose();
}

TEST_F(SectorManagerTest, LeavingDropsEveryTreeAndForgetsTheSectorInView) {
  SectorMgr::BuildGalaxy(Servers({5}));
  SectorMgr::OnEnter();
  Zov::Scene::Field::CullEntities::Build(5);
  SectorMgr::CurrentLookAtSectorId(5);
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), 5);
  SectorMgr::OnLeave();
  EXPECT_EQ(SectorMgr::CurrentLookAtSectorId(), -1);
  EXPECT_FALSE(Zov::Scene::Field::CullEntities::HasTree(5));
  EXPECT_EQ(SectorMgr::CurrentLookAtFieldPosition().SectorId, -1);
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
    ASSERT_TRUE(Zov::Table::Manager::map_base.LoadTable(
        R"([{"KEY":"Y6","X1":"1","X3":"B2","X4":"2"},{"KEY":"Y1","X30":"B"}])", false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_PLANET_PROHIBIT_RANGE","VALUE":"3"}])", false));
    auto& seams = Deco::DecoSeamsOf();
    seams.LoadTemplate = [](const std::string&, const std::string& name) {
      auto prototype = Engine::SceneObject::Create(name);
      prototype->SetActive(false);
      return prototype;
    };
    seams.LoadText = [](const std::string&, const std::string&) -> std::optional<std::string> {
      return std::string(R"({"Tiles":[{"Rate":1,"Template":"tile"}]})");
    };
    tiles_ = Engine::SceneObject::Create("tiles")->AddComponent<Deco::Tile::Renderer>();
    auto root = Engine::SceneObject::Create("deco");
    auto main = Engine::SceneObject::Create("main");
    main->transform()->SetParent(root->transform(), false);
    main_ = main->AddComponent<Deco::Renderer>();
    main_->LayerName = "main";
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
  SectorMgr::BuildGalaxy(*Zov::Data::Manager::Field::ServerInfos());
  SectorMgr::OnEnter();
  const Zov::FieldPosition sector(1, 0, 0);
  SectorMgr::BuildSector(1, sector);
  EXPECT_EQ(tiles_->Carriers().size(), 144u);
  ASSERT_EQ(main_->Carriers().size(), 2u) << "zone column 29 of row 0, then column 2 of row 5";
  EXPECT_EQ(main_->Carriers()[0]->PostData_.Position, Engine::Vector3(11810, 0, 210));
  const auto& marker = main_->Carriers()[1]->PostData_;
  EXPECT_EQ(marker.AssetKey(), "fieldmapobject_occupation_planet_field/occupation_planet_field_e01");
  EXPECT_EQ(marker.Position, Engine::Vector3(1010, 0, 2210));
  EXPECT_EQ(marker.Size, Engine::Vector2(60, 60)) << "20 x the prohibit range";

  SectorMgr::BuildSector(1, sector);
  EXPECT_EQ(main_->Carriers().size(), 2u) << "a sector with a tree is not built again";
  SectorMgr::BuildSector(2, Zov::FieldPosition(2, 0, 0));
  EXPECT_EQ(tiles_->Carriers().size(), 288u) << "tiles for any sector built";
  EXPECT_EQ(main_->Carriers().size(), 2u) << "no markers outside the galaxy";
  SectorMgr::OnLeave();
  EXPECT_TRUE(tiles_->Carriers().empty()) << "leaving forgets the tiles";
}

}  // namespace
