#include "data/tables/skill_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(ability)
ZOV_TABLE_DEFINE(ability_base)
ZOV_TABLE_DEFINE(ability_define)
ZOV_TABLE_DEFINE(ability_list)
ZOV_TABLE_DEFINE(skill_ability_council)
ZOV_TABLE_DEFINE(skill_buffitem)
ZOV_TABLE_DEFINE(skill_buffsp)
ZOV_TABLE_DEFINE(skill_buffsp2_list)
ZOV_TABLE_DEFINE(skill_buffsp_list)
ZOV_TABLE_DEFINE(skill_commander)
ZOV_TABLE_DEFINE(skill_commander_active)
ZOV_TABLE_DEFINE(skill_equip)
ZOV_TABLE_DEFINE(skill_equip_value)
ZOV_TABLE_DEFINE(skill_etc)
ZOV_TABLE_DEFINE(skill_guild)
ZOV_TABLE_DEFINE(skill_guild_group)
ZOV_TABLE_DEFINE(skill_hero)
ZOV_TABLE_DEFINE(skill_hero_skill_need_num)
ZOV_TABLE_DEFINE(skill_job)
ZOV_TABLE_DEFINE(skill_job_list)
ZOV_TABLE_DEFINE(skill_lab)
ZOV_TABLE_DEFINE(skill_lab_preview)
ZOV_TABLE_DEFINE(skill_planet)
ZOV_TABLE_DEFINE(skill_planet_building)
ZOV_TABLE_DEFINE(skill_ship)
ZOV_TABLE_DEFINE(skill_stationbufflist)
ZOV_TABLE_DEFINE(skill_turret)
ZOV_TABLE_DEFINE(skill_vip)
ZOV_TABLE_DEFINE(skill_vip_list)

}  // namespace Zov::Table
