#pragma once
// The floor under any reader of a parsed text: every value's type and payload
// read once (a walk of the parser's tape), nothing made from them. The sum
// keeps the reads from being optimised away.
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

}  // namespace ZovBench
