/*
 * Finds captain rows by composed text keys or by experience range, and reads groups of numbered
 * columns by star, grade or index. Keys are put together from a list key and a number, and their
 * format must match the KEY column exactly: stars are written plainly, levels with at least two
 * digits. Skill and experience lists are built once per row on first use and kept in mutable
 * members, so const getters can fill them. The star getters compose a column name and leave the
 * reading to RowColumns.
 */
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"

#include <cstdlib>
#include <string>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/tables/row_columns.h"

namespace Zov::Table {

namespace {
// An integer with at least two digits, the sign in front ("07", "-05", "120").
std::string TwoDigits(int32_t value) {
  // Widened first because negating the lowest int32_t would overflow in 32 bits.
  const int64_t wide = value;
  std::string digits = std::to_string(wide < 0 ? -wide : wide);
  // Padding comes before the sign, so the sign does not count as a digit: -5 becomes "05", then
  // "-05".
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return wide < 0 ? "-" + digits : digits;
}
}  // namespace

// ---- hero_base ----

const std::vector<std::string>& hero_baseTableItem::Skills() const {
  // A flag marks the list as built, not its being non-empty, so a row without skills is not
  // scanned again on every call.
  if (!skills_built_) {
    for (int32_t n = 1; n <= 5; ++n) {
      std::string key = GetSkillKey(Zov::Text::Format("ABILITY{0}", n));
      // Skipped columns leave no gap, so a position in the list is not a column index. With
      // ABILITY1 "a", ABILITY2 "none" and ABILITY3 "b" the list is "a", "b": "b" is at 1 here but
      // at index 2 in GetSkillColumn.
      if (key.empty() || key == "none") continue;
      skills_.push_back(std::move(key));
    }
    skills_built_ = true;
  }
  return skills_;
}

std::string hero_baseTableItem::GetSkillKey(std::string_view column) const { return RowColumns::Text(*this, column); }

std::string hero_baseTableItem::GetSkillColumn(int32_t index) const {
  // Indexes count from 0 while the column names count from 1. Nothing is filtered, so "none" comes
  // back as it stands.
  switch (index) {
    case 0: return ABILITY1;
    case 1: return ABILITY2;
    case 2: return ABILITY3;
    case 3: return ABILITY4;
    case 4: return ABILITY5;
    default: return std::string();
  }
}

hero_baseTableItem* hero_baseTable::GetItemByListKeyAndStar(std::string_view listKey, int32_t star) const {
  if (listKey.empty()) {
    Debug::LogError("hero_base.GetItemByListKeyAndStar: the list key is empty");
    return nullptr;
  }
  // The star is not padded: list key "H1" and star 3 give "H1_3", unlike the level keys of
  // hero_status.
  const std::string key = Zov::Text::Format("{0}_{1}", listKey, star);
  hero_baseTableItem* row = GetItem(key);
  if (row == nullptr) Debug::LogErrorFormat("hero_base.GetItemByListKeyAndStar: no row {0}", key);
  return row;
}

std::optional<std::vector<hero_baseTableItem*>> hero_baseTable::GetItemsByListKey(std::string_view listKey) const {
  if (listKey.empty()) {
    Debug::LogError("hero_base.GetItemsByListKey: the list key is empty");
    return std::nullopt;
  }
  std::vector<hero_baseTableItem*> out;
  for (const auto& entry : dicData) {
    if (entry.value->LIST_KEY == listKey) out.push_back(entry.value);
  }
  // A list key that matches no row gives an empty list, not nullopt, and no error line. The
  // pointers refer to the table's own rows.
  return out;
}

// ---- hero_exp ----

void hero_expTableItem::BuildLists() const {
  // One flag covers all three lists, so they are filled together whichever getter comes first. The
  // values are copies: a column changed afterwards would not show in them.
  if (lists_built_) return;
  exp_ = {EXP_1, EXP_2, EXP_3};
  exp_stack_ = {EXP_STACK_1, EXP_STACK_2, EXP_STACK_3};
  inf_ = {INF_1, INF_2, INF_3};
  lists_built_ = true;
}

const std::vector<int32_t>& hero_expTableItem::expList() const {
  BuildLists();
  return exp_;
}
const std::vector<int32_t>& hero_expTableItem::expStackList() const {
  BuildLists();
  return exp_stack_;
}
const std::vector<int32_t>& hero_expTableItem::infList() const {
  BuildLists();
  return inf_;
}

namespace {
int32_t GradeEntry(const std::vector<int32_t>& list, int32_t grade) {
  // The range test comes before the indexing, which relies on BuildLists giving each list exactly
  // three entries. Grade 1 reads index 0.
  return grade >= 1 && grade <= 3 ? list[static_cast<size_t>(grade - 1)] : 0;
}
}  // namespace

int32_t hero_expTableItem::GetExp(int32_t grade) const { return GradeEntry(expList(), grade); }
int32_t hero_expTableItem::GetExpStack(int32_t grade) const { return GradeEntry(expStackList(), grade); }
int32_t hero_expTableItem::GetINF(int32_t grade) const { return GradeEntry(infList(), grade); }

hero_expTableItem* hero_expTable::GetItemByExpStack(int32_t grade, int32_t exp) const {
  for (const auto& entry : dicData) {
    const hero_expTableItem& row = *entry.value;
    // 64-bit values keep the subtraction below from overflowing.
    const int64_t span = row.GetExp(grade);
    const int64_t stack = row.GetExpStack(grade);
    // EXP_STACK is the exclusive upper end: with EXP 100 and EXP_STACK 300 the row takes 200 to
    // 299, and 300 needs another row. A grade outside 1 to 3 reads a span of 0 in every row, so
    // the search ends in the error line and null.
    if (span > 0 && stack - span <= exp && exp < stack) return entry.value;
  }
  Debug::LogErrorFormat("hero_exp.GetItemByExpStack: no level for experience {0}", exp);
  return nullptr;
}

// ---- hero_status ----

float hero_statusTableItem::GetCMD(int32_t star) const { return GetStatValue(Zov::Text::Format("CMD_{0}", star)); }
float hero_statusTableItem::GetCHA(int32_t star) const { return GetStatValue(Zov::Text::Format("CHA_{0}", star)); }
float hero_statusTableItem::GetDEV(int32_t star) const { return GetStatValue(Zov::Text::Format("DEV_{0}", star)); }
float hero_statusTableItem::GetATK(int32_t star) const { return GetStatValue(Zov::Text::Format("ATK_{0}", star)); }
float hero_statusTableItem::GetDEF(int32_t star) const { return GetStatValue(Zov::Text::Format("DEF_{0}", star)); }
float hero_statusTableItem::GetSPD(int32_t star) const { return GetStatValue(Zov::Text::Format("SPD_{0}", star)); }
// The name is the column's, with its leading underscore, not the C++ member's: star 3 gives
// "_CMD_3", held in the member CMD_3_.
int32_t hero_statusTableItem::GetIntCMD(int32_t star) const { return GetStatIntValue(Zov::Text::Format("_CMD_{0}", star)); }
int32_t hero_statusTableItem::GetIntCHA(int32_t star) const { return GetStatIntValue(Zov::Text::Format("_CHA_{0}", star)); }
int32_t hero_statusTableItem::GetIntDEV(int32_t star) const { return GetStatIntValue(Zov::Text::Format("_DEV_{0}", star)); }
int32_t hero_statusTableItem::GetIntATK(int32_t star) const { return GetStatIntValue(Zov::Text::Format("_ATK_{0}", star)); }
int32_t hero_statusTableItem::GetIntDEF(int32_t star) const { return GetStatIntValue(Zov::Text::Format("_DEF_{0}", star)); }
int32_t hero_statusTableItem::GetIntSPD(int32_t star) const { return GetStatIntValue(Zov::Text::Format("_SPD_{0}", star)); }

// Going by column name also reaches the stats without a star, such as "CMD", which the star
// getters cannot name.
float hero_statusTableItem::GetStatValue(std::string_view column) const { return RowColumns::Float(*this, column); }
int32_t hero_statusTableItem::GetStatIntValue(std::string_view column) const { return RowColumns::Int(*this, column); }

hero_statusTableItem* hero_statusTable::GetItemByListKeyAndLevel(std::string_view listKey, int32_t level) const {
  if (listKey.empty()) return nullptr;
  // List key "H1" gives "H1_07" for level 7 and "H1_120" for level 120.
  return GetItem(std::string(listKey) + "_" + TwoDigits(level));
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(hero_awakeningTable, hero_awakeningTableItem, hero_awakening)
ZOV_TABLE_DEFINE(hero_baseTable, hero_baseTableItem, hero_base)
ZOV_TABLE_DEFINE(hero_expTable, hero_expTableItem, hero_exp)
ZOV_TABLE_DEFINE(hero_linesTable, hero_linesTableItem, hero_lines)
ZOV_TABLE_DEFINE(hero_listTable, hero_listTableItem, hero_list)
ZOV_TABLE_DEFINE(hero_statusTable, hero_statusTableItem, hero_status)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(std::string, hero_awakeningTableItem)
ZOV_TABLE_INSTANTIATE(std::string, hero_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, hero_expTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, hero_linesTableItem)
ZOV_TABLE_INSTANTIATE(std::string, hero_listTableItem)
ZOV_TABLE_INSTANTIATE(std::string, hero_statusTableItem)
