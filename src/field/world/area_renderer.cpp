/*
 * Draws the outlines of the areas in view as pooled edge tiles, one tile per cell of each side.
 * UpdateGuildArea compares the areas it is given with the copies it holds; on a change it lays out
 * tiles with RectToTile, lets ArrangeTileInfo cut and merge them within each layer, and redraws
 * every held area. IsContains answers from the same arranged tiles, turning them back into cells
 * on demand. All of it shares one static state, where a drawn tile remembers the pool it must
 * return to.
 */
#include "field/world/area_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/field/field_position.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Area {

namespace {
using TileInfo = AreaRenderer::TileInfo;
using OrderedArea = AreaRenderer::OrderedArea;

const bool kAreaTileTypes = [] {
  Engine::TemplateTypes::Register<AreaTile>(AreaTile::FullName);
  return true;
}();

// The pool number kept with each drawn tile indexes _tilePools, so the pools may be resized only
// while nothing is drawn.
struct RendererState {
  Engine::Ref<Engine::SceneObject> root;
  std::vector<Engine::Ref<Engine::SceneObject>> TileTemplates;
  // Free tiles per template (per area type while no templates are set), and
  // the tiles drawn per area id with the pool each came from.
  std::vector<std::vector<Engine::Ref<Engine::SceneObject>>> _tilePools =
      std::vector<std::vector<Engine::Ref<Engine::SceneObject>>>(AreaRenderer::kTileTemplateCount);
  std::map<std::string, std::vector<std::pair<int32_t, Engine::Ref<Engine::SceneObject>>>> _activatedAreas;
  AreaRenderer::OrderedAreasByLayer _orderedAreas;
  // A copy was taken away out of band (an area replaced): the outlines that
  // were clipped or merged against it are drawn whole again at the next
  // update, as when an area leaves the view.
  bool _outlinesStale = false;
};

RendererState& RS() {
  static Engine::ResettableStatic<RendererState> state(AreaRenderer::FullName);
  return *state;
}

float AreaGrid() { return static_cast<float>(::Zov::FieldPosition::GridSize()); }

// Cell bounds of a rectangle, with fractions cut toward zero. X1 and Y1 lie one past the last
// cell: a rectangle at 3, 5 of size 2 gives X 3 to 5 and Y 5 to 7.
struct Bounds {
  int32_t X0, X1, Y0, Y1;
  explicit Bounds(const Engine::Rect& r)
      : X0(static_cast<int32_t>(r.xMin())),
        X1(static_cast<int32_t>(r.xMax())),
        Y0(static_cast<int32_t>(r.yMin())),
        Y1(static_cast<int32_t>(r.yMax())) {}
};

bool Vertical(int32_t direction) { return direction == AreaRenderer::kLeft || direction == AreaRenderer::kRight; }

// On or inside the rectangle.
bool TestP(const TileInfo& t, const Bounds& b) {
  const int32_t x = t.Location.x, y = t.Location.y;
  // Across its side a tile may lie on either edge, as RectToTile puts right tiles at X1 and upper
  // tiles at Y1. Along its side the end is left out, because the cell at Y1 or X1 is already
  // outside.
  if (Vertical(t.Direction)) return b.X0 <= x && x <= b.X1 && b.Y0 <= y && y < b.Y1;
  return b.Y0 <= y && y <= b.Y1 && b.X0 <= x && x < b.X1;
}

// On the seam with, or inside, the rectangle.
bool TestQ(const TileInfo& t, const Bounds& b) {
  const int32_t x = t.Location.x, y = t.Location.y;
  const bool innerH = b.Y0 < y && y < b.Y1 && b.X0 <= x && x < b.X1;
  const bool innerV = b.X0 < x && x < b.X1 && b.Y0 <= y && y < b.Y1;
  // Only facing edges make a seam: an upper tile on the other area's lower edge, a left tile on
  // its right edge, and so on. Where two areas share a top line, the older tile fails this test
  // and stays, while TestP has removed the newer one, so the line is drawn once.
  switch (t.Direction) {
    case AreaRenderer::kUpper:
      return (y == b.Y0 && b.X0 <= x && x <= b.X1) || innerH;
    case AreaRenderer::kLower:
      return (y == b.Y1 && b.X0 <= x && x < b.X1) || innerH;
    case AreaRenderer::kLeft:
      return (x == b.X1 && b.Y0 <= y && y <= b.Y1) || innerV;
    default:
      return (x == b.X0 && b.Y0 <= y && y <= b.Y1) || innerV;
  }
}

// The tile a newer area of another owner gets facing an older area's tile.
std::optional<TileInfo> SeamTile(const TileInfo& t, const Bounds& b) {
  const int32_t x = t.Location.x, y = t.Location.y;
  const float g = AreaGrid();
  const Engine::Vector3 p = t.Position;
  // Say an older area spans x 0 to 2 and a newer one 2 to 4. The older right tile at x = 2 stands
  // 1.5 cells along, and the answer is a left tile one grid step on, at 2.5 cells, inside the
  // newer area's first column. Its location also moves by one, to x = 3.
  switch (t.Direction) {
    case AreaRenderer::kLeft:
      if ((x == b.X1 && b.Y0 <= y && y < b.Y1) || (b.X0 < x && x < b.X1 && b.Y0 <= y && y < b.Y1)) {
        return TileInfo({x - 1, y}, Engine::Vector3(p.x - g, 0, p.z), AreaRenderer::kRight);
      }
      break;
    case AreaRenderer::kRight:
      if ((x == b.X0 && b.Y0 <= y && y <= b.Y1) || (b.X0 < x && x < b.X1 && b.Y0 <= y && y < b.Y1)) {
        return TileInfo({x + 1, y}, Engine::Vector3(p.x + g, 0, p.z), AreaRenderer::kLeft);
      }
      break;
    case AreaRenderer::kUpper:
      if ((y == b.Y0 && b.X0 <= x && x <= b.X1) || (b.Y0 < y && y < b.Y1 && b.X0 <= x && x < b.X1)) {
        return TileInfo({x, y + 1}, Engine::Vector3(p.x, 0, p.z + g), AreaRenderer::kLower);
      }
      break;
    default:
      if ((y == b.Y1 && b.X0 <= x && x < b.X1) || (b.Y0 < y && y < b.Y1 && b.X0 <= x && x < b.X1)) {
        return TileInfo({x, y - 1}, Engine::Vector3(p.x, 0, p.z - g), AreaRenderer::kUpper);
      }
      break;
  }
  return std::nullopt;
}

Engine::Ref<Engine::Transform> RendererRoot() {
  auto& s = RS();
  if (!s.root) s.root = Engine::SceneObject::Create(AreaRenderer::FullName);
  return s.root->transform();
}

// Hides the tiles and returns each to the pool it came from instead of destroying it. The list is
// emptied, so no tile can be handed back twice.
void ReleaseTiles(std::vector<std::pair<int32_t, Engine::Ref<Engine::SceneObject>>>& tiles) {
  auto& s = RS();
  for (auto& [pool, tile] : tiles) {
    if (!tile) continue;
    tile->SetActive(false);
    s._tilePools[static_cast<size_t>(pool)].push_back(tile);
  }
  tiles.clear();
}

std::pair<int32_t, Engine::Ref<Engine::SceneObject>> TileToRender(const TileInfo& tile, AreaData::Type type) {
  auto& s = RS();
  // A type beyond the last pool uses the last one: with 3 templates, type 4 draws from pool 2.
  const int32_t pool = std::clamp(static_cast<int32_t>(type), 0, static_cast<int32_t>(s._tilePools.size()) - 1);
  auto& free = s._tilePools[static_cast<size_t>(pool)];
  Engine::Ref<Engine::SceneObject> object;
  // Null entries are dropped on the way until a live tile turns up or the pool runs out.
  while (!free.empty() && !object) {
    object = free.back();
    free.pop_back();
  }
  if (!object) {
    // With no template for this pool a bare object is made, so the outline can still be placed and
    // queried.
    const auto& source = pool < static_cast<int32_t>(s.TileTemplates.size()) ? s.TileTemplates[static_cast<size_t>(pool)]
                                                                             : Engine::Ref<Engine::SceneObject>();
    object = source ? Engine::Instantiate(source) : Engine::SceneObject::Create("area_tile_" + std::to_string(pool));
    if (!object->GetComponent<AreaTile>()) object->AddComponent<AreaTile>();
  }
  object->transform()->SetParent(RendererRoot(), true);
  object->transform()->position(tile.Position);
  // Set on reused tiles too, since they still carry the rotation of their last side.
  if (auto side = object->GetComponent<AreaTile>()) {
    switch (tile.Direction) {
      case AreaRenderer::kUpper: side->UpperSide(true); break;
      case AreaRenderer::kLeft: side->LeftSide(true); break;
      case AreaRenderer::kRight: side->RightSide(true); break;
      default: side->LowerSide(true); break;
    }
  }
  // Switched on last, so a reused tile does not appear at its old place first.
  object->SetActive(true);
  return {pool, object};
}

// The cells an outline covers, in sector coordinates.
std::vector<Engine::Vector2Int> OutlineCells(const OrderedArea& area, int32_t sectorId) {
  const Engine::Vector2Int off = ::Zov::FieldPosition(sectorId, 0, 0).SectorLocationInGalaxy;
  const Bounds b(area.Area);
  // Groups the tiles by line and by column. The pointers go into area.TileInfos, which must not
  // change while they are in use.
  std::map<int32_t, std::vector<const TileInfo*>> rows, columns;
  for (const auto& t : area.TileInfos) {
    rows[t.Location.y].push_back(&t);
    columns[t.Location.x].push_back(&t);
  }
  // Gives the range of cells a row or column covers, from its first tile to its last. A lone tile
  // means the opposite side was cut or merged away, so its direction decides which way to fill: in
  // a row from x 3 to 5, a single right tile at 5 gives 3 to 5. A lone tile of another direction
  // gives nothing.
  auto span = [](std::vector<const TileInfo*>& group, bool byX, int32_t low, int32_t high, int32_t endOne,
                 int32_t startOne) -> std::optional<std::pair<int32_t, int32_t>> {
    auto at = [byX](const TileInfo* t) { return byX ? t->Location.x : t->Location.y; };
    std::stable_sort(group.begin(), group.end(), [&](const TileInfo* a, const TileInfo* c) { return at(a) < at(c); });
    if (group.size() == 1) {
      const int32_t d = group.front()->Direction;
      if (d == endOne) return std::pair{low, at(group.front())};
      if (d == startOne) return std::pair{at(group.front()), high};
      return std::nullopt;
    }
    return std::pair{at(group.front()), at(group.back())};
  };
  std::set<std::pair<int32_t, int32_t>> columnCells;
  for (int32_t x = b.X0; x < b.X1; ++x) {
    auto it = columns.find(x);
    if (it == columns.end()) continue;
    if (auto s = span(it->second, false, b.Y0, b.Y1, AreaRenderer::kUpper, AreaRenderer::kLower)) {
      for (int32_t y = s->first; y <= s->second; ++y) columnCells.emplace(x, y);
    }
  }
  std::vector<Engine::Vector2Int> cells;
  std::set<std::pair<int32_t, int32_t>> seen;
  for (int32_t y = b.Y0; y < b.Y1; ++y) {
    auto it = rows.find(y);
    if (it == rows.end()) continue;
    if (auto s = span(it->second, true, b.X0, b.X1, AreaRenderer::kRight, AreaRenderer::kLeft)) {
      for (int32_t x = s->first; x <= s->second; ++x) {
        // A cell counts only when its row and its column both cover it. For the whole outline at
        // 3, 5 of size 2, row 5 spans x 3 to 5, but only columns 3 and 4 are scanned, which leaves
        // the four cells inside.
        if (columnCells.count({x, y}) && seen.emplace(x, y).second) cells.push_back({x - off.x, y - off.y});
      }
    }
  }
  return cells;
}
}  // namespace

// Each side is a rotation of the same tile, with the upper side as the unturned one. A later call
// replaces an earlier one, and false changes nothing, so a tile shows one side at a time.
void AreaTile::UpperSide(bool value) {
  if (value && transform()) transform()->localRotation(Engine::Quaternion::identity());
}
void AreaTile::LeftSide(bool value) {
  if (value && transform()) transform()->localRotation(Engine::Quaternion::Euler(0, -90, 0));
}
void AreaTile::RightSide(bool value) {
  if (value && transform()) transform()->localRotation(Engine::Quaternion::Euler(0, 90, 0));
}
void AreaTile::LowerSide(bool value) {
  if (value && transform()) transform()->localRotation(Engine::Quaternion::Euler(0, 180, 0));
}

// Lays out the whole, uncut outline into the caller's list, replacing what it held, and returns
// that list. Locations are on the edge lines used by TestP and TestQ, while positions are the
// centres of the border cells inside the rectangle.
std::vector<TileInfo>& AreaRenderer::RectToTile(const Engine::Rect& r, std::vector<TileInfo>& tiles) {
  (void)kAreaTileTypes;
  tiles.clear();
  const float g = AreaGrid();
  const Bounds b(r);
  // The half cell absorbs float error in the size: a width of 3, or 2.999, passes for k = 0, 1 and
  // 2 and gives three tiles. A width of zero gives none.
  for (int32_t k = 0; (r.xMax() - r.xMin() - 0.5f) > static_cast<float>(k); ++k) {
    // For a rectangle at 3, 5 of size 2 these are locations 3, 7 and 4, 7, drawn at 6.5 cells, the
    // middle of the top row.
    tiles.emplace_back(Engine::Vector2Int{static_cast<int32_t>(r.xMin() + static_cast<float>(k)), b.Y1},
                       Engine::Vector3((r.xMin() + 0.5f + static_cast<float>(k)) * g, 0, (r.yMax() - 0.5f) * g), kUpper);
  }
  for (int32_t k = 0; (r.yMax() - r.yMin() - 0.5f) > static_cast<float>(k); ++k) {
    tiles.emplace_back(Engine::Vector2Int{b.X0, b.Y0 + k},
                       Engine::Vector3((r.xMin() + 0.5f) * g, 0, (r.yMin() + 0.5f + static_cast<float>(k)) * g), kLeft);
  }
  for (int32_t k = 0; (r.yMax() - r.yMin() - 0.5f) > static_cast<float>(k); ++k) {
    tiles.emplace_back(Engine::Vector2Int{b.X1, b.Y0 + k},
                       Engine::Vector3((r.xMax() - 0.5f) * g, 0, (r.yMin() + 0.5f + static_cast<float>(k)) * g), kRight);
  }
  for (int32_t k = 0; (r.xMax() - r.xMin() - 0.5f) > static_cast<float>(k); ++k) {
    tiles.emplace_back(Engine::Vector2Int{b.X0 + k, b.Y0},
                       Engine::Vector3((r.xMin() + 0.5f + static_cast<float>(k)) * g, 0, (r.yMin() + 0.5f) * g), kLower);
  }
  return tiles;
}

// Works on each layer alone, so areas of different layers do not cut each other. It expects the
// outlines from RectToTile or from an earlier pass, and edits them in place.
void AreaRenderer::ArrangeTileInfo(OrderedAreasByLayer& orderedAreas) {
  for (auto& [layer, list] : orderedAreas) {
    std::vector<OrderedArea*> sorted;
    for (auto& area : list) sorted.push_back(&area);
    // A lower SortOrder counts as older and keeps its line where two meet. Equal orders keep their
    // place in the list. Only pointers are sorted, so the list itself is not reordered.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const OrderedArea* a, const OrderedArea* b) { return a->SortOrder < b->SortOrder; });
    for (size_t i = 0; i < sorted.size(); ++i) {
      OrderedArea& cur = *sorted[i];
      // The cached cells come from the tiles, which may change below.
      cur.TileLocationsInSector.reset();
      for (size_t j = 0; j < i; ++j) {
        OrderedArea& older = *sorted[j];
        const Bounds olderBounds(older.Area);
        // The newer outline gives way wherever it touches or enters an older area, whoever owns
        // it.
        std::erase_if(cur.TileInfos, [&](const TileInfo& t) { return TestP(t, olderBounds); });
        // With one owner the older side of the seam goes as well, so the two areas read as a
        // single outline.
        if (cur.OwnerId == older.OwnerId) {
          const Bounds curBounds(cur.Area);
          std::erase_if(older.TileInfos, [&](const TileInfo& t) { return TestQ(t, curBounds); });
        }
      }
    }
    // A second pass, because it copies from the older tiles that are left once all cutting and
    // merging is done.
    for (size_t g = 1; g < sorted.size(); ++g) {
      OrderedArea& newer = *sorted[g];
      const Bounds newerBounds(newer.Area);
      for (size_t i = 0; i < g; ++i) {
        const OrderedArea& older = *sorted[i];
        if (older.OwnerId == newer.OwnerId) continue;
        for (const auto& t : older.TileInfos) {
          auto added = SeamTile(t, newerBounds);
          if (!added) continue;
          // Two older areas can ask for the same facing tile, and an earlier pass may have left it
          // here, so it is added once.
          const bool held = std::any_of(newer.TileInfos.begin(), newer.TileInfos.end(), [&](const TileInfo& n) {
            return n.Direction == added->Direction && n.Location == added->Location;
          });
          if (!held) newer.TileInfos.push_back(*added);
        }
      }
    }
  }
}

// Takes the full list of areas in view, not a change to it: whatever is missing from the list is
// hidden and forgotten. Null entries are skipped. When nothing came, went or was replaced, it
// returns without touching a tile.
void AreaRenderer::UpdateGuildArea(const std::vector<std::shared_ptr<AreaData>>& current) {
  auto& s = RS();
  auto inView = [&current](const std::string& id) {
    return std::any_of(current.begin(), current.end(), [&id](const auto& a) { return a && a->Id() == id; });
  };
  for (auto it = s._activatedAreas.begin(); it != s._activatedAreas.end();) {
    if (inView(it->first)) {
      ++it;
      continue;
    }
    ReleaseTiles(it->second);
    it = s._activatedAreas.erase(it);
  }
  bool changed = s._outlinesStale;
  s._outlinesStale = false;
  for (auto& [layer, list] : s._orderedAreas) {
    // Runs backwards so that an erase does not shift the entries still to be checked.
    for (size_t i = list.size(); i-- > 0;) {
      if (!inView(list[i].Id)) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  for (const auto& area : current) {
    if (!area) continue;
    auto& list = s._orderedAreas[area->AreaLayer];
    // Matched by id alone. A held copy keeps its sort order, type and owner, so it relies on
    // AreaData::Add calling RemoveArea when one of these changes.
    auto held = std::find_if(list.begin(), list.end(), [&](const OrderedArea& o) { return o.Id == area->Id(); });
    if (held != list.end()) {
      // Tiles cut earlier cannot be put back one by one, so after an area has left, the outline
      // starts whole and is cut again below.
      if (changed) RectToTile(area->AreaRect, held->TileInfos);
      continue;
    }
    OrderedArea copy;
    copy.Id = area->Id();
    copy.SortOrder = area->SortOrder;
    RectToTile(area->AreaRect, copy.TileInfos);
    copy.Area = area->AreaRect;
    copy.Type = area->AreaType;
    copy.OwnerId = area->OwnerId;
    list.push_back(std::move(copy));
    changed = true;
  }
  if (!changed) return;
  ArrangeTileInfo(s._orderedAreas);
  for (const auto& [layer, list] : s._orderedAreas) {
    for (const auto& area : list) {
      auto& drawn = s._activatedAreas[area.Id];
      // Released before the new tiles are taken, so the same objects are reused and a redraw
      // creates few or no new ones.
      ReleaseTiles(drawn);
      for (const auto& tile : area.TileInfos) drawn.push_back(TileToRender(tile, area.Type));
    }
  }
}

void AreaRenderer::RemoveArea(const std::string& id) {
  auto& s = RS();
  if (auto it = s._activatedAreas.find(id); it != s._activatedAreas.end()) {
    ReleaseTiles(it->second);
    s._activatedAreas.erase(it);
  }
  for (auto& [layer, list] : s._orderedAreas) {
    // The neighbours' copies stay cut until the next update. The flag makes that update rebuild
    // them, even if the same id is back in view by then.
    if (std::erase_if(list, [&id](const OrderedArea& o) { return o.Id == id; }) > 0) s._outlinesStale = true;
  }
}

// Tests the cells enclosed by the arranged outlines, not the plain rectangles, so cells cut away
// by an older area do not count. A layer without areas gives false.
bool AreaRenderer::IsContains(AreaData::Layer layer, AreaData::Type type, int32_t sectorId,
                              Engine::Vector2Int locationInSector) {
  auto& s = RS();
  auto it = s._orderedAreas.find(layer);
  if (it == s._orderedAreas.end()) return false;
  for (auto& area : it->second) {
    if (area.Type != type) continue;
    // Cells are worked out on first demand and kept until ArrangeTileInfo resets them. An empty
    // result is not kept as an answer and is worked out again.
    if (!area.TileLocationsInSector || area.TileLocationsInSector->empty()) {
      area.TileLocationsInSector = OutlineCells(area, sectorId);
    }
    const auto& cells = *area.TileLocationsInSector;
    if (std::find(cells.begin(), cells.end(), locationInSector) != cells.end()) return true;
  }
  return false;
}

std::vector<Engine::Ref<Engine::SceneObject>> AreaRenderer::DrawnTiles(const std::string& id) {
  std::vector<Engine::Ref<Engine::SceneObject>> tiles;
  auto& s = RS();
  if (auto it = s._activatedAreas.find(id); it != s._activatedAreas.end()) {
    for (const auto& [pool, tile] : it->second) tiles.push_back(tile);
  }
  return tiles;
}

// The pointer leads into the shared state, so it does not outlast a Release. It is null for a
// layer without an entry, but the list can also be empty once its areas have left.
const std::vector<OrderedArea>* AreaRenderer::OrderedAreas(AreaData::Layer layer) {
  auto& s = RS();
  auto it = s._orderedAreas.find(layer);
  return it == s._orderedAreas.end() ? nullptr : &it->second;
}

void AreaRenderer::TileTemplates(std::vector<Engine::Ref<Engine::SceneObject>> templates) {
  // Sends the drawn tiles back first, while their pool numbers still fit the old pools. The loop
  // below then destroys them along with the free ones.
  Release();
  auto& s = RS();
  for (auto& pool : s._tilePools) {
    for (auto& tile : pool) {
      if (tile) Engine::Destroy(tile);
    }
  }
  s.TileTemplates = std::move(templates);
  // One pool per template, or the fixed count when the templates are cleared.
  const size_t pools = s.TileTemplates.empty() ? static_cast<size_t>(kTileTemplateCount) : s.TileTemplates.size();
  s._tilePools.assign(pools, {});
}

// Forgets every area but keeps the hidden tiles pooled, so the next UpdateGuildArea treats each
// area as new and draws it from the pools.
void AreaRenderer::Release() {
  auto& s = RS();
  for (auto& [id, tiles] : s._activatedAreas) ReleaseTiles(tiles);
  s._activatedAreas.clear();
  s._orderedAreas.clear();
  s._outlinesStale = false;
}

}  // namespace Zov::Scene::Field::Area
