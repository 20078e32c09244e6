#pragma once
// A captain's six statistics and, for an acquired captain, what command,
// speed, attack and defence do in numbers.
#include <cstdint>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets
namespace Zov::Data::Target::DataHero {
class Hero;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainStatus : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainStatus";
  static constexpr int32_t kTextName = 102434;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextSpeedUnit = 100111;
  // The rows, in order: command, speed, attack, defence, charisma, development.
  enum Row : size_t { CMD = 0, SPD = 1, ATK = 2, DEF = 3, CHA = 4, DEV = 5 };

  UiPopupCaptainStatus() = default;
  UiPopupCaptainStatus(const UiPopupCaptainStatus&) = default;

  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  std::vector<Engine::Ref<Widgets::Label>> labelTitle;
  std::vector<Engine::Ref<Widgets::Label>> labelValue;
  std::vector<Engine::Ref<Widgets::Label>> labelDescription;
  std::vector<Engine::Ref<Widgets::Label>> labelDescriptionValue;

  void InitializePage() override;
  // No captain shows zeros and no descriptions.
  void SetContent(const Data::Target::DataHero::Hero* hero);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
