#pragma once
// Map, sector and field tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(alliance_bookmark, int32_t, (int32_t, KEY))
ZOV_TABLE(beacon_link, int32_t, (int32_t, KEY))
ZOV_TABLE(field_search, int32_t, (int32_t, KEY))
ZOV_TABLE(map_area, int32_t, (int32_t, KEY))
ZOV_TABLE(map_base, std::string, (std::string, KEY))
ZOV_TABLE(map_ggroup, std::string, (std::string, KEY))
ZOV_TABLE(map_ggroup_alpha, std::string, (std::string, KEY))
ZOV_TABLE(map_ggroup_event, std::string, (std::string, KEY))
ZOV_TABLE(map_planet_area, std::string, (std::string, KEY))
ZOV_TABLE(obj_kolonie, int32_t, (int32_t, KEY))
ZOV_TABLE(sectormap_icon, std::string, (std::string, KEY))
ZOV_TABLE(server_achievement, std::string, (std::string, KEY))
ZOV_TABLE(server_list, int32_t, (int32_t, KEY))
ZOV_TABLE(station_base_prefab, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, alliance_bookmark)
ZOV_TABLE_EXTERN(int32_t, beacon_link)
ZOV_TABLE_EXTERN(int32_t, field_search)
ZOV_TABLE_EXTERN(int32_t, map_area)
ZOV_TABLE_EXTERN(std::string, map_base)
ZOV_TABLE_EXTERN(std::string, map_ggroup)
ZOV_TABLE_EXTERN(std::string, map_ggroup_alpha)
ZOV_TABLE_EXTERN(std::string, map_ggroup_event)
ZOV_TABLE_EXTERN(std::string, map_planet_area)
ZOV_TABLE_EXTERN(int32_t, obj_kolonie)
ZOV_TABLE_EXTERN(std::string, sectormap_icon)
ZOV_TABLE_EXTERN(std::string, server_achievement)
ZOV_TABLE_EXTERN(int32_t, server_list)
ZOV_TABLE_EXTERN(int32_t, station_base_prefab)
