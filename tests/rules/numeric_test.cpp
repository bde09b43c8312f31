/*
 * Checks the conversions from the extended real to integers, the wrapping integer arithmetic, the
 * root of a count and the rounding to a single. Most tests walk a table of inputs with their
 * expected results. AsExtended carries a hardware long double into the type under test and
 * AsHardware brings the result back, so that the C library can serve as the reference. The values
 * crowd around halves, whole numbers and the ends of the integer ranges, where the rounding modes
 * part.
 */
#include "rules/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "rules/hardware_extended.h"

namespace keldran::rules {
namespace {

struct ConversionCase {
  Extended value;
  int32_t nearestEven;
  int32_t nearestAway;
  int32_t truncated;
};

TEST(NumericTest, RealToIntegerConversions) {
  // A half shows the three modes apart: 2.5 gives 2 to even, 3 away from zero and 2 truncated,
  // while 3.5 goes to 4 both to even and away.
  const ConversionCase cases[] = {
      {2.5, 2, 3, 2},          {3.5, 4, 4, 3},           {-2.5, -2, -3, -2}, {-0.5, 0, -1, 0},
      {0.4999999999, 0, 0, 0}, {-1.4999999, -1, -1, -1}, {1.5, 2, 2, 1},     {0.0, 0, 0, 0},
      {12.5, 12, 13, 12},      {-3.7, -4, -4, -3},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(RoundToInt32(c.value), c.nearestEven) << static_cast<double>(c.value);
    EXPECT_EQ(RoundAwayToInt32(c.value), c.nearestAway) << static_cast<double>(c.value);
    EXPECT_EQ(TruncateToInt32(c.value), c.truncated) << static_cast<double>(c.value);
    // The table's values lie well inside the 16-bit range, so the 32-bit column serves here too.
    EXPECT_EQ(RoundToInt16(c.value), c.nearestEven) << static_cast<double>(c.value);
  }
}

// Truncating by rounding must give std::trunc's integer for every value,
// above all next to integers and halves and at the ends of its range.
TEST(NumericTest, TruncatedWholeAsTheLibraryTruncates) {
  auto expectAsTrunc = [](long double x) {
    const long double truncated = AsHardware(TruncatedWhole(AsExtended(x)));
    // NaN equals nothing, itself included, so it needs its own test. The comparison takes -0.0 and
    // 0.0 as equal, so a zero's sign is not checked here.
    ASSERT_TRUE(truncated == std::trunc(x) || (std::isnan(x) && std::isnan(truncated)))
        << static_cast<double>(x);
  };
  constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
  for (long double x : {0.0L, -0.0L, 0.5L, -0.5L, 1.0L, -1.0L, 0x1p62L, -0x1p62L, 0x1p63L, 1e30L,
                        kInfinity, -kInfinity, std::numeric_limits<long double>::quiet_NaN(),
                        std::numeric_limits<long double>::denorm_min()}) {
    expectAsTrunc(x);
    expectAsTrunc(std::nextafter(x, kInfinity));
    expectAsTrunc(std::nextafter(x, -kInfinity));
  }
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(62);
  // The exponent is drawn evenly, not the value; otherwise nearly all values would lie close to
  // 2^64 and hardly one near 1.
  std::uniform_real_distribution<double> power(-10, 64);
  for (int i = 0; i < 200000; ++i) {
    const long double x =
        std::pow(2.0L, static_cast<long double>(power(random))) * (random() % 2 ? 1 : -1);
    const long double whole = std::round(x);
    // For x = 5.3 this tries 5.3, 5, 5.5 and the two neighbours of 5. From 2^63 up the format has
    // no halves left and whole + 0.5 rounds to a whole number.
    for (long double near : {x, whole, whole + 0.5L, std::nextafter(whole, kInfinity),
                             std::nextafter(whole, -kInfinity)})
      expectAsTrunc(near);
  }
}

// Halves away from zero, the values next to a half included, whatever the C
// library's roundl gives.
TEST(NumericTest, RoundIsHalvesAwayAtTheHalves) {
  constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
  // This is 0.5 - 2^-65. Adding 0.5 to it gives a tie that rounds to 1, so a Round that adds a
  // half and truncates would return 1 and not 0.
  const long double belowHalf = std::nextafter(0.5L, 0.0L);
  struct Case {
    long double value, expected;
  };
  const Case cases[] = {
      {belowHalf, 0.0L},
      {-belowHalf, -0.0L},
      {0.5L, 1.0L},
      {-0.5L, -1.0L},
      {2.5L, 3.0L},
      {-2.5L, -3.0L},
      {-0.25L, -0.0L},
      {0.0L, 0.0L},
      {std::nextafter(2.5L, 0.0L), 2.0L},
      {0x1p63L + 2, 0x1p63L + 2},
      {0x1p62L + 0.5L, 0x1p62L + 1},
      {kInfinity, kInfinity},
      {-kInfinity, -kInfinity},
  };
  for (const Case& c : cases) {
    const long double got = AsHardware(Round(AsExtended(c.value)));
    EXPECT_EQ(got, c.expected) << static_cast<double>(c.value);
    // -0.0 equals 0.0, so the line above cannot tell them apart; the sign bit shows that -0.25
    // rounds to -0.0.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << static_cast<double>(c.value);
  }
  // NaN stands outside the table because EXPECT_EQ would fail even on the right result.
  EXPECT_TRUE(IsNaN(Round(AsExtended(std::numeric_limits<long double>::quiet_NaN()))));
}

struct SaturationCase {
  long double value;
  int16_t nearest16, away16, truncated16;
  int32_t nearest32, away32, truncated32;
};

// The edges of the 16- and 32-bit ranges: halves, their neighbours, and
// values beyond them, which saturate.
TEST(NumericTest, ConversionsSaturateAtTheEdges) {
  constexpr int16_t kMin16 = std::numeric_limits<int16_t>::min();
  constexpr int16_t kMax16 = std::numeric_limits<int16_t>::max();
  constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
  const long double below32767half = std::nextafter(32767.5L, 0.0L);
  const long double aboveMax32Half = std::nextafter(2147483647.5L, 1e30L);
  // The 16-bit and 32-bit results part once a value leaves the smaller range: 32767.5 stays at
  // 32767 in 16 bits but rounds to 32768 in 32 bits, and its lower neighbour rounds to 32767 in
  // both. NaN gives 0, not an end of the range.
  const SaturationCase cases[] = {
      {32766.5L, 32766, kMax16, 32766, 32766, 32767, 32766},
      {32767.5L, kMax16, kMax16, kMax16, 32768, 32768, 32767},
      {below32767half, kMax16, kMax16, kMax16, 32767, 32767, 32767},
      {32768.0L, kMax16, kMax16, kMax16, 32768, 32768, 32768},
      {-32768.5L, kMin16, kMin16, kMin16, -32768, -32769, -32768},
      {-32767.5L, kMin16, kMin16, -32767, -32768, -32768, -32767},
      {-32769.0L, kMin16, kMin16, kMin16, -32769, -32769, -32769},
      {2147483646.5L, kMax16, kMax16, kMax16, 2147483646, kMax32, 2147483646},
      {2147483647.5L, kMax16, kMax16, kMax16, kMax32, kMax32, kMax32},
      {aboveMax32Half, kMax16, kMax16, kMax16, kMax32, kMax32, kMax32},
      {-2147483648.5L, kMin16, kMin16, kMin16, kMin32, kMin32, kMin32},
      {-2147483647.5L, kMin16, kMin16, kMin16, -2147483648, kMin32, -2147483647},
      {0x1p63L, kMax16, kMax16, kMax16, kMax32, kMax32, kMax32},
      {-1e4000L, kMin16, kMin16, kMin16, kMin32, kMin32, kMin32},
      {std::numeric_limits<long double>::infinity(), kMax16, kMax16, kMax16, kMax32, kMax32,
       kMax32},
      {std::numeric_limits<long double>::quiet_NaN(), 0, 0, 0, 0, 0, 0},
      {-0.0L, 0, 0, 0, 0, 0, 0},
      {40000.0L, kMax16, kMax16, kMax16, 40000, 40000, 40000},
      {-40000.0L, kMin16, kMin16, kMin16, -40000, -40000, -40000},
      {32767.9L, kMax16, kMax16, kMax16, 32768, 32768, 32767},
      {1e12L, kMax16, kMax16, kMax16, kMax32, kMax32, kMax32},
      {-1e12L, kMin16, kMin16, kMin16, kMin32, kMin32, kMin32},
  };
  for (const SaturationCase& c : cases) {
    const Extended x = AsExtended(c.value);
    EXPECT_EQ(RoundToInt16(x), c.nearest16) << static_cast<double>(c.value);
    EXPECT_EQ(RoundAwayToInt16(x), c.away16) << static_cast<double>(c.value);
    EXPECT_EQ(TruncateToInt16(x), c.truncated16) << static_cast<double>(c.value);
    EXPECT_EQ(RoundToInt32(x), c.nearest32) << static_cast<double>(c.value);
    EXPECT_EQ(RoundAwayToInt32(x), c.away32) << static_cast<double>(c.value);
    EXPECT_EQ(TruncateToInt32(x), c.truncated32) << static_cast<double>(c.value);
  }
}

TEST(NumericTest, IntegerArithmeticWraps) {
  EXPECT_EQ(Add16(32767, 1), -32768);
  // 40000 - 65536 = -25536: the low 16 bits are kept, unlike the real conversions, which saturate.
  EXPECT_EQ(Mul16(200, 200), -25536);
  EXPECT_EQ(Sub16(-32768, 1), 32767);
  EXPECT_EQ(Wrap16(40000), -25536);
  EXPECT_EQ(Add32(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::min());
  // 10^10 less twice 2^32 is 1410065408.
  EXPECT_EQ(Mul32(100000, 100000), 1410065408);
  EXPECT_EQ(Abs16(-50), 50);
  // 32768 does not fit in 16 bits and wraps back, so the result of Abs16 can be negative.
  EXPECT_EQ(Abs16(-32768), -32768);
}

TEST(NumericTest, RootOfANegativeCountIsZero) {
  EXPECT_EQ(CountRoot(4.0), 2.0);
  EXPECT_EQ(CountRoot(0.0), 0.0);
  EXPECT_EQ(CountRoot(-4.0), 0.0);
  // A plain square root would hand the NaN on; the count's root turns it into 0.
  EXPECT_EQ(CountRoot(std::numeric_limits<Extended>::quiet_NaN()), 0.0);
}

// The figures are verified with the x87 extended format; numeric.h refuses to
// build without it, and this shows the arithmetic really keeps its 64 bits.
TEST(NumericTest, ExtendedKeepsSixtyFourSignificantBits) {
  EXPECT_EQ(std::numeric_limits<Extended>::digits, 64);
  const Extended one = 1;
  // 2^-63 is the last place of 1 in a 64-bit significand. Half of it, 2^-64, is a tie that goes to
  // the even neighbour, 1. With the 53 bits of a double both sums would be 1.
  EXPECT_NE(one + Extended(0x1p-63), one);
  EXPECT_EQ(one + Extended(0x1p-64), one);
}

TEST(NumericTest, StoringAsSingleRoundsToNearest) {
  EXPECT_EQ(StoreSingle(Extended(5.0) / 3.0), 1.6666666269302368f);
  // 0.6 rounds up to its single and 5 / 3 above rounds down, so cutting off the extra digits would
  // fail here.
  EXPECT_EQ(static_cast<double>(StoreSingle(AsExtended(0.6L))), 0.60000002384185791);
}

}  // namespace
}  // namespace keldran::rules
