/*
 * Makes doubles whole with the math library, then narrows them through HoldWhole, which settles
 * NaN and out-of-range values before the cast. The 64-bit arithmetic detects overflow with
 * compiler built-ins and picks the end of the range from the operands' signs.
 */
#include "core/number/number.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Zov::Number {
namespace {

// A whole double held to the range of T. 2^31 and 2^63 are exact as doubles,
// so the comparisons with them are exact; the lowest values are exact too.
template <typename T>
T HoldWhole(double whole) {
  // Derived from min because 2^63 - 1 has no exact double; negating after the conversion avoids
  // integer overflow.
  constexpr double kAbove = -static_cast<double>(std::numeric_limits<T>::min());  // 2^31 or 2^63
  constexpr double kLowest = static_cast<double>(std::numeric_limits<T>::min());
  // NaN fails both comparisons below, so it would otherwise reach the cast, which is undefined for
  // it.
  if (std::isnan(whole)) return 0;
  if (whole >= kAbove) return std::numeric_limits<T>::max();
  if (whole <= kLowest) return std::numeric_limits<T>::min();
  return static_cast<T>(whole);
}

}  // namespace

int32_t TruncToInt32(double value) { return HoldWhole<int32_t>(std::trunc(value)); }
int64_t TruncToInt64(double value) { return HoldWhole<int64_t>(std::trunc(value)); }
int32_t FloorToInt32(double value) { return HoldWhole<int32_t>(std::floor(value)); }
int64_t FloorToInt64(double value) { return HoldWhole<int64_t>(std::floor(value)); }
int32_t CeilToInt32(double value) { return HoldWhole<int32_t>(std::ceil(value)); }
int64_t CeilToInt64(double value) { return HoldWhole<int64_t>(std::ceil(value)); }
int32_t RoundToInt32(double value) { return HoldWhole<int32_t>(std::round(value)); }
int64_t RoundToInt64(double value) { return HoldWhole<int64_t>(std::round(value)); }
// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
int32_t RoundEvenToInt32(double value) { return HoldWhole<int32_t>(std::nearbyint(value)); }
int64_t RoundEvenToInt64(double value) { return HoldWhole<int64_t>(std::nearbyint(value)); }

int64_t Add(int64_t a, int64_t b) {
  int64_t result = 0;
  if (__builtin_add_overflow(a, b, &result)) {
    // A sum overflows only when both operands share a sign, so b alone tells the direction.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return result;
}

int64_t Subtract(int64_t a, int64_t b) {
  int64_t result = 0;
  if (__builtin_sub_overflow(a, b, &result)) {
    // Overflow needs opposite signs here: 0 minus the lowest value gives the maximum.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return result;
}

int64_t Multiply(int64_t a, int64_t b) {
  int64_t result = 0;
  if (__builtin_mul_overflow(a, b, &result)) {
    // Neither factor is zero after an overflow, so differing signs mean a negative product.
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return result;
}

int64_t Sum(std::initializer_list<int64_t> values) {
  int64_t total = 0;
  // Held at every step, so order matters: {max, 1, -1} gives max - 1.
  for (const int64_t value : values) total = Add(total, value);
  return total;
}

}  // namespace Zov::Number
