/*
 * Finds the level table that a row held by a shared interface belongs to, and binds the reference
 * to that table and the row's key. Later reads repeat the lookup through a type-erased function.
 * If no table fits, the reference stays unbound.
 */
#include "data/tables/module_row_ref.h"

#include <string>
#include <string_view>

#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"

namespace Zov::Table {

namespace {

const IModuleCommonTableItem* FindModuleLevelRow(const ITable& table, std::string_view key) {
  const auto* levels = dynamic_cast<const IModuleCommonTable*>(&table);
  return levels != nullptr ? levels->GetCommonItem(key) : nullptr;
}

// The erased pointer must be exactly an IModuleCommonTableItem*, because Get() casts it back to
// that type.
const void* FindModuleLevelRowErased(const ITable& table, std::string_view key) {
  return FindModuleLevelRow(table, key);
}

// The level table that holds this row, else the first with a row of its key.
const ITable* ModuleLevelTableOf(const IModuleCommonTableItem& row) {
  const ITable* byKey = nullptr;
  for (const Manager::Entry& entry : Manager::Tables()) {
    const IModuleCommonTableItem* found = FindModuleLevelRow(*entry.table, row.KEY_());
    // Identity ends the search; a mere key match is only remembered, since a later table may hold
    // the row itself.
    if (found == &row) return entry.table;
    if (found != nullptr && byKey == nullptr) byKey = entry.table;
  }
  return byKey;
}

}  // namespace

template <typename Row>
ModuleRowRef<Row>::ModuleRowRef(const Row* row) {
  if (row == nullptr) return;
  if (const ITable* table = ModuleLevelTableOf(*row)) Bind(table, row->KEY_(), &FindModuleLevelRowErased);
}

template <typename Row>
const Row* ModuleRowRef<Row>::Get() const {
  // The dynamic_cast gives null for a null row or one without the Row interface.
  return dynamic_cast<const Row*>(static_cast<const IModuleCommonTableItem*>(Resolve()));
}

template class ModuleRowRef<IModuleCommonTableItem>;
template class ModuleRowRef<IModuleShipFactoryTableItem>;

}  // namespace Zov::Table
