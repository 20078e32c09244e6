/*
 * Fills a two-button message and wires its buttons in two steps: InitializePage adds the close
 * button's handler, while SetContent binds the left and right buttons along with the texts. The
 * opener's actions live only inside those click handlers; the class keeps no copy in a field.
 */
#include "ui/widgets/ui_popup_big_message.h"

#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
// Set during static initialisation: the lambda registers the type as a side effect, and the bool
// only gives it something to initialise.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupBigMessage>(UiPopupBigMessage::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UiPopupBigMessage::labelTitle)
      .Field("buttonClose", &UiPopupBigMessage::buttonClose)
      .Field("labelContent", &UiPopupBigMessage::labelContent)
      .Field("buttonLeft", &UiPopupBigMessage::buttonLeft)
      .Field("labelLeftButton", &UiPopupBigMessage::labelLeftButton)
      .Field("buttonRight", &UiPopupBigMessage::buttonRight)
      .Field("labelRightButton", &UiPopupBigMessage::labelRightButton);
  return true;
}();
}  // namespace

void UiPopupBigMessage::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(labelContent);
  v(buttonLeft);
  v(labelLeftButton);
  v(buttonRight);
  v(labelRightButton);
}

void UiPopupBigMessage::InitializePage() {
  PopupContent::InitializePage();
  // Added beside the template's own handlers.
  if (buttonClose) buttonClose->onClick.Add([this] { Close(); });
}

// Can be called again with new content: Set replaces the earlier click handler, so an old action
// does not run beside the new one. Returns the popup itself for chaining.
Engine::Ref<UiPopupBigMessage> UiPopupBigMessage::SetContent(const std::string& title, const std::string& desc,
                                                             const std::optional<std::string>& left,
                                                             const std::optional<std::string>& right,
                                                             std::function<void()> rightButton,
                                                             std::function<void()> leftButton) {
  if (buttonLeft) {
    buttonLeft->onClick.Set([this, leftButton] {
      // The action runs while the popup is still open; an empty one is skipped and the press just
      // closes.
      if (leftButton) leftButton();
      Close();
    });
  }
  if (buttonRight) {
    buttonRight->onClick.Set([this, rightButton] {
      if (rightButton) rightButton();
      Close();
    });
  }
  if (labelTitle) labelTitle->text(title);
  if (labelContent) labelContent->text(desc);
  if (labelLeftButton) labelLeftButton->text(left ? *left : Zov::Extension::ToLocalize(kTextLeft));
  if (labelRightButton) labelRightButton->text(right ? *right : Zov::Extension::ToLocalize(kTextRight));
  return Engine::Ref<UiPopupBigMessage>(this);
}

}  // namespace Zov::Scene::Ui::Content::Popup
