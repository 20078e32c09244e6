#pragma once
// Store tables: the fund centre's bank, the black market, the buff,
// consumable, resource, common, council, guild, event, parts and planet-war
// stores, credit packs, emblems, VIP boxes and offers, and the in-app products
// with their store ids. Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/table_columns.h"

namespace Zov::Table {

struct store_bankTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(store_bankTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, TIME)(int32_t, INTEREST)(int32_t, MIN_CREDIT)
    (int32_t, MAX_CREDIT)(int32_t, IS_BUY)(int32_t, IS_USE))
  std::string NAME() const;
};
class store_bankTable : public XJsonTable<int32_t, store_bankTableItem> {
  ZOV_TABLE_CLASS(store_bankTable)
};

// ITEM times NUM from LEVEL, priced in SELL_TYPE (1 to 4 the resources, 5 credits).
ZOV_TABLE(store_blackmarketTable, store_blackmarketTableItem, int32_t,
  (int32_t, KEY)(int32_t, ITEM)(int32_t, NUM)(int32_t, KIND)(int32_t, LEVEL)(int32_t, SELL_TYPE))
ZOV_TABLE(store_blackmarket_kindTable, store_blackmarket_kindTableItem, int32_t, (int32_t, KEY)(float, DICE))

struct store_buffTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(store_buffTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, KIND)(int32_t, IS_SELL)(int32_t, ITEM)(int32_t, SORT)
    (int32_t, CASH)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DEPART))
  std::string NAME() const;
};
class store_buffTable : public XJsonTable<int32_t, store_buffTableItem> {
  ZOV_TABLE_CLASS(store_buffTable)
};

ZOV_TABLE(store_commonTable, store_commonTableItem, int32_t,
  (int32_t, KEY)(int32_t, SHOP)(int32_t, KIND)(int32_t, SORT)(int32_t, ITEM)(int32_t, SELL_TYPE)(int32_t, CASH))
ZOV_TABLE(store_consumeTable, store_consumeTableItem, int32_t,
  (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")(int32_t, KIND)(int32_t, IS_SELL)(int32_t, ITEM)
  (int32_t, SORT)(int32_t, VALUE)(int32_t, SELL_TYPE)(int32_t, CASH)(int32_t, IS_VIP))
ZOV_TABLE(store_councilTable, store_councilTableItem, int32_t, (int32_t, KEY)(int32_t, SORT)(int32_t, ITEM)(int32_t, NUM)(int32_t, COIN))
ZOV_TABLE(store_creditTable, store_creditTableItem, int32_t, (int32_t, KEY)(int32_t, SORT)(int32_t, CASH)(int32_t, BONUS_CASH)(float, PRICE))
ZOV_TABLE(store_emblemTable, store_emblemTableItem, int32_t, (int32_t, KEY)(ColumnText, IMAGE)(int32_t, SALE)(int32_t, SELL_TYPE)(int32_t, CASH))
ZOV_TABLE(store_event_storeTable, store_event_storeTableItem, int32_t,
  (int32_t, KEY)(int32_t, KIND)(int32_t, EVENT_CODE)(int32_t, EVENT_ITEM_CODE)(int32_t, EVENT_ITEM_NUM)
  (int32_t, SALES_ITEM_CODE)(int32_t, LIMIT)(int32_t, SORT))

// GP2: the member's price in honour points; GP3: the guild's price in guild
// points; ORDER_LIMIT, BUY_LIMIT: 0 for none; PLANET_KEY: the planet the guild
// must hold, "0" for none.
struct store_guildTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(store_guildTableItem, int32_t,
    (int32_t, KEY)(int32_t, ITEM)(int32_t, NAME_, "_NAME")(int32_t, DESC_, "_DESC")(int32_t, GP2)(int32_t, GP3)
    (int32_t, ORDER_LIMIT)(int32_t, BUY_LIMIT)(ColumnText, PLANET_KEY))
  bool HasLimit() const { return BUY_LIMIT != 0; }
};
class store_guildTable : public XJsonTable<int32_t, store_guildTableItem> {
  ZOV_TABLE_CLASS(store_guildTable)
};

// One in-app product: SDK is its id in the platform services, AOS, IOS and
// ONESTORE its ids in the app stores.
struct store_inappTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(store_inappTableItem, int32_t,
    (int32_t, KEY)(ColumnText, MEMO)(ColumnText, SDK)(ColumnText, AOS)(ColumnText, IOS)(ColumnText, ONESTORE))
};
class store_inappTable : public XJsonTable<int32_t, store_inappTableItem> {
 public:
  store_inappTable();
  // The install-attribution report text of a purchase of the product with this
  // SDK id: of the rows with that SDK, the first whose store id (AOS on
  // Android, IOS on iOS) the fixed report map holds; else "invalid purchase
  // report " + product.
  std::string GetProductAttributionReportText(std::string_view product) const;

 private:
  std::map<std::string, std::string, std::less<>> reportMap_;
  ZOV_TABLE_CLASS(store_inappTable)
};

// ITEM is the part's item key, VALUE its price.
struct store_partsTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(store_partsTableItem, int32_t,
    (int32_t, KEY)(int32_t, SORT)(int32_t, ITEM)(int32_t, SELL_TYPE)(int32_t, VALUE))
};
class store_partsTable : public XJsonTable<int32_t, store_partsTableItem> {
 public:
  // The first row of this ITEM, or null. A found row is kept by item id in the
  // table object and answered from there later, also after the rows are loaded
  // again (the kept row is a copy, so a reload never leaves it dangling); a miss
  // is not kept.
  const store_partsTableItem* FindItem(int32_t itemId);
  // VALUE of FindItem's row; 0 when none.
  int32_t GetPrice(int32_t itemId);

 private:
  std::map<int32_t, std::shared_ptr<const store_partsTableItem>> dicItem_;
  ZOV_TABLE_CLASS(store_partsTable)
};

ZOV_TABLE(store_planet_warTable, store_planet_warTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, TYPE)
  (int32_t, SORT)
  (int32_t, ITEM)
  (int32_t, LIMIT)
  (int32_t, POINT))
ZOV_TABLE(store_resourceTable, store_resourceTableItem, int32_t,
  (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, KIND)(int32_t, IS_SELL)(int32_t, ITEM)(int32_t, SORT)
  (int32_t, VALUE)(int32_t, CASH))

// NAME is the full name of the VIP grade of the box ("VIP1").
struct store_vip_boxTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(store_vip_boxTableItem, int32_t,
    (int32_t, KEY)(ColumnText, NAME)(int32_t, FREEBOX_REWARD)(int32_t, PAIDBOX_REWARD)(int32_t, INAPP_CODE_KEY))
};
class store_vip_boxTable : public XJsonTable<int32_t, store_vip_boxTableItem> {
 public:
  // The first row whose NAME is vipName (case-sensitive); null for an empty name.
  store_vip_boxTableItem* GetItemByVIPName(std::string_view vipName) const;
  ZOV_TABLE_CLASS(store_vip_boxTable)
};

ZOV_TABLE(store_vip_limitTable, store_vip_limitTableItem, int32_t,
  (int32_t, KEY)(int32_t, VIP)(int32_t, SORT)(int32_t, ITEM)(int32_t, NUM)(int32_t, LIMIT)(int32_t, CASH)
  (int32_t, DISCOUNT_RATE))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, store_bankTableItem)
ZOV_TABLE_EXTERN(int32_t, store_blackmarketTableItem)
ZOV_TABLE_EXTERN(int32_t, store_blackmarket_kindTableItem)
ZOV_TABLE_EXTERN(int32_t, store_buffTableItem)
ZOV_TABLE_EXTERN(int32_t, store_commonTableItem)
ZOV_TABLE_EXTERN(int32_t, store_consumeTableItem)
ZOV_TABLE_EXTERN(int32_t, store_councilTableItem)
ZOV_TABLE_EXTERN(int32_t, store_creditTableItem)
ZOV_TABLE_EXTERN(int32_t, store_emblemTableItem)
ZOV_TABLE_EXTERN(int32_t, store_event_storeTableItem)
ZOV_TABLE_EXTERN(int32_t, store_guildTableItem)
ZOV_TABLE_EXTERN(int32_t, store_inappTableItem)
ZOV_TABLE_EXTERN(int32_t, store_partsTableItem)
ZOV_TABLE_EXTERN(int32_t, store_planet_warTableItem)
ZOV_TABLE_EXTERN(int32_t, store_resourceTableItem)
ZOV_TABLE_EXTERN(int32_t, store_vip_boxTableItem)
ZOV_TABLE_EXTERN(int32_t, store_vip_limitTableItem)
