/*
 * Formats amounts and prices, splits numbers into digits and coins, parses text and provides a
 * small interval timer. The digit functions count from the lowest digit and use 10, which no digit
 * can be, to mark a comma. Most functions depend on their arguments alone; the no-cache URL draws
 * on the random generator, and ClockSeed reads the clock.
 */
#include "core/x/x_util.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "platform/engine/number_format.h"
#include "platform/engine/random.h"

namespace XUtil {

namespace {

using Engine::CultureInfo;
namespace NumberFormat = Engine::NumberFormat;

// Subtracting 0.05 before the one-decimal rounding of "#,#.#" turns it into a
// cut: the shown decimal is never rounded up.
std::string ShortForm(int64_t num) {
  auto cut = [](int64_t n, double unit, const char* suffix) {
    // 1,999 becomes 1.999 - 0.05 = 1.949 and shows as 1.9K, where plain rounding would show 2K.
    return NumberFormat::Format(static_cast<double>(n) / unit - 0.05, "#,#.#") + suffix;
  };
  // The largest unit must be tested first. Numbers below 1,000, including all negative ones, are
  // written in full.
  if (num >= 1'000'000'000) return cut(num, 1'000'000'000.0, "B");
  if (num >= 1'000'000) return cut(num, 1'000'000.0, "M");
  if (num >= 1'000) return cut(num, 1'000.0, "K");
  return std::to_string(num);
}

// The fraction dropped; out-of-range prices saturate rather than wrap.
int32_t TruncateToInt(float price) { return Zov::Number::TruncToInt32(price); }

}  // namespace

std::string GetStrNumberWithKMB(int64_t num) { return ShortForm(num); }
std::string GetStrNumberWithKMB(int32_t num) { return ShortForm(num); }

std::string GetStrNumberWithComma(int64_t Number) {
  // The pattern "#,#" has no required digit and would give an empty text for 0.
  if (Number == 0) return "0";
  return NumberFormat::Format(Number, "#,#");
}

void GetStrNumberWithComma(std::string& out_str, int32_t Number) {
  out_str = GetStrNumberWithComma(static_cast<int64_t>(Number));
}

std::string PaymentPriceText(XBuildOption::ECashType cash_type, float price, std::string_view prefix) {
  if (cash_type == XBuildOption::ECashType::USD) {
    // Dollar prices keep up to two decimals, so 4.5 shows as "$ 4.5". With a prefix the space
    // moves in front of the sign.
    const std::string amount = NumberFormat::Format(price, "0.##");
    if (prefix.empty()) return "$ " + amount;
    return std::string(prefix) + " $" + amount;
  }
  static constexpr const char* kWon = "\xEF\xBF\xA6";  // U+FFE6 FULLWIDTH WON SIGN
  // Won prices lose their fraction before formatting: 1234.9 is shown as 1234 with grouping.
  const std::string amount = NumberFormat::Format(TruncateToInt(price), "n0");
  if (prefix.empty()) return std::string(kWon) + " " + amount;
  return std::string(prefix) + " " + kWon + amount;
}

void CalculateCoins(int64_t total, int64_t& Gold, int64_t& Silver, int64_t& Copper) {
  // A hundred of one coin make one of the next: 123456 is 56 copper, 34 silver and 12 gold. A
  // negative total gives negative or zero parts.
  Copper = total % 100;
  Silver = (total / 100) % 100;
  Gold = total / 10'000;
}

std::array<int32_t, 3> CalculateCoins(int32_t total) {
  // The order is copper, silver, gold, the reverse of the other overload's parameters.
  return {total % 100, (total / 100) % 100, total / 10'000};
}

int32_t GetNumberByIndex(int32_t Number, int32_t Index) {
  // A 32-bit number has ten digits; every position beyond them is 0.
  if (Index >= 10) return 0;
  // With Index at most 9, p ends at 1,000,000,000 or less, which still fits 32 bits; one more step
  // would overflow.
  int32_t p = 1;
  for (int32_t i = 0; i < Index; ++i) p *= 10;
  // For 9871 and index 2 this is 98 % 10 = 8. Digits of a negative number come out negative or 0.
  return (Number / p) % 10;
}

// The minus sign counts too: -45 has length 3.
int32_t GetNumberLength(int32_t Number) { return static_cast<int32_t>(std::to_string(Number).size()); }

int32_t GetNumberByIndexWithComma(int32_t Number, int32_t Index) {
  // Every fourth place from the right is a comma. In 1,234 index 3 gives 10, and index 4 becomes 4
  // - 1 = 3, the digit 1.
  if (Index % 4 == 3) return 10;
  return GetNumberByIndex(Number, Index - Index / 4);
}

int32_t GetNumberLengthWithComma(int32_t Number, int32_t& CommaCount) {
  const int32_t length = GetNumberLength(Number);
  // Subtracting 1 avoids a comma before a full leading group: 3 digits need none, 4 need one, 7
  // need two.
  CommaCount = (length - 1) / 3;
  return length + CommaCount;
}

void GetNumberList(std::vector<int32_t>& OutNumList, int32_t Number, bool bAddZero) {
  OutNumList.clear();
  if (Number == 0) {
    if (bAddZero) OutNumList.push_back(0);
    return;
  }
  while (true) {
    OutNumList.push_back(Number % 10);
    // Testing both signs ends the loop for negative numbers as well: -42 gives -2, -4. The lowest
    // digit comes first, so 907 gives 7, 0, 9.
    if (Number >= -9 && Number <= 9) break;
    Number /= 10;
  }
}

void GetNumberListWithComma(std::vector<int32_t>& OutNumList, int32_t Number, bool bAddZero) {
  OutNumList.clear();
  if (Number == 0) {
    if (bAddZero) OutNumList.push_back(0);
    return;
  }
  for (int i = 0;; ++i) {
    // The marker goes in only when another digit follows a group of three: 1234 gives 4, 3, 2, 10,
    // 1, while 123 gets no marker.
    if (i > 0 && i % 3 == 0) OutNumList.push_back(10);
    OutNumList.push_back(Number % 10);
    if (Number >= -9 && Number <= 9) break;
    Number /= 10;
  }
}

int32_t ParseToInt(std::string_view text) { return NumberFormat::ParseInt32(text); }

std::optional<int32_t> TryParseInvariantInt(std::string_view text) {
  return NumberFormat::TryParseInt32(text, CultureInfo::InvariantCulture());
}

float ParseToFloat(std::string_view text) { return NumberFormat::ParseSingle(text, CultureInfo::InvariantCulture()); }

bool ParseToBool(std::string_view text) { return NumberFormat::ParseBoolean(text); }

std::string MakeUnderLineBuildVersion(std::string_view build_version) {
  std::string out(build_version);
  for (char& c : out) {
    if (c == '.') c = '_';
  }
  return out;
}

std::string MakeNoCacheURL(std::string_view url) {
  // An empty address stays empty instead of becoming a bare query.
  if (url.empty()) return {};
  return std::string(url) + "?nocache=" + std::to_string(Engine::Random::Range(1, 2'147'483'647));
}

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void XTimer::Init(float _interval, bool _force_update) {
  interval = _interval;
  // Starting at the full interval makes the first Tick with a delta of 0 or more fire at once.
  cur = _force_update ? _interval : 0.0f;
}

bool XTimer::Tick(float delta) {
  if (cur + delta >= interval) {
    // Time beyond the interval is dropped, not carried over: with interval 1, cur 0.9 and delta
    // 0.3 it fires and restarts at 0, not 0.2. A long delta therefore fires just once.
    cur = 0.0f;
    return true;
  }
  cur += delta;
  return false;
}

}  // namespace XUtil
