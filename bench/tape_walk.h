#pragma once
// The floor under any reader of a parsed text: every value's type and payload
// read once (a walk of the parser's tape), nothing made from them. The sum
// keeps the reads from being optimised away. WalkOnePass is the same walk
// through simdjson's one-pass (on-demand) reader, which reads the values as
// it meets them with no tape in between: the floor under a loader that fills
// rows inside the parse.
#include <simdjson.h>

#include <cstdint>
#include <string_view>

namespace ZovBench {

inline uint64_t Walk(simdjson::dom::element e) {
  switch (e.type()) {
    case simdjson::dom::element_type::ARRAY: {
      uint64_t sum = 0;
      for (simdjson::dom::element child : simdjson::dom::array(e)) sum += Walk(child);
      return sum;
    }
    case simdjson::dom::element_type::OBJECT: {
      uint64_t sum = 0;
      for (auto member : simdjson::dom::object(e)) sum += member.key.size() + Walk(member.value);
      return sum;
    }
    case simdjson::dom::element_type::INT64: return static_cast<uint64_t>(int64_t(e.get_int64()));
    case simdjson::dom::element_type::UINT64: return uint64_t(e.get_uint64());
    case simdjson::dom::element_type::DOUBLE: return static_cast<uint64_t>(double(e.get_double()));
    case simdjson::dom::element_type::STRING: return std::string_view(e.get_string()).size();
    case simdjson::dom::element_type::BOOL: return bool(e.get_bool()) ? 1 : 0;
    case simdjson::dom::element_type::NULL_VALUE: return 0;
  }
  return 0;
}

uint64_t WalkOnePass(simdjson::ondemand::value v);

// A scalar read by the one-pass reader (strings unescaped, numbers
// converted); arrays and objects are walked by WalkOnePass. Inline, so the
// loop over a table's members reads its values without a call, as a loader
// filling rows inside the parse would.
inline uint64_t WalkOnePassValue(simdjson::ondemand::value v) {
  namespace od = simdjson::ondemand;
  od::json_type type;
  if (v.type().get(type)) return 0;
  switch (type) {
    case od::json_type::number: {
      od::number number;
      if (v.get_number().get(number)) return 0;
      switch (number.get_number_type()) {
        case od::number_type::signed_integer: return static_cast<uint64_t>(number.get_int64());
        case od::number_type::unsigned_integer: return number.get_uint64();
        case od::number_type::floating_point_number: return static_cast<uint64_t>(number.get_double());
      }
      return 0;
    }
    case od::json_type::string: {
      std::string_view text;
      return v.get_string().get(text) ? 0 : text.size();
    }
    case od::json_type::boolean: {
      bool b = false;
      return v.get_bool().get(b) ? 0 : (b ? 1 : 0);
    }
    case od::json_type::null: {
      bool null = false;
      return v.is_null().get(null) || !null ? 1 : 0;
    }
    case od::json_type::array:
    case od::json_type::object: return WalkOnePass(v);
  }
  return 0;
}

// Every value read once by the one-pass reader: keys unescaped, strings
// unescaped, numbers converted, nested values walked. An error stops the walk
// of that value (the texts walked are well formed).
inline uint64_t WalkOnePass(simdjson::ondemand::value v) {
  namespace od = simdjson::ondemand;
  od::json_type type;
  if (v.type().get(type)) return 0;
  uint64_t sum = 0;
  if (type == od::json_type::array) {
    od::array array;
    if (v.get_array().get(array)) return 0;
    for (auto child : array) {
      od::value element;
      if (child.get(element)) return sum;
      sum += WalkOnePassValue(element);
    }
    return sum;
  }
  if (type == od::json_type::object) {
    od::object object;
    if (v.get_object().get(object)) return 0;
    for (auto member : object) {
      std::string_view key;
      od::value value;
      if (member.unescaped_key().get(key) || member.value().get(value)) return sum;
      sum += key.size() + WalkOnePassValue(value);
    }
    return sum;
  }
  return WalkOnePassValue(v);
}

// A table text (an array of row objects) walked by the one-pass reader, the
// rows and their members in the loop itself.
inline uint64_t WalkOnePassRows(simdjson::ondemand::document& document) {
  namespace od = simdjson::ondemand;
  od::array rows;
  if (document.get_array().get(rows)) return 0;
  uint64_t sum = 0;
  for (auto element : rows) {
    od::object object;
    if (element.get_object().get(object)) return sum;
    for (auto member : object) {
      std::string_view key;
      od::value value;
      if (member.unescaped_key().get(key) || member.value().get(value)) return sum;
      sum += key.size() + WalkOnePassValue(value);
    }
  }
  return sum;
}

}  // namespace ZovBench
