#include "core/x/x_json_util.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/util/debug/debug.h"
#include "core/x/field_table.h"
#include "core/x/inline_list.h"
#include "core/x/json_fill_errors.h"
#include "core/x/json_dom_detail.h"
#include "core/x/name_compare.h"
#include "core/x/x_json_parser.h"

namespace Zov::X {

namespace dom = simdjson::dom;

std::shared_ptr<XObject> XJsonActivator::CreateInstance(const RecordInfo& type, const JsonValue&) {
  return type.Create();
}

std::shared_ptr<XObject> XJsonActivator::CreateInstance(const RecordInfo& type, const std::string&,
                                                        const JsonValue&) {
  return type.Create();
}

const ClassByText* XJsonActivator::ClassByTextOf(const RecordInfo&) { return nullptr; }

bool XJsonUtil::IsJson(std::string_view json) {
  return !json.empty() && (json.front() == '[' || json.front() == '{');
}

void XJsonUtil::Parse(XObject& obj, const JsonValue& json_dic, XJsonActivator* activator) {
  dom::element element;
  if (!JsonValueAccess::Unwrap(json_dic, &element) || !element.is_object()) return;
  detail::ListElementBudget budget;
  detail::ParseRecord(obj, dom::object(element), activator);
}

namespace detail {

namespace {

// A failure while a record's fields are filled; ends that record only.
class MapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonKind { Null, Bool, Int, Double, String, Array, Object };

JsonKind KindOf(dom::element e) {
  switch (e.type()) {
    case dom::element_type::NULL_VALUE: return JsonKind::Null;
    case dom::element_type::BOOL: return JsonKind::Bool;
    case dom::element_type::INT64:
    case dom::element_type::UINT64: return JsonKind::Int;
    case dom::element_type::DOUBLE: return JsonKind::Double;
    case dom::element_type::STRING: return JsonKind::String;
    case dom::element_type::ARRAY: return JsonKind::Array;
    case dom::element_type::OBJECT: return JsonKind::Object;
  }
  return JsonKind::Null;
}

int64_t IntOf(dom::element e) {
  int64_t v = 0;
  if (e.get_int64().get(v) != simdjson::SUCCESS) return 0;  // only 0..2^63 overflow; rewritten before parsing
  return v;
}
double DoubleOf(dom::element e) { return double(e.get_double()); }
bool BoolOf(dom::element e) { return bool(e.get_bool()); }
std::string_view StringOf(dom::element e) { return std::string_view(e.get_string()); }

// The article-and-name form of the number types in error messages.
const char* Described(TypeKind kind) {
  switch (kind) {
    case TypeKind::Int32: return "an Int32";
    case TypeKind::Int64: return "an Int64";
    case TypeKind::UInt16: return "a UInt16";
    case TypeKind::UInt8: return "an unsigned byte";
    case TypeKind::Float: return "a Single";
    case TypeKind::Double: return "a Double";
    default: return "the field's type";
  }
}

[[noreturn]] void Overflow(TypeKind kind) {
  throw MapError(std::string("Value was either too large or too small for ") + Described(kind) + ".");
}
[[noreturn]] void BadFormat() { throw MapError("Input string was not in a correct format."); }
[[noreturn]] void BadCast(JsonKind from, TypeKind to) {
  throw MapError(std::string("Unable to cast a JSON ") + (from == JsonKind::Array ? "array" : "object") + " to " +
                 ScalarName(to) + ".");
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// Invariant integer text: blanks around, an optional sign, digits only.
int64_t ParseInteger(std::string_view text, int64_t min, int64_t max, TypeKind kind) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) BadFormat();
  // Accumulate as a negative number so the 64-bit minimum fits.
  int64_t value = 0;
  bool overflow = false;
  for (char c : s) {
    if (c < '0' || c > '9') BadFormat();
    int digit = c - '0';
    if (value < (INT64_MIN + digit) / 10) overflow = true;
    if (!overflow) value = value * 10 - digit;
  }
  if (overflow) Overflow(kind);
  if (!negative) {
    if (value == INT64_MIN) Overflow(kind);
    value = -value;
  }
  if (value < min || value > max) Overflow(kind);
  return value;
}

// Invariant decimal text: blanks around, sign, thousands commas in the integer
// part, a decimal point, an exponent; or Infinity, -Infinity, NaN.
double ParseFloating(std::string_view text, TypeKind kind) {
  std::string_view s = Trim(text);
  std::string_view unsigned_part = s;
  bool negative = false;
  if (!unsigned_part.empty() && (unsigned_part.front() == '-' || unsigned_part.front() == '+')) {
    negative = unsigned_part.front() == '-';
    unsigned_part.remove_prefix(1);
  }
  if (EqualsNoCase(unsigned_part, "infinity")) return negative ? -HUGE_VAL : HUGE_VAL;
  if (EqualsNoCase(s, "nan")) return std::nan("");
  std::string clean;
  clean.reserve(s.size());
  if (negative) clean.push_back('-');
  size_t i = 0;
  const size_t n = unsigned_part.size();
  size_t digits = 0;
  while (i < n && ((unsigned_part[i] >= '0' && unsigned_part[i] <= '9') || (unsigned_part[i] == ',' && digits > 0))) {
    if (unsigned_part[i] != ',') {
      clean.push_back(unsigned_part[i]);
      ++digits;
    }
    ++i;
  }
  if (i < n && unsigned_part[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < n && unsigned_part[i] >= '0' && unsigned_part[i] <= '9') {
      clean.push_back(unsigned_part[i++]);
      ++digits;
    }
  }
  if (digits == 0) BadFormat();
  if (i < n && (unsigned_part[i] == 'e' || unsigned_part[i] == 'E')) {
    clean.push_back('e');
    ++i;
    if (i < n && (unsigned_part[i] == '+' || unsigned_part[i] == '-')) clean.push_back(unsigned_part[i++]);
    size_t exponent_digits = 0;
    while (i < n && unsigned_part[i] >= '0' && unsigned_part[i] <= '9') {
      clean.push_back(unsigned_part[i++]);
      ++exponent_digits;
    }
    if (exponent_digits == 0) BadFormat();
  }
  if (i != n) BadFormat();
  double value = 0.0;
  auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Either too large (an error) or too small (zero).
    double approx = std::strtod(clean.c_str(), nullptr);
    if (std::isinf(approx)) Overflow(kind);
    return negative ? -0.0 : 0.0;
  }
  if (ec != std::errc() || end != clean.data() + clean.size()) BadFormat();
  return value;
}

// A double to an integer: nearest, halves to even; out of range is an error.
int64_t RoundToInteger(double d, int64_t min, int64_t max, TypeKind kind) {
  double r = std::nearbyint(d);  // the default rounding mode: to nearest, ties to even
  if (!(r >= static_cast<double>(min) && r < static_cast<double>(max) + 1.0)) Overflow(kind);
  return static_cast<int64_t>(r);
}

struct Range {
  int64_t min;
  int64_t max;
};

Range RangeOf(TypeKind kind) {
  switch (kind) {
    case TypeKind::Int32: return {INT32_MIN, INT32_MAX};
    case TypeKind::UInt16: return {0, UINT16_MAX};
    case TypeKind::UInt8: return {0, UINT8_MAX};
    default: return {INT64_MIN, INT64_MAX};
  }
}

int64_t ToInteger(dom::element e, TypeKind kind) {
  Range range = RangeOf(kind);
  switch (KindOf(e)) {
    case JsonKind::Null: return 0;
    case JsonKind::Bool: return BoolOf(e) ? 1 : 0;
    case JsonKind::Int: {
      int64_t v = IntOf(e);
      if (v < range.min || v > range.max) Overflow(kind);
      return v;
    }
    case JsonKind::Double: return RoundToInteger(DoubleOf(e), range.min, range.max, kind);
    case JsonKind::String: return ParseInteger(StringOf(e), range.min, range.max, kind);
    case JsonKind::Array:
    case JsonKind::Object: BadCast(KindOf(e), kind);
  }
  return 0;
}

double ToDouble(dom::element e) {
  switch (KindOf(e)) {
    case JsonKind::Null: return 0.0;
    case JsonKind::Bool: return BoolOf(e) ? 1.0 : 0.0;
    case JsonKind::Int: return static_cast<double>(IntOf(e));
    case JsonKind::Double: return DoubleOf(e);
    case JsonKind::String: return ParseFloating(StringOf(e), TypeKind::Double);
    case JsonKind::Array:
    case JsonKind::Object: BadCast(KindOf(e), TypeKind::Double);
  }
  return 0.0;
}

float NarrowToFloat(double d) {
  // A finite double beyond the float range becomes an infinity, as a plain
  // narrowing does on IEEE hardware, without the undefined behaviour.
  if (d > FLT_MAX) return HUGE_VALF;
  if (d < -FLT_MAX) return -HUGE_VALF;
  return static_cast<float>(d);
}

float ToFloat(dom::element e) {
  switch (KindOf(e)) {
    case JsonKind::String: {
      double d = ParseFloating(StringOf(e), TypeKind::Float);
      if (std::isfinite(d) && std::fabs(d) > FLT_MAX) Overflow(TypeKind::Float);
      return NarrowToFloat(d);
    }
    case JsonKind::Int: return static_cast<float>(IntOf(e));
    default: return NarrowToFloat(ToDouble(e));
  }
}

bool ToBool(dom::element e) {
  switch (KindOf(e)) {
    case JsonKind::Null: return false;
    case JsonKind::Bool: return BoolOf(e);
    case JsonKind::Int: return IntOf(e) != 0;
    case JsonKind::Double: return DoubleOf(e) != 0.0;
    case JsonKind::String: {
      std::string_view s = Trim(StringOf(e));
      if (EqualsNoCase(s, "true")) return true;
      if (EqualsNoCase(s, "false")) return false;
      throw MapError("String was not recognized as a valid Boolean.");
    }
    case JsonKind::Array:
    case JsonKind::Object: BadCast(KindOf(e), TypeKind::Bool);
  }
  return false;
}

// The text form of a value: numbers in the invariant form, booleans as True and
// False, arrays and objects as compact JSON.
std::string ToText(dom::element e) {
  switch (KindOf(e)) {
    case JsonKind::Null: return {};
    case JsonKind::Bool: return BoolOf(e) ? "True" : "False";
    case JsonKind::Int: return std::to_string(IntOf(e));
    case JsonKind::Double: return Zov::Text::ToText(DoubleOf(e));
    case JsonKind::String: return std::string(StringOf(e));
    case JsonKind::Array:
    case JsonKind::Object: return simdjson::minify(e);
  }
  return {};
}

// A converted value, made before anything is stored so a failure changes nothing.
struct Converted {
  int64_t i = 0;
  double d = 0.0;
  float f = 0.0f;
  bool b = false;
  std::string s;
};

Converted Convert(TypeKind kind, dom::element e) {
  Converted c;
  switch (kind) {
    case TypeKind::Bool: c.b = ToBool(e); break;
    case TypeKind::UInt8:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::Int64: c.i = ToInteger(e, kind); break;
    case TypeKind::Float: c.f = ToFloat(e); break;
    case TypeKind::Double: c.d = ToDouble(e); break;
    case TypeKind::String: c.s = ToText(e); break;
    default: break;
  }
  return c;
}

void Store(TypeKind kind, void* p, Converted&& c) {
  switch (kind) {
    case TypeKind::Bool: *static_cast<bool*>(p) = c.b; break;
    case TypeKind::UInt8: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(c.i); break;
    case TypeKind::UInt16: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(c.i); break;
    case TypeKind::Int32: *static_cast<int32_t*>(p) = static_cast<int32_t>(c.i); break;
    case TypeKind::Int64: *static_cast<int64_t*>(p) = c.i; break;
    case TypeKind::Float: *static_cast<float*>(p) = c.f; break;
    case TypeKind::Double: *static_cast<double*>(p) = c.d; break;
    case TypeKind::String: *static_cast<std::string*>(p) = std::move(c.s); break;
    default: break;
  }
}

// The common exact cases (an integer for an integer field, a text for a text
// field, ...) converted without the general path's temporary: the same values
// and the same range errors, found with one look at the element's type.
struct Quick {
  bool ok = false;
  int64_t i = 0;
  double d = 0.0;
  float f = 0.0f;
  bool b = false;
  std::string_view s;
};

Quick QuickConvert(TypeKind kind, dom::element e, JsonKind json) {
  Quick q;
  switch (kind) {
    case TypeKind::UInt8:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::Int64:
      if (json != JsonKind::Int) return q;
      {
        const Range range = RangeOf(kind);
        q.i = IntOf(e);
        if (q.i < range.min || q.i > range.max) Overflow(kind);
      }
      break;
    case TypeKind::Double:
      if (json == JsonKind::Double) {
        q.d = DoubleOf(e);
      } else if (json == JsonKind::Int) {
        q.d = static_cast<double>(IntOf(e));
      } else {
        return q;
      }
      break;
    case TypeKind::Float:
      if (json == JsonKind::Double) {
        q.f = NarrowToFloat(DoubleOf(e));
      } else if (json == JsonKind::Int) {
        q.f = static_cast<float>(IntOf(e));
      } else {
        return q;
      }
      break;
    case TypeKind::Bool:
      if (json != JsonKind::Bool) return q;
      q.b = BoolOf(e);
      break;
    case TypeKind::String:
      if (json != JsonKind::String) return q;
      q.s = StringOf(e);
      break;
    default: return q;
  }
  q.ok = true;
  return q;
}

void StoreQuick(TypeKind kind, void* p, const Quick& q) {
  switch (kind) {
    case TypeKind::Bool: *static_cast<bool*>(p) = q.b; break;
    case TypeKind::UInt8: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(q.i); break;
    case TypeKind::UInt16: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(q.i); break;
    case TypeKind::Int32: *static_cast<int32_t*>(p) = static_cast<int32_t>(q.i); break;
    case TypeKind::Int64: *static_cast<int64_t*>(p) = q.i; break;
    case TypeKind::Float: *static_cast<float*>(p) = q.f; break;
    case TypeKind::Double: *static_cast<double*>(p) = q.d; break;
    case TypeKind::String: static_cast<std::string*>(p)->assign(q.s); break;
    default: break;
  }
}

// A text member stored from the parsed document (which never overlaps it):
// an empty member, as every record's is when it is made, takes the text by
// an append, which skips the general replace's overlap and resize checks.
inline void StoreText(void* p, std::string_view text) {
  auto& s = *static_cast<std::string*>(p);
  if (s.empty()) {
    s.append(text.data(), text.size());
  } else {
    s.assign(text);
  }
}

template <typename I>
void StoreInRange(void* p, int64_t v, TypeKind kind) {
  constexpr int64_t kMin = std::numeric_limits<I>::min();
  constexpr int64_t kMax = std::numeric_limits<I>::max();
  if (v < kMin || v > kMax) Overflow(kind);
  *static_cast<I*>(p) = static_cast<I>(v);
}

// The exact cases of a plain field (an integer for an integer field, a text
// for a text field, a number for a float or double, a boolean for a boolean)
// read with one look at the value's tape word and stored by width; the same
// values and range errors as QuickConvert. False: the general path's case.
[[gnu::always_inline]] inline bool StoreExact(TypeKind kind, void* p, dom::element v) {
  using T = dom::element_type;
  const T t = v.type();
  switch (kind) {
    case TypeKind::Int32:
      if (t != T::INT64) return false;
      StoreInRange<int32_t>(p, v.get_int64().value_unsafe(), kind);
      return true;
    case TypeKind::Int64:
      if (t != T::INT64) return false;
      *static_cast<int64_t*>(p) = v.get_int64().value_unsafe();
      return true;
    case TypeKind::UInt16:
      if (t != T::INT64) return false;
      StoreInRange<uint16_t>(p, v.get_int64().value_unsafe(), kind);
      return true;
    case TypeKind::Double:
      if (t == T::DOUBLE) {
        *static_cast<double*>(p) = v.get_double().value_unsafe();
      } else if (t == T::INT64) {
        *static_cast<double*>(p) = static_cast<double>(v.get_int64().value_unsafe());
      } else {
        return false;
      }
      return true;
    case TypeKind::Float:
      if (t == T::DOUBLE) {
        *static_cast<float*>(p) = NarrowToFloat(v.get_double().value_unsafe());
      } else if (t == T::INT64) {
        *static_cast<float*>(p) = static_cast<float>(v.get_int64().value_unsafe());
      } else {
        return false;
      }
      return true;
    case TypeKind::Bool:
      if (t != T::BOOL) return false;
      *static_cast<bool*>(p) = v.get_bool().value_unsafe();
      return true;
    case TypeKind::String:
      if (t != T::STRING) return false;
      StoreText(p, v.get_string().value_unsafe());
      return true;
    default: return false;
  }
}

size_t ScalarSize(TypeKind kind) {
  switch (kind) {
    case TypeKind::Bool:
    case TypeKind::Int8:
    case TypeKind::UInt8: return 1;
    case TypeKind::Int16:
    case TypeKind::UInt16: return 2;
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Float: return 4;
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Double: return 8;
    default: return 0;
  }
}

// A value set back to zero (a JSON null): numbers 0, false, the empty text,
// records and pointers to their empty state.
void StoreZero(const TypeOps& type, void* p) {
  switch (type.kind) {
    case TypeKind::String: static_cast<std::string*>(p)->clear(); break;
    case TypeKind::Text: type.text_assign(p, std::string_view()); break;
    case TypeKind::Enum: std::memset(p, 0, ScalarSize(type.inner->kind)); break;
    case TypeKind::Float: *static_cast<float*>(p) = 0.0f; break;
    case TypeKind::Double: *static_cast<double*>(p) = 0.0; break;
    case TypeKind::Bool: *static_cast<bool*>(p) = false; break;
    case TypeKind::Record:
    case TypeKind::RecordPtr:
    case TypeKind::List:
    case TypeKind::Map:
    case TypeKind::Optional: type.reset(p); break;
    default: std::memset(p, 0, ScalarSize(type.kind)); break;
  }
}

thread_local uint64_t t_valuesNotTaken = 0;
// The wire name of the innermost field whose value was the last not taken,
// and the count it was named at (so that the fields holding it keep it).
thread_local std::string_view t_notTakenField;
thread_local uint64_t t_notTakenNamedAt = 0;

// Counts a value the fill left unread because it is not of a JSON type its
// field takes (the field keeps what it held, or a made-up element stands in
// for it).
[[gnu::noinline]] void NoteNotTaken() { ++t_valuesNotTaken; }

// The elements the outermost open read has filled into its lists and
// dictionaries, whether it went past the bound, and how many reads are open.
thread_local size_t t_listElements = 0;
thread_local bool t_listBoundPassed = false;
thread_local int t_openReads = 0;

// Counts `count` more elements against the read's bound; past it, false and
// the read marked as having gone past, nothing counted.
bool CountElements(size_t count) {
  if (t_openReads == 0) return true;
  if (count > kMaxListElements - t_listElements) {
    t_listBoundPassed = true;
    return false;
  }
  t_listElements += count;
  return true;
}

// Counts the `count` elements of a list or dictionary against the read's
// bound; past it, the fill of the record whose container this is stops,
// nothing of the container read.
void TakeListElements(size_t count) {
  if (!CountElements(count)) {
    throw MapError("The lists of the read hold more than " + std::to_string(kMaxListElements) + " elements.");
  }
}

// The kinds a plain field is converted to (anything else is left unchanged).
bool FieldConverts(TypeKind kind) {
  switch (kind) {
    case TypeKind::Double:
    case TypeKind::Int32:
    case TypeKind::Float:
    case TypeKind::Bool:
    case TypeKind::UInt16:
    case TypeKind::Int64: return true;
    default: return false;
  }
}

// The kinds list elements and dictionary values are converted to.
bool ElementConverts(TypeKind kind) {
  switch (kind) {
    case TypeKind::Double:
    case TypeKind::Int32:
    case TypeKind::Float:
    case TypeKind::Bool:
    case TypeKind::String:
    case TypeKind::Int64:
    case TypeKind::UInt8: return true;
    default: return false;
  }
}

bool IsClassKind(TypeKind kind) {
  return kind == TypeKind::Record || kind == TypeKind::RecordPtr || kind == TypeKind::List ||
         kind == TypeKind::Map;
}

std::shared_ptr<XObject> Make(const RecordInfo& type, const dom::element* json, XJsonActivator* activator,
                              const std::string* key) {
  if (!activator) return type.Create();
  JsonValue value = json ? JsonValueAccess::Wrap(*json) : JsonValue();
  auto made = key ? activator->CreateInstance(type, *key, value) : activator->CreateInstance(type, value);
  if (made && !made->GetRecordInfo().IsA(type)) {
    throw MapError("Object of type '" + std::string(made->GetRecordInfo().FullName()) +
                   "' cannot be converted to type '" + std::string(type.FullName()) + "'.");
  }
  return made;
}

// A new instance of the class a choice picked (null: none), checked against
// the declared class as Make checks an activator's answer.
[[gnu::noinline]] std::shared_ptr<XObject> MakePicked(const RecordInfo& type, const RecordInfo* picked) {
  if (!picked) return nullptr;
  if (!picked->IsA(type)) {
    throw MapError("Object of type '" + std::string(picked->FullName()) + "' cannot be converted to type '" +
                   std::string(type.FullName()) + "'.");
  }
  return picked->Create();
}

// A list element's record: the class picked by its first type member
// (which the fill then confirms is the last), else by the last one, else by
// the activator.
struct ListElementMade {
  std::shared_ptr<XObject> object;
  bool chosenBy = false;
  dom::element chosenValue;
  int chosenField = -1;
};

[[gnu::always_inline]] inline ListElementMade MakeListElement(const TypeOps& element, const RecordInfo* declared,
                                                              dom::element e, JsonKind json,
                                                              const ClassByText* byText, XJsonActivator* activator) {
  ListElementMade made;
  if (json != JsonKind::Object && json != JsonKind::Array) return made;
  // An array has no member to pick a class by: it adds a new element of the
  // declared class, as it does to a list of any other records.
  if (json == JsonKind::Array) {
    made.object = element.record().Create();
    return made;
  }
  if (byText && json == JsonKind::Object) {
    const RecordInfo* picked = nullptr;
    if (PickClassByFirstText(dom::object(e), *byText, &picked, &made.chosenValue, &made.chosenField) &&
        picked->IsA(*declared)) {
      made.object = picked->Create();
      if (made.object) {
        made.chosenBy = true;
        return made;
      }
    }
    if (PickClassByText(dom::object(e), *byText, &picked)) {
      made.object = MakePicked(element.record(), picked);
      return made;
    }
  }
  made.object = Make(element.record(), json == JsonKind::Object ? &e : nullptr, activator, nullptr);
  return made;
}

XObject* StorePointer(const TypeOps& type, void* p, std::shared_ptr<XObject> made);

// The last list element again, when a later member repeated the type key its
// class was picked by: made as the last one names, as if the first had not
// been tried (an error then leaves no element, as it would have).
[[gnu::noinline]] void RemakeListElement(const TypeOps& list, void* p, const TypeOps& element, dom::element e,
                                         const ClassByText& byText, XJsonActivator* activator) {
  list.pop_back(p);
  const RecordInfo* picked = nullptr;
  std::shared_ptr<XObject> made = PickClassByText(dom::object(e), byText, &picked)
                                      ? MakePicked(element.record(), picked)
                                      : Make(element.record(), &e, activator, nullptr);
  void* slot = list.emplace_back(p);
  XObject* object = made ? StorePointer(element, slot, std::move(made)) : nullptr;
  if (object) ParseRecord(*object, dom::object(e), nullptr);
}

// Stores `made` in a pointer field and answers the object. Every caller made
// it through Make, MakePicked or a pick checked against the declared class, so
// the store does not look at the class chain a second time.
XObject* StorePointer(const TypeOps& type, void* p, std::shared_ptr<XObject> made) {
  return type.ptr_adopt(p, std::move(made));
}

// Whether a field of this kind reads any value at all: the enumerations, bytes
// and other integer widths keep what they hold whatever comes (the records
// convert those from other fields), so no value of them is left unread.
bool FieldReads(const TypeOps& type) {
  switch (type.kind) {
    case TypeKind::Record:
    case TypeKind::RecordPtr:
    case TypeKind::String:
    case TypeKind::Text: return true;
    case TypeKind::Optional: return type.inner->kind == TypeKind::String || FieldConverts(type.inner->kind);
    default: return FieldConverts(type.kind);
  }
}

void ParseField_Basic(const TypeOps& type, void* p, dom::element v, XJsonActivator* activator) {
  JsonKind json = KindOf(v);
  if (json == JsonKind::Null) {
    StoreZero(type, p);
    return;
  }
  // A value of another type than the field's is left unread below (a text
  // given a number, a record given a list, a number given an object): noted,
  // so that what reads an answer can tell it was not read whole.
  const bool record = type.kind == TypeKind::Record || type.kind == TypeKind::RecordPtr;
  if (record != (json == JsonKind::Object) ||
      ((type.kind == TypeKind::String || type.kind == TypeKind::Text) && json != JsonKind::String) ||
      (type.kind == TypeKind::Optional && type.inner->kind == TypeKind::String && json != JsonKind::String)) {
    if (FieldReads(type)) NoteNotTaken();
  }
  if (json == JsonKind::Object) {
    if (type.kind == TypeKind::Record) {
      ParseRecord(*type.as_object(p), dom::object(v), activator);
    } else if (type.kind == TypeKind::RecordPtr) {
      XObject* current = type.ptr_get(p);
      if (!current) {
        auto made = Make(type.record(), &v, activator, nullptr);
        if (!made) return;
        current = StorePointer(type, p, std::move(made));
      }
      ParseRecord(*current, dom::object(v), activator);
    }
    return;  // an object for a value field leaves it unchanged
  }
  if (type.kind == TypeKind::String) {
    if (json == JsonKind::String) *static_cast<std::string*>(p) = StringOf(v);
    return;  // a number for a text field leaves it unchanged
  }
  if (type.kind == TypeKind::Text) {
    if (json == JsonKind::String) type.text_assign(p, StringOf(v));
    return;
  }
  if (FieldConverts(type.kind)) {
    const Quick q = QuickConvert(type.kind, v, json);
    if (q.ok) {
      StoreQuick(type.kind, p, q);
    } else {
      Store(type.kind, p, Convert(type.kind, v));
    }
    return;
  }
  if (type.kind == TypeKind::Optional) {
    const TypeOps& inner = *type.inner;
    bool text = inner.kind == TypeKind::String && json == JsonKind::String;
    if (!text && !FieldConverts(inner.kind)) return;
    Converted c = Convert(inner.kind, v);
    void* value = type.has_value(p) ? const_cast<void*>(type.value(p)) : type.emplace(p);
    Store(inner.kind, value, std::move(c));
  }
  // Enumerations, bytes, the other integer widths and records given a scalar: unchanged.
}

// A list of numbers or texts read straight into its std::vector: the same
// elements and errors as the general loop below, without a call through the
// list's operations per element.
template <typename List, typename Range>
void FillScalarList(List& list, const Range& elements, size_t count) {
  using E = typename List::value_type;
  constexpr TypeKind kind = TypeOpsOf<E>().kind;
  list.reserve(list.size() + count);
  for (dom::element e : elements) {
    E value{};
    if (!StoreExact(kind, &value, e)) {
      const JsonKind json = KindOf(e);
      if (json != JsonKind::Null) {
        const Quick q = QuickConvert(kind, e, json);
        if (q.ok) {
          StoreQuick(kind, &value, q);
        } else {
          Store(kind, &value, Convert(kind, e));
        }
      }
    }
    list.push_back(std::move(value));
  }
}

template <typename List, typename Range>
bool FillIfList(const TypeOps& list, void* p, const Range& elements, size_t count) {
  if (&list != &TypeOpsOf<List>()) return false;
  FillScalarList(*static_cast<List*>(p), elements, count);
  return true;
}

template <typename E, typename Range>
bool FillIfListOf(const TypeOps& list, void* p, const Range& elements, size_t count) {
  return FillIfList<std::vector<E>>(list, p, elements, count);
}

template <typename Range>
void ParseField_List2(const TypeOps& list, void* p, const Range& elements, size_t count,
                      XJsonActivator* activator) {
  TakeListElements(count);
  // The map cells' inline pairs first: every map entity has one.
  if (FillIfList<InlineList<int32_t, 2>>(list, p, elements, count) ||
      FillIfListOf<int32_t>(list, p, elements, count) || FillIfListOf<int64_t>(list, p, elements, count) ||
      FillIfListOf<double>(list, p, elements, count) || FillIfListOf<float>(list, p, elements, count) ||
      FillIfListOf<std::string>(list, p, elements, count)) {
    return;
  }
  const TypeOps& element = *list.inner;
  const TypeKind kind = element.kind;
  // Every element of these kinds appends one value (or the read stops at an
  // error), so the list ends up at least this long: no room is taken that the
  // input does not fill.
  if (IsClassKind(kind) || ElementConverts(kind)) list.reserve(p, list.size(p) + count);
  if (IsClassKind(kind)) {
    // How the activator picks the class of these objects by a type text,
    // asked once per list rather than once per element.
    const ClassByText* byText =
        kind == TypeKind::RecordPtr && activator ? activator->ClassByTextOf(element.record()) : nullptr;
    // The elements' declared class, which a picked class is checked against, once per list.
    const RecordInfo* declared = byText ? &element.record() : nullptr;
    for (dom::element e : elements) {
      // An object, as nearly every element of a record list is, by one look at its tape word.
      const JsonKind json = e.type() == dom::element_type::OBJECT ? JsonKind::Object : KindOf(e);
      // An element that is no object of a record list (a made-up record or a
      // null stands in for it), no array of a list of lists: not read.
      if (json != JsonKind::Null && kind != TypeKind::Map &&
          json != (kind == TypeKind::List ? JsonKind::Array : JsonKind::Object)) {
        NoteNotTaken();
      }
      if (kind == TypeKind::RecordPtr) {
        ListElementMade made = MakeListElement(element, declared, e, json, byText, activator);
        void* slot = list.emplace_back(p);
        XObject* object = made.object ? StorePointer(element, slot, std::move(made.object)) : nullptr;
        if (object && json == JsonKind::Object &&
            !ParseRecord(*object, dom::object(e), nullptr, made.chosenBy ? &made.chosenValue : nullptr,
                         made.chosenField)) {
          RemakeListElement(list, p, element, e, *byText, activator);
        }
      } else {
        void* slot = list.emplace_back(p);
        if (kind == TypeKind::Record && json == JsonKind::Object) {
          ParseRecord(*element.as_object(slot), dom::object(e), nullptr);
        } else if (kind == TypeKind::List && json == JsonKind::Array) {
          const dom::array inner(e);
          ParseField_List2(element, slot, inner, inner.size(), nullptr);
        }
      }
    }
    return;
  }
  for (dom::element e : elements) {
    JsonKind json = KindOf(e);
    if (json == JsonKind::Null) {
      // Zero for the number and boolean kinds, the empty text for text, nothing else.
      if (ElementConverts(kind)) list.emplace_back(p);
      continue;
    }
    if (!ElementConverts(kind)) continue;
    const Quick q = QuickConvert(kind, e, json);
    if (q.ok) {
      StoreQuick(kind, list.emplace_back(p), q);
      continue;
    }
    Converted c = Convert(kind, e);
    Store(kind, list.emplace_back(p), std::move(c));
  }
}

void ParseField_List(const TypeOps& list, void* p, dom::element v, XJsonActivator* activator) {
  // An array, as nearly every list comes, by one look at its tape word.
  if (v.type() == dom::element_type::ARRAY) {
    const dom::array elements(v);
    ParseField_List2(list, p, elements, elements.size(), activator);
    return;
  }
  switch (KindOf(v)) {
    case JsonKind::Null: list.reset(p); break;
    case JsonKind::Array: {
      const dom::array elements(v);
      ParseField_List2(list, p, elements, elements.size(), activator);
      break;
    }
    case JsonKind::Object: {
      std::vector<dom::element> values;
      ForEachMember(dom::object(v), [&](std::string_view, dom::element value) { values.push_back(value); });
      ParseField_List2(list, p, values, values.size(), activator);
      break;
    }
    default: NoteNotTaken(); break;  // anything else leaves the list as it is
  }
}

// A map cell (an inline pair of numbers) from an array of at most two
// integers in range, as every cell comes: appended as the general list fill
// appends them, without its call and its look for the list's class. False,
// with nothing stored, for anything else, which the general fill reads.
[[gnu::always_inline]] inline bool FillCellPair(void* p, dom::element v) {
  using Cell = InlineList<int32_t, 2>;
  if (v.type() != dom::element_type::ARRAY) return false;
  int32_t values[2];
  size_t n = 0;
  for (dom::element e : dom::array(v)) {
    if (n == 2 || e.type() != dom::element_type::INT64) return false;
    const int64_t x = e.get_int64().value_unsafe();
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) return false;
    values[n++] = static_cast<int32_t>(x);
  }
  Cell& cell = *static_cast<Cell*>(p);
  cell.reserve(cell.size() + n);
  for (size_t k = 0; k < n; ++k) cell.push_back(values[k]);
  return true;
}

// ForEachMember without its list in the common case: an object of up to 16
// members with no key repeated is visited in document order from the tape.
template <typename Visit>
void ForEachDistinctMember(dom::object object, Visit&& visit) {
  constexpr size_t kSmall = 16;
  std::string_view keys[kSmall];
  size_t count = 0;
  for (auto member : object) {
    bool repeated = count == kSmall;
    for (size_t j = 0; j < count && !repeated; ++j) repeated = keys[j] == member.key;
    if (repeated) {
      ForEachMember(object, visit);
      return;
    }
    keys[count++] = member.key;
  }
  for (auto member : object) visit(member.key, member.value);
}

void ParseField_Dictionary(std::string_view field, const TypeOps& map, void* p, dom::element v,
                          XJsonActivator* activator) {
  // Only dictionaries with text keys are read: a null or an object leaves
  // another unchanged.
  const bool textKeys = map.key->kind == TypeKind::String;
  switch (KindOf(v)) {
    case JsonKind::Null:
      if (textKeys) map.reset(p);
      return;
    case JsonKind::Array:
      // An empty dictionary as some servers write one.
      if (dom::array(v).size() == 0) return;
      break;
    case JsonKind::Object: {
      if (!textKeys) return;
      const TypeOps& value_type = *map.inner;
      const TypeKind kind = value_type.kind;
      if (!IsClassKind(kind) && !ElementConverts(kind)) return;
      const dom::object members(v);
      TakeListElements(members.size());
      ForEachDistinctMember(members, [&](std::string_view key, dom::element e) {
        if (map.contains(p, key)) throw MapError("An item with the same key has already been added.");
        bool inserted = false;
        JsonKind json = KindOf(e);
        // A record's value that is no object: a null or a made-up record stands in for it.
        if ((kind == TypeKind::RecordPtr || kind == TypeKind::Record) && json != JsonKind::Object &&
            json != JsonKind::Null) {
          NoteNotTaken();
        }
        if (kind == TypeKind::RecordPtr) {
          std::shared_ptr<XObject> made;
          if (json == JsonKind::Object) {
            std::string key_text(key);
            made = Make(value_type.record(), &e, activator, &key_text);
          }
          void* slot = map.try_emplace(p, key, &inserted);
          XObject* object = made ? StorePointer(value_type, slot, std::move(made)) : nullptr;
          if (object) ParseRecord(*object, dom::object(e), nullptr);
        } else if (IsClassKind(kind)) {
          void* slot = map.try_emplace(p, key, &inserted);
          if (kind == TypeKind::Record && json == JsonKind::Object) {
            ParseRecord(*value_type.as_object(slot), dom::object(e), nullptr);
          }
        } else {
          const Quick q = QuickConvert(kind, e, json);
          if (q.ok) {
            StoreQuick(kind, map.try_emplace(p, key, &inserted), q);
          } else {
            Converted c = Convert(kind, e);
            Store(kind, map.try_emplace(p, key, &inserted), std::move(c));
          }
        }
      });
      return;
    }
    default: break;
  }
  if (textKeys) NoteNotTaken();
  Debug::LogErrorFormat("Parse Type Error!. json {0} is not dic", field);
}

// How far down a chain of pointer fields an answer's absent records are marked.
constexpr int kAbsentDepth = 8;

thread_local AbsentMarking::State* t_absentMarking = nullptr;

thread_local uint64_t t_fillsEnded = 0;

// Counts a fill that stopped at an error.
void NoteFillEnded() { ++t_fillsEnded; }

// The depth at which `obj`'s fill marks what its JSON leaves out, or -1 when
// it marks nothing: the marking's root, or the record of the pointer field
// the chain fills next.
int AbsentDepthOf(const XObject& obj) {
  AbsentMarking::State* state = t_absentMarking;
  if (!state || !state->out) return -1;
  if (state->root == &obj) {
    state->root = nullptr;
    return 0;
  }
  if (!state->slot || state->slotType->ptr_get(state->slot) != &obj) return -1;
  state->slot = nullptr;
  return state->slotDepth <= kAbsentDepth ? state->slotDepth : -1;
}

// Marks the records under the pointer fields of `record` (at `depth`) that
// `json` (null: a record the answer left out) has no member for, and
// everything under them. Used for what a fill did not reach.
void MarkAbsentUnder(const XObject& record, const dom::object* json, int depth, AbsentRecords& out) {
  if (depth > kAbsentDepth) return;
  for (const FieldInfo& field : record.GetRecordInfo().Fields()) {
    if (field.Type().kind != TypeKind::RecordPtr) continue;
    const XObject* held = field.Type().ptr_get(field.Get(record));
    if (!held) continue;
    bool found = false;
    dom::element member;
    if (json) {
      for (auto m : *json) {
        if (SameName(m.key, field.Name())) {
          member = m.value;  // the last of a repeated key counts
          found = true;
        }
      }
    }
    if (!found) {
      out.records.push_back(dynamic_cast<const void*>(held));
      MarkAbsentUnder(*held, nullptr, depth + 1, out);
    } else if (member.is_object()) {
      const dom::object inner(member);
      MarkAbsentUnder(*held, &inner, depth + 1, out);
    }
  }
}

// Records of up to this many fields keep a key plan.
constexpr size_t kInlineFields = 32;
constexpr uint8_t kNoField = 0xff;

// The fields that the members of the last object of a record class named,
// in document order: the server writes the objects of one kind with the
// same keys in the same order, which is often not the class's field order
// (a base's fields come first in the class, the type key first in the
// text), so the next object's members out of field order are found without
// a look-up by name. Plain data, so that each thread's table starts zeroed.
struct KeyPlan {
  const RecordInfo* info;
  const FieldEntry* table;  // the class's field table, kept with its plan
  bool unique;  // no two of the class's fields share a wire name: else the plan is not used
  uint8_t members;
  uint8_t field[kInlineFields];  // kNoField: the member named no field
  // Every member named a field of its own, each at a fixed distance in the
  // object: an object with these members is filled in `order` (the places of
  // the members to fill, by their fields' order; a field marked to be left
  // alone is never filled, so it is not there) without its fields' bits.
  bool simple;
  uint8_t fills;
  uint8_t order[kInlineFields];
  const FieldEntry* entry[kInlineFields];  // each member's field, for a simple plan
};

// Notes whether the plan's members each name a field of their own, and the
// order of the fields to fill.
void SortPlan(KeyPlan& plan) {
  uint64_t seen = 0;
  plan.simple = false;
  size_t fills = 0;
  for (size_t k = 0; k < plan.members; ++k) {
    const uint8_t f = plan.field[k];
    if (f == kNoField || ((seen >> f) & 1) != 0 || !plan.table[f].by_offset) return;
    seen |= uint64_t{1} << f;
    plan.entry[k] = &plan.table[f];
    if (plan.table[f].options & kNullCollection) continue;
    // Insertion by field: the members are few, and a plan changes rarely.
    size_t at = fills++;
    while (at > 0 && plan.field[plan.order[at - 1]] > f) {
      plan.order[at] = plan.order[at - 1];
      --at;
    }
    plan.order[at] = static_cast<uint8_t>(k);
  }
  plan.fills = static_cast<uint8_t>(fills);
  plan.simple = true;
}

bool UniqueWireNames(const RecordInfo& info) {
  const auto& all = info.Fields();
  for (size_t i = 0; i < all.size(); ++i) {
    if (info.FieldIndex(all[i].Name()) != static_cast<int>(i)) return false;
  }
  return true;
}

// Each thread's plans in a small open table keyed by the class: a class
// finds its entry within a few probes of its home slot, where a newcomer
// takes a free entry or, the probes all taken, the home slot (the class put
// out loses only its plan). An entry answered for another class is taken
// over by the caller: `info` tells whose it is.
KeyPlan& KeyPlanOf(const RecordInfo& info) {
  constexpr size_t kSlotBits = 8;
  constexpr size_t kProbes = 4;
  thread_local KeyPlan plans[size_t{1} << kSlotBits];
  const size_t home =
      static_cast<size_t>((reinterpret_cast<uintptr_t>(&info) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  for (size_t i = 0; i < kProbes; ++i) {
    KeyPlan& plan = plans[(home + i) & ((size_t{1} << kSlotBits) - 1)];
    if (plan.info == &info || plan.info == nullptr) return plan;
  }
  return plans[home];
}

// Names `field` as the one whose value was not taken, unless a field inside
// it (a record's, a list element's) named the last one already.
[[gnu::noinline]] void NameNotTaken(const FieldEntry& field) {
  if (t_notTakenNamedAt == t_valuesNotTaken) return;
  t_notTakenField = field.name;
  t_notTakenNamedAt = t_valuesNotTaken;
}

// The general fill of a field: a list, a map, a record, or a value not of its
// field's own type. A value it leaves unread is named by its field.
[[gnu::noinline]] void FillFieldInGeneral(const FieldEntry& field, void* p, dom::element v,
                                          XJsonActivator* activator) {
  const uint64_t before = t_valuesNotTaken;
  switch (field.kind) {
    case TypeKind::List: ParseField_List(*field.type, p, v, activator); break;
    case TypeKind::Map: ParseField_Dictionary(field.name, *field.type, p, v, activator); break;
    default: ParseField_Basic(*field.type, p, v, activator); break;
  }
  if (t_valuesNotTaken != before) NameNotTaken(field);
}

// A field's value stored as both fills store it: a list (a map cell's pair
// without the general list fill), a map, a record, or a value stored exactly
// when it has the field's own type and converted otherwise. The common kinds
// are cases of their own, so each compiles to its own exact store alone.
[[gnu::always_inline]] inline void FillField(const FieldEntry& field, void* p, dom::element v,
                                             XJsonActivator* activator) {
  switch (field.kind) {
    case TypeKind::List:
      if (field.type == &TypeOpsOf<InlineList<int32_t, 2>>() && FillCellPair(p, v)) break;
      FillFieldInGeneral(field, p, v, activator);
      break;
    case TypeKind::Map:
    case TypeKind::RecordPtr: FillFieldInGeneral(field, p, v, activator); break;
    case TypeKind::Int32:
      if (!StoreExact(TypeKind::Int32, p, v)) FillFieldInGeneral(field, p, v, activator);
      break;
    case TypeKind::Int64:
      if (!StoreExact(TypeKind::Int64, p, v)) FillFieldInGeneral(field, p, v, activator);
      break;
    case TypeKind::String:
      if (!StoreExact(TypeKind::String, p, v)) FillFieldInGeneral(field, p, v, activator);
      break;
    case TypeKind::Double:
      if (!StoreExact(TypeKind::Double, p, v)) FillFieldInGeneral(field, p, v, activator);
      break;
    case TypeKind::Bool:
      if (!StoreExact(TypeKind::Bool, p, v)) FillFieldInGeneral(field, p, v, activator);
      break;
    default:
      if (!StoreExact(field.kind, p, v)) FillFieldInGeneral(field, p, v, activator);
      break;
  }
}

// How a fill by the plan ended.
enum class PlanFill { Done, NotChosen, Missed };

// The fill of an object whose members are, one by one, those of its class's
// plan (a simple one, see KeyPlan): the members' names are confirmed first,
// so a miss (Missed) has stored nothing and the general pass reads the
// object as it would have; then the fields are filled in declared order,
// as the general pass fills them, with the same stores and error line.
// NotChosen: the class's key does not hold the value it was picked by.
[[gnu::noinline]] PlanFill FillFromPlan(XObject& obj, dom::object json, const KeyPlan& plan,
                                        XJsonActivator* activator, const dom::element* chosenBy,
                                        int chosenField) {
  const size_t n = plan.members;
  // Raw storage, as the general pass's slots: each is placed before it is read.
  alignas(dom::element) unsigned char storage[kInlineFields * sizeof(dom::element)];
  dom::element* values = reinterpret_cast<dom::element*>(storage);
  // The object's member count is on its tape word (up to far more than a
  // plan holds), so the walk needs no end of its own.
  if (json.size() != n) return PlanFill::Missed;
  auto it = json.begin();
  for (size_t k = 0; k < n; ++k, ++it) {
    if (!SameName(plan.entry[k]->name, it.key())) return PlanFill::Missed;
    new (&values[k]) dom::element(it.value());  // trivially copyable: no destructor to run
  }
  if (chosenBy) {
    // The same value is the same place in the same document (see ParseRecord).
    size_t at = 0;
    while (at < n && plan.field[at] != chosenField) ++at;
    if (at == n || std::memcmp(&values[at], chosenBy, sizeof(dom::element)) != 0) return PlanFill::NotChosen;
  }
  // The fill order is taken out of the plan before any field is filled: a
  // nested record's own fill can take this table entry over (its class
  // landed on the same slot with the probes all taken), and the entries it
  // writes are another class's fields, whose distances lie outside this
  // object.
  const size_t fills = plan.fills;
  uint8_t fillMember[kInlineFields];
  const FieldEntry* fillEntry[kInlineFields];
  for (size_t j = 0; j < fills; ++j) {
    fillMember[j] = plan.order[j];
    fillEntry[j] = plan.entry[fillMember[j]];
  }
  const FieldEntry* current = nullptr;
  try {
    for (size_t j = 0; j < fills; ++j) {
      const size_t m = fillMember[j];
      const FieldEntry& field = *fillEntry[j];
      current = &field;
      void* p = reinterpret_cast<char*>(&obj) + field.offset;  // a simple plan's fields are all by distance
      FillField(field, p, values[m], activator);
    }
  } catch (const std::exception& ex) {
    NoteFillEnded();
    Debug::LogErrorFormat("XJsonUtil.Parse. Exception. {0}. {1} {2}", obj.GetRecordInfo().FullName(),
                          current ? current->name : std::string_view(), ex.what());
  }
  return PlanFill::Done;
}

}  // namespace

uint64_t FillsEnded() { return t_fillsEnded; }

uint64_t ValuesNotTaken() { return t_valuesNotTaken; }

ListElementBudget::ListElementBudget() {
  if (t_openReads++ == 0) {
    t_listElements = 0;
    t_listBoundPassed = false;
  }
}

ListElementBudget::~ListElementBudget() { --t_openReads; }

bool ListElementBudget::Take(size_t count) { return CountElements(count); }

bool ListElementBudget::Passed() const { return t_listBoundPassed; }

std::string_view NotTakenField() { return t_notTakenField; }

AbsentMarking::AbsentMarking(AbsentRecords* out, const XObject* root) {
  state_.out = out;
  state_.root = root;
  state_.outer = t_absentMarking;
  t_absentMarking = &state_;
}

AbsentMarking::~AbsentMarking() { t_absentMarking = state_.outer; }

bool AbsentMarking::Active() noexcept { return t_absentMarking != nullptr; }

namespace {

// The fill of ParseRecord by its general pass (any object of any record).
[[gnu::noinline]] bool ParseRecordByPass(XObject& obj, dom::object json, XJsonActivator* activator,
                                         const dom::element* chosenBy, int chosenField, const RecordInfo& info,
                                         size_t count, int absentDepth, KeyPlan* plan) {
  const FieldEntry* fields;
  if (plan && plan->info == &info) {
    fields = plan->table;
  } else {
    fields = FieldTableOf(info, obj);
    if (plan) {
      plan->info = &info;
      plan->table = fields;
      plan->members = 0;
      plan->simple = false;
      plan->unique = UniqueWireNames(info);
    }
  }

  // The JSON member for each field (the last one when a key repeats), found in
  // one pass over the members; then the fields are filled in declared order.
  // The slots are raw storage: an element is placed only where a member was
  // found and read only there, so no record pays for clearing all of them.
  // Which fields were found is kept as bits for a class of up to 64 fields,
  // and in a list of flags only for a larger one.
  constexpr size_t kInline = 32;
  alignas(dom::element) unsigned char inline_storage[kInline * sizeof(dom::element)];
  std::vector<dom::element> heap_slots;
  std::unique_ptr<bool[]> heap_present;
  dom::element* slots = reinterpret_cast<dom::element*>(inline_storage);
  const bool byBits = count <= 64;
  bool* present = nullptr;
  if (count > kInline) {
    heap_slots.resize(count);
    slots = heap_slots.data();
  }
  if (!byBits) {
    heap_present.reset(new bool[count]());
    present = heap_present.get();
  }
  bool any = false;
  // The objects of one class mostly come with the keys of the last one, in
  // its order: the field the member at that place named in the last object
  // of the class (its key plan) is tried first, then the field after the
  // last match (members mostly come in field order), and only then is the
  // member looked up by name. In a class whose wire names are
  // unique the one field of a name is found whichever is tried first, so
  // the plan changes nothing that is found; a class that repeats a wire name
  // keeps none. Records whose answers are marked keep to the plain pass.
  if (plan && !plan->unique) plan = nullptr;
  const size_t planned = plan ? plan->members : 0;
  uint8_t member_field[kInlineFields];  // each member's field in document order, for the next plan
  // The fields found, as bits, for a class of up to 64 fields: the fill
  // visits those alone, in declared order, instead of every field. (In a
  // larger class the bits are not read.)
  uint64_t presentBits = 0;
  size_t members = 0;
  size_t next = 0;
  auto it = json.begin();
  const auto end = json.end();
  if (plan) {
    // The members that come as the plan has them, in a loop of their own:
    // one compare each, and nothing to note for the next plan while every
    // member follows this one. (A class with a plan has at most 32 fields,
    // so its found fields are bits.)
    uint64_t bits = 0;
    while (members < planned && it != end) {
      const uint8_t f = plan->field[members];
      if (f == kNoField || !SameName(fields[f].name, it.key())) break;
      new (&slots[f]) dom::element(it.value());  // trivially copyable: no destructor to run
      bits |= uint64_t{1} << f;
      next = size_t{f} + 1;
      ++members;
      ++it;
    }
    presentBits = bits;
    any = members > 0;
  }
  // Every member as the plan has it: the plan stays as it is.
  const bool planKept = plan && members == planned && it == end;
  // Otherwise the members so far named what the plan says (the whole array
  // in two moves; what the pass below does not overwrite is never read).
  if (plan && !planKept) std::memcpy(member_field, plan->field, kInlineFields);
  for (; it != end; ++it) {
    const auto member = *it;
    int index;
    if (members < planned && plan->field[members] != kNoField &&
        SameName(fields[plan->field[members]].name, member.key)) {
      index = plan->field[members];
    } else if (next < count && SameName(fields[next].name, member.key)) {
      index = static_cast<int>(next);
    } else {
      index = info.FieldIndex(member.key);
    }
    if (members < kInlineFields) member_field[members] = index < 0 ? kNoField : static_cast<uint8_t>(index);
    ++members;
    if (index < 0) continue;
    next = static_cast<size_t>(index) + 1;
    new (&slots[index]) dom::element(member.value);  // trivially copyable: no destructor to run
    if (byBits) {
      presentBits |= uint64_t{1} << index;
    } else {
      present[index] = true;
    }
    any = true;
  }
  const uint64_t foundBits = presentBits;
  auto found = [&](size_t f) { return byBits ? ((foundBits >> f) & 1) != 0 : present[f]; };
  if (plan && !planKept && members <= kInlineFields) {
    plan->members = static_cast<uint8_t>(members);
    // The whole array in two moves rather than a call for its used part;
    // the entries past `members` are never read.
    std::memcpy(plan->field, member_field, kInlineFields);
    SortPlan(*plan);
  }
  if (chosenBy) {
    // The same value is the same place in the same document: an element is
    // that pair and nothing else, so its bytes tell.
    static_assert(std::is_trivially_copyable_v<dom::element> && sizeof(dom::element) == 2 * sizeof(void*));
    const size_t f = static_cast<size_t>(chosenField);
    if (f >= count || !found(f) || std::memcmp(&slots[f], chosenBy, sizeof(dom::element)) != 0) return false;
  }
  // The pointer fields whose record the fill itself marked (its own fill
  // ran in the chain); the rest are marked after the fill.
  // Cleared only where the fill marks: nothing reads it otherwise.
  bool inline_chained[kInline];
  std::unique_ptr<bool[]> heap_chained;
  bool* chained = inline_chained;
  if (absentDepth >= 0) {
    if (count > kInline) {
      heap_chained.reset(new bool[count]());
      chained = heap_chained.get();
    } else {
      std::memset(inline_chained, 0, sizeof inline_chained);
    }
  }
  AbsentMarking::State* marking = absentDepth >= 0 ? t_absentMarking : nullptr;

  const FieldEntry* current = nullptr;  // the field being filled, for the error line
  if (any) {
    try {
      for (size_t at = 0;;) {
        size_t i;
        if (byBits) {
          if (presentBits == 0) break;
          i = static_cast<size_t>(__builtin_ctzll(presentBits));
          presentBits &= presentBits - 1;
        } else {
          while (at < count && !present[at]) ++at;
          if (at == count) break;
          i = at++;
        }
        const FieldEntry& field = fields[i];
        current = &field;
        if (field.options & kNullCollection) continue;
        void* p = field.In(obj);
        if (field.kind == TypeKind::RecordPtr && marking && slots[i].is_object()) {
          marking->slot = p;
          marking->slotType = field.type;
          marking->slotDepth = absentDepth + 1;
          ParseField_Basic(*field.type, p, slots[i], activator);
          marking->slot = nullptr;
          chained[i] = true;
          continue;
        }
        FillField(field, p, slots[i], activator);
      }
    } catch (const std::exception& ex) {
      if (marking) marking->slot = nullptr;
      NoteFillEnded();
      Debug::LogErrorFormat("XJsonUtil.Parse. Exception. {0}. {1} {2}", info.FullName(),
                            current ? current->name : std::string_view(), ex.what());
    }
  }
  if (!marking) return true;
  for (size_t i = 0; i < count; ++i) {
    const FieldEntry& field = fields[i];
    if (field.kind != TypeKind::RecordPtr || chained[i]) continue;
    const XObject* held = field.type->ptr_get(field.In(obj));
    if (!held) continue;
    if (!found(i)) {
      marking->out->records.push_back(dynamic_cast<const void*>(held));
      MarkAbsentUnder(*held, nullptr, absentDepth + 1, *marking->out);
    } else if (slots[i].is_object()) {
      // A member the fill did not reach (it stopped at an error).
      const dom::object inner(slots[i]);
      MarkAbsentUnder(*held, &inner, absentDepth + 1, *marking->out);
    }
  }
  return true;
}

}  // namespace

bool ParseRecord(XObject& obj, dom::object json, XJsonActivator* activator, const dom::element* chosenBy,
                 int chosenField) {
  const RecordInfo& info = obj.GetRecordInfo();
  const size_t count = info.Fields().size();
  if (count == 0) return true;
  // An answer's records are marked where the fill finds their members
  // missing, so that the answer is read once.
  const int absentDepth = AbsentDepthOf(obj);
  KeyPlan* plan = absentDepth < 0 && count <= kInlineFields ? &KeyPlanOf(info) : nullptr;
  // The steady case: the object names the members of the last one of its
  // class, in its order (a plan is simple only for a class whose wire names
  // are unique).
  if (plan && plan->info == &info && plan->simple) {
    switch (FillFromPlan(obj, json, *plan, activator, chosenBy, chosenField)) {
      case PlanFill::Done: return true;
      case PlanFill::NotChosen: return false;
      case PlanFill::Missed: break;
    }
  }
  return ParseRecordByPass(obj, json, activator, chosenBy, chosenField, info, count, absentDepth, plan);
}

}  // namespace detail
}  // namespace Zov::X
