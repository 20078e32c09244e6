// The row filler: copies a row object's members into a row's columns by column
// name, converting each value by the column's type with the invariant rules.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/field_table.h"
#include "core/x/json_value.h"
#include "core/x/name_compare.h"
#include "core/x/x_json_parser.h"
#include "data/tables/column_text.h"
#include "data/tables/column_convert.h"
#include "data/tables/table_convert.h"
#include "data/tables/x_json_table.h"

namespace Zov::Table {
namespace {

using X::FieldInfo;
using X::JsonKind;
using X::JsonReadMember;
using X::JsonValue;
using X::TypeKind;
using X::XObject;

// Converts one value for a column and stores it. Returns false with `message`
// set when the conversion fails (the column keeps its value); true when the
// column was stored or is left alone by rule.
bool Fill(TypeKind column, void* slot, const JsonReadMember& v, const char*& message) {
  const JsonKind kind = v.kind;
  switch (column) {
    case TypeKind::Int32:
    case TypeKind::Float:
    case TypeKind::Double:
      return detail::FillNumberColumn(column, slot, kind, v, message);
    case TypeKind::String:
      if (kind == JsonKind::String) {
        static_cast<std::string*>(slot)->assign(v.text);
      } else {
        *static_cast<std::string*>(slot) = detail::ValueText(v.value);
      }
      return true;
    case TypeKind::Text: {
      // The only text type of a table column is ColumnText.
      ColumnText& out = *static_cast<ColumnText*>(slot);
      const std::string converted = kind == JsonKind::String ? std::string() : detail::ValueText(v.value);
      const std::string_view text = kind == JsonKind::String ? v.text : std::string_view(converted);
      if (RowArena* arena = LoadArenaScope::Current()) {
        out.StoreLoaded(text, *arena);
      } else {
        out = text;
      }
      return true;
    }
    // Other column types take only a value of their own type.
    case TypeKind::Int64:
      if (kind == JsonKind::Int64) *static_cast<int64_t*>(slot) = v.integer;
      return true;
    case TypeKind::Bool:
      if (kind == JsonKind::Bool) *static_cast<bool*>(slot) = v.boolean;
      return true;
    default:
      return true;
  }
}

std::string ColumnValueText(const FieldInfo& field, const XObject& row) {
  const void* slot = field.Get(row);
  switch (field.Type().kind) {
    case TypeKind::Bool: return *static_cast<const bool*>(slot) ? "True" : "False";
    case TypeKind::Int32: return std::to_string(*static_cast<const int32_t*>(slot));
    case TypeKind::Int64: return std::to_string(*static_cast<const int64_t*>(slot));
    case TypeKind::Float: return Convert::FloatToText(*static_cast<const float*>(slot));
    case TypeKind::Double: return Convert::DoubleToText(*static_cast<const double*>(slot));
    case TypeKind::String: return *static_cast<const std::string*>(slot);
    case TypeKind::Text: return std::string(field.Type().text_view(slot));
    default: return std::string();
  }
}

}  // namespace

namespace detail {

bool HasValue(const JsonValue& row, std::string_view name) {
  std::optional<JsonValue> value = row.Find(name);
  return value.has_value() && !value->IsNull();
}

std::string ValueText(const JsonValue& value) {
  switch (value.Kind()) {
    case JsonKind::Null: return std::string();
    case JsonKind::Bool: return value.GetBool() ? "True" : "False";
    case JsonKind::Int64: return std::to_string(value.GetInt64());
    case JsonKind::Double: return Convert::DoubleToText(value.GetDouble());
    case JsonKind::String: return std::string(value.GetString());
    case JsonKind::Array:
    case JsonKind::Object: return value.ToJsonText();
  }
  return std::string();
}

std::string ExportRowJson(const jsonDynamicParser& row) {
  // A non-owning pointer, so the writer writes the row's own class.
  std::shared_ptr<const jsonDynamicParser> view(std::shared_ptr<void>(), &row);
  return X::XJsonParser::ToJson(std::const_pointer_cast<jsonDynamicParser>(view));
}

}  // namespace detail
}  // namespace Zov::Table

namespace Zov::Table {
namespace {

// How the members of a row object fill the columns of a row class: made from
// one row and kept while the rows after it list their members alike (the rows
// of a table file mostly do), so a row costs one name compare per member and
// one step per column it fills, never a column look-up by name.
// - `names`: per member position, the column it named (-1 for none) and, for
//   a member that is no column, its own name (a column's name lives as long
//   as the row class, so only the others are copied; most tables have none);
// - `keys`: the name each position expects, as compared per row;
// - `steps`: the columns that layout fills, in declaration order, each with
//   the member that fills it (the last one where a name repeats), for rows
//   of `stepsFor` members.
// A row whose names differ at some position mends the plan at that position
// (the column found as before: the one after the previous member's first,
// then the look-up) and the steps are made again.
struct ColumnPlan {
  const X::RecordInfo* info = nullptr;
  const X::FieldEntry* table = nullptr;
  std::vector<std::pair<int, std::string>> names;
  std::vector<std::string_view> keys;
  struct Step {
    uint32_t column;
    uint32_t member;
  };
  std::vector<Step> steps;
  size_t stepsFor = 0;
  bool stepsValid = false;
};

// Plans are kept for this many member positions at most; members beyond them
// are matched by look-up each time.
constexpr size_t kMaxPlannedMembers = 512;

// The column a member names, found without a plan: the column after the
// previous member's is tried before the look-up (names are unique, so a match
// is the look-up's answer).
int FindColumn(const X::RecordInfo& info, std::string_view key, int previous) {
  const auto& fields = info.Fields();
  const size_t next = static_cast<size_t>(previous + 1);
  return next < fields.size() && X::SameName(fields[next].Name(), key) ? static_cast<int>(next) : info.FieldIndex(key);
}

void PlanKeys(ColumnPlan& plan) {
  const auto& fields = plan.info->Fields();
  plan.keys.resize(plan.names.size());
  for (size_t m = 0; m < plan.names.size(); ++m) {
    const auto& [column, name] = plan.names[m];
    plan.keys[m] = column >= 0 ? fields[static_cast<size_t>(column)].Name() : std::string_view(name);
  }
}

// The steps for rows of `count` members: the column of each planned position
// below `count`, the last position winning where a column repeats, in column order.
void PlanSteps(ColumnPlan& plan, size_t count) {
  thread_local std::vector<int> last;  // per column: the last member naming it, or -1
  last.assign(plan.info->Fields().size(), -1);
  const size_t planned = std::min(count, plan.names.size());
  for (size_t m = 0; m < planned; ++m) {
    if (plan.names[m].first >= 0) last[static_cast<size_t>(plan.names[m].first)] = static_cast<int>(m);
  }
  plan.steps.clear();
  for (size_t c = 0; c < last.size(); ++c) {
    if (last[c] >= 0) plan.steps.push_back({static_cast<uint32_t>(c), static_cast<uint32_t>(last[c])});
  }
  plan.stepsFor = count;
  plan.stepsValid = true;
}

}  // namespace
}  // namespace Zov::Table

void jsonDynamicParser::dynamaicParser(const Zov::X::JsonValue& row, bool /*log*/) {
  thread_local std::vector<Zov::X::JsonReadMember> members;
  row.ReadMembers(members);
  FillColumns(members);
}

void jsonDynamicParser::FillColumns(const std::vector<Zov::X::JsonReadMember>& members) {
  using Zov::Table::ColumnPlan;
  const Zov::X::RecordInfo& info = GetRecordInfo();
  const auto& fields = info.Fields();
  if (fields.empty()) return;
  // One plan per row class, kept for the thread's life: a table's rows are
  // filled together, and a reload finds the plan its last load left.
  thread_local std::unordered_map<const Zov::X::RecordInfo*, std::unique_ptr<ColumnPlan>> plans;
  thread_local ColumnPlan* current = nullptr;
  if (current == nullptr || current->info != &info) {
    std::unique_ptr<ColumnPlan>& kept = plans[&info];
    if (!kept) {
      kept = std::make_unique<ColumnPlan>();
      kept->info = &info;
      kept->table = Zov::X::FieldTableOf(info, *this);
    }
    current = kept.get();
  }
  ColumnPlan& plan = *current;
  // The members against the plan; a position that names something else is
  // planned again from this row.
  const size_t count = members.size();
  bool mended = false;
  int previous = -1;
  for (size_t m = 0; m < count; ++m) {
    const std::string_view key = members[m].key;
    if (m < plan.keys.size() && Zov::X::SameName(plan.keys[m], key)) {
      if (plan.names[m].first >= 0) previous = plan.names[m].first;
      continue;
    }
    if (m >= Zov::Table::kMaxPlannedMembers) continue;  // handled below, by look-up
    const int column = Zov::Table::FindColumn(info, key, previous);
    if (m < plan.names.size()) {
      plan.names[m].first = column;
      plan.names[m].second.assign(column < 0 ? key : std::string_view());
    } else {
      plan.names.emplace_back(column, column < 0 ? std::string(key) : std::string());
    }
    if (column >= 0) previous = column;
    mended = true;
  }
  if (mended) Zov::Table::PlanKeys(plan);
  if (mended || !plan.stepsValid || plan.stepsFor != count) Zov::Table::PlanSteps(plan, count);

  // Members past the planned positions (rows of more than 512 members) fill
  // their columns after the planned ones, in member order, as the last word.
  auto fill = [&](size_t column, const Zov::X::JsonReadMember& member) {
    if (member.kind == Zov::X::JsonKind::Null) return;
    const Zov::X::FieldEntry& entry = plan.table[column];
    const char* message = nullptr;
    if (!Zov::Table::Fill(entry.kind, entry.In(*this), member, message)) {
      std::string text = Zov::Table::detail::ValueText(member.value);
      if (text.size() > Zov::Table::detail::kMaxLoggedColumnValue) text.resize(Zov::Table::detail::kMaxLoggedColumnValue);
      Debug::LogErrorFormat(Zov::Table::detail::kColumnFailureLine, info.FullName(), fields[column].Name(),
                            message, text);
    }
  };
  if (count <= Zov::Table::kMaxPlannedMembers) {
    for (const ColumnPlan::Step& step : plan.steps) fill(step.column, members[step.member]);
    return;
  }
  // A row of more members than a plan covers: every member's column found
  // afresh, the last member naming a column filling it, in declaration order.
  thread_local std::vector<int> chosen;
  chosen.assign(fields.size(), -1);
  previous = -1;
  for (size_t m = 0; m < count; ++m) {
    const int column = m < plan.names.size() ? plan.names[m].first : Zov::Table::FindColumn(info, members[m].key, previous);
    if (column < 0) continue;
    chosen[static_cast<size_t>(column)] = static_cast<int>(m);
    previous = column;
  }
  for (size_t c = 0; c < fields.size(); ++c) {
    if (chosen[c] >= 0) fill(c, members[static_cast<size_t>(chosen[c])]);
  }
}

std::vector<std::pair<std::string, std::string>> jsonDynamicParser::ExportTable() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Zov::X::FieldInfo& field : GetRecordInfo().Fields()) {
    out.emplace_back(std::string(field.Name()), Zov::Table::ColumnValueText(field, *this));
  }
  return out;
}

std::string jsonDynamicParser::ExportJson() const { return Zov::Table::detail::ExportRowJson(*this); }
