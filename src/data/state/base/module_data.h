#pragma once
// The module targets: one class per module type, each derived from
// ModuleData and fed by its own module record, which it keeps. The module
// category makes one container per module id holding an object of the
// type's class.
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/module_records.h"
#include "data/state/target_data.h"

namespace Zov::Table {
class IModuleCommonTableItem;
struct module_baseTableItem;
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
  // A placeholder: level -1, or a `module_base` row that is never upgraded.
  bool IsFakeModule() const;
  // Built: a level above 0, or a placeholder.
  bool IsConstructed() const { return Level() > 0 || IsFakeModule(); }
  // The row of the module's level in its level table (a mine's by its
  // resource), or null for a module without one.
  Table::IModuleCommonTableItem* LevelItem() const;
  // The module type's `module_base` row (a mine's by its resource), or null.
  Table::module_baseTableItem* BaseTableItem() const;

  // The task category holds a task of the module; one of them is an upgrade.
  bool IsTasking() const;
  bool IsUpgrading() const;
  // The `module_base` row lets the module run several tasks at once.
  bool IsAllowMultiTask() const;
  // Not a placeholder, and idle or allowed several tasks.
  bool IsAllowUpgrade() const;
  // Level 0, or below the top level of its level table (none: false).
  bool IsOkUpgradeRequireLevel() const;
  bool IsUpgradable() const { return IsAllowUpgrade() && IsOkUpgradeRequireLevel(); }
  // The requirement keys of the next level: NEED_MODULE1 and NEED_MODULE2 of
  // the level row (none without a row).
  virtual std::vector<std::string> UpgradeRequireModuleKeys() const;
  bool IsOkUpgradeRequireModule() const;
  // A requirement key is met: "none" or empty always; else the best module
  // of its type (for a mine key: the best mine of its resource) is at least
  // at its level. Without a candidate: met for a module key, not for a mine key.
  static bool CheckUpgradeRequireModule(const std::string& key);
  bool IsUnlockable() const;
  // Whether the player can act on the module now.
  virtual bool IsInteractable() const;
  virtual bool IsLock() const = 0;
  // A locked module whose record marks it a wreck.
  bool IsWreck() const { return IsLock() && _moduleBase && _moduleBase->is_wreck; }

 protected:
  std::shared_ptr<Source::Packet::ModuleBase> _moduleBase;
  EModuleType _moduleType = EModuleType::none;
};

// A module that is built and upgraded: locked at level 0 until its first
// construction runs.
class ModuleFixData : public ModuleData {
 public:
  bool IsLock() const override { return Level() == 0 && !IsUpgrading(); }
};

// A module present from the start and opened by the command centre's level.
class ModuleFixFakeData : public ModuleData {
 public:
  // The command-centre level that opens it: the `module_base` row's
  // OPEN_LEVEL; -1 without a row. Below 0, the manufacture, mother tower,
  // supply ship, nuclear plant and sector archive read their game setting
  // (OPEN_CONTENTS_...) instead.
  virtual int32_t FakeModuleUnlockLevel() const;
  // The level of the first command centre, or -1 without one.
  static int32_t UnlockConditionModuleLevel();
  bool IsInteractable() const override { return UnlockConditionModuleLevel() >= FakeModuleUnlockLevel(); }
  bool IsLock() const override { return _moduleBase && _moduleBase->is_lock; }
  // The command-centre level that opens it, as a key ("commandcenter_7").
  std::vector<std::string> UpgradeRequireModuleKeys() const override;
};

// A module class fed by its own record.
#define ZOV_MODULE_TARGET(Name, Base, RecordType)                                             \
  class Name : public Base, public ITargetData<Source::Packet::RecordType> {                  \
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
ZOV_MODULE_TARGET(ExchangeData, ModuleFixData, exchange_module)
ZOV_MODULE_TARGET(ShipResearchData, ModuleFixData, shipresearch_module)
ZOV_MODULE_TARGET(MarketData, ModuleFixFakeData, market_module)
ZOV_MODULE_TARGET(MaintenanceData, ModuleFixData, maintenance_module)
ZOV_MODULE_TARGET(StorageData, ModuleFixData, storage_module)
ZOV_MODULE_TARGET(CraftingData, ModuleFixData, crafting_module)
ZOV_MODULE_TARGET(RadarData, ModuleFixData, radar_module)
ZOV_MODULE_TARGET(TurretData, ModuleFixData, turret_module)
ZOV_MODULE_TARGET(MotherTowerData, ModuleFixFakeData, mothertower_module)
ZOV_MODULE_TARGET(EmbassyData, ModuleFixData, embassy_module)
ZOV_MODULE_TARGET(ManufactureData, ModuleFixFakeData, manufacture_module)
ZOV_MODULE_TARGET(LaboratoryData, ModuleFixData, laboratory_module)
ZOV_MODULE_TARGET(QuizData, ModuleFixFakeData, quiz_module)
ZOV_MODULE_TARGET(ShipManagementData, ModuleFixData, shipmanagement_module)
ZOV_MODULE_TARGET(ControlCenterData, ModuleFixData, controlcenter_module)
ZOV_MODULE_TARGET(ShelterData, ModuleFixData, shelter_module)
ZOV_MODULE_TARGET(HarborData, ModuleFixFakeData, harbor_module)
ZOV_MODULE_TARGET(SupplyShipData, ModuleFixFakeData, supplyship_module)
ZOV_MODULE_TARGET(ShipFactory1Data, ModuleFixData, shipfactory_1_module)
ZOV_MODULE_TARGET(ShipFactory2Data, ModuleFixData, shipfactory_2_module)
ZOV_MODULE_TARGET(ShipFactory3Data, ModuleFixData, shipfactory_3_module)
ZOV_MODULE_TARGET(ShipFactory4Data, ModuleFixData, shipfactory_4_module)
ZOV_MODULE_TARGET(blackmarketData, ModuleFixData, blackmarket_module)
ZOV_MODULE_TARGET(adventuregateData, ModuleFixFakeData, adventuregate_module)
ZOV_MODULE_TARGET(dragontowerData, ModuleFixData, dragontower_module)
ZOV_MODULE_TARGET(mineplatformData, ModuleFixFakeData, mineplatform_module)
ZOV_MODULE_TARGET(fundcenterData, ModuleFixFakeData, fundcenter_module)
ZOV_MODULE_TARGET(eventcenterData, ModuleFixFakeData, eventcenter_module)
ZOV_MODULE_TARGET(rewardcenterData, ModuleFixFakeData, rewardcenter_module)
ZOV_MODULE_TARGET(rankData, ModuleFixFakeData, rank_module)
ZOV_MODULE_TARGET(sectorachieveData, ModuleFixFakeData, sectorarchive_module)
ZOV_MODULE_TARGET(broadcenterData, ModuleFixFakeData, broadcenter_module)

#undef ZOV_MODULE_TARGET

class CommandCenterData : public ModuleFixData, public ITargetData<Source::Packet::commandcenter_module> {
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

class MineData : public ModuleFixData, public ITargetData<Source::Packet::mine_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MineData";
  // The resource the mine produces.
  EResourceType ResourceType = EResourceType::none;
  bool UpdateBy(const std::shared_ptr<Source::Packet::mine_module>& source) override {
    SetModuleBase(source);
    ResourceType = source->ResourceType();
    return true;
  }
  // The production per second of the schedule entry running now (its base
  // raised by its own and, while it runs, the boost's percent); 0 without one.
  double ProductPerSecond() const;
  // What the schedule produced from its first entry up to now on the game clock.
  double CurrentProducted() const;
};

// The nuclear module: every record also posts the chosen convergence and
// battery as a NuclearBuff record, for the nuclear buff's bonuses.
class nuclearData : public ModuleFixFakeData, public ITargetData<Source::Packet::nuclear_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.nuclearData";
  bool UpdateBy(const std::shared_ptr<Source::Packet::nuclear_module>& source) override;
};

}  // namespace Zov::Data::Target
