/*
 * Runs the field screen's side frames: the right one opens the home navigation inside its anchor,
 * the bottom one offers a return button while another sector is viewed, and a separate shortcut
 * leads to the lobby. The bottom frame takes the viewed sector from change events and, on opening,
 * from the stored record. Actions that belong to other parts of the program are reached through
 * seams, which are functions installed from outside and checked before each call.
 */
#include "ui/field/main/ui_field_main_side_frames.h"

#include "data/state/base/field_targets.h"
#include "data/store/categories/field.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/field/main/ui_field_main_buttons.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Field::Main {

namespace {
// Takes the registered string from the member's own name, so the two cannot differ.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kTypes = [] {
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

// Takes the common component type, so widgets and buttons both fit; an empty reference is ignored.
void FieldMainSideFramesSetShown(const Engine::Ref<Engine::Component>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Fits the opened frame's widget into its anchor on all four sides.
void AnchorInto(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame, const Engine::Ref<Widgets::Widget>& anchor) {
  // Either side may be missing, and the opened frame then keeps its own placement.
  if (!frame || !anchor) return;
  if (auto widget = frame->sceneObject()->GetComponent<Widgets::Widget>()) widget->SetAnchor(anchor->transform(), 0, 0, 0, 0);
}
}  // namespace

// ---- right ----

void UiFieldMainRightFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetHomeNavigation);
}

void UiFieldMainRightFrame::OnOpen() {
  UiPageForZov::OnOpen();
  AnchorInto(OpenUiFrame<UiHomeNavigation>(false), widgetHomeNavigation);
}

// ---- bottom ----

void UiFieldMainBottomFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonReturn), v(labelReturn), v(widgetUiConditions);
}

void UiFieldMainBottomFrame::InitializePage() {
  UiPageForZov::InitializePage();
  // Hidden until OnOpen shows it, and hidden again in OnClose before the base class closes.
  FieldMainSideFramesSetShown(widgetUiConditions, false);
  Extension::SetText(labelReturn, Zov::Extension::ToLocalize(kTextReturn));
  if (buttonReturn) {
    // The way home: the command closes, the camera's input resets and it glides to the station.
    buttonReturn->onClick.Set([] {
      // The seam is read at the click, not when the handler is set, so a function installed after
      // this page was initialised is still found.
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
  // An event reports only a change, so the current record is applied here to give the button its
  // right state from the start.
  OnViewSectorChanged(Data::Manager::Field::ViewSector());
}

void UiFieldMainBottomFrame::OnClose() {
  FieldMainSideFramesSetShown(widgetUiConditions, false);
  UiPageForZov::OnClose();
}

void UiFieldMainBottomFrame::OnViewSectorChanged(const std::shared_ptr<Data::Target::OnViewSectorChanged>& view) {
  // Viewing the home sector hides the button, as there is nowhere to return to.
  FieldMainSideFramesSetShown(buttonReturn, !IsViewingHomeSector(view));
}

// ---- home base ----

ToLobbySeamsT& ToLobbySeams() {
  // Built on the first call, so other static initialisers can use it whatever order the files
  // start in.
  static ToLobbySeamsT seams;
  return seams;
}

namespace {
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
  Extension::SetText(labelLobby, Zov::Extension::ToLocalize(kTextLobby));
}

void UiToLobbyShortcut::OnButtonLobby() {
  const auto& go = ToLobbySeams().goToLobby;
  // Calling an empty std::function throws, so the seam is tested before it is called.
  if (Engine::SeamInstalled("ToLobbySeams().goToLobby", go)) go();
}

}  // namespace Zov::Scene::Ui::Content::Field::Main
