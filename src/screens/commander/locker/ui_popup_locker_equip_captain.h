#pragma once
// The locker's popup for one piece of captain equipment: the piece at its
// grade with its name, level and skills, the captain who wears it, and the
// set it belongs to with the set's bonuses by number of pieces; it mounts
// the piece on a captain or moves it, takes it off and decomposes it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiCaptain;
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Locker::Popup {

class UiPopupLockerEquipCaptain : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.Popup.UiPopupLockerEquipCaptain";
  static constexpr int32_t kTextWorn = 100184;
  static constexpr int32_t kTextDecompose = 100189;
  static constexpr int32_t kTextMount = 101665;
  static constexpr int32_t kTextRelease = 101743;
  static constexpr int32_t kTextChange = 101879;
  static constexpr int32_t kTextPieces = 105037;
  static constexpr int32_t kTextReleased = 100638;
  static constexpr const char* kMountPopup = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainMountEquip";

  UiPopupLockerEquipCaptain() = default;
  UiPopupLockerEquipCaptain(const UiPopupLockerEquipCaptain&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  std::vector<Engine::Ref<UiReddot>> reddot;
  Engine::Ref<UiCaptain> captainEquip;
  Engine::Ref<Widgets::Label> labelEquipName;
  Engine::Ref<Widgets::Label> labelEquipLevel;
  Engine::Ref<Widgets::Label> labelEquipState;
  Engine::Ref<UiItem> itemEquip;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkill;
  std::vector<Engine::Ref<Widgets::Label>> labelDetail;
  std::vector<Engine::Ref<Widgets::Label>> labelValue;
  std::vector<Engine::Ref<Widgets::Widget>> widgetParts;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsEffectValue;
  std::vector<Engine::Ref<Widgets::Label>> labelPartsTitle;
  Engine::Ref<Widgets::Label> labelSetNeedLevel;
  Engine::Ref<Widgets::Label> labelSetName;
  Engine::Ref<Widgets::Label> labelSetDescription;
  Engine::Ref<Widgets::Sprite> spriteSetIcon;
  Engine::Ref<Widgets::Widget> widgetTwoButton;
  std::vector<Engine::Ref<Widgets::Button>> buttonDecompose;
  std::vector<Engine::Ref<Widgets::Label>> labelDecomposeButton;
  Engine::Ref<Widgets::Button> buttonMount;
  Engine::Ref<Widgets::Label> labelMountButton;
  Engine::Ref<Widgets::Widget> widgetThreeButton;
  Engine::Ref<Widgets::Button> buttonRelease;
  Engine::Ref<Widgets::Label> labelReleaseButton;
  Engine::Ref<Widgets::Button> buttonChange;
  Engine::Ref<Widgets::Label> labelChangeButton;

  void InitializePage() override;
  // Stores the piece's id and refreshes.
  UiPopupLockerEquipCaptain& SetEquip(const std::string& equipItemId);
  void Refresh();
  const std::string& EquipItemId() const { return _equipItemId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickMount();
  void OnClickRelease();

  std::string _equipItemId;
};

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
