/*
 * Registers the popup as a PopupContent template type during static initialisation, and keeps the
 * last message id handed to it.
 */
#include "ui/content/event/dark_zone/ui_popup_dark_zone_result.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupDarkZoneResult>(UiPopupDarkZoneResult::FullName).Inherits<PopupContent>();
  return true;
}();
}  // namespace

// Naming kTypes only marks it as used; the registration runs without any destructor call.
UiPopupDarkZoneResult::~UiPopupDarkZoneResult() { (void)kTypes; }

void UiPopupDarkZoneResult::SetData(const std::string& messageId) { _messageId = messageId; }

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
