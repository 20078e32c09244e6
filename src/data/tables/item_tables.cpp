/*
 * Answers questions about items from their item_base row: texts, inventory place and use,
 * acceleration type, equipment, material grades and level limits. A row's methods mostly read its
 * own columns, but the description of a ship item also needs its item_ship row, and the material
 * steps go back to the manager's item_base table for neighbouring keys. The table's own methods
 * scan the rows or fetch one by key, and the lists they return hold pointers to the table's rows,
 * not copies. The item option tables add a choice of column by ability group and a sum of steps.
 * The manager's tables must be loaded before the methods that reach through it can find anything.
 */
#include "data/tables/item_tables.h"
#include "core/number/number.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_watch.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

const std::vector<int32_t>& item_baseTableItem::equipCaptainCodeArray() {
  // Built on the first call and shared by later ones, so callers get a reference that stays valid.
  // The order is not numeric: 1605 (gloves) stands before 1604 (pants), and sorting the list would
  // change what callers see.
  static const std::vector<int32_t> codes = {1601, 1602, 1603, 1605, 1604, 1606};
  return codes;
}

const std::vector<int32_t>& item_baseTableItem::equipCommanderCodeArray() {
  // Keeps the same slot order as the captains' list, with 2305 (gloves) before 2304 (pants), so
  // equal positions in both lists mean the same kind of equipment.
  static const std::vector<int32_t> codes = {2301, 2302, 2303, 2305, 2304, 2306};
  return codes;
}

std::string item_baseTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }

std::string item_baseTableItem::DESC() const {
  std::string text = Zov::Extension::ToLocalize(DESC_);
  if (KIND != 2) return text;
  const item_shipTableItem* ship = Manager::item_ship.GetItem(KEY);
  // Without an item_ship row there is no value to fill in, so the text goes out with its format
  // mark still in it.
  if (ship == nullptr) return text;
  int32_t value = 0;
  switch (ship->KIND) {
    case 1: value = ship->ATK; break;
    case 2: value = ship->SPD; break;
    case 3: value = ship->LOADGE; break;
    case 4: value = ship->AVOID; break;
    default: value = ship->ACC; break;
  }
  // A ship row of KIND 2 with SPD 30 puts 30 where the text has {0}.
  return Zov::Text::FormatValues(text, value);
}

item_baseTableItem::InventoryUseType item_baseTableItem::UseInInventoryType() const {
  // The accepted numbers are tested before the cast, so a value such as 6, or the enum's own Count
  // (100), comes out as None.
  if ((INVEN_BTN >= 1 && INVEN_BTN <= 5) || INVEN_BTN == 99) return static_cast<InventoryUseType>(INVEN_BTN);
  return InventoryUseType::None;
}

item_baseTableItem::InventoryTabType item_baseTableItem::TabInInventoryType() const {
  switch (KIND) {
    // These kinds are equipment (16, 23), materials (17, 37) and item parts (28); None keeps them
    // apart from the Etc tab.
    case 16: case 17: case 23: case 28: case 37: return InventoryTabType::None;
    case 11: return InventoryTabType::Resource;
    case 12: return InventoryTabType::Acceleration;
    case 14: case 18: case 20: case 33: return InventoryTabType::War;
    // A kind not named above lands here, so a new KIND shows under Etc until it gets a case.
    default: return InventoryTabType::Etc;
  }
}

item_baseTableItem::AccelerationType item_baseTableItem::ItemAccelerationType() const {
  // The last two digits of the code carry the type: 1203 gives 3, Research. The KIND test comes
  // first because other codes end in the same digits, as 1603 does.
  return KIND == static_cast<int32_t>(KindType::Acceleration) ? static_cast<AccelerationType>(CODE % 100)
                                                                : AccelerationType::None;
}

bool item_baseTableItem::IsAnyAccelerationType(const std::vector<AccelerationType>& types) const {
  // An item of another kind has the type None, so it matches when the list itself contains None.
  const AccelerationType own = ItemAccelerationType();
  return std::find(types.begin(), types.end(), own) != types.end();
}

bool item_baseTableItem::isEquipCaptainCode(int32_t code) {
  const auto& codes = equipCaptainCodeArray();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool item_baseTableItem::isEquipCommanderCode(int32_t code) {
  const auto& codes = equipCommanderCodeArray();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string item_baseTableItem::GradeToString(int32_t grade) {
  if (grade < 1 || grade > 6) return std::string();
  // Grade 1 gives 101495 and grade 6 gives 101500. The sum relies on the six ids being consecutive
  // and in grade order.
  return Zov::Extension::ToLocalize(101494 + grade);
}

// A key at the end of the int's range has no neighbour beyond it.
item_baseTableItem* item_baseTableItem::GetPrevMaterialGradelItem() const {
  return KEY == std::numeric_limits<int32_t>::min() ? nullptr : Manager::item_base.GetItem(KEY - 1);
}
// Like the step down, this goes by key alone and compares neither CODE nor GRADE, so a caller at a
// material's top grade should check with IsMaxGrade before taking the result as the same material.
item_baseTableItem* item_baseTableItem::GetNextGradeMaterialItem() const {
  return KEY == std::numeric_limits<int32_t>::max() ? nullptr : Manager::item_base.GetItem(KEY + 1);
}

const item_baseTableItem* item_baseTableItem::MaterialBaseGradeItem() const {
  // Keys strictly decrease, so the walk ends within the table's size.
  const item_baseTableItem* row = this;
  while (row != nullptr && row->GRADE != 1) row = row->GetPrevMaterialGradelItem();
  // A row that already has GRADE 1 returns itself. From key 503 with GRADE 3, the walk passes 502
  // and stops at 501 if that row has GRADE 1; if 502 is missing, the result is null.
  return row;
}

bool item_baseTableItem::IsEqualMaterial(int32_t combineCode, int32_t targetMaterialKey) {
  const item_baseTableItem* row = Manager::item_base.GetItem(targetMaterialKey);
  return row != nullptr && row->CODE == combineCode;
}

bool item_baseTableItem::IsAvailableLevel(int32_t level) const {
  // Both limits include LEVEL itself: with LEVEL 10, "MORE" accepts 10 and 11, and "LESS" accepts
  // 10 and 9.
  if (THAN_ == "MORE") return level >= LEVEL;
  if (THAN_ == "LESS") return level <= LEVEL;
  return false;
}

namespace {
// Shared scan behind the GetItemList overloads. It runs through the whole table on each call and
// keeps the table's order. The test is finished before it returns, which is why the callers'
// lambdas may capture their arguments by reference.
template <typename Pred>
std::vector<item_baseTableItem*> Filter(const item_baseTable& table, Pred pred) {
  std::vector<item_baseTableItem*> out;
  for (const auto& entry : table.dicData) {
    if (pred(*entry.value)) out.push_back(entry.value);
  }
  return out;
}
}  // namespace

std::vector<item_baseTableItem*> item_baseTable::GetItemList(CodeType code, int32_t grade) const {
  return Filter(*this, [&](const item_baseTableItem& r) { return r.CODE == static_cast<int32_t>(code) && r.GRADE == grade; });
}
std::vector<item_baseTableItem*> item_baseTable::GetItemList(CodeType code) const {
  return Filter(*this, [&](const item_baseTableItem& r) { return r.CODE == static_cast<int32_t>(code); });
}
std::vector<item_baseTableItem*> item_baseTable::GetItemList(KindType kind) const {
  return Filter(*this, [&](const item_baseTableItem& r) { return r.KIND == static_cast<int32_t>(kind); });
}
std::vector<item_baseTableItem*> item_baseTable::GetItemList(KindType kind, int32_t grade) const {
  return Filter(*this, [&](const item_baseTableItem& r) { return r.KIND == static_cast<int32_t>(kind) && r.GRADE == grade; });
}

// Walks the rows in order, as codes are not the table's key and several rows may share one. The
// cost grows with the table, unlike a look-up by key.
item_baseTableItem* item_baseTable::GetItemCodeFirst(int32_t code) const {
  for (const auto& entry : dicData) {
    if (entry.value->CODE != code) continue;
    // Found by its code: the tables' watch hears it as a look-up of its key.
    if (tableWatch.found) tableWatch.found(*entry.value, entry.value->KEY, {});
    return entry.value;
  }
  return nullptr;
}

bool item_baseTable::EqualCode(int32_t key, CodeType code) const {
  const item_baseTableItem* row = GetItem(key);
  // A key without a row is false for every code, CodeType::None included.
  return row != nullptr && row->CODE == static_cast<int32_t>(code);
}

bool item_baseTable::EqualKind(int32_t key, KindType kind) const {
  const item_baseTableItem* row = GetItem(key);
  return row != nullptr && row->KIND == static_cast<int32_t>(kind);
}

std::string item_option_groupTable::GetOption(int32_t item_key, int32_t ability_group) const {
  const item_option_groupTableItem* row = GetItem(item_key);
  // A missing row and an unknown group give the same empty text, so the caller cannot tell which
  // it was.
  if (row == nullptr) return std::string();
  switch (ability_group) {
    case 101: return row->ABILITY_101;
    case 102: return row->ABILITY_102;
    case 103: return row->ABILITY_103;
    default: return std::string();
  }
}

std::string item_option_listTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }
std::string item_option_listTableItem::DESC1() const { return Zov::Extension::ToLocalize(DESC1_); }
std::string item_option_listTableItem::DESC2() const { return Zov::Extension::ToLocalize(DESC2_); }

// The row is fetched before the gap's range is tested, so a gap without a row is logged whatever
// its value, while a gap outside 1 to 5 that does have a row gives 0 silently.
int32_t item_option_rateTable::GetTotalValue(int32_t gap) const {
  const item_option_rateTableItem* row = GetItem(gap);
  if (row == nullptr) {
    Debug::LogErrorFormat("item_option_rate: invalid gap {0}", gap);
    return 0;
  }
  const int32_t steps[] = {row->STEP1, row->STEP2, row->STEP3, row->STEP4, row->STEP5, row->STEP6};
  // Keeps the index below inside the six steps: gap 5 reads up to steps[5], the last one.
  if (gap < 1 || gap > 5) return 0;
  // Table numbers: summed in 64 bits and held to the int's range.
  int64_t total = 0;
  // The bound is inclusive, so one step more than the gap is added: gap 2 with steps 10, 20, 30
  // gives 60.
  for (int32_t i = 0; i <= gap; ++i) total = Number::Add(total, steps[i]);
  // A sum beyond the 32-bit range comes back as the nearest limit and does not wrap to the other
  // sign.
  return Number::ClampTo<int32_t>(total);
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(item_baseTable, item_baseTableItem, item_base)
ZOV_TABLE_DEFINE(item_codeTable, item_codeTableItem, item_code)
ZOV_TABLE_DEFINE(item_limitTable, item_limitTableItem, item_limit)
ZOV_TABLE_DEFINE(item_megaphoneTable, item_megaphoneTableItem, item_megaphone)
ZOV_TABLE_DEFINE(item_optionTable, item_optionTableItem, item_option)
ZOV_TABLE_DEFINE(item_option_baseTable, item_option_baseTableItem, item_option_base)
ZOV_TABLE_DEFINE(item_option_groupTable, item_option_groupTableItem, item_option_group)
ZOV_TABLE_DEFINE(item_option_listTable, item_option_listTableItem, item_option_list)
ZOV_TABLE_DEFINE(item_option_rateTable, item_option_rateTableItem, item_option_rate)
ZOV_TABLE_DEFINE(item_random_creditTable, item_random_creditTableItem, item_random_credit)
ZOV_TABLE_DEFINE(item_shipTable, item_shipTableItem, item_ship)
ZOV_TABLE_DEFINE(item_swapTable, item_swapTableItem, item_swap)
ZOV_TABLE_DEFINE(item_timeboxTable, item_timeboxTableItem, item_timebox)
ZOV_TABLE_DEFINE(item_upgradeTable, item_upgradeTableItem, item_upgrade)
ZOV_TABLE_DEFINE(item_useTable, item_useTableItem, item_use)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, item_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_codeTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_limitTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_megaphoneTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_optionTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_option_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_option_groupTableItem)
ZOV_TABLE_INSTANTIATE(std::string, item_option_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_option_rateTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_random_creditTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_shipTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_swapTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_timeboxTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_upgradeTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, item_useTableItem)
