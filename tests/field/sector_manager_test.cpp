// The sector manager: the galaxy's sectors and neighbours, the rectangles of
// the sector in view, the camera limit, the look-at value that notifies only
// on change, and sector trees dropped when they leave the view.
#include "field/world/sector_manager.h"

#include <gtest/gtest.h>

#include "data/records/account_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/world/cull_entities.h"
#include "support/loop_fixture.h"

namespace {

namespace Sector = Zov::Scene::Field::Sector;
using Sector::Manager;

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
  Manager::BuildGalaxy(Servers({5}));
  EXPECT_EQ(Manager::AvailableSectorIds(), (std::vector<int32_t>{5, 8, 9, 6, 3, 2, 1, 4, 7}));
  Manager::BuildGalaxy(Servers({1, 10}));
  EXPECT_EQ(Manager::AvailableSectorIds(), (std::vector<int32_t>{1, 10, 4, 5, 2})) << "only existing rows";
}

TEST_F(SectorManagerTest, NeighbourRectanglesReachOverTheGapAndTheCameraIsKeptInside) {
  Manager::BuildGalaxy(Servers({5, 6, 8, 2}));
  Manager::CurrentLookAtSectorId(5);
  // Sector 5's corner: (1200 + 6) cells = 12060 world units on both axes.
  const Engine::Rect current = Manager::CurrentSectorRect();
  EXPECT_EQ(current, Engine::Rect(12060, 12060, 12000, 12000));
  const auto& neighbours = Manager::CurrentNeiborSectorRects();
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
    const auto p = Manager::LimitCamera(c.in);
    EXPECT_NEAR(p.x, c.out.x, 0.01f) << c.in.x << "," << c.in.z;
    EXPECT_EQ(p.y, c.out.y);
    EXPECT_NEAR(p.z, c.out.z, 0.01f) << c.in.x << "," << c.in.z;
  }
}

TEST_F(SectorManagerTest, TheLookAtValueNotifiesOnlyWhenSectorOrCellChange) {
  std::vector<Zov::FieldPosition> seen;
  auto subscription = Manager::ObservableOnCurrentLookAtFieldPosition().Subscribe(
      [&](const Zov::FieldPosition& p) { seen.push_back(p); });
  ASSERT_EQ(seen.size(), 1u) << "the current value at once";
  Manager::CurrentLookAtFieldPosition(Zov::FieldPosition(5, 10, 20));
  Manager::CurrentLookAtFieldPosition(Zov::FieldPosition(5, Engine::Vector2{10.7f, 20.2f}));  // the same cell
  Manager::CurrentLookAtFieldPosition(Zov::FieldPosition(5, 11, 20));
  Manager::CurrentLookAtFieldPosition(Zov::FieldPosition(6, 11, 20));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1], Zov::FieldPosition(5, 10, 20));
  EXPECT_EQ(seen[3].SectorId, 6);
  subscription.Dispose();
}

TEST_F(SectorManagerTest, LeavingDropsEveryTreeAndForgetsTheSectorInView) {
  Manager::BuildGalaxy(Servers({5}));
  Manager::OnEnter();
  Zov::Scene::Field::CullEntities::Build(5);
  Manager::CurrentLookAtSectorId(5);
  EXPECT_EQ(Manager::CurrentLookAtSectorId(), 5);
  Manager::OnLeave();
  EXPECT_EQ(Manager::CurrentLookAtSectorId(), -1);
  EXPECT_FALSE(Zov::Scene::Field::CullEntities::HasTree(5));
  EXPECT_EQ(Manager::CurrentLookAtFieldPosition().SectorId, -1);
}

}  // namespace
