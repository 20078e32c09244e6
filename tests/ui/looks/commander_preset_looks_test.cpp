// The drawings of the preset equipment editor and its chooser, of the
// active skill popup and of the convergence information popup.
#include "looks.h"

#include "data/records/commander_records.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "ui/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "ui/commander/equipment/ui_popup_commander_equipment_preset_change_equip.h"
#include "ui/commander/skills/ui_popup_commander_active_skill.h"

namespace UiWidgetsTest {
namespace {

namespace PresetLooks = Zov::Scene::Ui::Content::Commander;

void AddCommanderPresetLooks(Looks& looks) {
  looks[typeid(PresetLooks::UiPopupCommanderEquipmentPresetChangeEquip)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<PresetLooks::UiPopupCommanderEquipmentPresetChangeEquip>()->SetContent(
             Zov::Data::Source::Packet::CommanderEquipPreset::CommanderEquipPresetEmpty(), 1);
       }},
  };
  looks[typeid(PresetLooks::UiPopupCommanderEquipmentPresetChangeEquipPreview)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<PresetLooks::UiPopupCommanderEquipmentPresetChangeEquipPreview>()->SetEquip(
             Zov::Table::item_baseTableItem::CodeType::CommanderWeapon, nullptr);
       }},
  };
  looks[typeid(PresetLooks::UiPopupCommanderActiveSkill)] = {{"", Nothing}};
  using BatteryInfo = Zov::Scene::Ui::Content::Module::Nuclear::PopUp::UipopupNuclearBatteryInfo;
  looks[typeid(BatteryInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<BatteryInfo>()->SetContents(BatteryInfo::eType::battery, 0, Zov::Extension::ToLocalize(101879), nullptr,
                                          nullptr);
       }},
  };
}

const LookArea kCommanderPresetLooks(AddCommanderPresetLooks);

}  // namespace
}  // namespace UiWidgetsTest
