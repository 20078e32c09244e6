#pragma once
// Battle, command, resource and roamer tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(battle_expect, int32_t, (int32_t, KEY))
ZOV_TABLE(battle_limit, std::string, (std::string, KEY))
ZOV_TABLE(command_base, int32_t, (int32_t, KEY))
ZOV_TABLE(command_case, int32_t, (int32_t, KEY))
ZOV_TABLE(exchange_rate, int32_t, (int32_t, KEY))
ZOV_TABLE(explore_rate, int32_t, (int32_t, KEY))
ZOV_TABLE(resource_info, std::string, (std::string, KEY))
ZOV_TABLE(resource_planet, std::string, (std::string, KEY))
ZOV_TABLE(roamer_list, int32_t, (int32_t, KEY))
ZOV_TABLE(roamer_path, int32_t, (int32_t, KEY))
ZOV_TABLE(roamer_string_group, int32_t, (int32_t, KEY))
ZOV_TABLE(wrecked_ship_reward, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, battle_expect)
ZOV_TABLE_EXTERN(std::string, battle_limit)
ZOV_TABLE_EXTERN(int32_t, command_base)
ZOV_TABLE_EXTERN(int32_t, command_case)
ZOV_TABLE_EXTERN(int32_t, exchange_rate)
ZOV_TABLE_EXTERN(int32_t, explore_rate)
ZOV_TABLE_EXTERN(std::string, resource_info)
ZOV_TABLE_EXTERN(std::string, resource_planet)
ZOV_TABLE_EXTERN(int32_t, roamer_list)
ZOV_TABLE_EXTERN(int32_t, roamer_path)
ZOV_TABLE_EXTERN(int32_t, roamer_string_group)
ZOV_TABLE_EXTERN(int32_t, wrecked_ship_reward)
