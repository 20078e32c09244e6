#pragma once
// The X framework's static helpers: number texts (thousands separators, the
// short K/M/B form, prices, coin splits, the digits of digit-sprite counters),
// text-to-value parsing, build-version and address texts, collection helpers
// and the small interval timer. The helpers on scene objects belong to the
// same namespace and live beside the scene layer.
//
// Number texts follow the current culture (Engine::CultureInfo).
#include <array>
#include <random>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/x/x_build_option.h"
#include "platform/engine/enum_names.h"

namespace XUtil {

// ---- number texts ----

// The short form for labels: 1,000 and up are cut (never rounded) to one
// decimal of thousands, millions or billions, a zero decimal dropped: 1,099 ->
// "1K", 999,999 -> "999.9K", 2,560,000,000 -> "2.5B". Amounts below 1,000 and
// every negative amount are plain digits without separators.
std::string GetStrNumberWithKMB(int64_t num);
std::string GetStrNumberWithKMB(int32_t num);

// Groups of three with the culture's separator, no decimals: 1234567 -> "1,234,567"; 0 -> "0".
std::string GetStrNumberWithComma(int64_t Number);
void GetStrNumberWithComma(std::string& out_str, int32_t Number);

// "$ 4.99" (at most two decimals) for USD; "￦ 12,000" (the fraction dropped)
// for every other currency. With a prefix: "<prefix> $4.99", "<prefix> ￦12,000".
std::string PaymentPriceText(XBuildOption::ECashType cash_type, float price, std::string_view prefix = {});

// Copper = total mod 100, Silver = (total / 100) mod 100, Gold = total / 10,000,
// truncating toward zero.
void CalculateCoins(int64_t total, int64_t& Gold, int64_t& Silver, int64_t& Copper);
// {Copper, Silver, Gold}.
std::array<int32_t, 3> CalculateCoins(int32_t total);

// ---- digits of digit-sprite counters (10 stands for the thousands separator) ----

// The decimal digit at position Index (0 = units); negative numbers give negative digits.
int32_t GetNumberByIndex(int32_t Number, int32_t Index);
// Characters of the number's decimal text, a minus sign included.
int32_t GetNumberLength(int32_t Number);
// The digit, or 10 for a separator, at position Index of the grouped text, from the right.
int32_t GetNumberByIndexWithComma(int32_t Number, int32_t Index);
int32_t GetNumberLengthWithComma(int32_t Number, int32_t& CommaCount);
// The digits, units first; 0 gives {0} with bAddZero and nothing without.
void GetNumberList(std::vector<int32_t>& OutNumList, int32_t Number, bool bAddZero);
// As GetNumberList, with 10 between groups of three: 1234567 -> 7 6 5 10 4 3 2 10 1.
void GetNumberListWithComma(std::vector<int32_t>& OutNumList, int32_t Number, bool bAddZero);

// ---- text to value; bad text throws (std::invalid_argument, std::out_of_range) ----

// Decimal integer in the current culture, blanks around and a sign allowed.
int32_t ParseToInt(std::string_view text);
// An id or a parameter that travels as text (item ids of a discount list,
// shortcut parameters): a decimal integer as the invariant culture reads it,
// blanks around and one sign allowed, nothing else. None for "12x", "", "1.5"
// or a value beyond 32 bits, so a bad id is never read as another one.
std::optional<int32_t> TryParseInvariantInt(std::string_view text);
// Floating point in the invariant culture (a point for decimals).
float ParseToFloat(std::string_view text);
// "True" or "False", any letter case, blanks around.
bool ParseToBool(std::string_view text);

// The enumerator with exactly that name (Engine::EnumNames); an unknown name throws.
template <Engine::NamedEnum T>
T ParseToEnum(std::string_view text) {
  if (auto v = Engine::EnumFromName<T>(text)) return *v;
  throw std::invalid_argument("requested value '" + std::string(text) + "' was not found");
}

// `def` when T is not an enumeration; otherwise exactly as the form above (an
// unknown name still throws: the default is not a fallback).
template <typename T>
T ParseToEnum(std::string_view text, T def) {
  if constexpr (!std::is_enum_v<T>) {
    (void)text;
    return def;
  } else {
    return ParseToEnum<T>(text);
  }
}

// ---- texts of builds and addresses ----

// Every "." replaced by "_": "1.2.10" -> "1_2_10"; "" stays "".
std::string MakeUnderLineBuildVersion(std::string_view build_version);
// "<url>?nocache=<n>" with n drawn from 1 to 2,147,483,646 on the engine's
// shared random generator; "" stays "".
std::string MakeNoCacheURL(std::string_view url);

// ---- collections ----

// out_dic is cleared and receives every entry of source_dic, in its order.
template <typename Map>
void CopyDictionary(Map& out_dic, const Map& source_dic) {
  if (&out_dic == &source_dic) return;
  out_dic.clear();
  for (const auto& entry : source_dic) out_dic.insert(entry);
}

// A seed from the clock, for generators made per call.
uint64_t ClockSeed();

// Shuffles in place (Fisher-Yates from the back) with a new generator seeded from the clock.
template <typename T>
void Shuffle(std::vector<T>& _list) {
  std::mt19937_64 rng(ClockSeed());
  size_t n = _list.size();
  while (n > 1) {
    const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng);
    --n;
    std::swap(_list[k], _list[n]);
  }
}

// A new rows x cols array holding the top-left overlap with `source` (rows of
// any length); the other cells hold T's default value.
template <typename T>
std::vector<std::vector<T>> ResizeArray(const std::vector<std::vector<T>>& source, size_t rows, size_t cols) {
  std::vector<std::vector<T>> out(rows, std::vector<T>(cols));
  for (size_t r = 0; r < rows && r < source.size(); ++r) {
    for (size_t c = 0; c < cols && c < source[r].size(); ++c) out[r][c] = source[r][c];
  }
  return out;
}

// ---- interval timer ----

class XTimer {
 public:
  float cur = 0.0f;       // seconds accumulated since the last firing
  float interval = 0.0f;  // seconds between firings

  // With _force_update the next Tick (of a non-negative delta) fires at once.
  void Init(float _interval, bool _force_update);
  // True when the interval is reached; the excess is dropped, not carried over.
  bool Tick(float delta);
};

}  // namespace XUtil
