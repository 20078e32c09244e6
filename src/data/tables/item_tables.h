#pragma once
// Item catalogue tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/table_columns.h"

namespace Zov::Table {

// One row per item.
struct item_baseTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(item_baseTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, KIND)
    (int32_t, CODE)
    (int32_t, INVEN_BTN)
    (int32_t, SHORT_CUT)
    (int32_t, PROTECT)
    (int32_t, FOCUS)
    (int32_t, LEVEL)
    (std::string, THAN_, "_THAN")
    (int32_t, GRADE)
    (int32_t, SORT)
    (int32_t, CASH)
    (int32_t, LIMIT)
    (int32_t, NAME_, "_NAME")
    (int32_t, DESC_, "_DESC")
    (int32_t, DESC_ETC_, "_DESC_ETC"))
};
class item_baseTable : public XJsonTable<int32_t, item_baseTableItem> {
  ZOV_TABLE_CLASS(item_base)
};

// A look-up of item_base by a key written as text.
struct item_base_Extension {
  // The row whose key the text reads as (a decimal 32-bit integer), or null.
  static item_baseTableItem* GetItem(const item_baseTable& table, std::string_view key);
};
ZOV_TABLE(item_code, int32_t, (int32_t, KEY))
ZOV_TABLE(item_limit, int32_t, (int32_t, KEY))
ZOV_TABLE(item_megaphone, int32_t, (int32_t, KEY))
ZOV_TABLE(item_option, int32_t, (int32_t, KEY))
ZOV_TABLE(item_option_base, int32_t, (int32_t, KEY))
ZOV_TABLE(item_option_group, int32_t, (int32_t, KEY))
ZOV_TABLE(item_option_list, std::string, (std::string, KEY))
ZOV_TABLE(item_option_rate, int32_t,
  (int32_t, KEY)
  (int32_t, STEP1)
  (int32_t, STEP2)
  (int32_t, STEP3)
  (int32_t, STEP4)
  (int32_t, STEP5)
  (int32_t, STEP6))
ZOV_TABLE(item_random_credit, int32_t, (int32_t, KEY))
ZOV_TABLE(item_ship, int32_t, (int32_t, KEY))
ZOV_TABLE(item_swap, int32_t, (int32_t, KEY))
ZOV_TABLE(item_timebox, int32_t, (int32_t, KEY))
ZOV_TABLE(item_upgrade, int32_t, (int32_t, KEY))
ZOV_TABLE(item_use, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, item_base)
ZOV_TABLE_EXTERN(int32_t, item_code)
ZOV_TABLE_EXTERN(int32_t, item_limit)
ZOV_TABLE_EXTERN(int32_t, item_megaphone)
ZOV_TABLE_EXTERN(int32_t, item_option)
ZOV_TABLE_EXTERN(int32_t, item_option_base)
ZOV_TABLE_EXTERN(int32_t, item_option_group)
ZOV_TABLE_EXTERN(std::string, item_option_list)
ZOV_TABLE_EXTERN(int32_t, item_option_rate)
ZOV_TABLE_EXTERN(int32_t, item_random_credit)
ZOV_TABLE_EXTERN(int32_t, item_ship)
ZOV_TABLE_EXTERN(int32_t, item_swap)
ZOV_TABLE_EXTERN(int32_t, item_timebox)
ZOV_TABLE_EXTERN(int32_t, item_upgrade)
ZOV_TABLE_EXTERN(int32_t, item_use)
