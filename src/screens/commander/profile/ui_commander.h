#pragma once
// The player's own commander page: illustration, experience and action-point
// bars with their add buttons and charge countdown, attack power, slogan,
// nation flag, the six equipment slots and the nuclear and battery slots, and
// the ways on to the detail page, the achievements and the options. It shows
// only what the data store holds and redraws on its change callbacks; every
// change the player makes is a web call whose answer updates the store.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
class ElementProgressBarLong;
}  // namespace DevKit_::ProgressBar_
namespace Zov::Data::Target {
class AchievementList;
class CommanderActionPoint;
class CommanderInformation;
class ForceValue;
class Inventory;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiCondition;
class UiReddot;
class UIModelItemILust;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Commander {

class UiCommander : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommander";
  static constexpr int32_t kTextEnergy = 102192;
  static constexpr int32_t kTextAttackPower = 101925;
  static constexpr int32_t kTextDetailInfo = 103027;
  static constexpr int32_t kTextAchievement = 100213;
  static constexpr int32_t kTextOption = 100498;
  static constexpr int32_t kTextExperienceItems = 103170;
  static constexpr int32_t kTextCannotAddExperience = 100928;
  static constexpr int32_t kTextNationChange = 103192;
  static constexpr int32_t kTextDetailTitle = 103193;
  static constexpr int32_t kCommanderExperienceCode = 1312;

  UiCommander();
  UiCommander(const UiCommander& other);
  ~UiCommander() override;

  Engine::Ref<Widgets::TextureWidget> textureCommanderIlust;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleEquipView;
  Engine::Ref<Widgets::Widget> widgetCommanderInfoRoot;
  Engine::Ref<Widgets::Label> labelExperienceTitle;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbarExperience;
  Engine::Ref<Widgets::Label> labelExperienceValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExperienceAdd;
  Engine::Ref<UiReddot> reddotExperience;
  Engine::Ref<Widgets::Label> labelEnergyTitle;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarEnergy;
  Engine::Ref<Widgets::Label> labelEnergyValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEnergyAdd;
  Engine::Ref<Widgets::Label> labelAttackPowerTitle;
  Engine::Ref<Widgets::Label> labelAttackPowerValue;
  Engine::Ref<Widgets::Table> tableAttackPower;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAttackPower;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEdit1;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEdit2;
  Engine::Ref<Widgets::Label> labelProfileText;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLocality;
  Engine::Ref<Widgets::Sprite> spriteLocality;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDetailInfo;
  Engine::Ref<Widgets::Label> labelDetailInfoButton1;
  Engine::Ref<Widgets::Label> labelDetailInfoButton2;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAchievement;
  Engine::Ref<Widgets::Label> labelAchievement1;
  Engine::Ref<Widgets::Label> labelAchievement2;
  Engine::Ref<UiReddot> reddotAchievement;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOption;
  Engine::Ref<Widgets::Label> labelOptionButton1;
  Engine::Ref<Widgets::Label> labelOptionButton2;
  Engine::Ref<UiReddot> reddotOption;
  Engine::Ref<Widgets::Widget> widgetPivotNuclear;
  Engine::Ref<Widgets::Widget> widgetPivotBattery;
  Engine::Ref<Widgets::Widget> widgetUiConditions;
  Engine::Ref<UiCondition> uiframeConditionWeapon;
  Engine::Ref<UiCondition> uiframeConditionArmor;
  Engine::Ref<UiCondition> uiframeConditionGlove;
  Engine::Ref<UiCondition> uiframeConditionHelmet;
  Engine::Ref<UiCondition> uiframeConditionPants;
  Engine::Ref<UiCondition> uiframeConditionAccesory;
  float _ilustOrthCameraOrthographicSize = 1.0f;

  void UpdateByCommanderInformation(const std::shared_ptr<Data::Target::CommanderInformation>& target);
  void UpdateByCommanderActionPoint(const std::shared_ptr<Data::Target::CommanderActionPoint>& target);
  void UpdateByAchievement(const std::shared_ptr<Data::Target::AchievementList>& target);
  void UpdateForceValue(const std::shared_ptr<Data::Target::ForceValue>& target);
  void UpdateByInventory(const std::shared_ptr<Data::Target::Inventory>& target);
  void RefreshReddotExperience();
  void RefreshCommanderIlust(const std::string& character);
  void ReleaseCommanderIlust();
  void ResizeCommanderIlust();
  void OnClickEditSlogan();
  // Called by name when the content shell's right-top (nickname) button is tapped.
  void OnClickContentPageRightTopButton();

  // The illustration model the page holds now; none between release and refresh.
  Engine::Ref<UIModelItemILust> CommanderIlust() const { return _commanderIlustModel; }
  // Whether the action-point countdown is running.
  bool IsCountingDown() const { return static_cast<bool>(_disposableActionPoint); }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnOpenPage();
  void OnClosePage();
  void OnClickExperienceAdd();
  void OnClickEnergyAdd();
  void OnClickLocality();
  void WriteActionPoint(const std::string& remain);

  Engine::Ref<UIModelItemILust> _commanderIlustModel;
  Rx::Disposable _disposableActionPoint;
};

}  // namespace Zov::Scene::Ui::Content::Commander
