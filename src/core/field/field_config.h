#pragma once
// The field configuration: the sizes of the galaxy grid (sector edge, zone edge,
// gap between sectors, world units per cell), the colour indexes of map areas,
// and where each sector sits on the sector grid. Positions on the map are
// computed from it (field_position.h).
#include <cstdint>
#include <functional>
#include <memory>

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

// The configuration asset's values, with the defaults its constructor sets.
// Where sectors sit comes from the server list; until a look-up is connected
// every sector sits at (0, 0) and no coordinate names a sector.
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

  std::function<Engine::Vector2Int(int32_t)> SectorCoordinateLookup;
  std::function<int32_t(Engine::Vector2Int)> SectorIdLookup;

  int32_t SizeOfSector() const override { return _sectorSize; }
  int32_t SizeOfZone() const override { return _zoneSize; }
  int32_t GapBetweenSector() const override { return _sectorGap; }
  int32_t SizeOfGrid() const override { return _gridSize; }
  int32_t RefreshGridCount() const { return _refreshGridCount; }
  int32_t MaxLoadCountOnSameFrame() const { return _maxLoadCountOnSameFrame; }
  Engine::Vector2Int GetSectorCoordiate(int32_t sectorId) const override {
    return SectorCoordinateLookup ? SectorCoordinateLookup(sectorId) : Engine::Vector2Int{};
  }
  int32_t GetSectorId(Engine::Vector2Int sectorCoordinate) const override {
    return SectorIdLookup ? SectorIdLookup(sectorCoordinate) : 0;
  }

  // The process-wide configuration (the defaults until one is installed).
  static std::shared_ptr<FieldConfig> Instance();
  static void SetInstance(std::shared_ptr<FieldConfig> config);
};

}  // namespace Zov
