#pragma once
// The number-token rules of the JSON facade's reading, shared by the facade
// (json_value.cpp) and the table loader's one-pass reader, so that both read
// one number text the same way.
#include <string_view>

namespace Zov::X::detail {

inline bool IsJsonDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `token` is one well-formed JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
inline bool IsJsonNumber(std::string_view token) {
  size_t i = 0;
  const size_t n = token.size();
  if (i < n && token[i] == '-') ++i;
  if (i >= n) return false;
  if (token[i] == '0') {
    ++i;
  } else if (IsJsonDigit(token[i])) {
    while (i < n && IsJsonDigit(token[i])) ++i;
  } else {
    return false;
  }
  if (i < n && token[i] == '.') {
    ++i;
    if (i >= n || !IsJsonDigit(token[i])) return false;
    while (i < n && IsJsonDigit(token[i])) ++i;
  }
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    if (i >= n || !IsJsonDigit(token[i])) return false;
    while (i < n && IsJsonDigit(token[i])) ++i;
  }
  return i == n;
}

// Whether the digits (an optional '-' then only digits) fit a signed 64-bit
// integer; an empty text is malformed, which the parser reports, and reads true.
inline bool FitsInt64(std::string_view token) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::string_view digits = negative ? token.substr(1) : token;
  // 9223372036854775807 / 9223372036854775808 for the negative side.
  constexpr std::string_view kMax = "9223372036854775807";
  constexpr std::string_view kMin = "9223372036854775808";
  const std::string_view limit = negative ? kMin : kMax;
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return digits <= limit;
}

}  // namespace Zov::X::detail
