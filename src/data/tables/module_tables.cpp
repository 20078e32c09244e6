#include "data/tables/module_tables.h"
#include "data/tables/manager_decl.h"

#include <string>

#include "data/tables/helper.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

namespace detail {
int32_t ModuleKeyLevel(std::string_view key) { return Helper::GetLevelFromModuleKey(key); }
}  // namespace detail

std::string module_baseTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }
std::string module_baseTableItem::DESC1() const { return Zov::Extension::ToLocalize(DESC1_); }
std::string module_baseTableItem::DESC2() const { return Zov::Extension::ToLocalize(DESC2_); }
std::string module_baseTableItem::DESC3() const { return Zov::Extension::ToLocalize(DESC3_); }
std::string module_baseTableItem::DESC4() const { return Zov::Extension::ToLocalize(DESC4_); }

module_baseTableItem* module_baseTable::GetItem(Data::EModuleType module_type) const {
  return GetItem(Data::ModuleTypeName(module_type));
}

module_baseTableItem* module_baseTable::GetItem(Data::EModuleType module_type, int32_t resourcetype) const {
  if (resourcetype < 1) return nullptr;
  return GetItem(std::string(Data::ModuleTypeName(module_type)) + "_" + std::to_string(resourcetype));
}

module_baseTableItem* module_baseTable::GetItem(Data::EModuleType module_type,
                                                Data::EResourceType resourcetype) const {
  return GetItem(module_type, static_cast<int32_t>(resourcetype));
}

int32_t module_shipmanagementTable::GetMaxShip(int32_t _level) const {
  std::string digits = std::to_string(_level < 0 ? -static_cast<int64_t>(_level) : static_cast<int64_t>(_level));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  const module_shipmanagementTableItem* row = GetItem("shipmanagement_" + std::string(_level < 0 ? "-" : "") + digits);
  return row ? row->MAX_SHIP : 0;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(module_base)
ZOV_TABLE_DEFINE(module_blackmarket)
ZOV_TABLE_DEFINE(module_commandcenter)
ZOV_TABLE_DEFINE(module_controlcenter)
ZOV_TABLE_DEFINE(module_crafting)
ZOV_TABLE_DEFINE(module_embassy)
ZOV_TABLE_DEFINE(module_exchange)
ZOV_TABLE_DEFINE(module_laboratory)
ZOV_TABLE_DEFINE(module_maintenance)
ZOV_TABLE_DEFINE(module_mine_1)
ZOV_TABLE_DEFINE(module_mine_2)
ZOV_TABLE_DEFINE(module_mine_3)
ZOV_TABLE_DEFINE(module_mine_4)
ZOV_TABLE_DEFINE(module_mothership_station)
ZOV_TABLE_DEFINE(module_radar)
ZOV_TABLE_DEFINE(module_shelter)
ZOV_TABLE_DEFINE(module_shipfactory_1)
ZOV_TABLE_DEFINE(module_shipfactory_2)
ZOV_TABLE_DEFINE(module_shipfactory_3)
ZOV_TABLE_DEFINE(module_shipfactory_4)
ZOV_TABLE_DEFINE(module_shipmanagement)
ZOV_TABLE_DEFINE(module_shipresearch)
ZOV_TABLE_DEFINE(module_status)
ZOV_TABLE_DEFINE(module_storage)
ZOV_TABLE_DEFINE(module_turret)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(std::string, module_base)
ZOV_TABLE_INSTANTIATE(std::string, module_blackmarket)
ZOV_TABLE_INSTANTIATE(std::string, module_commandcenter)
ZOV_TABLE_INSTANTIATE(std::string, module_controlcenter)
ZOV_TABLE_INSTANTIATE(std::string, module_crafting)
ZOV_TABLE_INSTANTIATE(std::string, module_embassy)
ZOV_TABLE_INSTANTIATE(std::string, module_exchange)
ZOV_TABLE_INSTANTIATE(std::string, module_laboratory)
ZOV_TABLE_INSTANTIATE(std::string, module_maintenance)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_1)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_2)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_3)
ZOV_TABLE_INSTANTIATE(std::string, module_mine_4)
ZOV_TABLE_INSTANTIATE(std::string, module_mothership_station)
ZOV_TABLE_INSTANTIATE(std::string, module_radar)
ZOV_TABLE_INSTANTIATE(std::string, module_shelter)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_1)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_2)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_3)
ZOV_TABLE_INSTANTIATE(std::string, module_shipfactory_4)
ZOV_TABLE_INSTANTIATE(std::string, module_shipmanagement)
ZOV_TABLE_INSTANTIATE(std::string, module_shipresearch)
ZOV_TABLE_INSTANTIATE(std::string, module_status)
ZOV_TABLE_INSTANTIATE(std::string, module_storage)
ZOV_TABLE_INSTANTIATE(std::string, module_turret)
