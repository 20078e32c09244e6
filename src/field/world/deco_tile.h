#pragma once
// The backdrop of the galaxy map: large square tiles laid over every built
// sector in a grid, each of a kind chosen at random by weight from the tile
// configuration. The kind per tile position is chosen once and shared by all
// sectors, so every sector shows the same pattern. Tiles are carriers in the
// culling index; the sector manager culls them on the tile plane and hands
// them in, and the renderer shows pooled tile objects for those in view.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/field/carrying.h"
#include "core/field/field_position.h"
#include "core/pool/mono_singleton.h"
#include "core/x/record.h"
#include "platform/engine/math.h"

namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
template <class TBase, class TDerived>
class PooledObject;
}  // namespace Vantel::Framework

namespace Zov::Scene::Field::Deco::Tile {

// One tile kind: its weight and the name of its template (a template of the
// configuration's bundle kind).
struct ConfigTile : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ConfigTile, Zov::X::XObject, "Zov.Scene.Field.Deco.Tile.Config.Tile")
  ZOV_FIELDS(
    (float, Rate, 0.1f)
    (std::string, Template))
};

// The tile configuration asset ("DecoTileConfig" of "fieldmapobject_config").
struct Config : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Config, Zov::X::XObject, "Zov.Scene.Field.Deco.Tile.Config")
  static constexpr const char* kBundleKind = "fieldmapobject_config";
  static constexpr const char* kAssetName = "DecoTileConfig";
  ZOV_FIELDS(
    // [x, y] in world units.
    (std::vector<float>, TileSize)
    (float, TileY, -300.0f)
    (std::vector<std::shared_ptr<ConfigTile>>, Tiles))

  // TileSize as a pair; (1024, 1024) when it is not a pair of sizes of at least one cell.
  Engine::Vector2 TileSizeValue() const;
};

class Carrier : public ICarrying {
 public:
  Carrier(int32_t sectorId, int32_t tileIndex, int32_t xIndex, int32_t yIndex, Engine::Vector2 leftBottom);

  // 1.5 tiles from the left-bottom corner, so a tile comes into view a
  // little before its edge does.
  Engine::Rect LogicalRect;
  int32_t TileIndex = -1;
  Engine::Vector3 WorldCenter;

  const std::string& Id() const override { return _id; }
  int32_t SectorId() const override { return _sectorId; }
  bool IsContained(const Engine::Rect& rect) const override;
  bool IsContains(Engine::Vector2Int locationInGalaxy) const override;

 private:
  std::string _id;
  int32_t _sectorId = 0;
};
using CarrierPtr = std::shared_ptr<Carrier>;

class Renderer : public MonoSingleton<Renderer> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Deco.Tile.Renderer";
  using Pool = Vantel::Framework::ObjectPool<Engine::SceneObject, void>;
  using Pooled = Vantel::Framework::PooledObject<Engine::SceneObject, void>;

  Renderer();
  Renderer(const Renderer& other);
  ~Renderer() override;

  void Init() override;
  void Release() override;
  void OnEnter() {}
  // Hides every tile and forgets the carriers; the kinds and pools stay.
  void OnLeave();
  void Build(const Zov::FieldPosition& sectorPosition);
  void LoadTileInfo();
  void UpdateCulled(const std::vector<CarrierPtr>& carriers);

  // The loaded configuration, none when it did not load.
  std::shared_ptr<Config> Config_;
  Engine::Vector2 LogicalTileSize() const;
  Engine::Vector2Int CountOfTile() const { return _countOfTile; }
  const std::vector<CarrierPtr>& Carriers() const { return _carriers; }
  const std::vector<CarrierPtr>& ActivatedCarriers() const { return _activatedCarriers; }
  Engine::Ref<Engine::SceneObject> ShownObject(const std::string& id) const;
  // The kind per tile position (column + row x columns), shared by all sectors.
  static const std::vector<int32_t>& TileIndices();

 private:
  std::vector<CarrierPtr> _carriers;
  std::vector<CarrierPtr> _activatedCarriers;
  std::map<int32_t, std::pair<float, std::shared_ptr<Pool>>> _tilePool;
  std::map<std::string, std::shared_ptr<Pooled>> _activatedTiles;
  Engine::Vector2Int _countOfTile{0, 0};
  Engine::Vector2 _tileSize{256.0f, 256.0f};
  std::vector<CarrierPtr> _tempCarrierBuffer;
};

}  // namespace Zov::Scene::Field::Deco::Tile
