/*
 * Builds the string keys of module rows and finds the table and row for a module type, resource
 * and level. Base rows are looked up by type name, with a resource number added if given. Level
 * rows take two steps: GetModuleLevelTable picks one of the Manager's tables, then
 * GetModuleLevelItem makes the key and asks that table through its common interface. A failed
 * lookup gives null, or 0 from GetMaxShip. The row and table classes of this family are also
 * compiled here.
 */
#include "data/tables/module_tables.h"
#include "data/tables/manager_decl.h"

#include <string>

#include "data/tables/helper.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

namespace detail {
int32_t ModuleKeyLevel(std::string_view key) { return Helper::GetLevelFromModuleKey(key); }
}  // namespace detail

// NAME_ and the DESC members stay as stored; each call localizes again and returns a new string,
// so nothing in the row has to be refreshed.
std::string module_baseTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }
std::string module_baseTableItem::DESC1() const { return Zov::Extension::ToLocalize(DESC1_); }
std::string module_baseTableItem::DESC2() const { return Zov::Extension::ToLocalize(DESC2_); }
std::string module_baseTableItem::DESC3() const { return Zov::Extension::ToLocalize(DESC3_); }
std::string module_baseTableItem::DESC4() const { return Zov::Extension::ToLocalize(DESC4_); }

// The bare type name is the whole key, without resource or level.
module_baseTableItem* module_baseTable::GetItem(Data::EModuleType module_type) const {
  return GetItem(Data::ModuleTypeName(module_type));
}

// The resource number is added without padding, unlike a level: a type named "mine" with resource
// 2 gives "mine_2". Numbers below 1 return null before any key is built.
module_baseTableItem* module_baseTable::GetItem(Data::EModuleType module_type, int32_t resourcetype) const {
  if (resourcetype < 1) return nullptr;
  return GetItem(std::string(Data::ModuleTypeName(module_type)) + "_" + std::to_string(resourcetype));
}

// The enumerator's number becomes the key suffix, so renumbering EResourceType would change which
// row is found.
module_baseTableItem* module_baseTable::GetItem(Data::EModuleType module_type,
                                                Data::EResourceType resourcetype) const {
  return GetItem(module_type, static_cast<int32_t>(resourcetype));
}

namespace {
// "{0}_{1:00}": at least two digits, a minus sign before them.
std::string TwoDigitKey(std::string_view head, int32_t level) {
  // Widened to 64 bits before the sign is changed, because negating -2147483648 as an int32_t
  // would overflow.
  std::string digits = std::to_string(level < 0 ? -static_cast<int64_t>(level) : static_cast<int64_t>(level));
  // Pads but never cuts: 0 gives "00", 7 gives "07" and 123 stays "123".
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  // The sign goes in after the padding and does not count as a digit, so level -3 ends in "_-03".
  return std::string(head) + "_" + (level < 0 ? "-" : "") + digits;
}
}  // namespace

// A type named "storage" at level 5 gives "storage_05". Mines have the resource number in the key
// as well and need MineLevelKey.
std::string ModuleLevelKey(Data::EModuleType module_type, int32_t level) {
  return TwoDigitKey(Data::ModuleTypeName(module_type), level);
}

// The resource number becomes part of the head and is not padded: resource 2 at level 7 gives
// "mine_2_07". Neither number is checked here.
std::string MineLevelKey(int32_t resourcetype, int32_t level) {
  return TwoDigitKey("mine_" + std::to_string(resourcetype), level);
}

// Level 4 looks up "shipmanagement_04". A level without a row gives 0, which a caller cannot tell
// from a row whose MAX_SHIP is 0.
int32_t module_shipmanagementTable::GetMaxShip(int32_t _level) const {
  const module_shipmanagementTableItem* row = GetItem(TwoDigitKey("shipmanagement", _level));
  return row ? row->MAX_SHIP : 0;
}

// Returns the address of a table that the Manager holds, so the caller must not delete it. The
// resource type matters for mines only and is ignored for other modules. A new module type with
// levels needs a case here, or it falls to null.
IModuleCommonTable* GetModuleLevelTable(Data::EModuleType module_type, Data::EResourceType resourcetype) {
  using T = Data::EModuleType;
  switch (module_type) {
    case T::commandcenter: return &Manager::module_commandcenter;
    case T::exchange: return &Manager::module_exchange;
    case T::shipresearch: return &Manager::module_shipresearch;
    case T::maintenance: return &Manager::module_maintenance;
    case T::storage: return &Manager::module_storage;
    case T::crafting: return &Manager::module_crafting;
    case T::radar: return &Manager::module_radar;
    case T::turret: return &Manager::module_turret;
    case T::embassy: return &Manager::module_embassy;
    case T::laboratory: return &Manager::module_laboratory;
    case T::shipmanagement: return &Manager::module_shipmanagement;
    case T::controlcenter: return &Manager::module_controlcenter;
    case T::shelter: return &Manager::module_shelter;
    // Each ship factory is a module type of its own, whereas the mines share one type and are told
    // apart by resource.
    case T::shipfactory_1: return &Manager::module_shipfactory_1;
    case T::shipfactory_2: return &Manager::module_shipfactory_2;
    case T::shipfactory_3: return &Manager::module_shipfactory_3;
    case T::shipfactory_4: return &Manager::module_shipfactory_4;
    case T::blackmarket: return &Manager::module_blackmarket;
    // The table is chosen by enumerator, but MineLevelKey writes the enumerator's number into the
    // key. The two have to agree, or the chosen table is searched for a key that belongs to
    // another mine.
    case T::mine:
      switch (resourcetype) {
        case Data::EResourceType::mineral: return &Manager::module_mine_1;
        case Data::EResourceType::metal: return &Manager::module_mine_2;
        case Data::EResourceType::gas: return &Manager::module_mine_3;
        case Data::EResourceType::silver: return &Manager::module_mine_4;
        default: return nullptr;
      }
    default: return nullptr;
  }
}

// Null means either that the module has no level table or that the table has no row for this
// level; call GetModuleLevelTable to tell the two apart.
IModuleCommonTableItem* GetModuleLevelItem(Data::EModuleType module_type, Data::EResourceType resourcetype,
                                           int32_t level) {
  IModuleCommonTable* table = GetModuleLevelTable(module_type, resourcetype);
  if (table == nullptr) return nullptr;
  // The key is a temporary string that lives until the call has returned. Only mines take the form
  // with the resource number; for other modules the resource plays no part in the key.
  return table->GetCommonItem(module_type == Data::EModuleType::mine
                                  ? MineLevelKey(static_cast<int32_t>(resourcetype), level)
                                  : ModuleLevelKey(module_type, level));
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(module_baseTable, module_baseTableItem, module_base)
ZOV_TABLE_DEFINE(module_blackmarketTable, module_blackmarketTableItem, module_blackmarket)
ZOV_TABLE_DEFINE(module_commandcenterTable, module_commandcenterTableItem, module_commandcenter)
ZOV_TABLE_DEFINE(module_controlcenterTable, module_controlcenterTableItem, module_controlcenter)
ZOV_TABLE_DEFINE(module_craftingTable, module_craftingTableItem, module_crafting)
ZOV_TABLE_DEFINE(module_embassyTable, module_embassyTableItem, module_embassy)
ZOV_TABLE_DEFINE(module_exchangeTable, module_exchangeTableItem, module_exchange)
ZOV_TABLE_DEFINE(module_laboratoryTable, module_laboratoryTableItem, module_laboratory)
ZOV_TABLE_DEFINE(module_maintenanceTable, module_maintenanceTableItem, module_maintenance)
ZOV_TABLE_DEFINE(module_mine_1Table, module_mine_1TableItem, module_mine_1)
ZOV_TABLE_DEFINE(module_mine_2Table, module_mine_2TableItem, module_mine_2)
ZOV_TABLE_DEFINE(module_mine_3Table, module_mine_3TableItem, module_mine_3)
ZOV_TABLE_DEFINE(module_mine_4Table, module_mine_4TableItem, module_mine_4)
ZOV_TABLE_DEFINE(module_mothership_stationTable, module_mothership_stationTableItem, module_mothership_station)
ZOV_TABLE_DEFINE(module_radarTable, module_radarTableItem, module_radar)
ZOV_TABLE_DEFINE(module_shelterTable, module_shelterTableItem, module_shelter)
ZOV_TABLE_DEFINE(module_shipfactory_1Table, module_shipfactory_1TableItem, module_shipfactory_1)
ZOV_TABLE_DEFINE(module_shipfactory_2Table, module_shipfactory_2TableItem, module_shipfactory_2)
ZOV_TABLE_DEFINE(module_shipfactory_3Table, module_shipfactory_3TableItem, module_shipfactory_3)
ZOV_TABLE_DEFINE(module_shipfactory_4Table, module_shipfactory_4TableItem, module_shipfactory_4)
ZOV_TABLE_DEFINE(module_shipmanagementTable, module_shipmanagementTableItem, module_shipmanagement)
ZOV_TABLE_DEFINE(module_shipresearchTable, module_shipresearchTableItem, module_shipresearch)
ZOV_TABLE_DEFINE(module_statusTable, module_statusTableItem, module_status)
ZOV_TABLE_DEFINE(module_storageTable, module_storageTableItem, module_storage)
ZOV_TABLE_DEFINE(module_turretTable, module_turretTableItem, module_turret)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(std::string, module_baseTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_blackmarketTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_commandcenterTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_controlcenterTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_craftingTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_embassyTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_exchangeTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_laboratoryTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_maintenanceTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_1TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_2TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_3TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_4TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_mothership_stationTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_radarTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_shelterTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_1TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_2TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_3TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_4TableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_shipmanagementTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_shipresearchTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_statusTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_storageTableItem)
ZOV_TABLE_INSTANTIATE(std::string, module_turretTableItem)
