// The one-pass table loader: the text read once by simdjson's on-demand
// reader, each row's members converted straight into the row's columns as
// they are met, with no tree in between. It keeps every rule of the tree
// load (x_json_table.cpp) and hands a text back to it whenever the rules
// need more than one look at a value: a row that repeats a column (the last
// member wins, also when it is null), a nested value deeper than the reader
// checks, or anything that is not well formed (the tree load finds the same
// fault and logs its own line). The rows are made aside and put in place
// only when the whole text was read, so a text found bad half-way leaves the
// table as it was.
#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/field_table.h"
#include "core/x/json_number.h"
#include "core/x/json_value.h"
#include "core/x/name_compare.h"
#include "data/tables/column_text.h"
#include "data/tables/column_convert.h"
#include "data/tables/kept_members.h"
#include "data/tables/table_convert.h"
#include "data/tables/x_json_table.h"

namespace Zov::Table {

namespace onepass_od = simdjson::ondemand;

void StoreColumnText(void* field, std::string_view text, RowArena& arena) {
  static_cast<ColumnText*>(field)->StoreLoaded(text, arena);
}

namespace {

using X::FieldEntry;
using X::TypeKind;

// Nested values (arrays and objects) are read again by the tree parser for
// their text; deeper than this, the tree load decides about the whole text,
// so the depth bound is checked in one place only.
constexpr size_t kOnePassMaxNesting = 96;

// What a value read by the reader is, with its scalar (the tree's JsonReadMember).
enum class OnePassValueKind { Null, Bool, Int64, Double, String, Nested };
struct OnePassValue {
  OnePassValueKind kind = OnePassValueKind::Null;
  bool boolean = false;
  int64_t integer = 0;
  double number = 0.0;
  std::string_view text;  // a string's text, or a nested value's JSON text
};

bool OnePassDigit(char c) { return c >= '0' && c <= '9'; }

// The deepest nesting of a well-formed value's raw text (1 for [] or {}).
size_t OnePassNesting(std::string_view raw) {
  size_t depth = 0;
  size_t deepest = 0;
  bool in_string = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// Reads one value as the tree would see it. False when the value is not
// well formed or needs the tree load (see the file's comment).
bool OnePassBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A string token without escapes: its bytes between the quotes (the reader
// checked the whole text's encoding and control characters before the first
// value), read where they are. False for anything else.
inline bool OnePassPlainString(std::string_view raw, std::string_view& inner) {
  size_t end = raw.size();
  while (end > 1 && OnePassBlank(raw[end - 1])) --end;
  if (end < 2 || raw[end - 1] != '"') return false;
  inner = raw.substr(1, end - 2);
  return std::memchr(inner.data(), '\\', inner.size()) == nullptr;
}

// Most numbers are short integers: a token -?(0|[1-9][0-9]*) of at most 18
// digits (always in range) followed only by blanks, read digit by digit in
// one scan. False for anything else (the caller reads it the long way).
inline bool OnePassPlainInteger(std::string_view raw, int64_t& out) {
  const bool negative = raw[0] == '-';
  const size_t first = negative ? 1 : 0;
  const size_t last = std::min(raw.size(), first + 18);
  size_t i = first;
  int64_t n = 0;
  for (; i < last && OnePassDigit(raw[i]); ++i) n = n * 10 + (raw[i] - '0');
  const size_t digits = i - first;
  if (digits == 0 || (raw[first] == '0' && digits > 1)) return false;
  for (; i < raw.size(); ++i) {
    if (!OnePassBlank(raw[i])) return false;  // a 19th digit, a point, an exponent, or no number
  }
  out = negative ? -n : n;
  return true;
}

// An integer's invariant text (as std::to_string writes it), made in `digits`.
[[gnu::always_inline]] inline std::string_view OnePassIntegerText(int64_t n, char (&digits)[24]) {
  const auto made = std::to_chars(digits, digits + sizeof digits, n);
  return std::string_view(digits, static_cast<size_t>(made.ptr - digits));
}

bool OnePassReadOne(onepass_od::value& value, OnePassValue& out) {
  // The token runs from the value's first byte to the next structural
  // character (blanks included): its first byte names the kind.
  const std::string_view raw = value.raw_json_token();
  if (raw.empty()) return false;
  switch (raw[0]) {
    case '"': {
      out.kind = OnePassValueKind::String;
      if (OnePassPlainString(raw, out.text)) return true;
      return value.get_string().get(out.text) == simdjson::SUCCESS;
    }
    case '-':
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9': {
      if (OnePassPlainInteger(raw, out.integer)) {
        out.kind = OnePassValueKind::Int64;
        out.number = static_cast<double>(out.integer);
        return true;
      }
      // The token's extent and shape in one step.
      bool dot = false;
      bool exponent = false;
      size_t length = 0;
      for (; length < raw.size(); ++length) {
        const char c = raw[length];
        if (c == '.') {
          dot = true;
        } else if ((c | 0x20) == 'e') {
          exponent = true;
        } else if (!OnePassDigit(c) && c != '-' && c != '+') {
          break;
        }
      }
      // Only blanks may follow the number before the next structural character.
      for (size_t rest = length; rest < raw.size(); ++rest) {
        if (!OnePassBlank(raw[rest])) return false;
      }
      const std::string_view token = raw.substr(0, length);
      if (dot) {
        out.kind = OnePassValueKind::Double;
        return value.get_double().get(out.number) == simdjson::SUCCESS;
      }
      out.kind = OnePassValueKind::Int64;
      if (!exponent && X::detail::FitsInt64(token)) {
        if (value.get_int64().get(out.integer) != simdjson::SUCCESS) return false;
        out.number = static_cast<double>(out.integer);
        return true;
      }
      // Without a decimal point, a well-formed number that is no valid 64-bit
      // integer (an exponent, too many digits) reads as 0.
      if (!X::detail::IsJsonNumber(token)) return false;
      out.integer = 0;
      out.number = 0.0;
      return true;
    }
    case 't':
    case 'f':
      out.kind = OnePassValueKind::Bool;
      return value.get_bool().get(out.boolean) == simdjson::SUCCESS;
    case 'n': {
      bool null = false;
      out.kind = OnePassValueKind::Null;
      return value.is_null().get(null) == simdjson::SUCCESS && null;
    }
    case '[': {
      onepass_od::array array;
      out.kind = OnePassValueKind::Nested;
      if (value.get_array().get(array) != simdjson::SUCCESS || array.raw_json().get(out.text) != simdjson::SUCCESS) return false;
      return OnePassNesting(out.text) <= kOnePassMaxNesting;
    }
    case '{': {
      onepass_od::object object;
      out.kind = OnePassValueKind::Nested;
      if (value.get_object().get(object) != simdjson::SUCCESS || object.raw_json().get(out.text) != simdjson::SUCCESS) return false;
      return OnePassNesting(out.text) <= kOnePassMaxNesting;
    }
  }
  return false;
}

}  // namespace

// What one load works in, kept by the load scope between loads.
struct OnePassReader {
  onepass_od::parser parser;
  std::vector<char> padded;        // a copy of a text without room after it
  X::JsonDocument nested;          // nested values, read again for their text
  std::deque<std::string> texts;   // texts made for a row (numbers as text, nested values)
  size_t texts_used = 0;
  struct Failure {
    uint32_t column;
    const char* message;
    std::string value;
  };
  std::vector<Failure> row_failures;
  std::vector<std::pair<const X::RecordInfo*, Failure>> failures;  // the load's, logged once it is in place
  KeptMembers kept;                // a keeping row's members, packed as they are met

  std::string& NewText() {
    if (texts_used == texts.size()) texts.emplace_back();
    std::string& text = texts[texts_used++];
    text.clear();
    return text;
  }
  // A nested value's compact JSON text as the tree writes it (its numbers
  // read by the same rules); false when the tree parser refuses it.
  bool NestedText(std::string_view raw, std::string& out) {
    if (!nested.Parse(raw)) return false;
    out = nested.Root().ToJsonText();
    return true;
  }
  // The value as detail::ValueText gives it (a nested value's text is
  // already its compact text).
  static void ValueText(const OnePassValue& v, std::string& out) {
    switch (v.kind) {
      case OnePassValueKind::Null: out.clear(); return;
      case OnePassValueKind::Bool: out = v.boolean ? "True" : "False"; return;
      case OnePassValueKind::Int64: {
        char digits[24];
        out.assign(OnePassIntegerText(v.integer, digits));
        return;
      }
      case OnePassValueKind::Double: out = Convert::DoubleToText(v.number); return;
      case OnePassValueKind::String:
      case OnePassValueKind::Nested: out.assign(v.text); return;
    }
  }
};

namespace {
// The reader a finished load scope leaves to its thread's next one: its
// parser's buffers, grown to the largest text read so far, and its lists are
// kept, so a load of every table again (a new scope) maps no new memory for
// them and touches pages already in place.
thread_local std::unique_ptr<OnePassReader> one_pass_kept_reader;
}  // namespace

void OnePassReaderDelete::operator()(OnePassReader* reader) const {
  if (one_pass_kept_reader) {
    delete reader;
    return;
  }
  reader->texts_used = 0;
  reader->row_failures.clear();
  reader->failures.clear();
  reader->kept.clear();
  one_pass_kept_reader.reset(reader);
}

OnePassReader* NewOnePassReader() {
  if (one_pass_kept_reader) return one_pass_kept_reader.release();
  return new OnePassReader();
}

namespace {

// A row class's columns for the reader, made once from its first row: each
// column's wire name, place and type, the key column, and per member
// position the column the last row named there (tables repeat one key
// order, so a member costs one byte compare of its name).
struct OnePassPlan {
  const X::RecordInfo* info = nullptr;
  const FieldEntry* table = nullptr;
  std::vector<std::string_view> names;  // per column
  int key_column = -1;
  bool keeps = false;                   // the row keeps every member (KeepMembers)
  // Per member position: the name the last row had there and its column (or
  // -1, the name then held in `others`), read together by one compare.
  struct Position {
    std::string_view name;
    int column = -1;
  };
  std::vector<Position> order;
  std::deque<std::string> others;       // per member position: the name of a member that is no column
  std::vector<uint32_t> seen;           // per column: the stamp of the last row that filled it
  uint32_t stamp = 0;
};

OnePassPlan& OnePassPlanOf(const X::RecordInfo& info, const jsonDynamicParser& row, const char* key_column) {
  thread_local std::unordered_map<const X::RecordInfo*, std::unique_ptr<OnePassPlan>> plans;
  thread_local OnePassPlan* last = nullptr;
  if (last != nullptr && last->info == &info) return *last;
  std::unique_ptr<OnePassPlan>& kept = plans[&info];
  if (!kept) {
    kept = std::make_unique<OnePassPlan>();
    kept->info = &info;
    kept->table = X::FieldTableOf(info, row);
    for (const X::FieldInfo& field : info.Fields()) kept->names.push_back(field.Name());
    kept->key_column = info.FieldIndex(key_column);
    kept->keeps = row.KeepsMembers();
    kept->seen.assign(kept->names.size(), 0);
  }
  last = kept.get();
  return *last;
}

// The column a member names when the plan's guess missed: the column after
// the previous member's, then the look-up.
int OnePassFindColumn(const OnePassPlan& plan, std::string_view key, int previous) {
  const size_t next = static_cast<size_t>(previous + 1);
  if (next < plan.names.size() && X::SameName(plan.names[next], key)) return static_cast<int>(next);
  return plan.info->FieldIndex(key);
}

// Converts a value for a column and stores it, by the tree filler's rules
// (json_dynamic_parser.cpp). False with `message` set when it does not convert.
bool OnePassFill(TypeKind column, void* slot, const OnePassValue& v, OnePassReader& reader, RowArena& arena,
                 const char*& message) {
  switch (column) {
    case TypeKind::Int32:
    case TypeKind::Float:
    case TypeKind::Double:
      return detail::FillNumberColumn(column, slot, v.kind, v, message);
    case TypeKind::Text: {
      // Stored from where the value's text is: numbers made text on the stack.
      switch (v.kind) {
        case OnePassValueKind::String:
        case OnePassValueKind::Nested: StoreColumnText(slot, v.text, arena); return true;
        case OnePassValueKind::Int64: {
          char digits[24];
          StoreColumnText(slot, OnePassIntegerText(v.integer, digits), arena);
          return true;
        }
        case OnePassValueKind::Bool: StoreColumnText(slot, v.boolean ? "True" : "False", arena); return true;
        default: {
          std::string& text = reader.NewText();
          OnePassReader::ValueText(v, text);
          StoreColumnText(slot, text, arena);
          return true;
        }
      }
    }
    case TypeKind::String: {
      // A text member of a row that is no column type of its own.
      std::string& out = *static_cast<std::string*>(slot);
      if (v.kind == OnePassValueKind::String) {
        out.assign(v.text.data(), v.text.size());
      } else {
        OnePassReader::ValueText(v, out);
      }
      return true;
    }
    case TypeKind::Int64:
      if (v.kind == OnePassValueKind::Int64) *static_cast<int64_t*>(slot) = v.integer;
      return true;
    case TypeKind::Bool:
      if (v.kind == OnePassValueKind::Bool) *static_cast<bool*>(slot) = v.boolean;
      return true;
    default: return true;
  }
}

// A text into a text column of the table's own type, or into a plain text member.
[[gnu::always_inline]] inline void OnePassStoreText(TypeKind column, void* slot, std::string_view text, RowArena& arena) {
  if (column == TypeKind::Text) {
    StoreColumnText(slot, text, arena);
  } else {
    static_cast<std::string*>(slot)->assign(text.data(), text.size());
  }
}

// The common cases stored straight from the value's token, without the
// general value below: a plain integer into a number or text column, a string
// without escapes into a text column. False when the value is anything else; then
// nothing was stored and the value is read the general way.
[[gnu::always_inline]] inline bool OnePassStoreDirect(TypeKind column, onepass_od::value& value, void* slot,
                                                      RowArena& arena) {
  const std::string_view raw = value.raw_json_token();
  if (raw.empty()) return false;
  const char first = raw[0];
  if (first == '"') {
    std::string_view text;
    if ((column != TypeKind::Text && column != TypeKind::String) || !OnePassPlainString(raw, text)) return false;
    OnePassStoreText(column, slot, text, arena);
    return true;
  }
  if (!OnePassDigit(first) && first != '-') return false;
  int64_t n = 0;
  switch (column) {
    case TypeKind::Int32:
      if (!OnePassPlainInteger(raw, n) || n < std::numeric_limits<int32_t>::min() ||
          n > std::numeric_limits<int32_t>::max()) {
        return false;
      }
      *static_cast<int32_t*>(slot) = static_cast<int32_t>(n);
      return true;
    case TypeKind::Float:
      if (!OnePassPlainInteger(raw, n)) return false;
      *static_cast<float*>(slot) = static_cast<float>(n);
      return true;
    case TypeKind::Double:
      if (!OnePassPlainInteger(raw, n)) return false;
      *static_cast<double*>(slot) = static_cast<double>(n);
      return true;
    case TypeKind::Text:
    case TypeKind::String: {
      if (!OnePassPlainInteger(raw, n)) return false;
      char digits[24];
      OnePassStoreText(column, slot, OnePassIntegerText(n, digits), arena);
      return true;
    }
    default: return false;
  }
}

// Whether a member's raw name (in the text, before its closing quote) is
// `name` exactly: a compare of whole words in line, as the names are short.
// A name written with escapes never matches and is looked up unescaped.
[[gnu::always_inline]] inline bool OnePassSameKey(const onepass_od::raw_json_string& raw, std::string_view name) {
  if (name.size() >= simdjson::SIMDJSON_PADDING) return raw.unsafe_is_equal(name);
  const char* p = raw.raw();
  return p[name.size()] == '"' && X::SameName(std::string_view(p, name.size()), name);
}

enum class OnePassRowResult { Made, Skipped, Refused };

// Reads one row object into `row`. Refused: the text goes to the tree load.
template <typename K>
OnePassRowResult OnePassReadRow(onepass_od::object& object, jsonDynamicParser& row, OnePassPlan& plan, OnePassReader& reader,
                  RowArena& arena) {
  const uint32_t stamp = ++plan.stamp == 0 ? (plan.seen.assign(plan.seen.size(), 0), plan.stamp = 1) : plan.stamp;
  reader.row_failures.clear();
  reader.kept.clear();
  reader.texts_used = 0;
  bool has_key = false;
  int previous = -1;
  size_t m = 0;
  for (auto member : object) {
    // The member used where the iterator made it: a copy of it (a field is
    // its key and the reader's position) would be read back right after its
    // parts were written, which stalls on every member.
    if (member.error() != simdjson::SUCCESS) return OnePassRowResult::Refused;
    onepass_od::field&& field = std::move(member).value_unsafe();
    int column = -1;
    std::string_view key;
    const onepass_od::raw_json_string raw = field.key();
    if (m < plan.order.size() && OnePassSameKey(raw, plan.order[m].name)) {
      column = plan.order[m].column;
      key = plan.order[m].name;
    } else {
      if (field.unescaped_key().get(key) != simdjson::SUCCESS) return OnePassRowResult::Refused;
      column = OnePassFindColumn(plan, key, previous);
      if (m == plan.order.size()) {
        plan.order.emplace_back();
        plan.others.emplace_back();
      }
      std::string& other = plan.others[m];
      other.assign(column < 0 ? key : std::string_view());
      plan.order[m] = {column >= 0 ? plan.names[static_cast<size_t>(column)] : std::string_view(other), column};
    }
    ++m;
    onepass_od::value& value = field.value();
    if (column >= 0) {
      previous = column;
      uint32_t& seen = plan.seen[static_cast<size_t>(column)];
      if (seen == stamp) return OnePassRowResult::Refused;  // a repeated column: the last member decides, null or not
      seen = stamp;
      if (!plan.keeps) {
        const FieldEntry& entry = plan.table[column];
        if (OnePassStoreDirect(entry.kind, value, entry.In(row), arena)) {
          if (column == plan.key_column) has_key = true;
          continue;
        }
      }
    }
    OnePassValue v;
    if (!OnePassReadOne(value, v)) return OnePassRowResult::Refused;
    if (v.kind == OnePassValueKind::Nested) {
      // Read again by the tree parser, which checks it as the tree load
      // would and writes it as the tree writes it; from here on its text is
      // that compact text.
      std::string& text = reader.NewText();
      if (!reader.NestedText(v.text, text)) return OnePassRowResult::Refused;
      v.text = text;
    }
    if (plan.keeps) {
      switch (v.kind) {
        case OnePassValueKind::String:
        case OnePassValueKind::Nested: reader.kept.Add(key, v.text); break;
        case OnePassValueKind::Int64: reader.kept.AddInteger(key, v.integer); break;
        case OnePassValueKind::Double: reader.kept.AddDouble(key, v.number); break;
        case OnePassValueKind::Bool: reader.kept.AddBool(key, v.boolean); break;
        case OnePassValueKind::Null: reader.kept.AddNull(key); break;
      }
    }
    if (column < 0 || v.kind == OnePassValueKind::Null) continue;
    if (column == plan.key_column) has_key = true;
    const FieldEntry& entry = plan.table[column];
    const char* message = nullptr;
    if (!OnePassFill(entry.kind, entry.In(row), v, reader, arena, message)) {
      std::string text;
      OnePassReader::ValueText(v, text);
      if (text.size() > detail::kMaxLoggedColumnValue) text.resize(detail::kMaxLoggedColumnValue);
      reader.row_failures.push_back({static_cast<uint32_t>(column), message, std::move(text)});
    }
  }
  if constexpr (std::is_same_v<K, std::string>) {
    if (!has_key) return OnePassRowResult::Skipped;
  }
  if (plan.keeps) row.KeepMembers(reader.kept, &arena);
  // The tree filler logs a row's failures in column order.
  if (reader.row_failures.size() > 1) {
    std::stable_sort(reader.row_failures.begin(), reader.row_failures.end(),
                     [](const OnePassReader::Failure& a, const OnePassReader::Failure& b) { return a.column < b.column; });
  }
  for (auto& failure : reader.row_failures) reader.failures.emplace_back(plan.info, std::move(failure));
  return OnePassRowResult::Made;
}

}  // namespace

template <typename K>
OnePassResult XJsonTableBase<K>::LoadOnePass(TableText json_text, bool is_add, OnePassReader& reader,
                                             TableLoadScope::Lists& lists) {
  const std::string_view text = json_text.text;
  if (text.size() > X::JsonDocument::kMaxBytes) return OnePassResult::Refused;
  onepass_od::document document;
  simdjson::error_code error;
  if (json_text.room >= simdjson::SIMDJSON_PADDING) {
    error = reader.parser.iterate(text.data(), text.size(), text.size() + json_text.room).get(document);
  } else {
    if (reader.padded.size() < text.size() + simdjson::SIMDJSON_PADDING) reader.padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::memcpy(reader.padded.data(), text.data(), text.size());
    std::memset(reader.padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    error = reader.parser.iterate(reader.padded.data(), text.size(), reader.padded.size()).get(document);
  }
  if (error != simdjson::SUCCESS) return OnePassResult::Refused;
  onepass_od::array array;
  if (document.get_array().get(array) != simdjson::SUCCESS) return OnePassResult::Refused;

  TableStore<K>& rows = Rows();
  // A reload makes its rows in the store's spare room; rows added to a table
  // live beside its rows.
  RowArena& arena = is_add ? rows.Arena() : rows.SpareArena();
  // Texts a row keeps beyond its columns go to the same room as its columns' texts.
  const LoadArenaScope texts_in_arena(arena);
  auto& made = lists.Made<K>();
  made.clear();
  reader.failures.clear();
  auto drop = [&] {
    made.clear();
    reader.failures.clear();
    if (!is_add) rows.SpareArena().Rewind();
  };
  size_t skipped = 0;
  OnePassPlan* plan = nullptr;
  bool refused = false;
  try {
    for (auto element : array) {
      onepass_od::object object;
      if (element.get_object().get(object) != simdjson::SUCCESS) {
        refused = true;
        break;
      }
      typename TableStore<K>::RowPtr row = NewRow(arena);
      if (plan == nullptr) plan = &OnePassPlanOf(RowInfo(), *row, KeyColumn());
      const OnePassRowResult result = OnePassReadRow<K>(object, *row, *plan, reader, arena);
      if (result == OnePassRowResult::Refused) {
        refused = true;
        break;
      }
      if (result == OnePassRowResult::Skipped) {
        ++skipped;
        continue;
      }
      K key = row->GetKey();
      made.emplace_back(std::move(key), std::move(row));
    }
    // Nothing may follow the rows.
    if (!refused && document.current_location().error() != simdjson::OUT_OF_BOUNDS) refused = true;
  } catch (...) {
    drop();
    throw;
  }
  if (refused) {
    drop();
    return OnePassResult::Refused;
  }
  // The whole text was read: the rows go in place.
  if (is_add) {
    for (auto& [key, row] : made) rows.Set(std::move(key), std::move(row));
    made.clear();
  } else {
    rows.TakeSpareRows(made);
  }
  for (const auto& [info, failure] : reader.failures) {
    Debug::LogErrorFormat(detail::kColumnFailureLine, info->FullName(),
                          info->Fields()[failure.column].Name(), failure.message, failure.value);
  }
  reader.failures.clear();
  if (skipped > 0) LogSkippedRows(skipped);
  return OnePassResult::Loaded;
}

template OnePassResult XJsonTableBase<int32_t>::LoadOnePass(TableText, bool, OnePassReader&, TableLoadScope::Lists&);
template OnePassResult XJsonTableBase<std::string>::LoadOnePass(TableText, bool, OnePassReader&, TableLoadScope::Lists&);

}  // namespace Zov::Table
