#pragma once
// A title and a message with no button: the back key does not close it,
// only its opener can.
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupOnlyTextBox : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupOnlyTextBox";

  UiPopupOnlyTextBox() = default;
  UiPopupOnlyTextBox(const UiPopupOnlyTextBox&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelMessage;

  void SetContent(const std::string& title, const std::string& message);
  // Takes the back key and does nothing.
  bool Back() override { return true; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
