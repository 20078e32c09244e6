#pragma once
// Captain trigger-skill tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(skill_hero_trigger, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_trigger_log, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, skill_hero_trigger)
ZOV_TABLE_EXTERN(int32_t, skill_trigger_log)
