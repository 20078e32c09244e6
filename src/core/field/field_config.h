#pragma once
// The field configuration: the sizes of the galaxy grid (sector edge, zone edge,
// gap between sectors, world units per cell), the colour indexes of map areas,
// the battle display's settings, and where each sector sits on the sector grid. Positions on the map are
// computed from it (field_position.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Zov {

class IFieldConfig {
 public:
  virtual ~IFieldConfig() = default;
  virtual int32_t SizeOfSector() const = 0;
  virtual int32_t SizeOfZone() const = 0;
  virtual int32_t GapBetweenSector() const = 0;
  virtual int32_t SizeOfGrid() const = 0;
  virtual Engine::Vector2Int GetSectorCoordiate(int32_t sectorId) const = 0;
  virtual int32_t GetSectorId(Engine::Vector2Int sectorCoordinate) const = 0;
};

// The configuration asset's values, with the defaults its constructor sets
// (the loaded asset replaces every one). Where sectors sit comes from the server
// list; without a look-up every sector sits at (0, 0) and no coordinate names a
// sector.
class FieldConfig : public IFieldConfig {
 public:
  int32_t _sectorSize = 1200;
  int32_t _zoneSize = 40;
  int32_t _sectorGap = 6;
  int32_t _gridSize = 10;
  int32_t _refreshGridCount = 20;
  int32_t _maxLoadCountOnSameFrame = 10;
  int32_t DefaultColorIndex = 64;
  int32_t GuildColorStartIndex = 16;
  int32_t GuildColorEndIndex = 63;
  // Battle display.
  float MinimumAngleBetweenFleet = 45.0f;
  float FleetPositiongDuration = 2.0f;
  Engine::Vector2 DamagePosition{0.0f, 100.0f};
  Engine::Vector2 FleetDamagePositionRandomRange{100.0f, 20.0f};
  Engine::Vector2 ObjectDamagePositionRandomRange{100.0f, 20.0f};
  Engine::Vector2 SkillValueTweenTarget{0.0f, 100.0f};
  int32_t DamageFontSize = 25;
  int32_t SkillFontSize = 35;
  // Colours written on a 0 to 255 scale, as the asset holds them.
  Engine::Color DamageFontColor{255.0f, 255.0f, 255.0f, 255.0f};
  Engine::Color AttackSkillFontColor{255.0f, 0.0f, 0.0f, 255.0f};
  Engine::Color AttackDebuffSkillFontColor{255.0f, 0.0f, 0.0f, 255.0f};
  Engine::Color DefenceDebuffSkillFontColor{255.0f, 0.0f, 0.0f, 255.0f};
  Engine::Color HealSkillFontColor{38.0f, 255.0f, 0.0f, 255.0f};
  Engine::Color AttackBuffSkillFontColor{38.0f, 255.0f, 0.0f, 255.0f};
  Engine::Color DefenceBuffSkillFontColor{38.0f, 255.0f, 0.0f, 255.0f};

  std::function<Engine::Vector2Int(int32_t)> SectorCoordinateLookup;
  std::function<int32_t(Engine::Vector2Int)> SectorIdLookup;

  int32_t SizeOfSector() const override { return _sectorSize; }
  int32_t SizeOfZone() const override { return _zoneSize; }
  int32_t GapBetweenSector() const override { return _sectorGap; }
  int32_t SizeOfGrid() const override { return _gridSize; }
  int32_t RefreshGridCount() const { return _refreshGridCount; }
  int32_t MaxLoadCountOnSameFrame() const { return _maxLoadCountOnSameFrame; }
  // The sector's coordinates on the sector grid, and the sector at coordinates:
  // this object's look-ups when set, else the process-wide ones (the server
  // list table's, registered by the tables); (0, 0) and 0 without either.
  Engine::Vector2Int GetSectorCoordiate(int32_t sectorId) const override;
  int32_t GetSectorId(Engine::Vector2Int sectorCoordinate) const override;
  // The process-wide look-ups, registered once by the layer that holds the
  // server list; they outlive static resets.
  static void SetDefaultSectorLookups(std::function<Engine::Vector2Int(int32_t)> coordinate,
                                      std::function<int32_t(Engine::Vector2Int)> sectorId);

  // The number colour of a trigger-skill effect type (skill_hero_trigger's
  // Fx.Type): ATTACK 1, HEAL 2, BUFF_ATK 3, BUFF_DEF 4, DEBUFF_ATK 5 and
  // DEBUFF_DEF 6 have their own colours; every other type the damage colour.
  Engine::Color GetFontColor(int32_t fxTypeKey) const;
  template <typename E>
    requires std::is_enum_v<E>
  Engine::Color GetFontColor(E fxTypeKey) const {
    return GetFontColor(static_cast<int32_t>(fxTypeKey));
  }

  // Where the asset lives: the asset "FieldConfig" of the bundle kind "scene_config".
  static constexpr const char* kBundleKind = "scene_config";
  static constexpr const char* kAssetName = "FieldConfig";
  // Loads an asset of a bundle kind (the asset-bundle resource manager's
  // synchronous load, installed by start-up); null when the asset is missing.
  using AssetLoader = std::function<std::shared_ptr<FieldConfig>(std::string_view bundleKind,
                                                                 std::string_view assetName)>;
  static void SetAssetLoader(AssetLoader loader);

  // The process-wide configuration. The first call with a loader installed
  // loads the asset once. A load that gives nothing logs an error and keeps the
  // defaults for good; a load that throws logs it, answers the defaults and is
  // tried again on the next call. Without a loader: the defaults, and the asset
  // is loaded once a loader comes. Never null.
  static std::shared_ptr<FieldConfig> Instance();
  // Replaces the configuration (tests, tools); null brings back the defaults.
  static void SetInstance(std::shared_ptr<FieldConfig> config);
};

}  // namespace Zov
