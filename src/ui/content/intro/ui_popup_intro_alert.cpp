/*
 * Switches one popup between a question with a button and a bare message. Alert activates the
 * popup and its button, fills both texts and installs a click handler; Desc hides the button and
 * clears that handler. Either may follow the other on the same popup, so each sets the button's
 * state itself.
 */
#include "ui/content/intro/ui_popup_intro_alert.h"

#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Intro {

namespace {
const bool kIntroAlertTypes = [] {
  Engine::TemplateTypes::Register<UiPopupIntroAlert>(UiPopupIntroAlert::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelDesc", &UiPopupIntroAlert::labelDesc)
      .Field("button", &UiPopupIntroAlert::button)
      .Field("labelButton", &UiPopupIntroAlert::labelButton);
  return true;
}();
}  // namespace

void UiPopupIntroAlert::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelDesc), v(button), v(labelButton);
}

void UiPopupIntroAlert::Alert(const std::string& message, const std::string& buttonText, std::function<void()> action) {
  sceneObject()->SetActive(true);
  if (button) button->sceneObject()->SetActive(true);
  Zov::Scene::Ui::Extension::SetText(labelDesc, message);
  Zov::Scene::Ui::Extension::SetText(labelButton, buttonText);
  Engine::Ref<UiPopupIntroAlert> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(button, [self, action = std::move(action)] {
    // When the popup is gone the click does nothing at all: the action is not run either.
    if (!self) return;
    // The action may open the next alert on this popup: it runs after the
    // close, with its own copy.
    auto run = action;
    self->Close();
    if (run) run();
  });
}

void UiPopupIntroAlert::Desc(const std::string& message) {
  sceneObject()->SetActive(true);
  if (button) {
    button->sceneObject()->SetActive(false);
    // Clearing the handler also keeps an earlier Alert's action from being reached while only the
    // message shows.
    Zov::Scene::Ui::Extension::ClearClickEvent(button);
  }
  Zov::Scene::Ui::Extension::SetText(labelDesc, message);
}

}  // namespace Zov::Scene::Intro
