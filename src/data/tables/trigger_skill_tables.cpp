/*
 * Reads the packed text columns of the trigger-skill rows and answers look-ups by effect key or
 * column name. Columns are reached by names partly built at run time, such as "EFF2_FX", so
 * renaming a column breaks these look-ups without a compile error. Split cuts the "|" lists and
 * their fields are converted one by one. Effect texts become Fx objects kept in the row after the
 * first use, while level values are parsed again on each call.
 */
#include "data/tables/trigger_skill_tables.h"
#include "data/tables/manager_decl.h"

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/tables/row_columns.h"
#include "data/tables/table_convert.h"

namespace Zov::Table {

namespace {

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces are views into `text`, which must outlive them. Empty pieces are kept: "a||b" gives
// three and an empty text gives one, so the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

using FxType = skill_hero_triggerTableItem::Fx::Type;

// A member name (exact case) or the decimal value of a member.
bool ParseFxType(std::string_view text, FxType& out) {
  text = Trim(text);
  if (auto value = Engine::EnumFromName<FxType>(text)) {
    out = *value;
    return true;
  }
  int32_t number = 0;
  if (Convert::ParseInt32(text, number) != Convert::ParseResult::Ok) return false;
  // The number must be a declared member's value: "8" gives ETC, "12" is refused.
  if (!Engine::EnumToName(static_cast<FxType>(number))) return false;
  out = static_cast<FxType>(number);
  return true;
}

}  // namespace

// "ATTACK|hit|x|boom" keeps ATTACK and "hit" but stops at the delay, so TargetFx stays unset.
// Fewer than four fields leave every member at its default.
skill_hero_triggerTableItem::Fx::Fx(std::string_view text) {
  const std::vector<std::string_view> fields = Split(Trim(text), '|');
  if (fields.size() < 4) return;
  if (!ParseFxType(fields[0], TypeKey)) return;
  if (fields[1] != "0") UserFx = std::string(fields[1]);
  if (Convert::ParseInt32(fields[2], Delay) != Convert::ParseResult::Ok) {
    Delay = 0;
    return;
  }
  if (fields[3] != "0") TargetFx = std::string(fields[3]);
}

const std::array<std::shared_ptr<skill_hero_triggerTableItem::Fx>, 4>& skill_hero_triggerTableItem::EffFxes() const {
  if (!fxes_built_) {
    for (int32_t n = 1; n <= 4; ++n) {
      const std::string text = GetStringValue(Zov::Text::Format("EFF{0}_FX", n));
      // An empty text is not "0": it still makes an Fx, with default members.
      if (text != "0") fxes_[static_cast<size_t>(n - 1)] = std::make_shared<Fx>(text);
    }
    fxes_built_ = true;
  }
  return fxes_;
}

int32_t skill_hero_triggerTableItem::GetEffIndex(std::string_view effKey) const {
  int32_t index = -1;
  const ColumnText* keys[] = {&EFF1_KEY, &EFF2_KEY, &EFF3_KEY, &EFF4_KEY};
  for (int32_t i = 0; i < 4; ++i) {
    // No break here, so a later match wins: a key in both EFF1_KEY and EFF3_KEY gives 2.
    if (*keys[i] == effKey) index = i;
  }
  return index;
}

int32_t skill_hero_triggerTableItem::GetEffTurnByEffKey(std::string_view effKey) const {
  return GetIntValue(Zov::Text::Format("EFF{0}_TURN", GetEffIndex(effKey) + 1));
}

int32_t skill_hero_triggerTableItem::GetEffValue(std::string_view column, int32_t level) const {
  const std::string text = GetStringValue(column);
  if (text.empty() || text == "0") return 0;
  const std::vector<std::string_view> fields = Split(text, '|');
  // Checked before the index below: for "10|20|30", level 2 gives 20, while levels 0 and 4 give 0.
  if (level < 1 || static_cast<size_t>(level) > fields.size()) return 0;
  int32_t value = 0;
  if (Convert::ParseInt32(fields[static_cast<size_t>(level - 1)], value) != Convert::ParseResult::Ok) return 0;
  return value;
}

std::string skill_hero_triggerTableItem::GetStringValue(std::string_view column) const {
  return RowColumns::Text(*this, column);
}

int32_t skill_hero_triggerTableItem::GetIntValue(std::string_view column) const { return RowColumns::Int(*this, column); }

skill_trigger_logTableItem* skill_trigger_logTable::GetItemByEffectKey(std::string_view effKey) const {
  // EFF_KEY is not the table's key, so the rows are scanned in their stored order.
  for (const auto& entry : dicData) {
    if (entry.value->EFF_KEY == effKey) return entry.value;
  }
  return nullptr;
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(skill_hero_triggerTable, skill_hero_triggerTableItem, skill_hero_trigger)
ZOV_TABLE_DEFINE(skill_trigger_logTable, skill_trigger_logTableItem, skill_trigger_log)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, skill_hero_triggerTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_trigger_logTableItem)
