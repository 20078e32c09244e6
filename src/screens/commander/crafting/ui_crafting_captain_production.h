#pragma once
// The page on which one captain equipment is crafted: the recipe block, the
// chance of each result grade with a tab per grade to preview the
// equipment's effects there, the titanium and the time it costs, and the
// buttons that craft (for gold at once, too) or, while the workshop's one
// crafting runs, finish or speed that crafting up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/row_ref.h"
#include "platform/engine/component.h"
#include "screens/commander/crafting/crafting_calculation.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Rx {
class CompositeDisposable;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Table {
struct item_baseTableItem;
struct item_captain_equip_infoTableItem;
struct module_craftingTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Module::Crafting {

class UiCraftingCaptainProductionCombine;

class UiCraftingCaptainProduction : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCaptainProduction";
  static constexpr const char* kGoldPerTitanium = "GOLD_COST_PER_TITANIUM";
  static constexpr int32_t kTextProduct = 100187;
  static constexpr int32_t kTextFast = 100288;
  static constexpr int32_t kTextRating = 102691;
  static constexpr int32_t kTextAcceleration = 100037;
  static constexpr int32_t kTextItem = 102037;
  static constexpr int32_t kTextHelp = 106464;
  static constexpr int32_t kTextTitaniumTitle = 100797;
  static constexpr int32_t kTextHighGradeMaterial = 104642;

  UiCraftingCaptainProduction();
  UiCraftingCaptainProduction(const UiCraftingCaptainProduction& other);
  ~UiCraftingCaptainProduction() override;

  Engine::Ref<UiCraftingCaptainProductionCombine> uiframeCombine;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTier;
  // One label per grade tab, in its selected and in its unselected look.
  std::vector<Engine::Ref<Widgets::Label>> labelTierOn;
  std::vector<Engine::Ref<Widgets::Label>> labelTierOff;
  Engine::Ref<Widgets::Label> labelGrade;
  Engine::Ref<Widgets::Label> labelRatingApplication;
  std::vector<Engine::Ref<Widgets::Sprite>> widgetEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEquipmentEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEquipmentEffectValue;
  Engine::Ref<Widgets::Widget> widgetTitanium;
  Engine::Ref<Widgets::Label> labelResourceValue;
  Engine::Ref<Widgets::Button> buttonTitaniumAdd;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Label> labelProgressItem;
  Engine::Ref<Widgets::Label> labelProgressTime;
  Engine::Ref<Widgets::Widget> widgetBottomCreate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFastProduct;
  Engine::Ref<Widgets::Label> labelFastProductValue;
  Engine::Ref<Widgets::Label> labelFastProductButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonProduct;
  Engine::Ref<Widgets::Label> labelProductTime;
  Engine::Ref<Widgets::Label> labelProductButton;
  Engine::Ref<Widgets::Widget> widgetBottomAcc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonImmediate;
  Engine::Ref<Widgets::Label> labelImmediateValue;
  Engine::Ref<Widgets::Label> labelImmediateButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAcceleration;
  Engine::Ref<Widgets::Label> labelAccelerationTime;
  Engine::Ref<Widgets::Label> labelAccelerationButton;
  Engine::Ref<Widgets::Button> buttonHelp;

  UiCraftingCaptainProduction& SetCombineItem(const Table::item_baseTableItem* resultItem);
  void Refresh();
  void RefreshTimer();
  void OnChangeTier(int index);
  void OnSelectMaterial();
  void CraftingProduct(int32_t gold);

  // The costs: titanium (64-bit), seconds, and the gold of crafting at once
  // (64-bit: the titanium shortfall is priced in).
  int64_t consumeTitanium() const;
  int32_t combineTime() const;
  int64_t consumeGoldFastCombine() const;
  const CraftingCalculation::CraftingCalculationResult& CraftingCalcResult() const { return _craftingCalcResult; }

  void InitializePage() override;
  void OnTop() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SendCraftingEquip(int32_t gold);
  void OnClickFastProduct();
  void OnClickImmediate();

  Table::RowRef<Table::item_baseTableItem> _resultItem;
  Table::RowRef<Table::item_captain_equip_infoTableItem> _combineItem;
  Table::RowRef<Table::module_craftingTableItem> _craftingModuleItem;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableTask;
  CraftingCalculation::CraftingCalculationResult _craftingCalcResult;
};

// A consumed equipment of a recipe, or the plus placeholder that asks for one.
class UiConsumeEquipMaterialItem : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiConsumeEquipMaterialItem";
  enum class EButtonState : int32_t { Plus = 0, Empty = 1 };

  UiConsumeEquipMaterialItem() = default;
  UiConsumeEquipMaterialItem(const UiConsumeEquipMaterialItem&) = default;

  Engine::Ref<Widgets::Sprite> spritePlus;
  Engine::Ref<Widgets::Label> label;
  Engine::Ref<UiIconItem> iconItem;
  Engine::Ref<Widgets::Button> button;

  const Table::item_baseTableItem* BaseItem() const { return _baseItem; }
  EButtonState State() const { return _currentState; }
  void SetMaterialEqiupItem(int32_t key);
  void SetMaterialEqiupItem(const std::string& key);
  void SetBaseItem(const Table::item_baseTableItem* baseItem);
  void SetCallback(std::function<void()> action);
  void SetPlus();
  void SetEmpty();
  void clear();

  std::function<void()> OnClickConsumeEquipMaterial;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Table::RowRef<Table::item_baseTableItem> _baseItem;
  EButtonState _currentState = EButtonState::Empty;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
