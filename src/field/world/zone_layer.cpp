#include "field/world/zone_layer.h"

#include <algorithm>

#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "field/world/cull_entities.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Scene::Field::Zone {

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

bool Carrier::IsContained(const Engine::Rect& rect) const { return RectOverlaps(LogicalRect, rect); }
bool Carrier::IsContains(Engine::Vector2Int cell) const {
  return RectContains(LogicalRect, static_cast<float>(cell.x), static_cast<float>(cell.y));
}

PlanetArea::Carrier::Carrier(const Zov::FieldPosition& p, int32_t areaId, int32_t colorPresetIndex, bool isOpen,
                             std::string planetKey)
    : Zone::Carrier(p, areaId, colorPresetIndex, isOpen), PlanetKey(std::move(planetKey)) {}

namespace {
struct ZoneState {
  std::map<std::string, CarrierPtr> carriers;
  std::vector<CarrierPtr> activated;
  bool active = true;
};
ZoneState& ZoneS() {
  static Engine::ResettableStatic<ZoneState> state("Zov.Scene.Field.Zone.Renderer");
  return *state;
}

// One pass of the edge flags along one axis: `along` gives the coordinate the
// zones of a line are ordered by, `across` the one that groups them in lines.
void EdgePass(std::vector<Carrier*> zones, bool rows, int32_t sectorCorner) {
  const float size = static_cast<float>(Zov::FieldPosition::ZoneSize());
  const float last = static_cast<float>(Zov::FieldPosition::SectorSize() - Zov::FieldPosition::ZoneSize());
  auto along = [rows](const Carrier* c) { return rows ? c->LogicalRect.x : c->LogicalRect.y; };
  auto across = [rows](const Carrier* c) { return static_cast<int32_t>(rows ? c->LogicalRect.y : c->LogicalRect.x); };
  std::sort(zones.begin(), zones.end(), [&](const Carrier* a, const Carrier* b) {
    return across(a) != across(b) ? across(a) < across(b) : along(a) < along(b);
  });
  const int32_t lowFlag = rows ? Carrier::Left : Carrier::Bottom;
  const int32_t highFlag = rows ? Carrier::Right : Carrier::Top;
  for (size_t i = 0; i < zones.size(); ++i) {
    Carrier* z = zones[i];
    const float c = along(z) - static_cast<float>(sectorCorner);
    if (c == 0 || c == last) continue;
    const bool first = i == 0 || across(zones[i - 1]) != across(z);
    const bool lastOfLine = i + 1 == zones.size() || across(zones[i + 1]) != across(z);
    if (first || along(z) - along(zones[i - 1]) > size) z->EdgeStyle |= lowFlag;
    if (lastOfLine || along(zones[i + 1]) - along(z) > size) z->EdgeStyle |= highFlag;
  }
}
}  // namespace

void Renderer::AddCarrier(const CarrierPtr& carrier) {
  if (!carrier) return;
  auto& carriers = ZoneS().carriers;
  auto it = carriers.find(carrier->Id());
  if (it != carriers.end()) {
    CullEntities::Remove(*it->second);
    it->second = carrier;
  } else {
    carriers.emplace(carrier->Id(), carrier);
  }
  CullEntities::Add(carrier);
}

void Renderer::SetEdge(int32_t sectorId) {
  auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(sectorId);
  if (!history) return;
  std::vector<Carrier*> open;
  for (auto& [id, carrier] : ZoneS().carriers) {
    if (carrier->SectorId() == sectorId && history->IsOpenArea(carrier->AreaId)) open.push_back(carrier.get());
  }
  if (open.empty()) return;
  const auto corner = Zov::FieldPosition(sectorId, Engine::Vector2Int{0, 0}).SectorLocationInGalaxy;
  EdgePass(open, true, corner.x);
  EdgePass(open, false, corner.y);
}

void Renderer::UpdateCulled(const std::vector<CarrierPtr>& carriers) {
  auto& s = ZoneS();
  if (!s.active) return;
  std::erase_if(s.activated, [&carriers](const CarrierPtr& drawn) {
    return std::find(carriers.begin(), carriers.end(), drawn) == carriers.end();
  });
  for (const auto& carrier : carriers) {
    if (std::find(s.activated.begin(), s.activated.end(), carrier) == s.activated.end()) s.activated.push_back(carrier);
  }
}

void Renderer::Clear() {
  auto& s = ZoneS();
  for (auto& [id, carrier] : s.carriers) CullEntities::Remove(*carrier);
  s.carriers.clear();
}

bool Renderer::IsActive() { return ZoneS().active; }

void Renderer::SetActive(bool active) {
  ZoneS().active = active;
  if (!active) ZoneS().activated.clear();
}

const std::map<std::string, CarrierPtr>& Renderer::Carriers() { return ZoneS().carriers; }
const std::vector<CarrierPtr>& Renderer::ActivatedCarriers() { return ZoneS().activated; }

}  // namespace Zov::Scene::Field::Zone
