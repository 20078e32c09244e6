#pragma once
// Square areas of galaxy cells around a centre target: guild territories and
// the teleport area of a structure being placed. The static registry keeps
// one area per centre target for the process's life; each area is also a
// culling carrier, found in view by the sector manager.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/field/carrying.h"
#include "core/field/field_position.h"

namespace Zov::Data::Source::Packet {
struct MapEntity;
}

namespace Zov::Scene::Field::Area {

class AreaData : public ICarrying {
 public:
  enum class Layer : int32_t { Guild = 0, Council = 1, TeleportArea = 2 };
  enum class Type : int32_t {
    MyGuild = 0,
    OtherGuild = 1,
    MyGuildConstructing = 2,
    OtherGuildConstructing = 3,
    GuildTeleportArea = 4,
  };

  AreaData(std::string centerTargetId, int32_t centerTargetSize, const Zov::FieldPosition& position, int64_t sortOrder,
           int32_t areaSize, Layer layer, Type type, int32_t ownerId);

  std::string CenterTargetId;
  Zov::FieldPosition FieldPosition;
  int64_t SortOrder = 0;
  Layer AreaLayer = Layer::Guild;
  Type AreaType = Type::MyGuild;
  int32_t OwnerId = 0;
  Engine::Rect AreaRect;

  const std::string& Id() const override { return _id; }
  int32_t SectorId() const override { return FieldPosition.SectorId; }
  bool IsContained(const Engine::Rect& rect) const override;
  bool IsContains(Engine::Vector2Int locationInGalaxy) const override;

  // Registers or replaces the area of a centre target (equal values: nothing).
  static void Add(const std::string& centerTargetId, int32_t centerTargetSize, const Zov::FieldPosition& position,
                  int64_t sortOrder, int32_t areaSize, Layer layer, Type type, int32_t ownerId);
  static void Add(const Zov::Data::Source::Packet::MapEntity& mapEntity, int64_t sortOrder, Layer layer, Type type,
                  int32_t areaCellCount, int32_t ownerId);
  static void Remove(const std::string& centerTargetId);
  static void Remove(const Zov::Data::Source::Packet::MapEntity& mapEntity);
  // Every registered area.
  static std::vector<std::shared_ptr<AreaData>> Saved();

 private:
  std::string _id;
};

// Equality and hash of layers, for the maps keyed by layer.
struct AreaDataLayerComparer {
  bool operator()(AreaData::Layer a, AreaData::Layer b) const { return a == b; }
  std::size_t operator()(AreaData::Layer layer) const { return std::hash<int32_t>()(static_cast<int32_t>(layer)); }
};

}  // namespace Zov::Scene::Field::Area
