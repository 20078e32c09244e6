#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(event_base)
ZOV_TABLE_DEFINE(event_collect_field)
ZOV_TABLE_DEFINE(event_collect_level)
ZOV_TABLE_DEFINE(event_collect_mission)
ZOV_TABLE_DEFINE(event_config)
ZOV_TABLE_DEFINE(event_destroy_bonus)
ZOV_TABLE_DEFINE(event_fcamp_festa)
ZOV_TABLE_DEFINE(event_friend)
ZOV_TABLE_DEFINE(event_get_point)
ZOV_TABLE_DEFINE(event_guide)
ZOV_TABLE_DEFINE(event_guide_contents)
ZOV_TABLE_DEFINE(event_mission_group)
ZOV_TABLE_DEFINE(event_mission_stage)
ZOV_TABLE_DEFINE(event_new_sector)
ZOV_TABLE_DEFINE(event_online_reward)
ZOV_TABLE_DEFINE(event_personal)
ZOV_TABLE_DEFINE(event_pirate_attack_elite)
ZOV_TABLE_DEFINE(event_rank_limit)
ZOV_TABLE_DEFINE(event_reward_point)
ZOV_TABLE_DEFINE(event_reward_rank)
ZOV_TABLE_DEFINE(event_reward_ui)
ZOV_TABLE_DEFINE(event_sector_defense)
ZOV_TABLE_DEFINE(event_sns_link)
ZOV_TABLE_DEFINE(event_sns_share)
ZOV_TABLE_DEFINE(event_tool)
ZOV_TABLE_DEFINE(event_type)
ZOV_TABLE_DEFINE(event_ui_collection)
ZOV_TABLE_DEFINE(event_ui_rescueprisoner)
ZOV_TABLE_DEFINE(event_variation)

}  // namespace Zov::Table
