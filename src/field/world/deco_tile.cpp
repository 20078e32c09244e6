/*
 * Lays a grid of backdrop tiles over each built sector and shows pooled objects for the tiles in
 * view. Init reads the configuration, sets the tile size and makes a pool for each kind whose
 * template loads; Build needs that size, and the sector's quad tree, to place the carriers. The
 * kinds are drawn at random into one shared table, so sectors repeat the same pattern.
 * UpdateCulled then swaps the objects, and OnLeave gives them back.
 */
#include "field/world/deco_tile.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/pool/object_pool.h"
#include "core/util/debug/debug.h"
#include "core/x/x_json_parser.h"
#include "field/world/cull_entities.h"
#include "field/world/deco_layer.h"
#include "platform/engine/random.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Deco::Tile {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Renderer>(Renderer::FullName);
  return true;
}();

// The table outlives Init and OnLeave; Build redraws it when the number of tiles changes.
std::vector<int32_t>& Indices() {
  static Engine::ResettableStatic<std::vector<int32_t>> indices("Zov.Scene.Field.Deco.Tile.Renderer._tileIndices");
  return *indices;
}

bool Holds(const std::vector<CarrierPtr>& list, const CarrierPtr& carrier) {
  return std::find(list.begin(), list.end(), carrier) != list.end();
}

// Used when a configuration loads but its size is unusable; the smaller size below is for no
// configuration at all.
constexpr Engine::Vector2 kDefaultTileSize{1024.0f, 1024.0f};
constexpr Engine::Vector2 kTileSizeWithoutConfig{256.0f, 256.0f};
}  // namespace

Engine::Vector2 Config::TileSizeValue() const {
  // A tile of less than one cell each way would cut a sector into millions
  // of tiles (or none): such a size reads as the default.
  const float cell = static_cast<float>(Zov::FieldPosition::GridSize());
  if (TileSize.size() == 2 && TileSize[0] >= cell && TileSize[1] >= cell) return Engine::Vector2(TileSize[0], TileSize[1]);
  return kDefaultTileSize;
}

Carrier::Carrier(int32_t sectorId, int32_t tileIndex, int32_t xIndex, int32_t yIndex, Engine::Vector2 leftBottom)
    : TileIndex(tileIndex), _sectorId(sectorId) {
  const Engine::Vector2 size = Renderer::Instance() ? Renderer::Instance()->LogicalTileSize()
                                                    : kTileSizeWithoutConfig / static_cast<float>(Zov::FieldPosition::GridSize());
  // The rectangle runs one and a half tiles each way from the left bottom corner, so it reaches
  // over its neighbours. With a tile of 100 cells, one starting at 200 covers 200 to 350, and its
  // centre, where the object is placed, is 275.
  LogicalRect = Engine::Rect(leftBottom.x, leftBottom.y, size.x * 1.5f, size.y * 1.5f);
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  const auto c = LogicalRect.center();
  WorldCenter = Engine::Vector3(c.x * grid, 0.0f, c.y * grid);
  _id = std::to_string(sectorId) + "_deco_tile_" + std::to_string(xIndex) + "_" + std::to_string(yIndex);
}

bool Carrier::IsContained(const Engine::Rect& rect) const { return RectOverlaps(LogicalRect, rect); }
bool Carrier::IsContains(Engine::Vector2Int cell) const {
  return RectContains(LogicalRect, static_cast<float>(cell.x), static_cast<float>(cell.y));
}

Renderer::Renderer() = default;
Renderer::Renderer(const Renderer& other) : MonoSingleton<Renderer>(other) {}
Renderer::~Renderer() = default;

const std::vector<int32_t>& Renderer::TileIndices() { return Indices(); }

Engine::Vector2 Renderer::LogicalTileSize() const {
  return _tileSize / static_cast<float>(Zov::FieldPosition::GridSize());
}

void Renderer::Init() {
  MonoSingleton<Renderer>::Init();
  _carriers.clear();
  _activatedCarriers.clear();
  _activatedTiles.clear();
  _tempCarrierBuffer.clear();
  _tilePool.clear();
  Config_.reset();
  auto& seams = DecoSeamsOf();
  const auto text = Engine::CallSeam("Zov::Scene::Field::Deco::DecoSeamsOf().LoadText", seams.LoadText,
                                     std::string(Config::kBundleKind), std::string(Config::kAssetName));
  std::shared_ptr<Config> config;
  if (text && !Zov::X::XJsonParser::ToObject(config, *text)) config.reset();
  if (!config) {
    ZOV_LOG_WARNING("{0}", std::string("[") + FullName + "] : the tile configuration " + Config::kAssetName +
                      " does not load; no backdrop tiles are shown.");
    // Build divides by the tile size, so it needs a usable value even here. Carriers are still
    // made, but with no pools nothing is shown.
    _tileSize = kTileSizeWithoutConfig;
    return;
  }
  Config_ = config;
  _tileSize = config->TileSizeValue();
  for (size_t i = 0; i < config->Tiles.size(); ++i) {
    const auto& tile = config->Tiles[i];
    Engine::Ref<Engine::SceneObject> source;
    if (tile && !tile->Template.empty()) {
      source = Engine::CallSeam("Zov::Scene::Field::Deco::DecoSeamsOf().LoadTemplate", seams.LoadTemplate,
                                std::string(Config::kBundleKind), tile->Template);
    }
    if (!source) {
      // Appended in place: joined temporaries draw g++ 12's false -Warray-bounds at -O2.
      std::string line("[");
      line.append(FullName).append("] : tile kind ").append(std::to_string(i)).append(" (");
      if (tile) line.append(tile->Template);
      line.append(") has no template; it is left out of the choice of kinds.");
      ZOV_LOG_WARNING("{0}", line);
      continue;
    }
    // The key is the position in Tiles, so a kind left out leaves a gap and does not shift the
    // others.
    _tilePool.emplace(static_cast<int32_t>(i), std::make_pair(tile->Rate, std::make_shared<Pool>(source)));
  }
}

void Renderer::Release() {
  OnLeave();
  MonoSingleton<Renderer>::Release();
}

// The configuration, pools and tile size stay, so Build can run again without another Init.
void Renderer::OnLeave() {
  _tempCarrierBuffer.clear();
  for (auto& [id, pooled] : _activatedTiles) {
    if (pooled) pooled->RestoreToPool();
  }
  _activatedTiles.clear();
  _activatedCarriers.clear();
  _carriers.clear();
}

void Renderer::Build(const Zov::FieldPosition& sectorPosition) {
  const float length = static_cast<float>(Zov::FieldPosition::SectorSize() * Zov::FieldPosition::GridSize());
  // Rounded up, so the last tiles reach past the sector's edge rather than leave a strip bare: a
  // side of 2500 units with tiles of 1024 gives 3.
  _countOfTile = Engine::Vector2Int{Zov::Number::CeilToInt32(length / _tileSize.x),
                                    Zov::Number::CeilToInt32(length / _tileSize.y)};
  const size_t count = static_cast<size_t>(_countOfTile.x) * static_cast<size_t>(_countOfTile.y);
  if (Indices().size() != count) LoadTileInfo();
  const float halfGap = static_cast<float>(Zov::FieldPosition::SectorGap()) * 0.5f;
  // Half a sector gap comes off per sector coordinate, which draws neighbouring grids closer
  // together. With a gap of 20, a sector at coordinate 3 and location 400 starts its grid at 370.
  const Engine::Vector2 L(static_cast<float>(sectorPosition.LocationInGalaxy.x) -
                              static_cast<float>(sectorPosition.SectorCoordinates.x) * halfGap,
                          static_cast<float>(sectorPosition.LocationInGalaxy.y) -
                              static_cast<float>(sectorPosition.SectorCoordinates.y) * halfGap);
  const Engine::Vector2 step = LogicalTileSize();
  const auto& indices = Indices();
  for (int32_t y = 0; y < _countOfTile.y; ++y) {
    for (int32_t x = 0; x < _countOfTile.x; ++x) {
      const int32_t kind = indices[static_cast<size_t>(x + y * _countOfTile.x)];
      auto carrier = std::make_shared<Carrier>(sectorPosition.SectorId, kind, x, y,
                                               Engine::Vector2(L.x + x * step.x, L.y + y * step.y));
      _carriers.push_back(carrier);
      CullEntities::Add(carrier);
    }
  }
}

void Renderer::LoadTileInfo() {
  auto& indices = Indices();
  indices.assign(static_cast<size_t>(_countOfTile.x) * static_cast<size_t>(_countOfTile.y), -1);
  if (_tilePool.empty()) return;
  float total = 0.0f;
  std::vector<std::pair<int32_t, float>> kinds;
  for (const auto& [key, entry] : _tilePool) {
    total += entry.first;
    kinds.emplace_back(key, entry.first);
  }
  std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  for (auto& entry : indices) {
    // Rates 1 and 3 make a total of 4: a draw of 0.5 stops at the first kind, while one of 2.5
    // passes it (1 < 2.5) and stops at the second. A kind's chance thus follows its rate, and the
    // rates need not add up to 1.
    const float r = Engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    // Stands if the loop reaches no kind: the total was added in pool order and the sum in sorted
    // order, so rounding can leave the sum just below the draw.
    entry = 0;
    for (const auto& [key, rate] : kinds) {
      sum += rate;
      if (sum >= r) {
        entry = key;
        break;
      }
    }
  }
}

void Renderer::UpdateCulled(const std::vector<CarrierPtr>& carriers) {
  std::vector<CarrierPtr> leaving;
  // Tiles out of view are given back before new ones are taken, so their objects are in the pool
  // again when the second loop asks for some.
  for (const auto& shown : _activatedCarriers) {
    if (Holds(carriers, shown)) continue;
    auto it = _activatedTiles.find(shown->Id());
    if (it != _activatedTiles.end()) {
      if (it->second) it->second->RestoreToPool();
      _activatedTiles.erase(it);
    }
    leaving.push_back(shown);
  }
  std::erase_if(_activatedCarriers, [&leaving](const CarrierPtr& c) { return Holds(leaving, c); });

  auto root = transform();
  for (const auto& carrier : carriers) {
    if (!carrier || Holds(_activatedCarriers, carrier)) continue;
    auto pool = _tilePool.find(carrier->TileIndex);
    // The table can be older than the pools, so it may name a kind that has none, or hold -1. Kind
    // 0 is used instead, and without that too the tile stays unshown.
    if (pool == _tilePool.end()) pool = _tilePool.find(0);
    if (pool == _tilePool.end()) continue;
    auto pooled = pool->second.second->GetPooledObject([root](const Engine::Ref<Engine::SceneObject>& object) {
      if (!object) return;
      object->transform()->SetParent(root, true);
      // Set after the parenting, so the tile has scale one relative to this root whatever the
      // parenting did to it.
      object->transform()->localScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    });
    auto object = pooled ? pooled->Target() : Engine::Ref<Engine::SceneObject>();
    if (!object) continue;
    object->SetActive(true);
    object->transform()->position(carrier->WorldCenter);
    _activatedTiles[carrier->Id()] = pooled;
    _activatedCarriers.push_back(carrier);
  }
}

Engine::Ref<Engine::SceneObject> Renderer::ShownObject(const std::string& id) const {
  auto it = _activatedTiles.find(id);
  return it != _activatedTiles.end() && it->second ? it->second->Target() : Engine::Ref<Engine::SceneObject>();
}

}  // namespace Zov::Scene::Field::Deco::Tile

ZOV_RECORD_DEFINE(Zov::Scene::Field::Deco::Tile::ConfigTile)
ZOV_RECORD_DEFINE(Zov::Scene::Field::Deco::Tile::Config)
