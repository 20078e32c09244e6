/*
 * Holds the registry of square field areas by centre target and keeps the culling carriers in step
 * with it. Add does not edit a held area in place: a changed one is taken out of the renderer, the
 * culling and the registry, and a newly built one goes in. The renderer works from its own copies,
 * which is why a replaced area has to be dropped there by id.
 */
#include "field/world/area_data.h"

#include <map>

#include "data/records/map_entity_records.h"
#include "field/world/area_renderer.h"
#include "field/world/cull_entities.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Scene::Field::Area {

namespace {
// Areas outlast sector builds and mode changes; only a static reset (a
// test's fresh state) empties the registry.
std::map<std::string, std::shared_ptr<AreaData>>& _areaDatas() {
  static Engine::ResettableStatic<std::map<std::string, std::shared_ptr<AreaData>>> areas(
      "Zov.Scene.Field.Area.AreaData");
  return *areas;
}
}  // namespace

AreaData::AreaData(std::string centerTargetId, int32_t centerTargetSize, const Zov::FieldPosition& position,
                   int64_t sortOrder, int32_t areaSize, Layer layer, Type type, int32_t ownerId)
    : CenterTargetId(std::move(centerTargetId)),
      FieldPosition(position),
      SortOrder(sortOrder),
      AreaLayer(layer),
      AreaType(type),
      OwnerId(ownerId) {
  // Centred on the target; an odd difference gives the higher side the extra cell.
  // The sizes come from the server and the settings: taken in 64 bits.
  const int64_t d = int64_t{centerTargetSize} - areaSize;
  // A target of 2 cells and an area of 7 give d = -5 and o = -2, so the area starts 2 cells before
  // the target and ends 3 cells past it.
  const int64_t o = (d + (d & 1)) / 2;
  AreaRect = Engine::Rect(static_cast<float>(position.LocationInGalaxy.x + o),
                          static_cast<float>(position.LocationInGalaxy.y + o), static_cast<float>(areaSize),
                          static_cast<float>(areaSize));
  // Reads the member, since the parameter has been moved from. The sector is part of the id, so a
  // target that changes sector gets a new one.
  _id = std::to_string(position.SectorId) + "_field_area_" + CenterTargetId;
}

bool AreaData::IsContained(const Engine::Rect& rect) const { return RectOverlaps(AreaRect, rect); }
bool AreaData::IsContains(Engine::Vector2Int cell) const {
  return RectContains(AreaRect, static_cast<float>(cell.x), static_cast<float>(cell.y));
}

void AreaData::Add(const std::string& centerTargetId, int32_t centerTargetSize, const Zov::FieldPosition& position,
                   int64_t sortOrder, int32_t areaSize, Layer layer, Type type, int32_t ownerId) {
  auto& areas = _areaDatas();
  auto held = areas.find(centerTargetId);
  if (held != areas.end()) {
    const AreaData& old = *held->second;
    if (old.FieldPosition.Equals(position) && old.SortOrder == sortOrder && old.AreaLayer == layer &&
        old.AreaType == type && old.OwnerId == ownerId && static_cast<int32_t>(old.AreaRect.width) == areaSize) {
      return;
    }
    // The old outline goes at once; the next update draws the new one.
    AreaRenderer::RemoveArea(old.Id());
    CullEntities::Remove(old);
    // Erased last, because old refers into this entry and may be freed with it.
    areas.erase(held);
  }
  auto area = std::make_shared<AreaData>(centerTargetId, centerTargetSize, position, sortOrder, areaSize, layer, type,
                                         ownerId);
  areas.emplace(centerTargetId, area);
  CullEntities::Add(area);
}

void AreaData::Add(const Zov::Data::Source::Packet::MapEntity& e, int64_t sortOrder, Layer layer, Type type,
                   int32_t areaCellCount, int32_t ownerId) {
  Add(e.id, e.entity_size, e.FieldPosition(), sortOrder, areaCellCount, layer, type, ownerId);
}

// Leaves the renderer alone: a drawn outline stays up until UpdateGuildArea gets a list without
// this id. An unknown target does nothing.
void AreaData::Remove(const std::string& centerTargetId) {
  auto& areas = _areaDatas();
  auto held = areas.find(centerTargetId);
  if (held == areas.end()) return;
  CullEntities::Remove(*held->second);
  areas.erase(held);
}

void AreaData::Remove(const Zov::Data::Source::Packet::MapEntity& e) { Remove(e.id); }

// The list shares ownership, so its areas outlive a later Remove. They come in order of centre
// target id.
std::vector<std::shared_ptr<AreaData>> AreaData::Saved() {
  std::vector<std::shared_ptr<AreaData>> list;
  for (const auto& [id, area] : _areaDatas()) list.push_back(area);
  return list;
}

}  // namespace Zov::Scene::Field::Area
