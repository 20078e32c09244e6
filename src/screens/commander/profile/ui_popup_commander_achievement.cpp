/*
 * Fills a popup with localized texts and the number of completed achievements, and wires its two
 * buttons. The template fields are registered at static initialization, InitializePage then sets
 * the fixed texts and click handlers, and OnOpen writes the count. The move button closes the
 * popup and opens the achievement page through its class name.
 */
#include "screens/commander/profile/ui_popup_commander_achievement.h"

#include "data/store/categories/achievement.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using AchievementPopup = UiPopupCommanderAchievement;

// The achievement page belongs to another area: it is opened by its class name.
constexpr const char* kAchievementPageClass = "Zov.Scene.Ui.Content.Achievement.UiAchievement";

// The initializer runs before any popup exists and ties each template field name to its member. A
// new template field needs an entry here and in VisitReferences.
const bool kAchievementPopupTypes = [] {
  Engine::TemplateTypes::Register<AchievementPopup>(AchievementPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelPopupName", &AchievementPopup::labelPopupName)
      .Field("buttonClose", &AchievementPopup::buttonClose)
      .Field("labelDescription", &AchievementPopup::labelDescription)
      .Field("labelCompleteAchievement", &AchievementPopup::labelCompleteAchievement)
      .Field("labelCompleteCount", &AchievementPopup::labelCompleteCount)
      .Field("buttonMove", &AchievementPopup::buttonMove)
      .Field("labelMoveButton", &AchievementPopup::labelMoveButton);
  return true;
}();

}  // namespace

void AchievementPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupName), v(buttonClose), v(labelDescription), v(labelCompleteAchievement), v(labelCompleteCount),
      v(buttonMove), v(labelMoveButton);
}

void AchievementPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kAchievementPopupTypes;
  Extension::SetLocalized(labelPopupName, kTextTitle);
  Extension::SetLocalized(labelDescription, kTextDescription);
  Extension::SetLocalized(labelCompleteAchievement, kTextCompleteAchievement);
  Extension::SetLocalized(labelMoveButton, kTextMoveButton);
  Engine::Ref<AchievementPopup> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (buttonMove) {
    buttonMove->onClick.Set([self] {
      if (self) self->Close();
      // An unknown class name gives no type, so the popup closes and no page opens. The page's
      // localized title text travels along as content data.
      if (auto type = UI_::FrameClassByName(kAchievementPageClass)) {
        UI_::OpenContent(*type, UI_::ContentDataOf(Zov::Extension::ToLocalize(kTextAchievementPage)));
      }
    });
  }
}

void AchievementPopup::OnOpen() {
  PopupContent::OnOpen();
  // Read here and not in InitializePage, so every opening takes the current count from the store.
  Extension::SetCount(labelCompleteCount, Data::Manager::Achievement::CompleteAchievementCount(), 1);
}

}  // namespace Zov::Scene::Ui::Content::Commander
