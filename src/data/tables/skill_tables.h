#pragma once
// Skill and ability tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(ability, std::string, (std::string, KEY))
// ABILITY, TYPE and TARGET hold the names of Zov::Data::Ability::Key, Type and Target.
ZOV_TABLE(ability_base, int32_t,
  (int32_t, KEY)
  (std::string, ABILITY)
  (std::string, TYPE)
  (std::string, TARGET))
ZOV_TABLE(ability_define, std::string, (std::string, KEY))
ZOV_TABLE(ability_list, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_ability_council, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_buffitem, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_buffsp, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_buffsp2_list, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_buffsp_list, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_commander, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_commander_active, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_equip, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_equip_value, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_etc, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_guild, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_guild_group, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_hero, std::string, (std::string, KEY))
ZOV_TABLE(skill_hero_skill_need_num, std::string, (std::string, KEY))
ZOV_TABLE(skill_job, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_job_list, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_lab, int32_t,
  (int32_t, KEY)
  (int32_t, INF))
ZOV_TABLE(skill_lab_preview, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_planet, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_planet_building, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_ship, std::string, (std::string, KEY))
ZOV_TABLE(skill_stationbufflist, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_turret, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_vip, int32_t, (int32_t, KEY))
ZOV_TABLE(skill_vip_list, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(std::string, ability)
ZOV_TABLE_EXTERN(int32_t, ability_base)
ZOV_TABLE_EXTERN(std::string, ability_define)
ZOV_TABLE_EXTERN(int32_t, ability_list)
ZOV_TABLE_EXTERN(int32_t, skill_ability_council)
ZOV_TABLE_EXTERN(int32_t, skill_buffitem)
ZOV_TABLE_EXTERN(int32_t, skill_buffsp)
ZOV_TABLE_EXTERN(int32_t, skill_buffsp2_list)
ZOV_TABLE_EXTERN(int32_t, skill_buffsp_list)
ZOV_TABLE_EXTERN(int32_t, skill_commander)
ZOV_TABLE_EXTERN(int32_t, skill_commander_active)
ZOV_TABLE_EXTERN(int32_t, skill_equip)
ZOV_TABLE_EXTERN(int32_t, skill_equip_value)
ZOV_TABLE_EXTERN(int32_t, skill_etc)
ZOV_TABLE_EXTERN(int32_t, skill_guild)
ZOV_TABLE_EXTERN(int32_t, skill_guild_group)
ZOV_TABLE_EXTERN(std::string, skill_hero)
ZOV_TABLE_EXTERN(std::string, skill_hero_skill_need_num)
ZOV_TABLE_EXTERN(int32_t, skill_job)
ZOV_TABLE_EXTERN(int32_t, skill_job_list)
ZOV_TABLE_EXTERN(int32_t, skill_lab)
ZOV_TABLE_EXTERN(int32_t, skill_lab_preview)
ZOV_TABLE_EXTERN(int32_t, skill_planet)
ZOV_TABLE_EXTERN(int32_t, skill_planet_building)
ZOV_TABLE_EXTERN(std::string, skill_ship)
ZOV_TABLE_EXTERN(int32_t, skill_stationbufflist)
ZOV_TABLE_EXTERN(int32_t, skill_turret)
ZOV_TABLE_EXTERN(int32_t, skill_vip)
ZOV_TABLE_EXTERN(int32_t, skill_vip_list)
