/*
 * Pins the conversions between text and numbers that table columns rely on. The parsers return a
 * ParseResult and write the number through an out parameter, which the tests read only after Ok.
 * Integers tell a malformed text from one out of range, while a decimal too large for a double
 * still succeeds, as infinity. Rounding to int32 and writing numbers as text have their own rules
 * at the edges of the range and of the plain notation.
 */
#include "data/tables/table_convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Zov::Table::Convert::ParseResult;

TEST(TableConvertTest, IntegerTextsReadWithWhiteSpaceAndOneSign) {
  struct Case {
    const char* text;
    ParseResult result;
    int32_t value;
  };
  // The negative side reaches one further than the positive: -2147483648 is read, 2147483648
  // overflows. A fraction, a comma or a blank between digits is a format error, not a partial
  // read.
  const Case cases[] = {
      {"7", ParseResult::Ok, 7},
      {"  -12\t", ParseResult::Ok, -12},
      {"+0042", ParseResult::Ok, 42},
      {"-2147483648", ParseResult::Ok, std::numeric_limits<int32_t>::min()},
      {"2147483647", ParseResult::Ok, std::numeric_limits<int32_t>::max()},
      {"2147483648", ParseResult::Overflow, 0},
      {"-2147483649", ParseResult::Overflow, 0},
      {"1.5", ParseResult::Format, 0},
      {"", ParseResult::Format, 0},
      {"-", ParseResult::Format, 0},
      {"x", ParseResult::Format, 0},
      {"1 2", ParseResult::Format, 0},
      {"1,000", ParseResult::Format, 0},
  };
  for (const auto& c : cases) {
    int32_t out = 0;
    EXPECT_EQ(Zov::Table::Convert::ParseInt32(c.text, out), c.result) << c.text;
    if (c.result == ParseResult::Ok) {
      EXPECT_EQ(out, c.value) << c.text;
    }
  }
  int64_t big = 0;
  ASSERT_EQ(Zov::Table::Convert::ParseInt64(" 9223372036854775807 ", big), ParseResult::Ok);
  EXPECT_EQ(big, std::numeric_limits<int64_t>::max());
  // One above the int64 maximum, which the line before the last check has just accepted with
  // blanks around it.
  EXPECT_EQ(Zov::Table::Convert::ParseInt64("9223372036854775808", big), ParseResult::Overflow);
}

TEST(TableConvertTest, DecimalTextsFollowTheInvariantGrammar) {
  struct Case {
    const char* text;
    bool thousands;
    bool ok;
    double value;
  };
  // The thousands flag only allows commas among the digits before the point: "1,500.5" reads as
  // 1500.5, but a leading comma or one after the point is still refused. Exponents beyond the
  // range are not errors: 1e999 gives infinity and 1e-999 gives 0.
  const Case cases[] = {
      {"1.5", false, true, 1.5},
      {" -2.25e2 ", false, true, -225},
      {".5", false, true, 0.5},
      {"5.", false, true, 5},
      {"1e-3", false, true, 0.001},
      {"1,5", false, false, 0},
      {"1,500.5", true, true, 1500.5},
      {",5", true, false, 0},
      {"1.5,0", true, false, 0},
      {"1e", false, false, 0},
      {"", false, false, 0},
      {"abc", false, false, 0},
      {"Infinity", false, true, std::numeric_limits<double>::infinity()},
      {"-infinity", false, true, -std::numeric_limits<double>::infinity()},
      {"1e999", false, true, std::numeric_limits<double>::infinity()},
      {"1e-999", false, true, 0},
  };
  for (const auto& c : cases) {
    double out = 0;
    const bool ok = Zov::Table::Convert::ParseDouble(c.text, out, c.thousands) == ParseResult::Ok;
    EXPECT_EQ(ok, c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out, c.value) << c.text;
    }
  }
  double nan = 0;
  ASSERT_EQ(Zov::Table::Convert::ParseDouble("NaN", nan, false), ParseResult::Ok);
  // NaN compares unequal to itself, so it cannot be a row of the cases above.
  EXPECT_TRUE(std::isnan(nan));
}

TEST(TableConvertTest, DoublesRoundHalfToEvenWithinTheIntRange) {
  struct Case {
    double value;
    bool ok;
    int32_t out;
  };
  // The range is judged after rounding. 2147483647.4 rounds down and fits, but 2147483647.5 goes
  // to the even 2147483648 and is refused, while -2147483648.5 goes to the even -2147483648 and
  // fits.
  const Case cases[] = {
      {7.5, true, 8},   {6.5, true, 6},   {2.5, true, 2},    {-2.5, true, -2},
      {-3.5, true, -4}, {7.49, true, 7},  {2147483647.4, true, 2147483647},
      {2147483647.5, false, 0},           {-2147483648.5, true, std::numeric_limits<int32_t>::min()},
      {-2147483649.0, false, 0},          {std::nan(""), false, 0},
  };
  for (const auto& c : cases) {
    int32_t out = 0;
    EXPECT_EQ(Zov::Table::Convert::DoubleToInt32(c.value, out), c.ok) << c.value;
    if (c.ok) {
      EXPECT_EQ(out, c.out) << c.value;
    }
  }
}

TEST(TableConvertTest, NumbersWriteTheirShortestInvariantText) {
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(12), "12");
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(1.5), "1.5");
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(-0.1), "-0.1");
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(100000), "100000");
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(0.0001), "0.0001");
  // Plain notation ends between 0.0001 and 0.00001; the exponent is written with a sign and at
  // least two digits.
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(0.00001), "1E-05");
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(1e20), "1E+20");
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(123456789012345.0), "123456789012345");
  // The nearest double is 1234567890123456.75, which needs 17 digits; endings 67 and 68 are
  // equally near, and the even one is written.
  EXPECT_EQ(Zov::Table::Convert::DoubleToText(1.2345678901234567e15), "1.2345678901234568E+15");
  // Digits are chosen for float precision; the same value widened to double would need
  // 0.10000000149011612.
  EXPECT_EQ(Zov::Table::Convert::FloatToText(0.1f), "0.1");
  // Floats turn to an exponent earlier than doubles, which still write 123456789012345 in full.
  EXPECT_EQ(Zov::Table::Convert::FloatToText(3e9f), "3E+09");
}

}  // namespace
