/*
 * Shows a one-action confirmation on the widgets its template supplies. InitializePage puts in
 * default texts and wires the close button; SetContent then replaces the title, message and button
 * text, adds the icon and amount, and binds the caller's action. SetContent has to come after
 * InitializePage, or the defaults overwrite the caller's texts.
 */
#include "ui/widgets/item_info/ui_popup_icon_count.h"

#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

#include "ui/framework/ui_extension_label.h"
namespace Zov::Scene::Ui::Content::Popup {

namespace {
// Only the side effect of this static initialiser counts: it ties each field name to its member.
// The value itself is just what makes the lambda run.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupIconCount>(UiPopupIconCount::FullName)
      .Inherits<PopupContent>()
      .Field("labelComment", &UiPopupIconCount::labelComment)
      .Field("spriteIcon", &UiPopupIconCount::spriteIcon)
      .Field("labelAmount", &UiPopupIconCount::labelAmount)
      .Field("buttonClose", &UiPopupIconCount::buttonClose)
      .Field("labelInfo", &UiPopupIconCount::labelInfo)
      .Field("buttonUse", &UiPopupIconCount::buttonUse)
      .Field("labelUse", &UiPopupIconCount::labelUse);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;
}  // namespace

void UiPopupIconCount::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelComment);
  v(spriteIcon);
  v(labelAmount);
  v(buttonClose);
  v(labelInfo);
  v(buttonUse);
  v(labelUse);
}

void UiPopupIconCount::InitializePage() {
  PopupContent::InitializePage();
  SetText(labelInfo, Zov::Extension::ToLocalize(kTextTitle));
  SetText(labelComment, Zov::Extension::ToLocalize(kTextComment));
  SetText(labelUse, Zov::Extension::ToLocalize(kTextUse));
  if (buttonClose) buttonClose->onClick.Set([this] { Close(); });
}

Engine::Ref<UiPopupIconCount> UiPopupIconCount::SetContent(const std::string& title, const std::string& message,
                                                           const std::string& iconName, const std::string& content,
                                                           const std::string& buttonString,
                                                           std::function<void()> onClick) {
  SetText(labelInfo, title);
  SetText(labelComment, message);
  // The icon and the amount get no default in InitializePage, so they are first set here.
  if (spriteIcon) spriteIcon->spriteName = iconName;
  SetText(labelAmount, content);
  SetText(labelUse, buttonString);
  if (buttonUse) {
    buttonUse->onClick.Set([this, onClick = std::move(onClick)] {
      // A copy: the action may set this popup again, replacing this handler.
      std::function<void()> action = onClick;
      // Closing comes first: an action that fills and opens this popup again would otherwise see
      // it closed straight afterwards. With an empty action the button simply closes.
      Close();
      if (action) action();
    });
  }
  return Engine::Ref<UiPopupIconCount>(this);
}

}  // namespace Zov::Scene::Ui::Content::Popup
