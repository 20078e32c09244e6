/*
 * Checks the field's settings: their defaults, the font colour picked for an effect type, the
 * shared instance with its loader, and the sector look-ups. The shared instance is loaded on first
 * use through a loader that the tests replace, and `FieldPosition` takes its grid size from the
 * config handed to it. Loader, instance and default look-ups are process-wide, so every test
 * begins and ends with a static reset.
 */
#include "core/field/field_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/field/extensions.h"
#include "core/field/field_position.h"
#include "platform/engine/frame_loop.h"
#include "support/log_capture.h"

namespace {

using Engine::Color;
using Zov::FieldConfig;
using Zov::FieldPosition;

class FieldConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::StaticReset::ResetAll(); }
  void TearDown() override { Engine::StaticReset::ResetAll(); }
};

TEST_F(FieldConfigTest, DefaultsAndFontColoursByEffectType) {
  const FieldConfig config;
  EXPECT_EQ(config.SizeOfSector(), 1200);
  EXPECT_EQ(config.SizeOfZone(), 40);
  EXPECT_EQ(config.RefreshGridCount(), 20);
  EXPECT_EQ(config.MaxLoadCountOnSameFrame(), 10);
  EXPECT_FLOAT_EQ(config.MinimumAngleBetweenFleet, 45.0f);
  EXPECT_FLOAT_EQ(config.FleetDamagePositionRandomRange.x, 100.0f);
  EXPECT_EQ(config.SkillFontSize, 35);
  EXPECT_EQ(config.HealSkillFontColor, Color(38, 255, 0, 255)) << "0 to 255, as the asset writes them";

  FieldConfig colours;
  // Each colour gets its own red value, 1 to 7, so the red that comes back tells which field was
  // picked.
  colours.DamageFontColor = Color(1, 0, 0, 0);
  colours.AttackSkillFontColor = Color(2, 0, 0, 0);
  colours.HealSkillFontColor = Color(3, 0, 0, 0);
  colours.AttackBuffSkillFontColor = Color(4, 0, 0, 0);
  colours.DefenceBuffSkillFontColor = Color(5, 0, 0, 0);
  colours.AttackDebuffSkillFontColor = Color(6, 0, 0, 0);
  colours.DefenceDebuffSkillFontColor = Color(7, 0, 0, 0);
  struct Case {
    int32_t type;
    float red;
  };
  // None 0, ATTACK 1 ... DEBUFF_DEF 6, EVADE_SKILL 7, ETC 8.
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 5}, Case{5, 6}, Case{6, 7}, Case{7, 1},
                        Case{8, 1}, Case{-3, 1}}) {
    EXPECT_FLOAT_EQ(colours.GetFontColor(c.type).r, c.red) << c.type;
  }
  // Any enum will do as the argument, for its numeric value decides: 1 gives the attack colour, 7
  // the damage colour.
  enum class FxType { ATTACK = 1, EVADE_SKILL = 7 };
  EXPECT_FLOAT_EQ(colours.GetFontColor(FxType::ATTACK).r, 2);
  EXPECT_FLOAT_EQ(colours.GetFontColor(FxType::EVADE_SKILL).r, 1);
}

TEST_F(FieldConfigTest, InstanceLoadsTheAssetOnce) {
  int loads = 0;
  std::string asked;
  FieldConfig::SetAssetLoader([&](std::string_view kind, std::string_view name) {
    ++loads;
    asked = std::string(kind) + "/" + std::string(name);
    auto asset = std::make_shared<FieldConfig>();
    // Differs from the default grid size, so the checks below can tell the loaded asset from a
    // default config.
    asset->_gridSize = 20;
    return asset;
  });
  EXPECT_EQ(FieldConfig::Instance()->SizeOfGrid(), 20);
  EXPECT_EQ(FieldConfig::Instance(), FieldConfig::Instance());
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(asked, "scene_config/FieldConfig");
  FieldPosition::SetFieldConfig(FieldConfig::Instance());
  // The inverse of the loaded grid size: 1 / 20 = 0.05. One grid along x then lies 20 world units
  // out.
  EXPECT_FLOAT_EQ(FieldPosition::InvGridSize(), 0.05f);
  EXPECT_FLOAT_EQ(FieldPosition(0, 1, 0).WorldPosition.x, 20.0f);
}

TEST_F(FieldConfigTest, AMissingAssetKeepsTheDefaultsAndAThrowingLoadIsRetried) {
  int loads = 0;
  FieldConfig::SetAssetLoader([&](std::string_view, std::string_view) -> std::shared_ptr<FieldConfig> {
    ++loads;
    return nullptr;
  });
  {
    ZovTest::LogCapture log;
    // A loader that returns null still yields a usable config with the defaults. That outcome is
    // kept: the second call neither loads nor logs again.
    ASSERT_NE(FieldConfig::Instance(), nullptr);
    EXPECT_EQ(FieldConfig::Instance()->SizeOfSector(), 1200);
    EXPECT_EQ(loads, 1) << "not tried again";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  }

  // Whatever the first load throws, a standard exception or not, the next call loads again.
  for (const bool standard : {true, false}) {
    // Drops the instance kept by the block above or by the previous pass; otherwise the new loader
    // would not be asked.
    Engine::StaticReset::ResetAll();
    loads = 0;
    FieldConfig::SetAssetLoader([&](std::string_view, std::string_view) -> std::shared_ptr<FieldConfig> {
      if (++loads == 1) {
        if (standard) throw std::runtime_error("bundle busy");
        // An int is not a `std::exception`, so a handler for that type alone would let it escape
        // from `Instance`.
        throw 7;
      }
      auto asset = std::make_shared<FieldConfig>();
      asset->_zoneSize = 30;
      return asset;
    });
    // The first load throws inside this call, which must still return a config. Unlike a null
    // result, that config is not kept, so the next line gets the loaded one with zone size 30.
    ASSERT_NE(FieldConfig::Instance(), nullptr) << standard;
    EXPECT_EQ(FieldConfig::Instance()->SizeOfZone(), 30) << "the second call loads again";
    EXPECT_EQ(loads, 2);
  }
}

TEST_F(FieldConfigTest, CellsAsWorldPoints) {
  // The cell's second coordinate becomes z, and the height y is 0.
  const Engine::Vector3 p = Zov::Scene::Field::Utility::Extensions::ToVector3Pos({12, -4});
  EXPECT_FLOAT_EQ(p.x, 12.0f);
  EXPECT_FLOAT_EQ(p.y, 0.0f);
  EXPECT_FLOAT_EQ(p.z, -4.0f);
  const FieldPosition g = FieldPosition::FromLocationInGalaxy(Engine::Vector2Int{1210, 5});
  EXPECT_EQ(g.SectorCoordinates, Engine::Vector2Int(1, 0));
  // 1210 - 4 = 1206, so sector 1 counts its locations from 1206, six beyond the default sector
  // size of 1200. The y of 5 stays in sector 0 unchanged.
  EXPECT_EQ(g.LocationInSector, Engine::Vector2Int(4, 5));
}

TEST_F(FieldConfigTest, OwnSectorLookUpsComeBeforeTheProcessWideOnes) {
  FieldConfig::SetDefaultSectorLookups([](int32_t id) { return Engine::Vector2Int{id, id}; },
                                       [](Engine::Vector2Int c) { return c.x * 10 + c.y; });
  FieldConfig plain;
  EXPECT_EQ(plain.GetSectorCoordiate(4), Engine::Vector2Int(4, 4));
  EXPECT_EQ(plain.GetSectorId({2, 3}), 23);
  FieldConfig own;
  // Only one of the two look-ups is replaced. Each falls back by itself, so the sector id still
  // comes from the process-wide function: 2 * 10 + 3 = 23.
  own.SectorCoordinateLookup = [](int32_t) { return Engine::Vector2Int{9, 9}; };
  EXPECT_EQ(own.GetSectorCoordiate(4), Engine::Vector2Int(9, 9));
  EXPECT_EQ(own.GetSectorId({2, 3}), 23);
  FieldConfig::SetDefaultSectorLookups(nullptr, nullptr);
  // `plain` existed before the defaults were cleared and yet answers zero now, so a config reads
  // the process-wide look-ups at each call and holds no copy.
  EXPECT_EQ(plain.GetSectorCoordiate(4), Engine::Vector2Int(0, 0));
  EXPECT_EQ(plain.GetSectorId({2, 3}), 0);
}

}  // namespace
