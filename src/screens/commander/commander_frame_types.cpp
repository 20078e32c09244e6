/*
 * Names the commander screens' frame classes in one table of type information, so that the linker
 * has a reference to each of them, then checks that each listed class is known to the template
 * registry. Control runs one way: the start-up wiring calls the function, the table supplies the
 * types, and a loop looks each one up and logs those that are absent. Nothing is registered here;
 * the lookup only reads what the classes' own source files have put in the registry, so the call
 * has to come after those registrations. The many headers are needed because typeid accepts only
 * complete class types.
 */
#include "screens/commander/commander_frame_types.h"

#include "screens/commander/captain_hall/ui_frame_scroll_view_item_gacha.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/commander/captain_hall/ui_frame_captain_equipment_set_effect.h"
#include "screens/commander/captain_hall/ui_popup_captain_change_name.h"
#include "screens/commander/captain_hall/ui_popup_captain_exchange_piece.h"
#include "screens/commander/captain_hall/ui_popup_captain_recruit_result.h"
#include "screens/commander/captain_hall/ui_popup_captain_skill_list.h"
#include "screens/commander/captain_hall/ui_popup_captain_status.h"
#include "screens/commander/captain_hall/ui_popup_recruitment_probability_info.h"
#include "screens/commander/captains/ui_popup_captain_select.h"
#include "screens/commander/equipment/ui_popup_commander_equipment.h"
#include "screens/commander/locker/ui_popup_locker_equip_captain.h"
#include "screens/commander/locker/ui_popup_locker_equip_commander.h"
#include "screens/commander/locker/ui_popup_locker_equip_compose.h"
#include "screens/commander/locker/ui_popup_locker_equip_decompose_result.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "screens/commander/popups/ui_popup_message.h"
#include "screens/commander/popups/ui_popup_text_editer.h"
// The commander page and its slots.
#include "screens/commander/equipment/ui_frame_commander_equip_slot.h"
#include "screens/commander/profile/ui_commander.h"
#include "screens/commander/profile/ui_commander_detail_info.h"
#include "screens/commander/profile/ui_frame_commander_buttons.h"
#include "screens/commander/profile/ui_frame_commander_info.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_slot.h"
#include "screens/commander/profile/ui_popup_commander_declaration.h"
// The attack power, the battle record and the achievement count.
#include "screens/commander/profile/ui_frame_commander_battle_record.h"
#include "screens/commander/profile/ui_popup_commander_achievement.h"
#include "screens/commander/profile/ui_popup_commander_attack_power.h"
#include "screens/commander/profile/ui_popup_commander_attack_power_upgrade.h"
// The appearances.
#include "screens/commander/profile/ui_commander_change_appearance.h"
#include "screens/commander/profile/ui_popup_commander_appearance_setting.h"
// The passive equipment set.
#include "screens/commander/equipment/ui_commander_equipment.h"
#include "screens/commander/profile/ui_frame_commander_nuclear_item.h"
// Another player's profile.
#include "screens/commander/profile/ui_commander_other.h"
// The level-up cards.
#include "screens/commander/profile/ui_popup_level_up_effect.h"
// The skill popups.
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"
#include "screens/commander/skills/ui_popup_commander_reset_point.h"
#include "screens/commander/skills/ui_popup_commander_use_skill.h"
#include "screens/commander/skills/ui_popup_commander_learn_skill.h"
#include "screens/commander/skills/ui_frame_skill_tree.h"
#include "screens/commander/skills/ui_commander_skill.h"
// The equipment presets.
#include "screens/commander/equipment/ui_popup_commander_equipment_preset.h"
// The skin page.
#include "screens/commander/captain_hall/ui_captain_info.h"
#include "screens/commander/captain_hall/ui_captain_list.h"
#include "screens/commander/captain_hall/ui_frame_captain_info.h"
#include "screens/commander/captain_hall/ui_frame_captain_history.h"
#include "screens/commander/captain_hall/ui_captain_gacha.h"
#include "screens/commander/captain_hall/ui_frame_path_list.h"
// The crafting workshop's commander equipment.
#include "screens/commander/crafting/ui_crafting_commander_equip_category.h"
#include "screens/commander/crafting/ui_crafting_production.h"
#include "screens/commander/crafting/ui_crafting_production_combine.h"
#include "screens/commander/crafting/ui_module_crafting_main.h"
#include "screens/commander/crafting/ui_popup_crafting_complete.h"
// The crafting workshop's captain equipment.
#include "screens/commander/crafting/ui_crafting_captain_equip_category.h"
#include "screens/commander/crafting/ui_crafting_captain_production.h"
#include "screens/commander/crafting/ui_crafting_captain_production_combine.h"
#include "screens/commander/captain_hall/ui_popup_captain_equipment.h"
#include "screens/commander/captain_hall/ui_popup_captain_star_up.h"
#include "screens/commander/captain_hall/ui_popup_captain_star_up_result.h"
#include "screens/commander/crafting/ui_crafting_material_item.h"
#include "screens/commander/captain_hall/ui_popup_captain_use_exp_item.h"
#include "screens/commander/captain_hall/ui_popup_captain_acquirable_alarm.h"
#include "screens/commander/captain_hall/ui_popup_captain_select_position.h"
#include "screens/commander/captain_hall/ui_popup_captain_upgrade_skill.h"
#include "screens/commander/captain_hall/ui_popup_captain_skill_list.h"
#include "screens/commander/captain_hall/ui_captain_exp_item_list.h"
#include "screens/commander/captain_hall/ui_popup_captain_mount_equip.h"
#include "screens/commander/captain_hall/ui_popup_captain_other_info.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "screens/commander/skins/ui_popup_skin_control.h"
#include "screens/commander/skins/ui_skin.h"
// The preset editor.
#include "screens/base/module/nuclear/popup/uipopup_nuclear_battery_info.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "screens/base/module/nuclear/ui_skill_icon_equip.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset_change_equip.h"
#include "screens/commander/skills/ui_popup_commander_active_skill.h"

namespace Zov::Scene::Ui::Content::Commander {

// Does its work in two stages. At link time the table's references draw in the object files that
// hold the classes; at run time the loop confirms that the registrations in those files really
// took place. A call made before the registrations have run would log every class in the table as
// absent. A second call changes nothing, since it only repeats the lookups and any log lines. A
// new frame class of these screens needs its header included above and an entry in the table;
// without the entry it is neither held in the link by this function nor checked by it.
void LinkCommanderFrameTypes() {
  // The entries are pointers because a type_info object can't be copied and an array can't hold
  // references; the objects they point to last until the program ends. Taking typeid of a type
  // name creates no frame and runs no constructor. Under the Itanium C++ ABI, the type information
  // of a class is emitted where its first non-inline, non-pure virtual function is defined, so an
  // entry makes the linker fetch that object file from a static library, and the registration code
  // in it comes along. A class with no such function gets its type information here instead, and
  // its entry alone would not fetch its source file.
  static const std::type_info* const kTypes[] = {
      &typeid(UiPopupTextEditer),
      &typeid(UiPopupMessage),
      &typeid(UiPopupItemSliderCount),
      &typeid(UiPopupCommanderNicknameChange),
      &typeid(UiPopupCommanderEquipment),
      &typeid(UiPopupCommanderEquipmentItem),
      &typeid(UiPopupCommanderEquipmentMoveItem),
      &typeid(Popup::UiPopupCaptainSelect),
      &typeid(Popup::UiPopupCaptainSelectItem),
      // The commander page and its slots.
      &typeid(UiCommander),
      &typeid(Frame::UiFrameCommanderEquipSlot),
      &typeid(Frame::UiFrameCommanderNuclearSlot),
      &typeid(Frame::UiFrameCommanderBatterySlot),
      &typeid(UiFrameCommanderInfo),
      &typeid(UiCommanderDetailInfo),
      &typeid(UiPopupCommanderDeclaration),
      &typeid(Frame::UiFrameCommanderAppearanceSettingButton),
      &typeid(Frame::UiFrameCommanderBriefingButton),
      &typeid(Frame::UiFrameCommanderPresetButton),
      &typeid(Frame::UiFrameCommanderRankingButton),
      &typeid(Frame::UiFrameCommanderSkillButton),
      &typeid(Frame::UiFrameCommanderSkinButton),
      // The locker's popups.
      &typeid(Locker::Popup::UiPopupLockerEquipCommander),
      &typeid(Locker::Popup::UiPopupLockerEquipCaptain),
      &typeid(Locker::Popup::UiPopupLockerEquipCompose),
      &typeid(Locker::Popup::UiPopupLockerEquipPick),
      &typeid(Locker::Popup::UiPopupLockerEquipComposeResult),
      // The captain hall's popups.
      &typeid(Module::MotherTower::Popup::UiPopupRecruitmentProbabilityInfo),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainEquipmentSetEffect),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainChangeName),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainStatus),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainExchangePiece),
      // The recruitment result and its scene.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainRecruitResult),
      &typeid(Module::MotherTower::UiFrameCaptainRecruitEffect),
      &typeid(Module::MotherTower::Popup::UiFrameResultItem),
      // The captain's skills.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainSkillList),
      &typeid(Locker::Popup::UiPopupLockerEquipDecomposeResult),
      // The attack power, the battle record and the achievement count.
      &typeid(UiPopupCommanderAttackPower),
      &typeid(UiFrameCommanderAttackPower),
      &typeid(UiFrameCommanderAttackPowerItem),
      &typeid(UiFrameCommanderBattleRecord),
      &typeid(UiFrameBattleRecordItem),
      &typeid(UiPopupCommanderAttackPowerUpgrade),
      &typeid(UiPopupCommanderAttackPowerUpgradeItem),
      &typeid(UiPopupCommanderAchievement),
      // The appearances.
      &typeid(UiCommanderChangeAppearance),
      &typeid(UiPopupCommanderAppearanceSetting),
      &typeid(UiFrameCommanderAppearanceSettingMenu),
      // The passive equipment set.
      &typeid(UiCommanderEquipment),
      &typeid(UiFrameCommanderEquipmentItem),
      &typeid(UiFrameCommanderNuclearItem),
      &typeid(UiFrameCommanderBatteryItem),
      // Another player's profile.
      &typeid(UiCommanderOther),
      &typeid(UiCommanderOtherDetailInfo),
      &typeid(UiFrameOtherCommanderInfo),
      &typeid(UiFrameOtherBattleRecord),
      // The level-up cards.
      &typeid(UiPopupLevelUpEffect),
      &typeid(UiFrameRewardItem),
      // The skill popups.
      &typeid(UiPopupCommanderSelectResetSkillSet),
      &typeid(UiPopupCommanderResetPoint),
      &typeid(UiPopupCommanderChangeSkillSetByGold),
      &typeid(UiPopupCommanderUseSkill),
      &typeid(UiPopupCommanderLearnSkill),
      &typeid(UiFramePreviousSkillList),
      &typeid(UiFramePreviousSkillItem),
      &typeid(UiFrameSkillTree),
      &typeid(UiFrameSkillTreeIcon),
      &typeid(UiFrameSkillTreeBranch),
      &typeid(UiCommanderSkill),
      &typeid(UiFrameSkillMenu),
      &typeid(UiFrameSkillSetSlot),
      // The equipment presets.
      &typeid(UiPopupCommanderEquipmentPreset),
      &typeid(UiPopupCommanderEquipmentPresetItem),
      &typeid(UiPopupCommanderEquipmentPresetChangeName),
      &typeid(UiPopupCommanderBuyEquipPreset),
      // The captain hall's pages.
      &typeid(Module::MotherTower::UiCaptainList),
      &typeid(Module::MotherTower::UiFrameScrollViewCaptainSlotList),
      &typeid(Module::MotherTower::UiFrameScrollViewItemLineTitle),
      &typeid(Module::MotherTower::UiFrameScrollViewItemCaptainSlotLine),
      &typeid(Module::MotherTower::UiCaptainInfo),
      &typeid(Module::MotherTower::UiFrameCaptainInfo),
      &typeid(Module::MotherTower::UiFrameCaptainHistory),
      &typeid(Module::MotherTower::UiCaptainExpItemList),
      &typeid(Module::MotherTower::UiFrameScrollViewExpItemList),
      &typeid(Module::MotherTower::UiFrameScrollViewItemExp),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainMountEquip),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainOtherInfo),
      &typeid(Module::MotherTower::Popup::UiFrameCaptainMountInformation),
      &typeid(Module::MotherTower::Popup::UiFrameCaptainMountEquipmentItem),
      // The skin page.
      &typeid(Skin::UiSkin),
      &typeid(Skin::UiFrameMenu),
      &typeid(Skin::UiFrameSkinTypeMenuItem),
      &typeid(Skin::UiFrameSkinGroup),
      &typeid(Skin::UiPopupSkinControl),
      &typeid(Skin::UiFrameSkinItem),
      &typeid(Skin::UiFrameSkinView),
      &typeid(Skin::UiFrameSkinType),
      // The preset editor and its chooser, and the battery icon they show.
      &typeid(UiPopupCommanderEquipmentPresetChangeEquip),
      &typeid(UiPopupCommanderEquipmentPresetChangeEquipPreview),
      &typeid(UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot),
      &typeid(UiPopupCommanderEquipmentPresetChangeEffectItem),
      &typeid(Module::Nuclear::UiSkillIconEquip),
      // The active skill popup.
      &typeid(UiPopupCommanderActiveSkill),
      &typeid(UiFrameActiveSkillMenu),
      &typeid(UiFrameActiveSkillSetSlot),
      &typeid(UiFrameActiveSkillList),
      &typeid(UiFrameActiveSkillItem),
      // The convergence's information popup that the nuclear slot opens.
      &typeid(Module::Nuclear::PopUp::UipopupNuclearBatteryInfo),
      &typeid(Module::Nuclear::Catalytic::UiCatalyticEffectInfoItem),
      // The crafting workshop's commander equipment.
      &typeid(Module::Crafting::UiModuleCraftingMain),
      &typeid(Module::Crafting::UiCraftingProgressTimer),
      &typeid(Module::Crafting::UiCraftingCommanderEquipCategory),
      &typeid(Module::Crafting::UiCraftingItem),
      &typeid(Module::Crafting::UiCraftingCategoryItem),
      &typeid(Module::Crafting::UiCraftingProduction),
      &typeid(Module::Crafting::UiCraftingProductionCombine),
      &typeid(Module::Crafting::UiPopupCraftingPickEquip),
      &typeid(Module::Crafting::Popup::UiPopupCraftingPickMaterial),
      &typeid(Module::Crafting::Popup::UiFrameCraftingPickMaterialItem),
      &typeid(Module::Crafting::Popup::UiPopupCraftingPickItem),
      &typeid(Module::Crafting::Popup::UiPopupCraftingComplete),
      &typeid(Module::Crafting::Popup::UiPopupCraftingCaptainComplete),
      &typeid(Module::Crafting::Popup::UiPopupCraftingItemInfo),
      &typeid(Module::Crafting::Popup::UiPopupCraftingMove),
      // The crafting workshop's captain equipment.
      &typeid(Module::Crafting::UiCraftingCaptainEquipCategory),
      &typeid(Module::Crafting::UiCraftingCaptainSetItem),
      &typeid(Module::Crafting::UiCraftingCaptainEquipSet),
      &typeid(Module::Crafting::UiCraftingCaptainItem),
      &typeid(Module::Crafting::UiCraftingCaptainProduction),
      &typeid(Module::Crafting::UiCraftingCaptainProductionCombine),
      &typeid(Module::Crafting::UiConsumeEquipMaterialItem),
      &typeid(Module::Crafting::UiCraftingMaterialItem),
      // The captain equipment popup of a slot.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainEquipment),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainEquipmentItem),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainEquipmentEquipEffect),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainEquipmentMoveItem),
      // A captain's next star.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainStarUp),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainStarUpResult),
      // How many experience items a captain is fed.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainUseExpItem),
      // Newly recruitable captains, and sharing a captain.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainAcquirableAlarm),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainShare),
      // The captain for a duty of the command centre.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainSelectPosition),
      &typeid(Module::MotherTower::Popup::UiFrameCaptainSelectPositionItem),
      // One captain skill raised a level.
      &typeid(Module::MotherTower::Popup::UiPopupCaptainUpgradeSkill),
      &typeid(Module::MotherTower::Popup::UiPopupCaptainSkillList),
      &typeid(Module::MotherTower::Popup::UiFramsScrollViewSkillList),
      &typeid(Module::MotherTower::Popup::UiFrameScrollViewItemSkill),
      // The recruitment page.
      &typeid(Module::MotherTower::UiCaptainGacha),
      &typeid(Module::MotherTower::UiFrameScrollViewItemGachaNormal),
      &typeid(Module::MotherTower::UiFrameScrollViewItemGachaAdvanced),
      &typeid(Module::MotherTower::Popup::UiFramePathList),
      &typeid(Module::MotherTower::Popup::UiFramePathItem),
  };
  // Walks the whole table without stopping at a failure, so one start shows all the absent classes
  // together. The order of the entries has no effect on the result, and the groups in the table
  // serve only the reader. Each entry is checked by itself: a class listed twice, as
  // UiPopupCaptainSkillList is, is looked up twice and would be logged twice if it were absent.
  // The loop also makes real use of the table at run time, so the references in it are not just
  // dead data that an optimising build could drop.
  for (const std::type_info* type : kTypes) {
    // The pointer is followed and wrapped in a type_index, the standard copyable and comparable
    // form of a type_info, which makes the lookup go by the type itself and not by a name in text.
    // An entry can therefore pass the linker and still fail here: the class's type information was
    // found, but no registration for that exact type was made. Registering a base class or a
    // similarly named class of another namespace does not satisfy the check.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // An absent class is only logged, and start-up goes on with the remaining entries; this
      // function neither throws nor returns a result that its caller could test. The full type
      // name is put in the message because the table draws on several nested namespaces, such as
      // Popup, Locker::Popup and Module::Crafting::Popup, where a short class name would not say
      // which source file to look in.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Commander
