/*
 * Runs the placement of a station or guild building on the galaxy map, from the ghost under the
 * finger to the request sent to the server. Set builds the ghost, the coloured footprint, the
 * command page and the drag handlers, and Clear takes them down again. Drags go through
 * UpdatePosition, which snaps the footprint to cells, fills check_spots and colours the square by
 * CheckArea. The confirm buttons run CheckArea once more before they send or ask. The kind, radius
 * and key of the placement are read from the store's pending record whenever they are needed, so
 * that record has to be in place before Set is called.
 */
#include "field/structures/field_structure_preview.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/ui/ui_seam.h"
#include "core/data/module_type.h"
#include "data/tables/commander_tables.h"
#include "data/state/commander/skin_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/skin.h"
#include "core/pool/object_pool.h"
#include "display/display_manager.h"
#include "data/records/record_context.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/game_view_input_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "field/objects/field_object_manager.h"
#include "field/structures/fixed_field_object.h"
#include "field/world/area_data.h"
#include "field/world/area_renderer.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "field/world/world_manager.h"
#include "core/util/text/string_format.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/mesh.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/rx/frame_sources.h"
#include "platform/engine/transform.h"
#include "field/command/ui_field_structure_command.h"
#include "field/hud/ui_field_object_hud.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/message_box.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using Kind = Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton::ButtonType;

constexpr int32_t kTextInvalidStation = 100951;
constexpr int32_t kTextInvalidBuilding = 102255;
constexpr int32_t kTextZones = 106043;
constexpr int32_t kTextMoveStation = 100936;
constexpr int32_t kTextMoveStationAsk = 101901;
// Cleaned drops this id from the zone lists along with the default zones.
constexpr int32_t kNoZone = 999;

// Can be null, so the accessors below fall back to an empty string, 0 or false. A radius of 0
// gives a footprint without cells.
std::shared_ptr<Zov::Data::Target::FieldStruct> Pending() { return Zov::Data::Manager::Common::FieldStructInfo(); }

// An empty key, or one that std::stoi throws on, gives null, which CheckArea takes to mean that
// the guild building rules do not apply.
const Zov::Table::guild_buildingTableItem* BuildingRow(const std::string& key) {
  if (key.empty()) return nullptr;
  try {
    return Zov::Table::Manager::guild_building.GetItem(std::stoi(key));
  } catch (...) {
    return nullptr;
  }
}

void BuildingModeOff() { Zov::Scene::Field::WorldManager::SetFieldStructureBuildingMode(false, Engine::Vector3()); }

// The cell is taken in the sector the camera looks at, not in the player's own. Callers treat a
// negative id as no zone.
int32_t AreaIdAt(Engine::Vector2Int cell) {
  return Sector::FieldPositionExtension::GetAreaId(Zov::FieldPosition(Sector::Manager::CurrentLookAtSectorId(), cell));
}
}  // namespace

// Holds what one placement puts on the field. The model and the effect come from pools and hang
// under the anchor, so both have to be handed back before the anchor is destroyed; Clear keeps
// that order.
struct FieldStructurePreview::CommandHolder {
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldStructureCommand> page;
  Engine::Ref<Engine::SceneObject> anchor;
  // The structure's model and its way back to the pool.
  Engine::Ref<Engine::SceneObject> model;
  std::function<void()> restoreModel;
  // The guild building's placement effect while it plays.
  std::shared_ptr<Vantel::Framework::PooledObject<Engine::SceneObject, void>> effect;
  // The square over the footprint, coloured by whether the place is free.
  Engine::Ref<Engine::MeshRenderer> overlay;
  // The callback is dropped after use, so a second call cannot return the same model twice.
  void ReleaseModel() {
    if (restoreModel) restoreModel();
    restoreModel = nullptr;
    model = {};
  }
  void ReleaseEffect() {
    if (effect) effect->RestoreToPool();
    effect.reset();
  }
};

namespace {
// The model of a station move: the applied skin's when the player's first
// applied station skin names one of its own, else the station of the
// command centre's level.
std::string PreviewStationTemplate() {
  for (const auto& group : Zov::Data::Manager::Skin::GetGroupsByType(1)) {
    if (!group || !group->Apply()) continue;
    const auto skin = group->ApplySkin();
    // Groups whose number ends in 1 do not count as a skin of their own: 11 falls through to the
    // level's station, 12 looks up its row. Only the first applied group is examined, because the
    // break below ends the search even when it gave no model.
    if (skin && skin->Group >= 1 && skin->Group % 10 != 1) {
      const auto* row = Zov::Table::Manager::skin_group.GetItem(skin->Group);
      if (row && !row->PREFAB.empty()) return row->PREFAB;
    }
    break;
  }
  // Without a command centre the template for level 0 is asked for.
  const auto centre = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return Zov::Table::Manager::station_base_prefab.GetTemplateName(centre ? centre->Level() : 0);
}
// A flat square of side 1 on the field's plane, centred on its object: the
// preview scales it to the footprint.
std::shared_ptr<Engine::Mesh> PreviewOverlayMesh() {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->name = "plane_overray";
  mesh->vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  // The winding makes both triangles face up, in line with the normals: for 0, 2, 1 the edges
  // (1,0,1) and (1,0,0) have the cross product (0,1,0). The index list is shared by the meshes
  // built here.
  static const auto kQuad = std::make_shared<const std::vector<int>>(std::vector<int>{0, 2, 1, 0, 3, 2});
  mesh->triangles = kQuad;
  mesh->RecalculateBounds();
  return mesh;
}

Engine::Ref<Engine::MeshRenderer> PreviewCreateOverlay(const Engine::Ref<Engine::Transform>& parent) {
  auto object = Engine::SceneObject::Create("plane_overray");
  // With false the square keeps its local pose, so it sits at the anchor's origin and moves with
  // it.
  object->transform()->SetParent(parent, false);
  object->AddComponent<Engine::MeshFilter>()->mesh = PreviewOverlayMesh();
  auto renderer = object->AddComponent<Engine::MeshRenderer>();
  renderer->shadowCastingMode = Engine::ShadowCastingMode::Off;
  renderer->receiveShadows = false;
  renderer->material = Engine::Material("plane_overray");
  return renderer;
}
}  // namespace

FieldStructurePreview& FieldStructurePreview::Instance() {
  static Engine::ResettableStatic<FieldStructurePreview> preview(FullName);
  return *preview;
}

std::string FieldStructurePreview::object_type() const {
  auto p = Pending();
  return p ? p->object_type : std::string();
}
int32_t FieldStructurePreview::radius() const {
  auto p = Pending();
  return p ? p->radius : 0;
}
std::string FieldStructurePreview::tableKey() const {
  auto p = Pending();
  return p ? p->building_key : std::string();
}
bool FieldStructurePreview::is_guild_area_movement() const {
  auto p = Pending();
  return p && p->is_guild_area_movement;
}

Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFieldStructureCommand> FieldStructurePreview::Command() const {
  return _command ? _command->page : nullptr;
}
Engine::Ref<Engine::SceneObject> FieldStructurePreview::RenderingObject() const {
  return _command ? _command->model : Engine::Ref<Engine::SceneObject>();
}
bool FieldStructurePreview::HasPlacementEffect() const { return _command && _command->effect; }

// The setting is parsed on the first call and kept, so a later change of the setting is not seen
// by this instance. An empty setting gives an empty list, and then no cell counts as lying in a
// default zone.
const std::vector<int32_t>& FieldStructurePreview::DefaultTeleportArea() {
  if (_defaultTeleportAreaRead) return _defaultTeleportArea;
  _defaultTeleportAreaRead = true;
  // A piece that is not a number is left out: the list names zones, and a
  // wrong piece must not stand for zone 0.
  std::stringstream text(Zov::Table::Manager::game_config.GetString("DEFAULT_TELEPORT_AREA"));
  std::string piece;
  while (std::getline(text, piece, ',')) {
    try {
      size_t used = 0;
      // stoi stops at the first character that is not a digit, so the rest of the piece is checked
      // as well: "3, 7x,12" yields 3 and 12, while "7x" is left out.
      const int value = std::stoi(piece, &used);
      if (piece.find_first_not_of(" \t", used) == std::string::npos) _defaultTeleportArea.push_back(value);
    } catch (...) {
    }
  }
  return _defaultTeleportArea;
}

// Ties the three drag subscriptions to one lifetime. Removal needs the same callback objects that
// were added, which is why they are kept here.
struct FieldStructurePreview::DragBindings {
  Zov::Data::Callback<Zov::Data::Target::GameViewInput::OnDragStartInput> start;
  Zov::Data::Callback<Zov::Data::Target::GameViewInput::OnDragInput> drag;
  Zov::Data::Callback<Zov::Data::Target::GameViewInput::OnDragEndInput> end;
  ~DragBindings() {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::GameViewInput::OnDragStartInput>(start);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::GameViewInput::OnDragInput>(drag);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::GameViewInput::OnDragEndInput>(end);
  }
};

namespace {
// The field point under a screen point; the zero point when the camera
// misses the field or there is no field camera.
Engine::Vector3 ProjectTouch(Engine::Vector2 touchPosition) {
  Engine::Vector3 lookAt{0, 0, 0};
  const auto& camera = FieldObjectSeamsOf().FieldModeCamera;
  if (!Engine::SeamInstalled("FieldObjectSeamsOf().FieldModeCamera", camera)) return lookAt;
  if (auto fieldCamera = camera()) {
    // On a miss, whatever the camera wrote into lookAt is discarded, so callers get exactly the
    // zero point.
    if (!fieldCamera->ScreenToLookAt(lookAt, touchPosition)) lookAt = Engine::Vector3(0, 0, 0);
  }
  return lookAt;
}
}  // namespace

void FieldStructurePreview::ShowArea(const Zov::FieldPosition& position, int32_t cellCount) {
  using Zov::Scene::Field::Area::AreaData;
  // Registered under _customAreaId, the id HideArea removes it by.
  AreaData::Add(_customAreaId, 2, position, 0, cellCount, AreaData::Layer::TeleportArea, AreaData::Type::GuildTeleportArea,
                1);
}

void FieldStructurePreview::HideArea() { Zov::Scene::Field::Area::AreaData::Remove(_customAreaId); }

void FieldStructurePreview::OnDragStartInput(Engine::Vector2 touchPosition) {
  const Engine::Vector3 p = ProjectTouch(touchPosition);
  // The radius is the footprint's full side in cells, so half of it lies on either side of the
  // centre: radius 3 reaches 1.5 grid sizes each way. The borders count as inside.
  const float half = static_cast<float>(radius() * Zov::FieldPosition::GridSize()) * 0.5f;
  const bool onFootprint = p.x >= _position.x - half && p.x <= _position.x + half && p.z >= _position.z - half &&
                           p.z <= _position.z + half;
  // A drag beside the footprint is the player leaving the placement.
  if (!onFootprint) BuildingModeOff();
}

void FieldStructurePreview::OnDragInput(Engine::Vector2 touchPosition) {
  _checkPosition = ProjectTouch(touchPosition);
  UpdatePosition(_checkPosition);
}

void FieldStructurePreview::OnDragEndInput(Engine::Vector2 touchPosition) {
  // The model settles onto the footprint.
  (void)touchPosition;
  // During a drag the model is offset from the anchor towards the finger; a local position of zero
  // puts it back on the snapped spot.
  if (_command && _command->model) _command->model->transform()->localPosition(Engine::Vector3());
}

// The ghost and the buttons are built from info, but the footprint's size and the checks come from
// the pending record through radius() and the other accessors. Both must therefore describe the
// same placement.
void FieldStructurePreview::Set(const std::shared_ptr<Zov::Data::Target::FieldStruct>& info, Engine::Vector3 pos) {
  if (!info || info->object_type.empty()) return;
  // A placement started over another one replaces it: the earlier ghost,
  // command and drag handlers must not stay behind on the field.
  if (_shown) Clear();
  _shown = true;
  _checkPosition = pos;
  // Forgets the last placement's corner, so that the UpdatePosition call at the end sees a change
  // and fills the anchor's position and check_spots even when the new placement starts on the same
  // cell.
  TargetLocation = Engine::Vector2Int{-1, -1};
  const Zov::FieldPosition start(pos);
  Kind confirm = Kind::movement;
  if (info->object_type == "station") {
    confirm = info->is_guild_area_movement ? Kind::area_movement : Kind::movement;
  } else if (info->object_type == "building") {
    confirm = Kind::build_field_structure;
  }
  _command = std::make_shared<CommandHolder>();
  _command->anchor = Engine::SceneObject::Create("FieldStructurePreview");
  // The ghost of the structure, from the bundle its kind draws from.
  std::string modelName, bundle;
  const Zov::Table::guild_buildingTableItem* buildingRow = nullptr;
  if (info->object_type == "station") {
    modelName = PreviewStationTemplate();
    bundle = "fieldobjects_station";
  } else if (info->object_type == "building") {
    // The whole key must be a number: for "12a" parsing stops at the a, no row is looked up and
    // the ghost is left out.
    char* stop = nullptr;
    const long key = std::strtol(info->building_key.c_str(), &stop, 10);
    if (!info->building_key.empty() && stop && *stop == '\0') {
      buildingRow = Zov::Table::Manager::guild_building.GetItem(static_cast<int32_t>(key));
    }
    if (buildingRow) modelName = buildingRow->PREFAB_NAME;
    bundle = FieldObject::kRenderingBundle;
  }
  if (!modelName.empty()) {
    // Without the pool seam, or when the pool has no such model, the placement goes on with the
    // coloured square alone.
    const auto& take = FieldObjectSeamsOf().TakePooled;
    if (Engine::SeamInstalled("Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled", take)) {
      if (auto taken = take(bundle, modelName); taken && taken->object) {
        _command->model = taken->object;
        _command->restoreModel = taken->restore;
        _command->model->transform()->SetParent(_command->anchor->transform(), false);
        _command->model->transform()->localPosition(Engine::Vector3());
        _command->model->SetActive(true);
      }
    }
  }
  {
    _command->overlay = PreviewCreateOverlay(_command->anchor->transform());
    // The square mesh has side 1, so the scale is the footprint's side in world units: radius 3
    // gives three grid sizes.
    const float side = static_cast<float>(info->radius) * static_cast<float>(Zov::FieldPosition::GridSize());
    _command->overlay->transform()->localScale(Engine::Vector3(side, 1.0f, side));
  }
  // buildingRow is set only for a building with a known key, so stations never get this effect.
  if (buildingRow && buildingRow->KIND == 1) {
    _command->ReleaseEffect();
    if (auto display = Zov::Scene::Display::DisplayManager::Instance()) {
      _command->effect = display->PlayEffect("fx_field_guild_building_structure_e01", _command->anchor->transform(), 0.0f);
    }
  }
  auto contents = Zov::UI_::OpenRoot3dContentRoot();
  if (contents) {
    _command->page = contents->OpenUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldStructureCommand>(false);
    const bool station = info->object_type == "station";
    if (_command->page) {
      // The confirm callback keeps only the station flag and goes through Instance(), so it holds
      // on to neither info nor this object. Cancelling just turns the building mode off.
      _command->page->SetContent(
          _command->anchor->transform(), start.LocationInSector, confirm,
          [station] { station ? Instance().OnClickMoveStation() : Instance().OnClickBuilding(); }, BuildingModeOff);
    }
  }
  _drag = std::make_shared<DragBindings>();
  namespace T = Zov::Data::Target::GameViewInput;
  // The IsShown test matters after Clear: the subscriptions last until the next frame, and a drag
  // notice arriving in between must not move a placement that has ended.
  _drag->start = Zov::Data::MakeCallback<T::OnDragStartInput>([](const std::shared_ptr<T::OnDragStartInput>& t) {
    if (t && Instance().IsShown()) Instance().OnDragStartInput(t->TouchPosition);
  });
  _drag->drag = Zov::Data::MakeCallback<T::OnDragInput>([](const std::shared_ptr<T::OnDragInput>& t) {
    if (t && Instance().IsShown()) Instance().OnDragInput(t->TouchPosition);
  });
  _drag->end = Zov::Data::MakeCallback<T::OnDragEndInput>([](const std::shared_ptr<T::OnDragEndInput>& t) {
    if (t && Instance().IsShown()) Instance().OnDragEndInput(t->TouchPosition);
  });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnDragStartInput>(_drag->start);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnDragInput>(_drag->drag);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnDragEndInput>(_drag->end);
  // The marker is drawn around the centre of the first listed area, in the sector of the account's
  // server, with its size taken from the settings. CheckInsideArea tests the listed rectangles
  // themselves.
  if (!info->check_inside_area.empty()) {
    const auto& first = info->check_inside_area.front();
    auto account = Zov::Data::Manager::Common::Account();
    const Zov::FieldPosition centre(account ? static_cast<int32_t>(account->server_id) : 0,
                                    static_cast<int32_t>(first.center().x), static_cast<int32_t>(first.center().y));
    ShowArea(centre, Zov::Table::Manager::game_config.GetInt("GUILD_TELEPORT_CELL_RANGE"));
  }
  // Comes last because it positions the anchor and colours the overlay, both of which are created
  // above.
  UpdatePosition(_checkPosition);
}

void FieldStructurePreview::Clear() {
  _shown = false;
  HideArea();
  // Ended from inside a drag notice: the subscriptions go once it returns.
  if (_drag) {
    // The subscription on the next frame holds the last reference, so the bindings are destroyed,
    // and the callbacks removed, when it lets go. Moving them out leaves _drag empty for a new Set
    // straight away.
    auto drag = std::move(_drag);
    Rx::NextFrame().Subscribe([drag](const Rx::Unit&) {});
  }
  if (_command) {
    // The pooled model and effect leave first; destroying the anchor while they still hang under
    // it would take them along.
    _command->ReleaseModel();
    _command->ReleaseEffect();
    Zov::Scene::Ui::Content::Field::CloseFieldFrame(_command->page);
    if (_command->anchor) Engine::Destroy(_command->anchor);
    _command.reset();
  }
}

// Called for the starting point and for each drag notice. The snapped footprint changes only when
// its corner enters another cell, while the model's offset and the colour are renewed on each
// call.
void FieldStructurePreview::UpdatePosition(Engine::Vector3 position) {
  const float g = static_cast<float>(Zov::FieldPosition::GridSize());
  const float h = g * 0.5f;
  const int32_t r = radius();
  const Engine::Vector3 w = Zov::FieldPosition(position).WorldPosition;
  // An odd side has its centre in the middle of a cell, an even one on a cell border, so odd
  // footprints shift by half a cell. With radius 3 and grid size g, the anchor stands at w - 0.5g
  // and the square begins at w - 2g; the corner point w - 1.5g then falls in the middle of the
  // first cell.
  const Engine::Vector3 offset = r % 2 == 1 ? Engine::Vector3(h, 0, h) : Engine::Vector3();
  const auto corner = Zov::FieldPosition(Engine::Vector3(w.x - h * r, w.y, w.z - h * r)).LocationInSector;
  if (corner != TargetLocation) {
    TargetLocation = corner;
    _position = Engine::Vector3(w.x - offset.x, w.y, w.z - offset.z);
    if (_command && _command->anchor) _command->anchor->transform()->position(_position);
    // check_spots lists the footprint's cells from its low corner: corner (10, 20) with radius 2
    // gives (10, 20), (10, 21), (11, 20) and (11, 21). The area checks below rely on this list.
    check_spots.clear();
    for (int32_t i = 0; i < r; ++i) {
      for (int32_t j = 0; j < r; ++j) check_spots.push_back({corner.x + i, corner.y + j});
    }
  }
  // The model follows the finger freely while the footprint snaps to cells.
  if (_command && _command->model) {
    // The anchor's snapped spot is subtracted from the finger's point, which leaves the local
    // offset that places the model right under the finger.
    const Engine::Vector3 base(w.x - offset.x, w.y, w.z - offset.z);
    _command->model->transform()->localPosition(
        Engine::Vector3(position.x - base.x, position.y - base.y, position.z - base.z));
  }
  // Checked again even when the corner has not moved, because other objects on the field can enter
  // or leave the cells meanwhile.
  _overlayValid = CheckArea(nullptr);
  if (_command && _command->overlay && _command->overlay->material) {
    _command->overlay->material->SetColor(kOverlayColorProperty, _overlayValid ? Engine::Color(0, 1, 0, 1)
                                                                               : Engine::Color(1, 0, 0, 1));
  }
}

Engine::Ref<Engine::MeshRenderer> FieldStructurePreview::plane_overray() const {
  return _command ? _command->overlay : Engine::Ref<Engine::MeshRenderer>();
}

// A single cell inside the square is enough to block. The lower border is excluded and the upper
// one included: with n = 2, the cells 599 to 603 count on both axes.
bool FieldStructurePreview::CheckInsideCouncilArea() const {
  // The ranges are settings: the square's edges are taken in 64 bits.
  const int64_t n = object_type() == "station" ? Zov::Data::Target::FieldEntities::FieldStationProhibitRange()
                                               : Zov::Data::Target::FieldEntities::FieldMoveSpeedDownCellCount();
  return std::any_of(check_spots.begin(), check_spots.end(), [n](Engine::Vector2Int s) {
    return 600 - n < s.x && s.x <= 601 + n && 600 - n < s.y && s.y <= 601 + n;
  });
}

bool FieldStructurePreview::CheckInsideOccupationPlanetArea() const {
  const int64_t c = Zov::Data::Target::FieldEntities::FieldPlanetProhibitRange();
  const double reach = std::sqrt(2.0) * static_cast<double>(c + 1);
  for (const auto& entry : Zov::Table::Manager::planet_etc.dicData) {
    const auto* row = entry.value;
    if (!row) continue;
    const int64_t x = row->X, y = row->Y;
    if (std::hypot(static_cast<double>(x - TargetLocation.x), static_cast<double>(y - TargetLocation.y)) > reach) continue;
    for (const auto& s : check_spots) {
      // Half open like the council's square: for a planet at x = 100 and a range of 3, the cells
      // 98 to 103 are blocked.
      if (x - c < s.x && s.x <= x + c && y - c < s.y && s.y <= y + c) return true;
    }
  }
  return false;
}

// Without a pending record or any listed area the placement is not restricted. Otherwise one
// footprint cell in one of the rectangles is enough.
bool FieldStructurePreview::CheckInsideArea() const {
  auto p = Pending();
  if (!p || p->check_inside_area.empty()) return true;
  for (const auto& area : p->check_inside_area) {
    for (const auto& s : check_spots) {
      // The low edge is excluded and the high edge included: x = 10 with width 5 accepts the cells
      // 11 to 15.
      if (area.x < s.x && s.x <= area.x + area.width && area.y < s.y && s.y <= area.y + area.height) return true;
    }
  }
  return false;
}

// Applies only to a move within the guild's area; other placements pass. The zone is looked up at
// the footprint's centre, not cell by cell.
bool FieldStructurePreview::CheckInsideGuildArea() const {
  if (!is_guild_area_movement()) return true;
  auto zone = Sector::Manager::GetAreaInfo(Zov::FieldPosition(_position));
  return zone && zone->guild_id == MyGuildId();
}

// The test for an empty footprint is needed because all_of is true for an empty list, which would
// make a placement without cells count as lying in a default zone.
bool FieldStructurePreview::IsDefaultArea() {
  const auto& defaults = DefaultTeleportArea();
  return !check_spots.empty() && std::all_of(check_spots.begin(), check_spots.end(), [&](Engine::Vector2Int s) {
    const int32_t id = AreaIdAt(s);
    return id >= 0 && std::find(defaults.begin(), defaults.end(), id) != defaults.end();
  });
}

// Without a history for the sector no zone counts as opened. Each footprint cell has to lie in an
// opened zone; one outside fails the whole footprint.
bool FieldStructurePreview::IsOpenedArea() const {
  auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(Sector::Manager::CurrentLookAtSectorId());
  return history && !check_spots.empty() && std::all_of(check_spots.begin(), check_spots.end(), [&](Engine::Vector2Int s) {
    const int32_t id = AreaIdAt(s);
    return id >= 0 && history->IsOpenArea(id);
  });
}

// Each zone appears once, in the order the footprint's cells first meet it.
std::vector<int32_t> FieldStructurePreview::FootprintZones() const {
  std::vector<int32_t> ids;
  for (const auto& s : check_spots) {
    const int32_t id = AreaIdAt(s);
    if (id >= 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

// Keeps the first occurrence of each id and removes default zones and kNoZone. With zone 1 as a
// default, {5, 1, 5, 999, 7} becomes {5, 7}.
std::vector<int32_t> FieldStructurePreview::Cleaned(std::vector<int32_t> ids) {
  std::vector<int32_t> out;
  const auto& defaults = DefaultTeleportArea();
  for (int32_t id : ids) {
    if (std::find(out.begin(), out.end(), id) != out.end()) continue;
    if (std::find(defaults.begin(), defaults.end(), id) != defaults.end() || id == kNoZone) continue;
    out.push_back(id);
  }
  return out;
}

// True when the player's guild may use all zones under the footprint. Otherwise the lists name the
// zones that stand in the way or would have to be held first, for CheckArea's message. When the
// sector has no zone data the result is false with both lists empty, so the caller's general
// message stays.
bool FieldStructurePreview::IsGuildOccupiedArea(std::vector<int32_t>& overlapedAreaIds,
                                                std::vector<int32_t>& attachedAreaIds) {
  overlapedAreaIds.clear();
  attachedAreaIds.clear();
  auto infos = Zov::Data::Manager::Field::GetZoneAreaInfos(Sector::Manager::CurrentLookAtSectorId());
  if (!infos || infos->empty()) return false;
  const auto zoneOf = [&](int32_t id) -> const Zov::Data::Source::Packet::ZoneAreaInfo* {
    for (const auto& info : *infos) {
      if (info.area_id == id) return &info;
    }
    return nullptr;
  };
  const auto attached = [](int32_t id) {
    const auto* row = Zov::Table::Manager::map_area.GetItem(id);
    return row ? row->AttachedAreas() : std::vector<int32_t>();
  };
  const int32_t guild = MyGuildId();
  const auto zones = FootprintZones();
  // A player without a guild is always refused; the lists still name the zones under the footprint
  // and their neighbours for the message.
  if (guild == 0) {
    overlapedAreaIds = zones;
    for (int32_t id : zones) {
      const auto more = attached(id);
      attachedAreaIds.insert(attachedAreaIds.end(), more.begin(), more.end());
    }
    overlapedAreaIds = Cleaned(overlapedAreaIds);
    attachedAreaIds = Cleaned(attachedAreaIds);
    return false;
  }
  std::vector<int32_t> own;
  for (const auto& info : *infos) {
    if (info.guild_id == guild) own.push_back(info.area_id);
  }
  for (int32_t id : zones) {
    const auto* zone = zoneOf(id);
    // A zone missing from the table or from the sector's data cannot be judged, so it is reported
    // as blocking.
    if (!Zov::Table::Manager::map_area.GetItem(id) || !zone) {
      overlapedAreaIds.push_back(id);
    } else if (zone->guild_id == guild) {
      continue;
    } else if (own.empty()) {
      overlapedAreaIds.push_back(id);
      const auto more = attached(id);
      attachedAreaIds.insert(attachedAreaIds.end(), more.begin(), more.end());
    } else {
      // A zone bordering one of the guild's own is accepted and adds nothing. If own zones 1 and 2
      // border 3 and 4, zone 4 passes, while zone 5 puts both 3 and 4 on the attached list. The
      // gathered neighbours are used only when no own zone borders this one.
      bool next = false;
      std::vector<int32_t> gathered;
      for (int32_t mine : own) {
        const auto near = attached(mine);
        if (std::find(near.begin(), near.end(), id) != near.end()) {
          next = true;
          break;
        }
        gathered.insert(gathered.end(), near.begin(), near.end());
      }
      if (!next) attachedAreaIds.insert(attachedAreaIds.end(), gathered.begin(), gathered.end());
    }
  }
  // Cleaning comes before the verdict, so default zones and kNoZone left in the lists do not cause
  // a refusal.
  overlapedAreaIds = Cleaned(overlapedAreaIds);
  attachedAreaIds = Cleaned(attachedAreaIds);
  return overlapedAreaIds.empty() && attachedAreaIds.empty();
}

// Decides whether the current footprint may be used, starting with the areas that are forbidden
// for any kind. errorMsg is written only when the guild's zone rule refuses a station and names
// zones; on the other refusals it keeps what the caller put in, so callers preset a general text.
bool FieldStructurePreview::CheckArea(std::string* errorMsg) {
  if (CheckInsideCouncilArea() || CheckInsideOccupationPlanetArea() || !CheckInsideArea() || !CheckInsideGuildArea()) {
    return false;
  }
  // Every active object blocks the cells it covers: structures, battles and paths.
  for (const auto& object : Manager::ActivatedObjects()) {
    if (object && object->CheckOverlap(check_spots)) return false;
  }
  if (const auto* row = BuildingRow(tableKey())) {
    using Area = Zov::Scene::Field::Area::AreaData;
    const int32_t sector = Sector::Manager::CurrentLookAtSectorId();
    // Builds a test for one area type. The type and sector are captured by value because the
    // returned test is used after this call has ended.
    const auto inGuildArea = [&](Area::Type type) {
      return [type, sector](Engine::Vector2Int s) {
        return Zov::Scene::Field::Area::AreaRenderer::IsContains(Area::Layer::Guild, type, sector, s);
      };
    };
    // A building of kind 1 in default or opened zones only has to stay clear of other guilds'
    // areas. In other places, and for other kinds, each cell must lie in the player's own guild
    // area.
    if (row->KIND == 1 && (IsDefaultArea() || IsOpenedArea())) {
      return std::none_of(check_spots.begin(), check_spots.end(), inGuildArea(Area::Type::OtherGuild));
    }
    return std::all_of(check_spots.begin(), check_spots.end(), inGuildArea(Area::Type::MyGuild));
  }
  if (IsDefaultArea() || object_type() != "station") return true;
  // Outside the default zones a station first needs opened zones; the guild's holdings are looked
  // at only after that.
  if (!IsOpenedArea()) return false;
  std::vector<int32_t> overlapped, attachedIds;
  if (IsGuildOccupiedArea(overlapped, attachedIds)) return true;
  if (errorMsg && (!overlapped.empty() || !attachedIds.empty())) {
    std::string names;
    for (const auto* list : {&overlapped, &attachedIds}) {
      for (int32_t id : *list) {
        // A zone is named after the first planet row with its area number and stays "[NONE]" if
        // there is none. Overlapped zones come before attached ones, separated by commas.
        std::string name = "[NONE]";
        for (const auto& entry : Zov::Table::Manager::planet_etc.dicData) {
          if (entry.value && entry.value->AREA_NUM == id) {
            name = ToLocalize(entry.value->NAME_);
            break;
          }
        }
        names += (names.empty() ? "" : ", ") + name;
      }
    }
    *errorMsg = Zov::Text::Format(ToLocalize(kTextZones), names);
  }
  return false;
}

void FieldStructurePreview::OnClickMoveStation() {
  // Preset with the general refusal, which CheckArea may replace by the list of zones. On a
  // refusal the building mode stays on, so the player can drag to another place.
  std::string message = ToLocalize(kTextInvalidStation);
  if (!CheckArea(&message)) {
    Zov::UI::ShowToastMessage(message);
    return;
  }
  auto p = Pending();
  if (!p || p->object_type != "station") return;
  if (p->is_guild_area_movement) {
    // The setting is divided by 3600 as a floating point number, so 5400 is shown as 1.5 hours and
    // not cut to 1.
    const double hours =
        static_cast<double>(Zov::Table::Manager::game_config.GetLong("AREA_TELEPORT_COOLTIME")) / 3600.0;
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), Zov::Text::Format(ToLocalize(105303), hours),
                                 [](Zov::Scene::Ui::Result r) {
                                   if (r != Zov::Scene::Ui::Result::Yes) return;
                                   Zov::Net::Web::Manager::Send(
                                       std::make_shared<W::StationMoveToGuildArea>(Instance().TargetLocation));
                                 },
                                 ToLocalize(101854), ToLocalize(101654), false, true);
  } else {
    const std::string item = p->item_key;
    // An empty or unreadable item key becomes id 0, and the move goes on to the check of the
    // inventory.
    int64_t itemId = 0;
    try {
      itemId = item.empty() ? 0 : std::stoll(item);
    } catch (...) {
      itemId = 0;
    }
    // Settled before the box opens and captured by value, so the request matches the box the
    // player was shown: held uses the item, not held pays gold.
    const bool held = Zov::Data::Manager::Common::GetItemCountInInventory(itemId) >= 1;
    // The box outlives the preview: the move goes to the footprint the
    // preview holds when the player answers.
    auto send = [item, held](Zov::Scene::Ui::Result r) {
      if (r != Zov::Scene::Ui::Result::Yes) return;
      Zov::Net::Web::Manager::Send(std::make_shared<W::StationMove>(Instance().TargetLocation, item, !held, false));
    };
    if (!held) {
      const auto* row = Zov::Table::Manager::item_base.GetItem(static_cast<int32_t>(itemId));
      // Without a table row for the item the price shown is 0.
      Zov::UI_::OpenMessageboxUseGold(ToLocalize(kTextMoveStation), ToLocalize(kTextMoveStationAsk), row ? row->CASH : 0,
                                      send, ToLocalize(kTextMoveStation), "", false, true);
    } else if (auto box = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::MessageBox>(false, true)) {
      box->Init();
      box->SetUseItem(item, ToLocalize(kTextMoveStation), 1);
      box->SetCancel();
      box->Complete(ToLocalize(kTextMoveStation), ToLocalize(kTextMoveStationAsk), send);
    }
  }
  // Runs while the box may still be open. Clear does not touch TargetLocation, so the answer still
  // finds the chosen cell.
  BuildingModeOff();
}

// Unlike a station move, a building is sent at once without a confirming box. A refused place
// leaves the building mode on.
void FieldStructurePreview::OnClickBuilding() {
  if (!CheckArea(nullptr)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextInvalidBuilding));
    return;
  }
  // The server gets the footprint's low corner, not its centre. The key is read from the pending
  // record while the placement is still on.
  auto call = std::make_shared<W::GuildBuildingArrange>(tableKey(), TargetLocation.x, TargetLocation.y);
  Zov::Net::Web::Manager::Send(call);
  BuildingModeOff();
}

}  // namespace Zov::Scene::Field::Object
