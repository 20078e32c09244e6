// The drawings of the preset equipment editor and its chooser, of the
// active skill popup and of the convergence information popup.
#include "looks.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "screens/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset_change_equip.h"
#include "screens/commander/skills/ui_popup_commander_active_skill.h"

namespace UiWidgetsTest {
namespace {

namespace PresetLooks = Zov::Scene::Ui::Content::Commander;

// Two owned pieces (a weapon and a helmet) with one effect each.
void PresetLooksPieces() {
  IconTemplates();
  // The numbers tie the records together. KEY 230199 comes back as ITEM_KEY in skill_equip and as
  // item_key of the piece, and its CODE 2301 is the slot key the filled preset uses, so a changed
  // key must change in all of them.
  Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":230199,"KIND":23,"CODE":2301,"LEVEL":0,"_NAME":500013,"GRADE":3},
          {"KEY":230299,"KIND":23,"CODE":2302,"LEVEL":0,"_NAME":500015,"GRADE":2}])",
      true);
  Zov::Table::Manager::skill_equip.LoadTable(
      R"([{"KEY":96,"ITEM_KEY":230199,"ABILITY_KEY":7,"_DESC1":100331,"_DESC2":100332},
          {"KEY":97,"ITEM_KEY":230299,"ABILITY_KEY":8,"_DESC1":100337}])",
      true);
  Zov::Data::Source::Packet::HeroInventory inventory;
  // Each pair gives a piece its id and its item key. The ids are what the filled preset stores, so
  // they have to stay the same text in both places.
  for (const auto& [id, key] : {std::pair<const char*, int32_t>{"look-preset-w", 230199}, {"look-preset-h", 230299}}) {
    Zov::Data::Source::Packet::EquipItem piece;
    piece.id = id;
    piece.item_key = key;
    piece.grade = 3;
    inventory.equips[piece.id] = piece;
  }
  // The store takes shared pointers, so the inventory built on the stack is copied into one here.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::HeroInventory>(inventory)});
}

// The key is the frame's class and the text names the variant, with an empty text for the plain
// look. Each function gets the frame as a general UiFrame and has to cast it to the class it is
// listed under.
void AddCommanderPresetLooks(Looks& looks) {
  looks[typeid(PresetLooks::UiPopupCommanderEquipmentPresetChangeEquip)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<PresetLooks::UiPopupCommanderEquipmentPresetChangeEquip>()->SetContent(
             Zov::Data::Source::Packet::CommanderEquipPreset::CommanderEquipPresetEmpty(), 1);
       }},
      {"filled", [](const Ref<UiFrame>& f) {
         PresetLooksPieces();
         auto preset = Zov::Data::Source::Packet::CommanderEquipPreset::CommanderEquipPresetEmpty();
         // A preset maps the item CODE, as text, to the id of an owned piece, not to an item key.
         // So "2301" leads to "look-preset-w", that to item_key 230199, and that to the weapon's
         // row in item_base.
         preset.equip_info["2301"] = "look-preset-w";
         preset.equip_info["2302"] = "look-preset-h";
         f.As<PresetLooks::UiPopupCommanderEquipmentPresetChangeEquip>()->SetContent(preset, 1);
       }},
  };
  looks[typeid(PresetLooks::UiPopupCommanderEquipmentPresetChangeEquipPreview)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         f.As<PresetLooks::UiPopupCommanderEquipmentPresetChangeEquipPreview>()->SetEquip(
             Zov::Table::item_baseTableItem::CodeType::CommanderWeapon, nullptr);
       }},
      {"filled", [](const Ref<UiFrame>& f) {
         PresetLooksPieces();
         // The arguments are the same as in the plain look. What sets this variant apart is the
         // tables and the inventory that PresetLooksPieces puts in place first.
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

// AddCommanderPresetLooks is local to this file, so this object is its one link to the look test.
// Without it none of the looks above would be listed.
const LookArea kCommanderPresetLooks(AddCommanderPresetLooks);

}  // namespace
}  // namespace UiWidgetsTest
