/*
 * Holds the process-wide field configuration and converts between sector cells, galaxy cells and
 * world points. The FieldPosition constructors read their sizes through one shared state, which
 * takes its configuration from FieldConfig::Instance on first use and then keeps it. A
 * configuration installed later through SetInstance therefore reaches positions only after a reset
 * or a SetFieldConfig call. Sector places are different: they are asked from the look-ups each
 * time a position is built.
 */
#include "core/field/field_position.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "platform/engine/frame_loop.h"

namespace Zov {

namespace {

// The inverse belongs to the configuration held beside it, so both are set together in UseConfig.
struct PositionState {
  std::shared_ptr<const IFieldConfig> _fieldConfig;
  float inv_grid_size = 0.1f;
};

// The configuration must not be null; both callers see to that. A grid size of 0 gives an inverse
// of 0, so world points fall on cell 0 instead of dividing by zero.
void UseConfig(PositionState& state, std::shared_ptr<const IFieldConfig> config) {
  state._fieldConfig = std::move(config);
  int32_t grid = state._fieldConfig->SizeOfGrid();
  state.inv_grid_size = grid != 0 ? 1.0f / static_cast<float>(grid) : 0.0f;
}

// The configuration is taken from FieldConfig::Instance on first use, and again
// on first use after a reset.
PositionState& State() {
  static Engine::ResettableStatic<PositionState> state("Zov.FieldPosition", [](PositionState& s) { s._fieldConfig.reset(); });
  if (!state->_fieldConfig) UseConfig(*state, FieldConfig::Instance());
  return *state;
}

// `_isInitialized` means the choice is settled and the loader is not asked again. While it is
// false, `_instance` may already hold defaults that stand in.
struct ConfigState {
  std::shared_ptr<FieldConfig> _instance;
  bool _isInitialized = false;
  FieldConfig::AssetLoader loader;
};

ConfigState& Config() {
  static Engine::ResettableStatic<ConfigState> state("Zov.FieldConfig");
  return *state;
}

// Creates the defaults once, so repeated calls before a load share one object.
std::shared_ptr<FieldConfig> Defaults(ConfigState& state) {
  if (!state._instance) state._instance = std::make_shared<FieldConfig>();
  return state._instance;
}

}  // namespace

std::shared_ptr<FieldConfig> FieldConfig::Instance() {
  ConfigState& state = Config();
  if (state._isInitialized) return state._instance;
  if (!state.loader) return Defaults(state);
  try {
    std::shared_ptr<FieldConfig> asset = state.loader(kBundleKind, kAssetName);
    // Set after the loader returns, so a throw leaves it false and the next call tries again. Set
    // before the null check, so a missing asset is not asked for twice.
    state._isInitialized = true;
    if (!asset) {
      Debug::LogErrorFormat("FieldConfig: no asset {0} in {1}; the default sizes are used.", kAssetName, kBundleKind);
      return Defaults(state);
    }
    state._instance = std::move(asset);
  } catch (...) {
    // Whatever the load throws is swallowed: the defaults serve this call and
    // the next call loads again.
    return Defaults(state);
  }
  return state._instance;
}

// Does not clear `_isInitialized`, so a loader installed after the configuration is settled is not
// called.
void FieldConfig::SetAssetLoader(AssetLoader loader) { Config().loader = std::move(loader); }

void FieldConfig::SetInstance(std::shared_ptr<FieldConfig> config) {
  ConfigState& state = Config();
  state._instance = config ? std::move(config) : std::make_shared<FieldConfig>();
  state._isInitialized = true;
}

namespace {
struct SectorLookups {
  std::function<Engine::Vector2Int(int32_t)> coordinate;
  std::function<int32_t(Engine::Vector2Int)> sectorId;
};
// A plain static, not a ResettableStatic, which is how the look-ups outlive resets.
SectorLookups& DefaultSectorLookups() {
  static SectorLookups lookups;
  return lookups;
}
}  // namespace

void FieldConfig::SetDefaultSectorLookups(std::function<Engine::Vector2Int(int32_t)> coordinate,
                                          std::function<int32_t(Engine::Vector2Int)> sectorId) {
  DefaultSectorLookups() = SectorLookups{std::move(coordinate), std::move(sectorId)};
}

// Each direction falls back by itself: an object with only its coordinate look-up set still uses
// the process-wide one for ids.
Engine::Vector2Int FieldConfig::GetSectorCoordiate(int32_t sectorId) const {
  if (SectorCoordinateLookup) return SectorCoordinateLookup(sectorId);
  const SectorLookups& lookups = DefaultSectorLookups();
  return lookups.coordinate ? lookups.coordinate(sectorId) : Engine::Vector2Int{};
}

int32_t FieldConfig::GetSectorId(Engine::Vector2Int sectorCoordinate) const {
  if (SectorIdLookup) return SectorIdLookup(sectorCoordinate);
  const SectorLookups& lookups = DefaultSectorLookups();
  return lookups.sectorId ? lookups.sectorId(sectorCoordinate) : 0;
}

Engine::Color FieldConfig::GetFontColor(int32_t fxTypeKey) const {
  switch (fxTypeKey) {
    case 1: return AttackSkillFontColor;
    case 2: return HealSkillFontColor;
    case 3: return AttackBuffSkillFontColor;
    case 4: return DefenceBuffSkillFontColor;
    case 5: return AttackDebuffSkillFontColor;
    case 6: return DefenceDebuffSkillFontColor;
    default: return DamageFontColor;
  }
}

// Null takes up whatever FieldConfig::Instance gives now. Positions built earlier keep the values
// they were computed with.
void FieldPosition::SetFieldConfig(std::shared_ptr<const IFieldConfig> fieldConfig) {
  if (!fieldConfig) fieldConfig = FieldConfig::Instance();
  UseConfig(State(), std::move(fieldConfig));
}

const IFieldConfig& FieldPosition::CurrentFieldConfig() { return *State()._fieldConfig; }

float FieldPosition::InvGridSize() { return State().inv_grid_size; }

namespace {
// A cell from the server or a sector's place from the tables may lie at the
// end of the 32-bit range: the galaxy cell is formed in 64 bits and held there.
Engine::Vector2Int HeldGalaxyCells(int64_t x, int64_t y) {
  return {Number::ClampTo<int32_t>(x), Number::ClampTo<int32_t>(y)};
}
}  // namespace

// With the default sizes the pitch is 1200 + 6 = 1206 cells. Cell (5, 7) of a sector at (2, 1) has
// its sector origin at (2412, 1206), its galaxy cell at (2417, 1213) and its world corner at
// (24170, 0, 12130). The cell is not checked against the sector size; IsOutOfSector tells.
FieldPosition::FieldPosition(int32_t sectorId, Engine::Vector2Int locationInSector) {
  const IFieldConfig& config = CurrentFieldConfig();
  const int64_t pitch = int64_t{config.SizeOfSector()} + config.GapBetweenSector();
  const float grid = static_cast<float>(config.SizeOfGrid());
  SectorId = sectorId;
  LocationInSector = locationInSector;
  SectorCoordinates = config.GetSectorCoordiate(sectorId);
  SectorLocationInGalaxy = HeldGalaxyCells(Number::Multiply(SectorCoordinates.x, pitch),
                                           Number::Multiply(SectorCoordinates.y, pitch));
  // Held a second time, because the origin may already stand at the int32 limit before the cell is
  // added.
  LocationInGalaxy = HeldGalaxyCells(int64_t{SectorLocationInGalaxy.x} + locationInSector.x,
                                     int64_t{SectorLocationInGalaxy.y} + locationInSector.y);
  SectorWorldPosition = {static_cast<float>(SectorLocationInGalaxy.x) * grid, 0.0f,
                         static_cast<float>(SectorLocationInGalaxy.y) * grid};
  WorldPosition = {static_cast<float>(LocationInGalaxy.x) * grid, 0.0f, static_cast<float>(LocationInGalaxy.y) * grid};
}

namespace {
// World points come from camera rays and server numbers: a NaN counts as 0
// and anything past this bound is held at it, so that every cell and every
// product below stays inside 32 bits (a float-to-int cast out of range and a
// signed overflow are both undefined).
constexpr float kFieldPositionWorldLimit = 536870912.0f;  // 2^29 world units

float ClampFieldWorld(float w, float limit = kFieldPositionWorldLimit) {
  // Must come before the clamp, which would let a NaN through to the integer cast.
  if (std::isnan(w)) return 0.0f;
  return std::clamp(w, -limit, limit);
}

// Truncation toward zero of a value already held inside the int32 range.
int32_t TruncFieldCell(float v) { return static_cast<int32_t>(ClampFieldWorld(v)); }

// A cell count held so that the cell times the grid size stays in bounds.
float ClampFieldCells(float cells) {
  // With grid size 10 the bound is about 53.7 million cells. The max keeps a grid size of 0 or
  // less from giving a division by zero or a negative limit.
  return ClampFieldWorld(cells, kFieldPositionWorldLimit / static_cast<float>(std::max(1, FieldPosition::GridSize())));
}
}  // namespace


FieldPosition::FieldPosition(int32_t sectorId, Engine::Vector2 floatLoactionInSector)
    : FieldPosition(sectorId, Engine::Vector2Int{TruncFieldCell(ClampFieldCells(floatLoactionInSector.x)),
                                                 TruncFieldCell(ClampFieldCells(floatLoactionInSector.y))}) {
  const float grid = static_cast<float>(GridSize());
  // Replaces the corner set by the other constructor: x = 3.7 at grid size 10 gives cell 3 but a
  // point 37 units from the sector's origin, not 30. It still equals the position of cell 3, since
  // equality ignores world points.
  WorldPosition = SectorWorldPosition + Engine::Vector3{ClampFieldCells(floatLoactionInSector.x) * grid, 0.0f,
                                                        ClampFieldCells(floatLoactionInSector.y) * grid};
}

FieldPosition::FieldPosition(Engine::Vector3 worldPosition) {
  worldPosition.x = ClampFieldWorld(worldPosition.x);
  worldPosition.z = ClampFieldWorld(worldPosition.z);
  const IFieldConfig& config = CurrentFieldConfig();
  const int32_t pitch = config.SizeOfSector() + config.GapBetweenSector();
  const int32_t grid = config.SizeOfGrid();
  const int32_t span = grid * pitch;
  const float q = span != 0 ? 1.0f / static_cast<float>(span) : 0.0f;
  auto coordinate = [q](float w) {
    float v = q * w;
    // Truncation alone would put small negative points in sector 0 as well. With a span of 12060,
    // w = -30 gives -0.0025, then -1.0025, which truncates to sector -1.
    if (v < 0) v = v - 1;
    return TruncFieldCell(v);
  };
  const float inv = InvGridSize();
  SectorCoordinates = {coordinate(worldPosition.x), coordinate(worldPosition.z)};
  // World x 24175 lies in sector 2, whose origin is at 24120; the remaining 55 times 0.1 is 5.5,
  // so cell 5.
  LocationInSector = {
      TruncFieldCell((worldPosition.x - static_cast<float>(pitch * SectorCoordinates.x * grid)) * inv),
      TruncFieldCell((worldPosition.z - static_cast<float>(pitch * SectorCoordinates.y * grid)) * inv)};
  SectorId = config.GetSectorId(SectorCoordinates);
  SectorLocationInGalaxy = SectorCoordinates * pitch;
  LocationInGalaxy = SectorLocationInGalaxy + LocationInSector;
  const float g = static_cast<float>(grid);
  SectorWorldPosition = {static_cast<float>(SectorLocationInGalaxy.x) * g, 0.0f,
                         static_cast<float>(SectorLocationInGalaxy.y) * g};
  // The corner of the cell, not the point passed in: 24175 becomes 24170.
  WorldPosition = {static_cast<float>(LocationInGalaxy.x) * g, 0.0f, static_cast<float>(LocationInGalaxy.y) * g};
}

FieldPosition FieldPosition::FromLocationInGalaxy(Engine::Vector2Int g) {
  const int64_t grid = GridSize();  // a cell from the server may be far out: 64-bit products
  return FieldPosition(Engine::Vector3{static_cast<float>(g.x * grid), 0.0f, static_cast<float>(g.y * grid)});
}

// The fraction only helps to find the cell and is then dropped: 2.5 gives cell 2 and its corner.
FieldPosition FieldPosition::FromLocationInGalaxy(Engine::Vector2 g) {
  const float grid = static_cast<float>(GridSize());
  return FieldPosition(Engine::Vector3{g.x * grid, 0.0f, g.y * grid});
}

// Cells of the gap count as outside: with the default sizes, 1200 to 1205 belong to a sector's
// pitch but not to the sector.
bool FieldPosition::IsOutOfSector() const {
  const int32_t size = SectorSize();
  return LocationInSector.x < 0 || LocationInSector.x >= size || LocationInSector.y < 0 ||
         LocationInSector.y >= size;
}

// Uses the same fields as Equals, so equal positions hash alike. Unsigned arithmetic lets the
// shift and the product wrap without undefined behaviour. Sector 1, cell (3, 2) gives (3 ^ 8) ^
// 397 = 390.
int32_t FieldPosition::GetHashCode() const {
  uint32_t x = static_cast<uint32_t>(LocationInSector.x);
  uint32_t y = static_cast<uint32_t>(LocationInSector.y);
  uint32_t s = static_cast<uint32_t>(SectorId) * 397u;
  return static_cast<int32_t>((x ^ (y << 2)) ^ s);
}

}  // namespace Zov
