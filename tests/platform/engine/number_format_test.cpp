/*
 * Pins down how numbers turn into text and back under a given culture. Tables of value, pattern
 * and expected text run through Format, and the parsing tests feed in both accepted and refused
 * text. Refusals come in two kinds: std::invalid_argument for text or a format of the wrong shape,
 * std::out_of_range for a well-formed number the type cannot hold. The invariant culture and a
 * comma-decimal one show that the separators come from the culture passed in.
 */
#include "platform/engine/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Engine::CultureInfo;
namespace NF = Engine::NumberFormat;

// Swaps the roles of the point and the comma, so code that uses a fixed separator fails; 1234.5 is
// written 1.234,5 here.
CultureInfo CommaDecimal() {
  CultureInfo c;
  c.name = "de-DE";
  c.numberDecimalSeparator = ",";
  c.numberGroupSeparator = ".";
  return c;
}

TEST(NumberFormatTest, CustomPatternsRoundHalfAwayAndTrimDecimals) {
  const CultureInfo& inv = CultureInfo::InvariantCulture();
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {4.0, "0.##", "4"},
      {4.5, "0.##", "4.5"},
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},  // away from zero, not to even
      {-2.5, "0", "-3"},
      {0.05, "0.0", "0.1"},
      {0.3, "#.#", ".3"},  // '#' shows no leading zero
      {0.0, "#,#", ""},    // nothing at all for zero
      {0.4, "#,#", ""},
      {-0.001, "0.#", "0"},  // a negative that rounds to zero loses its sign
      {1234.5, "#,0.00", "1,234.50"},
      {1234567.0, "#,#", "1,234,567"},
      {5.0, "00", "05"},
      {5.0, "'x'0", "x5"},
      {5.0, "0 pts", "5 pts"},
      {0.1 + 0.2, "0.################", "0.3"},  // 15 significant digits first
      {999.95, "#,#.#", "1,000"},              // the carry runs through the groups
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NF::Format(c.value, c.format, inv), c.expected) << c.value << " " << c.format;
  }
}

TEST(NumberFormatTest, StandardFormatsAndIntegersAreExact) {
  const CultureInfo& inv = CultureInfo::InvariantCulture();
  EXPECT_EQ(NF::Format(-1234.567, "N2", inv), "-1,234.57");
  EXPECT_EQ(NF::Format(0.25, "F1", inv), "0.3");
  EXPECT_EQ(NF::Format(1234.0, "N", inv), "1,234.00");
  EXPECT_EQ(NF::Format(int32_t{12000}, "n0", inv), "12,000");
  EXPECT_EQ(NF::Format(int32_t{7}, "D3", inv), "007");
  // The lowest int64_t has no positive counterpart in its own type, so its sign cannot be dropped
  // by plain negation; its 19 digits also exceed the 15 kept for a double.
  EXPECT_EQ(NF::Format(std::numeric_limits<int64_t>::min(), "#,#", inv), "-9,223,372,036,854,775,808");
  EXPECT_EQ(NF::Format(std::numeric_limits<int64_t>::max(), "#,#", inv), "9,223,372,036,854,775,807");
  // Floats keep 7 significant digits: 1.005f is 1.00499999523... and shows as 1.01.
  EXPECT_EQ(NF::Format(1.005f, "0.##", inv), "1.01");
  EXPECT_EQ(NF::Format(std::nan(""), "0.#", inv), "NaN");
  EXPECT_EQ(NF::Format(-std::numeric_limits<double>::infinity(), "0.#", inv), "-Infinity");
}

TEST(NumberFormatTest, GeneralIsTheShortestTextOfTheTypesDigits) {
  const CultureInfo& inv = CultureInfo::InvariantCulture();
  // Floats keep 7 significant digits: 0.1f * 9 is 0.90000004 and shows as 0.9.
  EXPECT_EQ(NF::Format(0.1f * 9.0f, "G", inv), "0.9");
  EXPECT_EQ(NF::Format(0.1f, "G", inv), "0.1");
  EXPECT_EQ(NF::Format(1234567.0f, "G", inv), "1234567");
  // Eight digits exceed the seven a float keeps, so the text turns to exponent form and 12345678
  // rounds to 1.234568E+07.
  EXPECT_EQ(NF::Format(12345678.0f, "G", inv), "1.234568E+07");
  EXPECT_EQ(NF::Format(-0.5f, "g", inv), "-0.5");
  EXPECT_EQ(NF::Format(0.0f, "G", inv), "0");
  // Doubles keep 15.
  EXPECT_EQ(NF::Format(0.1 + 0.2, "G", inv), "0.3");
  EXPECT_EQ(NF::Format(1.5e20, "G", inv), "1.5E+20");
  EXPECT_EQ(NF::Format(0.0001, "G", inv), "0.0001");
  // The exponent form starts between 0.0001 and 0.00001, and the case of the format letter decides
  // the case of the exponent's.
  EXPECT_EQ(NF::Format(0.00001, "g", inv), "1e-05");
  EXPECT_EQ(NF::Format(9.9999996, "G3", inv), "10");
  EXPECT_EQ(NF::Format(std::nan(""), "G", inv), "NaN");
  // Integers are exact; a smaller precision rounds them.
  EXPECT_EQ(NF::Format(std::numeric_limits<int64_t>::min(), "G", inv), "-9223372036854775808");
  EXPECT_EQ(NF::Format(int32_t{12345}, "G2", inv), "1.2E+04");
  EXPECT_EQ(NF::Format(2.5f, "G", CommaDecimal()), "2,5");
}

TEST(NumberFormatTest, CultureSeparators) {
  const CultureInfo de = CommaDecimal();
  // The pattern still writes ',' for groups and '.' for decimals; the culture changes the text
  // produced. One decimal is shown, so .25 rounds away from zero to ,3.
  EXPECT_EQ(NF::Format(1234567.25, "#,#.#", de), "1.234.567,3");
  EXPECT_EQ(NF::Format(int64_t{-1000}, "#,#", de), "-1.000");
  EXPECT_EQ(NF::Format(12000, "n0", de), "12.000");
}

TEST(NumberFormatTest, FormatsOutsideTheSubsetThrow) {
  // Percent, sections, exponents, scaling commas, an open quote and a digit after literal text are
  // refused, so an unsupported pattern shows at once instead of printing something close.
  for (const char* f : {"", "0%", "0;0", "0.0e0", "0,", "0,.0", "0'open", "0 x 0"}) {
    EXPECT_THROW(NF::Format(1.0, f), std::invalid_argument) << f;
  }
  // D is for integers: it is accepted above for an int32_t and refused for a double.
  EXPECT_THROW(NF::Format(1.0, "D2"), std::invalid_argument);
}

TEST(NumberFormatTest, ParseIntegers) {
  EXPECT_EQ(NF::ParseInt32(" 42 "), 42);
  EXPECT_EQ(NF::ParseInt32("-7"), -7);
  EXPECT_EQ(NF::ParseInt32("+7"), 7);
  EXPECT_EQ(NF::ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(NF::ParseInt32("0002147483647"), std::numeric_limits<int32_t>::max());
  // One above the maximum is well formed but too big, hence out_of_range; the far longer number
  // after it must not wrap round to a small value.
  EXPECT_THROW(NF::ParseInt32("2147483648"), std::out_of_range);
  EXPECT_THROW(NF::ParseInt32("99999999999999999999999"), std::out_of_range);
  for (const char* bad : {"", " ", "-", "12a", "1 2", "1.0", "1,000", "0x10", "--1"}) {
    EXPECT_THROW(NF::ParseInt32(bad), std::invalid_argument) << bad;
    EXPECT_FALSE(NF::TryParseInt32(bad).has_value()) << bad;
  }
}

TEST(NumberFormatTest, ParseFloatingPoint) {
  const CultureInfo& inv = CultureInfo::InvariantCulture();
  struct Case {
    const char* text;
    double expected;
  };
  // Group separators after the first digit are skipped without checking their places, so "1,,2" is
  // 12, and a value too small for a double becomes zero instead of failing.
  const Case ok[] = {{"2.5", 2.5},   {" -1e3 ", -1000.0}, {"1,234.5", 1234.5}, {".5", 0.5},
                     {"5.", 5.0},    {"1,,2", 12.0},      {"1e-400", 0.0},     {"+0.25E+1", 2.5}};
  for (const auto& c : ok) EXPECT_EQ(NF::ParseDouble(c.text, inv), c.expected) << c.text;
  EXPECT_TRUE(std::isinf(NF::ParseDouble("Infinity", inv)));
  EXPECT_TRUE(std::isnan(NF::ParseDouble("NaN", inv)));
  for (const char* bad : {"", ".", "-", "1e", ",5", "1.2.3", "abc", "1e+", "2.5f", "nan"}) {
    EXPECT_THROW(NF::ParseDouble(bad, inv), std::invalid_argument) << bad;
  }
  EXPECT_THROW(NF::ParseDouble("1e400", inv), std::out_of_range);
  // 3.5e38 fits a double but lies above the largest float, about 3.4028235e38, so the range that
  // counts is the float's.
  EXPECT_THROW(NF::ParseSingle("3.5e38", inv), std::out_of_range);
  EXPECT_EQ(NF::ParseSingle("3.4028235e38", inv), std::numeric_limits<float>::max());

  // In a culture with a point for groups, "2.5" reads as 25.
  const CultureInfo de = CommaDecimal();
  EXPECT_EQ(NF::ParseDouble("1.234,5", de), 1234.5);
  EXPECT_EQ(NF::ParseDouble("2.5", de), 25.0);
}

TEST(NumberFormatTest, ParseBooleans) {
  EXPECT_TRUE(NF::ParseBoolean("true"));
  EXPECT_TRUE(NF::ParseBoolean(" TRUE "));
  EXPECT_FALSE(NF::ParseBoolean("False"));
  for (const char* bad : {"", "yes", "1", "tru", "true1"}) {
    EXPECT_THROW(NF::ParseBoolean(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
