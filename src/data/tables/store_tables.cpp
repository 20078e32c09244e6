#include "data/tables/store_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(store_bank)
ZOV_TABLE_DEFINE(store_blackmarket)
ZOV_TABLE_DEFINE(store_blackmarket_kind)
ZOV_TABLE_DEFINE(store_buff)
ZOV_TABLE_DEFINE(store_common)
ZOV_TABLE_DEFINE(store_consume)
ZOV_TABLE_DEFINE(store_council)
ZOV_TABLE_DEFINE(store_credit)
ZOV_TABLE_DEFINE(store_emblem)
ZOV_TABLE_DEFINE(store_event_store)
ZOV_TABLE_DEFINE(store_guild)
ZOV_TABLE_DEFINE(store_inapp)
ZOV_TABLE_DEFINE(store_parts)
ZOV_TABLE_DEFINE(store_planet_war)
ZOV_TABLE_DEFINE(store_resource)
ZOV_TABLE_DEFINE(store_vip_box)
ZOV_TABLE_DEFINE(store_vip_limit)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, store_bank)
ZOV_TABLE_INSTANTIATE(int32_t, store_blackmarket)
ZOV_TABLE_INSTANTIATE(int32_t, store_blackmarket_kind)
ZOV_TABLE_INSTANTIATE(int32_t, store_buff)
ZOV_TABLE_INSTANTIATE(int32_t, store_common)
ZOV_TABLE_INSTANTIATE(int32_t, store_consume)
ZOV_TABLE_INSTANTIATE(int32_t, store_council)
ZOV_TABLE_INSTANTIATE(int32_t, store_credit)
ZOV_TABLE_INSTANTIATE(int32_t, store_emblem)
ZOV_TABLE_INSTANTIATE(int32_t, store_event_store)
ZOV_TABLE_INSTANTIATE(int32_t, store_guild)
ZOV_TABLE_INSTANTIATE(int32_t, store_inapp)
ZOV_TABLE_INSTANTIATE(int32_t, store_parts)
ZOV_TABLE_INSTANTIATE(int32_t, store_planet_war)
ZOV_TABLE_INSTANTIATE(int32_t, store_resource)
ZOV_TABLE_INSTANTIATE(int32_t, store_vip_box)
ZOV_TABLE_INSTANTIATE(int32_t, store_vip_limit)
