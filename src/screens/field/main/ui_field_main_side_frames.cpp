/*
 * Runs the left, right and bottom pages of the field HUD, with the maintenance button and the
 * shortcut to the lobby. The left and right pages open a child frame each time they open and fit
 * it into an anchor widget; the bottom page offers the way back while another sector is viewed.
 * The maintenance button keeps no state of its own: opening and data events all lead to one
 * refresh that reads the records again, and a click decides afresh from the same records. Camera
 * moves, mode changes and lobby popups are reached through seams.
 */
#include "screens/field/main/ui_field_main_side_frames.h"

#include "core/data/module_type.h"
#include "data/records/task_records.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "lobby/lobby_module_manager.h"
#include "core/ui/ui_seam.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "data/store/categories/field.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Field::Main {

namespace {
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// Registration happens as a side effect of initialising this constant. Each field listed is also
// visited in its class's VisitReferences, and the two lists must be kept in step when a member is
// added.
const bool kTypes = [] {
  using LeftFrame = UiFieldMainLeftFrame;
  Engine::TemplateTypes::Register<LeftFrame>(LeftFrame::FullName)
      .Inherits<UiPageForZov>() ZOV_FIELD(LeftFrame, widgetFleetInfo) ZOV_FIELD(LeftFrame, widgetUiConditions);
  using FleetInfoFrame = UiFieldFleetInfoFrame;
  Engine::TemplateTypes::Register<FleetInfoFrame>(FleetInfoFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_FIELD(FleetInfoFrame, buttonMaintenance)
          ZOV_FIELD(FleetInfoFrame, spriteMaintenanceButtonDefault) ZOV_FIELD(FleetInfoFrame, spriteMaintenanceButtonSpeedup);
  using R = UiFieldMainRightFrame;
  Engine::TemplateTypes::Register<R>(R::FullName).Inherits<UiPageForZov>() ZOV_FIELD(R, widgetHomeNavigation);
  using B = UiFieldMainBottomFrame;
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<UiPageForZov>() ZOV_FIELD(B, buttonReturn) ZOV_FIELD(B, labelReturn) ZOV_FIELD(B, widgetUiConditions);
  using L = UiToLobbyShortcut;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_FIELD(L, buttonLobby) ZOV_FIELD(L, labelLobby);
  return true;
}();
#undef ZOV_FIELD

// Takes the component base, so widgets, buttons and sprites can all be passed; a null reference is
// ignored.
void FieldMainSideFramesSetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Fits the opened frame's widget into its anchor on all four sides.
void AnchorInto(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, const Engine::Ref<Widgets::Widget>& anchor) {
  // OpenUiFrame's result is passed straight in, so a null frame is accepted here. Without an
  // anchor the frame stays where it was opened.
  if (!frame || !anchor) return;
  if (auto widget = frame->sceneObject()->GetComponent<Widgets::Widget>()) widget->SetAnchor(anchor->transform(), 0, 0, 0, 0);
}
}  // namespace

// ---- left ----

void UiFieldMainLeftFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetFleetInfo), v(widgetUiConditions);
}

void UiFieldMainLeftFrame::InitializePage() {
  UiPageForZov::InitializePage();
  // The conditions start hidden, so they appear only between OnOpen and OnClose.
  FieldMainSideFramesSetShown(widgetUiConditions, false);
}

void UiFieldMainLeftFrame::OnOpen() {
  UiPageForZov::OnOpen();
  AnchorInto(OpenUiFrame<UiFieldFleetInfoFrame>(false), widgetFleetInfo);
  FieldMainSideFramesSetShown(widgetUiConditions, true);
}

void UiFieldMainLeftFrame::OnClose() {
  // Undoes OnOpen in reverse: the conditions go first, then the base page closes.
  FieldMainSideFramesSetShown(widgetUiConditions, false);
  UiPageForZov::OnClose();
}

// ---- fleet information: the maintenance shortcut ----

namespace {
// The maintenance bay's running ship repair, or none.
std::shared_ptr<Data::Target::repair_shipTask> FleetInfoRunningRepair() {
  // The cast also yields null when there is no main task or when it is of another type, so callers
  // need just one null test.
  return std::dynamic_pointer_cast<Data::Target::repair_shipTask>(
      Data::Manager::Task::GetMain(Data::EModuleType::maintenance, Data::ETaskType::repair_ship));
}
bool FleetInfoAnyDestroyed() {
  auto ships = Data::Manager::Common::Ships();
  // No ship record counts as nothing destroyed. Otherwise one entry is enough: destroyed counts of
  // 0, 0 and 3 give true.
  if (!ships) return false;
  for (const auto& ship : ships->ship_list) {
    if (ship.destroyed > 0) return true;
  }
  return false;
}
}  // namespace

void UiFieldFleetInfoFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMaintenance), v(spriteMaintenanceButtonDefault), v(spriteMaintenanceButtonSpeedup);
}

void UiFieldFleetInfoFrame::Awake() {
  UiFrame::Awake();
  // The handlers hold a reference and test it before use, rather than relying on a bare this
  // pointer.
  Engine::Ref<UiFieldFleetInfoFrame> self(this);
  if (buttonMaintenance) {
    buttonMaintenance->onClick.Set([self] {
      if (self) self->OnClickMaintenance();
    });
  }
  const Engine::Ref<UiFrame> frame(this);
  // The three bindings cover what can change the button: VIP information, the ships and the
  // maintenance module. Their payloads are ignored, because the refresh reads the records itself.
  EventHandlerExtensions::BindEvent<Data::Target::VIPInformation>(frame, [self](const auto&) {
    if (self) self->UpdateVip();
  }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::ShipData>(frame, [self](const auto&) {
    if (self) self->UpdateByShipData();
  }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindModuleEvent(frame, Data::EModuleType::maintenance, [self](const auto&) {
    if (self) self->UpdateByMaintenanceModuleData();
  }, EventBind::OpenAndClose);
}

void UiFieldFleetInfoFrame::UpdateVip() { RefreshMaintenanceButton(); }
void UiFieldFleetInfoFrame::UpdateByShipData() { RefreshMaintenanceButton(); }
void UiFieldFleetInfoFrame::UpdateByMaintenanceModuleData() { RefreshMaintenanceButton(); }

void UiFieldFleetInfoFrame::OnOpen() {
  UiFrame::OnOpen();
  // Sets the button for the data as it stands at opening, ahead of any event.
  RefreshMaintenanceButton();
}

void UiFieldFleetInfoFrame::RefreshMaintenanceButton() {
  // A running repair has two effects: it keeps the button shown even when no ship counts as
  // destroyed, and it selects the speedup sprite.
  const bool repairing = FleetInfoRunningRepair() != nullptr;
  auto maintenance = Data::Manager::Module::GetUnique(Data::EModuleType::maintenance);
  namespace A = Data::Ability;
  const bool field = ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().IsGameModeField);
  // All conditions must hold: field mode, a constructed maintenance module, the active ability,
  // and something to do. The order matters for the module, whose null test guards IsConstructed.
  // With three destroyed ships and no repair the default sprite shows; with a repair running, the
  // speedup one; with neither, the button is hidden.
  const bool shown = field && maintenance && maintenance->IsConstructed() &&
                     Data::Manager::Ability::IsActivate(A::Key::maintenance_field_ui, A::Type::all, A::Target::none) &&
                     (repairing || FleetInfoAnyDestroyed());
  FieldMainSideFramesSetShown(buttonMaintenance, shown);
  // Exactly one of the two sprites is switched on, even while the button is hidden, so the right
  // one is in place when it appears.
  FieldMainSideFramesSetShown(spriteMaintenanceButtonDefault, !repairing);
  FieldMainSideFramesSetShown(spriteMaintenanceButtonSpeedup, repairing);
}

void UiFieldFleetInfoFrame::OnClickMaintenance() {
  // The data may have moved on since the button was drawn: decide anew.
  if (auto repair = FleetInfoRunningRepair()) {
    // The repair is tested before the destroyed ships, in line with the sprite: while one runs,
    // the click offers to shorten it, even if more ships are waiting.
    ZOV_CALL_SEAM(Scene::Lobby::LobbySeamsOf().OpenShortenTime, repair);
    return;
  }
  if (FleetInfoAnyDestroyed()) {
    auto maintenance = Data::Manager::Module::GetUnique(Data::EModuleType::maintenance);
    // The page is found by its registered name, so this file needs no header of the maintenance
    // screen. The string must match that class's FullName.
    auto page = Zov::UI_::FrameClassByName("Zov.Scene.Ui.Content.Module.Maintenance.UiMaintenanceRepair");
    // Opens only when both the page class and the module are found. The return below applies
    // either way, so a failed lookup does not end in the toast that says there is nothing to
    // repair.
    if (page && maintenance) Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf(maintenance));
    return;
  }
  // Reached when the repair has finished and no ship is destroyed any more, though the button was
  // still there to touch.
  Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextNothingToRepair));
}

// ---- right ----

void UiFieldMainRightFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetHomeNavigation);
}

void UiFieldMainRightFrame::OnOpen() {
  UiPageForZov::OnOpen();
  // The page does no sector test of its own, because the home navigation frame shows and hides its
  // own root.
  AnchorInto(OpenUiFrame<UiHomeNavigation>(false), widgetHomeNavigation);
}

// ---- bottom ----

void UiFieldMainBottomFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonReturn), v(labelReturn), v(widgetUiConditions);
}

void UiFieldMainBottomFrame::InitializePage() {
  UiPageForZov::InitializePage();
  FieldMainSideFramesSetShown(widgetUiConditions, false);
  // Text, click and event binding are set up once here; OnOpen handles what depends on the current
  // view.
  Extension::SetText(labelReturn, Zov::Extension::ToLocalize(kTextReturn));
  if (buttonReturn) {
    // The way home: the command closes, the camera's input resets and it glides to the station.
    buttonReturn->onClick.Set([] {
      // The same seam as the home navigation's button, so both ways home move the camera alike. It
      // is looked up at click time and may therefore be installed after this page is initialised.
      const auto& home = HomeNavigationSeams().moveToStation;
      if (Engine::SeamInstalled("HomeNavigationSeams().moveToStation", home)) home();
    });
  }
  EventHandlerExtensions::BindEvent<Data::Target::OnViewSectorChanged>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::OnViewSectorChanged>& view) { OnViewSectorChanged(view); },
      EventBind::OpenAndClose);
}

void UiFieldMainBottomFrame::OnOpen() {
  UiPageForZov::OnOpen();
  FieldMainSideFramesSetShown(widgetUiConditions, true);
  // Feeds the stored view through the event handler, so opening and later changes follow one rule.
  OnViewSectorChanged(Data::Manager::Field::ViewSector());
}

void UiFieldMainBottomFrame::OnClose() {
  FieldMainSideFramesSetShown(widgetUiConditions, false);
  UiPageForZov::OnClose();
}

void UiFieldMainBottomFrame::OnViewSectorChanged(const std::shared_ptr<Data::Target::OnViewSectorChanged>& view) {
  // The opposite of the bookmark and search buttons. With home 12, viewing sector 15 shows the
  // button; viewing 12, a negative sector or no record hides it.
  FieldMainSideFramesSetShown(buttonReturn, !IsViewingHomeSector(view));
}

// ---- home base ----

ToLobbySeamsT& ToLobbySeams() {
  // Created on first call, which lets the seam group below and the start-up code use it in any
  // order of static initialisation.
  static ToLobbySeamsT seams;
  return seams;
}

namespace {
// Names the struct's one seam for the group; a further seam in ToLobbySeamsT needs its own entry
// here.
void ListToLobbySeams(Engine::SeamGroup::Visitor& visitor) { ZOV_SEAM_MEMBER(visitor, ToLobbySeams(), goToLobby); }
const Engine::SeamGroup kToLobbySeamsGroup("Zov::Scene::Ui::Content::Field::Main::ToLobbySeams()", &ListToLobbySeams,
                                           sizeof(ToLobbySeamsT), sizeof(std::function<void()>));
}  // namespace

void UiToLobbyShortcut::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonLobby), v(labelLobby);
}

void UiToLobbyShortcut::Awake() {
  UiFrame::Awake();
  if (buttonLobby) buttonLobby->onClick.Set([this] { OnButtonLobby(); });
  // The label is set once in Awake, so it keeps the language in force at that moment.
  Extension::SetText(labelLobby, Zov::Extension::ToLocalize(kTextLobby));
}

void UiToLobbyShortcut::OnButtonLobby() {
  const auto& go = ToLobbySeams().goToLobby;
  // An empty std::function would throw when called, so an uninstalled seam leaves the click
  // without effect on the mode.
  if (Engine::SeamInstalled("ToLobbySeams().goToLobby", go)) go();
}

}  // namespace Zov::Scene::Ui::Content::Field::Main
