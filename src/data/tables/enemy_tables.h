#pragma once
// Enemy and planet tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(enemy_defense_event_group, int32_t, (int32_t, KEY))
ZOV_TABLE(enemy_ggroup, int32_t, (int32_t, KEY))
ZOV_TABLE(enemy_group, std::string, (std::string, KEY))
ZOV_TABLE(enemy_group_dialogue, int32_t, (int32_t, KEY))
ZOV_TABLE(enemy_group_dialogue_group, int32_t, (int32_t, KEY))
ZOV_TABLE(enemy_list, std::string, (std::string, KEY))
ZOV_TABLE(enemy_list_dev, std::string, (std::string, KEY))
ZOV_TABLE(enemy_status, std::string, (std::string, KEY))
ZOV_TABLE(pirate_resource_planet, std::string, (std::string, KEY))
ZOV_TABLE(planet_building, int32_t, (int32_t, KEY))
ZOV_TABLE(planet_etc, std::string, (std::string, KEY))
ZOV_TABLE(planet_trade, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, enemy_defense_event_group)
ZOV_TABLE_EXTERN(int32_t, enemy_ggroup)
ZOV_TABLE_EXTERN(std::string, enemy_group)
ZOV_TABLE_EXTERN(int32_t, enemy_group_dialogue)
ZOV_TABLE_EXTERN(int32_t, enemy_group_dialogue_group)
ZOV_TABLE_EXTERN(std::string, enemy_list)
ZOV_TABLE_EXTERN(std::string, enemy_list_dev)
ZOV_TABLE_EXTERN(std::string, enemy_status)
ZOV_TABLE_EXTERN(std::string, pirate_resource_planet)
ZOV_TABLE_EXTERN(int32_t, planet_building)
ZOV_TABLE_EXTERN(std::string, planet_etc)
ZOV_TABLE_EXTERN(int32_t, planet_trade)
