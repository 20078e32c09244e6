#pragma once
// The ship factory's tier upgrade page: waiting ships of a lower tier are
// turned into ships of the factory's highest tier. The price of the chosen
// count is the difference of the two tiers' resources and production times;
// the upgrade is sent as a timed task or finished at once for gold.
#include <cstdint>
#include <memory>

#include "ui/framework/ui_page_for_zov.h"
#include "data/tables/module_row_ref.h"
#include "ui/framework/outstanding_call.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Table {
class IModuleShipFactoryTableItem;
struct unit_shipTableItem;
}  // namespace Zov::Table

namespace Zov::Scene::Ui::Content::Module {
class UiModuleUpgradeConditionItem;
}

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

class UiShipTierInfo;

class UiModuleShipFactoryTierUpgrade : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.UiModuleShipFactoryTierUpgrade";
  static constexpr int32_t kTextTitle = 105731;
  static constexpr int32_t kTextWait = 103333;
  static constexpr int32_t kTextCondition = 101664;
  static constexpr int32_t kTextUpgrade = 100100;
  static constexpr int32_t kTextGold = 100288;
  static constexpr int32_t kTextGoldConfirm = 101779;
  static constexpr int32_t kSoundUpgrade = 303040;

  UiModuleShipFactoryTierUpgrade() = default;
  UiModuleShipFactoryTierUpgrade(const UiModuleShipFactoryTierUpgrade& other);
  ~UiModuleShipFactoryTierUpgrade() override;

  Engine::Ref<UiShipTierInfo> uiframeShipNow, uiframeShipUpgrade;
  Engine::Ref<Widgets::Label> labelWait, labelWaitValue;
  Engine::Ref<Widgets::Widget> widgetResourceCondition;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<UiModuleUpgradeConditionItem> uiframeConditionR1, uiframeConditionR2, uiframeConditionR3,
      uiframeConditionR4;
  Engine::Ref<Widgets::Widget> widgetButtonEnable;
  Engine::Ref<Widgets::Button> buttonProductionGold;
  Engine::Ref<Widgets::Label> labelProductionGoldNeed, labelProductionGold;
  Engine::Ref<Widgets::Button> buttonProduction;
  Engine::Ref<Widgets::Label> labelProductionTime, labelProduction;

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, const Table::unit_shipTableItem* shipNowData);
  // The content shell's top-right button: the ship kinds popup.
  void OnClickContentPageRightTopButton();
  // Not used by the page's own flows.
  bool tryProductionShip(const Table::unit_shipTableItem* ship) const;

  const Table::unit_shipTableItem* ShipNow() const;
  const Table::unit_shipTableItem* ShipUpgrade() const;
  int32_t NeedGold() const { return _needGold; }
  bool IsCashProduct() const { return _cashProduct.IsSet(); }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Refresh();
  void ShipModelRefresh();
  void ShipDataRefresh();
  void OnSliderValudeChanged(int64_t value);
  void RefreshConditions(int64_t value);
  void RefreshButtons();
  void SendProduction();
  void SendProductionCash(int32_t needGold);
  int32_t Count() const;

  std::shared_ptr<Data::Target::ModuleData> _moduleData;
  Table::ModuleRowRef<Table::IModuleShipFactoryTableItem> _shipFactoryData;
  int32_t _shipNowData = 0;
  int32_t _shipUpgradeData = 0;
  int32_t _needGold = 0;
  Zov::Scene::Ui::OutstandingCall _cashProduct;
  int _sliderListener = -1;
};

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
