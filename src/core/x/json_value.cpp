#include "core/x/json_value.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/x/json_dom_detail.h"
#include "core/x/json_number.h"
#include "core/x/name_compare.h"

namespace Zov::X {

namespace dom = simdjson::dom;

static_assert(sizeof(dom::element) <= 16, "JsonValue's storage is too small for a DOM element");
static_assert(std::is_trivially_copyable_v<dom::element>, "JsonValue copies DOM elements as bytes");

JsonValue JsonValueAccess::Wrap(dom::element element) {
  JsonValue value;
  std::memcpy(value.element_, &element, sizeof element);
  value.attached_ = true;
  return value;
}

bool JsonValueAccess::Unwrap(const JsonValue& value, dom::element* element) {
  if (!value.attached_) return false;
  std::memcpy(static_cast<void*>(element), value.element_, sizeof *element);
  return true;
}

namespace detail {

namespace {

// The reading rules differ from the parser's: a number without a decimal point
// that is not a valid 64-bit integer (an exponent, too many digits) reads as 0.
// Such tokens are rewritten to "0" padded with blanks, so no position moves.
// Returns the start of the first token to rewrite, or npos.
size_t NextNumberToRewrite(std::string_view text, size_t from, size_t* length) {
  size_t i = from;
  const size_t n = text.size();
  while (i < n) {
    char c = text[i];
    if (c == '"') {
      // Skip the string, escapes included.
      ++i;
      while (i < n) {
        const void* hit = std::memchr(text.data() + i, '"', n - i);
        if (!hit) return std::string_view::npos;
        size_t quote = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        size_t backslashes = 0;
        while (quote - backslashes > i && text[quote - backslashes - 1] == '\\') ++backslashes;
        i = quote + 1;
        if (backslashes % 2 == 0) break;
      }
      continue;
    }
    if (c == '-' || IsJsonDigit(c)) {
      size_t start = i;
      bool dot = false;
      bool exponent = false;
      while (i < n) {
        char t = text[i];
        if (t == '.') {
          dot = true;
        } else if (t == 'e' || t == 'E') {
          exponent = true;
        } else if (!(IsJsonDigit(t) || t == '-' || t == '+')) {
          break;
        }
        ++i;
      }
      std::string_view token = text.substr(start, i - start);
      if (!dot && IsJsonNumber(token) && (exponent || !FitsInt64(token))) {
        *length = token.size();
        return start;
      }
      continue;
    }
    ++i;
  }
  return std::string_view::npos;
}

// Whether some 'e' or 'E' follows a digit (inside strings too: then the exact scan decides).
// One pass in blocks of 64 bytes whose loop the compiler turns into vector
// compares: English texts hold an 'e' every few bytes, so a search that stops
// at each one (two memchr passes, one per letter) costs more than the parse.
bool MayHoldExponent(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  if (n < 2) return false;
  // Byte-wide flags, so a vector compare covers 16 bytes at a time; the
  // short blocks take most of a short text's tail.
  auto block_hits = [p](size_t at, size_t count) {
    unsigned char hit = 0;
    for (size_t k = 0; k < count; ++k) {
      const unsigned char c = p[at + k];
      const unsigned char before = p[at + k - 1];
      hit |= static_cast<unsigned char>(((c | 0x20) == 'e') & (static_cast<unsigned char>(before - '0') < 10));
    }
    return hit != 0;
  };
  constexpr size_t kBlock = 64;
  constexpr size_t kShortBlock = 16;
  size_t i = 1;
  for (; i + kBlock <= n; i += kBlock) {
    if (block_hits(i, kBlock)) return true;
  }
  for (; i + kShortBlock <= n; i += kShortBlock) {
    if (block_hits(i, kShortBlock)) return true;
  }
  for (; i < n; ++i) {
    if ((p[i] | 0x20) == 'e' && static_cast<unsigned char>(p[i - 1] - '0') < 10) return true;
  }
  return false;
}

}  // namespace

void ConfigureParser(dom::parser& parser) {
  // The size bound is checked by ParseDom (this version's set_max_capacity
  // inverts its test and would cap documents at 32 bytes).
  // A failed allocation surfaces as a parse error later.
  if (parser.allocate(4096, JsonDocument::kMaxDepth) != simdjson::SUCCESS) return;
}

simdjson::error_code ParseDom(dom::parser& parser, std::string_view text, dom::element* root,
                              std::vector<char>* scratch, size_t room) {
  static_assert(JsonDocument::kPadding == simdjson::SIMDJSON_PADDING, "JsonDocument::kPadding is the parser's look-ahead");
  if (text.size() > JsonDocument::kMaxBytes) return simdjson::CAPACITY;
  if (parser.max_depth() != JsonDocument::kMaxDepth) ConfigureParser(parser);
  // With the look-ahead's room after it, the text is read where it is;
  // otherwise the parser copies it into its own padded buffer.
  const bool copy_first = room < simdjson::SIMDJSON_PADDING;
  // Most texts hold no number to rewrite: integers beyond 64 bits make the
  // parser fail with a number error, integers in [2^63, 2^64) come out unsigned
  // (read as 0), and an exponent needs a digit before an 'e' or 'E', which a
  // fast search finds. Only then is the text scanned token by token.
  if (!MayHoldExponent(text)) {
    auto error = parser.parse(text.data(), text.size(), copy_first).get(*root);
    if (error != simdjson::NUMBER_ERROR) return error;
  }
  size_t length = 0;
  size_t first = NextNumberToRewrite(text, 0, &length);
  if (first == std::string_view::npos && (!copy_first || scratch == nullptr)) {
    return parser.parse(text.data(), text.size(), copy_first).get(*root);
  }
  // A rewrite goes into a copy: the caller's text is never written.
  simdjson::padded_string copy;
  char* data = nullptr;
  if (scratch != nullptr) {
    if (scratch->size() < text.size() + simdjson::SIMDJSON_PADDING) scratch->resize(text.size() + simdjson::SIMDJSON_PADDING);
    data = scratch->data();
    std::memcpy(data, text.data(), text.size());
    std::memset(data + text.size(), 0, simdjson::SIMDJSON_PADDING);
  } else {
    copy = simdjson::padded_string(text.data(), text.size());
    data = copy.data();
  }
  for (size_t at = first; at != std::string_view::npos; at = NextNumberToRewrite(text, at + length, &length)) {
    data[at] = '0';
    std::memset(data + at + 1, ' ', length - 1);
  }
  // The document keeps its own copy of the strings, so the copy may go.
  return parser.parse(data, text.size(), false).get(*root);
}

}  // namespace detail

namespace {

bool Element(const JsonValue& value, dom::element* element) { return JsonValueAccess::Unwrap(value, element); }

}  // namespace

JsonKind JsonValue::Kind() const {
  dom::element e;
  if (!Element(*this, &e)) return JsonKind::Null;
  switch (e.type()) {
    case dom::element_type::ARRAY: return JsonKind::Array;
    case dom::element_type::OBJECT: return JsonKind::Object;
    case dom::element_type::INT64: return JsonKind::Int64;
    case dom::element_type::UINT64: return JsonKind::Int64;  // beyond the signed range: reads as 0
    case dom::element_type::DOUBLE: return JsonKind::Double;
    case dom::element_type::STRING: return JsonKind::String;
    case dom::element_type::BOOL: return JsonKind::Bool;
    case dom::element_type::NULL_VALUE: return JsonKind::Null;
  }
  return JsonKind::Null;
}

bool JsonValue::GetBool() const {
  dom::element e;
  bool b = false;
  if (Element(*this, &e) && e.get_bool().get(b) == simdjson::SUCCESS) return b;
  return false;
}

int64_t JsonValue::GetInt64() const {
  dom::element e;
  int64_t v = 0;
  if (Element(*this, &e) && e.is_int64() && e.get_int64().get(v) == simdjson::SUCCESS) return v;
  return 0;
}

double JsonValue::GetDouble() const {
  dom::element e;
  if (!Element(*this, &e)) return 0.0;
  if (e.is_int64()) return static_cast<double>(int64_t(e.get_int64()));
  double v = 0.0;
  if (e.is_double() && e.get_double().get(v) == simdjson::SUCCESS) return v;
  return 0.0;
}

std::string_view JsonValue::GetString() const {
  dom::element e;
  std::string_view s;
  if (Element(*this, &e) && e.get_string().get(s) == simdjson::SUCCESS) return s;
  return {};
}

size_t JsonValue::Size() const {
  dom::element e;
  if (!Element(*this, &e)) return 0;
  if (e.is_array()) return dom::array(e).size();
  if (e.is_object()) return Members().size();
  return 0;
}

std::vector<JsonValue> JsonValue::Elements() const {
  std::vector<JsonValue> out;
  Elements(out);
  return out;
}

void JsonValue::Elements(std::vector<JsonValue>& out) const {
  out.clear();
  dom::element e;
  if (!Element(*this, &e) || !e.is_array()) return;
  const dom::array array(e);
  out.reserve(array.size());
  for (dom::element child : array) out.push_back(JsonValueAccess::Wrap(child));
}

std::vector<JsonMember> JsonValue::Members() const {
  std::vector<JsonMember> out;
  dom::element e;
  if (!Element(*this, &e) || !e.is_object()) return out;
  detail::ForEachMember(dom::object(e), [&](std::string_view key, dom::element value) {
    out.push_back(JsonMember{key, JsonValueAccess::Wrap(value)});
  });
  return out;
}

namespace {

// The value of the last member named `key`. Each member costs a length
// compare from the tape and a step to the next member, all in line: a type
// member looked up for every polymorphic record of a packet is looked up
// among all of its object's members.
[[gnu::flatten]] bool FindLastMember(dom::object object, std::string_view key, dom::element* found) {
  bool any = false;
  for (auto it = object.begin(), end = object.end(); it != end; ++it) {
    if (it.key_length() == key.size() && SameName(it.key(), key)) {
      *found = it.value();
      any = true;
    }
  }
  return any;
}

}  // namespace

namespace {

// The classes picked by type texts on this thread, for the answers the
// choice called lasting: a few texts of a few families, looked at in turn.
struct PickedClass {
  const ClassByText* byText;
  const RecordInfo* cls;
  int field;  // the class's field of the key, -1 for none
  uint8_t size;
  char text[23];
};
constexpr size_t kPickedKept = 32;
thread_local PickedClass t_picked[kPickedKept];
thread_local size_t t_pickedCount = 0;

const RecordInfo* ClassOfText(const ClassByText& byText, std::string_view text, int* field) {
  for (size_t i = 0; i < t_pickedCount; ++i) {
    const PickedClass& kept = t_picked[i];
    if (kept.byText == &byText && SameName(std::string_view(kept.text, kept.size), text)) {
      *field = kept.field;
      return kept.cls;
    }
  }
  bool lasting = false;
  const RecordInfo* cls = byText.pick(text, &lasting);
  *field = cls ? cls->FieldIndex(byText.key) : -1;
  if (lasting && text.size() <= sizeof(PickedClass::text) && t_pickedCount < kPickedKept) {
    PickedClass& kept = t_picked[t_pickedCount++];
    kept.byText = &byText;
    kept.cls = cls;
    kept.field = *field;
    kept.size = static_cast<uint8_t>(text.size());
    std::memcpy(kept.text, text.data(), text.size());
  }
  return cls;
}

}  // namespace

// For objects whose first type member was not the last: the walk and the
// compare of each member's key are in line.
[[gnu::flatten]] bool detail::PickClassByText(dom::object object, const ClassByText& byText,
                                              const RecordInfo** picked) {
  const std::string_view key = byText.key;
  bool found = false;
  dom::element last;
  for (auto it = object.begin(), end = object.end(); it != end; ++it) {
    if (it.key_length() == key.size() && SameName(it.key(), key)) {
      last = it.value();
      found = true;
    }
  }
  if (!found || last.type() != dom::element_type::STRING) return false;
  int field = -1;
  *picked = ClassOfText(byText, last.get_string().value_unsafe(), &field);
  return true;
}

[[gnu::flatten]] bool detail::PickClassByFirstText(dom::object object, const ClassByText& byText,
                                                   const RecordInfo** picked, dom::element* by, int* field) {
  const std::string_view key = byText.key;
  for (auto it = object.begin(), end = object.end(); it != end; ++it) {
    if (it.key_length() != key.size() || !SameName(it.key(), key)) continue;
    const dom::element value = it.value();
    if (value.type() != dom::element_type::STRING) return false;
    const RecordInfo* cls = ClassOfText(byText, value.get_string().value_unsafe(), field);
    if (!cls || *field < 0) return false;
    *picked = cls;
    *by = value;
    return true;
  }
  return false;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  dom::element e;
  if (!Element(*this, &e) || !e.is_object()) return std::nullopt;
  // Every member is looked at (the last of a repeated key counts), but only
  // the value found is wrapped, once.
  dom::element found;
  if (!FindLastMember(dom::object(e), key, &found)) return std::nullopt;
  return JsonValueAccess::Wrap(found);
}

void JsonValue::VisitMembers(MemberVisitor visit, void* context) const {
  dom::element e;
  if (!Element(*this, &e) || !e.is_object()) return;
  for (auto field : dom::object(e)) {
    const JsonValue value = JsonValueAccess::Wrap(field.value);
    visit(context, field.key, value);
  }
}

void JsonValue::ReadMembers(std::vector<JsonReadMember>& out) const {
  out.clear();
  dom::element e;
  if (!Element(*this, &e) || !e.is_object()) return;
  for (auto field : dom::object(e)) {
    JsonReadMember& m = out.emplace_back();
    m.key = field.key;
    m.value = JsonValueAccess::Wrap(field.value);
    const dom::element v = field.value;
    switch (v.type()) {
      case dom::element_type::INT64:
        m.kind = JsonKind::Int64;
        m.integer = v.get_int64().value_unsafe();
        m.number = static_cast<double>(m.integer);
        break;
      case dom::element_type::UINT64: m.kind = JsonKind::Int64; break;  // beyond the signed range: reads as 0
      case dom::element_type::DOUBLE:
        m.kind = JsonKind::Double;
        m.number = v.get_double().value_unsafe();
        break;
      case dom::element_type::STRING:
        m.kind = JsonKind::String;
        m.text = v.get_string().value_unsafe();
        break;
      case dom::element_type::BOOL:
        m.kind = JsonKind::Bool;
        m.boolean = v.get_bool().value_unsafe();
        break;
      case dom::element_type::ARRAY: m.kind = JsonKind::Array; break;
      case dom::element_type::OBJECT: m.kind = JsonKind::Object; break;
      case dom::element_type::NULL_VALUE: break;
    }
  }
}

std::string JsonValue::ToJsonText() const {
  dom::element e;
  if (!Element(*this, &e)) return "null";
  return simdjson::minify(e);
}

struct JsonDocument::Impl {
  dom::parser parser;
  std::vector<char> scratch;  // the padded copy of the text, kept for the next parse
  dom::element root;
  bool parsed = false;
  std::string error;
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) { detail::ConfigureParser(impl_->parser); }
JsonDocument::~JsonDocument() = default;

bool JsonDocument::Parse(std::string_view text, size_t room) {
  impl_->parsed = false;
  impl_->error.clear();
  auto error = detail::ParseDom(impl_->parser, text, &impl_->root, &impl_->scratch, room);
  if (error != simdjson::SUCCESS) {
    impl_->error = simdjson::error_message(error);
    return false;
  }
  impl_->parsed = true;
  return true;
}

JsonValue JsonDocument::Root() const { return impl_->parsed ? JsonValueAccess::Wrap(impl_->root) : JsonValue(); }

const std::string& JsonDocument::Error() const { return impl_->error; }

}  // namespace Zov::X
