/*
 * Declares the popup's template fields, its localization keys and the three overrides that the
 * framework calls to set it up, open it and walk its references.
 */
#pragma once
// How many achievements the player has completed, with a way to the
// achievement page.
#include <cstdint>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupCommanderAchievement : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderAchievement";
  // These keys are looked up through localization; the first four fill labels in InitializePage,
  // while kTextAchievementPage is resolved only when the move button is clicked.
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextDescription = 103218;
  static constexpr int32_t kTextCompleteAchievement = 103216;
  static constexpr int32_t kTextMoveButton = 101854;
  static constexpr int32_t kTextAchievementPage = 100213;

  UiPopupCommanderAchievement() = default;
  UiPopupCommanderAchievement(const UiPopupCommanderAchievement&) = default;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Label> labelCompleteAchievement;
  // The one label whose text depends on player data, so OnOpen writes it instead of
  // InitializePage.
  Engine::Ref<Widgets::Label> labelCompleteCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMoveButton;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Commander
