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
#include "data/tables/one_pass_loader.h"

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        char digits[KeptMembers::kMaxDigits];
        out.assign(KeptMembers::IntegerText(v.integer, digits));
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
    // A name of under 16 bytes and its closing quote as two words, and the
    // bytes of them that count: the scanner compares a name by two loads.
    uint64_t word[2] = {0, 0};
    uint64_t mask[2] = {0, 0};
    Position() = default;
    Position(std::string_view n, int c) : name(n), column(c) {
      if (name.size() >= sizeof word) return;
      char bytes[sizeof word] = {};
      char marks[sizeof word] = {};
      if (!name.empty()) std::memcpy(bytes, name.data(), name.size());
      bytes[name.size()] = '"';
      std::memset(marks, 0xFF, name.size() + 1);
      std::memcpy(word, bytes, sizeof word);
      std::memcpy(mask, marks, sizeof mask);
    }
  };
  std::vector<Position> order;
  std::deque<std::string> others;       // per member position: the name of a member that is no column
  std::vector<uint32_t> seen;           // per column: the stamp of the last row that filled it
  uint32_t stamp = 0;
};

OnePassPlan& OnePassMakePlan(const X::RecordInfo& info, const jsonDynamicParser& row, const char* key_column) {
  thread_local std::unordered_map<const X::RecordInfo*, std::unique_ptr<OnePassPlan>> plans;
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
  return *kept;
}

// The row class's plan. Each load of every table asks once: a small open
// table of the classes' addresses, probed from one multiply, answers
// without a hash map (the map behind it only at a class's first load).
OnePassPlan& OnePassPlanOf(const X::RecordInfo& info, const jsonDynamicParser& row, const char* key_column) {
  constexpr unsigned kSlotBits = 10;
  constexpr size_t kSlots = size_t{1} << kSlotBits;
  struct Slot {
    const X::RecordInfo* info;
    OnePassPlan* plan;
  };
  thread_local Slot slots[kSlots] = {};
  thread_local size_t used = 0;
  size_t i = static_cast<size_t>((reinterpret_cast<uintptr_t>(&info) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  for (;; i = (i + 1) % kSlots) {
    Slot& slot = slots[i];
    if (slot.info == &info) return *slot.plan;
    if (slot.info == nullptr) break;
  }
  OnePassPlan& plan = OnePassMakePlan(info, row, key_column);
  if (2 * ++used <= kSlots) slots[i] = {&info, &plan};  // at most half full, so a probe ends soon
  return plan;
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
          char digits[KeptMembers::kMaxDigits];
          StoreColumnText(slot, KeptMembers::IntegerText(v.integer, digits), arena);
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

// The common cases stored straight from the value, without the conversion
// switch of OnePassFill: an integer into a number or text column, a string
// into a text column. False when the value is anything else; then nothing
// was stored and the value is converted the general way.
[[gnu::always_inline]] inline bool OnePassStoreKnown(TypeKind column, void* slot, const OnePassValue& v, RowArena& arena) {
  if (v.kind == OnePassValueKind::String) {
    if (column != TypeKind::Text && column != TypeKind::String) return false;
    OnePassStoreText(column, slot, v.text, arena);
    return true;
  }
  if (v.kind != OnePassValueKind::Int64) return false;
  const int64_t n = v.integer;
  switch (column) {
    case TypeKind::Int32:
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
      *static_cast<int32_t*>(slot) = static_cast<int32_t>(n);
      return true;
    // Straight from the integer, so the nearest single is not rounded twice.
    case TypeKind::Float: *static_cast<float*>(slot) = static_cast<float>(n); return true;
    case TypeKind::Double: *static_cast<double*>(slot) = v.number; return true;
    case TypeKind::Text:
    case TypeKind::String: {
      char digits[KeptMembers::kMaxDigits];
      OnePassStoreText(column, slot, KeptMembers::IntegerText(n, digits), arena);
      return true;
    }
    default: return false;
  }
}

// A member position's name that no raw name matches: given to a name that
// holds a quote, a backslash or a control character once unescaped, whose
// raw bytes could otherwise pass for an escape the scanner never checked.
constexpr size_t kOnePassNeverName = std::numeric_limits<size_t>::max() / 2;

// Whether the member name whose bytes start at `p` (after its opening quote;
// `room` bytes of the text from there) is `name` exactly, its closing quote
// right after: a compare of whole words in line, as the names are short. A
// name written with escapes never matches (it is read and looked up).
[[gnu::always_inline]] inline bool OnePassSameName(const char* p, size_t room, const OnePassPlan::Position& at) {
  const std::string_view name = at.name;
  if (name.size() >= room) return false;
  if (name.size() < sizeof at.word) {
    // The text has room for both loads (its padding), whatever the name's length.
    uint64_t first = 0;
    uint64_t second = 0;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&second, p + sizeof first, sizeof second);
    return (((first & at.mask[0]) ^ at.word[0]) | ((second & at.mask[1]) ^ at.word[1])) == 0;
  }
  return p[name.size()] == '"' && X::SameName(std::string_view(p, name.size()), name);
}

// The same for the on-demand reader's raw key, followed in the text by its
// closing quote and then at least the reader's padding.
[[gnu::always_inline]] inline bool OnePassSameKey(const onepass_od::raw_json_string& raw, std::string_view name) {
  if (name.size() >= simdjson::SIMDJSON_PADDING) return name.size() != kOnePassNeverName && raw.unsafe_is_equal(name);
  const char* p = raw.raw();
  return p[name.size()] == '"' && X::SameName(std::string_view(p, name.size()), name);
}

enum class OnePassRowResult { Made, Skipped, Refused };

// One row's reading: its stamp in the plan's seen list, the column of the
// member before, the member's position, and whether the key was met.
struct OnePassRowState {
  uint32_t stamp = 0;
  int previous = -1;
  size_t position = 0;
  bool has_key = false;
};

// Starts a row: the plan's next stamp, the row's lists empty.
[[gnu::always_inline]] inline OnePassRowState OnePassBeginRow(OnePassPlan& plan, OnePassReader& reader) {
  OnePassRowState state;
  state.stamp = ++plan.stamp == 0 ? (plan.seen.assign(plan.seen.size(), 0), plan.stamp = 1) : plan.stamp;
  reader.row_failures.clear();
  reader.kept.clear();
  reader.texts_used = 0;
  return state;
}

// The column of the row's next member (-1: no column) and its name, by both
// readers: `same(guess)` tells whether the raw name is the plan's name for
// this position; when not, `read_name(out)` reads the name unescaped (false:
// the text is refused) and the position is mended.
template <typename Same, typename ReadName>
[[gnu::always_inline]] inline bool OnePassColumnOf(OnePassPlan& plan, OnePassRowState& state, Same&& same,
                                                   ReadName&& read_name, int& column, std::string_view& key) {
  const size_t m = state.position++;
  if (m < plan.order.size() && same(plan.order[m])) {
    column = plan.order[m].column;
    key = plan.order[m].name;
    return true;
  }
  if (!read_name(key)) return false;
  column = OnePassFindColumn(plan, key, state.previous);
  if (m == plan.order.size()) {
    plan.order.emplace_back();
    plan.others.emplace_back();
  }
  std::string& other = plan.others[m];
  other.assign(column < 0 ? key : std::string_view());
  std::string_view guess = column >= 0 ? plan.names[static_cast<size_t>(column)] : std::string_view(other);
  const bool plain = std::none_of(guess.begin(), guess.end(), [](char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
  });
  if (!plain) guess = std::string_view(other.data(), kOnePassNeverName);
  plan.order[m] = OnePassPlan::Position(guess, column);
  return true;
}

// A member's value packed into a keeping row's members.
[[gnu::always_inline]] inline void OnePassKeep(KeptMembers& kept, std::string_view key, const OnePassValue& v) {
  switch (v.kind) {
    case OnePassValueKind::String:
    case OnePassValueKind::Nested: kept.Add(key, v.text); break;
    case OnePassValueKind::Int64: kept.AddInteger(key, v.integer); break;
    case OnePassValueKind::Double: kept.AddDouble(key, v.number); break;
    case OnePassValueKind::Bool: kept.AddBool(key, v.boolean); break;
    case OnePassValueKind::Null: kept.AddNull(key); break;
  }
}

// A value that did not convert for its column, logged once the load is in place.
[[gnu::noinline]] void OnePassFailed(OnePassReader& reader, int column, const char* message, const OnePassValue& v) {
  std::string text;
  OnePassReader::ValueText(v, text);
  if (text.size() > detail::kMaxLoggedColumnValue) text.resize(detail::kMaxLoggedColumnValue);
  reader.row_failures.push_back({static_cast<uint32_t>(column), message, std::move(text)});
}

// A member into the row, the same for both readers: a repeated column
// refuses the text (the last member decides, null or not, which the tree
// load does), a keeping row packs every member, a null or a member that is
// no column changes no column, the common values are stored directly and
// the rest converted by the filler's rules.
[[gnu::always_inline]] inline bool OnePassTakeMember(OnePassPlan& plan, OnePassRowState& state, jsonDynamicParser& row,
                                                     OnePassReader& reader, RowArena& arena, int column,
                                                     std::string_view key, const OnePassValue& v) {
  if (column >= 0) {
    state.previous = column;
    uint32_t& seen = plan.seen[static_cast<size_t>(column)];
    if (seen == state.stamp) return false;
    seen = state.stamp;
  }
  if (plan.keeps) OnePassKeep(reader.kept, key, v);
  if (column < 0 || v.kind == OnePassValueKind::Null) return true;
  if (column == plan.key_column) state.has_key = true;
  const FieldEntry& entry = plan.table[column];
  void* slot = entry.In(row);
  if (OnePassStoreKnown(entry.kind, slot, v, arena)) return true;
  const char* message = nullptr;
  if (!OnePassFill(entry.kind, slot, v, reader, arena, message)) OnePassFailed(reader, column, message, v);
  return true;
}

// Ends a row read whole: a text-keyed row without its key is skipped; a
// keeping row gets its members; its failures wait in column order, as the
// tree filler logs them.
template <typename K>
OnePassRowResult OnePassEndRow(const OnePassPlan& plan, const OnePassRowState& state, jsonDynamicParser& row,
                               OnePassReader& reader, RowArena& arena) {
  if constexpr (std::is_same_v<K, std::string>) {
    if (!state.has_key) return OnePassRowResult::Skipped;
  }
  if (plan.keeps) row.KeepMembers(reader.kept, &arena);
  if (reader.row_failures.size() > 1) {
    std::stable_sort(reader.row_failures.begin(), reader.row_failures.end(),
                     [](const OnePassReader::Failure& a, const OnePassReader::Failure& b) { return a.column < b.column; });
  }
  for (auto& failure : reader.row_failures) reader.failures.emplace_back(plan.info, std::move(failure));
  return OnePassRowResult::Made;
}

// Reads one row object by the on-demand reader. Refused: the text goes to the tree load.
template <typename K>
OnePassRowResult OnePassReadRow(onepass_od::object& object, jsonDynamicParser& row, OnePassPlan& plan,
                                OnePassReader& reader, RowArena& arena) {
  OnePassRowState state = OnePassBeginRow(plan, reader);
  for (auto member : object) {
    // The member used where the iterator made it: a copy of it (a field is
    // its key and the reader's position) would be read back right after its
    // parts were written, which stalls on every member.
    if (member.error() != simdjson::SUCCESS) return OnePassRowResult::Refused;
    onepass_od::field&& field = std::move(member).value_unsafe();
    int column = -1;
    std::string_view key;
    const onepass_od::raw_json_string raw = field.key();
    const bool named = OnePassColumnOf(
        plan, state, [&](const OnePassPlan::Position& guess) { return OnePassSameKey(raw, guess.name); },
        [&](std::string_view& out) { return field.unescaped_key().get(out) == simdjson::SUCCESS; }, column, key);
    if (!named) return OnePassRowResult::Refused;
    OnePassValue v;
    if (!OnePassReadOne(field.value(), v)) return OnePassRowResult::Refused;
    if (v.kind == OnePassValueKind::Nested) {
      // Read again by the tree parser, which checks it as the tree load
      // would and writes it as the tree writes it; from here on its text is
      // that compact text.
      std::string& text = reader.NewText();
      if (!reader.NestedText(v.text, text)) return OnePassRowResult::Refused;
      v.text = text;
    }
    if (!OnePassTakeMember(plan, state, row, reader, arena, column, key, v)) return OnePassRowResult::Refused;
  }
  return OnePassEndRow<K>(plan, state, row, reader, arena);
}

// The scanner: reads a text of the shape every table file has, an array of
// flat row objects (`[ {"NAME": value, ...}, ... ]`), byte by byte in one
// pass, with no structural index. It takes strings (escapes unescaped),
// integers of at most 18 digits, numbers with a fraction, true, false and
// null; at anything else (a nested value, another number shape, an escape
// in a name, a control character, a text that is not well formed) it stops,
// and the text goes to the on-demand reader, which takes or refuses it
// whole. The whole text's encoding is checked before (OnePassLoadScanned),
// and the text has the reader's padding of readable room after its end, so
// a block scan may look past the end (what it finds there is not taken).
struct OnePassScan {
  const char* p;
  const char* end;

  // The next byte after blanks, or 0 at the end. The byte at the end is 0
  // (see OnePassScanTable), and `p` never passes the end but to stop, so
  // the common cases need no look at the end: a token right after the last,
  // or after one space.
  [[gnu::always_inline]] char Next() {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c > ' ') return static_cast<char>(c);
    if (c == ' ' && static_cast<unsigned char>(p[1]) > ' ') return *++p;
    p = SkipBlanks(p, end);
    return *p;  // 0 at the end
  }
  // The rarer steps are functions of positions, not of the scanner, so the
  // scanner itself is never handed to a call.
  [[gnu::noinline]] static const char* SkipBlanks(const char* p, const char* end) {
    while (p < end && OnePassBlank(*p)) ++p;
    return p;
  }

  // The first byte from `q` on that ends a string's plain run: a quote, a
  // backslash or a control character; `end` or past it when there is none.
  [[gnu::always_inline]] const char* FindStringStop(const char* q) const { return StringStop(q, end); }
  [[gnu::always_inline]] static const char* StringStop(const char* q, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    for (; q < end; q += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                                         _mm_cmpeq_epi8(_mm_max_epu8(bytes, control), control));
      const int mask = _mm_movemask_epi8(stops);
      if (mask != 0) return q + __builtin_ctz(static_cast<unsigned>(mask));
    }
    return end;
#else
    for (; q < end; ++q) {
      const unsigned char c = static_cast<unsigned char>(*q);
      if (c == '"' || c == '\\' || c < 0x20) return q;
    }
    return end;
#endif
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
  }
  // The four hex digits of a \u escape at `q` (its backslash), or -1.
  static int Unit(const char* q, const char* end) {
    if (end - q < 6 || q[0] != '\\' || q[1] != 'u') return -1;
    int unit = 0;
    for (int i = 2; i < 6; ++i) {
      const int digit = Hex(q[i]);
      if (digit < 0) return -1;
      unit = unit * 16 + digit;
    }
    return unit;
  }

  // A string with escapes from its first backslash at `q`, unescaped into a
  // text of the reader's (lasting for the row). False for an escape JSON
  // does not have, a lone surrogate, a control character or no end.
  static bool Unescape(const char* start, const char* q, const char* end, OnePassReader& reader, std::string_view& out,
                       const char*& after) {
    std::string& text = reader.NewText();
    text.assign(start, q);
    for (;;) {
      if (*q == '"') break;
      if (*q != '\\') return false;  // a control character
      if (end - q < 2) return false;
      char simple = 0;
      switch (q[1]) {
        case '"': simple = '"'; break;
        case '\\': simple = '\\'; break;
        case '/': simple = '/'; break;
        case 'b': simple = '\b'; break;
        case 'f': simple = '\f'; break;
        case 'n': simple = '\n'; break;
        case 'r': simple = '\r'; break;
        case 't': simple = '\t'; break;
        case 'u': break;
        default: return false;
      }
      if (simple != 0) {
        text.push_back(simple);
        q += 2;
      } else {
        uint32_t code = static_cast<uint32_t>(Unit(q, end));
        if (static_cast<int>(code) < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        q += 6;
        if (code >= 0xD800 && code <= 0xDBFF) {
          const int low = Unit(q, end);
          if (low < 0xDC00 || low > 0xDFFF) return false;
          code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
          q += 6;
        }
        char utf8[4];
        size_t n = 0;
        if (code < 0x80) {
          utf8[n++] = static_cast<char>(code);
        } else if (code < 0x800) {
          utf8[n++] = static_cast<char>(0xC0 | (code >> 6));
          utf8[n++] = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
          utf8[n++] = static_cast<char>(0xE0 | (code >> 12));
          utf8[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          utf8[n++] = static_cast<char>(0x80 | (code & 0x3F));
        } else {
          utf8[n++] = static_cast<char>(0xF0 | (code >> 18));
          utf8[n++] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
          utf8[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          utf8[n++] = static_cast<char>(0x80 | (code & 0x3F));
        }
        text.append(utf8, n);
      }
      const char* stop = StringStop(q, end);
      if (stop >= end) return false;
      text.append(q, stop);
      q = stop;
    }
    out = text;
    after = q + 1;
    return true;
  }

  // A string value from its opening quote at `p`.
  [[gnu::always_inline]] bool String(OnePassReader& reader, std::string_view& out) {
    const char* start = p + 1;
    const char* stop = FindStringStop(start);
    if (stop >= end) return false;
    if (*stop == '"') {
      out = std::string_view(start, static_cast<size_t>(stop - start));
      p = stop + 1;
      return true;
    }
    const char* after = nullptr;
    if (!Unescape(start, stop, end, reader, out, after)) return false;
    p = after;
    return true;
  }

  // A number from its first byte at `p`: -?(0|[1-9][0-9]*) of at most 18
  // digits as an integer, with a fraction (and maybe an exponent) as the
  // nearest double. False for the other shapes (an exponent without a
  // fraction reads as 0, a long integer may still be one: both are left to
  // the on-demand reader) and for what is no number.
  [[gnu::always_inline]] bool Number(OnePassValue& v) {
    const char* q = p;
    const bool negative = *q == '-';
    if (negative) ++q;
    const char* digits = q;
    uint64_t n = 0;  // wraps past 19 digits, when it is not used
    if (q < end && *q == '0') {
      ++q;
    } else {
      q = Digits(q, n);
    }
    const size_t count = static_cast<size_t>(q - digits);
    if (count == 0) return false;
    if (q < end && (*q == '.' || (*q | 0x20) == 'e')) {
      const char* after = nullptr;
      if (!Fraction(p, q, end, v, after)) return false;
      p = after;
      return true;
    }
    if (count > 18) return false;
    v.kind = OnePassValueKind::Int64;
    v.integer = negative ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
    v.number = static_cast<double>(v.integer);
    p = q;
    return true;
  }
  static bool Fraction(const char* p, const char* q, const char* end, OnePassValue& v, const char*& after) {
    if (*q != '.') return false;
    ++q;
    if (q >= end || !OnePassDigit(*q)) return false;
    while (q < end && OnePassDigit(*q)) ++q;
    if (q < end && (*q | 0x20) == 'e') {
      ++q;
      if (q < end && (*q == '+' || *q == '-')) ++q;
      if (q >= end || !OnePassDigit(*q)) return false;
      while (q < end && OnePassDigit(*q)) ++q;
    }
    // Correctly rounded, as the on-demand and tree readers round; out of
    // range (either way) is theirs to decide.
    double number = 0;
    const auto read = std::from_chars(p, q, number);
    if (read.ec != std::errc() || read.ptr != q) return false;
    v.kind = OnePassValueKind::Double;
    v.number = number;
    after = q;
    return true;
  }

  // The digits from `q` on read into `n` (which wraps past 19 of them), up
  // to the first byte that is no digit or the end: eight at a time from one
  // load (the text's padding has room for it past the end), then one by one.
  [[gnu::always_inline]] const char* Digits(const char* q, uint64_t& n) const {
    uint64_t chunk = 0;
    std::memcpy(&chunk, q, sizeof chunk);
    const uint64_t values = chunk ^ 0x3030303030303030ull;  // a digit's byte is its value
    // A byte's top bit set when it is no digit; a carry goes only to later bytes.
    const uint64_t others = ((values + 0x7676767676767676ull) | values) & 0x8080808080808080ull;
    size_t count = others == 0 ? 8 : static_cast<size_t>(__builtin_ctzll(others)) / 8;
    count = std::min(count, static_cast<size_t>(end - q));
    if (count == 0) return q;
    // The digits at the top bytes, as an eight-digit number with leading zeros.
    uint64_t v = values << (8 * (8 - count));
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFull;
    n = v;
    q += count;
    if (count < 8) return q;
    for (; q < end && OnePassDigit(*q); ++q) n = n * 10 + static_cast<uint64_t>(*q - '0');
    return q;
  }

  // true, false or null at `p`.
  [[gnu::always_inline]] bool Literal(OnePassValue& v) {
    const size_t room = static_cast<size_t>(end - p);
    if (room >= 4 && std::memcmp(p, "true", 4) == 0) {
      v.kind = OnePassValueKind::Bool;
      v.boolean = true;
      p += 4;
      return true;
    }
    if (room >= 5 && std::memcmp(p, "false", 5) == 0) {
      v.kind = OnePassValueKind::Bool;
      v.boolean = false;
      p += 5;
      return true;
    }
    if (room >= 4 && std::memcmp(p, "null", 4) == 0) {
      v.kind = OnePassValueKind::Null;
      p += 4;
      return true;
    }
    return false;
  }

  // A member's value after its colon. What follows it is checked by the
  // caller (a comma or the object's end after blanks), so `truex` or `01`
  // stop there.
  [[gnu::always_inline]] bool Value(OnePassReader& reader, OnePassValue& v) {
    const char c = Next();
    if (c == '"') {
      v.kind = OnePassValueKind::String;
      return String(reader, v.text);
    }
    if (OnePassDigit(c) || c == '-') return Number(v);
    return Literal(v);
  }
};

// Reads one row object by the scanner, from after its opening brace.
// Refused: the scanner stops and the text goes to the on-demand reader.
template <typename K>
[[gnu::always_inline]] inline OnePassRowResult OnePassScanRow(OnePassScan& scan, jsonDynamicParser& row, OnePassPlan& plan, OnePassReader& reader,
                                RowArena& arena) {
  OnePassRowState state = OnePassBeginRow(plan, reader);
  char c = scan.Next();
  if (c == '}') {
    ++scan.p;
    return OnePassEndRow<K>(plan, state, row, reader, arena);
  }
  // Each value sets the parts its kind has, which are all that are read of it.
  OnePassValue v;
  for (;;) {
    if (c != '"') return OnePassRowResult::Refused;
    const char* name = scan.p + 1;
    const size_t room = static_cast<size_t>(scan.end - name);
    int column = -1;
    std::string_view key;
    const bool named = OnePassColumnOf(
        plan, state,
        [&](const OnePassPlan::Position& guess) {
          if (!OnePassSameName(name, room, guess)) return false;
          scan.p = name + guess.name.size() + 1;
          return true;
        },
        [&](std::string_view& out) {
          // A name with an escape or a control character is the on-demand reader's.
          const char* stop = scan.FindStringStop(name);
          if (stop >= scan.end || *stop != '"') return false;
          out = std::string_view(name, static_cast<size_t>(stop - name));
          scan.p = stop + 1;
          return true;
        },
        column, key);
    if (!named || scan.Next() != ':') return OnePassRowResult::Refused;
    ++scan.p;
    if (!scan.Value(reader, v)) return OnePassRowResult::Refused;
    if (!OnePassTakeMember(plan, state, row, reader, arena, column, key, v)) return OnePassRowResult::Refused;
    c = scan.Next();
    ++scan.p;
    if (c == '}') break;
    if (c != ',') return OnePassRowResult::Refused;
    c = scan.Next();
  }
  return OnePassEndRow<K>(plan, state, row, reader, arena);
}

// The whole text by the scanner: each row made by `new_row` (which also
// gives the plan on the first) and, when read whole, handed to `keep_row`.
// False when the scanner stops anywhere. The byte at the scan's end is 0.
// Everything it calls is put in line (a text's store, the kept members'
// packing): fewer instructions a member than the calls.
template <typename K, typename NewRow, typename KeepRow>
[[gnu::flatten]] bool OnePassScanTable(OnePassScan scan, OnePassPlan*& plan, OnePassReader& reader, RowArena& arena, NewRow&& new_row,
                      KeepRow&& keep_row, size_t& skipped) {
  if (scan.Next() != '[') return false;
  ++scan.p;
  if (scan.Next() == ']') {
    ++scan.p;
  } else {
    for (;;) {
      if (scan.Next() != '{') return false;
      ++scan.p;
      auto row = new_row();
      const OnePassRowResult result = OnePassScanRow<K>(scan, *row, *plan, reader, arena);
      if (result == OnePassRowResult::Refused) return false;
      if (result == OnePassRowResult::Skipped) {
        ++skipped;
      } else {
        keep_row(std::move(row));
      }
      const char c = scan.Next();
      ++scan.p;
      if (c == ']') break;
      if (c != ',') return false;
    }
  }
  // Nothing but blanks may follow the rows.
  scan.Next();
  return scan.p == scan.end;
}

// The whole text by the on-demand reader (`data` with `capacity` readable
// bytes). False when it refuses the text, which then goes to the tree load.
template <typename K, typename NewRow, typename KeepRow>
bool OnePassReadTable(const char* data, size_t size, size_t capacity, OnePassPlan*& plan, OnePassReader& reader,
                      RowArena& arena, NewRow&& new_row, KeepRow&& keep_row, size_t& skipped) {
  onepass_od::document document;
  if (reader.parser.iterate(data, size, capacity).get(document) != simdjson::SUCCESS) return false;
  onepass_od::array array;
  if (document.get_array().get(array) != simdjson::SUCCESS) return false;
  for (auto element : array) {
    onepass_od::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS) return false;
    auto row = new_row();
    const OnePassRowResult result = OnePassReadRow<K>(object, *row, *plan, reader, arena);
    if (result == OnePassRowResult::Refused) return false;
    if (result == OnePassRowResult::Skipped) {
      ++skipped;
      continue;
    }
    keep_row(std::move(row));
  }
  // Nothing may follow the rows.
  return document.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

thread_local OnePassLoadCounts one_pass_counts;

}  // namespace

OnePassLoadCounts& OnePassLoadCountsOfThread() { return one_pass_counts; }

size_t OnePassScanWalk(const char* text, size_t size) {
  thread_local OnePassReader reader;  // for the texts of escaped strings
  if (text[size] != '\0' || !simdjson::validate_utf8(text, size)) return 0;
  OnePassScan scan{text, text + size};
  size_t members = 0;
  if (scan.Next() != '[') return 0;
  ++scan.p;
  if (scan.Next() == ']') {
    ++scan.p;
  } else {
    for (;;) {
      if (scan.Next() != '{') return 0;
      ++scan.p;
      reader.texts_used = 0;
      char c = scan.Next();
      if (c == '}') {
        ++scan.p;
      } else {
        OnePassValue v;
        for (;;) {
          if (c != '"') return 0;
          const char* stop = scan.FindStringStop(scan.p + 1);
          if (stop >= scan.end || *stop != '"') return 0;
          scan.p = stop + 1;
          if (scan.Next() != ':') return 0;
          ++scan.p;
          if (!scan.Value(reader, v)) return 0;
          ++members;
          c = scan.Next();
          ++scan.p;
          if (c == '}') break;
          if (c != ',') return 0;
          c = scan.Next();
        }
      }
      const char c_end = scan.Next();
      ++scan.p;
      if (c_end == ']') break;
      if (c_end != ',') return 0;
    }
  }
  scan.Next();
  return scan.p == scan.end ? members : 0;
}

template <typename K>
OnePassResult XJsonTableBase<K>::LoadOnePass(TableText json_text, bool is_add, OnePassReader& reader,
                                             TableLoadScope::Lists& lists) {
  const std::string_view text = json_text.text;
  if (text.size() > X::JsonDocument::kMaxBytes) return OnePassResult::Refused;
  // Both readers look up to the padding past the text's end; the scanner
  // also counts on a 0 there (a text in a std::string has it).
  const char* data = text.data();
  size_t capacity = text.size() + json_text.room;
  if (json_text.room < simdjson::SIMDJSON_PADDING || data[text.size()] != '\0') {
    if (reader.padded.size() < text.size() + simdjson::SIMDJSON_PADDING) reader.padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::memcpy(reader.padded.data(), text.data(), text.size());
    std::memset(reader.padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    data = reader.padded.data();
    capacity = reader.padded.size();
  }

  TableStore<K>& rows = Rows();
  // A reload makes its rows in the store's spare room; rows added to a table
  // live beside its rows.
  RowArena& arena = is_add ? rows.Arena() : rows.SpareArena();
  // Texts a row keeps beyond its columns go to the same room as its columns' texts.
  const LoadArenaScope texts_in_arena(arena);
  auto& made = lists.Made<K>();
  made.clear();
  reader.failures.clear();
  size_t skipped = 0;
  auto drop = [&] {
    made.clear();
    reader.failures.clear();
    skipped = 0;
    if (!is_add) rows.SpareArena().Rewind();
  };
  OnePassPlan* plan = nullptr;
  auto new_row = [&] {
    typename TableStore<K>::RowPtr row = NewRow(arena);
    if (plan == nullptr) plan = &OnePassPlanOf(RowInfo(), *row, KeyColumn());
    return row;
  };
  auto keep_row = [&](typename TableStore<K>::RowPtr row) {
    K key = row->GetKey();
    made.emplace_back(std::move(key), std::move(row));
  };
  bool loaded = false;
  try {
    if (simdjson::validate_utf8(data, text.size())) {
      loaded = OnePassScanTable<K>(OnePassScan{data, data + text.size()}, plan, reader, arena, new_row, keep_row, skipped);
      if (loaded) {
        ++one_pass_counts.scanned;
      } else {
        drop();
      }
    }
    if (!loaded) {
      loaded = OnePassReadTable<K>(data, text.size(), capacity, plan, reader, arena, new_row, keep_row, skipped);
      if (loaded) ++one_pass_counts.read_on_demand;
    }
  } catch (...) {
    drop();
    throw;
  }
  if (!loaded) {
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
