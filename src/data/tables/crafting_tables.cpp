/*
 * Answers questions about crafting recipes and captain equipment sets from the loaded rows. The
 * numbered columns are reached in two ways: item_combine switches over a zero-based index, while
 * the captain tables build a column name from the index and read it through RowColumns. Table
 * searches walk the rows in order and hand out the table's own row pointers, not copies. The set
 * rows also cache their bonus list and small icon name on first use.
 */
#include "data/tables/crafting_tables.h"
#include "data/tables/manager_decl.h"

#include <string>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/tables/row_columns.h"

namespace Zov::Table {

// ---- item_combine ----

int32_t item_combineTableItem::CombineCount() const {
  // Counts used places wherever they stand: with COMBINE2 at 0 and the other three set the result
  // is 3, yet the last material is at index 3. The count bounds an index only when the places are
  // filled from the front.
  return (COMBINE1 != 0) + (COMBINE2 != 0) + (COMBINE3 != 0) + (COMBINE4 != 0);
}

int32_t item_combineTableItem::GetCombineKey(int32_t index) const {
  switch (index) {
    case 0: return COMBINE1;
    case 1: return COMBINE2;
    case 2: return COMBINE3;
    case 3: return COMBINE4;
    default:
      Debug::LogError("Combine table out of range");
      // The same 0 also means an unused place, so the result alone does not tell a bad index from
      // an empty one.
      return 0;
  }
}

int32_t item_combineTableItem::GetCombineValue(int32_t index) const {
  switch (index) {
    case 0: return NUM1;
    case 1: return NUM2;
    case 2: return NUM3;
    case 3: return NUM4;
    default:
      Debug::LogError("Combine table out of range");
      return 0;
  }
}

int32_t item_combineTableItem::GetIntItemValue(std::string_view column) const {
  const int32_t* value = RowColumns::FindInt(*this, column);
  // A missing column and a column holding 0 give the same result.
  return value != nullptr ? *value : 0;
}

std::vector<item_combineTableItem*> item_combineTable::GetItemListByKind(int32_t kind) const {
  std::vector<item_combineTableItem*> out;
  for (const auto& entry : dicData) {
    // The pointers stay owned by the table and are valid only as long as its rows are.
    if (entry.value->KIND == kind) out.push_back(entry.value);
  }
  return out;
}

item_combineTableItem* item_combineTable::GetItemByRESULT(int32_t result) const {
  for (const auto& entry : dicData) {
    if (entry.value->RESULT == result) return entry.value;
  }
  return nullptr;
}

// ---- item_captain_equip_info ----

int32_t item_captain_equip_infoTableItem::GetMaterialCount() const { return (COMBINE_1 != 0) + (COMBINE_2 != 0); }
int32_t item_captain_equip_infoTableItem::GetPartItemCount() const { return (ITEM_1 != 0) + (ITEM_2 != 0); }

int32_t item_captain_equip_infoTableItem::GetMaterialItemCode(int32_t index) const {
  // Index 0 reads COMBINE_1 and index 1 reads COMBINE_2; index 2 names no column and gives 0. The
  // index is widened before the addition so that the largest int32 does not overflow.
  return GetIntValue(Zov::Text::Format("COMBINE_{0}", int64_t{index} + 1));
}
int32_t item_captain_equip_infoTableItem::GetMaterialMinGrade(int32_t index) const {
  return GetIntValue(Zov::Text::Format("COMBINE_{0}_MIN_GRADE", int64_t{index} + 1));
}
int32_t item_captain_equip_infoTableItem::GetMaterialNeedCount(int32_t index) const {
  return GetIntValue(Zov::Text::Format("COMBINE_{0}_NUM", int64_t{index} + 1));
}
int32_t item_captain_equip_infoTableItem::GetPartItemKey(int32_t index) const {
  return GetIntValue(Zov::Text::Format("ITEM_{0}", int64_t{index} + 1));
}
int32_t item_captain_equip_infoTableItem::GetPartItemNeedCount(int32_t index) const {
  return GetIntValue(Zov::Text::Format("ITEM_{0}_NUM", int64_t{index} + 1));
}
int32_t item_captain_equip_infoTableItem::GetIntValue(std::string_view column) const {
  return RowColumns::Int(*this, column);
}

std::vector<item_captain_equip_infoTableItem*> item_captain_equip_infoTable::GetInfoList(int32_t setKey) const {
  std::vector<item_captain_equip_infoTableItem*> out;
  for (const auto& entry : dicData) {
    if (entry.value->SET_KEY == setKey) out.push_back(entry.value);
  }
  return out;
}

// ---- item_captain_equip_set ----

const std::vector<item_captain_equip_setTableItem::Option>& item_captain_equip_setTableItem::Options() const {
  // Columns changed after the first call do not show in the list. The list is filled only once, so
  // a returned reference stays good for the life of the row.
  if (!options_built_) {
    for (int32_t index = 0; index < 3; ++index) {
      // A bonus without an ability is added too, so that position n in the list stays column
      // number n + 1; IsReachedBy turns such an entry down through its key of 0.
      options_.push_back(Option{GetOptionPieceCount(index), GetOptionAbilityKey(index), GetOptionAbilityValue(index)});
    }
    options_built_ = true;
  }
  return options_;
}

int32_t item_captain_equip_setTableItem::GetOptionPieceCount(int32_t index) const {
  return GetIntValue(Zov::Text::Format("OPTION_{0}_NUM", int64_t{index} + 1));
}
int32_t item_captain_equip_setTableItem::GetOptionAbilityKey(int32_t index) const {
  return GetIntValue(Zov::Text::Format("OPTION_{0}_ABILITY", int64_t{index} + 1));
}
int32_t item_captain_equip_setTableItem::GetOptionAbilityValue(int32_t index) const {
  return GetIntValue(Zov::Text::Format("OPTION_{0}_VALUE", int64_t{index} + 1));
}
int32_t item_captain_equip_setTableItem::GetIntValue(std::string_view column) const {
  return RowColumns::Int(*this, column);
}

const std::string& item_captain_equip_setTableItem::IconSmall() const {
  // The replacement only makes the text longer, so a non-empty ICON gives a non-empty result and
  // the empty cache can stand for "not built yet".
  if (icon_small_.empty() && !ICON.empty()) {
    static constexpr std::string_view from = "icon_captain_equip_set";
    static constexpr std::string_view to = "icon_captain_equip_set_small";
    std::string out;
    size_t start = 0;
    // The search goes on in ICON after the last match, never in the output: the new text contains
    // the old one, and searching it again would not end. For "icon_captain_equip_set_03" the match
    // at 0 writes the small name and sets `start` to 22.
    for (size_t at = ICON.find(from); at != std::string::npos; at = ICON.find(from, start)) {
      out.append(ICON, start, at - start);
      out.append(to);
      start = at + from.size();
    }
    // Adds what follows the last match, "_03" in that example, giving
    // "icon_captain_equip_set_small_03". Without a match `start` is still 0 and ICON is copied
    // whole.
    out.append(ICON, start, std::string::npos);
    icon_small_ = std::move(out);
  }
  return icon_small_;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(item_captain_equip_infoTable, item_captain_equip_infoTableItem, item_captain_equip_info)
ZOV_TABLE_DEFINE(item_captain_equip_setTable, item_captain_equip_setTableItem, item_captain_equip_set)
ZOV_TABLE_DEFINE(item_combineTable, item_combineTableItem, item_combine)
ZOV_TABLE_DEFINE(item_commander_equip_infoTable, item_commander_equip_infoTableItem, item_commander_equip_info)
ZOV_TABLE_DEFINE(item_commander_equip_setTable, item_commander_equip_setTableItem, item_commander_equip_set)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, item_captain_equip_infoTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_captain_equip_setTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_combineTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_commander_equip_infoTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_commander_equip_setTableItem)
