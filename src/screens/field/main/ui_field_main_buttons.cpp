/*
 * Drives the small frames of the field HUD: the coordinate text, the bookmark, search and map
 * buttons, and the arrow that points home. Awake wires clicks and event bindings, and OnOpen or
 * OnWakeUp then reads the stored records once, so a frame starts from current data and later
 * follows events. IsViewingHomeSector is the shared rule that shows or hides the bookmark, search
 * and home navigation roots. Actions that belong to other layers go through seams, function
 * objects filled in elsewhere and tested before each call. The home arrow alone works per frame,
 * from a subscription that lives between OnWakeUp and OnSleep.
 */
#include "screens/field/main/ui_field_main_buttons.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/util/debug/debug_option.h"
#include "core/util/text/string_format.h"
#include "data/records/guild_flag_red_dot_source.h"
#include "data/state/base/field_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/state/base/common_targets.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/rx/frame_sources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/field/bookmark/ui_popup_bookmark.h"
#include "screens/field/main/ui_field_search.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/ui_popup_coordinate.h"

namespace Zov::Scene::Ui::Content::Field::Main {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The bool exists only so that the lambda runs during static initialisation and registers the
// frames before they are built from templates. ZOV_FIELD turns the member's name into the
// registered string, so renaming a member also renames its template field. A new reference field
// needs a line here and one in the class's VisitReferences.
const bool kTypes = [] {
  using C = UiFieldCoordinateFrame;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_FIELD(C, buttonCoordination) ZOV_FIELD(C, labelCoordination);
  using B = UiFieldBookmarkButtonFrame;
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(B, widgetRoot) ZOV_FIELD(B, buttonBookmark) ZOV_FIELD(B, widgetReddot);
  using H = UiHomeNavigation;
  Engine::TemplateTypes::Register<H>(H::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_FIELD(H, widgetRoot) ZOV_FIELD(H, widgetRootNavigation) ZOV_FIELD(H, transformArrow)
      ZOV_FIELD(H, buttonHome) ZOV_FIELD(H, labelDistance);
  using S = UiFieldSearchButtonFrame;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_FIELD(S, widgetRoot) ZOV_FIELD(S, buttonSearch);
  using Mb = UiFieldMapButtonFrame;
  Engine::TemplateTypes::Register<Mb>(Mb::FullName).Inherits<Vantel::Framework::UI::UiFrame>() ZOV_FIELD(Mb, buttonMap);
  return true;
}();
#undef ZOV_FIELD

// Gives 0 while there is no account record, so callers compare against 0 rather than handle a
// missing account.
int64_t HomeServerId() {
  auto account = Data::Manager::Common::Account();
  return account ? account->server_id : 0;
}

// Switches the whole scene object, children included, and ignores a null reference, so callers
// need not test optional widgets.
void SetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Shows `root` while the home sector is in view, on every change while the frame is open.
void FollowHomeSector(Vantel::Framework::UI::UiFrame* frame, Engine::Ref<Widgets::Widget> root) {
  // The root is captured by value when the binding is made, so callers must run this from Awake,
  // after the template has filled the field. The binding reports changes; the callers' OnOpen sets
  // the state at opening.
  EventHandlerExtensions::BindEvent<Data::Target::OnViewSectorChanged>(
      Engine::Ref<UiFrame>(frame),
      [root](const std::shared_ptr<Data::Target::OnViewSectorChanged>& view) {
        SetShown(root, IsViewingHomeSector(view));
      },
      EventBind::OpenAndClose);
}
}  // namespace

bool IsViewingHomeSector(const std::shared_ptr<Data::Target::OnViewSectorChanged>& view) {
  const int64_t home = HomeServerId();
  // No view record or a negative sector counts as home. With home 12, a SectorId of -1 becomes 12
  // and gives true, while 15 gives false. Zero is not negative, so it is compared as it stands.
  const int64_t viewed = !view || view->SectorId < 0 ? home : view->SectorId;
  return viewed == home;
}

// ---- coordinates ----

void UiFieldCoordinateFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonCoordination), v(labelCoordination);
}

void UiFieldCoordinateFrame::Awake() {
  UiFrame::Awake();
  if (buttonCoordination) {
    // The position is read at the moment of the click, so the popup gets the cell last stored by
    // OnUpdateLookAt, the same one the label shows.
    buttonCoordination->onClick.Set([this] {
      auto popup = UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupCoordinationInfo>(true, true);
      if (popup) popup->SetContents(_viewFieldPosition.SectorId, _viewFieldPosition.LocationInSector);
    });
  }
  EventHandlerExtensions::BindEvent<Data::Target::OnFieldCameraLookAtUpdate>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::OnFieldCameraLookAtUpdate>& t) { OnUpdateLookAt(t); },
      EventBind::WakeUpAndSleep);
}

void UiFieldCoordinateFrame::OnWakeUp() {
  UiFrame::OnWakeUp();
  // Fills the label from the stored look point at once, without waiting for the camera to move and
  // raise the next event.
  OnUpdateLookAt(Data::Manager::Field::CameraLookAt());
}

void UiFieldCoordinateFrame::OnUpdateLookAt(const std::shared_ptr<Data::Target::OnFieldCameraLookAtUpdate>& target) {
  // Without a record the last position and text stay, and the click handler goes on using that
  // position.
  if (!target) return;
  _viewFieldPosition = Zov::FieldPosition::FromWorldPostion(target->LookAt);
  const auto cell = _viewFieldPosition.LocationInSector;
  // The sector is named only away from home. With home 7, cell (120, 45) in sector 7 reads "X 120
  // : Y 45"; in sector 9 it reads the localized sector word followed by " : 9 X 120 : Y 45". The
  // cast matches the 64-bit home id.
  std::string text = static_cast<int64_t>(_viewFieldPosition.SectorId) != HomeServerId()
                         ? Zov::Text::Format("{0} : {1} X {2} : Y {3}", ToLocalize(kTextSector),
                                             _viewFieldPosition.SectorId, cell.x, cell.y)
                         : Zov::Text::Format("X {0} : Y {1}", cell.x, cell.y);
  // The developer's view of the zone table under the cell.
  if (Zov::Debug_::Field::MapGroup.IsDebugging()) {
    const auto value = Table::Manager::map_base.GetValue(cell.x, cell.y);
    // A cell with no entry, or with an empty one, adds no second line.
    if (value && !value->empty()) {
      text += "\n[" + Table::map_baseTable::ToXKey(cell.x) + ":" + Table::map_baseTable::ToYKey(cell.y) + "=" + *value + "]";
    }
  }
  SetText(labelCoordination, text);
}

// ---- bookmarks ----

void UiFieldBookmarkButtonFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot), v(buttonBookmark), v(widgetReddot);
}

void UiFieldBookmarkButtonFrame::Awake() {
  UiFrame::Awake();
  Engine::Ref<Widgets::Widget> reddot = widgetReddot;
  EventHandlerExtensions::BindEvent<Data::Target::GuildFlagRedDot>(
      Engine::Ref<UiFrame>(this),
      [reddot](const std::shared_ptr<Data::Target::GuildFlagRedDot>& t) { SetShown(reddot, t && t->RedDot); },
      EventBind::OpenAndClose);
  FollowHomeSector(this, widgetRoot);
  if (buttonBookmark) {
    buttonBookmark->onClick.Set([] {
      UI_::OpenPopUp<Bookmark::UiPopupBookmark>(true, true);
      // The new flags have been seen, whether or not the list could open.
      Data::Manager::UpdateSourceData({std::make_shared<Data::Source::GuildFlagRedDotSource>(false)});
    });
  }
}

void UiFieldBookmarkButtonFrame::OnOpen() {
  UiFrame::OnOpen();
  auto dot = Data::Manager::Field::GuildFlagRedDot();
  // No red dot record means no dot, whereas no view record, on the next line, counts as home and
  // shows the button.
  SetShown(widgetReddot, dot && dot->RedDot);
  SetShown(widgetRoot, IsViewingHomeSector(Data::Manager::Field::ViewSector()));
}

// ---- search ----

void UiFieldSearchButtonFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot), v(buttonSearch);
}

void UiFieldSearchButtonFrame::Awake() {
  UiFrame::Awake();
  if (buttonSearch) buttonSearch->onClick.Set([this] { OnSearchButton(); });
  FollowHomeSector(this, widgetRoot);
}

void UiFieldSearchButtonFrame::OnOpen() {
  UiFrame::OnOpen();
  SetShown(widgetRoot, IsViewingHomeSector(Data::Manager::Field::ViewSector()));
}

void UiFieldSearchButtonFrame::OnSearchButton() {
  const auto& open = FieldSearchSeams().open;
  // The test must come before the call, because calling an empty std::function throws.
  if (Engine::SeamInstalled("FieldSearchSeams().open", open)) open();
}

// ---- map ----

void UiFieldMapButtonFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMap);
}

void UiFieldMapButtonFrame::Awake() {
  UiFrame::Awake();
  if (buttonMap) {
    buttonMap->onClick.Set([] {
      const auto& open = MapButtonSeams().openSpaceMap;
      if (Engine::SeamInstalled("MapButtonSeams().openSpaceMap", open)) open();
    });
  }
}

MapButtonSeamsT& MapButtonSeams() {
  // Built on first use, so it is ready for whichever static initialiser or start-up step touches
  // it first, whatever the order of the translation units.
  static MapButtonSeamsT seams;
  return seams;
}

namespace {
// Each seam of the struct gets its own line here; one added to MapButtonSeamsT must be added to
// this list as well.
void ListMapButtonSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, MapButtonSeams(), openSpaceMap);
}
const Engine::SeamGroup kMapButtonSeamsGroup("Zov::Scene::Ui::Content::Field::Main::MapButtonSeams()",
                                             &ListMapButtonSeams, sizeof(MapButtonSeamsT), sizeof(std::function<void()>));
}  // namespace

// ---- home navigation ----

// Installed once by the start-up and read for as long as the program runs.
HomeNavigationSeamsT& HomeNavigationSeams() {
  static HomeNavigationSeamsT seams;
  return seams;
}

namespace {
void ListHomeNavigationSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, HomeNavigationSeams(), fieldCamera);
  ZOV_SEAM_MEMBER(visitor, HomeNavigationSeams(), moveToStation);
}
// The struct holds two function objects, so the first size passed is twice the second; for the map
// button's single seam the two are equal.
const Engine::SeamGroup kHomeNavigationSeamsGroup("Zov::Scene::Ui::Content::Field::Main::HomeNavigationSeams()",
                                                  &ListHomeNavigationSeams, sizeof(HomeNavigationSeamsT),
                                                  sizeof(std::function<void()>));
}  // namespace

// Copies just the template references. The camera, the screen size, the distances and above all
// the frame subscription start at their defaults, so a copy never shares the source's loop; Awake,
// OnOpen and OnWakeUp fill them for the new frame.
UiHomeNavigation::UiHomeNavigation(const UiHomeNavigation& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      widgetRootNavigation(other.widgetRootNavigation),
      transformArrow(other.transformArrow),
      buttonHome(other.buttonHome),
      labelDistance(other.labelDistance) {}

// Ends the loop even when the frame goes away without passing through OnSleep.
UiHomeNavigation::~UiHomeNavigation() { _everyFrame.Dispose(); }

void UiHomeNavigation::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // _modeCamera is not a template field, but it is a held reference too, so it is visited with the
  // others.
  v(widgetRoot), v(widgetRootNavigation), v(transformArrow), v(buttonHome), v(labelDistance), v(_modeCamera);
}

void UiHomeNavigation::Awake() {
  UiFrame::Awake();
  _baseDistancePerCell = static_cast<float>(Table::Manager::game_config.GetFloat("BASE_DISTANCE_PER_CELL"));
  if (buttonHome) {
    buttonHome->onClick.Set([] {
      const auto& move = HomeNavigationSeams().moveToStation;
      if (Engine::SeamInstalled("HomeNavigationSeams().moveToStation", move)) move();
    });
  }
  FollowHomeSector(this, widgetRoot);
}

void UiHomeNavigation::OnOpen() {
  UiFrame::OnOpen();
  // The size is taken once per opening, and UpdateNavigation uses its half as the screen centre.
  _screenWidth = static_cast<float>(Engine::Screen::width());
  _screenHeight = static_cast<float>(Engine::Screen::height());
  SetShown(widgetRoot, IsViewingHomeSector(Data::Manager::Field::ViewSector()));
}

void UiHomeNavigation::OnWakeUp() {
  UiFrame::OnWakeUp();
  const auto& camera = HomeNavigationSeams().fieldCamera;
  // The camera is asked for on each wake, since it exists only in the field; without one the
  // reference stays null and UpdateNavigation returns at once.
  _modeCamera = Engine::SeamInstalled("HomeNavigationSeams().fieldCamera", camera)
                    ? camera()
                    : Engine::Ref<Display::Camera::SECameraGameMod>();
  // Drops any earlier subscription first, so two wakes without a sleep between them still leave a
  // single loop.
  _everyFrame.Dispose();
  Engine::Ref<UiHomeNavigation> self(this);
  _everyFrame = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    // The loop may tick while the object is hidden, for instance when another sector is viewed, so
    // inactive frames skip the work.
    if (self && self->sceneObject()->activeInHierarchy()) self->UpdateNavigation();
  });
}

void UiHomeNavigation::OnSleep() {
  // The loop stops before the camera is released, and the camera reference is not kept while the
  // frame sleeps.
  _everyFrame.Dispose();
  _everyFrame = {};
  _modeCamera = {};
  UiFrame::OnSleep();
}

void UiHomeNavigation::UpdateNavigation() {
  if (!_modeCamera) return;
  auto camera = _modeCamera->GameCamera();
  auto stationData = Data::Manager::Common::Station();
  if (!camera || !stationData) return;
  const Engine::Vector3 station = stationData->Position().WorldPosition;
  const Engine::Vector3 viewport = camera->WorldToViewportPoint(station);
  // Viewport coordinates run from 0 to 1 across the screen. A station at (0.5, 0.5) hides the
  // arrow, one at (1.2, 0.5) keeps it, and a point exactly on an edge counts as off screen.
  if (viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1) {
    SetShown(widgetRootNavigation, false);
    return;
  }
  const Engine::Vector3 look = _modeCamera->GetLookPosition();
  const Engine::Vector3 dir(station.x - look.x, 0, station.z - look.z);
  const float squared = dir.x * dir.x + dir.z * dir.z;
  Engine::Vector3 aim = dir;
  if (squared > 100.0f) {
    // Beyond 10 units the arrow aims at a point 10 units from the look point along the way to the
    // station, because a distant station may lie behind the camera, where its projection is no
    // guide. With look (100, 0, 100) and station (400, 0, 500) the length is 500 and the aim (106,
    // 0, 108).
    const float length = std::sqrt(squared);
    aim = Engine::Vector3(look.x + dir.x / length * 10.0f, look.y, look.z + dir.z / length * 10.0f);
  }
  const Engine::Vector3 screen = camera->WorldToScreenPoint(aim);
  const float sx = screen.x - _screenWidth * 0.5f, sy = screen.y - _screenHeight * 0.5f;
  // At the exact centre there is no direction, so the arrow keeps its last turn.
  if (transformArrow && (sx != 0.0f || sy != 0.0f)) {
    // The turn from the up axis to the screen direction, about the view axis.
    const float degrees = std::atan2(-sx, sy) * 180.0f / 3.14159265358979f;
    transformArrow->localRotation(Engine::Quaternion::AngleAxis(degrees, Engine::Vector3(0, 0, 1)));
  }
  // The distance uses the full ground length, not the shortened aim. With a length of 500, a grid
  // size of 10 and 0.5 per cell, it is 500 / 10 * 0.5 = 25, written "25.00". A grid size of zero
  // gives 0 instead of a division by zero.
  const float planar = std::sqrt(squared);
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  const float distance = grid > 0 ? planar / grid * _baseDistancePerCell : 0.0f;
  // The label is rewritten only after a change of more than 0.01, in step with its two decimals.
  // The comparison is with the last written value, so slow drift adds up: after 25.000, 25.006 is
  // skipped and 25.012 is written.
  if (std::fabs(distance - _oldDistance) > 0.01f) {
    _oldDistance = distance;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(distance));
    SetText(labelDistance, text);
  }
  // Shown last, once arrow and text are current. This inner widget follows the station's
  // visibility, while widgetRoot follows the viewed sector.
  SetShown(widgetRootNavigation, true);
}

}  // namespace Zov::Scene::Ui::Content::Field::Main
