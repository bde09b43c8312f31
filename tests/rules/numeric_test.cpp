#include "rules/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace keldran::rules {
namespace {

struct ConversionCase {
  Extended value;
  int32_t nearestEven;
  int32_t nearestAway;
  int32_t truncated;
};

TEST(NumericTest, RealToIntegerConversions) {
  const ConversionCase cases[] = {
      {2.5L, 2, 3, 2},          {3.5L, 4, 4, 3},           {-2.5L, -2, -3, -2}, {-0.5L, 0, -1, 0},
      {0.4999999999L, 0, 0, 0}, {-1.4999999L, -1, -1, -1}, {1.5L, 2, 2, 1},     {0.0L, 0, 0, 0},
      {12.5L, 12, 13, 12},      {-3.7L, -4, -4, -3},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(RoundToInt32(c.value), c.nearestEven) << static_cast<double>(c.value);
    EXPECT_EQ(RoundAwayToInt32(c.value), c.nearestAway) << static_cast<double>(c.value);
    EXPECT_EQ(TruncateToInt32(c.value), c.truncated) << static_cast<double>(c.value);
    EXPECT_EQ(RoundToInt16(c.value), c.nearestEven) << static_cast<double>(c.value);
  }
}

// Truncating by rounding must give std::trunc's integer for every value,
// above all next to integers and halves and at the ends of its range.
TEST(NumericTest, TruncatedWholeAsTheLibraryTruncates) {
  auto expectAsTrunc = [](Extended x) {
    const Extended truncated = TruncatedWhole(x);
    ASSERT_TRUE(truncated == std::trunc(x) || (std::isnan(x) && std::isnan(truncated)))
        << static_cast<double>(x);
  };
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  for (Extended x : {0.0L, -0.0L, 0.5L, -0.5L, 1.0L, -1.0L, 0x1p62L, -0x1p62L, 0x1p63L, 1e30L,
                     kInfinity, -kInfinity, std::numeric_limits<Extended>::quiet_NaN(),
                     std::numeric_limits<Extended>::denorm_min()}) {
    expectAsTrunc(x);
    expectAsTrunc(std::nextafter(x, kInfinity));
    expectAsTrunc(std::nextafter(x, -kInfinity));
  }
  std::mt19937_64 random(62);
  std::uniform_real_distribution<double> power(-10, 64);
  for (int i = 0; i < 200000; ++i) {
    const Extended x =
        std::pow(2.0L, static_cast<Extended>(power(random))) * (random() % 2 ? 1 : -1);
    const Extended whole = std::round(x);
    for (Extended near : {x, whole, whole + 0.5L, std::nextafter(whole, kInfinity),
                          std::nextafter(whole, -kInfinity)})
      expectAsTrunc(near);
  }
}

TEST(NumericTest, OutOfRangeSaturates) {
  EXPECT_EQ(RoundToInt16(40000.0L), 32767);
  EXPECT_EQ(RoundToInt16(-40000.0L), -32768);
  EXPECT_EQ(TruncateToInt16(32767.9L), 32767);
  EXPECT_EQ(RoundToInt32(1e12L), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TruncateToInt32(-1e12L), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(RoundToInt32(std::numeric_limits<Extended>::infinity()),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ(RoundToInt32(std::nan("")), 0);
}

TEST(NumericTest, IntegerArithmeticWraps) {
  EXPECT_EQ(Add16(32767, 1), -32768);
  EXPECT_EQ(Mul16(200, 200), -25536);
  EXPECT_EQ(Sub16(-32768, 1), 32767);
  EXPECT_EQ(Wrap16(40000), -25536);
  EXPECT_EQ(Add32(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Mul32(100000, 100000), 1410065408);
  EXPECT_EQ(Abs16(-50), 50);
  EXPECT_EQ(Abs16(-32768), -32768);
}

TEST(NumericTest, RootOfANegativeCountIsZero) {
  EXPECT_EQ(CountRoot(4.0L), 2.0L);
  EXPECT_EQ(CountRoot(0.0L), 0.0L);
  EXPECT_EQ(CountRoot(-4.0L), 0.0L);
  EXPECT_EQ(CountRoot(std::numeric_limits<Extended>::quiet_NaN()), 0.0L);
}

// The figures are verified with the x87 extended format; numeric.h refuses to
// build without it, and this shows the arithmetic really keeps its 64 bits.
TEST(NumericTest, ExtendedKeepsSixtyFourSignificantBits) {
  EXPECT_EQ(std::numeric_limits<Extended>::digits, 64);
  const Extended one = 1;
  EXPECT_NE(one + std::ldexp(one, -63), one);
}

TEST(NumericTest, StoringAsSingleRoundsToNearest) {
  EXPECT_EQ(StoreSingle(5.0L / 3.0L), 1.6666666269302368f);
  EXPECT_EQ(static_cast<double>(StoreSingle(0.6L)), 0.60000002384185791);
}

}  // namespace
}  // namespace keldran::rules
