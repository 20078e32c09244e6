#include "data/tables/trigger_skill_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(skill_hero_trigger)
ZOV_TABLE_DEFINE(skill_trigger_log)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, skill_hero_trigger)
ZOV_TABLE_INSTANTIATE(int32_t, skill_trigger_log)
