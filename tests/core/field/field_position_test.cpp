#include "core/field/field_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/frame_loop.h"

namespace {

using Engine::Vector2Int;
using Zov::FieldConfig;
using Zov::FieldPosition;

class FieldPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto config = std::make_shared<FieldConfig>();
    config->SectorCoordinateLookup = [](int32_t id) {
      return id == 7 ? Vector2Int{2, 3} : id == 8 ? Vector2Int{2000000, -2000000} : Vector2Int{};
    };
    config->SectorIdLookup = [](Vector2Int c) { return c == Vector2Int{2, 3} ? 7 : 0; };
    FieldPosition::SetFieldConfig(config);
  }
  void TearDown() override { Engine::StaticReset::ResetAll(); }
};

TEST_F(FieldPositionTest, SectorAndCellGiveGalaxyAndWorldPositions) {
  FieldPosition p(7, 5, 7);
  EXPECT_EQ(p.SectorLocationInGalaxy, (Vector2Int{2412, 3618}));
  EXPECT_EQ(p.LocationInGalaxy, (Vector2Int{2417, 3625}));
  EXPECT_FLOAT_EQ(p.SectorWorldPosition.x, 24120.0f);
  EXPECT_FLOAT_EQ(p.WorldPosition.x, 24170.0f);
  EXPECT_FLOAT_EQ(p.WorldPosition.z, 36250.0f);

  FieldPosition back(Engine::Vector3{24175.0f, 0.0f, 36259.0f});
  EXPECT_EQ(back.SectorId, 7);
  EXPECT_EQ(back.LocationInSector, (Vector2Int{5, 7}));
  EXPECT_EQ(back, p);
}

TEST_F(FieldPositionTest, WorldPointsInGapsAndBelowZero) {
  struct Case {
    float x;
    int32_t coordinate, cell;
  };
  const Case cases[] = {{-1.0f, -1, 1205}, {-12060.0f, -2, 1206}, {-12059.0f, -1, 0},
                        {12000.0f, 0, 1200}, {12059.0f, 0, 1205}, {11999.0f, 0, 1199}};
  for (const auto& c : cases) {
    FieldPosition p(Engine::Vector3{c.x, 0.0f, 0.0f});
    EXPECT_EQ(p.SectorCoordinates.x, c.coordinate) << c.x;
    EXPECT_EQ(p.LocationInSector.x, c.cell) << c.x;
  }
  EXPECT_TRUE(FieldPosition(Engine::Vector3{-1.0f, 0.0f, 0.0f}).IsOutOfSector());
}

TEST_F(FieldPositionTest, FractionalCellsKeepTheFractionInTheWorldOnly) {
  FieldPosition p(0, Engine::Vector2{10.7f, 3.2f});
  EXPECT_EQ(p.LocationInSector, (Vector2Int{10, 3}));
  EXPECT_NEAR(p.WorldPosition.x, 107.0f, 1e-3);
  EXPECT_NEAR(p.WorldPosition.z, 32.0f, 1e-3);
  EXPECT_EQ(FieldPosition(0, Engine::Vector2{-0.5f, 0.0f}).LocationInSector, (Vector2Int{0, 0}));
  EXPECT_EQ(p, FieldPosition(0, 10, 3));
}

// A degenerate camera ray gives a NaN or an enormous world point; its cell
// must still be a defined one (no float-to-int cast out of range, no
// overflowing products): NaN counts as the origin, huge values are held at
// the edge of what the map can represent.
TEST_F(FieldPositionTest, NaNAndHugeWorldPointsGiveDefinedCells) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const FieldPosition origin(Engine::Vector3{0.0f, 0.0f, 0.0f});
  EXPECT_EQ(FieldPosition(Engine::Vector3{nan, 0.0f, nan}).LocationInGalaxy, origin.LocationInGalaxy);
  EXPECT_EQ(FieldPosition(0, Engine::Vector2{nan, nan}).LocationInSector, (Vector2Int{0, 0}));
  for (const float w : {inf, -inf, 1e30f, -1e30f, std::numeric_limits<float>::max(), 3e9f, -3e9f}) {
    const FieldPosition p(Engine::Vector3{w, 0.0f, -w});
    EXPECT_TRUE(p.IsOutOfSector() || p.SectorId == 0) << w;
    EXPECT_EQ(p.SectorCoordinates.x > 0, w > 0) << w;
    EXPECT_EQ(p.SectorCoordinates.y > 0, w < 0) << w;
    EXPECT_TRUE(std::isfinite(p.WorldPosition.x) && std::isfinite(p.WorldPosition.z)) << w;
    const FieldPosition cell(0, Engine::Vector2{w, -w});
    EXPECT_EQ(cell.LocationInSector.x > 0, w > 0) << w;
  }
}

// A cell from the server or a sector's place from the tables can lie at the
// end of the 32-bit range: the galaxy cells are held there, never wrapped to
// the far side of the map.
TEST_F(FieldPositionTest, CellsAndSectorsAtTheEndOfTheRangeAreHeldThere) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const FieldPosition far(7, kMax, kMin);
  EXPECT_EQ(far.LocationInSector, (Vector2Int{kMax, kMin}));
  EXPECT_EQ(far.LocationInGalaxy, (Vector2Int{kMax, kMin + 3618}));
  EXPECT_GT(far.WorldPosition.x, 0.0f);
  const FieldPosition sector(8, 5, 7);
  EXPECT_EQ(sector.SectorLocationInGalaxy, (Vector2Int{kMax, kMin}));
  EXPECT_EQ(sector.LocationInGalaxy, (Vector2Int{kMax, kMin + 7}));
  EXPECT_LT(sector.SectorWorldPosition.z, 0.0f);
}

TEST_F(FieldPositionTest, HashCodes) {
  EXPECT_EQ(FieldPosition(3, 5, 7).GetHashCode(), 1214);
  EXPECT_EQ(FieldPosition(-1, 0, 0).GetHashCode(), -397);
}

}  // namespace
