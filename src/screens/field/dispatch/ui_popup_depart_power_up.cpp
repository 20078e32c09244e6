/*
 * Runs a popup that offers two shortcuts and a button to depart anyway. InitializePage reads the
 * shortcut groups, sets the texts and connects the buttons and the open and close events. The
 * owner hands over the departure with SetOnDepart; it is held until the depart button takes it or
 * a close drops it. Each button closes the popup first and does its own work afterwards.
 */
#include "screens/field/dispatch/ui_popup_depart_power_up.h"

#include <memory>
#include <utility>

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using PopupDepartPowerUpSelf = UiPopupDepartPowerUp;

// Ties each widget's name in the template to its member during static initialisation. A new widget
// has to be added here and in VisitReferences.
const bool kPowerUpTypes = [] {
  Engine::TemplateTypes::Register<PopupDepartPowerUpSelf>(PopupDepartPowerUpSelf::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &PopupDepartPowerUpSelf::buttonClose)
      .Field("labelTitle", &PopupDepartPowerUpSelf::labelTitle)
      .Field("labelDescription", &PopupDepartPowerUpSelf::labelDescription)
      .Field("buttonShortcutCaptain", &PopupDepartPowerUpSelf::buttonShortcutCaptain)
      .Field("labelShortcutCaptainButton", &PopupDepartPowerUpSelf::labelShortcutCaptainButton)
      .Field("labelShortcutCaptainTitle", &PopupDepartPowerUpSelf::labelShortcutCaptainTitle)
      .Field("buttonShortcutShip", &PopupDepartPowerUpSelf::buttonShortcutShip)
      .Field("labelShortcutShipButton", &PopupDepartPowerUpSelf::labelShortcutShipButton)
      .Field("labelShortcutShipTitle", &PopupDepartPowerUpSelf::labelShortcutShipTitle)
      .Field("buttonDepart", &PopupDepartPowerUpSelf::buttonDepart)
      .Field("labelDepartButton", &PopupDepartPowerUpSelf::labelDepartButton)
      .Field("labelDepartTitle", &PopupDepartPowerUpSelf::labelDepartTitle);
  return true;
}();

// A label the template does not provide is skipped.
void Text(const Engine::Ref<XUILabel>& label, int32_t id) {
  if (label) label->SetByTableKey(id);
}

}  // namespace

void PopupDepartPowerUpSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  // The list holds addresses so that the visitor gets the members themselves; a list of references
  // by value would hand it temporary copies.
  for (auto* label : {&labelTitle, &labelDescription, &labelShortcutCaptainButton, &labelShortcutCaptainTitle,
                      &labelShortcutShipButton, &labelShortcutShipTitle, &labelDepartButton, &labelDepartTitle}) {
    v(*label);
  }
  for (auto* button : {&buttonShortcutCaptain, &buttonShortcutShip, &buttonDepart}) v(*button);
}

// Meant to run once per popup: the open and close listeners are added, not replaced, so a second
// run would send the request and report the trigger twice per opening.
void PopupDepartPowerUpSelf::InitializePage() {
  PopupContent::InitializePage();
  // A missing setting reads as 0: that button then only closes the popup.
  _captainShortcutGroup = Table::Manager::game_config.GetInt("DEPART_POWERUP_POPUP_MOVE_SHORTCUT1");
  _shipShortcutGroup = Table::Manager::game_config.GetInt("DEPART_POWERUP_POPUP_MOVE_SHORTCUT2");
  Text(labelTitle, kTextTitle);
  Text(labelDescription, kTextDescription);
  Text(labelShortcutCaptainTitle, kTextCaptainTitle);
  Text(labelShortcutShipTitle, kTextShipTitle);
  Text(labelDepartTitle, kTextDepartTitle);
  Text(labelShortcutCaptainButton, kTextCaptainButton);
  Text(labelShortcutShipButton, kTextShipButton);
  Text(labelDepartButton, kTextDepartButton);

  Engine::Ref<PopupDepartPowerUpSelf> self(this);
  OnOpenEvent.AddListener([] {
    namespace Protocol = Zov::Net::Web::Protocol;
    // The answer's count is stored by the call's own success handler.
    auto call = std::make_shared<Protocol::UpdateDepartPowerUpPopupCount>(0);
    // Sent at each opening, whichever button is pressed later.
    Zov::Net::Web::Manager::Send(call, Zov::Scene::Ui::LockType::Delayed);
    ReportTriggerUI(kTriggerName, true);
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    // Every close drops the stored departure, so a later opening cannot run one left from an
    // earlier use. The owner has to set it again each time.
    self->_onClickDepart = nullptr;
    ReportTriggerUI(kTriggerName, false);
  });
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  if (buttonDepart) {
    buttonDepart->SetEvent([self] {
      if (self) self->OnClickDepart();
    });
  }
  if (buttonShortcutCaptain) {
    buttonShortcutCaptain->SetEvent([self] {
      // The group is read when the button is pressed, not when the event is connected.
      if (self) self->OnClickShortcut(self->_captainShortcutGroup);
    });
  }
  if (buttonShortcutShip) {
    buttonShortcutShip->SetEvent([self] {
      if (self) self->OnClickShortcut(self->_shipShortcutGroup);
    });
  }
}

// Replaces any departure set before. An empty function is allowed: the depart button then only
// closes the popup.
void PopupDepartPowerUpSelf::SetOnDepart(std::function<void()> onDepart) { _onClickDepart = std::move(onDepart); }

void PopupDepartPowerUpSelf::OnClickDepart() {
  // Taken first: the close forgets the stored one, and the departure runs
  // once the popup is gone.
  auto depart = std::move(_onClickDepart);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  _onClickDepart = nullptr;
  Close();
  if (depart) depart();
}

// The group arrives by value, so it is still valid after the close. A shortcut never runs the
// departure, which the close has already dropped.
void PopupDepartPowerUpSelf::OnClickShortcut(int32_t group) {
  Close();
  if (group != 0) RunShortcutGroup(group);
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart
