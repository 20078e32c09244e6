#pragma once
// The hint shown before a fleet is sent against a monster it is expected to
// struggle with: strengthen the captains or the ships through a shortcut
// group, or depart anyway. Every opening tells the server, whose answer is
// the number of times the hint has been shown (the dispatch page stops
// showing it past a configured count).
#include <cstdint>
#include <functional>

#include "ui/framework/popup_content.h"

class XUIButton;
class XUILabel;
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Field::Depart {

class UiPopupDepartPowerUp : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiPopupDepartPowerUp";
  static constexpr const char* kTriggerName = "UiPopupDepartPowerUp";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextDescription = 106506;
  static constexpr int32_t kTextCaptainTitle = 106507;
  static constexpr int32_t kTextShipTitle = 106508;
  static constexpr int32_t kTextDepartTitle = 106509;
  static constexpr int32_t kTextCaptainButton = 106510;
  static constexpr int32_t kTextShipButton = 106511;
  static constexpr int32_t kTextDepartButton = 101655;

  UiPopupDepartPowerUp() = default;
  UiPopupDepartPowerUp(const UiPopupDepartPowerUp&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<XUILabel> labelTitle;
  Engine::Ref<XUILabel> labelDescription;
  Engine::Ref<XUIButton> buttonShortcutCaptain;
  Engine::Ref<XUILabel> labelShortcutCaptainButton;
  Engine::Ref<XUILabel> labelShortcutCaptainTitle;
  Engine::Ref<XUIButton> buttonShortcutShip;
  Engine::Ref<XUILabel> labelShortcutShipButton;
  Engine::Ref<XUILabel> labelShortcutShipTitle;
  Engine::Ref<XUIButton> buttonDepart;
  Engine::Ref<XUILabel> labelDepartButton;
  Engine::Ref<XUILabel> labelDepartTitle;

  void InitializePage() override;
  // The departure the depart button runs, after the popup has closed; an
  // opening forgets it when it closes.
  void SetOnDepart(std::function<void()> onDepart);

  int32_t CaptainShortcutGroup() const { return _captainShortcutGroup; }
  int32_t ShipShortcutGroup() const { return _shipShortcutGroup; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickDepart();
  void OnClickShortcut(int32_t group);
  std::function<void()> _onClickDepart;
  int32_t _captainShortcutGroup = 0;
  int32_t _shipShortcutGroup = 0;
};

}  // namespace Zov::Scene::Ui::Content::Field::Depart
