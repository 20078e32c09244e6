#pragma once
// Store tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(store_bank, int32_t, (int32_t, KEY))
ZOV_TABLE(store_blackmarket, int32_t, (int32_t, KEY))
ZOV_TABLE(store_blackmarket_kind, int32_t, (int32_t, KEY))
ZOV_TABLE(store_buff, int32_t, (int32_t, KEY))
ZOV_TABLE(store_common, int32_t, (int32_t, KEY))
ZOV_TABLE(store_consume, int32_t, (int32_t, KEY))
ZOV_TABLE(store_council, int32_t, (int32_t, KEY))
ZOV_TABLE(store_credit, int32_t, (int32_t, KEY))
ZOV_TABLE(store_emblem, int32_t, (int32_t, KEY))
ZOV_TABLE(store_event_store, int32_t, (int32_t, KEY))
ZOV_TABLE(store_guild, int32_t, (int32_t, KEY))
ZOV_TABLE(store_inapp, int32_t, (int32_t, KEY))
ZOV_TABLE(store_parts, int32_t, (int32_t, KEY))
ZOV_TABLE(store_planet_war, int32_t,
  (int32_t, KEY)
  (int32_t, TYPE)
  (int32_t, SORT)
  (int32_t, ITEM)
  (int32_t, LIMIT)
  (int32_t, POINT))
ZOV_TABLE(store_resource, int32_t, (int32_t, KEY))
ZOV_TABLE(store_vip_box, int32_t, (int32_t, KEY))
ZOV_TABLE(store_vip_limit, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, store_bank)
ZOV_TABLE_EXTERN(int32_t, store_blackmarket)
ZOV_TABLE_EXTERN(int32_t, store_blackmarket_kind)
ZOV_TABLE_EXTERN(int32_t, store_buff)
ZOV_TABLE_EXTERN(int32_t, store_common)
ZOV_TABLE_EXTERN(int32_t, store_consume)
ZOV_TABLE_EXTERN(int32_t, store_council)
ZOV_TABLE_EXTERN(int32_t, store_credit)
ZOV_TABLE_EXTERN(int32_t, store_emblem)
ZOV_TABLE_EXTERN(int32_t, store_event_store)
ZOV_TABLE_EXTERN(int32_t, store_guild)
ZOV_TABLE_EXTERN(int32_t, store_inapp)
ZOV_TABLE_EXTERN(int32_t, store_parts)
ZOV_TABLE_EXTERN(int32_t, store_planet_war)
ZOV_TABLE_EXTERN(int32_t, store_resource)
ZOV_TABLE_EXTERN(int32_t, store_vip_box)
ZOV_TABLE_EXTERN(int32_t, store_vip_limit)
