// The row filler: copies a row object's members into a row's columns by column
// name, converting each value by the column's type with the invariant rules.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "core/x/name_compare.h"
#include "core/x/x_json_parser.h"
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

constexpr const char* kCastMessage = "Object cannot be converted to a number.";
// Values quoted in a log line are cut to this many bytes.
constexpr size_t kMaxLoggedValue = 200;

// Converts one value for a column and stores it. Returns false with `message`
// set when the conversion fails (the column keeps its value); true when the
// column was stored or is left alone by rule.
bool Fill(const FieldInfo& field, XObject& row, const JsonReadMember& v, const char*& message) {
  void* slot = field.Get(row);
  const JsonKind kind = v.kind;
  switch (field.Type().kind) {
    case TypeKind::Int32: {
      int32_t& out = *static_cast<int32_t*>(slot);
      switch (kind) {
        case JsonKind::Int64: {
          const int64_t n = v.integer;
          if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
            message = Convert::kInt32OverflowMessage;
            return false;
          }
          out = static_cast<int32_t>(n);
          return true;
        }
        case JsonKind::Double:
          if (!Convert::DoubleToInt32(v.number, out)) {
            message = Convert::kInt32OverflowMessage;
            return false;
          }
          return true;
        case JsonKind::String: {
          int32_t n = 0;
          switch (Convert::ParseInt32(v.text, n)) {
            case Convert::ParseResult::Ok:
              out = n;
              return true;
            case Convert::ParseResult::Overflow:
              message = Convert::kInt32OverflowMessage;
              return false;
            case Convert::ParseResult::Format:
              break;
          }
          message = Convert::kFormatMessage;
          return false;
        }
        case JsonKind::Bool:
          out = v.boolean ? 1 : 0;
          return true;
        default:
          message = kCastMessage;
          return false;
      }
    }
    case TypeKind::Float: {
      float& out = *static_cast<float*>(slot);
      switch (kind) {
        // Straight from the integer, so the nearest single is not rounded twice.
        case JsonKind::Int64: out = static_cast<float>(v.integer); return true;
        case JsonKind::Double: out = static_cast<float>(v.number); return true;
        case JsonKind::Bool: out = v.boolean ? 1.0f : 0.0f; return true;
        case JsonKind::String: {
          float f = 0;
          if (Convert::ParseFloat(v.text, f, true) != Convert::ParseResult::Ok) {
            message = Convert::kFormatMessage;
            return false;
          }
          out = f;
          return true;
        }
        default:
          message = kCastMessage;
          return false;
      }
    }
    case TypeKind::Double: {
      double& out = *static_cast<double*>(slot);
      switch (kind) {
        case JsonKind::Int64:
        case JsonKind::Double: out = v.number; return true;
        case JsonKind::Bool: out = v.boolean ? 1.0 : 0.0; return true;
        case JsonKind::String: {
          double d = 0;
          if (Convert::ParseDouble(v.text, d, true) != Convert::ParseResult::Ok) {
            message = Convert::kFormatMessage;
            return false;
          }
          out = d;
          return true;
        }
        default:
          message = kCastMessage;
          return false;
      }
    }
    case TypeKind::String:
      if (kind == JsonKind::String) {
        static_cast<std::string*>(slot)->assign(v.text);
      } else {
        *static_cast<std::string*>(slot) = detail::ValueText(v.value);
      }
      return true;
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

std::string ColumnText(const FieldInfo& field, const XObject& row) {
  const void* slot = field.Get(row);
  switch (field.Type().kind) {
    case TypeKind::Bool: return *static_cast<const bool*>(slot) ? "True" : "False";
    case TypeKind::Int32: return std::to_string(*static_cast<const int32_t*>(slot));
    case TypeKind::Int64: return std::to_string(*static_cast<const int64_t*>(slot));
    case TypeKind::Float: return Convert::FloatToText(*static_cast<const float*>(slot));
    case TypeKind::Double: return Convert::DoubleToText(*static_cast<const double*>(slot));
    case TypeKind::String: return *static_cast<const std::string*>(slot);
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

// The member order of the last row filled: rows of one table list their
// members alike, so a name is usually found by one comparison instead of a
// field look-up. A member that named a column is known by that column's name,
// which lives as long as the row class; only the names of members that are no
// column are copied (most tables have none, and most have one row, whose
// names would otherwise all be copied for a second row that never comes).
struct MemberOrder {
  const X::RecordInfo* info = nullptr;
  // Per member position: its column index, or -1 with the member's name.
  std::vector<std::pair<int, std::string>> names;
};

// `previous`: the column of the last member that named one, or -1.
int ColumnIndex(MemberOrder& order, const X::RecordInfo& info, size_t position, std::string_view key, int previous) {
  auto& names = order.names;
  const auto& fields = info.Fields();
  if (position < names.size()) {
    const auto& [known, name] = names[position];
    if (X::SameName(known >= 0 ? fields[static_cast<size_t>(known)].Name() : std::string_view(name), key)) {
      return known;
    }
  }
  // A table's first row: its members mostly follow the columns' declaration
  // order, so the column after the previous member's is tried before the
  // look-up (names are unique, so a match is the look-up's answer).
  const size_t next = static_cast<size_t>(previous + 1);
  const int index = next < fields.size() && X::SameName(fields[next].Name(), key) ? static_cast<int>(next)
                                                                                   : info.FieldIndex(key);
  if (position < names.size()) {
    names[position].first = index;
    if (index < 0) names[position].second.assign(key);
  } else if (names.size() < 512) {
    names.emplace_back(index, index < 0 ? std::string(key) : std::string());
  }
  return index;
}

}  // namespace
}  // namespace Zov::Table

void jsonDynamicParser::dynamaicParser(const Zov::X::JsonValue& row, bool /*log*/) {
  thread_local std::vector<Zov::X::JsonReadMember> members;
  row.ReadMembers(members);
  FillColumns(members);
}

void jsonDynamicParser::FillColumns(const std::vector<Zov::X::JsonReadMember>& members) {
  const Zov::X::RecordInfo& info = GetRecordInfo();
  const auto& fields = info.Fields();
  thread_local std::vector<int> chosen;  // per column: the member that fills it, or -1
  thread_local Zov::Table::MemberOrder order;
  chosen.assign(fields.size(), -1);
  if (order.info != &info) {
    order.info = &info;
    order.names.clear();
  }
  int previous = -1;
  for (size_t m = 0; m < members.size(); ++m) {
    const int index = Zov::Table::ColumnIndex(order, info, m, members[m].key, previous);
    // A repeated member overwrites: the last one counts.
    if (index >= 0) {
      chosen[static_cast<size_t>(index)] = static_cast<int>(m);
      previous = index;
    }
  }
  // The columns are filled in declaration order.
  for (size_t i = 0; i < fields.size(); ++i) {
    if (chosen[i] < 0) continue;
    const Zov::X::JsonReadMember& member = members[static_cast<size_t>(chosen[i])];
    if (member.kind == Zov::X::JsonKind::Null) continue;
    const char* message = nullptr;
    if (!Zov::Table::Fill(fields[i], *this, member, message)) {
      std::string text = Zov::Table::detail::ValueText(member.value);
      if (text.size() > Zov::Table::kMaxLoggedValue) text.resize(Zov::Table::kMaxLoggedValue);
      Debug::LogErrorFormat("jsonDynamicParser() Exception.   {0}.{1}({3})   {2}", info.FullName(), fields[i].Name(),
                            message, text);
    }
  }
}

std::vector<std::pair<std::string, std::string>> jsonDynamicParser::ExportTable() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Zov::X::FieldInfo& field : GetRecordInfo().Fields()) {
    out.emplace_back(std::string(field.Name()), Zov::Table::ColumnText(field, *this));
  }
  return out;
}

std::string jsonDynamicParser::ExportJson() const { return Zov::Table::detail::ExportRowJson(*this); }
