#pragma once
// The ship factory's production page: the tiers of the factory's ship kind as
// dots (locked above the factory's grade), the selected ship's resource needs
// for the chosen count against the player's stock, the build time and the
// gold price; it orders a timed build (closing on success) or a gold build
// (after the gold box, followed by the completion, the page staying open). A
// second gold Yes while one is in flight is ignored. Open it as content with
// the factory's data; SetContent picks a tier.
#include <optional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_indicater.h"
#include "ui/framework/ui_page_for_zov.h"
#include "data/tables/row_ref.h"
#include "data/tables/module_row_ref.h"
#include "ui/framework/outstanding_call.h"
#include "screens/base/module/ship_factory/ui_ship_tier_carousel.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
class TextureWidget;
class TweenAlpha;
class Widget;
}  // namespace Widgets

namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Table {
class IModuleShipFactoryTableItem;
struct unit_shipTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
}
namespace Zov::Scene::Ui::Content {
class UIModelItem;
}
namespace Zov::Scene::Ui::ElementImpl {
class GrayScaler;
}

namespace Zov::Scene::Ui::Content::Module {
class UiModuleUpgradeConditionItem;
}

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

class UiShipInfo;
class ShipViewAsset;

// A tier dot that can also carry the tier-up mark: a tier with waiting ships
// below the factory's grade. Any change of the current dot hides the mark
// until the page marks the tiers again.
class UiIndicaterItemTierup : public Zov::Scene::Ui::Utility::UiIndicaterItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.UiIndicaterItemTierup";
  UiIndicaterItemTierup() = default;
  UiIndicaterItemTierup(const UiIndicaterItemTierup&) = default;

  Engine::Ref<Widgets::Sprite> TierUp;

  void SetOn(bool on) override;
  void ShowTierUp(bool on);
  bool IsTierUpShown() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiModuleShipFactoryProduction
    : public Zov::Scene::Ui::UiPageForZov,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::SelectShipTier>,
      public ShipTierCarousel {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.UiModuleShipFactoryProduction";
  static constexpr int32_t kTextGold = 100288;
  static constexpr int32_t kTextProduction = 100103;
  static constexpr int32_t kTextCondition = 101664;
  static constexpr int32_t kTextNeedUpgrade = 102503;
  static constexpr int32_t kTextGoldConfirm = 101779;
  static constexpr int32_t kSoundProduction = 303040;
  static constexpr int32_t kTextTierUpgradeGuide = 106671;
  // Shown when the factory is busy: a fixed developer text.
  static constexpr const char* kBusyText = "Not possible while the module is working.";

  UiModuleShipFactoryProduction() = default;
  UiModuleShipFactoryProduction(const UiModuleShipFactoryProduction& other);
  ~UiModuleShipFactoryProduction() override;

  // The bubble that points at a tier whose waiting ships can be upgraded.
  Engine::Ref<Widgets::Widget> widgetTierUpgradeGuide, widgetTierUpgradeGuideBubbleLeft,
      widgetTierUpgradeGuideBubbleRight;
  std::vector<Engine::Ref<Widgets::Label>> labelTierUpgradeGuide;
  Engine::Ref<Widgets::Label> labelShipName;
  Engine::Ref<Widgets::Widget> widgetResourceCondition;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<UiModuleUpgradeConditionItem> uiframeConditionR1, uiframeConditionR2, uiframeConditionR3,
      uiframeConditionR4;
  Engine::Ref<Widgets::Widget> widgetProductCondition;
  Engine::Ref<Widgets::Label> labelProductCondition, labelProductionNeedUpgrade;
  Engine::Ref<Widgets::Widget> widgetButtonEnable;
  Engine::Ref<Widgets::Button> buttonProductionGold;
  Engine::Ref<Widgets::Label> labelProductionGoldNeed, labelProductionGold;
  Engine::Ref<Widgets::Button> buttonProduction;
  Engine::Ref<Widgets::Label> labelProductionTime, labelProduction;
  Engine::Ref<Widgets::Widget> widgetButtonDisable;
  Engine::Ref<Widgets::Label> labelDisableProduction, labelDisableProductionGold;

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, int32_t targetTierIndex);
  // The content shell's factory binds the page on the highest buildable tier.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void SetCenter(int32_t index);
  // The carousel centred a cell (none: the first tier).
  void OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centred);
  void Refresh();
  // Whether the tier-upgrade guide is waiting, showing or fading.
  bool IsTierUpgradeGuideRunning() const { return _disposableTierUpgradeGuide.has_value(); }
  const Table::unit_shipTableItem* GetCurrentSelectShipItem() const;
  int32_t CurrentSelectIndex() const { return _currentSelectIndex; }
  bool tryProductionShip(const Table::unit_shipTableItem* ship) const;
  int64_t GetNeedQuantity(Data::EResourceType type) const;
  void SendProduction();
  void SendProductionCash(int32_t needGold);
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  void InitializePage() override;
  // The content shell's top-right button: the ship kinds popup.
  void OnClickContentPageRightTopButton();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;

 private:
  void OnClickIndicater(int32_t index);
  void ShipModelRefresh();
  void ReleaseShipIlust();
  void ShipDataRefresh();
  void RefreshIndicater();
  void ShowTierUpgradeGuide(const Engine::Ref<Engine::Transform>& dot);
  void HideTierUpgradeGuide();
  void OnTierUpgradeGuideShown();
  void OnTierUpgradeGuideHeld();
  void OnSliderValudeChanged(int64_t value);
  void RefreshConditions(const Table::unit_shipTableItem* ship, int64_t value);
  void RefreshButtons();
  std::vector<Engine::Ref<UiModuleUpgradeConditionItem>> Rows() const;

  std::shared_ptr<Data::Target::ModuleData> _moduleData;
  Table::ModuleRowRef<Table::IModuleShipFactoryTableItem> _shipFactoryData;
  Table::RowRefList<Table::unit_shipTableItem> _shipTableItemList;
  int32_t _currentSelectIndex = 0;
  Zov::Scene::Ui::OutstandingCall _cashProduct;
  std::string _triggerActivateTarget;
  int32_t _sliderListener = -1;
  // Kept once ended, until the page closes: one guide per opening.
  std::optional<Rx::Disposable> _disposableTierUpgradeGuide;
  Engine::Ref<Widgets::TweenAlpha> _tweenAlphaTierUpgradeGuide;
  Engine::Ref<ElementImpl::GrayScaler> _sliderGrayscaler;
  bool _sliderGrey = false;
  // A new factory or tier starts the count at the most that may be built; a
  // refresh for changed data keeps the count the player chose.
  bool _countFromMax = true;
};

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
