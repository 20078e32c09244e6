/*
 * Puts an opener's title and message on two labels and declares both fields to the template system
 * under their own names.
 */
#include "ui/widgets/ui_popup_only_text_box.h"

#include "platform/engine/template.h"
#include "platform/widgets/label.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupOnlyTextBox>(UiPopupOnlyTextBox::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UiPopupOnlyTextBox::labelTitle)
      .Field("labelMessage", &UiPopupOnlyTextBox::labelMessage);
  return true;
}();
}  // namespace

void UiPopupOnlyTextBox::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(labelMessage);
}

// Both strings are shown as given, with no lookup by text id; a label that is not set is skipped.
void UiPopupOnlyTextBox::SetContent(const std::string& title, const std::string& message) {
  if (labelTitle) labelTitle->text(title);
  if (labelMessage) labelMessage->text(message);
}

}  // namespace Zov::Scene::Ui::Content::Popup
