/*
 * Keeps the frame classes of the module pages linked into the program and checks at run time that
 * each one can be found by the template registry. A static table of typeid addresses makes this
 * object file refer to every listed class, and the loop after it looks each of them up by type.
 * Nothing is registered here: a registration has to have run already, in the static initialisers
 * of the source file that owns the class. A class that cannot be found costs one error line, and
 * the function goes on.
 */
#include "screens/base/module/module_frame_types.h"

#include <typeindex>
#include <typeinfo>

#include "core/util/debug/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"
#include "screens/base/module/information/ui_frame_scroll_view_information.h"
#include "screens/base/module/information/ui_popup_building_information.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_progress.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_research.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_wrap_up.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/base/module/locker/ui_locker_inventory.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture_process.h"
#include "screens/base/module/manufacture/ui_manufacture_drag_drop_item.h"
#include "screens/base/module/manufacture/ui_module_manufacture_production.h"
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_production.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_progress.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_tier_upgrade.h"
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "screens/base/module/ui_module_feature.h"
#include "screens/base/module/ui_module_upgrade.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "screens/base/modules/commandcenter/ui_command_center_buff.h"
#include "screens/base/modules/commandcenter/ui_command_center_captain_duty.h"
#include "screens/base/modules/commandcenter/ui_command_center_repair.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "screens/base/modules/exchange/ui_exchange_supply.h"
#include "screens/base/modules/exchange/ui_module_exchange.h"
#include "screens/base/modules/maintenance/ui_maintenance_repair.h"
#include "screens/base/modules/harbour/ui_harbor_preset_creater.h"
#include "screens/base/modules/harbour/ui_module_harbor.h"
#include "screens/base/modules/harbour/ui_popup_harbor_fleet_select.h"
#include "screens/base/modules/radar/ui_module_radar.h"
#include "screens/base/modules/radar/ui_module_radar_detail.h"
#include "screens/base/modules/shelter/ui_shelter.h"
#include "screens/base/modules/supplyship/ui_popup_supply_ship.h"
#include "screens/base/modules/turret/ui_module_turret.h"

namespace Zov::Scene::Ui::Content::Module {

// Call this after static initialisation has finished, from ordinary start-up code. The lookups
// depend on registrations made by static initialisers in other source files, and C++ gives no
// order between those files, so a call from another static initialiser could report classes that
// are merely not registered yet. Calling it again changes nothing; it repeats the lookups and any
// error lines.
void LinkModuleFrameTypes() {
  // Taking the address of typeid(X) needs the type_info object of X. For a class with virtual
  // functions that object is normally emitted next to the vtable, in the source file defining the
  // first virtual function that is not inline, so the linker has to pull that file out of the
  // library, and its static initialisers come along. A class whose virtual functions are all
  // inline gets a type_info wherever it is used, and an entry for it would pull in nothing. typeid
  // also needs the complete class, which is why each header is included rather than the class
  // forward declared.
  static const std::type_info* const kTypes[] = {
      &typeid(UiModuleUpgrade),
      &typeid(UiModuleUpgradeCondition),
      &typeid(UiModuleUpgradeConditionItem),
      &typeid(UiModuleFeature),
      &typeid(UiModuleFeatureLineType),
      &typeid(UiModuleFeatureItem),
      &typeid(Information::UiPopupBuildingInformation),
      &typeid(Information::UiFrameScrollViewLevel),
      &typeid(Information::UiFrameScrollViewTitle),
      &typeid(Information::UiFrameScrollViewValue),
      &typeid(Information::UiFrameScrollViewItmeLevel),
      &typeid(Information::UiFrameScrollViewItmeTitle),
      &typeid(Information::UiFrameScrollViewItmeValueNode),
      &typeid(ShipFactory::UiModuleShipFactoryProduction),
      &typeid(ShipFactory::UiModuleShipFactoryProgress),
      &typeid(ShipFactory::UiModuleShipFactoryTierUpgrade),
      &typeid(ShipFactory::UiShipTierInfo),
      &typeid(ShipFactory::UiShipInfo),
      &typeid(ShipFactory::UiShipInfoTier),
      &typeid(ShipFactory::ShipViewAsset),
      &typeid(ShipFactory::Popup::UiPopupShipProperty),
      &typeid(ShipFactory::Popup::UiPopupShipFactoryDetailInfo),
      &typeid(ShipFactory::Popup::UiPopupShipInformation),
      &typeid(ShipFactory::Popup::UiShipFactoryDetailInfo),
      &typeid(Laboratory::Popup::UiPopupLaboratoryWrapUp),
      &typeid(Laboratory::Popup::UiPopupLaboratoryResearch),
      &typeid(Laboratory::Popup::UiLaboratoryConditionItem),
      &typeid(Laboratory::Popup::UiPopupLaboratoryTechList),
      &typeid(Laboratory::Popup::UiPopupLaboratoryProgress),
      &typeid(Laboratory::Popup::UiPopupLaboratoryComplete),
      &typeid(Laboratory::Popup::UiLaboratoryTechListItem),
      &typeid(Laboratory::UiLaboratory),
      &typeid(Laboratory::UiLaboratoryCategory),
      &typeid(Laboratory::UiIconLaboratoryCategory),
      &typeid(Laboratory::TechTree::UiLaboratoryTechTree),
      &typeid(Laboratory::TechTree::UiIconTech),
      &typeid(Laboratory::TechTree::UiBranchTech),
      &typeid(Harbor::UiModuleHarbor),
      &typeid(Harbor::UiHarborFleetStatus),
      &typeid(Harbor::UiHarborFleetGroup),
      &typeid(Harbor::UiHarborShipItem),
      &typeid(Harbor::UiPopupHarborFleetSelect),
      &typeid(Harbor::UiPopupHarborFleetSelectItem),
      &typeid(Harbor::UiHarborPresetCreater),
      &typeid(Harbor::UiHarborSelectedCaptainItem),
      &typeid(Harbor::UiPopupHarborFleetNameSet),
      &typeid(Shelter::UiShelter),
      &typeid(Shelter::UiShelterHouse),
      &typeid(Shelter::UiShelterRelease),
      &typeid(Shelter::UiShelterReleaseItem),
      &typeid(SupplyShip::UiPopupSupplyShip),
      &typeid(Radar::UiModuleRadar),
      &typeid(Radar::UiModuleRadarSimpleInfo),
      &typeid(Radar::UiModuleRadarDetailAttack),
      &typeid(Radar::UiModuleRadarDetailSupport),
      &typeid(Radar::UiModuleRadarDetailAssemble),
      &typeid(Radar::UiModuleRadarDetailFleet),
      &typeid(Radar::UiModuleRadarDetailResource),
      &typeid(Manufacture::UiManufactureDragDropItem),
      &typeid(Manufacture::UiManufactureDropSlot),
      &typeid(Manufacture::UiReserveManufactureItem),
      &typeid(Manufacture::UiModuleManufactureProduction),
      &typeid(Manufacture::Popup::UiPopupManufactureResearchCheck),
      &typeid(Manufacture::Popup::UiPopupManufactureUseGold),
      &typeid(Manufacture::Popup::UiPopupManufactureProcess),
      &typeid(Manufacture::Popup::UiManufactureProcessCompose),
      &typeid(Manufacture::Popup::UiManufactureProcessFragment),
      &typeid(Locker::UiLockerInventory),
      &typeid(Locker::UiLockerMaterials),
      &typeid(Locker::UiLockerEquips),
      &typeid(Locker::UiLockerEquipsCaptain),
      &typeid(ControlCenter::UiAssembleCaptainInfo),
      &typeid(ControlCenter::UiAssembleShipInfo),
      &typeid(ControlCenter::UiAssembleFleetInfo),
      &typeid(ControlCenter::UiAssembleStatus),
      &typeid(ControlCenter::UiAssembleStatusItem),
      &typeid(Embassy::UiDefenceSupport),
      &typeid(Embassy::UiDefenceSupportHistory),
      &typeid(Embassy::UiDefenseSupporterInfo),
      &typeid(CommandCenter::UiCommandCenterRepair),
      &typeid(CommandCenter::UiCommandCenterCaptainDuty),
      &typeid(CommandCenter::UiCommandCenterCaptainDutyItem),
      &typeid(CommandCenter::UiCommandCenterCaptainDutyItemEffectInfo),
      &typeid(Maintenance::UiMaintenanceRepair),
      &typeid(Maintenance::UiMaintenanceRepairItem),
      &typeid(Exchange::UiModuleExchange),
      &typeid(Exchange::UiExchangeItem),
      &typeid(Exchange::UiExchangeItemLock),
      &typeid(Exchange::UiExchangeSupply),
      &typeid(Exchange::UiExchangeSupplyItem),
      &typeid(Exchange::UiExchangeSupplyItemLocked),
      &typeid(Turret::UiModuleTurret),
      &typeid(Turret::TurretViewAsset),
      &typeid(CommandCenter::UiCommandCenterBuff),
      &typeid(CommandCenter::UiCommandCenterBuffCategory),
      &typeid(CommandCenter::UiCommandCenterBuffProduct),
  };
  // Reading the table here also keeps it in use: a static array that nothing reads could be
  // dropped by the optimiser, together with the references that hold the source files in the
  // program. The order of the entries does not matter, and a duplicate only costs a second lookup.
  // When several listed classes live in one source file, the first entry is enough to link that
  // file, but the others are still needed for their own check. A new frame class therefore needs
  // its include above and its own entry in the table.
  for (const std::type_info* type : kTypes) {
    // The lookup goes by C++ type and not by the name a template uses, so it shows that the class
    // was registered, not that its registered name or its field names match the template data.
    // std::type_index wraps the type_info so that it can serve as a lookup key.
    if (!Engine::TemplateTypes::Find(std::type_index(*type))) {
      // Logging instead of stopping lets one run list all the classes that are absent. With two
      // unregistered classes in the table the loop writes two lines, each with the full name of
      // its class, and start-up continues.
      Debug::LogError("UI: the frame class " + Engine::TypeFullName(*type) + " is not registered for templates");
    }
  }
}

}  // namespace Zov::Scene::Ui::Content::Module
