#pragma once
// Item group, reward, drop and gacha tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(item_attendance, int32_t, (int32_t, KEY))
ZOV_TABLE(item_drop, std::string, (std::string, KEY))
ZOV_TABLE(item_gacha, int32_t, (int32_t, KEY))
ZOV_TABLE(item_group, int32_t, (int32_t, KEY))
ZOV_TABLE(item_group_define, int32_t, (int32_t, KEY))
ZOV_TABLE(item_group_reward, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, item_attendance)
ZOV_TABLE_EXTERN(std::string, item_drop)
ZOV_TABLE_EXTERN(int32_t, item_gacha)
ZOV_TABLE_EXTERN(int32_t, item_group)
ZOV_TABLE_EXTERN(int32_t, item_group_define)
ZOV_TABLE_EXTERN(int32_t, item_group_reward)
