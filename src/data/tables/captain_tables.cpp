#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(hero_awakening)
ZOV_TABLE_DEFINE(hero_base)
ZOV_TABLE_DEFINE(hero_exp)
ZOV_TABLE_DEFINE(hero_lines)
ZOV_TABLE_DEFINE(hero_list)
ZOV_TABLE_DEFINE(hero_status)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(std::string, hero_awakening)
ZOV_TABLE_INSTANTIATE(std::string, hero_base)
ZOV_TABLE_INSTANTIATE(int32_t, hero_exp)
ZOV_TABLE_INSTANTIATE(int32_t, hero_lines)
ZOV_TABLE_INSTANTIATE(std::string, hero_list)
ZOV_TABLE_INSTANTIATE(std::string, hero_status)
