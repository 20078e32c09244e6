#pragma once
// The supply ship popup: what the next delivery holds, the countdown to it,
// the buttons that take it when it is due, and the premium period: while it
// lasts the premium reward is lit and the normal one greyed, after it the
// reverse, with a banner that leads to the permissions or the bank.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

class XUIGrayScaler;
class XUILabel;
namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class ModuleData;
class SupplyShipData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Module::SupplyShip {

class UiPopupSupplyShip : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.SupplyShip.UiPopupSupplyShip";
  static constexpr const char* kSpriteWaiting = "btn_middle_new_05";
  static constexpr const char* kSpriteReady = "btn_middle_new_01";
  UiPopupSupplyShip();
  UiPopupSupplyShip(const UiPopupSupplyShip& other);
  ~UiPopupSupplyShip() override;

  Engine::Ref<Widgets::Widget> widgetRewardNormal;
  std::vector<Engine::Ref<Widgets::Widget>> widgetItem;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteItemIconGrade, spriteItemIcon;
  std::vector<Engine::Ref<Widgets::Label>> labelRandombox;
  Engine::Ref<Widgets::Widget> widgetItemPremium;
  Engine::Ref<Widgets::Sprite> spriteItemIconAll1, spriteItemIconAll2, spriteItemIconAll1Grade, spriteItemIconAll2Grade;
  Engine::Ref<Widgets::Widget> widgetFxItemIconAll1Grade, widgetFxItemIconAll2Grade;
  Engine::Ref<Widgets::Label> labelRandomall;
  Engine::Ref<Widgets::Widget> widgetRewardFirst;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonGetRewarded;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteGetRewardedButton;
  std::vector<Engine::Ref<Widgets::Label>> labelGetRewardedButton;
  std::vector<Engine::Ref<Widgets::Widget>> widgetBtnEffect;
  Engine::Ref<Widgets::Widget> widgetBenner01, widgetBenner02;
  Engine::Ref<Widgets::Button> buttonPermissions, buttonBank;

  void SetContents(const std::shared_ptr<Zov::Data::Target::SupplyShipData>& data);
  // The module's data as the opener hands it over.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void OnSupplyShipUpdate(const std::shared_ptr<Zov::Data::Target::ModuleData>& data);
  void OnWaitTimeEnd();
  void UpdateBanner(bool premiumOver);
  // The grade frame's sprite: "Bg_icontier_" and the grade in two digits at least.
  static std::string GradeFrameName(int32_t grade);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickGetReward();
  void OnClickBanner(const char* node, int32_t value);
  std::vector<Engine::Ref<XUILabel>> _xUiLabelGetRewardedButtons;
  std::vector<Engine::Ref<XUIGrayScaler>> _grayScaleItems;
  Engine::Ref<XUIGrayScaler> _grayScaleItemPremium;
  Rx::Disposable _cancelablePremiumTimer;
  std::string _moduleId;
};

}  // namespace Zov::Scene::Ui::Content::Module::SupplyShip
