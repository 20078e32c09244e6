#pragma once
// Guild, council and mail tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(council_hall, int32_t,
  (int32_t, KEY)
  (int32_t, NAME_, "_NAME"))
ZOV_TABLE(council_job, int32_t,
  (int32_t, KEY)
  (int32_t, NAME_, "_NAME"))
ZOV_TABLE(council_package, int32_t, (int32_t, KEY))
ZOV_TABLE(guild_attendance, int32_t, (int32_t, KEY))
ZOV_TABLE(guild_building, int32_t, (int32_t, KEY))
ZOV_TABLE(guild_language, std::string, (std::string, KEY))
ZOV_TABLE(guild_permission, int32_t, (int32_t, KEY))
ZOV_TABLE(guild_quest, int32_t, (int32_t, KEY))
ZOV_TABLE(mail_base, int32_t,
  (int32_t, KEY)
  (int32_t, KIND)
  (std::string, CATEGORY)
  (int32_t, KIND_STRING)
  (int32_t, CATEGORY_STRING)
  (std::string, ICON)
  (std::string, BANNER)
  (int32_t, SORT)
  (int32_t, VIEW_BIT)
  (std::string, LIST_BANNER))
ZOV_TABLE(mail_normal, std::string, (std::string, KEY))
ZOV_TABLE(mail_share, std::string, (std::string, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, council_hall)
ZOV_TABLE_EXTERN(int32_t, council_job)
ZOV_TABLE_EXTERN(int32_t, council_package)
ZOV_TABLE_EXTERN(int32_t, guild_attendance)
ZOV_TABLE_EXTERN(int32_t, guild_building)
ZOV_TABLE_EXTERN(std::string, guild_language)
ZOV_TABLE_EXTERN(int32_t, guild_permission)
ZOV_TABLE_EXTERN(int32_t, guild_quest)
ZOV_TABLE_EXTERN(int32_t, mail_base)
ZOV_TABLE_EXTERN(std::string, mail_normal)
ZOV_TABLE_EXTERN(std::string, mail_share)
