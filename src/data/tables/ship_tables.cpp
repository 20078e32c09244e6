#include "data/tables/ship_tables.h"

#include "data/tables/to_localize.h"

namespace Zov::Table {

std::string unit_shipTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }

unit_shipTableItem* unit_shipTable::GetShipTableData(int32_t _kind, int32_t _grade) const {
  for (const auto& entry : dicData) {
    if (entry.value->KIND == _kind && entry.value->GRADE == _grade) return entry.value.get();
  }
  return nullptr;
}

std::vector<unit_shipTableItem*> unit_shipTable::GetShipTableData(KIND _kind) const {
  std::vector<unit_shipTableItem*> out;
  for (const auto& entry : dicData) {
    if (entry.value->KIND == static_cast<int32_t>(_kind)) out.push_back(entry.value.get());
  }
  return out;
}

}  // namespace Zov::Table
