/*
 * Converts between the cells of one sector, points of the map's texture widget and world positions
 * of the field, and swaps the grid drawing for resource tiles on demand. The way out goes from
 * cell to grid root space, to world, to camera viewport, to widget point; the way back casts a
 * camera ray and intersects it with the grid's plane by arithmetic. Awake prepares the tile pool
 * and the renderer that ShowResourceGrid switches later, while OnOpen detaches the camera assembly
 * from the frame and OnClose takes it back. The server id must be set before a point is converted
 * back, since it picks the sector of the result.
 */
#include "screens/field/spacemap/ui_space_grid.h"

#include "core/field/field_position.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "platform/engine/camera.h"
#include "platform/engine/layers.h"
#include "platform/engine/mesh.h"
#include "platform/engine/ray.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

namespace {
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kTypes = [] {
  using G = UiSpaceGrid;
  Engine::TemplateTypes::Register<G>(G::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(G, GridCamera) ZOV_FIELD(G, SpaceGrid) ZOV_FIELD(G, GridRoot) ZOV_FIELD(G, GridMesh)
      ZOV_FIELD(G, ResourceGridRoot) ZOV_FIELD(G, A1) ZOV_FIELD(G, A2) ZOV_FIELD(G, A3) ZOV_FIELD(G, A4)
      ZOV_FIELD(G, B);
  return true;
}();
#undef ZOV_FIELD

// The grid's fixed scale: one local unit of the grid root is ten cells.
constexpr float kUnitsPerCell = 0.1f;
constexpr float kGridCastDistance = 1000.0f;
const char* const kTileNames[] = {"A1", "A2", "A3", "A4", "B"};

// Where the ray crosses the grid mesh: the plane of the grid root's x and z
// axes, inside the sector's square. The mesh is flat, so this is its collider.
bool HitGridMesh(const Engine::Ref<Engine::Transform>& gridRoot, const Engine::Ray& ray, float maxDistance,
                 Engine::Vector3& local) {
  if (!gridRoot) return false;
  const Engine::Vector3 origin = gridRoot->position();
  const Engine::Vector3 up = gridRoot->TransformPoint(Engine::Vector3(0, 1, 0)) - origin;
  Engine::Plane plane(up, origin);
  float enter = 0;
  // On this exit local is not written. A hit outside the square below does write it, although the
  // function returns false as well.
  if (!plane.Raycast(ray, enter) || enter > maxDistance) return false;
  local = gridRoot->InverseTransformPoint(ray.GetPoint(enter));
  const float extent = static_cast<float>(Zov::FieldPosition::SectorSize()) * kUnitsPerCell;
  return local.x >= 0 && local.z >= 0 && local.x <= extent && local.z <= extent;
}
}  // namespace

// The tile pool, the placed tiles and the renderer stay empty in a copy. Its own Awake and first
// overlay fill them, so two frames do not hand out the same tiles.
UiSpaceGrid::UiSpaceGrid(const UiSpaceGrid& other)
    : UiFrame(other),
      GridCamera(other.GridCamera),
      SpaceGrid(other.SpaceGrid),
      GridRoot(other.GridRoot),
      GridMesh(other.GridMesh),
      ResourceGridRoot(other.ResourceGridRoot),
      A1(other.A1),
      A2(other.A2),
      A3(other.A3),
      A4(other.A4),
      B(other.B),
      _serverId(other._serverId) {}

void UiSpaceGrid::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(GridCamera), v(SpaceGrid), v(GridRoot), v(GridMesh), v(ResourceGridRoot);
  v(A1), v(A2), v(A3), v(A4), v(B), v(_gridRenderer);
  for (auto& [key, tiles] : _resourceGridPool) {
    (void)key;
    for (auto& t : tiles) v(t);
  }
  if (_resourceGrids) {
    for (auto& t : *_resourceGrids) v(t);
  }
}

void UiSpaceGrid::Awake() {
  UiFrame::Awake();
  // Indexing creates an empty list under each name. TakeTile treats a name without a list as an
  // unknown grade and gives no tile for it.
  for (const char* name : kTileNames) _resourceGridPool[name];
  for (auto* sample : {&A1, &A2, &A3, &A4, &B}) {
    if (*sample) (*sample)->SetActive(false);
  }
  if (GridMesh) {
    // The grid drawing is the mesh's renderer; the frame's data names only the
    // mesh object, so it gets one here when it has none.
    _gridRenderer = GridMesh->GetComponent<Engine::Renderer>();
    if (!_gridRenderer) _gridRenderer = GridMesh->AddComponent<Engine::MeshRenderer>();
  }
  // The camera's picture fills the square texture widget.
  if (GridCamera) GridCamera->SetAspect(1.0f);
}

void UiSpaceGrid::OnOpen() {
  UiFrame::OnOpen();
  if (SpaceGrid) {
    SpaceGrid->SetParent({}, true);
    // At the scene's root the local scale is the world scale, so this frees the grid from whatever
    // scale its UI parents had.
    SpaceGrid->localScale(Engine::Vector3(1, 1, 1));
  }
  if (GridMesh) GridMesh->layer(Engine::LayerMask::NameToLayer("SpaceMap"));
}

void UiSpaceGrid::OnClose() {
  if (sceneObject() && SpaceGrid) SpaceGrid->SetParent(transform(), true);
  UiFrame::OnClose();
}

// Gone while open, the frame would leave its assembly, camera and all, at the
// scene's root, where nothing else owns it.
void UiSpaceGrid::OnDestroy() {
  // An assembly still under the frame goes down with it; only a detached one needs its own
  // Destroy.
  if (SpaceGrid && SpaceGrid->parent() != transform()) Engine::Destroy(SpaceGrid->sceneObject());
  UiFrame::OnDestroy();
}

Engine::Ref<UiSpaceGrid> UiSpaceGrid::SetContent(int32_t serverid) {
  _serverId = serverid;
  return Engine::Ref<UiSpaceGrid>(this);
}

Engine::Vector2 UiSpaceGrid::CalcUiCoordinate(Engine::Vector2Int locationInSpace, Engine::Vector2 rootWidgetSize) const {
  if (!GridRoot || !GridCamera) return {0, 0};
  const Engine::Vector3 p = GridRoot->TransformPoint(Engine::Vector3(static_cast<float>(locationInSpace.x) * kUnitsPerCell, 0,
                                                                     static_cast<float>(locationInSpace.y) * kUnitsPerCell));
  const Engine::Vector3 v = GridCamera->WorldToViewportPoint(p);
  const float w = rootWidgetSize.x, h = rootWidgetSize.y;
  // The viewport runs from 0 to 1 and the widget's origin is its centre: on an 800 wide widget a
  // viewport x of 0.75 gives 600 - 400 = 200.
  return {v.x * w - w * 0.5f, v.y * h - h * 0.5f};
}

Engine::Vector2 UiSpaceGrid::CalcUiCoordinate(Engine::Vector3 worldPosition, Engine::Vector2 rootWidgetSize) const {
  // Only the cell counts: a position of another sector lands on the same cell here.
  return CalcUiCoordinate(Zov::FieldPosition(worldPosition).LocationInSector, rootWidgetSize);
}

bool UiSpaceGrid::UiCoordinateToWorldPostion(Engine::Vector2 uiLocalPos, Engine::Vector2 rootWidgetSize,
                                             Engine::Vector3& position) const {
  // Cleared first, so that each early exit leaves a defined value.
  position = Engine::Vector3(0, 0, 0);
  if (!GridCamera || rootWidgetSize.x <= 0 || rootWidgetSize.y <= 0) return false;
  const float w = rootWidgetSize.x, h = rootWidgetSize.y;
  const Engine::Vector3 viewport((uiLocalPos.x + w * 0.5f) / w, (uiLocalPos.y + h * 0.5f) / h, 0);
  const Engine::Ray ray = GridCamera->ScreenPointToRay(GridCamera->ViewportToScreenPoint(viewport));
  const auto toWorld = [this](Engine::Vector3 local) {
    const float g = static_cast<float>(Zov::FieldPosition::GridSize());
    // Truncation equals rounding down here, because HitGridMesh is what supplies the point and
    // both callers use it only for coordinates on the plane. The result matches CalcUiCoordinate
    // only while GridSize() is the inverse of kUnitsPerCell, that is ten.
    const Engine::Vector2Int cell{static_cast<int32_t>(local.x * g), static_cast<int32_t>(local.z * g)};
    return Zov::FieldPosition(_serverId, cell).WorldPosition;
  };
  // ShowResourceGrid turns off the mesh's renderer and not its object, so taps still convert while
  // the overlay is shown.
  const bool meshShown = GridMesh && GridMesh->activeInHierarchy();
  Engine::Vector3 local;
  if (meshShown && HitGridMesh(GridRoot, ray, kGridCastDistance, local)) {
    position = toWorld(local);
    return true;
  }
  // Past the grid's cast distance the mesh is still there to hit, but the
  // point does not count as on the grid.
  if (meshShown && HitGridMesh(GridRoot, ray, 3.4e38f, local)) position = toWorld(local);
  return false;
}

Engine::Ref<Engine::SceneObject> UiSpaceGrid::TakeTile(const std::string& key) {
  auto pool = _resourceGridPool.find(key);
  if (pool == _resourceGridPool.end()) return {};
  if (!pool->second.empty()) {
    auto tile = pool->second.back();
    pool->second.pop_back();
    return tile;
  }
  // The last branch can only mean "B": other names have no list in the pool and have already
  // returned.
  const Engine::Ref<Engine::SceneObject>* sample = key == "A1"   ? &A1
                                                   : key == "A2" ? &A2
                                                   : key == "A3" ? &A3
                                                   : key == "A4" ? &A4
                                                                 : &B;
  if (!*sample || !ResourceGridRoot) return {};
  return Engine::Instantiate(*sample, ResourceGridRoot, false);
}

void UiSpaceGrid::MakeResourceGrid() {
  // Created before the early return, so a build that places no tile still counts as done and is
  // not tried again at the next showing.
  if (!_resourceGrids) _resourceGrids.emplace();
  const int32_t zone = Zov::FieldPosition::ZoneSize();
  // A zone size of zero gives no tiles instead of a division by zero.
  const int32_t n = zone > 0 ? Zov::FieldPosition::SectorSize() / zone : 0;
  if (n < 1) return;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      const auto value = Table::Manager::map_base.GetValue(j * zone, i * zone);
      if (!value) continue;
      // A value with a B anywhere in it uses the B tile. Other values must match a tile name
      // exactly, or the zone stays without a tile.
      const std::string key = value->find('B') != std::string::npos ? std::string("B") : *value;
      auto tile = TakeTile(key);
      if (!tile) continue;
      tile->SetActive(true);
      tile->transform()->SetParent(ResourceGridRoot, false);
      // Column j runs along x and row i along z. Column 3 gives 2 + 4 * 3 = 14, the middle of the
      // span from 12 to 16.
      tile->transform()->localPosition(Engine::Vector3(_halfGridSize + _gridSize * static_cast<float>(j), 0.1f,
                                                       _halfGridSize + _gridSize * static_cast<float>(i)));
      tile->transform()->localRotation(Engine::Quaternion::identity());
      tile->transform()->localScale(Engine::Vector3(1, 1, 1));
      _resourceGrids->push_back(tile);
    }
  }
}

void UiSpaceGrid::ShowResourceGrid(bool value) {
  // The tiles are built once and kept for the frame's life.
  if (value && !_resourceGrids) MakeResourceGrid();
  if (_gridRenderer) _gridRenderer->enabled(!value);
  if (ResourceGridRoot) ResourceGridRoot->sceneObject()->SetActive(value);
}

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
