/*
 * Turns decimal text into bounded integers and formats short pieces of text. Both public parsers
 * pass their type's limits to ParseBounded, and a failure comes back as an empty optional that
 * does not say why. The formatting helpers are separate from the parsing, and nothing here keeps
 * state between calls.
 */
#include "data/records/record_text.h"

#include <limits>

namespace Zov::Data::Source::Packet {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::optional<int64_t> ParseBounded(std::string_view text, int64_t lo, int64_t hi) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b == e) return std::nullopt;
  bool negative = false;
  if (text[b] == '+' || text[b] == '-') {
    negative = text[b] == '-';
    ++b;
  }
  // A lone sign such as "-" leaves no digits and is refused.
  if (b == e) return std::nullopt;
  // Accumulate toward the negative side, which holds one more value.
  int64_t value = 0;
  for (size_t i = b; i < e; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    int digit = c - '0';
    // Tested before multiplying, because signed overflow is undefined. At -922337203685477580 the
    // digit 8 still fits and lands on the minimum; for 9 the limit becomes -922337203685477579, so
    // the text is refused.
    if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (!negative) {
    // The minimum has no positive counterpart, so "9223372036854775808" without a minus stops
    // here.
    if (value == std::numeric_limits<int64_t>::min()) return std::nullopt;
    value = -value;
  }
  if (value < lo || value > hi) return std::nullopt;
  return value;
}
}  // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) {
  auto v = ParseBounded(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
  return ParseBounded(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

std::string TwoDigits(int64_t value) {
  bool negative = value < 0;
  std::string digits = std::to_string(value);
  // Cutting the minus from the text avoids negating the value, which would overflow for the lowest
  // int64_t.
  if (negative) digits.erase(0, 1);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string Bracketed(const std::string& text) { return text.empty() ? std::string() : "[" + text + "]"; }

}  // namespace Zov::Data::Source::Packet
