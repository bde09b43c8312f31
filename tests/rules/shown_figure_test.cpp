#include "rules/shown_figure.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace keldran::rules {
namespace {

constexpr uint64_t PowerOfTen(int n) {
  uint64_t power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

// The 16 significant digits as the standard library's exact conversion
// writes them: "d.ddddddddddddddde+XX".
SixteenDigits DigitsByConversion(double value) {
  char text[32];
  *std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 15)
       .ptr = '\0';
  uint64_t digits = static_cast<uint64_t>(text[0] - '0');
  for (int i = 2; i < 17; ++i) digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
  return {digits, std::atoi(text + 18) - 15};
}

// The figure with no decimals from those digits, halves away from zero.
int64_t WholeByConversion(double value) {
  if (std::isnan(value)) return 0;
  if (std::fabs(value) >= 9.2e18) return value < 0 ? INT64_MIN : INT64_MAX;
  if (value == 0) return 0;
  const SixteenDigits digits = DigitsByConversion(value);
  uint64_t whole = 0;
  if (digits.LastDigitPower >= 0) {
    whole = digits.Digits * PowerOfTen(digits.LastDigitPower);
  } else if (digits.LastDigitPower >= -16) {
    const uint64_t divisor = PowerOfTen(-digits.LastDigitPower);
    whole = digits.Digits / divisor + (digits.Digits % divisor >= divisor / 2 ? 1 : 0);
  }
  return value < 0 ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
}

void ExpectDigitsAsConverted(double value) {
  const std::optional<SixteenDigits> digits = ExactSixteenDigits(value);
  ASSERT_TRUE(digits.has_value()) << std::hexfloat << value;
  const SixteenDigits expected = DigitsByConversion(value);
  ASSERT_EQ(digits->Digits, expected.Digits) << std::hexfloat << value;
  ASSERT_EQ(digits->LastDigitPower, expected.LastDigitPower) << std::hexfloat << value;
}

TEST(ExactSixteenDigitsTest, AgreesWithTheExactConversion) {
  // Halves at the 17th digit go to the even 16th: 1 + 2^-16 has 17 digits
  // ending in 5, and 2^52 + 1/2 too.
  for (double value :
       {1.0000152587890625, 4503599627370496.5, 1e15 + 0.5, 1e15 + 1.5, 0.125, 9999999999999999.0,
        9999999999999998.0, 1e16, 1e16 + 2, 2e-12, 0x1p64 - 2048, 5e-1, -7.25})
    ExpectDigitsAsConverted(value);
  // Every magnitude it reaches, from 2^-39 to 2^64, in random bit patterns.
  std::mt19937_64 random(1626);
  for (int i = 0; i < 1'000'000; ++i) {
    const uint64_t biased = 1023 - 39 + random() % (39 + 64);
    const uint64_t bits = (random() & 0x800F'FFFF'FFFF'FFFF) | biased << 52;
    ExpectDigitsAsConverted(std::bit_cast<double>(bits));
  }
}

TEST(ExactSixteenDigitsTest, ReachesNoFurtherThanExactIntegersHold) {
  for (double value : {0.0, -0.0, std::numeric_limits<double>::infinity(), std::nan(""), 0x1p64,
                       -1e300, 1e-13, 5e-324})
    EXPECT_FALSE(ExactSixteenDigits(value).has_value()) << value;
}

TEST(ShownMagnitudeTest, RoundsTheDigitsToTheDecimalsShown) {
  struct Case {
    double value;
    int decimals;
    std::optional<uint64_t> shown;
  };
  for (const Case& c :
       {Case{0.125, 2, 13}, Case{1.005, 2, 101},  // 1.005000000000000 first
        Case{-2.5, 0, 3}, Case{-0.0, 3, 0}, Case{2e-12, 2, 0}, Case{123456.785, 2, 12345679},
        Case{1e15, 3, 1'000'000'000'000'000'000}, Case{1e15, 4, std::nullopt},  // more than 64 bits
        Case{1e-13, 2, std::nullopt}, Case{1.5, -1, std::nullopt}})
    EXPECT_EQ(ShownMagnitude(c.value, c.decimals), c.shown) << c.value << " " << c.decimals;
}

TEST(ShownWholeTest, HalvesAwayFromZeroAfterSixteenDigits) {
  struct Case {
    double value;
    int64_t shown;
  };
  for (const Case& c :
       {Case{0.0, 0}, Case{0.49, 0}, Case{0.5, 1}, Case{-0.5, -1}, Case{2.5, 3}, Case{-2.4, -2},
        Case{0.04, 0},
        // 16 significant digits read 2.500000000000000
        Case{2.4999999999999996, 3}, Case{1234567.5, 1234568},
        // 17 digits ending in 5 go to the even 16th first
        Case{4503599627370496.5, 4503599627370496}, Case{1e16 + 2, 10000000000000000},
        Case{-9.1e18, -9100000000000000000}, Case{1e-300, 0}, Case{-5e-324, 0},
        Case{std::nan(""), 0}, Case{1e300, INT64_MAX}, Case{-9.2e18, INT64_MIN}}) {
    EXPECT_EQ(ShownWhole(c.value), c.shown) << c.value;
  }
}

TEST(ShownWholeTest, AgreesWithTheExactConversionOnRandomValues) {
  std::mt19937_64 random(45);
  std::uniform_real_distribution<double> magnitude(-14, 19);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::pow(10.0, magnitude(random)) * (random() % 2 ? 1 : -1);
    for (double near : {value, std::round(value) + 0.5,  // exact halves
                        std::nextafter(std::round(value) + 0.5, 0.0)})
      ASSERT_EQ(ShownWhole(near), WholeByConversion(near)) << std::hexfloat << near;
  }
  // Around the halves, where the 16 digits may round the value onto one.
  for (double whole : {0.0, 1.0, 7.0, 999.0, 123456.0, 9.87654321e10, 4.0e13, 9.99e14, 1.0e15}) {
    double value = whole + 0.5;
    double below = value;
    for (int step = 0; step < 64; ++step) {
      EXPECT_EQ(ShownWhole(value), WholeByConversion(value)) << value;
      EXPECT_EQ(ShownWhole(-below), WholeByConversion(-below)) << below;
      value = std::nextafter(value, 1e300);
      below = std::nextafter(below, 0.0);
    }
  }
  for (int persons = -100000; persons <= 100000; persons += 7) {
    const auto clans = static_cast<double>(static_cast<long double>(persons) / 100);
    EXPECT_EQ(ShownWhole(clans), WholeByConversion(clans)) << persons;
  }
}

}  // namespace
}  // namespace keldran::rules
