#pragma once
// Crafting recipe and equipment-set tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(item_captain_equip_info, int32_t, (int32_t, KEY))
ZOV_TABLE(item_captain_equip_set, int32_t, (int32_t, KEY))
ZOV_TABLE(item_combine, int32_t, (int32_t, KEY))
ZOV_TABLE(item_commander_equip_info, int32_t, (int32_t, KEY))
ZOV_TABLE(item_commander_equip_set, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, item_captain_equip_info)
ZOV_TABLE_EXTERN(int32_t, item_captain_equip_set)
ZOV_TABLE_EXTERN(int32_t, item_combine)
ZOV_TABLE_EXTERN(int32_t, item_commander_equip_info)
ZOV_TABLE_EXTERN(int32_t, item_commander_equip_set)
