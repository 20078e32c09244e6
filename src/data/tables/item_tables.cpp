#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(item_base)
ZOV_TABLE_DEFINE(item_code)
ZOV_TABLE_DEFINE(item_limit)
ZOV_TABLE_DEFINE(item_megaphone)
ZOV_TABLE_DEFINE(item_option)
ZOV_TABLE_DEFINE(item_option_base)
ZOV_TABLE_DEFINE(item_option_group)
ZOV_TABLE_DEFINE(item_option_list)
ZOV_TABLE_DEFINE(item_option_rate)
ZOV_TABLE_DEFINE(item_random_credit)
ZOV_TABLE_DEFINE(item_ship)
ZOV_TABLE_DEFINE(item_swap)
ZOV_TABLE_DEFINE(item_timebox)
ZOV_TABLE_DEFINE(item_upgrade)
ZOV_TABLE_DEFINE(item_use)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, item_base)
ZOV_TABLE_INSTANTIATE(int32_t, item_code)
ZOV_TABLE_INSTANTIATE(int32_t, item_limit)
ZOV_TABLE_INSTANTIATE(int32_t, item_megaphone)
ZOV_TABLE_INSTANTIATE(int32_t, item_option)
ZOV_TABLE_INSTANTIATE(int32_t, item_option_base)
ZOV_TABLE_INSTANTIATE(int32_t, item_option_group)
ZOV_TABLE_INSTANTIATE(std::string, item_option_list)
ZOV_TABLE_INSTANTIATE(int32_t, item_option_rate)
ZOV_TABLE_INSTANTIATE(int32_t, item_random_credit)
ZOV_TABLE_INSTANTIATE(int32_t, item_ship)
ZOV_TABLE_INSTANTIATE(int32_t, item_swap)
ZOV_TABLE_INSTANTIATE(int32_t, item_timebox)
ZOV_TABLE_INSTANTIATE(int32_t, item_upgrade)
ZOV_TABLE_INSTANTIATE(int32_t, item_use)
