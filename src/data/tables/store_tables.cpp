/*
 * Implements the store tables' lookups that go beyond a search by row key, and compiles the
 * family's row records and table classes. The lookups scan the loaded rows for a column value and
 * take the first suitable one, so row order decides between duplicates. The parts table alone
 * remembers its hits, in a map that its price lookup fills too. The purchase report text joins two
 * sources: the rows turn a product id into a store id, and a map fixed at construction turns that
 * into the text.
 */
#include "data/tables/store_tables.h"
#include "data/tables/manager_decl.h"

#include "data/tables/row_select.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"

namespace Zov::Table {

// NAME_ holds only a text id; the text is resolved on each call and not kept in the row.
std::string store_bankTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }
std::string store_buffTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }

// Each product has two entries with the same text, one per platform's store id, so a single map
// serves both. A product entered under only one id gets the fallback text on the other platform.
store_inappTable::store_inappTable()
    : reportMap_{{"aosid1200", "128_PYM Gift 1200"},     {"iosid1200", "128_PYM Gift 1200"},
                 {"aosid5900", "129_PYM Gift 5900"},     {"iosid5900", "129_PYM Gift 5900"},
                 {"aosid12000", "130_PYM Gift 12000"},   {"iosid12000", "130_PYM Gift 12000"},
                 {"aosid15000", "131_PYM Gift 15000"},   {"iosid15000", "131_PYM Gift 15000"},
                 {"aosid25000", "132_PYM Gift 25000"},   {"iosid25000", "132_PYM Gift 25000"},
                 {"aosid65000", "133_PYM Gift 65000"},   {"iosid65000", "133_PYM Gift 65000"},
                 {"aosid119000", "134_PYM Gift 119000"}, {"iosid119000", "134_PYM Gift 119000"}} {}

// For example, on Android a row with this SDK and AOS "aosid5900" gives "129_PYM Gift 5900"; on
// iOS the same row is judged by its IOS column instead.
std::string store_inappTable::GetProductAttributionReportText(std::string_view product) const {
  const Engine::RuntimePlatform platform = Engine::Application::platform();
  for (const auto& entry : dicData) {
    const store_inappTableItem& row = *entry.value;
    if (row.SDK != product) continue;
    const ColumnText* id = nullptr;
    if (platform == Engine::RuntimePlatform::Android) {
      id = &row.AOS;
    } else if (platform == Engine::RuntimePlatform::IPhonePlayer) {
      id = &row.IOS;
    }
    // On any other platform no column is chosen, so every matching row is skipped and the fallback
    // is returned.
    if (id == nullptr) continue;
    auto found = reportMap_.find(*id);
    // An id absent from the map does not end the search: a later row with the same SDK may still
    // supply the text.
    if (found != reportMap_.end()) return found->second;
  }
  return "invalid purchase report " + std::string(product);
}

// Not const, because a first hit adds to dicItem_.
const store_partsTableItem* store_partsTable::FindItem(int32_t itemId) {
  auto kept = dicItem_.find(itemId);
  if (kept != dicItem_.end()) return kept->second.get();
  const store_partsTableItem* row =
      detail::FirstRow(*this, [itemId](const store_partsTableItem& r) { return r.ITEM == itemId; });
  if (row == nullptr) return nullptr;
  // The find above missed, so emplace always inserts here. The map shares ownership of the copy,
  // and the returned pointer stays valid while that entry exists; callers must not delete it.
  return dicItem_.emplace(itemId, std::make_shared<const store_partsTableItem>(*row)).first->second.get();
}

// A result of 0 can mean either no such part or a row whose VALUE is 0; call FindItem to tell them
// apart.
int32_t store_partsTable::GetPrice(int32_t itemId) {
  const store_partsTableItem* row = FindItem(itemId);
  return row != nullptr ? row->VALUE : 0;
}

store_vip_boxTableItem* store_vip_boxTable::GetItemByVIPName(std::string_view vipName) const {
  // Without this check an empty name would match a row whose NAME is empty.
  if (vipName.empty()) return nullptr;
  return detail::FirstRow(*this, [vipName](const store_vip_boxTableItem& r) { return r.NAME == vipName; });
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(store_bankTable, store_bankTableItem, store_bank)
ZOV_TABLE_DEFINE(store_blackmarketTable, store_blackmarketTableItem, store_blackmarket)
ZOV_TABLE_DEFINE(store_blackmarket_kindTable, store_blackmarket_kindTableItem, store_blackmarket_kind)
ZOV_TABLE_DEFINE(store_buffTable, store_buffTableItem, store_buff)
ZOV_TABLE_DEFINE(store_commonTable, store_commonTableItem, store_common)
ZOV_TABLE_DEFINE(store_consumeTable, store_consumeTableItem, store_consume)
ZOV_TABLE_DEFINE(store_councilTable, store_councilTableItem, store_council)
ZOV_TABLE_DEFINE(store_creditTable, store_creditTableItem, store_credit)
ZOV_TABLE_DEFINE(store_emblemTable, store_emblemTableItem, store_emblem)
ZOV_TABLE_DEFINE(store_event_storeTable, store_event_storeTableItem, store_event_store)
ZOV_TABLE_DEFINE(store_guildTable, store_guildTableItem, store_guild)
ZOV_TABLE_DEFINE(store_inappTable, store_inappTableItem, store_inapp)
ZOV_TABLE_DEFINE(store_partsTable, store_partsTableItem, store_parts)
ZOV_TABLE_DEFINE(store_planet_warTable, store_planet_warTableItem, store_planet_war)
ZOV_TABLE_DEFINE(store_resourceTable, store_resourceTableItem, store_resource)
ZOV_TABLE_DEFINE(store_vip_boxTable, store_vip_boxTableItem, store_vip_box)
ZOV_TABLE_DEFINE(store_vip_limitTable, store_vip_limitTableItem, store_vip_limit)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, store_bankTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_blackmarketTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_blackmarket_kindTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_buffTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_commonTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_consumeTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_councilTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_creditTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_emblemTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_event_storeTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_guildTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_inappTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_partsTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_planet_warTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_resourceTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_vip_boxTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, store_vip_limitTableItem)
