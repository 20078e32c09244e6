#include "data/tables/module_tables.h"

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
