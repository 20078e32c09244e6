#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(council_hall)
ZOV_TABLE_DEFINE(council_job)
ZOV_TABLE_DEFINE(council_package)
ZOV_TABLE_DEFINE(guild_attendance)
ZOV_TABLE_DEFINE(guild_building)
ZOV_TABLE_DEFINE(guild_language)
ZOV_TABLE_DEFINE(guild_permission)
ZOV_TABLE_DEFINE(guild_quest)
ZOV_TABLE_DEFINE(mail_base)
ZOV_TABLE_DEFINE(mail_normal)
ZOV_TABLE_DEFINE(mail_share)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, council_hall)
ZOV_TABLE_INSTANTIATE(int32_t, council_job)
ZOV_TABLE_INSTANTIATE(int32_t, council_package)
ZOV_TABLE_INSTANTIATE(int32_t, guild_attendance)
ZOV_TABLE_INSTANTIATE(int32_t, guild_building)
ZOV_TABLE_INSTANTIATE(std::string, guild_language)
ZOV_TABLE_INSTANTIATE(int32_t, guild_permission)
ZOV_TABLE_INSTANTIATE(int32_t, guild_quest)
ZOV_TABLE_INSTANTIATE(int32_t, mail_base)
ZOV_TABLE_INSTANTIATE(std::string, mail_normal)
ZOV_TABLE_INSTANTIATE(std::string, mail_share)
