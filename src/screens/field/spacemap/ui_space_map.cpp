// The space map page and its view: opening and closing, button positions,
// the per-frame copy to the markers, the icon depth order, zoom, the current
// view, taps, the header and the layer toggles. The layers are in
// ui_space_map_layers.cpp and ui_space_map_territory.cpp.
#include "screens/field/spacemap/ui_space_map.h"

#include <cmath>

#include "core/field/field_position.h"
#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/field_targets.h"
#include "data/state/progress/event_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/planet_trade_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "field/objects/field_object_manager.h"
#include "field/world/se_camera_game_mod.h"
#include "net/protocol/council/council_calls.h"
#include "ui/content/council/ui_module_council_main.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/web_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "screens/field/galaxy/ui_galaxy_map.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "screens/field/spacemap/ui_alliance_boomark.h"
#include "screens/field/spacemap/ui_occupation_planet.h"
#include "screens/field/spacemap/ui_space_grid.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/element_toggle.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace W = Zov::Net::Web::Protocol;
using IconKind = Zov::Table::sectormap_iconTableItem::Type;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The constant exists for its initializer, which registers the page while the program's statics
// are set up. The macro turns each member's name into its field name, so renaming a member also
// renames the field that the template data has to supply.
const bool kTypes = [] {
  using M = UiSpaceMap;
  Engine::TemplateTypes::Register<M>(M::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(M, uiscrollviewGrid) ZOV_FIELD(M, transformMapRoot) ZOV_FIELD(M, textureGrid) ZOV_FIELD(M, buttonGrid)
      ZOV_FIELD(M, transformButtonRoot) ZOV_FIELD(M, buttonMyStationPosition) ZOV_FIELD(M, buttonCurrentViewPosition)
      ZOV_FIELD(M, buttonCouncilPosition) ZOV_FIELD(M, buttonGuildLeaderPosition) ZOV_FIELD(M, labelServerName)
      ZOV_FIELD(M, labelConsulName) ZOV_FIELD(M, labelServerStatus) ZOV_FIELD(M, labelStatusRemains)
      ZOV_FIELD(M, spriteFlag) ZOV_FIELD(M, buttonCouncil) ZOV_FIELD(M, buttonGalaxyMap) ZOV_FIELD(M, buttonBack)
      ZOV_FIELD(M, tableInfoRoot) ZOV_FIELD(M, widgetInfoRoot) ZOV_FIELD(M, toggleMyStation)
      ZOV_FIELD(M, toggleGuildLeader) ZOV_FIELD(M, toggleGuildMember) ZOV_FIELD(M, toggleGuildFortress)
      ZOV_FIELD(M, toggleOccupationPlanet) ZOV_FIELD(M, toggleBookmark) ZOV_FIELD(M, toggleAllianceBookmark)
      ZOV_FIELD(M, toggleViewInfo) ZOV_FIELD(M, toggleResourceInfo) ZOV_FIELD(M, widgetResourceGradeInfo)
      ZOV_FIELD(M, spriteSpacemapGrade) ZOV_FIELD(M, sliderZoom) ZOV_FIELD(M, touchZoomRate)
      ZOV_FIELD(M, buttonGuildMemberPosition) ZOV_FIELD(M, buttonGuildFortressPosition)
      ZOV_FIELD(M, buttonBookmarkPosition) ZOV_FIELD(M, uiframeAllianceBoomarkPosition)
      ZOV_FIELD(M, uiframeOccupationPlanetPosition) ZOV_FIELD(M, transformAreaRoot) ZOV_FIELD(M, spriteAreaSample)
      ZOV_FIELD(M, widgetAreaLineLeft) ZOV_FIELD(M, widgetAreaLineDown) ZOV_FIELD(M, widgetAreaLineUp)
      ZOV_FIELD(M, widgetAreaLineRight) ZOV_FIELD(M, buttonTerritoryInfo) ZOV_FIELD(M, widgetTerritoryAlliance)
      ZOV_FIELD(M, widgetTerritoryAll) ZOV_FIELD(M, widgetTerritoryOff);
  return true;
}();
#undef ZOV_FIELD

// Equals the number of kinds OrderIconDepth handles. ReadyToDepthOrder must be called this many
// times in one opening, or the table's depth order is not applied; a new kind needs a case there,
// a report on each path and a higher count here.
constexpr int32_t kIconKinds = 8;
// A held zoom button steps by 2 each 0.1 s for 5 s, then by 5.
constexpr MapSliderZoom::Repeat kSpaceMapZoomRepeat{2, 50};

// Accepts an empty reference, so a page template that lacks one of its widgets still works with
// the rest.
void SetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}
bool IsOn(const Engine::Ref<DevKit_::Toggle_::ElementToggle>& t) { return t && t->IsToggle(); }

// The world point at the centre of what the scroll view shows: the panel's
// transform moves with the content, so its own position is not that point.
Engine::Vector3 ViewCentre(const Engine::Ref<Widgets::ScrollView>& scroll) {
  auto panel = scroll->panel();
  // Without a panel there is no clip region to read, and the scroll view's own position has to do.
  if (!panel) return scroll->transform()->position();
  const auto clip = panel->finalClipRegion();
  return panel->transform()->TransformPoint(Engine::Vector3(clip.x, clip.y, 0));
}

// Gives 0 while no account is loaded. The map of a sector with another id is then handled as a
// foreign one, without the player's own markers and council button.
int64_t HomeServerId() {
  auto account = Data::Manager::Common::Account();
  return account ? static_cast<int64_t>(account->server_id) : 0;
}
}  // namespace

UiSpaceMap::UiSpaceMap() = default;
// Takes over the template fields only. The grid frame, anchors, markers, pools and subscriptions
// belong to one live page; a copy that shared them would move and release the markers of the other
// page.
UiSpaceMap::UiSpaceMap(const UiSpaceMap& other)
    : UiPageForZov(other),
      uiscrollviewGrid(other.uiscrollviewGrid),
      transformMapRoot(other.transformMapRoot),
      textureGrid(other.textureGrid),
      buttonGrid(other.buttonGrid),
      transformButtonRoot(other.transformButtonRoot),
      buttonMyStationPosition(other.buttonMyStationPosition),
      buttonCurrentViewPosition(other.buttonCurrentViewPosition),
      buttonCouncilPosition(other.buttonCouncilPosition),
      buttonGuildLeaderPosition(other.buttonGuildLeaderPosition),
      labelServerName(other.labelServerName),
      labelConsulName(other.labelConsulName),
      labelServerStatus(other.labelServerStatus),
      labelStatusRemains(other.labelStatusRemains),
      spriteFlag(other.spriteFlag),
      buttonCouncil(other.buttonCouncil),
      buttonGalaxyMap(other.buttonGalaxyMap),
      buttonBack(other.buttonBack),
      tableInfoRoot(other.tableInfoRoot),
      widgetInfoRoot(other.widgetInfoRoot),
      toggleMyStation(other.toggleMyStation),
      toggleGuildLeader(other.toggleGuildLeader),
      toggleGuildMember(other.toggleGuildMember),
      toggleGuildFortress(other.toggleGuildFortress),
      toggleOccupationPlanet(other.toggleOccupationPlanet),
      toggleBookmark(other.toggleBookmark),
      toggleAllianceBookmark(other.toggleAllianceBookmark),
      toggleViewInfo(other.toggleViewInfo),
      toggleResourceInfo(other.toggleResourceInfo),
      widgetResourceGradeInfo(other.widgetResourceGradeInfo),
      spriteSpacemapGrade(other.spriteSpacemapGrade),
      sliderZoom(other.sliderZoom),
      touchZoomRate(other.touchZoomRate),
      buttonGuildMemberPosition(other.buttonGuildMemberPosition),
      buttonGuildFortressPosition(other.buttonGuildFortressPosition),
      buttonBookmarkPosition(other.buttonBookmarkPosition),
      uiframeAllianceBoomarkPosition(other.uiframeAllianceBoomarkPosition),
      uiframeOccupationPlanetPosition(other.uiframeOccupationPlanetPosition),
      transformAreaRoot(other.transformAreaRoot),
      spriteAreaSample(other.spriteAreaSample),
      widgetAreaLineLeft(other.widgetAreaLineLeft),
      widgetAreaLineDown(other.widgetAreaLineDown),
      widgetAreaLineUp(other.widgetAreaLineUp),
      widgetAreaLineRight(other.widgetAreaLineRight),
      buttonTerritoryInfo(other.buttonTerritoryInfo),
      widgetTerritoryAlliance(other.widgetTerritoryAlliance),
      widgetTerritoryAll(other.widgetTerritoryAll),
      widgetTerritoryOff(other.widgetTerritoryOff) {}

// A page can be destroyed without having been closed, so the per-frame copy, the countdown and the
// planet subscription are ended here too.
UiSpaceMap::~UiSpaceMap() {
  _cancelableUpdateButtonPosition.Dispose();
  _cancelableTimer.Dispose();
  _disposableOccupationPlanetState.Dispose();
}

// Covers the idle objects in the pools and the entries of each keyed map, besides the template
// fields. A new member that holds a reference has to be added here, or the visitor does not learn
// of it.
void UiSpaceMap::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollviewGrid), v(transformMapRoot), v(textureGrid), v(buttonGrid), v(transformButtonRoot);
  v(buttonMyStationPosition), v(buttonCurrentViewPosition), v(buttonCouncilPosition), v(buttonGuildLeaderPosition);
  v(labelServerName), v(labelConsulName), v(labelServerStatus), v(labelStatusRemains), v(spriteFlag);
  v(buttonCouncil), v(buttonGalaxyMap), v(buttonBack), v(tableInfoRoot), v(widgetInfoRoot);
  v(toggleMyStation), v(toggleGuildLeader), v(toggleGuildMember), v(toggleGuildFortress), v(toggleOccupationPlanet);
  v(toggleBookmark), v(toggleAllianceBookmark), v(toggleViewInfo), v(toggleResourceInfo);
  v(widgetResourceGradeInfo), v(spriteSpacemapGrade), v(sliderZoom);
  v(buttonGuildMemberPosition), v(buttonGuildFortressPosition), v(buttonBookmarkPosition);
  v(uiframeAllianceBoomarkPosition), v(uiframeOccupationPlanetPosition);
  v(transformAreaRoot), v(spriteAreaSample), v(widgetAreaLineLeft), v(widgetAreaLineDown), v(widgetAreaLineUp);
  v(widgetAreaLineRight), v(buttonTerritoryInfo), v(widgetTerritoryAlliance), v(widgetTerritoryAll);
  v(widgetTerritoryOff), v(_spaceGrid);
  for (auto& t : _buttonTransformPool) v(t);
  v(_transformMyStationPosition), v(_transformCurrentViewPosition), v(_transformCouncilPosition);
  v(_transformGuildLeaderPosition), v(_transformCurrentZoomPosition);
  for (auto& [k, m] : _guildMemberButtons) (void)k, v(m);
  for (auto& [k, m] : _guildMemberTransforms) (void)k, v(m);
  for (auto& [k, m] : _guildFortressButtons) (void)k, v(m);
  for (auto& [k, m] : _guildFortressTransforms) (void)k, v(m);
  for (auto& [k, m] : _bookmarkButtons) (void)k, v(m);
  for (auto& [k, m] : _bookmarkTransforms) (void)k, v(m);
  for (auto& [k, m] : _allianceBookmarks) (void)k, v(m);
  for (auto& [k, m] : _allianceBookmarkTransforms) (void)k, v(m);
  for (auto& [k, m] : _occupationPlanets) (void)k, v(m);
  for (auto& [k, m] : _occupationPlanetTransforms) (void)k, v(m);
  for (auto& m : _guildMemberButtonPool) v(m);
  for (auto& m : _guildFortressButtonPool) v(m);
  for (auto& m : _bookmarkButtonPool) v(m);
  for (auto& m : _allianceBoomarkPool) v(m);
  for (auto& m : _occupationPlanetPool) v(m);
  for (auto& [k, t] : _territories) {
    (void)k;
    for (auto& [c, s] : t.AreaSprites) (void)c, v(s);
  }
  for (auto& s : _territorySpritePool) v(s);
  for (auto& [k, pool] : _territoryLinePool) {
    (void)k;
    for (auto& w : pool) v(w);
  }
  for (auto& [k, w] : _territoryLines) (void)k, v(w);
}

// ---- initialisation ----

void UiSpaceMap::InitializePage() {
  UiPageForZov::InitializePage();
  // The zoom's anchor under the grid is made with the page, so a page used
  // before holds nothing a new one lacks.
  TransformCurrentZoomPosition();
  // None of the toggle handlers below shows these objects again. The layer toggles switch the
  // markers held in the keyed maps instead.
  SetShown(buttonGuildMemberPosition, false);
  SetShown(buttonGuildFortressPosition, false);
  SetShown(buttonBookmarkPosition, false);
  SetShown(uiframeAllianceBoomarkPosition, false);
  SetShown(uiframeOccupationPlanetPosition, false);
  SetShown(spriteAreaSample, false);
  SetShown(widgetAreaLineLeft, false);
  SetShown(widgetAreaLineDown, false);
  SetShown(widgetAreaLineUp, false);
  SetShown(widgetAreaLineRight, false);

  if (buttonCouncil) buttonCouncil->onClick.Set([this] { OnClickCouncil(); });
  if (buttonBack) buttonBack->onClick.Set([] { UI_::Back(); });
  if (buttonGalaxyMap) buttonGalaxyMap->onClick.Set([this] { OnClickGalaxyMap(); });
  if (buttonGrid) buttonGrid->onClick.Set([this] { OnClickMap(); });
  if (buttonTerritoryInfo) buttonTerritoryInfo->onClick.Set([this] { OnClickTerritoryInfo(); });

  // The action gets the page as an argument, so the lambdas below need no capture of their own.
  // Listeners are added rather than replaced, which means that running InitializePage twice on one
  // page would run each action twice.
  const auto onToggle = [this](const Engine::Ref<DevKit_::Toggle_::ElementToggle>& toggle, auto action) {
    if (toggle) toggle->OnToggleChange.AddListener([this, action](bool value) { action(this, value); });
  };
  onToggle(toggleMyStation, [](UiSpaceMap* self, bool value) { SetShown(self->buttonMyStationPosition, value); });
  onToggle(toggleGuildLeader, [](UiSpaceMap* self, bool value) { SetShown(self->buttonGuildLeaderPosition, value); });
  // Reaches only the markers that exist at this moment. Markers made later have to take their
  // visibility from the toggle, as OnOpenSpaceMap does by passing IsOn to AddOccupationPlanets.
  onToggle(toggleGuildMember, [](UiSpaceMap* self, bool value) {
    for (auto& [k, b] : self->_guildMemberButtons) (void)k, SetShown(b, value);
  });
  onToggle(toggleGuildFortress, [](UiSpaceMap* self, bool value) {
    for (auto& [k, b] : self->_guildFortressButtons) (void)k, SetShown(b, value);
  });
  onToggle(toggleBookmark, [](UiSpaceMap* self, bool value) {
    for (auto& [k, b] : self->_bookmarkButtons) (void)k, SetShown(b, value);
  });
  onToggle(toggleAllianceBookmark, [](UiSpaceMap* self, bool value) {
    for (auto& [k, b] : self->_allianceBookmarks) (void)k, SetShown(b, value);
  });
  onToggle(toggleOccupationPlanet, [](UiSpaceMap* self, bool value) {
    for (auto& [k, b] : self->_occupationPlanets) (void)k, SetShown(b, value);
  });
  // The table is laid out after the visibility has changed, so that the rows close up or make
  // room. SetContent repeats both steps when it folds the panel.
  onToggle(toggleViewInfo, [](UiSpaceMap* self, bool value) {
    SetShown(self->widgetInfoRoot, value);
    if (self->tableInfoRoot) self->tableInfoRoot->Reposition();
  });
  onToggle(toggleResourceInfo, [](UiSpaceMap* self, bool value) {
    if (self->_spaceGrid) self->_spaceGrid->ShowResourceGrid(value);
    SetShown(self->widgetResourceGradeInfo, value);
    SetShown(self->spriteSpacemapGrade, value);
    // The overlay and the territories are never shown together.
    if (value) {
      // The state is set before the update, because UpdateTerritoryView takes no argument and
      // works from the member.
      self->_territoryView = TerritoryView::Off;
      self->UpdateTerritoryView();
    }
  });
  // The layers start switched on. The info panel and the resource overlay are left out, so they
  // are not switched on here.
  for (auto* toggle : {&toggleMyStation, &toggleGuildLeader, &toggleGuildMember, &toggleGuildFortress, &toggleBookmark,
                       &toggleOccupationPlanet, &toggleAllianceBookmark}) {
    if (*toggle) (*toggle)->SetToggle(true, false);
  }

  if (sliderZoom) sliderZoom->AddOnChange([this](int64_t value) { OnZoom(value); });
  _zoom.Bind(sliderZoom, kSpaceMapZoomRepeat);
  if (uiscrollviewGrid) {
    // The view is read when the finger lifts and again when the map comes to rest, because the
    // content can glide on after a drag. OnZoom relies on a current value, as it zooms around it.
    uiscrollviewGrid->onDragFinished.AddListener([this] { SetCurrentViewPosition(); });
    uiscrollviewGrid->onStoppedMoving.AddListener([this] { SetCurrentViewPosition(); });
  }

  const Engine::Ref<UiFrame> self(this);
  using EventHandlerExtensions = Zov::Scene::Ui::EventHandlerExtensions;
  EventHandlerExtensions::BindEvent<T::OnServerInfos>(
      self, [this](const std::shared_ptr<T::OnServerInfos>&) { OnServerInfos(); }, EventBind::OpenAndClose);
  // A full answer and a later change lead to the same handler, which gets the sector id along with
  // the areas and can tell which map they belong to.
  EventHandlerExtensions::BindEvent<T::OnZoneAreaInfo>(
      self,
      [this](const std::shared_ptr<T::OnZoneAreaInfo>& target) {
        if (target && target->Info()) OnUpdateZoneAreaInfosBySectorId(target->Info()->SectorId, target->Info()->Infos);
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OnUpdateZoneAreaInfo>(
      self,
      [this](const std::shared_ptr<T::OnUpdateZoneAreaInfo>& target) {
        if (target && target->Info) OnUpdateZoneAreaInfosBySectorId(target->Info->SectorId, target->Info->Infos);
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OnAddFieldEntities>(
      self,
      [this](const std::shared_ptr<T::OnAddFieldEntities>& added) {
        // The handler takes no argument, so the batch is parked in a member; OnAddFieldEntities
        // takes it out again and leaves the member empty.
        _addedEntities = added;
        OnAddFieldEntities();
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::GuildMemberList>(
      self, [this](const std::shared_ptr<T::GuildMemberList>& list) { OnUpdateGuildMemberList(list); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::GuildBuildingInfoList>(
      self, [this](const std::shared_ptr<T::GuildBuildingInfoList>& list) { OnUpdateGuildBuildingList(list); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::Bookmarks>(
      self, [this](const std::shared_ptr<T::Bookmarks>& list) { OnUpdateBookmarks(list); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::GuildFlag>(
      self, [this](const std::shared_ptr<T::GuildFlag>& flags) { OnUpdateGuildFlags(flags); }, EventBind::OpenAndClose);
  // Both events below only prompt a new request and pass on no data. The war marks are redrawn by
  // UpdateOccupationPlanetStatus, when GuildBattleInfo or the planet event info comes in.
  const auto askWarStatus = [] { Net::Web::Manager::Send(std::make_shared<W::GuildWarStatus>(), LockType::None); };
  EventHandlerExtensions::BindEvent<T::GuildBattleUpdate>(
      self, [askWarStatus](const std::shared_ptr<T::GuildBattleUpdate>&) { askWarStatus(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::GuildOccupationPlanetListInfo>(
      self, [askWarStatus](const std::shared_ptr<T::GuildOccupationPlanetListInfo>&) { askWarStatus(); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OnOccupationPlanetEventInfo>(
      self, [this](const std::shared_ptr<T::OnOccupationPlanetEventInfo>&) { UpdateOccupationPlanetStatus(); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::GuildBattleInfo>(
      self, [this](const std::shared_ptr<T::GuildBattleInfo>&) { UpdateOccupationPlanetStatus(); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OccupationPlanetTradeInfoList>(
      self,
      [this](const std::shared_ptr<T::OccupationPlanetTradeInfoList>& list) { OnOccupationPlanetTradeInfoList(list); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::TargetSectorAchievementAreaHistoryList>(
      self,
      [this](const std::shared_ptr<T::TargetSectorAchievementAreaHistoryList>& list) {
        OnTargetSectorAchievementAreaHistoryList(list);
      },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::TargetUpdateSectorAchievementAreaHistory>(
      self,
      [this](const std::shared_ptr<T::TargetUpdateSectorAchievementAreaHistory>& target) {
        // A missing target is passed on as sector 0.
        OnTargetSectorAchievementAreaHistory(target ? target->SectorId : 0);
      },
      EventBind::OpenAndClose);
}

void UiSpaceMap::OnOpen() {
  UiPageForZov::OnOpen();
  ReportTriggerUI("UiSpaceMap", true);
}

void UiSpaceMap::OnClose() {
  // Runs before the base class closes the page, so the subscriptions and markers are given up
  // while the page is still open.
  OnCloseSpaceMap();
  ReportTriggerUI("UiSpaceMap", false);
  UiPageForZov::OnClose();
}

void UiSpaceMap::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Engine::Ref<UiSpaceMap> self(this);
  // Touch zoom runs between OnWakeUp and OnSleep only. The rate is read through a function, so a
  // change to touchZoomRate takes effect at once, and 1 stands in when the page is gone.
  _zoom.StartTouch(true, [self] { return self ? self->touchZoomRate : 1.0f; }, buttonGrid);
}

void UiSpaceMap::OnSleep() {
  _zoom.StopTouch();
  // StartTouch was handed this button. Showing it again makes the map take taps after the next
  // wake-up, whatever state an interrupted gesture left it in.
  SetShown(buttonGrid, true);
  UiPageForZov::OnSleep();
}

// ---- opening and closing ----

void UiSpaceMap::SetContent(int64_t serverId) {
  // Must come first: OnOpenSpaceMap reads the id to choose the sector, the requests and whether
  // the player's own markers belong on the map.
  _serverId = serverId;
  OnOpenSpaceMap();
  // Each opening starts with the info panel folded. The widget and the table are set by hand
  // below, so the result does not hang on the toggle's listener.
  if (toggleViewInfo) toggleViewInfo->SetToggle(false, false);
  SetShown(widgetInfoRoot, false);
  if (tableInfoRoot) tableInfoRoot->Reposition();
}

void UiSpaceMap::OnOpenSpaceMap() {
  const auto sector = static_cast<int32_t>(_serverId);
  // 1. Zoom, the per-frame copy, the depth order.
  if (sliderZoom) sliderZoom->SetValue(sliderZoom->min(), true);
  // Opening again without a close in between would otherwise leave two per-frame copies running.
  _cancelableUpdateButtonPosition.Dispose();
  Engine::Ref<UiSpaceMap> self(this);
  _cancelableUpdateButtonPosition = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (self) self->UpdateButtonPosition();
  });
  // The depth order belongs to one opening, since the layers bring new markers each time. The
  // count has to be cleared before the first report in step 5.
  _readyToDepthOrderCount = 0;
  _iconDepthOrdered = false;

  // 2. The grid frame.
  _spaceGrid = OpenUiFrame<UiSpaceGrid>(false);
  // The frame needs the sector to turn a tapped point into a world position; with another id a tap
  // would send the camera to the same cell of the wrong sector.
  if (_spaceGrid) _spaceGrid->_serverId = sector;

  // 3. The galaxy list and the trade offers.
  Net::Web::Manager::Send(std::make_shared<W::GalaxyInfoList>(), LockType::None);
  Net::Web::Manager::Send(std::make_shared<W::GetOccupationPlanetTradeList>(std::nullopt), LockType::None);

  // 4. The centre council's entity, for the header.
  if (Zov::Scene::Field::Object::Manager::IsEntered()) {
    Zov::Scene::Field::Object::Manager::RequestEntitiesForce(Zov::FieldPosition(sector, kCentreCell, kCentreCell));
  }

  // 5. The player's own data, only on the player's own sector's map.
  if (_serverId != HomeServerId()) {
    SetShown(buttonMyStationPosition, false);
    // A foreign sector loads none of these four layers, so they are reported as ready at once.
    // With the reports of steps 6 and 8 that makes six, and two more from the other layers
    // complete the eight.
    ReadyToDepthOrder(static_cast<IconType>(IconKind::base_guild_master));
    ReadyToDepthOrder(static_cast<IconType>(IconKind::base_guild_member));
    ReadyToDepthOrder(static_cast<IconType>(IconKind::guild_station));
    ReadyToDepthOrder(static_cast<IconType>(IconKind::bookmark));
  } else {
    OpenOwnSectorMarkers();
  }
  // 6.
  ReadyToDepthOrder(static_cast<IconType>(IconKind::base_mine));

  // 7. The current view, placed once per opening.
  if (CreateButtonPosition(_transformCurrentViewPosition, "Current View") || _transformCurrentViewPosition) {
    Engine::Vector3 lookAt{0, 0, 0};
    const auto& camera = Main::HomeNavigationSeams().fieldCamera;
    // The camera comes through a hook that another module installs. Calling it uninstalled would
    // call an empty function; without it the marker goes to the cell of the world's origin.
    if (Engine::SeamInstalled("HomeNavigationSeams().fieldCamera", camera)) {
      if (auto fieldCamera = camera()) lookAt = fieldCamera->LookAt();
    }
    // Only the cell within the sector is used, so on the map of another sector the marker shows
    // the same cell the camera looks at in its own sector.
    PlaceAt(_transformCurrentViewPosition, Zov::FieldPosition(lookAt).LocationInSector);
  }
  SetShown(buttonCurrentViewPosition, true);
  // The marker only shows a place, so a tap on it does nothing.
  if (buttonCurrentViewPosition) buttonCurrentViewPosition->onClick.Set([] {});

  // 8. The council.
  CreateButtonPosition(_transformCouncilPosition, "Council");
  PlaceAt(_transformCouncilPosition, {kCentreCell, kCentreCell});
  if (buttonCouncilPosition) {
    SetShown(buttonCouncilPosition, true);
    // Puts the council before its siblings for the time being; OrderIconDepth gives it its place
    // from the table later.
    buttonCouncilPosition->transform()->SetAsFirstSibling();
    const auto centre = Zov::FieldPosition(sector, kCentreCell, kCentreCell).WorldPosition;
    // The world position is worked out once and copied into the handler, so a tap does not depend
    // on the anchor or on the zoom.
    buttonCouncilPosition->onClick.Set([this, centre] { OnClickMapFlag(centre); });
  }
  ReadyToDepthOrder(static_cast<IconType>(IconKind::council));

  // 9. Occupation planets.
  AddOccupationPlanets(IsOn(toggleOccupationPlanet));
  Net::Web::Manager::Send(std::make_shared<W::GetOccupationPlanetEventSchedule>(sector), LockType::None);
  if (_serverId == HomeServerId() && Data::Manager::Guild::IsGuildJoined()) {
    Net::Web::Manager::Send(std::make_shared<W::GuildWarStatus>(), LockType::None);
  }

  // 10. Territories.
  OpenTerritories();

  // 11. The current view at the scroll view's origin.
  if (uiscrollviewGrid) {
    uiscrollviewGrid->UpdateScrollbars();
    uiscrollviewGrid->RestrictWithinBounds(true);
    uiscrollviewGrid->ResetPosition();
    if (_transformCurrentViewPosition) {
      // Moves the content by the distance from the marker to the middle of the view: with the
      // middle at x = 0 and the marker at x = 3 it moves by -3. Steps 1 and 7 must be done by
      // then, as they set the scale and the marker's place.
      uiscrollviewGrid->MoveAbsolute(ViewCentre(uiscrollviewGrid) - _transformCurrentViewPosition->position());
    }
    uiscrollviewGrid->UpdateScrollbars();
    // Pulls the map back when the centring has moved its edge into view, so a marker close to the
    // border ends up off the middle.
    uiscrollviewGrid->RestrictWithinBounds(true);
  }
  // 12.
  SetShown(buttonCouncil, _serverId == HomeServerId());
  // 13.
  SetCurrentViewPosition();
}

void UiSpaceMap::OnCloseSpaceMap() {
  _disposableOccupationPlanetState.Dispose();
  _disposableOccupationPlanetState = {};
  // Stopped before ReleaseLayers, so that no frame copies positions to markers that are being
  // given back.
  _cancelableUpdateButtonPosition.Dispose();
  _cancelableUpdateButtonPosition = {};
  // A zoom button held while the page closes may not get its release, and its repeat would go on
  // changing the slider.
  _zoom.StopRepeat();
  _cancelableTimer.Dispose();
  _cancelableTimer = {};
  SetShown(buttonMyStationPosition, false);
  SetShown(buttonCurrentViewPosition, false);
  SetShown(buttonGuildLeaderPosition, false);
  ReleaseLayers();
}

// ---- button positions ----

bool UiSpaceMap::CreateButtonPosition(Engine::Ref<Engine::Transform>& target, const std::string& name) {
  // False means that no new anchor was made, which covers both an anchor already in use and a
  // missing texture. Callers that need to know which have to look at target.
  if (target) return false;
  if (_buttonTransformPool.empty()) {
    if (!textureGrid) return false;
    auto object = Engine::SceneObject::Create(name);
    object->layer(textureGrid->sceneObject()->layer());
    // The anchor is a child of the grid texture and moves and scales with the map. The visible
    // marker hangs under transformButtonRoot and only copies the position, so the zoom does not
    // act on it through the anchor.
    object->transform()->SetParent(textureGrid->transform(), false);
    object->transform()->localScale(Engine::Vector3(1, 1, 1));
    target = object->transform();
  } else {
    // A pooled anchor keeps its parent, layer and scale from its first use, so only its name and
    // active state are set. Its old position also remains until PlaceAt is called.
    target = _buttonTransformPool.back();
    _buttonTransformPool.pop_back();
    target->sceneObject()->SetActive(true);
    target->sceneObject()->name(name);
  }
  return true;
}

bool UiSpaceMap::RestoreButtonPosition(const Engine::Ref<Engine::Transform>& target) {
  if (!target) return false;
  target->sceneObject()->SetActive(false);
  // The caller's own reference is not cleared. It has to drop it, or CreateButtonPosition would
  // take the anchor as still in use while the pool hands the same one to another marker.
  _buttonTransformPool.push_back(target);
  return true;
}

Engine::Ref<Engine::Transform> UiSpaceMap::TransformCurrentZoomPosition() {
  // Made once and kept outside the pool, so releasing the layers does not take the zoom's anchor
  // away. Without a texture the result is empty, and callers have to check it.
  if (!_transformCurrentZoomPosition && textureGrid) {
    auto object = Engine::SceneObject::Create("Current Zoom Point");
    object->transform()->SetParent(textureGrid->transform(), false);
    object->transform()->localScale(Engine::Vector3(1, 1, 1));
    _transformCurrentZoomPosition = object->transform();
  }
  return _transformCurrentZoomPosition;
}

Engine::Vector2 UiSpaceMap::GridSize() const {
  // A zero size makes UiCoordinateToWorldPostion report a miss and puts each cell at the widget's
  // centre.
  return textureGrid ? textureGrid->localSize() : Engine::Vector2(0, 0);
}

void UiSpaceMap::PlaceAt(const Engine::Ref<Engine::Transform>& position, Engine::Vector2Int cell) {
  if (!position || !_spaceGrid) return;
  const auto p = _spaceGrid->CalcUiCoordinate(cell, GridSize());
  // The point is in the texture's own units and not in screen units, so an anchor stays on its
  // cell through any zoom and needs placing only when the cell changes.
  position->localPosition(Engine::Vector3(p.x, p.y, 0));
}

void UiSpaceMap::ShowMarker(const Engine::Ref<Engine::Component>& marker, const Engine::Ref<Engine::Transform>& position,
                            bool shown) {
  if (!marker) return;
  marker->sceneObject()->SetActive(shown);
  marker->transform()->SetParent(transformButtonRoot, false);
  marker->transform()->localScale(Engine::Vector3(1, 1, 1));
  // Copied right away, so a marker taken into use does not stand at an old place until the next
  // per-frame copy.
  if (position) marker->transform()->position(position->position());
}

void UiSpaceMap::UpdateButtonPosition() {
  const auto copy = [](const Engine::Ref<Engine::Component>& marker, const Engine::Ref<Engine::Transform>& position) {
    // World positions are copied because marker and anchor have different parents, whose local
    // coordinates cannot be compared.
    if (marker && position) marker->transform()->position(position->position());
  };
  copy(buttonMyStationPosition, _transformMyStationPosition);
  copy(buttonCurrentViewPosition, _transformCurrentViewPosition);
  copy(buttonCouncilPosition, _transformCouncilPosition);
  copy(buttonGuildLeaderPosition, _transformGuildLeaderPosition);
  const auto copyAll = [&copy](auto& markers, auto& positions) {
    for (auto& [key, marker] : markers) {
      // Markers and anchors are paired by key. A marker without an anchor under the same key keeps
      // its position, so both maps have to be filled and emptied together.
      if (auto at = positions.find(key); at != positions.end()) copy(marker, at->second);
    }
  };
  copyAll(_guildMemberButtons, _guildMemberTransforms);
  copyAll(_guildFortressButtons, _guildFortressTransforms);
  copyAll(_bookmarkButtons, _bookmarkTransforms);
  copyAll(_occupationPlanets, _occupationPlanetTransforms);
  copyAll(_allianceBookmarks, _allianceBookmarkTransforms);
}

// ---- icon depth ----

void UiSpaceMap::ReadyToDepthOrder(IconType type) {
  (void)type;
  // Repeats count: the order is applied once, at the eighth report.
  if (_iconDepthOrdered) return;
  if (++_readyToDepthOrderCount >= kIconKinds) {
    _iconDepthOrdered = true;
    OrderIconDepth();
  }
}

void UiSpaceMap::OrderIconDepth() {
  int sibling = 0;
  const auto place = [&sibling](const Engine::Ref<Engine::Component>& marker) {
    // The number goes up only for markers that exist, which leaves no gaps: three bookmarks take 0
    // to 2 and a council that follows gets 3.
    if (marker) marker->transform()->SetSiblingIndex(sibling++);
  };
  // The table decides the order of the kinds. Within one kind the markers follow the order of
  // their map, and a kind without a case here is skipped.
  for (const auto kind : Table::Manager::sectormap_icon.IconDepthOrder()) {
    switch (kind) {
      case IconKind::base_mine: place(buttonMyStationPosition); break;
      case IconKind::base_guild_master: place(buttonGuildLeaderPosition); break;
      case IconKind::bookmark:
        for (auto& [k, m] : _bookmarkButtons) (void)k, place(m);
        break;
      case IconKind::guild_station:
        for (auto& [k, m] : _guildFortressButtons) (void)k, place(m);
        break;
      case IconKind::base_guild_member:
        for (auto& [k, m] : _guildMemberButtons) (void)k, place(m);
        break;
      case IconKind::council: place(buttonCouncilPosition); break;
      case IconKind::planet:
        for (auto& [k, m] : _occupationPlanets) (void)k, place(m);
        break;
      case IconKind::guild_bookmark:
        for (auto& [k, m] : _allianceBookmarks) (void)k, place(m);
        break;
      default: break;
    }
  }
  // Follows the loop because the widget depths are to reflect the new sibling order.
  if (uiscrollviewGrid) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(uiscrollviewGrid->transform());
}

// ---- zoom ----

void UiSpaceMap::OnZoom(int64_t value) {
  if (transformMapRoot) {
    const auto z = transformMapRoot->localScale().z;
    // The slider counts in percent: 150 gives a scale of 1.5. The z scale is carried over
    // unchanged.
    const float s = static_cast<float>(value) * 0.01f;
    transformMapRoot->localScale(Engine::Vector3(s, s, z));
  }
  if (_spaceGrid && uiscrollviewGrid) {
    auto zoomPoint = TransformCurrentZoomPosition();
    // Zooming keeps the last settled view in the middle. The anchor goes to that cell and is
    // measured after the new scale is set; measured earlier, its world position would belong to
    // the old zoom.
    PlaceAt(zoomPoint, Zov::FieldPosition(_currentView).LocationInSector);
    uiscrollviewGrid->ResetPosition();
    if (zoomPoint) uiscrollviewGrid->MoveAbsolute(ViewCentre(uiscrollviewGrid) - zoomPoint->position());
  }
  if (uiscrollviewGrid) {
    uiscrollviewGrid->UpdateScrollbars();
    // Zooming out near a border can bring the map's edge into view, and this moves the map back
    // within its bounds.
    uiscrollviewGrid->RestrictWithinBounds(true);
  }
}

// ---- current view and taps ----

namespace {
// A screen point in the grid texture's local space, through the UI camera.
std::optional<Engine::Vector2> ToGridLocal(const Engine::Ref<Widgets::TextureWidget>& texture, Engine::Vector2 screen) {
  auto root = Zov::UI_::Root();
  // No value is returned while the UI root, its camera or the texture is missing, so callers skip
  // their work instead of using a made-up point.
  if (!root || !root->UiCamera || !texture) return std::nullopt;
  const auto world = root->UiCamera->ScreenToWorldPoint(Engine::Vector3(screen.x, screen.y, 0));
  const auto local = texture->transform()->InverseTransformPoint(world);
  return Engine::Vector2(local.x, local.y);
}
}  // namespace

void UiSpaceMap::SetCurrentViewPosition() {
  if (!_spaceGrid) return;
  const Engine::Vector2 centre(static_cast<float>(Engine::Screen::width() / 2), static_cast<float>(Engine::Screen::height() / 2));
  if (const auto local = ToGridLocal(textureGrid, centre)) {
    // The result of the call is not checked. _currentView is overwritten on a miss as well: with
    // the zero vector, or with the position of a grid hit beyond the cast distance.
    _spaceGrid->UiCoordinateToWorldPostion(*local, GridSize(), _currentView);
  }
}

void UiSpaceMap::OnClickMap() {
  if (!_spaceGrid) return;
  const auto local = ToGridLocal(textureGrid, Widgets::UiCamera::lastTouchPosition());
  Engine::Vector3 position;
  // Here the result does count: a tap beside the grid neither closes the map nor moves the camera.
  if (local && _spaceGrid->UiCoordinateToWorldPostion(*local, GridSize(), position)) OnClickMapFlag(position);
}

void UiSpaceMap::OnClickMapFlag(Engine::Vector3 worldPosition) {
  // The position is a copy, so it outlives the marker whose handler passed it in. Nothing after
  // this line reads the page's members.
  Close();
  const auto& camera = Main::HomeNavigationSeams().fieldCamera;
  if (!Engine::SeamInstalled("HomeNavigationSeams().fieldCamera", camera)) return;
  if (auto fieldCamera = camera()) fieldCamera->MoveToTarget(worldPosition, false);
}

// ---- header ----

void UiSpaceMap::OnServerInfos() {
  auto infos = Data::Manager::Field::ServerInfos();
  if (!infos) return;
  for (const auto& info : *infos) {
    // The list holds all known servers and only this map's is wanted. If it is not among them, the
    // name and flag stay as they are.
    if (info.server_id != _serverId) continue;
    // A server called Nova with id 12 reads "Nova #12". The text is escaped so that brackets in a
    // name are shown and not taken as label markup.
    SetText(labelServerName, Widgets::EscapeMarkup(Zov::Text::Format("{0} #{1}", info.server_name, info.server_id)));
    Extension::SetIconFlag(spriteFlag, info.server_flag);
    return;
  }
}

void UiSpaceMap::OnAddFieldEntities() {
  // Takes the batch and clears the member in one step, so the same entities are not handled twice
  // or kept alive by the page.
  const auto added = std::exchange(_addedEntities, nullptr);
  if (!added) return;
  std::shared_ptr<P::center_council_MapEntity> council;
  for (const auto& entity : added->Entities) {
    // The type string selects the entity and the cast below confirms its class; if the cast fails,
    // the search goes on with the next one.
    if (!entity || entity->type != "center_council") continue;
    council = std::dynamic_pointer_cast<P::center_council_MapEntity>(entity);
    if (council) break;
  }
  // Most field updates need not contain the council. Such a batch leaves the header and the
  // running countdown alone.
  if (!council) return;
  const std::string consul = council->chairman ? council->chairman->nickname : std::string();
  SetText(labelConsulName, consul.empty() ? ToLocalize(kTextNoConsul) : Widgets::EscapeMarkup(consul));
  // Ended before the new state is read, because the early return below writes dashes that an old
  // countdown would overwrite a second later.
  _cancelableTimer.Dispose();
  _cancelableTimer = {};
  std::shared_ptr<P::Term> term;
  // Building and protection run until the end of shield_term, a battle until the end of
  // conquer_term. Waiting to build sets no term and so shows dashes; in a state outside these four
  // the status label keeps its text.
  if (council->IsBuildState()) {
    SetText(labelServerStatus, "[C3CFF1]" + ToLocalize(kTextBuild) + "[-]");
    term = council->shield_term;
  } else if (council->IsBattleState()) {
    SetText(labelServerStatus, "[FF4646]" + ToLocalize(kTextBattle) + "[-]");
    term = council->conquer_term;
  } else if (council->IsProtectState()) {
    SetText(labelServerStatus, "[00FFC0]" + ToLocalize(kTextProtect) + "[-]");
    term = council->shield_term;
  } else if (council->IsBuildWaitState()) {
    SetText(labelServerStatus, "[C3CFF1]" + ToLocalize(kTextBuildWait) + "[-]");
  }
  const double end = term ? static_cast<double>(term->end_time) : 0.0;
  // The end is compared with the clock synchronized to the server, so a wrong device clock does
  // not shift the countdown. A missing term and one that is already over are shown alike.
  if (!term || end - Vantel::Utility::Timer::SynchronizedSecond() <= 0) {
    SetText(labelStatusRemains, "--:--:--");
    return;
  }
  Engine::Ref<UiSpaceMap> self(this);
  const auto show = [self, end] {
    if (!self) return;
    // Held at zero, as the last tick can come slightly after the end. The label wants ticks, so 90
    // seconds are passed as 90 * TicksPerSecond.
    const double left = std::max(0.0, end - Vantel::Utility::Timer::SynchronizedSecond());
    Extension::SetDHMSFromTicks(self->labelStatusRemains,
                                Zov::Number::TruncToInt64(left * static_cast<double>(Engine::TimeSpan::TicksPerSecond)));
  };
  // The first tick of the interval comes a second later; until then the label would show the old
  // text.
  show();
  _cancelableTimer = Rx::Interval(1.0).Subscribe([show, self, end](const int64_t&) {
    show();
    // Checked after show, so the label has reached zero before the countdown ends its own
    // subscription.
    if (self && end - Vantel::Utility::Timer::SynchronizedSecond() <= 0) {
      self->_cancelableTimer.Dispose();
    }
  });
}

// ---- buttons ----

void UiSpaceMap::OnClickCouncil() {
  // The id is copied, so the answer opens the council of the sector that was on show at the tap,
  // even if the page has since been given another one.
  const auto sector = _serverId;
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::CouncilInformation>(sector), nullptr, [sector](W::CouncilInformation& call) {
    // After a failed call no page opens here and the map stays as it was.
    if (!call.IsSuccess()) return;
    auto page = UI_::OpenContent<Council::UiModuleCouncilMain>(ToLocalize(kTextCouncilTitle));
    if (page) page->SetContent(sector);
  });
}

void UiSpaceMap::OnClickGalaxyMap() {
  auto mode = UI_::Mode();
  // Without an active UI mode there is nothing to open the frame in, and the tap has no effect.
  if (!mode) return;
  // The galaxy map gets the id of the sector on show, which need not be the player's home. This
  // page does not close itself here.
  if (auto galaxy = mode->template OpenUiFrame<GalaxyMap::UiGalaxyMap>(true)) galaxy->SetContent(static_cast<int32_t>(_serverId));
}

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
