#pragma once
// Module tables: `module_base` (one row per module type, and per mine resource,
// with the module's texts and behaviour flags) and the level tables (one row per
// module level: the cost and requirements of the upgrade that starts from that
// level and the module's values at it). Level rows are keyed "<type>_<level:00>"
// (radar_07, shipfactory_2_12), mine rows "mine_<resource>_<level:00>" (mine_3_05).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/module_type.h"
#include "data/tables/table_columns.h"

namespace Zov::Table {

// What every level row offers: the columns of the common head and the tail
// that all level tables share. Each returns the column of its name without the
// leading underscore.
class IModuleCommonTableItem {
 public:
  virtual ~IModuleCommonTableItem() = default;
  virtual const ColumnText& KEY_() const = 0;
  virtual int32_t TIME_() const = 0;
  virtual int32_t RESOURCES1_() const = 0;
  virtual int32_t RESOURCES2_() const = 0;
  virtual int32_t RESOURCES3_() const = 0;
  virtual int32_t RESOURCES4_() const = 0;
  virtual const ColumnText& NEED_MODULE1_() const = 0;
  virtual const ColumnText& NEED_MODULE2_() const = 0;
  virtual int32_t INF_() const = 0;
  virtual int32_t EXP_() const = 0;
  virtual int32_t ITEM_() const = 0;
  virtual int32_t NUM_() const = 0;
  virtual int32_t ITEM2_() const = 0;
  virtual int32_t NUM2_() const = 0;
};

class IModuleMine : public IModuleCommonTableItem {
 public:
  virtual float PRODUCTION_() const = 0;
  virtual int32_t MAX_() const = 0;
  virtual int32_t CREDITS_() const = 0;
};

class IModuleShipFactoryTableItem : public IModuleCommonTableItem {
 public:
  virtual int32_t GRADE_() const = 0;
};

class IModuleCommonTable {
 public:
  IModuleCommonTable() = default;
  IModuleCommonTable(const IModuleCommonTable&) = default;
  IModuleCommonTable(IModuleCommonTable&&) = default;
  IModuleCommonTable& operator=(const IModuleCommonTable&) = default;
  IModuleCommonTable& operator=(IModuleCommonTable&&) = default;
  virtual ~IModuleCommonTable() = default;
  // The row with the highest level read from its key (rows of equal level:
  // the first in row order); computed on every read; null for an empty table.
  virtual IModuleCommonTableItem* MaxLevelItem() const = 0;
  // The row of this key, or null.
  virtual IModuleCommonTableItem* GetCommonItem(std::string_view key) const = 0;
};

class IModuleShipFactoryTable : public IModuleCommonTable {
 public:
  // A new list, on every read, of every row by key, in row order.
  virtual std::vector<std::pair<std::string, IModuleShipFactoryTableItem*>> Datas() const = 0;
  virtual IModuleShipFactoryTableItem* GetKeyItem(std::string_view key) const = 0;
};

// The common head of every level table, first in its columns.
#define ZOV_MODULE_COMMON_HEAD \
  (ColumnText, KEY)           \
  (int32_t, TIME)              \
  (int32_t, RESOURCES1)        \
  (int32_t, RESOURCES2)        \
  (int32_t, RESOURCES3)        \
  (int32_t, RESOURCES4)        \
  (ColumnText, NEED_MODULE1)  \
  (ColumnText, NEED_MODULE2)

#define ZOV_MODULE_COMMON_ACCESSORS                                                      \
  const ColumnText& KEY_() const override { return KEY; }                               \
  int32_t TIME_() const override { return TIME; }                                        \
  int32_t RESOURCES1_() const override { return RESOURCES1; }                            \
  int32_t RESOURCES2_() const override { return RESOURCES2; }                            \
  int32_t RESOURCES3_() const override { return RESOURCES3; }                            \
  int32_t RESOURCES4_() const override { return RESOURCES4; }                            \
  const ColumnText& NEED_MODULE1_() const override { return NEED_MODULE1; }             \
  const ColumnText& NEED_MODULE2_() const override { return NEED_MODULE2; }             \
  int32_t INF_() const override { return INF; }                                          \
  int32_t EXP_() const override { return EXP; }                                          \
  int32_t ITEM_() const override { return ITEM; }                                        \
  int32_t NUM_() const override { return NUM; }                                          \
  int32_t ITEM2_() const override { return ITEM2; }                                      \
  int32_t NUM2_() const override { return NUM2; }

// The key of a module's level row: the type's member name, an underscore and
// the level with at least two digits ("{0}_{1:00}": radar_07, shipfactory_3_12,
// radar_100; a negative level keeps its sign before the digits, radar_-05).
std::string ModuleLevelKey(Data::EModuleType module_type, int32_t level);
// The key of a mine's level row: "mine_<resource>_<level:00>" (a gas mine of
// level 5: mine_3_05).
std::string MineLevelKey(int32_t resourcetype, int32_t level);

namespace detail {
// The level read from a module key (Helper::GetLevelFromModuleKey).
int32_t ModuleKeyLevel(std::string_view key);

// The row of the highest level read from its key, in row order; of rows of
// one level the first wins. Null for no rows.
template <typename T_ITEM, typename TRows>
T_ITEM* MaxLevelRow(const TRows& rows) {
  T_ITEM* best = nullptr;
  int32_t best_level = 0;
  for (const auto& entry : rows) {
    const int32_t level = ModuleKeyLevel(entry.key);
    if (best == nullptr || level > best_level) {
      best = entry.value;
      best_level = level;
    }
  }
  return best;
}
}  // namespace detail

// The base of the level tables.
template <typename T_ITEM>
class ModuleLevelTable : public XJsonTable<std::string, T_ITEM>, public IModuleCommonTable {
 public:
  T_ITEM* MaxLevelItem() const override { return detail::MaxLevelRow<T_ITEM>(this->dicData); }
  T_ITEM* GetCommonItem(std::string_view key) const override { return this->GetItem(key); }
};

template <typename T_ITEM>
class ModuleShipFactoryTable : public XJsonTable<std::string, T_ITEM>, public IModuleShipFactoryTable {
 public:
  T_ITEM* MaxLevelItem() const override { return detail::MaxLevelRow<T_ITEM>(this->dicData); }
  std::vector<std::pair<std::string, IModuleShipFactoryTableItem*>> Datas() const override {
    std::vector<std::pair<std::string, IModuleShipFactoryTableItem*>> out;
    out.reserve(this->dicData.Count());
    for (const auto& entry : this->dicData) out.emplace_back(entry.key, entry.value);
    return out;
  }
  IModuleShipFactoryTableItem* GetKeyItem(std::string_view key) const override { return this->GetItem(key); }
  T_ITEM* GetCommonItem(std::string_view key) const override { return this->GetItem(key); }
};

struct module_baseTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(module_baseTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, NAME_, "_NAME")
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")
    (int32_t, DESC3_, "_DESC3")
    (int32_t, DESC4_, "_DESC4")
    (int32_t, DESC_SUB_, "_DESC_SUB")
    (ColumnText, ABILITY1)
    (ColumnText, ABILITY2)
    (ColumnText, ABILITY3)
    (int32_t, PROCESS)
    (int32_t, UPGRADE)
    (int32_t, OPEN_LEVEL)
    (int32_t, WRECK)
    (int32_t, ACTIVE_ALARM_LEVEL)
    (int32_t, AUTO_OPEN))
  // The texts of _NAME and _DESC1 to _DESC4 in the player's language.
  std::string NAME() const;
  std::string DESC1() const;
  std::string DESC2() const;
  std::string DESC3() const;
  std::string DESC4() const;
};
class module_baseTable : public XJsonTable<std::string, module_baseTableItem> {
 public:
  using XJsonTable::GetItem;
  // The row keyed by the type's member name.
  module_baseTableItem* GetItem(Data::EModuleType module_type) const;
  // The row keyed "<type>_<resourcetype>"; null for a resource type below 1.
  module_baseTableItem* GetItem(Data::EModuleType module_type, int32_t resourcetype) const;
  module_baseTableItem* GetItem(Data::EModuleType module_type, Data::EResourceType resourcetype) const;
 ZOV_TABLE_CLASS(module_baseTable)
};

// The four mine tables (one per resource) share one shape.
#define ZOV_MODULE_MINE_COLUMNS \
  (float, PRODUCTION) \
  (int32_t, MAX) \
  (int32_t, CREDITS) \
  (int32_t, INF) \
  (int32_t, EXP) \
  (int32_t, ITEM) \
  (int32_t, NUM) \
  (int32_t, ITEM2) \
  (int32_t, NUM2)
#define ZOV_MODULE_MINE_ACCESSORS                                 \
  float PRODUCTION_() const override { return PRODUCTION; }      \
  int32_t MAX_() const override { return MAX; }                 \
  int32_t CREDITS_() const override { return CREDITS; }

// The four ship-factory tables (one per ship kind) share one shape: their
// columns, row helpers and table base are written once here, and each table
// is one ZOV_MODULE_SHIPFACTORY_TABLE line naming its two classes in full.
#define ZOV_MODULE_SHIPFACTORY_COLUMNS \
  (int32_t, GRADE) \
  (int32_t, INF) \
  (int32_t, EXP) \
  (int32_t, ITEM) \
  (int32_t, NUM) \
  (int32_t, ITEM2) \
  (int32_t, NUM2)
#define ZOV_MODULE_SHIPFACTORY_TABLE(TableClass, RowClass)                                              \
  struct RowClass : XJsonTableItem<std::string>, IModuleShipFactoryTableItem {                          \
    ZOV_TABLE_ROW(RowClass, std::string, ZOV_MODULE_COMMON_HEAD ZOV_MODULE_SHIPFACTORY_COLUMNS)         \
    ZOV_MODULE_COMMON_ACCESSORS                                                                         \
    int32_t GRADE_() const override { return GRADE; }                                                   \
  };                                                                                                    \
  class TableClass : public ModuleShipFactoryTable<RowClass> {                                          \
    ZOV_TABLE_CLASS(TableClass)                                                                         \
  };

struct module_blackmarketTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_blackmarketTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, FREE)
    (int32_t, SLOT)
    (float, RATE0)
    (float, RATE1)
    (float, RATE2)
    (float, RATE3)
    (float, RATE4)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2)
    (int32_t, PAY))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_blackmarketTable : public ModuleLevelTable<module_blackmarketTableItem> {
  ZOV_TABLE_CLASS(module_blackmarketTable)
};

struct module_commandcenterTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_commandcenterTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, HP)
    (int32_t, REWARD_GROUP)
    (int32_t, INF)
    (int32_t, MINE_PLATFORM_COUNT)
    (int32_t, R1_MAX_COUNT)
    (int32_t, R2_MAX_COUNT)
    (int32_t, R3_MAX_COUNT)
    (int32_t, R4_MAX_COUNT)
    (int32_t, EXP)
    (int32_t, DESC_, "_DESC")
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_commandcenterTable : public ModuleLevelTable<module_commandcenterTableItem> {
  ZOV_TABLE_CLASS(module_commandcenterTable)
};

struct module_controlcenterTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_controlcenterTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2)
    (int32_t, MAX_TEAM)
    (int32_t, MAX_SHIP)
    (int32_t, INF)
    (int32_t, EXP))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_controlcenterTable : public ModuleLevelTable<module_controlcenterTableItem> {
  ZOV_TABLE_CLASS(module_controlcenterTable)
};

struct module_craftingTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_craftingTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, MAKE_TIME)
    (float, VALUE)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_craftingTable : public ModuleLevelTable<module_craftingTableItem> {
  ZOV_TABLE_CLASS(module_craftingTable)
};

struct module_embassyTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_embassyTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, SUPPORT_NUM)
    (int32_t, HELP_TIME)
    (int32_t, MAX_TEAM)
    (int32_t, MAX_SHIP)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_embassyTable : public ModuleLevelTable<module_embassyTableItem> {
  ZOV_TABLE_CLASS(module_embassyTable)
};

struct module_exchangeTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_exchangeTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, FREE)
    (int32_t, R1)
    (int32_t, R2)
    (int32_t, R3)
    (int32_t, R4)
    (int32_t, R5)
    (int32_t, INF)
    (int32_t, NEED_R1)
    (int32_t, NEED_R2)
    (int32_t, NEED_R3)
    (int32_t, NEED_R4)
    (int32_t, NEED_R5)
    (int32_t, MAX_SUPPLY)
    (int32_t, FEE)
    (int32_t, SPEED)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
  int32_t FREE_() const { return FREE; }
  int32_t R1_() const { return R1; }
  int32_t R2_() const { return R2; }
  int32_t R3_() const { return R3; }
  int32_t R4_() const { return R4; }
  int32_t R5_() const { return R5; }
};
class module_exchangeTable : public ModuleLevelTable<module_exchangeTableItem> {
  ZOV_TABLE_CLASS(module_exchangeTable)
};

struct module_laboratoryTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_laboratoryTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, DESC_, "_DESC")
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_laboratoryTable : public ModuleLevelTable<module_laboratoryTableItem> {
  ZOV_TABLE_CLASS(module_laboratoryTable)
};

struct module_maintenanceTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_maintenanceTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, MAX_SHIP)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, WAIT_TIME)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_maintenanceTable : public ModuleLevelTable<module_maintenanceTableItem> {
  ZOV_TABLE_CLASS(module_maintenanceTable)
};

struct module_mine_1TableItem : XJsonTableItem<std::string>, IModuleMine {
  ZOV_TABLE_ROW(module_mine_1TableItem, std::string, ZOV_MODULE_COMMON_HEAD ZOV_MODULE_MINE_COLUMNS)
  ZOV_MODULE_COMMON_ACCESSORS
  ZOV_MODULE_MINE_ACCESSORS
};
class module_mine_1Table : public ModuleLevelTable<module_mine_1TableItem> {
  ZOV_TABLE_CLASS(module_mine_1Table)
};

struct module_mine_2TableItem : XJsonTableItem<std::string>, IModuleMine {
  ZOV_TABLE_ROW(module_mine_2TableItem, std::string, ZOV_MODULE_COMMON_HEAD ZOV_MODULE_MINE_COLUMNS)
  ZOV_MODULE_COMMON_ACCESSORS
  ZOV_MODULE_MINE_ACCESSORS
};
class module_mine_2Table : public ModuleLevelTable<module_mine_2TableItem> {
  ZOV_TABLE_CLASS(module_mine_2Table)
};

struct module_mine_3TableItem : XJsonTableItem<std::string>, IModuleMine {
  ZOV_TABLE_ROW(module_mine_3TableItem, std::string, ZOV_MODULE_COMMON_HEAD ZOV_MODULE_MINE_COLUMNS)
  ZOV_MODULE_COMMON_ACCESSORS
  ZOV_MODULE_MINE_ACCESSORS
};
class module_mine_3Table : public ModuleLevelTable<module_mine_3TableItem> {
  ZOV_TABLE_CLASS(module_mine_3Table)
};

struct module_mine_4TableItem : XJsonTableItem<std::string>, IModuleMine {
  ZOV_TABLE_ROW(module_mine_4TableItem, std::string, ZOV_MODULE_COMMON_HEAD ZOV_MODULE_MINE_COLUMNS)
  ZOV_MODULE_COMMON_ACCESSORS
  ZOV_MODULE_MINE_ACCESSORS
};
class module_mine_4Table : public ModuleLevelTable<module_mine_4TableItem> {
  ZOV_TABLE_CLASS(module_mine_4Table)
};

// Loaded; no client feature reads its rows.
ZOV_TABLE(module_mothership_stationTable, module_mothership_stationTableItem, std::string,
  (ColumnText, KEY)
  (int32_t, TIME)
  (int32_t, RESOURCES1)
  (int32_t, RESOURCES2)
  (int32_t, RESOURCES3)
  (int32_t, RESOURCES4)
  (int32_t, AKASHIC_DATA)
  (ColumnText, NEED_MODULE1)
  (ColumnText, NEED_MODULE2)
  (int32_t, INF)
  (int32_t, EXP)
  (int32_t, ITEM)
  (int32_t, NUM)
  (int32_t, ITEM2)
  (int32_t, NUM2))

struct module_radarTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_radarTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, USE1)
    (int32_t, USE2)
    (int32_t, USE3)
    (int32_t, USE4)
    (int32_t, DESC_, "_DESC")
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, SEARCH_RANGE)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_radarTable : public ModuleLevelTable<module_radarTableItem> {
  ZOV_TABLE_CLASS(module_radarTable)
};

struct module_shelterTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_shelterTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, MAX_SHIP)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_shelterTable : public ModuleLevelTable<module_shelterTableItem> {
  ZOV_TABLE_CLASS(module_shelterTable)
};

ZOV_MODULE_SHIPFACTORY_TABLE(module_shipfactory_1Table, module_shipfactory_1TableItem)
ZOV_MODULE_SHIPFACTORY_TABLE(module_shipfactory_2Table, module_shipfactory_2TableItem)
ZOV_MODULE_SHIPFACTORY_TABLE(module_shipfactory_3Table, module_shipfactory_3TableItem)
ZOV_MODULE_SHIPFACTORY_TABLE(module_shipfactory_4Table, module_shipfactory_4TableItem)

struct module_shipmanagementTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_shipmanagementTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, MAX_SHIP)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
  int32_t MAX_SHIP_() const { return MAX_SHIP; }
};
class module_shipmanagementTable : public ModuleLevelTable<module_shipmanagementTableItem> {
 public:
  // MAX_SHIP of the row "shipmanagement_<level:00>"; 0 without one.
  int32_t GetMaxShip(int32_t _level) const;
 ZOV_TABLE_CLASS(module_shipmanagementTable)
};

struct module_shipresearchTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_shipresearchTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, MAX_NUM)
    (float, SPEED)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_shipresearchTable : public ModuleLevelTable<module_shipresearchTableItem> {
  ZOV_TABLE_CLASS(module_shipresearchTable)
};

// Loaded; no client feature reads its rows.
ZOV_TABLE(module_statusTable, module_statusTableItem, std::string,
  (ColumnText, KEY)
  (int32_t, SORT))

struct module_storageTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_storageTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, SAFE1)
    (int32_t, SAFE2)
    (int32_t, SAFE3)
    (int32_t, SAFE4)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_storageTable : public ModuleLevelTable<module_storageTableItem> {
  ZOV_TABLE_CLASS(module_storageTable)
};

struct module_turretTableItem : XJsonTableItem<std::string>, IModuleCommonTableItem {
  ZOV_TABLE_ROW(module_turretTableItem, std::string, ZOV_MODULE_COMMON_HEAD
    (int32_t, USE1)
    (int32_t, USE2)
    (int32_t, USE3)
    (int32_t, USE4)
    (int32_t, EFFECT_TIME)
    (int32_t, TURRET1)
    (int32_t, TURRET2)
    (int32_t, TURRET3)
    (int32_t, INF)
    (int32_t, EXP)
    (int32_t, ITEM)
    (int32_t, NUM)
    (int32_t, ITEM2)
    (int32_t, NUM2))
  ZOV_MODULE_COMMON_ACCESSORS
};
class module_turretTable : public ModuleLevelTable<module_turretTableItem> {
  ZOV_TABLE_CLASS(module_turretTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(std::string, module_baseTableItem)
ZOV_TABLE_EXTERN(std::string, module_blackmarketTableItem)
ZOV_TABLE_EXTERN(std::string, module_commandcenterTableItem)
ZOV_TABLE_EXTERN(std::string, module_controlcenterTableItem)
ZOV_TABLE_EXTERN(std::string, module_craftingTableItem)
ZOV_TABLE_EXTERN(std::string, module_embassyTableItem)
ZOV_TABLE_EXTERN(std::string, module_exchangeTableItem)
ZOV_TABLE_EXTERN(std::string, module_laboratoryTableItem)
ZOV_TABLE_EXTERN(std::string, module_maintenanceTableItem)
ZOV_TABLE_EXTERN(std::string, module_mine_1TableItem)
ZOV_TABLE_EXTERN(std::string, module_mine_2TableItem)
ZOV_TABLE_EXTERN(std::string, module_mine_3TableItem)
ZOV_TABLE_EXTERN(std::string, module_mine_4TableItem)
ZOV_TABLE_EXTERN(std::string, module_mothership_stationTableItem)
ZOV_TABLE_EXTERN(std::string, module_radarTableItem)
ZOV_TABLE_EXTERN(std::string, module_shelterTableItem)
ZOV_TABLE_EXTERN(std::string, module_shipfactory_1TableItem)
ZOV_TABLE_EXTERN(std::string, module_shipfactory_2TableItem)
ZOV_TABLE_EXTERN(std::string, module_shipfactory_3TableItem)
ZOV_TABLE_EXTERN(std::string, module_shipfactory_4TableItem)
ZOV_TABLE_EXTERN(std::string, module_shipmanagementTableItem)
ZOV_TABLE_EXTERN(std::string, module_shipresearchTableItem)
ZOV_TABLE_EXTERN(std::string, module_statusTableItem)
ZOV_TABLE_EXTERN(std::string, module_storageTableItem)
ZOV_TABLE_EXTERN(std::string, module_turretTableItem)

namespace Zov::Table {
// The level table of a module: "module_" and the type's member name; a mine
// takes the table of its resource (mineral module_mine_1 .. silver
// module_mine_4). Null for a type without a level table (market, quiz, ...) and
// for a mine of any other resource.
IModuleCommonTable* GetModuleLevelTable(Data::EModuleType module_type,
                                        Data::EResourceType resourcetype = Data::EResourceType::none);
// The row of that level in the module's level table (key by ModuleLevelKey, for
// a mine by MineLevelKey), or null when there is no table or no such row.
IModuleCommonTableItem* GetModuleLevelItem(Data::EModuleType module_type, Data::EResourceType resourcetype,
                                           int32_t level);
}  // namespace Zov::Table
