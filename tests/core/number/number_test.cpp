// Outside numbers to integers: NaN, infinities and values past the range are
// defined; sums and products hold at the ends instead of wrapping.
#include "core/number/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Zov::Number {
namespace {

// Both ends of each width serve as expected results: a conversion or sum that leaves the range
// must land exactly on one of them.
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(NumberTest, EachRoundingGivesItsWholeNumberAndHoldsAtTheEnds) {
  struct Case {
    double value;
    int32_t trunc, floor, ceil, round, even;
  };
  // Ties separate the last two columns: 2.5 rounds away from zero to 3 but to the even neighbour
  // 2, while 3.5 gives 4 both ways. Near the top, 2147483647.4 truncates to a value that fits, yet
  // its ceiling is 2147483648 and has to be held.
  const std::vector<Case> cases = {
      {2.5, 2, 2, 3, 3, 2},
      {-2.5, -2, -3, -2, -3, -2},
      {3.5, 3, 3, 4, 4, 4},
      {-0.4, 0, -1, 0, 0, 0},
      {0.0, 0, 0, 0, 0, 0},
      {kNaN, 0, 0, 0, 0, 0},
      {kInf, kMax32, kMax32, kMax32, kMax32, kMax32},
      {-kInf, kMin32, kMin32, kMin32, kMin32, kMin32},
      {2147483647.4, kMax32, kMax32, kMax32, kMax32, kMax32},
      {2147483647.6, kMax32, kMax32, kMax32, kMax32, kMax32},
      {2147483648.0, kMax32, kMax32, kMax32, kMax32, kMax32},
      {-2147483648.9, kMin32, kMin32, kMin32, kMin32, kMin32},
      {1e30, kMax32, kMax32, kMax32, kMax32, kMax32},
      {-1e30, kMin32, kMin32, kMin32, kMin32, kMin32},
  };
  for (const Case& c : cases) {
    // Puts the input into the failure message, since the expectations below are shared by all
    // rows.
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TruncToInt32(c.value), c.trunc);
    EXPECT_EQ(FloorToInt32(c.value), c.floor);
    EXPECT_EQ(CeilToInt32(c.value), c.ceil);
    EXPECT_EQ(RoundToInt32(c.value), c.round);
    EXPECT_EQ(RoundEvenToInt32(c.value), c.even);
  }
}

TEST(NumberTest, SixtyFourBitConversionsHoldPastTwoToTheSixtyThree) {
  EXPECT_EQ(TruncToInt64(1e19), kMax64);
  // This is two to the sixty-third, one above kMax64. A double cannot hold kMax64 itself and
  // rounds it up to this value, so a plain "greater than the maximum" check would let it through.
  EXPECT_EQ(FloorToInt64(9223372036854775808.0), kMax64);
  // The lowest value is exact as a double, so this input is still in range.
  EXPECT_EQ(CeilToInt64(-9223372036854775808.0), kMin64);
  EXPECT_EQ(RoundToInt64(-1e300), kMin64);
  EXPECT_EQ(RoundEvenToInt64(kInf), kMax64);
  EXPECT_EQ(TruncToInt64(kNaN), 0);
  EXPECT_EQ(FloorToInt64(4294967296.5), 4294967296);
  EXPECT_EQ(CeilToInt64(static_cast<float>(3.4e38)), kMax64);
}

TEST(NumberTest, SumsAndProductsHoldAtTheEndsAndClampToTheFieldsRange) {
  EXPECT_EQ(Add(kMax64, 1), kMax64);
  EXPECT_EQ(Add(kMin64, -1), kMin64);
  EXPECT_EQ(Add(2147483647, 1), 2147483648);
  EXPECT_EQ(Subtract(kMax64, -1), kMax64);
  EXPECT_EQ(Subtract(kMin64, 1), kMin64);
  // Subtracting cannot be done by adding the negative, because negating kMin64 overflows.
  EXPECT_EQ(Subtract(0, kMin64), kMax64) << "the lowest value has no negative of its own";
  EXPECT_EQ(Subtract(160, 100), 60);
  EXPECT_EQ(Multiply(kMax64, 2), kMax64);
  EXPECT_EQ(Multiply(kMax64, -2), kMin64);
  EXPECT_EQ(Multiply(-kMax64, -2), kMax64);
  EXPECT_EQ(Multiply(65536, 65536), 4294967296);
  EXPECT_EQ(Sum({kMax32, kMax32, kMax32}), 3 * int64_t{kMax32});
  // Order matters once a partial sum is held: {5, -10, kMax64} would reach kMax64 - 5 instead.
  EXPECT_EQ(Sum({kMax64, 5, -10}), kMax64 - 10) << "held at the end, then the rest added";
  EXPECT_EQ(ClampTo<int32_t>(3 * int64_t{kMax32}), kMax32);
  EXPECT_EQ(ClampTo<int32_t>(-3 * int64_t{kMax32}), kMin32);
  EXPECT_EQ(ClampTo<int32_t>(-12), -12);
  EXPECT_EQ(ClampTo<int16_t>(40000), 32767);
}

}  // namespace
}  // namespace Zov::Number
