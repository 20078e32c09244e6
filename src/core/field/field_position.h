#pragma once
// A position on the galaxy map: a sector with a cell inside it, the same cell
// in galaxy cells, and the world position of the cell's corner (galaxy x along
// world x, galaxy y along world z, height 0). Sectors sit on a sector grid,
// SectorSize cells each with SectorGap cells between neighbours.
#include <cstdint>
#include <memory>

#include "core/field/field_config.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Zov {

struct FieldPosition {
  int32_t SectorId = 0;
  Engine::Vector2Int SectorCoordinates;
  Engine::Vector2Int LocationInSector;
  Engine::Vector2Int SectorLocationInGalaxy;
  Engine::Vector2Int LocationInGalaxy;
  Engine::Vector3 SectorWorldPosition;
  Engine::Vector3 WorldPosition;

  FieldPosition() = default;
  FieldPosition(int32_t sectorId, Engine::Vector2Int locationInSector);
  FieldPosition(int32_t sectorId, int32_t x, int32_t y) : FieldPosition(sectorId, Engine::Vector2Int{x, y}) {}
  // The cell under a world position (its height is ignored).
  explicit FieldPosition(Engine::Vector3 worldPosition);
  // A fractional cell: the cell is truncated toward zero, the world position keeps the fraction.
  FieldPosition(int32_t sectorId, Engine::Vector2 floatLoactionInSector);

  static FieldPosition FromWorldPostion(Engine::Vector3 worldPosition) { return FieldPosition(worldPosition); }
  static FieldPosition FromLocationInGalaxy(Engine::Vector2Int g);
  static FieldPosition FromLocationInGalaxy(Engine::Vector2 g);

  bool IsOutOfSector() const;

  // Equal when sector and cell are equal; the other fields do not count.
  bool Equals(const FieldPosition& other) const {
    return SectorId == other.SectorId && LocationInSector == other.LocationInSector;
  }
  bool operator==(const FieldPosition& other) const { return Equals(other); }
  bool operator!=(const FieldPosition& other) const { return !Equals(other); }
  int32_t GetHashCode() const;

  static void SetFieldConfig(std::shared_ptr<const IFieldConfig> fieldConfig);
  static const IFieldConfig& CurrentFieldConfig();
  static int32_t SectorSize() { return CurrentFieldConfig().SizeOfSector(); }
  static int32_t ZoneSize() { return CurrentFieldConfig().SizeOfZone(); }
  static int32_t SectorGap() { return CurrentFieldConfig().GapBetweenSector(); }
  static int32_t GridSize() { return CurrentFieldConfig().SizeOfGrid(); }
  static float InvGridSize();
};

}  // namespace Zov
