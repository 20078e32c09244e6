#include "data/tables/reward_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(item_attendance)
ZOV_TABLE_DEFINE(item_drop)
ZOV_TABLE_DEFINE(item_gacha)
ZOV_TABLE_DEFINE(item_group)
ZOV_TABLE_DEFINE(item_group_define)
ZOV_TABLE_DEFINE(item_group_reward)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, item_attendance)
ZOV_TABLE_INSTANTIATE(std::string, item_drop)
ZOV_TABLE_INSTANTIATE(int32_t, item_gacha)
ZOV_TABLE_INSTANTIATE(int32_t, item_group)
ZOV_TABLE_INSTANTIATE(int32_t, item_group_define)
ZOV_TABLE_INSTANTIATE(int32_t, item_group_reward)
