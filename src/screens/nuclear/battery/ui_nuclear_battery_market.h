#pragma once
// The battery market: one tab per battery grade listing every battery of the
// grade (owned ones in colour), the selected battery above the list with its
// ability lines and exactly one of buy (with the price), use or remove, the
// victory tokens, and the reset of the tab's grade.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/nuclear/battery/ui_nuclear_battery_parts.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target {
class ModuleData;
class nuclearData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Module::Nuclear {

// One battery of a grade's list; its tap hands its entry to the page.
class UiNuclearMarketSlot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearMarketSlot";
  UiNuclearMarketSlot() = default;
  UiNuclearMarketSlot(const UiNuclearMarketSlot& other);
  ~UiNuclearMarketSlot() override;

  Engine::Ref<UiSkillIconEquip> Item;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnButton;
  PartItemData data;

  void Init(const PartItemData& entry);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiNuclearBatteryMarket : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearBatteryMarket";
  static constexpr int32_t kTextNeedPrevious = 103013;
  static constexpr int32_t kTextBuyMessage = 100798;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextResetMessage = 103014;

  UiNuclearBatteryMarket() = default;
  UiNuclearBatteryMarket(const UiNuclearBatteryMarket& other);
  ~UiNuclearBatteryMarket() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelItemName, labelAbilitiesLabel, labelResource, labelBtnBuy, labelBtnUse,
      labelBtnRemove, labelReset;
  Engine::Ref<UiNuclearAbiltiesSlots> _Abilities;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBtnmarket, buttonBtnBuy, buttonBtnUse, buttonBtnRemove;
  // The reset button (its label is labelReset).
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReset;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenuTap;
  Engine::Ref<UiNuclearMarketSlot> sample;
  Engine::Ref<Widgets::Table> _UiTable;
  Engine::Ref<Widgets::ScrollView> _ScrollView;

  void SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void OnToggleSelect(int index, bool on);
  void OnSelectViewItem(const PartItemData& entry);
  void OnBuyBettery();
  void OnUseBettery();
  void OnReleaseBettery();
  void OnResetBettery();
  int32_t GetGrade() const { return ToggleIndex + 1; }
  int64_t GetResource() const;

  int32_t SelectedId() const { return iSelectID; }
  int32_t DefaultSelectId() const { return defaultSelectID; }
  // The cells shown, in order.
  std::vector<Engine::Ref<UiNuclearMarketSlot>> ShownCells() const;

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  int32_t ToggleIndex = 0;

 private:
  void Refresh();
  void ShowList(int32_t grade);
  void ShowBattery(int32_t key, bool withPrice);
  void SetPriceAndButtons(bool withPrice, int32_t price);
  void Unsubscribe();
  struct Watch;
  std::shared_ptr<Watch> _watch;
  std::shared_ptr<Zov::Data::Target::nuclearData> _nuclearData;
  int32_t iSelectID = 0;
  int32_t defaultSelectID = 0;
  std::vector<AbiltyData> _abilityDatas;
  std::map<int32_t, std::vector<PartItemData>> _DataInfo;
  std::vector<Engine::Ref<UiNuclearMarketSlot>> _buffListSlot;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
