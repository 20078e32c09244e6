#include "data/tables/mission_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(chapter_base)
ZOV_TABLE_DEFINE(chapter_mission)
ZOV_TABLE_DEFINE(mission_7daily_reward)
ZOV_TABLE_DEFINE(mission_7days)
ZOV_TABLE_DEFINE(mission_achievement)
ZOV_TABLE_DEFINE(mission_daily)
ZOV_TABLE_DEFINE(mission_daily_level)
ZOV_TABLE_DEFINE(mission_daily_reward)
ZOV_TABLE_DEFINE(mission_define)
ZOV_TABLE_DEFINE(mission_etc)
ZOV_TABLE_DEFINE(mission_friend)
ZOV_TABLE_DEFINE(mission_main)
ZOV_TABLE_DEFINE(mission_main_extra)
ZOV_TABLE_DEFINE(mission_package)
ZOV_TABLE_DEFINE(mission_platform)
ZOV_TABLE_DEFINE(mission_sector_achievement)
ZOV_TABLE_DEFINE(mission_sector_achievement_log)
ZOV_TABLE_DEFINE(mission_voyagelog)
ZOV_TABLE_DEFINE(mission_voyagelog_reward)
ZOV_TABLE_DEFINE(quest)
ZOV_TABLE_DEFINE(quest_beginner)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, chapter_base)
ZOV_TABLE_INSTANTIATE(int32_t, chapter_mission)
ZOV_TABLE_INSTANTIATE(int32_t, mission_7daily_reward)
ZOV_TABLE_INSTANTIATE(int32_t, mission_7days)
ZOV_TABLE_INSTANTIATE(int32_t, mission_achievement)
ZOV_TABLE_INSTANTIATE(int32_t, mission_daily)
ZOV_TABLE_INSTANTIATE(int32_t, mission_daily_level)
ZOV_TABLE_INSTANTIATE(int32_t, mission_daily_reward)
ZOV_TABLE_INSTANTIATE(int32_t, mission_define)
ZOV_TABLE_INSTANTIATE(int32_t, mission_etc)
ZOV_TABLE_INSTANTIATE(int32_t, mission_friend)
ZOV_TABLE_INSTANTIATE(int32_t, mission_main)
ZOV_TABLE_INSTANTIATE(int32_t, mission_main_extra)
ZOV_TABLE_INSTANTIATE(int32_t, mission_package)
ZOV_TABLE_INSTANTIATE(int32_t, mission_platform)
ZOV_TABLE_INSTANTIATE(int32_t, mission_sector_achievement)
ZOV_TABLE_INSTANTIATE(int32_t, mission_sector_achievement_log)
ZOV_TABLE_INSTANTIATE(int32_t, mission_voyagelog)
ZOV_TABLE_INSTANTIATE(int32_t, mission_voyagelog_reward)
ZOV_TABLE_INSTANTIATE(int32_t, quest)
ZOV_TABLE_INSTANTIATE(int32_t, quest_beginner)
