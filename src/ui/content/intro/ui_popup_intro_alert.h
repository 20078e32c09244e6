#pragma once
// The intro's connection alert: a message with one button (retry, quit), or
// the message alone while the connection is checked again.
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets

namespace Zov::Scene::Intro {

class UiPopupIntroAlert : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Intro.UiPopupIntroAlert";

  UiPopupIntroAlert() = default;
  UiPopupIntroAlert(const UiPopupIntroAlert&) = default;

  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Button> button;
  Engine::Ref<Widgets::Label> labelButton;

  // Shows the button and both texts; the button's only handler closes the
  // popup, then runs the action (when one is given).
  void Alert(const std::string& message, const std::string& buttonText, std::function<void()> action);
  // Hides the button, drops its handlers and shows the message.
  void Desc(const std::string& message);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Intro
