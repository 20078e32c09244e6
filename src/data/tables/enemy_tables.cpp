#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(enemy_defense_event_group)
ZOV_TABLE_DEFINE(enemy_ggroup)
ZOV_TABLE_DEFINE(enemy_group)
ZOV_TABLE_DEFINE(enemy_group_dialogue)
ZOV_TABLE_DEFINE(enemy_group_dialogue_group)
ZOV_TABLE_DEFINE(enemy_list)
ZOV_TABLE_DEFINE(enemy_list_dev)
ZOV_TABLE_DEFINE(enemy_status)
ZOV_TABLE_DEFINE(pirate_resource_planet)
ZOV_TABLE_DEFINE(planet_building)
ZOV_TABLE_DEFINE(planet_etc)
ZOV_TABLE_DEFINE(planet_trade)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, enemy_defense_event_group)
ZOV_TABLE_INSTANTIATE(int32_t, enemy_ggroup)
ZOV_TABLE_INSTANTIATE(std::string, enemy_group)
ZOV_TABLE_INSTANTIATE(int32_t, enemy_group_dialogue)
ZOV_TABLE_INSTANTIATE(int32_t, enemy_group_dialogue_group)
ZOV_TABLE_INSTANTIATE(std::string, enemy_list)
ZOV_TABLE_INSTANTIATE(std::string, enemy_list_dev)
ZOV_TABLE_INSTANTIATE(std::string, enemy_status)
ZOV_TABLE_INSTANTIATE(std::string, pirate_resource_planet)
ZOV_TABLE_INSTANTIATE(int32_t, planet_building)
ZOV_TABLE_INSTANTIATE(std::string, planet_etc)
ZOV_TABLE_INSTANTIATE(int32_t, planet_trade)
