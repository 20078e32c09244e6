/*
 * Decides which galaxy sector the field camera looks at, builds that sector's content and gives
 * the render layers what is in view. All of it shares one static state. BuildGalaxy has to supply
 * the sector ids first; then, between OnEnter and OnLeave, Update turns the camera view into
 * rectangles, picks the sector and culls its entities for the tile, zone, object and area layers.
 * A change of sector is published as source data, and the callbacks bound in OnEnter build sectors
 * and refresh zone areas when data arrives. LimitCamera and the position queries work from the
 * same state.
 */
#include "field/world/sector_manager.h"

#include <algorithm>

#include "core/util/debug/debug.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/field_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/signal_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/objects/field_object_manager.h"
#include "field/world/area_data.h"
#include "field/world/area_renderer.h"
#include "field/world/cull_entities.h"
#include "field/world/deco_layer.h"
#include "field/world/deco_tile.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/zone_layer.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/web_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/resettable_static.h"
#include "platform/rx/reactive_property.h"

namespace Zov::Scene::Field::Sector {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Row = Manager::Row;

// The comparison given to the look-position property, which UpdateSector sets again on each step
// whether or not the camera moved.
struct PositionEqual {
  bool operator()(const Zov::FieldPosition& a, const Zov::FieldPosition& b) const { return a.Equals(b); }
};

// Steps as (dx, dy) around a sector. Their order becomes the order of neighbourOrder, and so
// decides which neighbour wins where two rectangles hold the same point.
constexpr int32_t kNeighbourOffsets[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

struct SectorState {
  std::vector<int32_t> _availableSectorIds;
  std::vector<int32_t> _activatedSectorIds;
  int32_t _currentLookAtSectorId = -1;
  // In world units, with Unity-style rect y standing for world z. It stays empty until the first
  // sector is chosen, which LimitCamera tests for.
  Engine::Rect _currentSectorRect;
  // Neighbour rectangles in the order they were found.
  std::vector<std::pair<int32_t, Engine::Rect>> neighbourOrder;
  // The same rectangles as neighbourOrder, keyed by sector id for outside readers. The
  // CurrentLookAtSectorId setter clears and fills both together; keep them in step.
  std::map<int32_t, Engine::Rect> _currentNeiborSectorRects;
  // Working lists that are cleared and refilled in place. This one also keeps its contents after
  // the step, because LastVisibleEntityCount reads it.
  std::vector<std::shared_ptr<P::MapEntity>> _tempMapEntityBuffer;
  // Shared by UpdateObject and GetAreaId, so each call of GetAreaId replaces what the last object
  // step left here.
  std::vector<Zone::CarrierPtr> _tempZoneCarrierBuffer;
  std::vector<Deco::Tile::CarrierPtr> _tempDecoTileCarrierBuffer;
  std::vector<std::shared_ptr<Area::AreaData>> _tempAreaDataBuffer;
  std::vector<int32_t> _tempInvisibleSerctorIds;
  // One bit per flag, all on at the start: a Count of 5 would give (1 << 5) - 1 = 31. Entering and
  // leaving the field do not reset it.
  uint32_t _updateFlag = (1u << static_cast<uint32_t>(UpdateFlag::Count)) - 1u;
  Rx::ReactiveProperty<Zov::FieldPosition, PositionEqual> _rxCurrentLookAtFieldPosition{Zov::FieldPosition()};
  bool entered = false;
  int64_t updates = 0;
  Engine::Rect lastObjectView;
  struct Bindings {
    Zov::Data::Callback<T::OnZoneAreaInfo> zoneAreaInfo;
    Zov::Data::Callback<T::OnUpdateZoneAreaInfo> updateZoneAreaInfo;
    Zov::Data::Callback<T::TargetSectorAchievementAreaHistoryList> historyList;
    Zov::Data::Callback<T::TargetUpdateSectorAchievementAreaHistory> updateHistory;
    Zov::Data::Callback<T::OnViewSectorChanged> viewSector;
  };
  // Exists only between OnEnter and OnLeave. The same callback objects are needed again to
  // unregister, so they must outlive their registration.
  std::unique_ptr<Bindings> bindings;
};

SectorState& SS() {
  static Engine::ResettableStatic<SectorState> state("Zov.Scene.Field.Sector.Manager");
  return *state;
}

uint32_t FlagBit(UpdateFlag flag) { return 1u << static_cast<uint32_t>(flag); }

const Row* ServerRowOf(int32_t sectorId) { return Zov::Table::Manager::server_list.GetItem(sectorId); }

// Grows towards the high side only; the low corner stays. A rectangle from 0 to 100 grown by 10
// spans 0 to 110. The growth must be in the rectangle's own unit.
Engine::Rect GrownRect(const Engine::Rect& r, float by) { return Engine::Rect(r.x, r.y, r.width + by, r.height + by); }

// Gives -1 while there is no account.
int32_t OwnSectorId() {
  auto account = Zov::Data::Manager::Common::Account();
  return account ? static_cast<int32_t>(account->server_id) : -1;
}

// Returns a pointer into the given list, so the list has to stay alive and unchanged while the
// result is used. A null list or an unknown area gives null; of duplicates the first is taken.
const P::ZoneAreaInfo* FindZoneAreaInfo(const std::vector<P::ZoneAreaInfo>* infos, int32_t areaId) {
  if (!infos) return nullptr;
  for (const auto& info : *infos) {
    if (info.area_id == areaId) return &info;
  }
  return nullptr;
}

void FillZoneCarriers(const CarryingList& carriers, std::vector<Zone::CarrierPtr>& out) {
  out.clear();
  for (const auto& c : carriers) {
    if (auto zone = std::dynamic_pointer_cast<Zone::Carrier>(c)) out.push_back(std::move(zone));
  }
}
}  // namespace

// Rows are the same when their KEY is, even if they are different objects. Two nulls are equal; a
// null never equals a row.
bool server_listTableItemComparer::operator()(const Row* a, const Row* b) const {
  if (a == b) return true;
  return a && b && a->KEY == b->KEY;
}
// Hashes by KEY to agree with the equality above. A null shares hash 0 with a row of KEY 0, which
// the equality still tells apart.
size_t server_listTableItemComparer::operator()(const Row* row) const {
  return row ? static_cast<size_t>(row->KEY) : 0;
}

int32_t Manager::CurrentLookAtSectorId() { return SS()._currentLookAtSectorId; }

// Makes a sector current, rebuilds its rectangle and those of its neighbours, then announces it.
// Setting the current id again does nothing, so no second notice goes out. An id without a table
// row clears the neighbours and ends before the notice. Neighbours come from the activated
// sectors, so BuildGalaxy must have run for any to be found.
void Manager::CurrentLookAtSectorId(int32_t s) {
  auto& st = SS();
  if (s == st._currentLookAtSectorId) return;
  st._currentLookAtSectorId = s;
  st._currentNeiborSectorRects.clear();
  st.neighbourOrder.clear();
  const Row* cur = ServerRowOf(s);
  if (!cur) return;
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  const float length = static_cast<float>(Zov::FieldPosition::SectorSize()) * grid;
  const auto w = cur->SectorFieldPosition().WorldPosition;
  st._currentSectorRect = Engine::Rect(w.x, w.z, length, length);
  const float gap = static_cast<float>(Zov::FieldPosition::SectorGap()) * grid;
  for (const Row* n : GetNeibors(*cur)) {
    if (n->KEY == s) continue;
    const int32_t dx = n->POS_X - cur->POS_X;
    const int32_t dy = n->POS_Y - cur->POS_Y;
    const auto corner = n->SectorFieldPosition().WorldPosition;
    Engine::Rect r(corner.x, corner.z, length, length);
    // Moves the edge facing the current sector across the gap between them. With length 100, gap
    // 10 and the current sector at 0 to 100, a left neighbour at -110 to -10 becomes -110 to 0,
    // and a right one at 110 to 210 becomes 100 to 200. A diagonal neighbour is adjusted on both
    // axes.
    if (dx < 0) r.width += gap;
    if (dx > 0) r.x -= gap;
    if (dy < 0) r.height += gap;
    if (dy > 0) r.y -= gap;
    st._currentNeiborSectorRects[n->KEY] = r;
    st.neighbourOrder.emplace_back(n->KEY, r);
  }
  // Sent last, so that whoever reacts to the notice already reads the new id and rectangles.
  auto notice = std::make_shared<Zov::Data::Source::ViewSectorChanged>();
  notice->SectorId = s;
  Zov::Data::Manager::UpdateSourceData({notice});
}

Zov::FieldPosition Manager::CurrentLookAtFieldPosition() { return SS()._rxCurrentLookAtFieldPosition.Value(); }
void Manager::CurrentLookAtFieldPosition(const Zov::FieldPosition& position) {
  SS()._rxCurrentLookAtFieldPosition.SetValue(position);
}
Rx::Observable<Zov::FieldPosition> Manager::ObservableOnCurrentLookAtFieldPosition() {
  return SS()._rxCurrentLookAtFieldPosition;
}

void Manager::UpdateFlagOff(UpdateFlag flag) { SS()._updateFlag &= ~FlagBit(flag); }
void Manager::UpdateFlagOn(UpdateFlag flag) { SS()._updateFlag |= FlagBit(flag); }
bool Manager::IsUpdateFlagOn(UpdateFlag flag) { return (SS()._updateFlag & FlagBit(flag)) != 0; }

// Returns a point inside the current sector or one of its neighbour rectangles unchanged, which
// lets the player pan across a border. Any other point is brought back to the current sector, each
// axis on its own; the height is never touched.
Engine::Vector3 Manager::LimitCamera(Engine::Vector3 pos) {
  auto& st = SS();
  // Before any sector is in view there is nothing to hold the camera to
  // (clamping into an empty rectangle would throw it to the origin).
  if (st._currentSectorRect.width <= 0.0f || st._currentSectorRect.height <= 0.0f) return pos;
  if (RectContains(st._currentSectorRect, pos.x, pos.z)) return pos;
  for (const auto& [key, rect] : st.neighbourOrder) {
    if (RectContains(rect, pos.x, pos.z)) return pos;
  }
  const auto& r = st._currentSectorRect;
  // The small inset puts a clamped point inside the rectangle and not on its edge. For a sector
  // from 0 to 100, a point at x 130, z 50 becomes x 99.99, z 50.
  const float xLow = r.xMin() + 0.01f, xHigh = r.xMax() - 0.01f;
  const float zLow = r.yMin() + 0.01f, zHigh = r.yMax() - 0.01f;
  if (pos.x < xLow) {
    pos.x = xLow;
  } else if (pos.x > xHigh) {
    pos.x = xHigh;
  }
  if (pos.z < zLow) {
    pos.z = zLow;
  } else if (pos.z > zHigh) {
    pos.z = zHigh;
  }
  return pos;
}

namespace {
// Places come from the tables: the place beside one at the end of the 32-bit
// range lies outside it (64-bit sums), not on the far side of the galaxy.
bool SectorSitsAt(const Row& candidate, const Row& row, int32_t dx, int32_t dy) {
  return int64_t{candidate.POS_X} == int64_t{row.POS_X} + dx && int64_t{candidate.POS_Y} == int64_t{row.POS_Y} + dy;
}
}  // namespace

// Searches the whole sector table, including sectors no server runs. Gives null when no row sits
// at that place.
const Row* Manager::GetNeibor(const Row& row, int32_t dx, int32_t dy) {
  for (const auto entry : Zov::Table::Manager::server_list.dicData) {
    if (SectorSitsAt(*entry.value, row, dx, dy)) return entry.value;
  }
  return nullptr;
}

// Like GetNeibor, but considers only the sectors that BuildGalaxy took from the server list. Ids
// without a table row are passed over.
const Row* Manager::GetNeiborInActivatedSector(const Row& row, int32_t dx, int32_t dy) {
  for (int32_t id : SS()._activatedSectorIds) {
    if (id == row.KEY) continue;
    const Row* candidate = ServerRowOf(id);
    if (candidate && SectorSitsAt(*candidate, row, dx, dy)) return candidate;
  }
  return nullptr;
}

// Gives at most eight rows, in the order of kNeighbourOffsets and with no KEY twice. Places
// without an activated sector are left out.
std::vector<const Row*> Manager::GetNeibors(const Row& row) {
  std::vector<const Row*> found;
  const server_listTableItemComparer same;
  for (const auto& offset : kNeighbourOffsets) {
    const Row* n = GetNeiborInActivatedSector(row, offset[0], offset[1]);
    if (!n) continue;
    if (std::none_of(found.begin(), found.end(), [&](const Row* held) { return same(held, n); })) found.push_back(n);
  }
  return found;
}

// Activated sectors are those in the server list; available ones add their table neighbours,
// activated or not. UpdateSector tests the available ids, while camera limits and sector changes
// use activated neighbours. Both lists are replaced on each call.
void Manager::BuildGalaxy(const std::vector<P::ServerInfo>& servers) {
  auto& st = SS();
  st._activatedSectorIds.clear();
  for (const auto& server : servers) st._activatedSectorIds.push_back(server.server_id);
  st._availableSectorIds = st._activatedSectorIds;
  for (int32_t id : st._activatedSectorIds) {
    const Row* row = ServerRowOf(id);
    if (!row) continue;
    for (const auto& offset : kNeighbourOffsets) {
      if (const Row* n = GetNeibor(*row, offset[0], offset[1])) st._availableSectorIds.push_back(n->KEY);
    }
  }
  // Keeps the first occurrence of each id, so activated sectors stay ahead of the added ones. With
  // 3 and 5 activated and next to each other, and 4 beside 3, the list 3, 5, 4, 5, 3 becomes 3, 5,
  // 4. UpdateSector takes the first match, so a sorted set would change its choice.
  std::vector<int32_t> unique;
  for (int32_t id : st._availableSectorIds) {
    if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(id);
  }
  st._availableSectorIds = std::move(unique);
}

void Manager::BuildSector(int32_t sectorId, const Zov::FieldPosition& sectorFieldPosition) {
  // Nothing is added to a sector whose cull structure was not built; the layers and markers below
  // depend on this result.
  if (!CullEntities::Build(sectorId)) return;
  if (auto tiles = Deco::Tile::Renderer::Instance()) tiles->Build(sectorFieldPosition);
  auto decorations = Deco::Manager::Instance();
  if (decorations) decorations->Build(sectorFieldPosition);
  const auto servers = Zov::Data::Manager::Field::ServerInfos();
  const bool inGalaxy = servers && std::any_of(servers->begin(), servers->end(),
                                               [sectorId](const P::ServerInfo& s) { return s.server_id == sectorId; });
  // A sector that is available but has no server still gets its tiles and decorations; occupation
  // data, saved areas and planet markers are for listed servers only.
  if (!inGalaxy) return;
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetOccupationPlanetAreaInfo>(sectorId),
                          Zov::Scene::Ui::LockType::Delayed);
  const auto saved = Area::AreaData::Saved();
  for (const auto& area : saved) CullEntities::Add(area);
  AddOccupationPlanetMarkers(decorations ? decorations->Main() : Engine::Ref<Deco::Renderer>(), sectorFieldPosition);
}

// Walks the sector zone by zone and adds a marker to the main decoration layer for each zone whose
// base map value contains the letter B. The value is read at the zone's low corner cell. Without a
// main layer nothing is added.
void Manager::AddOccupationPlanetMarkers(const Engine::Ref<Deco::Renderer>& mainLayer,
                                         const Zov::FieldPosition& sectorFieldPosition) {
  if (!mainLayer) return;
  const int32_t zone = Zov::FieldPosition::ZoneSize();
  // The test avoids a division by zero. The division drops a remainder, so a partial zone at the
  // sector's far edge gets no marker.
  const int32_t n = zone > 0 ? Zov::FieldPosition::SectorSize() / zone : 0;
  const int32_t grid = Zov::FieldPosition::GridSize();
  const int32_t r = Zov::Data::Target::FieldEntities::FieldPlanetProhibitRange();
  // The range reaches to both sides, hence the factor two: a range of 5 cells with a grid of 2
  // gives a marker 20 world units wide.
  const float edge = static_cast<float>(2 * r * grid);
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t i = 0; i < n; ++i) {
      const auto v = Zov::Table::Manager::map_base.GetValue(i * zone, j * zone);
      if (!v || v->find('B') == std::string::npos) continue;
      Deco::PostData marker;
      marker.AssetBundleName = kOccupationPlanetBundle;
      marker.AssetName = kOccupationPlanetAsset;
      marker.Size = Engine::Vector2(edge, edge);
      const float half = static_cast<float>(zone) * 0.5f;
      // Cells counted from the sector's corner, then scaled to world units. With zone size 10,
      // grid 2 and i = 3 this is (31 + 5) * 2 = 72.
      marker.Position = Engine::Vector3((static_cast<float>(i * zone + 1) + half) * static_cast<float>(grid), 0.0f,
                                        (static_cast<float>(j * zone + 1) + half) * static_cast<float>(grid));
      marker.Rotation = Engine::Vector3(0.0f, 0.0f, 0.0f);
      marker.Scale = Engine::Vector3(1.0f, 1.0f, 1.0f);
      mainLayer->AddCarrier(marker, sectorFieldPosition);
    }
  }
}

// Goes through the areas of the table, not those of the list, so areas without an entry are drawn
// too, in the default colour and without a planet key. The list may therefore be null. Without a
// history all areas count as not opened.
void Manager::BuildZoneArea(int32_t sectorId, const std::vector<P::ZoneAreaInfo>* infos) {
  auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(sectorId);
  const int32_t defaultColor = Zov::FieldConfig::Instance()->DefaultColorIndex;
  for (const auto& [areaId, zones] : Zov::Table::Manager::map_planet_area.Areas()) {
    const P::ZoneAreaInfo* info = FindZoneAreaInfo(infos, areaId);
    const bool open = history && history->IsOpenArea(areaId);
    const int32_t colour = info ? P::SourceDataExtension::AreaColorPresetIndex(*info) : defaultColor;
    RefreshZoneArea(sectorId, areaId, zones, open, colour, info ? info->planet_key : std::string());
  }
  // Once, after the carriers of all areas have been added.
  Zone::Renderer::SetEdge(sectorId);
}

// Adds one carrier per zone of the area. An area with a planet key gets the planet carrier, which
// also holds the key. The edges are not touched here, so the caller has to call SetEdge
// afterwards.
void Manager::RefreshZoneArea(int32_t sectorId, int32_t areaId, const std::vector<Engine::Vector2Int>& zones,
                              bool isOpenedArea, int32_t colorIndex, const std::string& planetKey) {
  const int32_t size = Zov::FieldPosition::ZoneSize();
  for (const auto& zone : zones) {
    // Table zones count in zones, field positions in cells: with zone size 10, zone (3, 2) starts
    // at cell (30, 20).
    const Zov::FieldPosition p(sectorId, Engine::Vector2Int{zone.x * size, zone.y * size});
    if (planetKey.empty()) {
      Zone::Renderer::AddCarrier(std::make_shared<Zone::Carrier>(p, areaId, colorIndex, isOpenedArea));
    } else {
      Zone::Renderer::AddCarrier(
          std::make_shared<Zone::PlanetArea::Carrier>(p, areaId, colorIndex, isOpenedArea, planetKey));
    }
  }
}

// Redoes a single area of a sector, with the same colour and opening rules as BuildZoneArea. Until
// the sector has area data the update is dropped. An area that has data but no entry of its own
// goes back to the default colour.
void Manager::UpdateZoneArea(int32_t sectorId, int32_t areaId) {
  auto infos = Zov::Data::Manager::Field::GetZoneAreaInfos(sectorId);
  if (!infos || infos->empty()) return;
  const auto& areas = Zov::Table::Manager::map_planet_area.Areas();
  auto zones = areas.find(areaId);
  if (zones == areas.end()) {
    ZOV_LOG_WARNING("{0}", "[Zov.Scene.Field.Sector.Manager] : zone area " + std::to_string(areaId) +
                      " is not in the planet area table; update dropped.");
    return;
  }
  auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(sectorId);
  // Points into the list held by infos, which keeps it alive to the end of the method.
  const P::ZoneAreaInfo* info = FindZoneAreaInfo(infos.get(), areaId);
  const bool open = history && history->IsOpenArea(areaId);
  const int32_t colour = info ? P::SourceDataExtension::AreaColorPresetIndex(*info)
                              : Zov::FieldConfig::Instance()->DefaultColorIndex;
  RefreshZoneArea(sectorId, areaId, zones->second, open, colour, info ? info->planet_key : std::string());
  Zone::Renderer::SetEdge(sectorId);
}

namespace {
// Publishes the look position, chooses the sector and drops the entities of sectors out of view. V
// and the sector bounds are in galaxy cells, while the look point and the stored rectangles are in
// world units; the gap is scaled to suit each.
void UpdateSector(const Engine::Rect& V, Display::Camera::SECameraGameMod& fieldCamera) {
  auto& st = SS();
  if (st._availableSectorIds.empty()) return;
  const Engine::Vector3 look = fieldCamera.GetLookPosition();
  const Zov::FieldPosition lookAt(look);
  Manager::CurrentLookAtFieldPosition(lookAt);
  st._tempInvisibleSerctorIds.clear();
  const float gap = static_cast<float>(Zov::FieldPosition::SectorGap());
  for (int32_t id : st._availableSectorIds) {
    const Row* row = ServerRowOf(id);
    if (!row) continue;
    const Engine::Rect B = GrownRect(row->SectorBound(), gap);
    if (!RectOverlaps(B, V)) {
      // Picks a sector outright only while none is current. Afterwards the sector changes only by
      // way of the neighbour rectangles below.
      st._tempInvisibleSerctorIds.push_back(id);
    } else if (st._currentLookAtSectorId < 0 &&
               RectContains(B, static_cast<float>(lookAt.LocationInGalaxy.x),
                            static_cast<float>(lookAt.LocationInGalaxy.y))) {
      Manager::CurrentLookAtSectorId(id);
    }
  }
  const float worldGap = gap * static_cast<float>(Zov::FieldPosition::GridSize());
  // The current sector keeps the look point while it is within its own gap, so the sector does not
  // flip back and forth at the border. With a sector from 0 to 100 and a gap of 10, a look point
  // at 105 stays in it, even if a neighbour's rectangle begins at 100.
  if (!RectContains(GrownRect(st._currentSectorRect, worldGap), look.x, look.z)) {
    // A copy, because the setter called in the loop clears and refills neighbourOrder.
    const auto neighbours = st.neighbourOrder;
    for (const auto& [key, rect] : neighbours) {
      if (RectContains(GrownRect(rect, worldGap), look.x, look.z)) {
        Manager::CurrentLookAtSectorId(key);
        break;
      }
    }
  }
  // Done after the choice of sector, once the loop over the available ids has ended.
  for (int32_t id : st._tempInvisibleSerctorIds) CullEntities::Clear(id);
}

// Culls with the rectangle of the tile plane and passes on only the tile carriers. An empty result
// is passed on as well, so the renderer learns that no tile is in view.
void UpdateTile(const Engine::Rect& T, const Engine::Ref<Deco::Tile::Renderer>& tiles) {
  auto& st = SS();
  st._tempDecoTileCarrierBuffer.clear();
  for (const auto& c : CullEntities::Culling(T)) {
    if (auto tile = std::dynamic_pointer_cast<Deco::Tile::Carrier>(c)) st._tempDecoTileCarrierBuffer.push_back(std::move(tile));
  }
  if (tiles) tiles->UpdateCulled(st._tempDecoTileCarrierBuffer);
}

// Sorts one culling result by type for the zone, object and area layers.
void UpdateObject(const Engine::Rect& O) {
  auto& st = SS();
  // Held by reference, so it is sorted out completely before the calls below reach other managers.
  const CarryingList& culled = CullEntities::Culling(O);
  FillZoneCarriers(culled, st._tempZoneCarrierBuffer);
  st._tempMapEntityBuffer.clear();
  st._tempAreaDataBuffer.clear();
  for (const auto& c : culled) {
    if (auto entity = std::dynamic_pointer_cast<P::MapEntity>(c)) {
      st._tempMapEntityBuffer.push_back(std::move(entity));
    } else if (auto area = std::dynamic_pointer_cast<Area::AreaData>(c)) {
      st._tempAreaDataBuffer.push_back(std::move(area));
    }
  }
  // The flag only stops the requests to the server; what is already known is still drawn.
  if (Manager::IsUpdateFlagOn(UpdateFlag::SyncServer)) Object::Manager::RequestEntities(st._tempZoneCarrierBuffer);
  Zone::Renderer::UpdateCulled(st._tempZoneCarrierBuffer);
  Object::Manager::UpdateWorldObjects(st._tempMapEntityBuffer, true);
  Area::AreaRenderer::UpdateGuildArea(st._tempAreaDataBuffer);
}
}  // namespace

// One step of the field. Does nothing outside OnEnter and OnLeave, and without a usable camera it
// only counts the step. Each stage can be switched off by its flag; with Sector off, the look
// position is no longer updated either.
void Manager::Update(const Engine::Ref<Display::Camera::SECameraGameMod>& fieldCamera) {
  auto& st = SS();
  if (!st.entered) return;
  ++st.updates;
  auto camera = fieldCamera ? fieldCamera->GameCamera() : Engine::Ref<Engine::Camera>();
  if (!camera) return;
  // The layers register themselves when their scene objects wake; a step
  // never searches the scene for them.
  auto tiles = Deco::Tile::Renderer::IsValid() ? Deco::Tile::Renderer::Instance() : Engine::Ref<Deco::Tile::Renderer>();
  // Without a tile configuration the tile plane is the map plane.
  const float tileY = tiles && tiles->Config_ ? tiles->Config_->TileY : 0.0f;
  // The view is the screen the UI camera covers (the field camera's own
  // without a UI root).
  auto uiRoot = Zov::UI_::Root();
  const Engine::Camera* uiCamera = uiRoot && uiRoot->UiCamera ? uiRoot->UiCamera.Get() : nullptr;
  // The tile plane and the map plane can lie at different heights, so the same screen covers a
  // different rectangle on each.
  const Engine::Rect T = CullEntities::CalcViewRect(CullEntities::CalcFrustum(*camera.Get(), uiCamera, tileY));
  const Engine::Rect O = CullEntities::CalcViewRect(CullEntities::CalcFrustum(*camera.Get(), uiCamera, 0.0f));
  // The smallest rectangle around both views. If T spans x 10 to 50 and O spans 0 to 40, V spans 0
  // to 50, so a sector seen on either plane counts as visible.
  const float vxMin = std::min(T.xMin(), O.xMin()), vyMin = std::min(T.yMin(), O.yMin());
  const Engine::Rect V(vxMin, vyMin, std::max(T.xMax(), O.xMax()) - vxMin, std::max(T.yMax(), O.yMax()) - vyMin);
  st.lastObjectView = O;

  // Runs first, because it clears entities, and a sector change can build new ones, before the
  // tile and object stages cull.
  if (IsUpdateFlagOn(UpdateFlag::Sector)) UpdateSector(V, *fieldCamera.Get());
  if (IsUpdateFlagOn(UpdateFlag::Tile)) UpdateTile(T, tiles);
  if (IsUpdateFlagOn(UpdateFlag::Object)) UpdateObject(O);
  if (IsUpdateFlagOn(UpdateFlag::Renderer) && Deco::Manager::IsValid()) {
    Deco::Manager::Instance()->UpdateRenderers(*camera.Get(), uiCamera);
  }
}

// Looks the area up in the zone carriers at the position, not in the table, so it gives -1 where
// no zones have been added. If several carriers lie there, the first one counts.
int32_t Manager::GetAreaId(const Zov::FieldPosition& p) {
  auto& zones = SS()._tempZoneCarrierBuffer;
  FillZoneCarriers(CullEntities::Get(p), zones);
  return zones.empty() ? -1 : zones.front()->AreaId;
}

// Returns a copy, so the caller may keep it after the sector's list is replaced. Null means either
// no area at the position or an area without data.
std::shared_ptr<P::ZoneAreaInfo> Manager::GetAreaInfo(const Zov::FieldPosition& p) {
  const int32_t a = GetAreaId(p);
  if (a < 0) return nullptr;
  auto infos = Zov::Data::Manager::Field::GetZoneAreaInfos(p.SectorId);
  if (const auto* info = FindZoneAreaInfo(infos.get(), a)) return std::make_shared<P::ZoneAreaInfo>(*info);
  return nullptr;
}

// False also when the position has no area or its sector has no history yet.
bool Manager::IsOpenArea(const Zov::FieldPosition& p) {
  const int32_t a = GetAreaId(p);
  if (a < 0) return false;
  auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(p.SectorId);
  return history && history->IsOpenArea(a);
}

// Starts counting steps anew and binds the data callbacks. Each entry must be ended by OnLeave
// before the next, since the old bindings are replaced here without being unregistered.
void Manager::OnEnter() {
  auto& st = SS();
  st.entered = true;
  st.updates = 0;
  if (auto tiles = Deco::Tile::Renderer::Instance()) tiles->OnEnter();
  st.bindings = std::make_unique<SectorState::Bindings>();
  auto& b = *st.bindings;
  b.zoneAreaInfo = Zov::Data::MakeCallback<T::OnZoneAreaInfo>([](const std::shared_ptr<T::OnZoneAreaInfo>& t) {
    // The pointer leads into the notice's own list, which t keeps alive during the call.
    if (t && t->Info()) BuildZoneArea(t->Info()->SectorId, &t->Info()->Infos);
  });
  b.updateZoneAreaInfo =
      Zov::Data::MakeCallback<T::OnUpdateZoneAreaInfo>([](const std::shared_ptr<T::OnUpdateZoneAreaInfo>& t) {
        if (!t || !t->Info) return;
        for (const auto& info : t->Info->Infos) UpdateZoneArea(t->Info->SectorId, info.area_id);
      });
  b.historyList = Zov::Data::MakeCallback<T::TargetSectorAchievementAreaHistoryList>(
      [](const std::shared_ptr<T::TargetSectorAchievementAreaHistoryList>& t) {
        if (!t) return;
        const int32_t current = CurrentLookAtSectorId();
        if (t->AreaHistoryList.count(current)) {
          BuildZoneArea(current, Zov::Data::Manager::Field::GetZoneAreaInfos(current).get());
        }
        const int32_t own = OwnSectorId();
        // The player's own sector is rebuilt too, but not twice when it is the one in view.
        if (current != own && t->AreaHistoryList.count(own)) {
          BuildZoneArea(own, Zov::Data::Manager::Field::GetZoneAreaInfos(own).get());
        }
      });
  b.updateHistory = Zov::Data::MakeCallback<T::TargetUpdateSectorAchievementAreaHistory>(
      [](const std::shared_ptr<T::TargetUpdateSectorAchievementAreaHistory>& t) {
        if (!t) return;
        const int32_t current = CurrentLookAtSectorId();
        if (t->SectorId == current || t->SectorId == OwnSectorId()) {
          BuildZoneArea(current, Zov::Data::Manager::Field::GetZoneAreaInfos(current).get());
        }
      });
  b.viewSector = Zov::Data::MakeCallback<T::OnViewSectorChanged>([](const std::shared_ptr<T::OnViewSectorChanged>& t) {
    if (!t) return;
    // The sector's position comes from the table, so a notice for an id without a row builds
    // nothing.
    if (const Row* row = ServerRowOf(t->SectorId)) BuildSector(row->KEY, row->SectorFieldPosition());
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnZoneAreaInfo>(b.zoneAreaInfo);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnUpdateZoneAreaInfo>(b.updateZoneAreaInfo);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::TargetSectorAchievementAreaHistoryList>(b.historyList);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::TargetUpdateSectorAchievementAreaHistory>(b.updateHistory);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnViewSectorChanged>(b.viewSector);
}

// Undoes OnEnter and releases the field's carriers and drawn objects. Without a previous entry
// there are no bindings to remove and the rest still runs.
void Manager::OnLeave() {
  auto& st = SS();
  // Unregistering needs the original callback objects, so they are destroyed only after all five
  // are removed.
  if (st.bindings) {
    auto& b = *st.bindings;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnZoneAreaInfo>(b.zoneAreaInfo);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnUpdateZoneAreaInfo>(b.updateZoneAreaInfo);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::TargetSectorAchievementAreaHistoryList>(b.historyList);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::TargetUpdateSectorAchievementAreaHistory>(b.updateHistory);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnViewSectorChanged>(b.viewSector);
    st.bindings.reset();
  }
  st.entered = false;
  if (Deco::Tile::Renderer::IsValid()) Deco::Tile::Renderer::Instance()->OnLeave();
  CullEntities::Release();
  // The zones' and the outlines' objects belong to the field scene, which
  // goes with the mode: the next entry draws what is in view anew.
  Zone::Renderer::Release();
  Area::AreaRenderer::Release();
  // Forces a fresh choice on the next entry. If the old id stayed, the setter would return early
  // for the same sector, no notice would go out and the content just released would not be built
  // again.
  st._currentLookAtSectorId = -1;
  // Tells observers that no sector is looked at any more, using sector id -1.
  CurrentLookAtFieldPosition(Zov::FieldPosition(-1, Engine::Vector2{0.0f, 0.0f}));
}

bool Manager::IsEntered() { return SS().entered; }
const std::vector<int32_t>& Manager::ActivatedSectorIds() { return SS()._activatedSectorIds; }
const std::vector<int32_t>& Manager::AvailableSectorIds() { return SS()._availableSectorIds; }
Engine::Rect Manager::CurrentSectorRect() { return SS()._currentSectorRect; }
// Refers to the live map, which is cleared and refilled on a sector change; copy it to keep it
// across steps.
const std::map<int32_t, Engine::Rect>& Manager::CurrentNeiborSectorRects() { return SS()._currentNeiborSectorRects; }
Engine::Rect Manager::LastObjectViewRect() { return SS().lastObjectView; }
// Counts the entities of the last object step. The figure stays as it was while the Object flag is
// off.
size_t Manager::LastVisibleEntityCount() { return SS()._tempMapEntityBuffer.size(); }
size_t Manager::LastVisibleEntityCount(const std::string& type) {
  const auto& seen = SS()._tempMapEntityBuffer;
  return static_cast<size_t>(
      std::count_if(seen.begin(), seen.end(), [&type](const auto& entity) { return entity && entity->type == type; }));
}
// Steps since the last OnEnter, including those that found no camera.
int64_t Manager::UpdateCount() { return SS().updates; }

// Valid means inside the sector now being looked at; a position in any other sector fails, even if
// that sector exists.
bool FieldPositionExtension::IsValid(const Zov::FieldPosition& p) {
  return p.SectorId == Manager::CurrentLookAtSectorId() && !p.IsOutOfSector();
}
// Without an account no position counts as the player's own. Both ids are widened to 64 bits, so
// neither is cut down for the comparison.
bool FieldPositionExtension::IsInMySector(const Zov::FieldPosition& p) {
  auto account = Zov::Data::Manager::Common::Account();
  return account && static_cast<int64_t>(p.SectorId) == static_cast<int64_t>(account->server_id) && !p.IsOutOfSector();
}
int32_t FieldPositionExtension::GetAreaId(const Zov::FieldPosition& p) { return Manager::GetAreaId(p); }

}  // namespace Zov::Scene::Field::Sector
