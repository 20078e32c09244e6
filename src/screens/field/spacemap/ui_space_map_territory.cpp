// The space map's territory layer: one tinted sprite per zone of every
// occupation-planet area, coloured by the holder guild (or neutral, or the
// locked colour while the area is not opened in the sector's progression),
// the three territory modes, and the border of the player's guild's land.
#include <algorithm>
#include <set>

#include "core/field/field_position.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mission.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/world/sector_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/field/spacemap/ui_occupation_planet.h"
#include "screens/field/spacemap/ui_space_map.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

namespace {
namespace P = Zov::Data::Source::Packet;

void SpaceMapTerritorySetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Returns a copy, empty when the store has nothing for the sector, so callers can loop over it
// without a null test.
std::vector<P::ZoneAreaInfo> SectorAreaInfos(int32_t sector) {
  auto infos = Data::Manager::Field::GetZoneAreaInfos(sector);
  return infos ? *infos : std::vector<P::ZoneAreaInfo>{};
}

// The centre cell of a zone (column, row) of the sector.
Engine::Vector2Int ZoneCentre(int32_t sector, Engine::Vector2Int zone) {
  // Works in whole cells: with a zone size of 10, zone (2, 1) has its corner at (20, 10) and its
  // centre at (25, 15). An odd size rounds the half down.
  const int32_t z = Zov::FieldPosition::ZoneSize();
  auto at = Zov::FieldPosition(sector, zone.x * z, zone.y * z).LocationInSector;
  return {at.x + z / 2, at.y + z / 2};
}

// Asks about a single cell, so the zones of one area can differ. The colour in UpdateAreaInfo goes
// by the sector's history for the whole area instead.
bool IsOpenedAt(int32_t sector, Engine::Vector2Int cell) {
  return Zov::Scene::Field::Sector::Manager::IsOpenArea(Zov::FieldPosition(sector, cell));
}
}  // namespace

// Prepares the layer when the map opens. The history is read first because UpdateAreaInfo takes
// colours from it, and the sprites are built before they are shown or tinted. The planet widgets
// should exist already, as guild names and war marks go onto them.
void UiSpaceMap::OpenTerritories() {
  const auto sector = static_cast<int32_t>(_serverId);
  _areaHistory = Data::Manager::Mission::GetSectorAchievementAreaHistory(sector);
  if (!_territoriesBuilt) BuildTerritories();
  // A player in a guild starts with the guild's own land; without one that view would have no
  // holder to match, so the view of all guilds is used.
  _territoryView = Data::Manager::Guild::IsGuildJoined() ? TerritoryView::Alliance : TerritoryView::All;
  UpdateTerritoryView();
  for (const auto& info : SectorAreaInfos(sector)) UpdateAreaInfo(info);
  UpdateTerritoryLine();
  UpdateOccupationPlanetStatus();
}

// Creates the sprites once, one per zone of each area in the table, and notes the area's holder.
// Colours are not set here; they come from UpdateAreaInfo.
void UiSpaceMap::BuildTerritories() {
  _territoriesBuilt = true;
  const auto sector = static_cast<int32_t>(_serverId);
  const auto infos = SectorAreaInfos(sector);
  for (const auto& [areaId, zones] : Table::Manager::map_planet_area.Areas()) {
    Territory territory;
    for (const auto& zone : zones) {
      Engine::Ref<Widgets::Sprite> sprite;
      if (!_territorySpritePool.empty()) {
        sprite = _territorySpritePool.back();
        _territorySpritePool.pop_back();
      } else if (spriteAreaSample && transformAreaRoot) {
        sprite = Engine::Instantiate(spriteAreaSample, transformAreaRoot);
        if (sprite) sprite->transform()->localScale(Engine::Vector3(1, 1, 1));
      }
      // A zone without a sprite is left out, and the rest of its area is still built.
      if (!sprite) continue;
      sprite->sceneObject()->SetActive(true);
      const auto centre = ZoneCentre(sector, zone);
      PlaceAt(sprite->transform(), centre);
      // The centre is kept beside the sprite because UpdateTerritoryView has to ask for each zone
      // whether it is opened.
      territory.AreaSprites.emplace_back(centre, sprite);
    }
    const auto owner = std::find_if(infos.begin(), infos.end(), [id = areaId](const P::ZoneAreaInfo& i) { return i.area_id == id; });
    // A guild id of 0 stands for an area without a holder, which is also what an area missing from
    // the infos gets.
    territory.OwnedGuildId = owner == infos.end() ? 0 : owner->guild_id;
    _territories[areaId] = std::move(territory);
  }
}

void UiSpaceMap::UpdateTerritoryView() {
  SpaceMapTerritorySetShown(widgetTerritoryAlliance, _territoryView == TerritoryView::Alliance);
  SpaceMapTerritorySetShown(widgetTerritoryAll, _territoryView == TerritoryView::All);
  SpaceMapTerritorySetShown(widgetTerritoryOff, _territoryView == TerritoryView::Off);
  if (_territoryView == TerritoryView::Off) {
    // Hiding the root hides the sprites and border pieces under it at once, so their own states
    // need no change.
    if (transformAreaRoot) transformAreaRoot->sceneObject()->SetActive(false);
    return;
  }
  // Choosing a territory view turns the resource info off. The Off view returns above and leaves
  // that toggle as it is.
  if (toggleResourceInfo) toggleResourceInfo->SetToggle(false, true);
  const auto sector = static_cast<int32_t>(_serverId);
  const bool alliance = _territoryView == TerritoryView::Alliance;
  for (auto& [areaId, territory] : _territories) {
    (void)areaId;
    const bool held = alliance ? Data::Manager::Guild::IsMyGuild(territory.OwnedGuildId) : territory.OwnedGuildId != 0;
    // A zone not yet opened is shown in both views, whoever holds it. An opened one is shown only
    // when held: by the player's guild in the alliance view, by any guild in the other.
    for (auto& [centre, sprite] : territory.AreaSprites) SpaceMapTerritorySetShown(sprite, !IsOpenedAt(sector, centre) || held);
  }
  for (auto& [kind, piece] : _territoryLines) (void)kind, SpaceMapTerritorySetShown(piece, alliance);
  if (transformAreaRoot) transformAreaRoot->sceneObject()->SetActive(true);
}

// Steps from Alliance to All to Off and round again. A player without a guild goes from Off
// straight to All.
void UiSpaceMap::OnClickTerritoryInfo() {
  switch (_territoryView) {
    case TerritoryView::Alliance: _territoryView = TerritoryView::All; break;
    case TerritoryView::All: _territoryView = TerritoryView::Off; break;
    case TerritoryView::Off:
      _territoryView = Data::Manager::Guild::IsGuildJoined() ? TerritoryView::Alliance : TerritoryView::All;
      break;
  }
  UpdateTerritoryView();
}

// Stores an area's new holder, tints its sprites and names its planet. An area without built
// sprites is skipped whole, its planet's name included.
void UiSpaceMap::UpdateAreaInfo(const P::ZoneAreaInfo& zoneInfo) {
  auto territory = _territories.find(zoneInfo.area_id);
  if (territory == _territories.end()) return;
  territory->second.OwnedGuildId = zoneInfo.guild_id;
  // Without a history no area counts as opened, so the locked colour is used until
  // RefreshAllAreaInfo reads one.
  const int32_t index = _areaHistory && _areaHistory->IsOpenArea(zoneInfo.area_id)
                            ? P::SourceDataExtension::AreaColorPresetIndex(zoneInfo)
                            : kLockedColorIndex;
  const auto colour = Extension::GetHexColor(index);
  for (auto& [centre, sprite] : territory->second.AreaSprites) {
    (void)centre;
    if (!sprite) continue;
    // Only red, green and blue come from the preset. The sprite keeps its own alpha, so the map
    // below still shows through as the template set it.
    sprite->color = Engine::Color(colour.r, colour.g, colour.b, sprite->color.a);
  }
  if (auto planet = _occupationPlanets.find(zoneInfo.planet_key); planet != _occupationPlanets.end() && planet->second) {
    // A short name "ABC" becomes "[ABC]". For an area without a holder the text is empty, which
    // makes SetName hide the tag.
    planet->second->SetName(zoneInfo.guild_id != 0 ? "[" + zoneInfo.guild_short_name + "]" : std::string());
  }
}

// Hands out a border piece of the given kind, from that kind's own pool or as a clone of its
// sample. The result is empty when the sample or the root is missing, and the caller then places
// nothing.
Engine::Ref<Widgets::Widget> UiSpaceMap::GetAreaLine(TerritoryLine lineType) {
  auto& pool = _territoryLinePool[lineType];
  Engine::Ref<Widgets::Widget> piece;
  while (!pool.empty() && !piece) {
    piece = pool.back();
    pool.pop_back();
  }
  if (!piece) {
    const auto& sample = lineType == TerritoryLine::MinX   ? widgetAreaLineRight
                         : lineType == TerritoryLine::MaxX ? widgetAreaLineLeft
                         : lineType == TerritoryLine::MinY ? widgetAreaLineDown
                                                           : widgetAreaLineUp;
    if (!sample || !transformAreaRoot) return {};
    piece = Engine::Instantiate(sample, transformAreaRoot);
    if (!piece) return {};
    piece->transform()->localScale(Engine::Vector3(1, 1, 1));
  }
  DevKit_::UI_::HandOutOwnClone(piece);
  // A reused piece keeps its old place among the children, so it is moved to the end, where a new
  // clone would be.
  piece->transform()->SetAsLastSibling();
  // Each piece in use is listed with its kind, so that the next UpdateTerritoryLine can park it in
  // the pool it came from.
  _territoryLines.emplace_back(lineType, piece);
  return piece;
}

// Rebuilds the border from nothing: parks the pieces in use, collects the opened zones of the
// guild's areas and the areas attached to them, then sets pieces at the ends of each run of zones
// along rows and columns.
void UiSpaceMap::UpdateTerritoryLine() {
  for (auto& [kind, piece] : _territoryLines) {
    if (!piece) continue;
    DevKit_::UI_::ParkOwnClone(piece);
    _territoryLinePool[kind].push_back(piece);
  }
  _territoryLines.clear();
  const auto sector = static_cast<int32_t>(_serverId);
  const auto guild = Data::Manager::Guild::MyGuild();
  // The old pieces are already parked, so a player without a guild is left with no border.
  if (!guild || guild->guild_id == 0) return;
  std::vector<int32_t> areas;
  for (const auto& info : SectorAreaInfos(sector)) {
    if (info.guild_id == guild->guild_id) areas.push_back(info.area_id);
  }
  if (areas.empty()) return;
  // The count is fixed before the list grows, so attached areas are added for the held ones only
  // and not for the attached ones in turn. Going by index is needed because push_back may move the
  // elements.
  const size_t held = areas.size();
  for (size_t i = 0; i < held; ++i) {
    if (const auto* row = Table::Manager::map_area.GetItem(areas[i])) {
      for (int32_t attached : row->AttachedAreas()) areas.push_back(attached);
    }
  }
  const int32_t z = Zov::FieldPosition::ZoneSize();
  const auto& layout = Table::Manager::map_planet_area.Areas();
  std::set<int32_t> seen;
  std::vector<Engine::Vector2Int> centres;
  for (int32_t id : areas) {
    // An area attached to two held areas, or held and attached at once, is taken only once.
    if (!seen.insert(id).second) continue;
    auto area = layout.find(id);
    if (area == layout.end()) continue;
    for (const auto& zone : area->second) {
      const auto c = Zov::FieldPosition(sector, zone.x * z + z / 2, zone.y * z + z / 2).LocationInSector;
      // Zones not yet opened are left out, and this is what can leave holes in a row or column.
      if (IsOpenedAt(sector, c)) centres.push_back(c);
    }
  }
  if (centres.empty()) return;
  const auto put = [this](TerritoryLine kind, Engine::Vector2Int at) {
    if (auto piece = GetAreaLine(kind)) PlaceAt(piece->transform(), at);
  };
  // A run of adjacent zones gets a piece at each end; a hole splits the run.
  const auto runs = [&put, z](std::vector<Engine::Vector2Int> line, bool alongX, TerritoryLine first, TerritoryLine last) {
    // The tests below compare neighbours in the list, so the zones must be in order along the
    // line.
    std::sort(line.begin(), line.end(), [alongX](auto a, auto b) { return alongX ? a.x < b.x : a.y < b.y; });
    for (size_t i = 0; i < line.size(); ++i) {
      const int32_t v = alongX ? line[i].x : line[i].y;
      // With a zone size of 10 and centres at 5, 15 and 35, the gap of 10 joins the first two and
      // the gap of 20 splits. Pieces go to 5 (first), 15 (last) and 35 (both).
      if (i == 0 || v - (alongX ? line[i - 1].x : line[i - 1].y) > z) put(first, line[i]);
      if (i + 1 == line.size() || (alongX ? line[i + 1].x : line[i + 1].y) - v > z) put(last, line[i]);
    }
  };
  // Each zone goes into one row and one column, so it can get up to four pieces, one for each side
  // without a neighbour.
  std::map<int32_t, std::vector<Engine::Vector2Int>> rows, columns;
  for (const auto& c : centres) {
    rows[c.y].push_back(c);
    columns[c.x].push_back(c);
  }
  for (auto& [y, row] : rows) (void)y, runs(row, true, TerritoryLine::MinY, TerritoryLine::MaxY);
  for (auto& [x, column] : columns) (void)x, runs(column, false, TerritoryLine::MinX, TerritoryLine::MaxX);
  const bool shown = _territoryView == TerritoryView::Alliance;
  // Pieces have just been handed out again, so their visibility is set to match the current view;
  // the border belongs to the alliance view only.
  for (auto& [kind, piece] : _territoryLines) (void)kind, SpaceMapTerritorySetShown(piece, shown);
}

// A change of the sector's history: read it again, since an opening that
// came before the sector had any kept none, and the areas the history opens
// would stay at the locked colour.
void UiSpaceMap::RefreshAllAreaInfo() {
  const auto sector = static_cast<int32_t>(_serverId);
  _areaHistory = Data::Manager::Mission::GetSectorAchievementAreaHistory(sector);
  for (const auto& info : SectorAreaInfos(sector)) UpdateAreaInfo(info);
}

void UiSpaceMap::OnUpdateZoneAreaInfosBySectorId(int32_t sectorId, const std::vector<P::ZoneAreaInfo>& infos) {
  // Changes of other sectors do not concern this map.
  if (sectorId != _serverId) return;
  for (const auto& info : infos) UpdateAreaInfo(info);
  // The border reads the sector's infos from the store and not from the argument, so the store has
  // to hold the change before this method is called.
  UpdateTerritoryLine();
}

void UiSpaceMap::OnTargetSectorAchievementAreaHistoryList(
    const std::shared_ptr<Data::Target::TargetSectorAchievementAreaHistoryList>& list) {
  // Colours are read again only when the list holds this sector. The border is redrawn in either
  // case, since it depends on which zones are opened.
  if (list && list->AreaHistoryList.count(static_cast<int32_t>(_serverId))) RefreshAllAreaInfo();
  UpdateTerritoryLine();
}

void UiSpaceMap::OnTargetSectorAchievementAreaHistory(int32_t sectorId) {
  if (sectorId == _serverId) RefreshAllAreaInfo();
  UpdateTerritoryLine();
}

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
