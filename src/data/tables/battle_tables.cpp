#include "data/tables/battle_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(battle_expect)
ZOV_TABLE_DEFINE(battle_limit)
ZOV_TABLE_DEFINE(command_base)
ZOV_TABLE_DEFINE(command_case)
ZOV_TABLE_DEFINE(exchange_rate)
ZOV_TABLE_DEFINE(explore_rate)
ZOV_TABLE_DEFINE(resource_info)
ZOV_TABLE_DEFINE(resource_planet)
ZOV_TABLE_DEFINE(roamer_list)
ZOV_TABLE_DEFINE(roamer_path)
ZOV_TABLE_DEFINE(roamer_string_group)
ZOV_TABLE_DEFINE(wrecked_ship_reward)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, battle_expect)
ZOV_TABLE_INSTANTIATE(std::string, battle_limit)
ZOV_TABLE_INSTANTIATE(int32_t, command_base)
ZOV_TABLE_INSTANTIATE(int32_t, command_case)
ZOV_TABLE_INSTANTIATE(int32_t, exchange_rate)
ZOV_TABLE_INSTANTIATE(int32_t, explore_rate)
ZOV_TABLE_INSTANTIATE(std::string, resource_info)
ZOV_TABLE_INSTANTIATE(std::string, resource_planet)
ZOV_TABLE_INSTANTIATE(int32_t, roamer_list)
ZOV_TABLE_INSTANTIATE(int32_t, roamer_path)
ZOV_TABLE_INSTANTIATE(int32_t, roamer_string_group)
ZOV_TABLE_INSTANTIATE(int32_t, wrecked_ship_reward)
