#pragma once
// A success or failure notice with its icon; a tap anywhere on it closes it
// and runs its close action once.
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupSystemNotification : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSystemNotification";

  UiPopupSystemNotification() = default;
  // A clone has no close action.
  UiPopupSystemNotification(const UiPopupSystemNotification& other);

  Engine::Ref<Widgets::Button> buttonBg;
  Engine::Ref<Widgets::Sprite> spriteFail;
  Engine::Ref<Widgets::Label> labelSystemFail;
  Engine::Ref<Widgets::Sprite> spriteSuccess;
  Engine::Ref<Widgets::Label> labelSystemSuccess;

  Engine::Ref<UiPopupSystemNotification> SetContent(bool success, const std::string& text);
  // Run by the next tap on the notice, then forgotten; closing it another
  // way does not run it.
  Engine::Ref<UiPopupSystemNotification> SetOnClose(std::function<void()> on_close);

  void InitializePage() override;
  // Closed any way but by its tap (its opener, a close of every popup), the
  // notice drops its close action: the next opening starts without one.
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::function<void()> _onClose;
};

}  // namespace Zov::Scene::Ui::Content::Popup
