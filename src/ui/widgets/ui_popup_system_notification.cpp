/*
 * Shows a success or failure notice and runs a one-time action when it is tapped. SetContent picks
 * the icon to show and the label to write, and SetOnClose stores the action. The tap handler set
 * in InitializePage takes the action out, runs it and then closes the popup, while OnClose drops
 * an action that was not run.
 */
#include "ui/widgets/ui_popup_system_notification.h"

#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupSystemNotification>(UiPopupSystemNotification::FullName)
      .Inherits<PopupContent>()
      .Field("buttonBg", &UiPopupSystemNotification::buttonBg)
      .Field("spriteFail", &UiPopupSystemNotification::spriteFail)
      .Field("labelSystemFail", &UiPopupSystemNotification::labelSystemFail)
      .Field("spriteSuccess", &UiPopupSystemNotification::spriteSuccess)
      .Field("labelSystemSuccess", &UiPopupSystemNotification::labelSystemSuccess);
  return true;
}();
}  // namespace

// Written out member by member because a defaulted copy would carry _onClose over as well.
UiPopupSystemNotification::UiPopupSystemNotification(const UiPopupSystemNotification& other)
    : PopupContent(other),
      buttonBg(other.buttonBg),
      spriteFail(other.spriteFail),
      labelSystemFail(other.labelSystemFail),
      spriteSuccess(other.spriteSuccess),
      labelSystemSuccess(other.labelSystemSuccess) {}

void UiPopupSystemNotification::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonBg);
  v(spriteFail);
  v(labelSystemFail);
  v(spriteSuccess);
  v(labelSystemSuccess);
}

void UiPopupSystemNotification::InitializePage() {
  PopupContent::InitializePage();
  if (buttonBg) {
    buttonBg->onClick.Set([this] {
      // The member is emptied before the call, so an action that closes this notice itself, or
      // leads to another tap, finds nothing to run twice. The notice is not yet closed by this tap
      // while the action runs.
      if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
      Close();
    });
  }
}

void UiPopupSystemNotification::OnClose() {
  _onClose = nullptr;
  PopupContent::OnClose();
}

Engine::Ref<UiPopupSystemNotification> UiPopupSystemNotification::SetContent(bool success, const std::string& text) {
  auto show = [](const Engine::Ref<Widgets::Sprite>& s, bool shown) {
    if (s) s->sceneObject()->SetActive(shown);
  };
  show(spriteFail, !success);
  show(spriteSuccess, success);
  // With `success` true, spriteFail is hidden, spriteSuccess is shown and only labelSystemSuccess
  // gets the text; labelSystemFail keeps what it had.
  const Engine::Ref<Widgets::Label>& label = success ? labelSystemSuccess : labelSystemFail;
  if (label) label->text(text);
  return Engine::Ref<UiPopupSystemNotification>(this);
}

Engine::Ref<UiPopupSystemNotification> UiPopupSystemNotification::SetOnClose(std::function<void()> on_close) {
  _onClose = std::move(on_close);
  return Engine::Ref<UiPopupSystemNotification>(this);
}

}  // namespace Zov::Scene::Ui::Content::Popup
