#include "data/tables/ship_tables.h"
#include "data/tables/manager_decl.h"

#include "data/tables/to_localize.h"

namespace Zov::Table {

std::string unit_shipTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }

unit_shipTableItem* unit_shipTable::GetShipTableData(int32_t _kind, int32_t _grade) const {
  for (const auto& entry : dicData) {
    if (entry.value->KIND == _kind && entry.value->GRADE == _grade) return entry.value;
  }
  return nullptr;
}

std::vector<unit_shipTableItem*> unit_shipTable::GetShipTableData(KIND _kind) const {
  std::vector<unit_shipTableItem*> out;
  for (const auto& entry : dicData) {
    if (entry.value->KIND == static_cast<int32_t>(_kind)) out.push_back(entry.value);
  }
  return out;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(laboratory_list)
ZOV_TABLE_DEFINE(shipautoset)
ZOV_TABLE_DEFINE(shipmatch)
ZOV_TABLE_DEFINE(shipresearch_list)
ZOV_TABLE_DEFINE(ship_ability)
ZOV_TABLE_DEFINE(super_team)
ZOV_TABLE_DEFINE(team_autoset)
ZOV_TABLE_DEFINE(unit_ship)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, laboratory_list)
ZOV_TABLE_INSTANTIATE(std::string, shipautoset)
ZOV_TABLE_INSTANTIATE(int32_t, shipmatch)
ZOV_TABLE_INSTANTIATE(int32_t, shipresearch_list)
ZOV_TABLE_INSTANTIATE(std::string, ship_ability)
ZOV_TABLE_INSTANTIATE(std::string, super_team)
ZOV_TABLE_INSTANTIATE(int32_t, team_autoset)
ZOV_TABLE_INSTANTIATE(int32_t, unit_ship)
