#include "data/tables/map_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(alliance_bookmark)
ZOV_TABLE_DEFINE(beacon_link)
ZOV_TABLE_DEFINE(field_search)
ZOV_TABLE_DEFINE(map_area)
ZOV_TABLE_DEFINE(map_base)
ZOV_TABLE_DEFINE(map_ggroup)
ZOV_TABLE_DEFINE(map_ggroup_alpha)
ZOV_TABLE_DEFINE(map_ggroup_event)
ZOV_TABLE_DEFINE(map_planet_area)
ZOV_TABLE_DEFINE(obj_kolonie)
ZOV_TABLE_DEFINE(sectormap_icon)
ZOV_TABLE_DEFINE(server_achievement)
ZOV_TABLE_DEFINE(server_list)
ZOV_TABLE_DEFINE(station_base_prefab)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, alliance_bookmark)
ZOV_TABLE_INSTANTIATE(int32_t, beacon_link)
ZOV_TABLE_INSTANTIATE(int32_t, field_search)
ZOV_TABLE_INSTANTIATE(int32_t, map_area)
ZOV_TABLE_INSTANTIATE(std::string, map_base)
ZOV_TABLE_INSTANTIATE(std::string, map_ggroup)
ZOV_TABLE_INSTANTIATE(std::string, map_ggroup_alpha)
ZOV_TABLE_INSTANTIATE(std::string, map_ggroup_event)
ZOV_TABLE_INSTANTIATE(std::string, map_planet_area)
ZOV_TABLE_INSTANTIATE(int32_t, obj_kolonie)
ZOV_TABLE_INSTANTIATE(std::string, sectormap_icon)
ZOV_TABLE_INSTANTIATE(std::string, server_achievement)
ZOV_TABLE_INSTANTIATE(int32_t, server_list)
ZOV_TABLE_INSTANTIATE(int32_t, station_base_prefab)
