#pragma once
// The sector achievement missions just cleared, one notice after another:
// each appears with its mission's icon and message; the last offers the way
// to the sector achievement page. The back key cannot skip them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/state/progress/mission_targets.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}
namespace Zov::Table {
struct mission_sector_achievementTableItem;
}

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

// The eight icon sprites of a sector achievement mission: exactly the one of
// the row's ICON_TYPE shows its icon.
struct SectorAchievementIcons {
  Engine::Ref<Widgets::Sprite> spriteIconPlanet, spriteIconNpc, spriteIconPlanetResource, spriteIconEquipSet,
      spriteIconNucleus, spriteIconRoycloud, spriteIconCaptain, spriteIconGuildBuilding;
};
// `bigCommander` draws a commander from the big atlas.
void SetSectorAchievementIcon(const SectorAchievementIcons& icons, const Zov::Table::mission_sector_achievementTableItem* row,
                              bool bigCommander);

class UiPopupSectorAchievementMissionClear : public Zov::Scene::Ui::PopupContent, public SectorAchievementIcons {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.SectorAchievement.UiPopupSectorAchievementMissionClear";
  static constexpr const char* kStateAppear = "ui_page_sector_achievement_missions_complete_01";
  static constexpr const char* kStateShown = "ui_page_sector_achievement_missions_complete_02";
  UiPopupSectorAchievementMissionClear() = default;
  UiPopupSectorAchievementMissionClear(const UiPopupSectorAchievementMissionClear& other);

  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Label> labelComplete, labelMissionName, labelDescription, labelMoveButton, labelConfirmButton;
  Engine::Ref<Widgets::Grid> gridButtons;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove, buttonConfirm;

  UiPopupSectorAchievementMissionClear& SetData(
      const std::vector<Zov::Data::Target::SectorAchievementPopupInformation>& informations);
  // The ordered queue hands over the notices it announced as a JSON list of
  // the server's popup records; bare comma-separated mission ids give
  // notices without parameters.
  void SetQueueContent(std::string content);
  void MoveNextMission();
  void CloseThis();
  bool Back() override;
  bool isCompleteAppearAnimation() const;
  size_t CurrentIndex() const { return _currentIndex; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Zov::Data::Target::SectorAchievementPopupInformation> _popupInformations;
  size_t _currentIndex = 0;
  bool _isAbleClose = false;
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> _effectAnimation;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
