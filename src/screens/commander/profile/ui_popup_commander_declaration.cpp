/*
 * Keeps the reason toggles and the reason text of a report form in step. InitializePage sets the
 * fixed texts and the handlers, and OnOpen writes the other commander's name and goes back to the
 * first reason. Every change of reason ends in OnReason, which stores it and then fills, locks or
 * frees the text field.
 */
#include "screens/commander/profile/ui_popup_commander_declaration.h"

#include <iterator>
#include <memory>
#include <string>

#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Declaration = UiPopupCommanderDeclaration;
using Zov::Extension::ToLocalize;

const bool kDeclarationTypes = [] {
  Engine::TemplateTypes::Register<Declaration>(Declaration::FullName)
      .Inherits<PopupContent>()
      .Field("labelPopupName", &Declaration::labelPopupName)
      .Field("buttonClose", &Declaration::buttonClose)
      .Field("labelUserName", &Declaration::labelUserName)
      .Field("inputReason", &Declaration::inputReason)
      .Field("togglegroupReason", &Declaration::togglegroupReason)
      .Field("labelToggleTitle", &Declaration::labelToggleTitle)
      .Field("buttonCancel", &Declaration::buttonCancel)
      .Field("labelCancelButton", &Declaration::labelCancelButton)
      .Field("buttonConfirm", &Declaration::buttonConfirm)
      .Field("labelConfirmButton", &Declaration::labelConfirmButton);
  return true;
}();

}  // namespace

void Declaration::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupName), v(buttonClose), v(labelUserName), v(inputReason), v(togglegroupReason);
  for (auto& l : labelToggleTitle) v(l);
  v(buttonCancel), v(labelCancelButton), v(buttonConfirm), v(labelConfirmButton);
}

void Declaration::InitializePage() {
  PopupContent::InitializePage();
  (void)kDeclarationTypes;
  Extension::SetLocalized(labelPopupName, kTextTitle);
  if (inputReason) inputReason->DefaultText(ToLocalize(kTextReasonPlaceholder));
  // Stops at the shorter of the two lists: with four text ids, a template with three labels gets
  // the first three, and a fifth label would keep the text it came with.
  for (size_t i = 0; i < labelToggleTitle.size() && i < std::size(REASON_STRING_ARRAY); ++i) {
    Extension::SetLocalized(labelToggleTitle[i], REASON_STRING_ARRAY[i]);
  }
  Engine::Ref<Declaration> self(this);
  if (togglegroupReason) {
    togglegroupReason->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnReason(index);
    });
  }
  auto close = [self] {
    if (self) self->Close();
  };
  if (buttonClose) buttonClose->onClick.Set(close);
  if (buttonCancel) buttonCancel->onClick.Set(close);
  // Reports are not sent by this client: the confirm takes the tap and does nothing.
  if (buttonConfirm) buttonConfirm->onClick.Set([] {});
  Extension::SetLocalized(labelCancelButton, kTextCancel);
  Extension::SetLocalized(labelConfirmButton, kTextConfirm);
}

void Declaration::OnOpen() {
  PopupContent::OnOpen();
  const auto other = Data::Manager::Commander::CommanderInfromationOther();
  // Without a loaded commander both names stay empty, and the label is blank instead of keeping an
  // earlier player's name.
  const std::string nickname = other ? other->Nickname : std::string();
  const std::string guild = other ? other->GuildShortName : std::string();
  // Both names are typed by players.
  const std::string shown = guild.empty() ? nickname : "[" + guild + "]" + nickname;
  // Guild "ABC" and nickname "Bob" give "[ABC]Bob", and without a guild just "Bob". Escaping comes
  // last, over the joined text, so markup typed into either name is covered.
  if (labelUserName) labelUserName->text(Widgets::EscapeMarkup(shown));
  if (togglegroupReason) {
    // Each opening starts again at the first reason. The second call runs the change handler for
    // it, so the text field is reset along with the toggle; without a toggle group OnReason is
    // called directly to the same end.
    togglegroupReason->Select(0, false);
    togglegroupReason->ExecuteOnToggleChange(0, true);
  } else {
    OnReason(0);
  }
}

void Declaration::OnReason(int index) {
  // The toggle index is cast straight to the enum, so toggles, enum values and REASON_STRING_ARRAY
  // must keep one order: index 2 is Slogan and is labelled with text 103443. The reason is stored
  // even when there is no text field.
  _reason = static_cast<DeclarationReason>(index);
  if (!inputReason) return;
  if (index == 0) {
    // Coming back to the first reason empties the field, so the fixed text does not stay behind as
    // if the player had typed it.
    inputReason->SetValue("", true);
    inputReason->enabled(true);
    return;
  }
  // The other reasons bring their own text, which the player cannot edit.
  inputReason->SetValue(ToLocalize(kTextFixedReason), true);
  inputReason->enabled(false);
}

}  // namespace Zov::Scene::Ui::Content::Commander
