#pragma once
// Captain tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(hero_awakening, std::string, (std::string, KEY))
ZOV_TABLE(hero_base, std::string, (std::string, KEY))
ZOV_TABLE(hero_exp, int32_t, (int32_t, KEY))
ZOV_TABLE(hero_lines, int32_t, (int32_t, KEY))
ZOV_TABLE(hero_list, std::string, (std::string, KEY))
ZOV_TABLE(hero_status, std::string, (std::string, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(std::string, hero_awakening)
ZOV_TABLE_EXTERN(std::string, hero_base)
ZOV_TABLE_EXTERN(int32_t, hero_exp)
ZOV_TABLE_EXTERN(int32_t, hero_lines)
ZOV_TABLE_EXTERN(std::string, hero_list)
ZOV_TABLE_EXTERN(std::string, hero_status)
