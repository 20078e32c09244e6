/*
 * Draws the galaxy as a slanted grid with a tile for each listed server that the table also knows,
 * inside a zoomable scroll view. SetContent lays out the grid from the server table, then requests
 * the live list; the answering event parks the old tiles and builds new ones on the axes the grid
 * build left in the page's fields. The grid therefore has to be built before any tile is placed.
 * Lines and tiles move between a pool and an active list, while the edge markers are made anew for
 * each grid.
 */
#include "screens/field/galaxy/ui_galaxy_map.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/state/base/field_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/web_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Field::GalaxyMap {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// Runs once during static initialization. touchZoomRate is registered along with the references,
// so the pinch rate can come from the template.
const bool kTypes = [] {
  using S = UiSector;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(S, spriteState01) ZOV_FIELD(S, spriteState02) ZOV_FIELD(S, spriteMain) ZOV_FIELD(S, buttonSector)
      ZOV_FIELD(S, labelServer) ZOV_FIELD(S, spriteFlag) ZOV_FIELD(S, widgetConsul) ZOV_FIELD(S, labelChairman)
      ZOV_FIELD(S, labelChairmanName) ZOV_FIELD(S, widgetWar) ZOV_FIELD(S, labelWar);
  using P = UiGalaxyMap;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(P, widgetDrag) ZOV_FIELD(P, uiscrollviewGalaxy) ZOV_FIELD(P, transformScrollRoot)
      ZOV_FIELD(P, transformGridRoot) ZOV_FIELD(P, transformGridSample) ZOV_FIELD(P, transformSectorRoot)
      ZOV_FIELD(P, uiframeSectorSample) ZOV_FIELD(P, labelTitle) ZOV_FIELD(P, buttonBack) ZOV_FIELD(P, sliderZoom)
      ZOV_FIELD(P, touchZoomRate);
  return true;
}();
#undef ZOV_FIELD

constexpr float kPi = 3.14159265358979f;
constexpr int32_t kUiLayer = 5;
// A held zoom button steps by 1 each 0.1 s for 3 s, then by 5.
constexpr MapSliderZoom::Repeat kGalaxyMapZoomRepeat{1, 30};

void SetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// (1, 0, 0) turned about the view axis.
Engine::Vector3 Turned(float degrees) {
  // Degrees become radians for cos and sin: 60 gives about (0.5, 0.866, 0).
  const float r = degrees * kPi / 180.0f;
  return {std::cos(r), std::sin(r), 0.0f};
}

int32_t HomeServerId() {
  auto account = Data::Manager::Common::Account();
  // Without an account this gives 0, so no tile is marked as home unless a server has the id 0.
  return account ? static_cast<int32_t>(account->server_id) : 0;
}
}  // namespace

// One shared set of hooks, made on the first call. Fetch it through this function each time, as
// the tile's click does, instead of keeping a copy that would miss a later change.
GalaxyMapSeamsT& GalaxyMapSeams() {
  static Engine::ResettableStatic<GalaxyMapSeamsT> seams("Zov.Scene.Ui.Content.Field.GalaxyMap.GalaxyMapSeams");
  return *seams;
}

namespace {
// Lists the seams by member, so a new member of GalaxyMapSeamsT needs its own entry here.
void ListGalaxyMapSeams(Engine::SeamGroup::Visitor& visitor) { ZOV_SEAM_MEMBER(visitor, GalaxyMapSeams(), moveCameraToSector); }
const Engine::SeamGroup kGalaxyMapSeamsGroup("Zov::Scene::Ui::Content::Field::GalaxyMap::GalaxyMapSeams()", &ListGalaxyMapSeams, sizeof(GalaxyMapSeamsT),
                                   sizeof(std::function<void()>));
}  // namespace

// ---- a tile ----

void UiSector::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteState01), v(spriteState02), v(spriteMain), v(buttonSector), v(labelServer), v(spriteFlag);
  v(widgetConsul), v(labelChairman), v(labelChairmanName), v(widgetWar), v(labelWar);
}

void UiSector::Awake() {
  UiFrame::Awake();
  SetText(labelChairman, ToLocalize(kTextConsul));
}

Engine::Ref<UiSector> UiSector::Set(const std::string& serverName, int32_t serverId, const std::string& flagCode,
                                    const std::string& imageName, const std::string& consulName,
                                    int32_t councilStatus) {
  // Kept for the other Set, which compares it with the home and the viewed sector; that one must
  // therefore run after this one.
  _serverId = serverId;
  // Escaped after formatting, so markup in a player-chosen name shows as plain characters. A
  // server Alpha with id 12 reads "Alpha #12".
  SetText(labelServer, Widgets::EscapeMarkup(Zov::Text::Format("{0} #{1}", serverName, serverId)));
  Extension::SetIconFlag(spriteFlag, flagCode);
  if (spriteMain) {
    const auto first = imageName.find_first_not_of(" \t\r\n");
    const auto last = imageName.find_last_not_of(" \t\r\n");
    // Trims white space at both ends: " map_01 " has first 1 and last 6, so six characters are
    // kept. A blank name finds no first character and becomes empty, since substr from npos would
    // throw.
    spriteMain->spriteName = first == std::string::npos ? std::string() : imageName.substr(first, last - first + 1);
  }
  // War takes the place of the consul part. Both branches switch both widgets, because a pooled
  // tile may come from a sector in the other state.
  if (councilStatus == kCouncilWar) {
    SetShown(widgetConsul, false);
    SetShown(widgetWar, true);
    SetText(labelWar, ToLocalize(kTextWar));
  } else {
    SetShown(widgetConsul, true);
    SetText(labelChairmanName, consulName.empty() ? ToLocalize(kTextNoConsul) : Widgets::EscapeMarkup(consulName));
    SetShown(widgetWar, false);
  }
  if (buttonSector) {
    // The handler holds the id by value, so it does not read the tile after the pages have closed.
    // The pages close first, then the camera moves.
    buttonSector->onClick.Set([serverId] {
      Zov::UI::OpenMainPage();
      Zov::UI::CloseAllPopUp();
      const auto& move = GalaxyMapSeams().moveCameraToSector;
      if (Engine::SeamInstalled("GalaxyMapSeams().moveCameraToSector", move)) move(serverId);
    });
  }
  return Engine::Ref<UiSector>(this);
}

Engine::Ref<UiSector> UiSector::Set(int32_t viewSectorId) {
  // The two marks are independent: a tile that is both the home and the viewed sector shows both.
  SetShown(spriteState01, _serverId == HomeServerId());
  SetShown(spriteState02, _serverId == viewSectorId);
  return Engine::Ref<UiSector>(this);
}

// ---- the page ----

UiGalaxyMap::UiGalaxyMap() = default;
// Copies the template fields and the grid's measures. The pools, active lists and markers start
// empty, so a clone never parks or destroys objects of its source, and the zoom helper cannot be
// copied at all.
UiGalaxyMap::UiGalaxyMap(const UiGalaxyMap& other)
    : UiPageForZov(other),
      widgetDrag(other.widgetDrag),
      uiscrollviewGalaxy(other.uiscrollviewGalaxy),
      transformScrollRoot(other.transformScrollRoot),
      transformGridRoot(other.transformGridRoot),
      transformGridSample(other.transformGridSample),
      transformSectorRoot(other.transformSectorRoot),
      uiframeSectorSample(other.uiframeSectorSample),
      labelTitle(other.labelTitle),
      buttonBack(other.buttonBack),
      sliderZoom(other.sliderZoom),
      touchZoomRate(other.touchZoomRate),
      _gridCenter(other._gridCenter),
      _gridDegree(other._gridDegree),
      _gridLength(other._gridLength),
      _gridGap(other._gridGap) {}
UiGalaxyMap::~UiGalaxyMap() {
}

void UiGalaxyMap::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetDrag), v(uiscrollviewGalaxy), v(transformScrollRoot), v(transformGridRoot), v(transformGridSample);
  v(transformSectorRoot), v(uiframeSectorSample), v(labelTitle), v(buttonBack), v(sliderZoom);
  // Parked and active clones are both reported, because a line or tile is in just one of its two
  // lists at a time.
  for (auto& t : _gridPool) v(t);
  for (auto& t : _activatedGrids) v(t);
  for (auto& s : _sectorPool) v(s);
  for (auto& s : _activatedSectors) v(s);
  for (auto& m : _markers) v(m);
}

void UiGalaxyMap::InitializePage() {
  UiPageForZov::InitializePage();
  // The samples serve only as models for clones, so they are kept out of sight.
  SetShown(transformGridSample, false);
  SetShown(uiframeSectorSample, false);
  if (buttonBack) buttonBack->onClick.Set([this] { Close(); });
  SetText(labelTitle, ToLocalize(kTextTitle));
  if (sliderZoom) sliderZoom->AddOnChange([this](int64_t value) { ApplyZoom(value); });
  // Bind accepts a null slider, so it needs no check of its own here.
  _zoom.Bind(sliderZoom, kGalaxyMapZoomRepeat);
  EventHandlerExtensions::BindEvent<Data::Target::OnServerInfos>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::OnServerInfos>&) {
        // The old tiles are parked before BuildSector runs, so it reuses them and a repeated
        // answer leaves no doubles. The event's own payload is ignored: BuildSector reads the
        // stored list.
        for (auto& tile : _activatedSectors) {
          DevKit_::UI_::ParkOwnClone(tile);
          _sectorPool.push_back(tile);
        }
        _activatedSectors.clear();
        BuildSector();
        // Runs after the build, so that tiles cloned just now are under the scroll view when
        // depths are adjusted.
        if (uiscrollviewGalaxy) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(uiscrollviewGalaxy->transform());
      },
      EventBind::OpenAndClose);
}

void UiGalaxyMap::OnOpen() {
  UiPageForZov::OnOpen();
  if (!sliderZoom) return;
  // Scale grows with the slider's value, so the map opens at its largest zoom.
  sliderZoom->SetValue(sliderZoom->max(), true);
  sliderZoom->UpdateForce(true);
  _zoom.HookClicks();
}

void UiGalaxyMap::OnClose() {
  // A button still held when the page closes may not report its release, and the repeat would go
  // on moving the slider.
  _zoom.StopRepeat();
  ReleaseAll();
  UiPageForZov::OnClose();
}

void UiGalaxyMap::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Engine::Ref<UiGalaxyMap> self(this);
  // The rate is read through the page at each change of the pinch, so a new touchZoomRate takes
  // effect at once. widgetDrag is the part hidden while two fingers are down, and false selects
  // the frame update over the fixed one.
  _zoom.StartTouch(false, [self] { return self ? self->touchZoomRate : 1.0f; }, widgetDrag);
}

void UiGalaxyMap::OnSleep() {
  // Pairs with OnWakeUp: no fingers are followed while the page sleeps, and a pinch cut short
  // gives widgetDrag back.
  _zoom.StopTouch();
  UiPageForZov::OnSleep();
}

void UiGalaxyMap::ApplyZoom(int64_t value) {
  // Linear in the slider's value: 0 gives a scale of 0.5, 50 gives 0.75 and 100 gives 1.
  const float s = 0.5f + static_cast<float>(value) * 0.005f;
  if (transformScrollRoot) transformScrollRoot->localScale(Engine::Vector3(s, s, 1.0f));
  if (uiscrollviewGalaxy) {
    // The content's size has changed with the scale, so the bars are refreshed and the view is
    // pulled back inside the new bounds.
    uiscrollviewGalaxy->UpdateScrollbars();
    uiscrollviewGalaxy->RestrictWithinBounds(true);
  }
}

void UiGalaxyMap::SetContent(int32_t viewSectorId) {
  BuildGrid();
  // Stored before the request goes out, because BuildSector uses it to mark and focus the viewed
  // tile.
  _viewSectorId = viewSectorId;
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GalaxyInfoList>(), LockType::None);
}

Engine::Vector3 UiGalaxyMap::LocationToLocalPosition(Engine::Vector2Int location) const {
  // The galaxy's x runs along the second axis and its y along the first.
  return _gridLineLength * (static_cast<float>(location.x) * _gridDirY + static_cast<float>(location.y) * _gridDirX);
}

void UiGalaxyMap::BuildGrid() {
  int32_t minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  for (const auto& [key, row] : Table::Manager::server_list.dicData) {
    (void)key;
    if (!row) continue;
    minX = std::min(minX, row->POS_X), maxX = std::max(maxX, row->POS_X);
    minY = std::min(minY, row->POS_Y), maxY = std::max(maxY, row->POS_Y);
  }
  // An empty table leaves the minimum above the maximum; the test then gives 0 and avoids
  // subtracting INT_MAX from INT_MIN, which would overflow.
  const int32_t width = minX > maxX ? 0 : maxX - minX;
  const int32_t height = minY > maxY ? 0 : maxY - minY;
  // The two axes mirror each other about the vertical: with _gridDegree 30 the first points to 150
  // degrees, up and left, and the second to 30, up and right. LocationToLocalPosition relies on
  // both, and on the length below.
  _gridDirX = Turned(180.0f - _gridDegree);
  _gridDirY = Turned(_gridDegree);
  _gridLineLength = _gridLength + _gridGap;
  // Steps back from the centre by half of the grid's full diagonal. For a width and height of 2, a
  // length of 100 and 30 degrees the diagonal is (0, 200), so the bottom lies 100 below the
  // centre.
  _bottom = _gridCenter - 0.5f * _gridLineLength * (static_cast<float>(width) * _gridDirX +
                                                    static_cast<float>(height) * _gridDirY);
  // A new build replaces the lines and markers of the last one.
  for (auto& line : _activatedGrids) {
    DevKit_::UI_::ParkOwnClone(line);
    _gridPool.push_back(line);
  }
  _activatedGrids.clear();
  for (auto& marker : _markers) {
    if (marker) Engine::ObjectOps::Destroy(marker);
  }
  _markers.clear();
  CreateGrid(width, height);
  // The tiles stand on the grid's nodes: the galaxy's origin is its bottom corner.
  if (transformSectorRoot && transformGridRoot) {
    // Moves the whole tile layer at once, so tiles can be placed by galaxy location alone.
    transformSectorRoot->localPosition(transformGridRoot->localPosition() + _bottom);
  }
}

// Takes a parked line if there is one and clones the sample otherwise. The line is entered in
// _activatedGrids here, so callers need not record it; an empty result means there was neither a
// line nor a sample to clone.
Engine::Ref<Engine::Transform> UiGalaxyMap::TakeLine() {
  Engine::Ref<Engine::Transform> line;
  if (!_gridPool.empty()) {
    line = _gridPool.back();
    _gridPool.pop_back();
  } else if (transformGridSample && transformGridRoot) {
    auto object = Engine::Instantiate(transformGridSample->sceneObject(), transformGridRoot, false);
    if (object) line = object->transform();
  }
  if (!line) return {};
  DevKit_::UI_::HandOutOwnClone(line);
  // Parent and scale are set on every line, reused or new; position and rotation are left to the
  // caller.
  line->SetParent(transformGridRoot, false);
  line->localScale(Engine::Vector3(1, 1, 1));
  _activatedGrids.push_back(line);
  return line;
}

// Makes an invisible widget under the grid root at one edge of the map. Markers are not pooled:
// they outlast a close of the page, and the next BuildGrid destroys them.
void UiGalaxyMap::Marker(const std::string& name, Engine::Vector3 position) {
  if (!transformGridRoot) return;
  auto object = Engine::SceneObject::Create(name);
  if (!object) return;
  object->layer(kUiLayer);
  object->AddComponent<Widgets::Widget>();
  object->transform()->SetParent(transformGridRoot, false);
  object->transform()->localPosition(position);
  object->transform()->localScale(Engine::Vector3(1, 1, 1));
  _markers.push_back(object);
}

void UiGalaxyMap::CreateGrid(int32_t width, int32_t height) {
  const float L = _gridLineLength;
  // Without a panel the view counts as 0 by 0, and the markers then get no margin beyond the grid.
  float W = 0, H = 0;
  if (uiscrollviewGalaxy) {
    if (auto panel = uiscrollviewGalaxy->sceneObject()->GetComponent<Widgets::Panel>()) {
      const auto size = panel->GetViewSize();
      W = size.x;
      H = size.y;
    }
  }
  // Half a view below the lowest node: with _bottom.y at -100 and a view 600 high, the marker
  // stands at -400.
  Marker("[edge]bottom", Engine::Vector3(0, _bottom.y - H / 2, 0));
  // Starts at the bottom, so a grid of zero width, which places no line in the loop below, still
  // gives the top marker a height.
  float lastY = _bottom.y;
  // One row more than there are cells, since lines bound a cell on both sides: a width of 2 and a
  // height of 3 take 4 * 2 lines here and 3 * 3 in the second pass, 17 in all.
  for (int32_t r = 0; r <= height; ++r) {
    for (int32_t j = 0; j < width; ++j) {
      auto line = TakeLine();
      if (!line) return;
      line->localPosition(_bottom + static_cast<float>(r) * L * _gridDirY + static_cast<float>(j) * L * _gridDirX);
      // Turned by the same angle as _gridDirX, so the line runs along the axis on which j
      // advances.
      line->localRotation(Engine::Quaternion::AngleAxis(180.0f - _gridDegree, Engine::Vector3(0, 0, 1)));
      lastY = line->localPosition().y;
    }
  }
  Marker("[edge]right", Engine::Vector3(_bottom.x + static_cast<float>(height) * L * _gridDirY.x + W / 2, 0, 0));
  Marker("[edge]top", Engine::Vector3(0, lastY + H / 2, 0));
  // The second pass swaps the axes: its lines follow _gridDirY, with one column more than the
  // width.
  for (int32_t c = 0; c <= width; ++c) {
    for (int32_t j = 0; j < height; ++j) {
      auto line = TakeLine();
      if (!line) return;
      line->localPosition(_bottom + static_cast<float>(c) * L * _gridDirX + static_cast<float>(j) * L * _gridDirY);
      line->localRotation(Engine::Quaternion::AngleAxis(_gridDegree, Engine::Vector3(0, 0, 1)));
    }
  }
  // _gridDirX.x is negative for angles below 90, so adding the width's run goes left, and half a
  // view more is taken off.
  Marker("[edge]left", Engine::Vector3(_bottom.x + static_cast<float>(width) * L * _gridDirX.x - W / 2, 0, 0));
}

// Works as TakeLine does, for tiles: the pool first, then a clone, entered in _activatedSectors
// before it is returned.
Engine::Ref<UiSector> UiGalaxyMap::TakeSector() {
  Engine::Ref<UiSector> tile;
  if (!_sectorPool.empty()) {
    tile = _sectorPool.back();
    _sectorPool.pop_back();
  } else if (uiframeSectorSample && transformSectorRoot) {
    tile = Engine::Instantiate(uiframeSectorSample, transformSectorRoot);
  }
  if (!tile) return {};
  DevKit_::UI_::HandOutOwnClone(tile);
  tile->transform()->SetParent(transformSectorRoot, false);
  tile->transform()->localScale(Engine::Vector3(1, 1, 1));
  _activatedSectors.push_back(tile);
  return tile;
}

void UiGalaxyMap::BuildSector() {
  auto infos = Data::Manager::Field::ServerInfos();
  if (!infos) return;
  Engine::Ref<UiSector> viewed;
  for (const auto& info : *infos) {
    const auto* row = Table::Manager::server_list.GetItem(info.server_id);
    // The position and image come from the table, so a server the table does not know gets no tile
    // and the loop goes on.
    if (!row) continue;
    auto tile = TakeSector();
    // No tile here means there is neither a parked one nor a sample to clone, so later servers
    // would fare the same.
    if (!tile) break;
    tile->transform()->localPosition(LocationToLocalPosition({row->POS_X, row->POS_Y}));
    if (row->KEY == _viewSectorId) viewed = tile;
    tile->Set(info.server_name, info.server_id, info.server_flag, row->IMG, info.council_consul, info.council_status);
    // Follows the longer Set, which stores the server id that these marks are compared with.
    tile->Set(_viewSectorId);
  }
  // Focused once all tiles stand. If the viewed sector is missing from the list or the table, the
  // scroll position is left alone.
  if (viewed) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollviewGalaxy, viewed->transform(), false,
                                                    DevKit_::ScrollView_::ElementScrollView::Location::Center);
  }
}

// Parks lines and tiles for the next opening instead of destroying them. The active lists are
// cleared after the hand-over, so a second call finds nothing and cannot pool a clone twice.
void UiGalaxyMap::ReleaseAll() {
  for (auto& line : _activatedGrids) {
    DevKit_::UI_::ParkOwnClone(line);
    _gridPool.push_back(line);
  }
  _activatedGrids.clear();
  for (auto& tile : _activatedSectors) {
    DevKit_::UI_::ParkOwnClone(tile);
    _sectorPool.push_back(tile);
  }
  _activatedSectors.clear();
}

}  // namespace Zov::Scene::Ui::Content::Field::GalaxyMap
