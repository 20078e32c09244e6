#include "core/field/field_position.h"

#include <gtest/gtest.h>

#include "platform/engine/frame_loop.h"

namespace {

using Engine::Vector2Int;
using Zov::FieldConfig;
using Zov::FieldPosition;

class FieldPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto config = std::make_shared<FieldConfig>();
    config->SectorCoordinateLookup = [](int32_t id) { return id == 7 ? Vector2Int{2, 3} : Vector2Int{}; };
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

TEST_F(FieldPositionTest, HashCodes) {
  EXPECT_EQ(FieldPosition(3, 5, 7).GetHashCode(), 1214);
  EXPECT_EQ(FieldPosition(-1, 0, 0).GetHashCode(), -397);
}

}  // namespace
