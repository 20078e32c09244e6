#include "data/tables/crafting_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(item_captain_equip_info)
ZOV_TABLE_DEFINE(item_captain_equip_set)
ZOV_TABLE_DEFINE(item_combine)
ZOV_TABLE_DEFINE(item_commander_equip_info)
ZOV_TABLE_DEFINE(item_commander_equip_set)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, item_captain_equip_info)
ZOV_TABLE_INSTANTIATE(int32_t, item_captain_equip_set)
ZOV_TABLE_INSTANTIATE(int32_t, item_combine)
ZOV_TABLE_INSTANTIATE(int32_t, item_commander_equip_info)
ZOV_TABLE_INSTANTIATE(int32_t, item_commander_equip_set)
