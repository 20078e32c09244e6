#pragma once
// The HUD's supply-ship banner: two buttons in a carousel, one to the supply
// ship on the home base and one to the promotion popup. While the ship is
// away the banner turns between them every "PROMOTION_POPUP_ICON_CHANGE_TIME"
// seconds and counts the ship's return down on the supply button; back with
// a reward waiting, it holds on the supply button with a red dot (reported
// to the top-right menu); while the ship is not open yet it holds on the
// promotion button.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/hud/mainframe/ui_main_frame_table_item.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class Widget;
class Sprite;
class Label;
class Button;
class Table;
class CenterOnChild;
}  // namespace Widgets
namespace Zov::Data::Target {
class SupplyShipData;
class ModuleData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::MainFrame {

class BannerCarousel;

class UiSupplyShipBannerFrame : public Vantel::Framework::UI::UiFrame, public IUiMainFrameTableItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiSupplyShipBannerFrame";
  static constexpr const char* kPeriodKey = "PROMOTION_POPUP_ICON_CHANGE_TIME";
  static constexpr int32_t kTextSupplyShipBack = 100316;
  static constexpr int32_t kTextPromotion = 106593;
  static constexpr const char* kSelectModuleNode = "Zov.Shortcut.Node.SelectModule";
  static constexpr const char* kPromotionNode = "Zov.Shortcut.Node.OpenUiPopupPromotion";

  UiSupplyShipBannerFrame() = default;
  UiSupplyShipBannerFrame(const UiSupplyShipBannerFrame& other);
  // Registers the frame for templates (once).
  static void RegisterTypes();
  ~UiSupplyShipBannerFrame() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::Button> buttonBtnSupport;
  Engine::Ref<Widgets::Label> labelSupportName;
  Engine::Ref<Widgets::Sprite> spriteSupportIcon;
  Engine::Ref<Widgets::Sprite> spriteSupportNew;
  Engine::Ref<Widgets::Button> buttonBtnPromotion;
  Engine::Ref<Widgets::Label> labelPromotionName;

  bool IsShow() override;
  void Refresh();
  void SetReddot(bool on);
  // None: turn between the buttons; a button: hold on it.
  void CenterOnStart(const Engine::Ref<Engine::Transform>& target);
  void OnUpdateModuledata(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void OnClickSupplyButton();
  void OnClickPromotionButton();
  void PrintTimerText(double seconds);
  void StopBannerCenterOn();
  void StopBannerRoutine();

  // The button in the middle now; none before the first centring.
  Engine::Ref<Engine::Transform> CenteredButton() const { return _centered; }
  bool IsRotating() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Binding;
  void OnWake();
  void OnSleepFrame();
  void BannerCenterOn(const Engine::Ref<Engine::Transform>& target);
  void BannerRoutine();
  void CenterOn(const Engine::Ref<Engine::Transform>& target);
  void CenterOnButton(int index);
  int RotateCount() const;
  BannerCarousel& Carousel();

  std::shared_ptr<Zov::Data::Target::SupplyShipData> _supplyShipData;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableCheckSupplyShip = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  std::shared_ptr<Rx::Disposable> _centerOnBanner;
  // The turning between the buttons (the index of the centred one).
  std::unique_ptr<BannerCarousel> _carousel;
  Engine::Ref<Engine::Transform> _centered;
  std::unique_ptr<Binding> _binding;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
