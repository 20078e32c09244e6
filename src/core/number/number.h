#pragma once
// Numbers that come from outside (server answers, tables, stored settings)
// turned into integers and combined without undefined results.
//
// - A float or double to an integer: a NaN is 0, a value beyond the target's
//   range (an infinity included) is the nearest end of the range, every other
//   value is rounded as the function's name says. A bare
//   static_cast<int>(std::floor(x)) of such a number is undefined past the
//   range (scripts/check-rounding-casts.py refuses one outside this module).
// - Sums and products in 64 bits held at the ends of the 64-bit range instead
//   of wrapping, and a 64-bit result held to the range of the record field it
//   goes into (ClampTo<int32_t>).
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Zov::Number {

// Cut toward zero.
int32_t TruncToInt32(double value);
int64_t TruncToInt64(double value);
// The largest whole number not above the value.
int32_t FloorToInt32(double value);
int64_t FloorToInt64(double value);
// The smallest whole number not below the value.
int32_t CeilToInt32(double value);
int64_t CeilToInt64(double value);
// The nearest whole number, halves away from zero (std::round).
int32_t RoundToInt32(double value);
int64_t RoundToInt64(double value);
// The nearest whole number, halves to even (the engine's Mathf.RoundToInt).
int32_t RoundEvenToInt32(double value);
int64_t RoundEvenToInt64(double value);

// a + b, a - b, a * b and the sum of a list in 64 bits, held at the ends of
// the range.
int64_t Add(int64_t a, int64_t b);
int64_t Subtract(int64_t a, int64_t b);
int64_t Multiply(int64_t a, int64_t b);
int64_t Sum(std::initializer_list<int64_t> values);

// A 64-bit result held to the range of the integer type T.
template <typename T>
constexpr T ClampTo(int64_t value) {
  static_assert(std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) <= sizeof(int64_t), "a signed integer");
  if (value > static_cast<int64_t>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (value < static_cast<int64_t>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

}  // namespace Zov::Number
