#pragma once
// The nuclear module's battery page: the equipped battery (icon, name in its
// grade colour, ability lines) or a warning when none is, the victory
// tokens, and the grid of owned batteries headed by the buy entry that opens
// the market. An owned battery tapped offers to equip or release it.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "screens/nuclear/battery/ui_nuclear_battery_parts.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class ModuleData;
class nuclearData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Module::Nuclear {

class UiNuclearBatteryEquip : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearBatteryEquip";
  static constexpr int32_t kTextTitle = 103007;
  static constexpr int32_t kTextEquipped = 103011;
  static constexpr int32_t kTextEquip = 101665;
  static constexpr int32_t kTextWarning = 103015;
  static constexpr const char* kEmptyIcon = "200037";

  UiNuclearBatteryEquip() = default;
  UiNuclearBatteryEquip(const UiNuclearBatteryEquip& other);
  ~UiNuclearBatteryEquip() override;

  Engine::Ref<Widgets::Label> labelItemName, labelWarning, labelResource, labelAbilitiesLabel, labelPartslabel,
      labelProduce;
  Engine::Ref<Widgets::Sprite> spriteCenterIcon;
  Engine::Ref<UiNuclearAbiltiesSlots> _Abilities;
  Engine::Ref<Widgets::Table> _UiTable;
  Engine::Ref<UiNuclearBlockSlot> ReuseListview;
  Engine::Ref<Widgets::Widget> BottomUiWidget;
  // The release and resource-store buttons.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRelease, buttonResourceStore;
  Engine::Ref<Widgets::Label> labelReleaseButton;

  // Anything but the nuclear module stores none and stops.
  void SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void OnSelectViewItem(const PartItemData& entry);
  void OnReleaseBettery();
  void OnOpenResourceStore();

  const std::vector<PartItemData>& EquipData() const { return _equipData; }
  const std::shared_ptr<Zov::Data::Target::nuclearData>& NuclearData() const { return _nuclearData; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Refresh();
  void Unsubscribe();
  struct Watch;
  std::shared_ptr<Watch> _watch;
  std::shared_ptr<Zov::Data::Target::nuclearData> _nuclearData;
  int32_t origialHeight = 0;
  std::vector<AbiltyData> _abilityDatas;
  std::vector<PartItemData> _equipData;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
