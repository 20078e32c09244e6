#pragma once
// Commander and skin tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE_KEYED(commander_exp, int32_t, LEVEL,
  (int32_t, LEVEL)
  (int32_t, EXP)
  (int64_t, EXP_STACK)
  (int32_t, INF))
ZOV_TABLE(commander_list, std::string,
  (std::string, KEY)
  (int32_t, PRICE))
ZOV_TABLE(skin_ability, int32_t, (int32_t, KEY))
ZOV_TABLE(skin_base, int32_t,
  (int32_t, KEY)
  (int32_t, GROUP)
  (int32_t, KIND)
  (int32_t, CHECK_ITEM))
ZOV_TABLE(skin_category, int32_t, (int32_t, KEY))
ZOV_TABLE(skin_group, int32_t,
  (int32_t, KEY)
  (int32_t, CATEGORY)
  (int32_t, KIND))
ZOV_TABLE(skin_kind, int32_t,
  (int32_t, KEY)
  (int32_t, CATEGORY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, commander_exp)
ZOV_TABLE_EXTERN(std::string, commander_list)
ZOV_TABLE_EXTERN(int32_t, skin_ability)
ZOV_TABLE_EXTERN(int32_t, skin_base)
ZOV_TABLE_EXTERN(int32_t, skin_category)
ZOV_TABLE_EXTERN(int32_t, skin_group)
ZOV_TABLE_EXTERN(int32_t, skin_kind)
