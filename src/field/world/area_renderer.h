#pragma once
// The outlines of the areas on the map (guild territories, the teleport
// area of a structure being placed): one border tile per boundary cell side,
// in the boundary cell inside the area, turned to the side it marks. Within
// one layer an older area (lower sort order) keeps its outline; a newer area
// of the same owner merges with it into one outline; a newer area of another
// owner is clipped at the older one's border and gets its own border one cell
// inside itself, facing the older area.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "field/world/area_data.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Engine {
class SceneObject;
}

namespace Zov::Scene::Field::Area {

// A border tile's object: the tile is modelled for the upper side and turned
// for the others. Only setting a flag on turns it.
class AreaTile : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Area.AreaTile";
  AreaTile() = default;
  AreaTile(const AreaTile& other) : Engine::Component(other) {}
  void UpperSide(bool value);
  void LeftSide(bool value);
  void RightSide(bool value);
  void LowerSide(bool value);
};

class AreaRenderer {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Area.AreaRenderer";
  // Tile directions.
  static constexpr int32_t kUpper = 0, kLeft = 1, kRight = 2, kLower = 3;
  // Without tile templates, plain tiles stand in: one pool per area type.
  static constexpr int32_t kTileTemplateCount = 5;

  struct TileInfo {
    Engine::Vector2Int Location;
    Engine::Vector3 Position;
    int32_t Direction = 0;
    TileInfo() = default;
    TileInfo(Engine::Vector2Int location, Engine::Vector3 position, int32_t direction)
        : Location(location), Position(position), Direction(direction) {}
  };

  struct OrderedArea {
    std::string Id;
    int64_t SortOrder = 0;
    std::vector<TileInfo> TileInfos;
    Engine::Rect Area;
    AreaData::Type Type = AreaData::Type::MyGuild;
    int32_t OwnerId = 0;
    std::optional<std::vector<Engine::Vector2Int>> TileLocationsInSector;
  };

  // Brings the drawn outlines in line with the areas in view (all layers).
  static void UpdateGuildArea(const std::vector<std::shared_ptr<AreaData>>& current);
  // Takes the tiles of an area away and forgets its copy; the outlines it
  // clipped or merged with are arranged again at the next update.
  static void RemoveArea(const std::string& id);
  // Whether the cell of the sector lies inside an outline of that layer and type.
  static bool IsContains(AreaData::Layer layer, AreaData::Type type, int32_t sectorId,
                         Engine::Vector2Int locationInSector);
  static std::vector<TileInfo>& RectToTile(const Engine::Rect& rect, std::vector<TileInfo>& tiles);
  using OrderedAreasByLayer =
      std::unordered_map<AreaData::Layer, std::vector<OrderedArea>, AreaDataLayerComparer, AreaDataLayerComparer>;
  static void ArrangeTileInfo(OrderedAreasByLayer& orderedAreas);

  // The tile templates, one per area type in type order; the last one serves
  // every higher type. Each gets its own pool. Setting them takes every drawn
  // tile away (the next update draws the areas in view again with the new
  // look) and destroys the free tiles of the old pools.
  static void TileTemplates(std::vector<Engine::Ref<Engine::SceneObject>> templates);

  // What is drawn: per area id, its tile objects.
  static std::vector<Engine::Ref<Engine::SceneObject>> DrawnTiles(const std::string& id);
  static const std::vector<OrderedArea>* OrderedAreas(AreaData::Layer layer);
  // Back to nothing drawn and nothing known.
  static void Release();
};

}  // namespace Zov::Scene::Field::Area
