#pragma once
// A large message with a title, a text body and two buttons, each with an
// optional action; either button closes the popup after its action. It gives
// no answer of its own: every way of closing it ends with Closed.
#include <functional>
#include <optional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupBigMessage : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupBigMessage";
  static constexpr int32_t kTextLeft = 101654;
  static constexpr int32_t kTextRight = 101656;

  UiPopupBigMessage() = default;
  UiPopupBigMessage(const UiPopupBigMessage&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelContent;
  Engine::Ref<Widgets::Button> buttonLeft;
  Engine::Ref<Widgets::Label> labelLeftButton;
  Engine::Ref<Widgets::Button> buttonRight;
  Engine::Ref<Widgets::Label> labelRightButton;

  // A button label left out (none) reads its default text; an empty one
  // stays empty. The right action comes before the left one.
  Engine::Ref<UiPopupBigMessage> SetContent(const std::string& title, const std::string& desc,
                                            const std::optional<std::string>& left,
                                            const std::optional<std::string>& right,
                                            std::function<void()> rightButton, std::function<void()> leftButton);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
