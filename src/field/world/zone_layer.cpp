/*
 * Draws the map's zones from object pools. Carriers are stored by id and entered in the culling
 * index; the culled list that comes back to UpdateCulled decides which are drawn and which go back
 * to their pools. Open zones use one grid pool per colour preset, closed ones share a single pool,
 * and edge pieces come from a third kind. Edge flags are read at the moment a zone is drawn, so
 * SetEdge has to run before that to show. All of it shares one state, which Release empties.
 */
#include "field/world/zone_layer.h"

#include <algorithm>

#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "core/pool/object_pool.h"
#include "core/util/debug/debug.h"
#include "field/world/cull_entities.h"
#include "field/world/field_grid.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_extension_label.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Scene::Field::Zone {

// The rectangle is in galaxy cells and the centre in world units, one cell being GridSize wide.
// Rectangle y becomes world z. The id joins sector, area and the cell in the sector: sector 12,
// area 3, cell (20, 40) gives "12_zone_3_20_40".
Carrier::Carrier(const Zov::FieldPosition& p, int32_t areaId, int32_t colorPresetIndex, bool isOpen)
    : AreaId(areaId), ColorPresetIndex(colorPresetIndex), IsOpen(isOpen), _sectorId(p.SectorId) {
  const float size = static_cast<float>(Zov::FieldPosition::ZoneSize());
  LogicalRect = Engine::Rect(static_cast<float>(p.LocationInGalaxy.x), static_cast<float>(p.LocationInGalaxy.y), size, size);
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  const auto c = LogicalRect.center();
  WorldCenter = Engine::Vector3(c.x * grid, 0, c.y * grid);
  _id = std::to_string(p.SectorId) + "_zone_" + std::to_string(areaId) + "_" + std::to_string(p.LocationInSector.x) +
        "_" + std::to_string(p.LocationInSector.y);
}

Carrier::~Carrier() = default;

// Overlap is enough: a zone that is only partly inside the rectangle counts as well.
bool Carrier::IsContained(const Engine::Rect& rect) const { return RectOverlaps(LogicalRect, rect); }
bool Carrier::IsContains(Engine::Vector2Int cell) const {
  return RectContains(LogicalRect, static_cast<float>(cell.x), static_cast<float>(cell.y));
}

PlanetArea::Carrier::Carrier(const Zov::FieldPosition& p, int32_t areaId, int32_t colorPresetIndex, bool isOpen,
                             std::string planetKey)
    : Zone::Carrier(p, areaId, colorPresetIndex, isOpen), PlanetKey(std::move(planetKey)) {}

namespace {
using Pool = Vantel::Framework::ObjectPool<Engine::SceneObject>;
using Pooled = Vantel::Framework::PooledObject<Engine::SceneObject>;

struct ZoneState {
  // Every known zone by id, drawn or not; the activated list below holds just those drawn at
  // present.
  std::map<std::string, CarrierPtr> carriers;
  std::vector<CarrierPtr> activated;
  bool active = true;
  Engine::Ref<Engine::SceneObject> root;
  std::shared_ptr<Engine::Texture> GridTexture;
  Engine::Ref<Engine::SceneObject> ZoneEdgeTemplate;
  Engine::Ref<Engine::SceneObject> ClosedZoneTemplate;
  // Keyed by colour preset index, with kClosedZoneKey for the pool that all closed zones share.
  std::map<int32_t, std::shared_ptr<Pool>> _zoneGridPool;
  // Keyed by carrier id, one grid object each. The handles are needed to give the objects back, so
  // an entry must be released before another is stored under its id.
  std::map<std::string, std::shared_ptr<Pooled>> _activatedPooledObjects;
  std::shared_ptr<Pool> _zoneEdgePool;
  std::map<std::string, std::vector<std::shared_ptr<Pooled>>> _activatedPooledZoneEdgeObjects;
};
ZoneState& ZoneS() {
  static Engine::ResettableStatic<ZoneState> state("Zov.Scene.Field.Zone.Renderer");
  return *state;
}

// The root is made on first use and again after Release.
Engine::Ref<Engine::Transform> RendererRoot() {
  auto& s = ZoneS();
  if (!s.root) s.root = Engine::SceneObject::Create(Renderer::FullName);
  return s.root->transform();
}

Engine::Ref<Engine::SceneObject> PlainTemplate(const char* name) {
  auto object = Engine::SceneObject::Create(name);
  object->SetActive(false);
  object->transform()->SetParent(RendererRoot(), false);
  return object;
}

// The closed-zone pool and the edge pool, made with the layer.
void EnsurePools() {
  auto& s = ZoneS();
  // A template set through SetTemplates counts only if it is there before the pool is made;
  // otherwise an empty, inactive object stands in and the pool keeps it until Release.
  if (!s._zoneGridPool.count(Renderer::kClosedZoneKey)) {
    if (!s.ClosedZoneTemplate) s.ClosedZoneTemplate = PlainTemplate("closed zone");
    s._zoneGridPool[Renderer::kClosedZoneKey] = std::make_shared<Pool>(s.ClosedZoneTemplate);
  }
  if (!s._zoneEdgePool) {
    if (!s.ZoneEdgeTemplate) s.ZoneEdgeTemplate = PlainTemplate("zone edge");
    s._zoneEdgePool = std::make_shared<Pool>(s.ZoneEdgeTemplate);
  }
}

// Gives back the grid object and the edge pieces of one zone. An id that is not drawn is ignored,
// so calling it twice does no harm.
void ReleaseDrawn(const std::string& id) {
  auto& s = ZoneS();
  if (auto it = s._activatedPooledObjects.find(id); it != s._activatedPooledObjects.end()) {
    if (it->second) it->second->RestoreToPool();
    s._activatedPooledObjects.erase(it);
  }
  if (auto it = s._activatedPooledZoneEdgeObjects.find(id); it != s._activatedPooledZoneEdgeObjects.end()) {
    for (auto& edge : it->second) {
      if (edge) edge->RestoreToPool();
    }
    s._activatedPooledZoneEdgeObjects.erase(it);
  }
}

void ReleaseAllDrawn() {
  auto& s = ZoneS();
  // The ids are collected first because ReleaseDrawn erases from the two maps being walked. A zone
  // with edges is listed twice, and its second release finds nothing.
  std::vector<std::string> ids;
  for (const auto& [id, pooled] : s._activatedPooledObjects) ids.push_back(id);
  for (const auto& [id, edges] : s._activatedPooledZoneEdgeObjects) ids.push_back(id);
  for (const auto& id : ids) ReleaseDrawn(id);
}

// Offsets count from the zone's low corner. If a zone were 10 cells of 2 units, half a zone would
// be 10 units and the right edge, at (2, 1), would stand 20 along x and 10 along z: the middle of
// that side.
struct EdgePlacement {
  int32_t flag;
  float yaw;
  float offsetX, offsetZ;  // in half zones
};
// Left, Right, Top, Bottom, in that order.
constexpr EdgePlacement kEdges[] = {{Carrier::Left, -90.0f, 0, 1}, {Carrier::Right, 90.0f, 2, 1},
                                    {Carrier::Top, 0.0f, 1, 2}, {Carrier::Bottom, 180.0f, 1, 0}};

void Draw(const CarrierPtr& carrier) {
  auto& s = ZoneS();
  const int32_t key = carrier->IsOpen ? carrier->ColorPresetIndex : Renderer::kClosedZoneKey;
  // Has to come before the lookup below, which would otherwise create an empty pool entry for a
  // new colour and call through it.
  Renderer::AddPoolingSource(key);
  auto root = RendererRoot();
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  const Engine::Vector3 corner(carrier->LogicalRect.xMin() * grid, 0.0f, carrier->LogicalRect.yMin() * grid);
  auto pooled = s._zoneGridPool[key]->GetPooledObject([root](const Engine::Ref<Engine::SceneObject>& object) {
    if (object) object->transform()->SetParent(root, true);
  });
  auto object = pooled ? pooled->Target() : Engine::Ref<Engine::SceneObject>();
  if (!object) return;
  object->transform()->position(corner);
  object->SetActive(true);
  // Stored before the edges are considered, so a zone without edge pieces can be released like any
  // other.
  s._activatedPooledObjects[carrier->Id()] = pooled;
  // Closed zones show no edges even if flags are set on them.
  if (!carrier->IsOpen || carrier->EdgeStyle == 0) return;
  const float half = static_cast<float>(Zov::FieldPosition::ZoneSize()) * grid * 0.5f;
  std::vector<std::shared_ptr<Pooled>> edges;
  for (const auto& edge : kEdges) {
    if ((carrier->EdgeStyle & edge.flag) == 0) continue;
    auto piece = s._zoneEdgePool->GetPooledObject(
        [root](const Engine::Ref<Engine::SceneObject>& made) {
          if (made) made->transform()->SetParent(root, true);
        },
        Vantel::Framework::ObjectPool<Engine::SceneObject>::ObjectCallback());
    auto pieceObject = piece ? piece->Target() : Engine::Ref<Engine::SceneObject>();
    if (!pieceObject) continue;
    auto t = pieceObject->transform();
    // Placed on the corner first, then shifted by the offset from the table.
    t->position(corner);
    t->localRotation(Engine::Quaternion::Euler(0.0f, edge.yaw, 0.0f));
    t->localPosition(t->localPosition() + Engine::Vector3(edge.offsetX * half, 0.0f, edge.offsetZ * half));
    pieceObject->SetActive(true);
    edges.push_back(piece);
  }
  s._activatedPooledZoneEdgeObjects[carrier->Id()] = std::move(edges);
}

// One pass of the edge flags along one axis: `along` gives the coordinate the
// zones of a line are ordered by, `across` the one that groups them in lines.
void EdgePass(std::vector<Carrier*> zones, bool rows, int32_t sectorCorner) {
  // The list is a copy, so sorting it leaves the caller's order alone, while the flags land on the
  // shared carriers. Say zones are 10 wide and one line has zones at 10, 20 and 40, none on the
  // sector's border: 10 gets the low flag, 20 the high one because 40 - 20 exceeds 10, and 40 gets
  // both.
  const float size = static_cast<float>(Zov::FieldPosition::ZoneSize());
  const float last = static_cast<float>(Zov::FieldPosition::SectorSize() - Zov::FieldPosition::ZoneSize());
  auto along = [rows](const Carrier* c) { return rows ? c->LogicalRect.x : c->LogicalRect.y; };
  auto across = [rows](const Carrier* c) { return static_cast<int32_t>(rows ? c->LogicalRect.y : c->LogicalRect.x); };
  // Sorting by line and then along it makes neighbours in space neighbours in the list, so each
  // zone needs to look only one step back and one ahead.
  std::sort(zones.begin(), zones.end(), [&](const Carrier* a, const Carrier* b) {
    return across(a) != across(b) ? across(a) < across(b) : along(a) < along(b);
  });
  const int32_t lowFlag = rows ? Carrier::Left : Carrier::Bottom;
  const int32_t highFlag = rows ? Carrier::Right : Carrier::Top;
  for (size_t i = 0; i < zones.size(); ++i) {
    Carrier* z = zones[i];
    const float c = along(z) - static_cast<float>(sectorCorner);
    // The first and last zone positions of the sector get no flag from this pass, on either side.
    // The other pass can still flag them along its own axis.
    if (c == 0 || c == last) continue;
    const bool first = i == 0 || across(zones[i - 1]) != across(z);
    const bool lastOfLine = i + 1 == zones.size() || across(zones[i + 1]) != across(z);
    // The test for the first zone of a line comes first and guards the access to the previous
    // entry; the next line guards the following entry in the same way.
    if (first || along(z) - along(zones[i - 1]) > size) z->EdgeStyle |= lowFlag;
    if (lastOfLine || along(zones[i + 1]) - along(z) > size) z->EdgeStyle |= highFlag;
  }
}
}  // namespace

// A carrier with a known id takes the place of the old one, both in the map and in the culling
// index. The drawn objects are not touched here; UpdateCulled exchanges them.
void Renderer::AddCarrier(const CarrierPtr& carrier) {
  if (!carrier) return;
  auto& carriers = ZoneS().carriers;
  auto it = carriers.find(carrier->Id());
  if (it != carriers.end()) {
    // The replaced carrier leaves the index too: two carriers of one id in
    // view would both be drawn under that id and the first's objects lost.
    CullEntities::Remove(*it->second);
    it->second = carrier;
  } else {
    carriers.emplace(carrier->Id(), carrier);
  }
  CullEntities::Add(carrier);
}

// Flags the outer sides of the sector's opened areas. Openness comes from the achievement history,
// not from the carrier's own IsOpen. Flags are only added, and nothing happens without a history
// or an open zone.
void Renderer::SetEdge(int32_t sectorId) {
  auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(sectorId);
  if (!history) return;
  std::vector<Carrier*> open;
  for (auto& [id, carrier] : ZoneS().carriers) {
    if (carrier->SectorId() == sectorId && history->IsOpenArea(carrier->AreaId)) open.push_back(carrier.get());
  }
  if (open.empty()) return;
  // Rectangles are in galaxy cells, so the passes need the sector's corner to tell which zones lie
  // on its border.
  const auto corner = Zov::FieldPosition(sectorId, Engine::Vector2Int{0, 0}).SectorLocationInGalaxy;
  EdgePass(open, true, corner.x);
  EdgePass(open, false, corner.y);
}

void Renderer::UpdateCulled(const std::vector<CarrierPtr>& carriers) {
  auto& s = ZoneS();
  if (!s.active) return;
  EnsurePools();
  // Releasing comes before drawing. Carriers are compared by pointer, so a replaced carrier leaves
  // here while its successor with the same id is drawn below; in the other order the release would
  // take the new objects away.
  std::erase_if(s.activated, [&carriers](const CarrierPtr& drawn) {
    if (std::find(carriers.begin(), carriers.end(), drawn) != carriers.end()) return false;
    ReleaseDrawn(drawn->Id());
    return true;
  });
  for (const auto& carrier : carriers) {
    // This also skips a carrier that stands twice in the list, since its first occurrence has just
    // been added.
    if (!carrier || std::find(s.activated.begin(), s.activated.end(), carrier) != s.activated.end()) continue;
    s.activated.push_back(carrier);
    Draw(carrier);
  }
}

void Renderer::AddPoolingSource(int32_t key) {
  auto& s = ZoneS();
  EnsurePools();
  // The closed-zone key always ends here, because EnsurePools has already made its pool.
  if (s._zoneGridPool.count(key)) return;
  auto sample = Engine::SceneObject::Create("grid sample");
  sample->transform()->SetParent(RendererRoot(), false);
  auto grid = sample->AddComponent<Grid::Grid>();
  // Texture and colour are fixed in the sample, so a texture set later reaches only the pools made
  // after it.
  grid->Texture = s.GridTexture;
  grid->Color = Zov::Scene::Ui::Extension::GetHexColor(key);
  const float size = static_cast<float>(Zov::FieldPosition::ZoneSize());
  grid->Count = Engine::Vector2(size, size);
  try {
    grid->Init();
  } catch (const std::exception& e) {
    // Without the grid shader the zones still take their place, undrawn.
    Debug::LogError(std::string("[") + FullName + "] : " + e.what());
  }
  // The sample is the pool's source and is also handed to it as an object.
  auto pool = std::make_shared<Pool>(sample);
  pool->RestoreToPool(sample);
  s._zoneGridPool[key] = pool;
}

void Renderer::SetTemplates(std::shared_ptr<Engine::Texture> gridTexture, Engine::Ref<Engine::SceneObject> zoneEdge,
                            Engine::Ref<Engine::SceneObject> closedZone) {
  auto& s = ZoneS();
  s.GridTexture = std::move(gridTexture);
  s.ZoneEdgeTemplate = std::move(zoneEdge);
  s.ClosedZoneTemplate = std::move(closedZone);
}

Engine::Ref<Engine::SceneObject> Renderer::DrawnZone(const std::string& id) {
  auto& drawn = ZoneS()._activatedPooledObjects;
  auto it = drawn.find(id);
  return it != drawn.end() && it->second ? it->second->Target() : Engine::Ref<Engine::SceneObject>();
}

std::vector<Engine::Ref<Engine::SceneObject>> Renderer::DrawnEdges(const std::string& id) {
  std::vector<Engine::Ref<Engine::SceneObject>> out;
  auto& drawn = ZoneS()._activatedPooledZoneEdgeObjects;
  if (auto it = drawn.find(id); it != drawn.end()) {
    for (const auto& edge : it->second) {
      if (edge && edge->Target()) out.push_back(edge->Target());
    }
  }
  return out;
}

void Renderer::Release() {
  auto& s = ZoneS();
  // Drawn objects go back while their pools still exist; the pools are dropped only afterwards.
  ReleaseAllDrawn();
  Clear();
  s.activated.clear();
  s._zoneGridPool.clear();
  s._zoneEdgePool.reset();
  s.ZoneEdgeTemplate = {};
  s.ClosedZoneTemplate = {};
  if (s.root) Engine::Destroy(s.root);
  s.root = {};
  Grid::Grid::Release();
}

void Renderer::Clear() {
  auto& s = ZoneS();
  // Each carrier leaves the culling index before the map lets go of it, so the index offers no
  // zone the layer has forgotten.
  for (auto& [id, carrier] : s.carriers) CullEntities::Remove(*carrier);
  s.carriers.clear();
}

bool Renderer::IsActive() { return ZoneS().active; }

// Switching off returns the drawn objects but keeps the carriers and their place in the index. The
// emptied activated list makes the first UpdateCulled after switching on draw every zone in view
// again.
void Renderer::SetActive(bool active) {
  ZoneS().active = active;
  if (!active) {
    ReleaseAllDrawn();
    ZoneS().activated.clear();
  }
}

const std::map<std::string, CarrierPtr>& Renderer::Carriers() { return ZoneS().carriers; }
const std::vector<CarrierPtr>& Renderer::ActivatedCarriers() { return ZoneS().activated; }

}  // namespace Zov::Scene::Field::Zone
