/*
 * Declares a page that exposes its widgets as public references and keeps the module, the result
 * item, the recipe row and the last calculation result as private state. SetContent takes the
 * module and the item to craft, while Refresh has no arguments and so works from what is already
 * stored. The picked materials and the picked equipment have no field here: the combine frames
 * hold them, and the page offers them through its two GetSelect getters. Costs and prices are
 * likewise computed by getters instead of being stored as fields of their own.
 */
#pragma once
// The page on which one commander equipment is crafted: the recipe's
// material slots, the chance of each result grade, the skills at the chosen
// grade, the titanium and time it costs, and the buttons that craft (or, while
// the module's one crafting task runs, speed that task up).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/row_ref.h"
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
namespace Vantel::Utility {
class ITimer;
}
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Table {
struct item_baseTableItem;
struct item_combineTableItem;
struct module_craftingTableItem;
}  // namespace Zov::Table

namespace Zov::Scene::Ui::Content::Module::Crafting {

// Only Ref handles to this class are held here, so a declaration is enough; code that calls into a
// frame has to include the frame's own header.
class UiCraftingProductionCombine;

class UiCraftingProduction : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingProduction";
  static constexpr const char* kGoldPerTitanium = "GOLD_COST_PER_TITANIUM";
  static constexpr int32_t kTextProduct = 100187;
  static constexpr int32_t kTextFast = 100288;
  static constexpr int32_t kTextRating = 102691;
  static constexpr int32_t kTextAcc = 100037;
  static constexpr int32_t kTextItem = 102037;
  static constexpr int32_t kTextHelp = 106464;
  static constexpr int32_t kTextTitaniumTitle = 100797;
  static constexpr int32_t kTextHighGradeMaterial = 104642;
  static constexpr int32_t kTextConsumeEquip = 100725;
  static constexpr int32_t kEffectRows = 4;

  UiCraftingProduction();
  // Declaring the copy constructor and the destructor stops the compiler from generating a move
  // constructor, so moving a page falls back to a copy.
  UiCraftingProduction(const UiCraftingProduction& other);
  ~UiCraftingProduction() override;

  Engine::Ref<Widgets::Button> buttonHelp;
  Engine::Ref<Widgets::Label> labelRatingApplication;
  Engine::Ref<Widgets::Label> labelGrade;
  std::vector<Engine::Ref<Widgets::Sprite>> widgetEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEquipmentEffect;
  std::vector<Engine::Ref<Widgets::Label>> labelEquipmentEffectValue;
  Engine::Ref<Widgets::Widget> widgetTitanium;
  Engine::Ref<Widgets::Button> buttonR5Add;
  Engine::Ref<Widgets::Label> labelResourceValue;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTier;
  std::vector<Engine::Ref<Widgets::Label>> labelTier1, labelTier2, labelTier3, labelTier4, labelTier5, labelTier6;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Label> labelProgressItem;
  Engine::Ref<Widgets::Label> labelProgressTime;
  Engine::Ref<Widgets::Widget> widgetBottomCreate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGold;
  Engine::Ref<Widgets::Label> labelFastProductValue;
  Engine::Ref<Widgets::Label> labelFastProduct;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonProduct;
  Engine::Ref<Widgets::Label> labelProductTime;
  Engine::Ref<Widgets::Label> labelProduct;
  Engine::Ref<Widgets::Widget> widgetBottomAcc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonImmediate;
  Engine::Ref<Widgets::Label> labelImmediateValue;
  Engine::Ref<Widgets::Label> labelImmediate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAcc;
  Engine::Ref<Widgets::Label> labelAccTime;
  Engine::Ref<Widgets::Label> labelAcc;
  // Each frame keeps its own slots and its own equipment id, so a choice made in one is not seen
  // by the others. Go through ActiveCombine to reach the one in use.
  Engine::Ref<UiCraftingProductionCombine> uiframeResourceCombine2;
  Engine::Ref<UiCraftingProductionCombine> uiframeResourceCombine3;
  Engine::Ref<UiCraftingProductionCombine> uiframeResourceCombine4;

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData, const Table::item_baseTableItem* resultItem);
  void Refresh();
  void CraftingProduct(int32_t gold);
  // Has the shape of the frame's material callback. The frame stores the picked key before calling
  // out but refreshes its labels and stock copy afterwards, so read the keys and not what the
  // slots show.
  void OnSelectMaterial();
  // Has the shape of the frame's equipment callback, which also fires when the choice is cleared,
  // so an empty id is a normal state here.
  void OnSelectEquipItem();
  std::vector<int32_t> GetSelectMaterialList() const;
  std::string GetSelectEquipId() const;
  void SetResultItemGrade(int32_t grade);
  void UpdateConsumeItem();
  void OnChangeTier(int index);
  void SetResultPercent(const CraftingCalculation::CraftingCalculationResult& result);

  // The derived costs (64-bit titanium; seconds) and gold prices.
  int64_t ResultTitanium() const;
  int32_t ResultTime() const;
  // Wider than the int32_t that CraftingProduct accepts: a value above 2,147,483,647 has to be
  // brought into range before it is handed on.
  int64_t CraftWithGoldPrice() const;
  int32_t FinishNowPrice() const;
  // Returns a reference to the member, so a caller that keeps it sees later results too; copy it
  // to hold on to one result.
  const CraftingCalculation::CraftingCalculationResult& CraftingCalcResult() const { return _craftingCalcResult; }

  void InitializePage() override;
  void OnTop() override;
  void OnClose() override;
  // The visitor learns only of references passed to it, so a new Ref field needs a line here, and
  // a vector of them needs a loop.
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiCraftingProductionCombine> ActiveCombine() const;
  const Table::module_craftingTableItem* CraftingModule() const;
  bool IsCraftingTimerWorking() const;
  void UpdateItem();
  void UpdateTimer();
  void UpdateCrafting();
  void UpdateBottomInfo();
  void CraftingMaterial();
  void CraftingEquipMaterial(const std::string& equipId);
  void SendCraftingEquip(int32_t gold, const std::string& equipId);
  void OnClickImmediate();

  std::shared_ptr<Data::Target::ModuleData> _moduleData;
  Table::RowRef<Table::item_baseTableItem> _resultItem;
  Table::RowRef<Table::item_combineTableItem> _combineItem;
  std::shared_ptr<Vantel::Utility::ITimer> _taskTimer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelable;
  CraftingCalculation::CraftingCalculationResult _craftingCalcResult;
  bool _initialized = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
