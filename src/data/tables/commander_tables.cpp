/*
 * Finds the commander level row that a cumulative experience value falls into, by scanning the
 * rows in table order. It also holds the single compiled definition of the row records and table
 * classes of the commander and skin family, which the header declares extern.
 */
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"

#include "core/util/debug/debug.h"

namespace Zov::Table {

commander_expTableItem* commander_expTable::GetItemByExpStack(int64_t exp) const {
  for (const auto& entry : dicData) {
    // Each row covers a half-open range: EXP 100 with EXP_STACK 300 holds 200 to 299, and 300
    // belongs to the next level. The 64-bit copies keep the subtraction from overflowing the int32
    // columns.
    const int64_t span = entry.value->EXP;
    const int64_t stack = entry.value->EXP_STACK;
    if (span >= 1 && stack - span <= exp && exp < stack) return entry.value;
  }
  Debug::LogErrorFormat("commander_exp.GetItemByExpStack: no level for experience {0}", exp);
  return nullptr;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(commander_expTable, commander_expTableItem, commander_exp)
ZOV_TABLE_DEFINE(commander_listTable, commander_listTableItem, commander_list)
ZOV_TABLE_DEFINE(skin_abilityTable, skin_abilityTableItem, skin_ability)
ZOV_TABLE_DEFINE(skin_baseTable, skin_baseTableItem, skin_base)
ZOV_TABLE_DEFINE(skin_categoryTable, skin_categoryTableItem, skin_category)
ZOV_TABLE_DEFINE(skin_groupTable, skin_groupTableItem, skin_group)
ZOV_TABLE_DEFINE(skin_kindTable, skin_kindTableItem, skin_kind)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, commander_expTableItem)
ZOV_TABLE_INSTANTIATE(std::string, commander_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skin_abilityTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skin_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skin_categoryTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skin_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skin_kindTableItem)
