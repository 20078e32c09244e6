#pragma once
// The module targets: one class per module type, each derived from
// ModuleData and fed by its own module record, which it keeps. The module
// category makes one container per module id holding an object of the
// type's class.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/util/game/game_enums.h"
#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"
#include "data/records/module_records.h"
#include "data/state/target_data.h"

namespace Zov::Table {
class IModuleCommonTable;
class IModuleCommonTableItem;
class IModuleMine;
struct module_baseTableItem;
struct skill_buffsp_listTableItem;
struct platformTableItem;
}  // namespace Zov::Table

namespace Zov {
enum class TaskTimerKey : int32_t;
}  // namespace Zov


namespace Zov::Data::Target {

// The base of every module target.
class ModuleData : public virtual ITargetData<> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ModuleData";

  // The record and the type read from it (none for an unknown text).
  const std::shared_ptr<Source::Packet::ModuleBase>& ModuleBase() const { return _moduleBase; }
  void SetModuleBase(const std::shared_ptr<Source::Packet::ModuleBase>& record);

  // The common step of every module record: keeps it and its rows; a type
  // that names no module type logs an error line and answers false.
  bool UpdateInternal(const std::shared_ptr<Source::Packet::ModuleBase>& record);

  // The level-table key of a level: "{type}_{level:00}" (commandcenter_05);
  // a mine's "{type}_{resource}_{level:00}".
  virtual std::string GetModuleKey(int32_t level) const;
  std::string GetModuleKey() const { return GetModuleKey(Level()); }
  // The key of the record's level, kept when the record came.
  const std::string& ModuleKey() const { return _moduleKey; }
  static constexpr int32_t MaxLevel = 30;
  // The type name; a mine's base key, a platform's "mineplatform_<number>".
  virtual std::string AssetName() const;
  // The localised name of the `module_base` row ("" without one).
  virtual std::string Name() const;
  // Not a placeholder of level -1.
  bool IsModule() const { return Level() != -1; }
  // One of the module's tasks is of one of the types.
  bool IsWorking(const std::vector<ETaskType>& types) const;
  // A placeholder whose `module_base` row opens it by itself.
  bool IsAutoUnlock() const;
  // Whether its `module_base` row lets it be a wreck.
  bool IsWreckable() const;
  // Whether the home-base HUD shows the module's marker.
  virtual bool IsShowHud() const = 0;
  // The held basic resources cover the level row's needs after the cost
  // reductions (mineral, metal, gas, silver); false without a level row.
  bool IsOkUpgradeRequireResource() const;
  // The first and second required item are held in their counts; a count of
  // 0 needs nothing. Without a level row nothing is needed.
  bool IsOkUpgradeRequireItem1() const;
  bool IsOkUpgradeRequireItem2() const;
  // The level table of the type, the row of a level, and the `module_base` row.
  Table::IModuleCommonTable* GetModuleTable() const;
  Table::IModuleCommonTableItem* GetModuleTableItem(int32_t level) const;
  Table::IModuleCommonTableItem* GetModuleTableItem() const { return LevelItem(); }
  Table::module_baseTableItem* GetBaseTableItem() const { return BaseTableItem(); }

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
  std::string _moduleKey;
};

// A module that is built and upgraded: locked at level 0 until its first
// construction runs.
class ModuleFixData : public ModuleData {
 public:
  bool IsLock() const override { return Level() == 0 && !IsUpgrading(); }
  // Unlocked; else, not a wreck, and the first unmet requirement is at most
  // one level away (the marker shows a level early).
  bool IsShowHud() const override;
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
  virtual int32_t UnlockConditionModuleLevel() const;
  bool IsInteractable() const override { return UnlockConditionModuleLevel() >= FakeModuleUnlockLevel(); }
  bool IsLock() const override { return _moduleBase && _moduleBase->is_lock; }
  // Not a wreck, and the command centre at most one level below the opening.
  bool IsShowHud() const override;
  // The command-centre level that opens it, as a key ("commandcenter_7").
  std::vector<std::string> UpgradeRequireModuleKeys() const override;
};

// A module class fed by its own record.
#define ZOV_MODULE_TARGET(Name, Base, RecordType)                                             \
  class Name : public Base, public ITargetData<Source::Packet::RecordType> {                  \
   public:                                                                                  \
    static constexpr const char* FullName = "Zov.Data.Target." #Name;                       \
    bool UpdateBy(const std::shared_ptr<Source::Packet::RecordType>& source) override {     \
      return UpdateInternal(source);                                                        \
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
ZOV_MODULE_TARGET(MarketData, ModuleFixFakeData, market_module)
ZOV_MODULE_TARGET(MaintenanceData, ModuleFixData, maintenance_module)
ZOV_MODULE_TARGET(StorageData, ModuleFixData, storage_module)
ZOV_MODULE_TARGET(CraftingData, ModuleFixData, crafting_module)
ZOV_MODULE_TARGET(RadarData, ModuleFixData, radar_module)
ZOV_MODULE_TARGET(MotherTowerData, ModuleFixFakeData, mothertower_module)
ZOV_MODULE_TARGET(EmbassyData, ModuleFixData, embassy_module)
ZOV_MODULE_TARGET(LaboratoryData, ModuleFixData, laboratory_module)
ZOV_MODULE_TARGET(QuizData, ModuleFixFakeData, quiz_module)
ZOV_MODULE_TARGET(ShipManagementData, ModuleFixData, shipmanagement_module)
ZOV_MODULE_TARGET(ControlCenterData, ModuleFixData, controlcenter_module)
ZOV_MODULE_TARGET(HarborData, ModuleFixFakeData, harbor_module)
ZOV_MODULE_TARGET(ShipFactory1Data, ModuleFixData, shipfactory_1_module)
ZOV_MODULE_TARGET(ShipFactory2Data, ModuleFixData, shipfactory_2_module)
ZOV_MODULE_TARGET(ShipFactory3Data, ModuleFixData, shipfactory_3_module)
ZOV_MODULE_TARGET(ShipFactory4Data, ModuleFixData, shipfactory_4_module)
ZOV_MODULE_TARGET(adventuregateData, ModuleFixFakeData, adventuregate_module)
ZOV_MODULE_TARGET(dragontowerData, ModuleFixData, dragontower_module)
ZOV_MODULE_TARGET(fundcenterData, ModuleFixFakeData, fundcenter_module)
ZOV_MODULE_TARGET(eventcenterData, ModuleFixFakeData, eventcenter_module)
ZOV_MODULE_TARGET(rewardcenterData, ModuleFixFakeData, rewardcenter_module)
ZOV_MODULE_TARGET(rankData, ModuleFixFakeData, rank_module)
ZOV_MODULE_TARGET(sectorachieveData, ModuleFixFakeData, sectorarchive_module)
ZOV_MODULE_TARGET(broadcenterData, ModuleFixFakeData, broadcenter_module)

#undef ZOV_MODULE_TARGET

// The command centre: hit points, and a fire that burns a fixed number of
// them every second until it ends; the burn is estimated on the game clock
// between records, and the server's record after the fire replaces it.
class CommandCenterData : public ModuleFixData, public ITargetData<Source::Packet::commandcenter_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CommandCenterData";
  ~CommandCenterData() override;
  int32_t MaxHp = 0;
  int32_t Hp = 0;
  int32_t FireDamage = 0;
  int64_t RepairCoolTime = 0;
  // The fire's countdown; null while not burning.
  const Vantel::Utility::ITimerPtr& TimerFire() const { return _timerFire; }

  bool UpdateBy(const std::shared_ptr<Source::Packet::commandcenter_module>& source) override;
  // The marker of the command centre is never hidden.
  bool IsShowHud() const override { return true; }
  bool NeedRepair() const { return Hp < MaxHp; }
  bool IsFire() const { return _timerFire != nullptr; }
  // The fire's end (its start plus its duration); the epoch without a fire.
  Engine::DateTime FireEndTime() const;
  // 0 without fire or with no hit points left; else 3 below a fifth of the
  // maximum, 2 below a half, 1 above.
  int32_t GetFireGrade() const;
  // Whether a record brought a new level since the last ask; clears it.
  bool CheckAndClearLevelUpFlag();
  // Applies the damage of the whole seconds the fire has burnt.
  void UpdateByFireTick(const Vantel::Utility::ITimerPtr& timer);

 private:
  void DisposeFire();
  int32_t _originalHp = 0;
  int64_t _nextFireDamageApplySeconds = 0;
  Rx::CompositeDisposable _disposables;
  bool _commandCenterLevelUpFlag = false;
  Vantel::Utility::ITimerPtr _timerFire;
};

// One timed ability of a turret: open between its start and end, cooling
// down until its cool end.
class TurretInfo {
 public:
  bool bHaveData = false;
  eTurret_Type TurretType = eTurret_Type::MAX;
  int64_t use_start_time = 0;
  int64_t use_end_time = 0;
  int64_t cool_end_time = 0;
  Engine::DateTime start_time;
  Engine::DateTime end_time;
  Engine::DateTime cool_time;
  bool IsOpenState() const;
  bool IsCoolState() const;
  TaskTimerKey TimerKey() const;
};

struct TurretInfoExtension {
  // The home-base state icon of the ability: turret_buff_attack (5),
  // turret_buff_defense (6), turret_buff_hindrance (7), else Count (9).
  static int32_t IconType(const TurretInfo& info);
};

// A turret's three abilities; each runs its countdown in the task-timer
// registry under the key of its own type.
class TurretData : public ModuleFixData, public ITargetData<Source::Packet::turret_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TurretData";
  ~TurretData() override;
  // Null until the first record, then the abilities of types 0, 1 and 2.
  std::shared_ptr<std::vector<TurretInfo>> turret_list;
  void Initalize();
  bool UpdateBy(const std::shared_ptr<Source::Packet::turret_module>& source) override;
  TurretInfo* GetTurretInfo(eTurret_Type type) const;
  // The ability's name from the skill_turret row that the current level's
  // module_turret row names; "" when a row is missing or for another type.
  std::string GetTurretName(eTurret_Type type) const;

 private:
  // The countdowns this turret set, so a replaced target leaves the next one's alone.
  std::vector<std::pair<TaskTimerKey, std::weak_ptr<Vantel::Utility::ITimer>>> _setTimers;
};

// A mine platform, opened by the condition of its `platform` row
// ("mineplatform_<number>"): with CONDITION_TYPE "module", when the best
// module of CONDITION_VALUE's type reaches CONDITION_LEVEL.
class mineplatformData : public ModuleFixFakeData, public ITargetData<Source::Packet::mineplatform_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.mineplatformData";
  int32_t platform_number = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::mineplatform_module>& source) override {
    platform_number = source->platform_number;
    return UpdateInternal(source);
  }
  // The platform row, or null.
  const Table::platformTableItem* PlatformTableItem() const;
  // CONDITION_LEVEL of a "module" condition; else the placeholder's answer.
  int32_t FakeModuleUnlockLevel() const override;
  // The best level of the condition's module type (when the player has one)
  // for a "module" condition; else the command centre's level.
  int32_t UnlockConditionModuleLevel() const override;
  std::string AssetName() const override;
};

class MineData : public ModuleFixData, public ITargetData<Source::Packet::mine_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MineData";
  // The resource the mine produces.
  EResourceType ResourceType = EResourceType::none;
  bool UpdateBy(const std::shared_ptr<Source::Packet::mine_module>& source) override {
    ResourceType = source->ResourceType();
    return UpdateInternal(source);
  }
  std::shared_ptr<Source::Packet::mine_module> MineModule() const;
  int32_t PlatformNumber() const;
  std::string PlatformId() const;
  int32_t SlotNumber() const;
  // The current level's row of the resource's mine table, or null.
  Table::IModuleMine* MineTableItem() const;
  // "{type}_{resource}_{level:00}" (mine_1_05).
  std::string GetModuleKey(int32_t level) const override;
  // The base key (mine_1).
  std::string AssetName() const override;
  // Text 104645 with the resource's name; without a resource, the row's name.
  std::string Name() const override;
  // The storage limit after the mine-storage bonuses (floor((100 + v)% of MAX)).
  int64_t MaxStorable() const;
  // A boost runs now: at or after its start and before its end.
  bool HasBuff() const;
  // The production per second of the schedule entry running now (its base
  // raised by its own and, while it runs, the boost's percent); 0 without one.
  double ProductPerSecond() const;
  // What the schedule produced from its first entry up to now on the game clock.
  double CurrentProducted() const;
  // Seconds until the store is full at the present rate; 0 while nothing is produced.
  double RemainSecondsToStoredMax() const;

  static std::string MakeModuleKey(EModuleType type, EResourceType resource, int32_t level);
  static Table::IModuleCommonTable* GetMineTable(EResourceType resource);
  static Table::IModuleMine* GetMineTableItem(EResourceType resource, const std::string& key);
  static Table::IModuleMine* GetMineTableItem(EModuleType type, EResourceType resource, int32_t level);
  // The limit of mines of a resource at the command centre's current level (0 without one).
  static int32_t GetMaxMineCount(EResourceType resource);
  // The mines of the resource the station holds.
  static int32_t GetMineCount(EResourceType resource);
};

// The nuclear plant: which convergence is active and which can be, from the
// catalysts owned; every record also posts the chosen convergence and battery
// as a NuclearBuff record, for the nuclear buff's bonuses.
class nuclearData : public ModuleFixFakeData, public ITargetData<Source::Packet::nuclear_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.nuclearData";
  enum class ConvergenceState : int32_t { Lock = 0, CannotBeActivated = 1, CanBeActivated = 2, Activation = 3 };
  class Convergence {
   public:
    explicit Convergence(const Table::skill_buffsp_listTableItem& row);
    int32_t Key() const { return _key; }
    // The row, looked up on each call (null after a reload that dropped it).
    const Table::skill_buffsp_listTableItem* TableItem() const;
    const std::vector<int32_t>& MaterialCatalysts() const { return _materialCatalysts; }
    const std::vector<int32_t>& BuffSpTableItemKeys() const { return _buffspTableItemKeys; }
    ConvergenceState State = ConvergenceState::Lock;
    void SetState(ConvergenceState state) { State = state; }

   private:
    int32_t _key = 0;
    int32_t _lock = 0;
    std::vector<int32_t> _materialCatalysts;
    std::vector<int32_t> _buffspTableItemKeys;
    friend class nuclearData;
  };

  bool UpdateBy(const std::shared_ptr<Source::Packet::nuclear_module>& source) override;
  // One entry per skill_buffsp_list row, in table order, built on first use.
  const std::vector<std::shared_ptr<Convergence>>& ConvergenceList();
  std::shared_ptr<Convergence> GetConvergence(int32_t key);
  bool HasCatalysts(int32_t key) const;
  int32_t GetCatalystsCount(int32_t key) const;
  std::shared_ptr<Convergence> ActivatedConvergence;
  std::map<int32_t, int32_t> Catalysts;
  int32_t EquipBatterKey = 0;
  Zov::X::Dict<int32_t> paid_battery_buffs;

 private:
  std::vector<std::shared_ptr<Convergence>> _convergenceList;
  bool _convergenceListBuilt = false;
};

// The black market: the goods on sale, the refresh counters and a countdown
// to the next refresh whose end and seconds reach the open page's handlers.
class blackmarketData : public ModuleFixData, public ITargetData<Source::Packet::blackmarket_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.blackmarketData";
  struct SellItem {
    int32_t ExcelKey = 0;
    int32_t Id = 0;
    std::string Name;
    std::string Description;
    int32_t Count = 0;
    int32_t Grade = 0;
    int32_t LevelForCanPurchase = 0;
    int32_t SellType = 0;
    int32_t DiscountRate = 0;
    int32_t OriginalPrice = 0;
    int32_t DiscountPrice = 0;
    EResourceType ResourceType = EResourceType::none;
    // The goods' position in the server's list: a buy names this slot.
    int32_t SlotIndex = 0;
    std::string ModuleId;
    bool SoldOut = false;
  };
  using Handler = std::function<void(const Vantel::Utility::ITimerPtr&)>;
  using OwnerGone = Rx::OwnerGoneHook;

  ~blackmarketData() override;
  std::string LastRefreshTime;
  int64_t NextRefreshTime = 0;
  int32_t FreeRefreshCount = 0;
  int32_t PaidRefreshCount = 0;
  int32_t RefreshPay = 0;
  std::vector<SellItem> SellItems;

  bool IsRefreshFree() const { return FreeRefreshCount > 0; }
  bool IsRefreshPaid() const { return PaidRefreshCount > 0; }
  bool UpdateBy(const std::shared_ptr<Source::Packet::blackmarket_module>& source) override;
  SellItem CreateSellItem(const Source::Packet::blackmarket_module::BlackMarketItem& goods, int32_t slotIndex) const;
  // Handlers of the refresh and of each second before it; removed again when
  // the owner goes (the page's scene component is destroyed).
  void AddOnReflresh(const OwnerGone& owner, Handler handler);
  void AddOnReflreshTimeUpdate(const OwnerGone& owner, Handler handler);
  // The same, without an owner; the id removes the handler.
  int32_t AddRefreshHandler(Handler handler);
  int32_t AddRefreshTimeHandler(Handler handler);
  void RemoveHandler(int32_t id);

 private:
  void Invoke(bool refresh, const Vantel::Utility::ITimerPtr& timer);
  struct Entry {
    int32_t id;
    bool refresh;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  int32_t _nextHandlerId = 1;
  std::shared_ptr<Rx::CompositeDisposable> _countdown;
  std::weak_ptr<Vantel::Utility::ITimer> _setTimer;
  // Lets an owner that outlives this target drop its handler safely.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The supply ship: the next delivery's time and reward, its countdown in the
// task-timer registry and the listeners told when a delivery is ready.
class SupplyShipData : public ModuleFixFakeData, public ITargetData<Source::Packet::supplyship_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.SupplyShipData";
  enum class Condition : int32_t { Locked = -1, Opened = 0, Completed = 1 };
  ~SupplyShipData() override;
  int64_t next_time_second = 0;
  Engine::DateTime next_time;
  bool is_next = false;
  Zov::X::Dict<int32_t> reward_items;
  Condition condition = Condition::Locked;
  Engine::DateTime premium_time;
  bool IsFirst = false;

  bool UpdateBy(const std::shared_ptr<Source::Packet::supplyship_module>& source) override;
  using Listener = std::function<void()>;
  // The id removes the listener again.
  int32_t AddOnActivateSupplyShip(Listener listener);
  void RemoveOnActivateSupplyShip(int32_t id);

 private:
  std::vector<std::pair<int32_t, Listener>> _listeners;
  int32_t _nextListenerId = 1;
  Rx::CompositeDisposable _disposables;
  std::weak_ptr<Vantel::Utility::ITimer> _setTimer;
};

// The exchange's counters and per-resource prices.
class ExchangeData : public ModuleFixData, public ITargetData<Source::Packet::exchange_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ExchangeData";
  int32_t exchange_count = 0;
  int32_t free_count = 0;
  int32_t item_free_count = 0;
  Zov::X::Dict<Source::Packet::exchangeResourceData> resource_values;
  bool UpdateBy(const std::shared_ptr<Source::Packet::exchange_module>& source) override;
  // The next exchange costs gold: no free exchange and no item's free exchange left.
  bool IsGoldUse() const { return free_count <= 0 && item_free_count < 1; }
};

class ShipResearchData : public ModuleFixData, public ITargetData<Source::Packet::shipresearch_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ShipResearchData";
  // Never filled by the record.
  std::vector<int32_t> research_list;
  bool UpdateBy(const std::shared_ptr<Source::Packet::shipresearch_module>& source) override {
    return UpdateInternal(source);
  }
  bool IsCompleted(int32_t key) const;
  bool IsCompletedByShipKey(int32_t shipKey) const { return IsCompleted(shipKey); }
};

// The manufacture: reservations, and the captain inventory its record carries,
// which is posted first so the inventory is current when the module reports.
class ManufactureData : public ModuleFixFakeData, public ITargetData<Source::Packet::manufacture_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ManufactureData";
  std::vector<int32_t> reserve_items;
  std::vector<int32_t> complete_items;
  int32_t reserve_slot_count = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::manufacture_module>& source) override;
};

// The shelter: posts its sheltered ships (integer keys only) once the record applied.
class ShelterData : public ModuleFixData, public ITargetData<Source::Packet::shelter_module> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ShelterData";
  bool UpdateBy(const std::shared_ptr<Source::Packet::shelter_module>& source) override;
};

}  // namespace Zov::Data::Target
