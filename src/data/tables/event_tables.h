#pragma once
// Event tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(event_base, int32_t, (int32_t, KEY))
ZOV_TABLE(event_collect_field, int32_t, (int32_t, KEY))
ZOV_TABLE(event_collect_level, int32_t, (int32_t, KEY))
ZOV_TABLE(event_collect_mission, int32_t, (int32_t, KEY))
ZOV_TABLE(event_config, std::string, (std::string, KEY))
ZOV_TABLE(event_destroy_bonus, int32_t, (int32_t, KEY))
ZOV_TABLE(event_fcamp_festa, std::string, (std::string, KEY))
ZOV_TABLE(event_friend, int32_t, (int32_t, KEY))
ZOV_TABLE(event_get_point, int32_t, (int32_t, KEY))
ZOV_TABLE(event_guide, int32_t, (int32_t, KEY))
ZOV_TABLE(event_guide_contents, int32_t, (int32_t, KEY))
ZOV_TABLE(event_mission_group, int32_t, (int32_t, KEY))
ZOV_TABLE(event_mission_stage, int32_t, (int32_t, KEY))
ZOV_TABLE(event_new_sector, int32_t, (int32_t, KEY))
ZOV_TABLE(event_online_reward, int32_t, (int32_t, KEY))
ZOV_TABLE(event_personal, int32_t, (int32_t, KEY))
ZOV_TABLE(event_pirate_attack_elite, std::string, (std::string, KEY))
ZOV_TABLE(event_rank_limit, int32_t, (int32_t, KEY))
ZOV_TABLE(event_reward_point, int32_t, (int32_t, KEY))
ZOV_TABLE(event_reward_rank, int32_t, (int32_t, KEY))
ZOV_TABLE(event_reward_ui, int32_t, (int32_t, KEY))
ZOV_TABLE(event_sector_defense, int32_t, (int32_t, KEY))
ZOV_TABLE(event_sns_link, std::string, (std::string, KEY))
ZOV_TABLE(event_sns_share, std::string, (std::string, KEY))
ZOV_TABLE(event_tool, int32_t, (int32_t, KEY))
ZOV_TABLE(event_type, int32_t, (int32_t, KEY))
ZOV_TABLE(event_ui_collection, int32_t, (int32_t, KEY))
ZOV_TABLE(event_ui_rescueprisoner, int32_t, (int32_t, KEY))
ZOV_TABLE(event_variation, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, event_base)
ZOV_TABLE_EXTERN(int32_t, event_collect_field)
ZOV_TABLE_EXTERN(int32_t, event_collect_level)
ZOV_TABLE_EXTERN(int32_t, event_collect_mission)
ZOV_TABLE_EXTERN(std::string, event_config)
ZOV_TABLE_EXTERN(int32_t, event_destroy_bonus)
ZOV_TABLE_EXTERN(std::string, event_fcamp_festa)
ZOV_TABLE_EXTERN(int32_t, event_friend)
ZOV_TABLE_EXTERN(int32_t, event_get_point)
ZOV_TABLE_EXTERN(int32_t, event_guide)
ZOV_TABLE_EXTERN(int32_t, event_guide_contents)
ZOV_TABLE_EXTERN(int32_t, event_mission_group)
ZOV_TABLE_EXTERN(int32_t, event_mission_stage)
ZOV_TABLE_EXTERN(int32_t, event_new_sector)
ZOV_TABLE_EXTERN(int32_t, event_online_reward)
ZOV_TABLE_EXTERN(int32_t, event_personal)
ZOV_TABLE_EXTERN(std::string, event_pirate_attack_elite)
ZOV_TABLE_EXTERN(int32_t, event_rank_limit)
ZOV_TABLE_EXTERN(int32_t, event_reward_point)
ZOV_TABLE_EXTERN(int32_t, event_reward_rank)
ZOV_TABLE_EXTERN(int32_t, event_reward_ui)
ZOV_TABLE_EXTERN(int32_t, event_sector_defense)
ZOV_TABLE_EXTERN(std::string, event_sns_link)
ZOV_TABLE_EXTERN(std::string, event_sns_share)
ZOV_TABLE_EXTERN(int32_t, event_tool)
ZOV_TABLE_EXTERN(int32_t, event_type)
ZOV_TABLE_EXTERN(int32_t, event_ui_collection)
ZOV_TABLE_EXTERN(int32_t, event_ui_rescueprisoner)
ZOV_TABLE_EXTERN(int32_t, event_variation)
