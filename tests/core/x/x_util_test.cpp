/*
 * Checks the number, price and coin texts, the digit helpers, the parsers, the interval timer and
 * the collection helpers. Most tests run a table of inputs against expected results, and the short
 * number form is also compared with a separate integer calculation over thousands of values.
 * Formatted numbers follow the current culture, which is shared by the whole process, so tests
 * that may change it use the fixture. The integer cases lean on the limits of 32 and 64 bits,
 * where negating or multiplying would overflow.
 */
#include "core/x/x_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/x/x_string.h"
#include "platform/engine/culture.h"
#include "support/loop_fixture.h"

namespace {

using ECashType = XBuildOption::ECashType;

// Culture is process state: every test starts and ends with the invariant one.
class XUtilTest : public ZovTest::LoopFixture {
 protected:
  // Swaps the two separators against the invariant culture. The change holds for the rest of the
  // test, so the invariant texts are checked before the call.
  static void UseCommaDecimalCulture() {
    Engine::CultureInfo c;
    c.name = "de-DE";
    c.numberDecimalSeparator = ",";
    c.numberGroupSeparator = ".";
    Engine::CultureInfo::SetCurrentCulture(c);
  }
};

TEST_F(XUtilTest, ShortFormCutsAndNeverRounds) {
  struct Case {
    int64_t num;
    const char* expected;
  };
  // One decimal is kept and the rest is cut: 1'099 would be 1.0K, and the zero is dropped to give
  // 1K, while 999'999 stays at 999.9K and does not become 1M. B is the largest unit, so bigger
  // values grow in front of it with group separators. Negative numbers get neither a unit nor
  // separators.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1'000, "1K"},
      {1'099, "1K"},
      {1'100, "1.1K"},
      {12'345, "12.3K"},
      {999'999, "999.9K"},
      {1'000'000, "1M"},
      {1'049'999, "1M"},
      {1'100'000, "1.1M"},
      {999'999'999, "999.9M"},
      {2'560'000'000, "2.5B"},
      {1'234'567'000'000, "1,234.5B"},
      {-1, "-1"},
      {-5'000, "-5000"},
      {-2'560'000'000, "-2560000000"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(XUtil::GetStrNumberWithKMB(c.num), c.expected) << c.num;
}

// Below 10^15 the shown text is floor(num * 10 / unit) / 10 exactly.
TEST_F(XUtilTest, ShortFormEqualsIntegerTruncationBelowTenToTheFifteen) {
  // Works in whole tenths of the unit, so no floating-point rounding can enter. For 12'345 the
  // unit is 1'000, the tenths are 12'345 / 100 = 123, and the text is 12, then .3, then K.
  auto expected = [](int64_t num) {
    if (num < 1000) return std::to_string(num);
    const int64_t unit = num >= 1'000'000'000 ? 1'000'000'000 : num >= 1'000'000 ? 1'000'000 : 1'000;
    const char* suffix = unit == 1'000'000'000 ? "B" : unit == 1'000'000 ? "M" : "K";
    const int64_t tenths = num / (unit / 10);
    std::string whole = std::to_string(tenths / 10);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
      // A separator goes in wherever the digits still to come are a multiple of three: in "1234"
      // that is before the 2.
      if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
      grouped += whole[i];
    }
    if (tenths % 10 != 0) grouped += "." + std::to_string(tenths % 10);
    return grouped + suffix;
  };
  std::vector<int64_t> nums;
  for (int64_t unit : {int64_t{1'000}, int64_t{1'000'000}, int64_t{1'000'000'000}}) {
    for (int64_t k : {int64_t{1}, int64_t{2}, int64_t{9}, int64_t{10}, int64_t{999}, int64_t{1000}, int64_t{123456}}) {
      // The offsets sit on both sides of each point where the text changes. With k = 1 and a unit
      // of 1'000 they give 999, 1'000, 1'099, 1'100, 1'500 and 1'999.
      for (int64_t d : {int64_t{-1}, int64_t{0}, unit / 10 - 1, unit / 10, unit / 2, unit - 1}) {
        const int64_t n = k * unit + d;
        if (n < 1'000'000'000'000'000) nums.push_back(n);
      }
    }
  }
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) nums.push_back(static_cast<int64_t>(rng() % 1'000'000'000'000'000));
  for (int64_t n : nums) ASSERT_EQ(XUtil::GetStrNumberWithKMB(n), expected(n)) << n;
}

TEST_F(XUtilTest, ShortFormWidthsAgreeAndFollowTheCulture) {
  // The smallest int is written as a subtraction because 2'147'483'648 does not fit an int. The
  // plain literal would have a wider type, and the list could no longer be deduced as a list of
  // int.
  for (int32_t n : {0, 999, 1000, 1099, 999'999, 1'049'999, 2'147'483'647, -1, -2'147'483'647 - 1}) {
    EXPECT_EQ(XUtil::GetStrNumberWithKMB(n), XUtil::GetStrNumberWithKMB(static_cast<int64_t>(n))) << n;
  }
  UseCommaDecimalCulture();
  EXPECT_EQ(XUtil::GetStrNumberWithKMB(int64_t{1'100}), "1,1K");
  EXPECT_EQ(XUtil::GetStrNumberWithKMB(int64_t{1'234'567'000'000}), "1.234,5B");
}

TEST_F(XUtilTest, ThousandsSeparatorForm) {
  EXPECT_EQ(XUtil::GetStrNumberWithComma(int64_t{0}), "0");
  EXPECT_EQ(XUtil::GetStrNumberWithComma(int64_t{999}), "999");
  EXPECT_EQ(XUtil::GetStrNumberWithComma(int64_t{-1000}), "-1,000");
  EXPECT_EQ(XUtil::GetStrNumberWithComma(int64_t{1234567}), "1,234,567");
  EXPECT_EQ(XUtil::GetStrNumberWithComma(std::numeric_limits<int64_t>::max()), "9,223,372,036,854,775,807");
  // The old text shows that the output is replaced and not appended to.
  std::string out = "stale";
  XUtil::GetStrNumberWithComma(out, 0);
  EXPECT_EQ(out, "0");
  XUtil::GetStrNumberWithComma(out, -2'147'483'647 - 1);
  EXPECT_EQ(out, "-2,147,483,648");
  UseCommaDecimalCulture();
  EXPECT_EQ(XUtil::GetStrNumberWithComma(int64_t{1234567}), "1.234.567");
}

TEST_F(XUtilTest, PriceTexts) {
  struct Case {
    ECashType type;
    float price;
    const char* prefix;
    const char* expected;
  };
  // Dollars are rounded to two decimals and lose trailing zeros, so 4.999 becomes 5, while won
  // amounts are cut, so 1999.9 becomes 1,999. A prefix goes in front and removes the space after
  // the currency sign. None is written like KRW. The last literal is split in two because a hex
  // escape would otherwise take the digits 12 as part of itself.
  const Case cases[] = {
      {ECashType::USD, 0.5f, "", "$ 0.5"},
      {ECashType::USD, 4.99f, "", "$ 4.99"},
      {ECashType::USD, 5.0f, "", "$ 5"},
      {ECashType::USD, 4.999f, "", "$ 5"},
      {ECashType::USD, 4.99f, "US", "US $4.99"},
      {ECashType::KRW, 1999.9f, "", "\xEF\xBF\xA6 1,999"},
      {ECashType::KRW, 12000.0f, "", "\xEF\xBF\xA6 12,000"},
      {ECashType::None, 12000.0f, "KR", "KR \xEF\xBF\xA6" "12,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(XUtil::PaymentPriceText(c.type, c.price, c.prefix), c.expected) << c.price;
  UseCommaDecimalCulture();
  EXPECT_EQ(XUtil::PaymentPriceText(ECashType::USD, 4.99f), "$ 4,99");
}

TEST_F(XUtilTest, CoinSplit) {
  struct Case {
    int64_t total, gold, silver, copper;
  };
  // A hundred copper make a silver and a hundred silver a gold: 1'234'567 / 10'000 = 123 gold, and
  // the remaining 4'567 splits into 45 and 67. A negative total gives its sign to each part.
  const Case cases[] = {
      {99, 0, 0, 99}, {10'000, 1, 0, 0}, {1'234'567, 123, 45, 67}, {-1'234'567, -123, -45, -67}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    // The starting 7s show that parts of zero are written too.
    int64_t g = 7, s = 7, cu = 7;
    XUtil::CalculateCoins(c.total, g, s, cu);
    EXPECT_EQ(g, c.gold) << c.total;
    EXPECT_EQ(s, c.silver) << c.total;
    EXPECT_EQ(cu, c.copper) << c.total;
    // The array form returns copper first and gold last, the reverse of the output parameters
    // above.
    const auto parts = XUtil::CalculateCoins(static_cast<int32_t>(c.total));
    EXPECT_EQ(parts, (std::array<int32_t, 3>{static_cast<int32_t>(c.copper), static_cast<int32_t>(c.silver),
                                             static_cast<int32_t>(c.gold)}));
  }
}

TEST_F(XUtilTest, DigitHelpers) {
  // Index 0 is the ones digit, and a negative index is treated as 0. Positions beyond the number
  // read as 0, and the digits of a negative number stay negative.
  EXPECT_EQ(XUtil::GetNumberByIndex(1234, 0), 4);
  EXPECT_EQ(XUtil::GetNumberByIndex(1234, 3), 1);
  EXPECT_EQ(XUtil::GetNumberByIndex(1234, 4), 0);
  EXPECT_EQ(XUtil::GetNumberByIndex(1234, -3), 4);
  EXPECT_EQ(XUtil::GetNumberByIndex(-1234, 1), -3);
  EXPECT_EQ(XUtil::GetNumberByIndex(2'147'483'647, 9), 2);
  // Ten to the tenth no longer fits 32 bits, so from index 10 on the answer has to be 0 without
  // relying on such a power.
  for (int index : {10, 11, 31, 32, 40}) EXPECT_EQ(XUtil::GetNumberByIndex(2'147'483'647, index), 0) << index;

  EXPECT_EQ(XUtil::GetNumberLength(0), 1);
  // The minus sign counts as a character: two digits and the sign make 3.
  EXPECT_EQ(XUtil::GetNumberLength(-12), 3);

  // "1,234,567" read from the right.
  const int32_t grouped[] = {7, 6, 5, 10, 4, 3, 2, 10, 1};
  // The value 10 stands for a separator, as no digit can be 10. It takes every fourth place from
  // the right, here 3 and 7.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(XUtil::GetNumberByIndexWithComma(1234567, i), grouped[i]) << i;
  int32_t commas = -1;
  // The length includes the separators: 7 digits + 2 = 9, and the output parameter reports the 2
  // alone.
  EXPECT_EQ(XUtil::GetNumberLengthWithComma(1234567, commas), 9);
  EXPECT_EQ(commas, 2);
  EXPECT_EQ(XUtil::GetNumberLengthWithComma(123, commas), 3);
  EXPECT_EQ(commas, 0);

  std::vector<int32_t> list{5, 5};
  // The list is emptied before it is filled. The flag matters only for the number 0, which gives
  // either no entry or a single 0.
  XUtil::GetNumberList(list, 0, false);
  EXPECT_TRUE(list.empty());
  XUtil::GetNumberList(list, 0, true);
  EXPECT_EQ(list, (std::vector<int32_t>{0}));
  XUtil::GetNumberList(list, 1234, false);
  EXPECT_EQ(list, (std::vector<int32_t>{4, 3, 2, 1}));
  XUtil::GetNumberList(list, -12, false);
  EXPECT_EQ(list, (std::vector<int32_t>{-2, -1}));
  // The smallest int has no positive counterpart, so its digits must be taken while it is still
  // negative. The remainder keeps the sign, which is why each entry is negative.
  XUtil::GetNumberList(list, -2'147'483'647 - 1, false);
  EXPECT_EQ(list, (std::vector<int32_t>{-8, -4, -6, -3, -8, -4, -7, -4, -1, -2}));
  XUtil::GetNumberListWithComma(list, 1234567, false);
  EXPECT_EQ(list, (std::vector<int32_t>{7, 6, 5, 10, 4, 3, 2, 10, 1}));
  XUtil::GetNumberListWithComma(list, 1000, false);
  EXPECT_EQ(list, (std::vector<int32_t>{0, 0, 0, 10, 1}));
  // A separator is added only when another digit follows, so 999 has none while 1000 has one
  // before its last entry.
  XUtil::GetNumberListWithComma(list, 999, false);
  EXPECT_EQ(list, (std::vector<int32_t>{9, 9, 9}));
  XUtil::GetNumberListWithComma(list, 0, true);
  EXPECT_EQ(list, (std::vector<int32_t>{0}));
}

TEST_F(XUtilTest, TextToValue) {
  EXPECT_EQ(XUtil::ParseToInt(" -42 "), -42);
  EXPECT_THROW(XUtil::ParseToInt("4.2"), std::invalid_argument);
  EXPECT_THROW(XUtil::ParseToInt(""), std::invalid_argument);

  // Ids and parameters: the invariant culture's integer, nothing more.
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } ids[] = {{"1002", 1002},        {" 1002", 1002},     {"1002 ", 1002},   {"+5", 5},
             {"-7", -7},            {"0", 0},            {"2147483647", 2147483647},
             {"-2147483648", std::numeric_limits<int32_t>::min()},                 {"2147483648", std::nullopt},
             {"12x", std::nullopt}, {"x12", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
             {"+", std::nullopt},   {"1.5", std::nullopt}, {"1,002", std::nullopt},
             {"+-5", std::nullopt}, {"1 2", std::nullopt}, {"0x10", std::nullopt}};
  // Spaces at either end and one leading sign are accepted. A value one past the largest int gives
  // no result here, where ParseToInt throws.
  for (const auto& c : ids) EXPECT_EQ(XUtil::TryParseInvariantInt(c.text), c.value) << '"' << c.text << '"';
  EXPECT_THROW(XUtil::ParseToInt("3000000000"), std::out_of_range);

  EXPECT_EQ(XUtil::ParseToFloat("2.5"), 2.5f);
  EXPECT_THROW(XUtil::ParseToFloat("x"), std::invalid_argument);
  UseCommaDecimalCulture();  // floats read the invariant culture whatever the current one
  EXPECT_EQ(XUtil::ParseToFloat("2.5"), 2.5f);

  // Case and outer spaces do not matter, but numbers are not taken as truth values.
  EXPECT_TRUE(XUtil::ParseToBool(" tRuE"));
  EXPECT_FALSE(XUtil::ParseToBool("FALSE"));
  EXPECT_THROW(XUtil::ParseToBool("0"), std::invalid_argument);

  using T = XString::RegexMatchType;
  // Only the exact name of an enumerator is accepted, not another case or its number.
  EXPECT_EQ(XUtil::ParseToEnum<T>("NUM_ENG"), T::NUM_ENG);
  EXPECT_THROW(XUtil::ParseToEnum<T>("num_eng"), std::invalid_argument);
  EXPECT_THROW(XUtil::ParseToEnum<T>("1"), std::invalid_argument);
  EXPECT_EQ(XUtil::ParseToEnum<T>("HANJA", T::NUM), T::HANJA);
  EXPECT_THROW(XUtil::ParseToEnum<T>("nope", T::NUM), std::invalid_argument);  // the default is no fallback
  EXPECT_EQ(XUtil::ParseToEnum<int>("anything", 5), 5);                         // not an enumeration
}

TEST(XTimerTest, FiresAtTheIntervalAndDropsTheExcess) {
  XUtil::XTimer forced;
  // With the second argument true, the first Tick fires even when no time has passed, and only
  // that one.
  forced.Init(1.0f, true);
  EXPECT_TRUE(forced.Tick(0.0f));
  EXPECT_FALSE(forced.Tick(0.0f));

  XUtil::XTimer t;
  t.Init(1.0f, false);
  // The sum reaches 1.2, fires and restarts from 0, not 0.2. Then 0.5 + 0.5 lands exactly on the
  // interval, which is enough. The 2.5 fires once, and the final 0.9 shows that the 1.5 left over
  // was dropped, since 2.4 would have fired.
  const float deltas[] = {0.6f, 0.6f, 0.5f, 0.5f, 2.5f, 0.9f};
  const bool fired[] = {false, true, false, true, true, false};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.Tick(deltas[i]), fired[i]) << i;
}

}  // namespace

namespace {

TEST(XUtilTextTest, BuildVersionAndNoCacheAddress) {
  EXPECT_EQ(XUtil::MakeUnderLineBuildVersion("1.2.10"), "1_2_10");
  EXPECT_EQ(XUtil::MakeUnderLineBuildVersion(""), "");
  EXPECT_EQ(XUtil::MakeUnderLineBuildVersion("..a"), "__a");
  EXPECT_EQ(XUtil::MakeNoCacheURL(""), "");
  for (int i = 0; i < 50; ++i) {
    const std::string url = XUtil::MakeNoCacheURL("http://h/p.json");
    ASSERT_EQ(url.rfind("http://h/p.json?nocache=", 0), 0u) << url;
    // The address up to and including "nocache=" has 24 characters, so the number starts there.
    // Its upper bound is one below the largest 32-bit int.
    const long long n = std::stoll(url.substr(24));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 2'147'483'646);
  }
}

TEST(XUtilCollectionTest, CopyShuffleResize) {
  std::map<std::string, int> out{{"stale", 1}};
  const std::map<std::string, int> src{{"a", 1}, {"b", 2}};
  XUtil::CopyDictionary(out, src);
  EXPECT_EQ(out, src);
  // Source and target are the same object, so clearing the target first would lose the entries.
  XUtil::CopyDictionary(out, out);  // copying onto itself keeps it
  EXPECT_EQ(out, src);

  std::vector<int> one{7};
  XUtil::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> empty;
  XUtil::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> many(100);
  for (int i = 0; i < 100; ++i) many[static_cast<size_t>(i)] = i;
  XUtil::Shuffle(many);
  // Sorting must bring back 0 to 99, which shows that no element was lost or doubled. The shuffled
  // order itself is not checked.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);

  const std::vector<std::vector<int>> grid{{1, 2}, {3, 4}};
  // Cells that the old grid did not have are filled with 0, and a smaller size cuts rows and
  // columns off the end. With no rows the column count has no effect.
  EXPECT_EQ(XUtil::ResizeArray(grid, 3, 3), (std::vector<std::vector<int>>{{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}));
  EXPECT_EQ(XUtil::ResizeArray(grid, 1, 1), (std::vector<std::vector<int>>{{1}}));
  EXPECT_EQ(XUtil::ResizeArray(grid, 0, 4).size(), 0u);
}

}  // namespace
