#pragma once
// The module targets: one class per module type, each derived from
// ModuleData and fed by its own module record, which it keeps. The module
// category makes one container per module id holding an object of the
// type's class.
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "data/records/module_records.h"
#include "data/state/target_data.h"

namespace Zov::Table {
class IModuleCommonTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

// The base of every module target.
class ModuleData : public virtual ITargetData<> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ModuleData";

  // The record and the type read from it (none for an unknown text).
  const std::shared_ptr<Source::Packet::ModuleBase>& ModuleBase() const { return _moduleBase; }
  void SetModuleBase(const std::shared_ptr<Source::Packet::ModuleBase>& record);

  // The record's module id; the empty text before the first record.
  std::string ModuleId() const { return _moduleBase ? _moduleBase->module_id : std::string(); }
  EModuleType ModuleType() const { return _moduleType; }
  int32_t Level() const { return _moduleBase ? _moduleBase->level : 0; }
  // Built: a level above 0.
  bool IsConstructed() const { return Level() > 0; }
  // The row of the module's level in its level table (a mine's by its
  // resource), or null for a module without one.
  Table::IModuleCommonTableItem* LevelItem() const;

 protected:
  std::shared_ptr<Source::Packet::ModuleBase> _moduleBase;
  EModuleType _moduleType = EModuleType::none;
};

// A module class fed by its own record.
#define ZOV_MODULE_TARGET(Name, RecordType)                                                   \
  class Name : public ModuleData, public ITargetData<Source::Packet::RecordType> {            \
   public:                                                                                  \
    static constexpr const char* FullName = "Zov.Data.Target." #Name;                       \
    bool UpdateBy(const std::shared_ptr<Source::Packet::RecordType>& source) override {     \
      SetModuleBase(source);                                                                \
      return true;                                                                          \
    }                                                                                       \
  };

// The classes by module type:
//   commandcenter   CommandCenterData
//   exchange        ExchangeData
//   shipresearch    ShipResearchData
//   market          MarketData
//   maintenance     MaintenanceData
//   storage         StorageData
//   crafting        CraftingData
//   radar           RadarData
//   turret          TurretData
//   mothertower     MotherTowerData
//   embassy         EmbassyData
//   manufacture     ManufactureData
//   laboratory      LaboratoryData
//   quiz            QuizData
//   shipmanagement  ShipManagementData
//   controlcenter   ControlCenterData
//   shelter         ShelterData
//   harbor          HarborData
//   supplyship      SupplyShipData
//   shipfactory_1   ShipFactory1Data
//   shipfactory_2   ShipFactory2Data
//   shipfactory_3   ShipFactory3Data
//   shipfactory_4   ShipFactory4Data
//   blackmarket     blackmarketData
//   nuclear         nuclearData
//   adventuregate   adventuregateData
//   dragontower     dragontowerData
//   mineplatform    mineplatformData
//   mine            MineData
//   fundcenter      fundcenterData
//   eventcenter     eventcenterData
//   rewardcenter    rewardcenterData
//   rank            rankData
//   sectorarchive   sectorachieveData
//   broadcenter     broadcenterData
ZOV_MODULE_TARGET(ExchangeData, exchange_module)
ZOV_MODULE_TARGET(ShipResearchData, shipresearch_module)
ZOV_MODULE_TARGET(MarketData, market_module)
ZOV_MODULE_TARGET(MaintenanceData, maintenance_module)
ZOV_MODULE_TARGET(StorageData, storage_module)
ZOV_MODULE_TARGET(CraftingData, crafting_module)
ZOV_MODULE_TARGET(RadarData, radar_module)
ZOV_MODULE_TARGET(TurretData, turret_module)
ZOV_MODULE_TARGET(MotherTowerData, mothertower_module)
ZOV_MODULE_TARGET(EmbassyData, embassy_module)
ZOV_MODULE_TARGET(ManufactureData, manufacture_module)
ZOV_MODULE_TARGET(LaboratoryData, laboratory_module)
ZOV_MODULE_TARGET(QuizData, quiz_module)
ZOV_MODULE_TARGET(ShipManagementData, shipmanagement_module)
ZOV_MODULE_TARGET(ControlCenterData, controlcenter_module)
ZOV_MODULE_TARGET(ShelterData, shelter_module)
ZOV_MODULE_TARGET(HarborData, harbor_module)
ZOV_MODULE_TARGET(SupplyShipData, supplyship_module)
ZOV_MODULE_TARGET(ShipFactory1Data, shipfactory_1_module)
ZOV_MODULE_TARGET(ShipFactory2Data, shipfactory_2_module)
ZOV_MODULE_TARGET(ShipFactory3Data, shipfactory_3_module)
ZOV_MODULE_TARGET(ShipFactory4Data, shipfactory_4_module)
ZOV_MODULE_TARGET(blackmarketData, blackmarket_module)
ZOV_MODULE_TARGET(adventuregateData, adventuregate_module)
ZOV_MODULE_TARGET(dragontowerData, dragontower_module)
ZOV_MODULE_TARGET(mineplatformData, mineplatform_module)
ZOV_MODULE_TARGET(fundcenterData, fundcenter_module)
ZOV_MODULE_TARGET(eventcenterData, eventcenter_module)
ZOV_MODULE_TARGET(rewardcenterData, rewardcenter_module)
ZOV_MODULE_TARGET(rankData, rank_module)
ZOV_MODULE_TARGET(sectorachieveData, sectorarchive_module)
ZOV_MODULE_TARGET(broadcenterData, broadcenter_module)

#undef ZOV_MODULE_TARGET

class CommandCenterData : public ModuleData, public ITargetData<Source::Packet::commandcenter_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommandCenterData";
  int32_t MaxHp = 0;
  int32_t Hp = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::commandcenter_module>& source) override {
    SetModuleBase(source);
    MaxHp = source->max_hp;
    Hp = source->hp;
    return true;
  }
};

class MineData : public ModuleData, public ITargetData<Source::Packet::mine_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MineData";
  // The resource the mine produces.
  EResourceType ResourceType = EResourceType::none;
  bool UpdateBy(const std::shared_ptr<Source::Packet::mine_module>& source) override {
    SetModuleBase(source);
    ResourceType = source->ResourceType();
    return true;
  }
};

// The nuclear module: every record also posts the chosen convergence and
// battery as a NuclearBuff record, for the nuclear buff's bonuses.
class nuclearData : public ModuleData, public ITargetData<Source::Packet::nuclear_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.nuclearData";
  bool UpdateBy(const std::shared_ptr<Source::Packet::nuclear_module>& source) override;
};

}  // namespace Zov::Data::Target
