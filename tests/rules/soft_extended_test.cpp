#include "rules/soft_extended.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "rules/extended_operands.h"
#include "rules/hardware_extended.h"

#if KELDRAN_HARDWARE_EXTENDED

namespace keldran::rules {
namespace {

using testing::EdgeOperands;
using testing::ExactRound;
using testing::Operands;

// Random operands per operation: a short sweep unless KELDRAN_EXTENDED_SWEEP
// asks for more (the soft-extended preset's long one).
int64_t SweepLength() {
  const char* text = std::getenv("KELDRAN_EXTENDED_SWEEP");
  return text != nullptr ? std::strtoll(text, nullptr, 10) : 100'000;
}

std::string Show(ExtendedBits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%04" PRIX16 ":%016" PRIX64, bits.SignExponent,
                bits.Significand);
  return text;
}
std::string Show(long double x) { return Show(ToSoft(x).Bits()); }

// A result's bits, whatever its type, to compare, and to show.
std::pair<uint16_t, uint64_t> Key(SoftExtended x) {
  return {x.Bits().SignExponent, x.Bits().Significand};
}
std::pair<uint16_t, uint64_t> Key(long double x) { return Key(ToSoft(x)); }
uint64_t Key(double x) { return std::bit_cast<uint64_t>(x); }
uint32_t Key(float x) { return std::bit_cast<uint32_t>(x); }
int64_t Key(int64_t x) { return x; }
using Integrals = std::array<SoftExtended, 3>;
std::array<std::pair<uint16_t, uint64_t>, 3> Key(const Integrals& results) {
  return {Key(results[0]), Key(results[1]), Key(results[2])};
}

std::string BitsOf(SoftExtended x) { return Show(x.Bits()); }
std::string BitsOf(long double x) { return Show(x); }
std::string BitsOf(double x) { return std::to_string(std::bit_cast<uint64_t>(x)); }
std::string BitsOf(float x) { return std::to_string(std::bit_cast<uint32_t>(x)); }
std::string BitsOf(int64_t x) { return std::to_string(x); }
std::string BitsOf(const Integrals& results) {
  return BitsOf(results[0]) + " " + BitsOf(results[1]) + " " + BitsOf(results[2]);
}

// Counts what a sweep checked, for its line of output.
void Report(const char* operation, int64_t operands) {
  std::printf("%s: checked on %" PRId64 " operands\n", operation, operands);
}

template <typename Expected, typename Got>
::testing::AssertionResult SameResult(Expected expected, Got got) {
  if (Key(expected) == Key(got)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "gave " << BitsOf(got) << ", the hardware " << BitsOf(expected);
}

// soft(a) against hard(a) on the edges and the random operands.
template <typename Soft, typename Hard>
void SweepUnary(const char* operation, uint64_t seed, Soft soft, Hard hard) {
  Operands operands(seed);
  std::vector<long double> values = EdgeOperands();
  const int64_t length = SweepLength();
  for (int64_t i = 0; i < length; ++i) values.push_back(operands.Next());
  for (long double a : values) ASSERT_TRUE(SameResult(hard(a), soft(ToSoft(a)))) << Show(a);
  Report(operation, static_cast<int64_t>(values.size()));
}

// op on the software type against op on the hardware's, on every pair of
// edges and the random pairs.
template <typename Operation>
void SweepBinary(const char* operation, uint64_t seed, Operation op) {
  auto check = [op](long double a, long double b) {
    ::testing::AssertionResult result = SameResult(op(a, b), op(ToSoft(a), ToSoft(b)));
    if (!result) result << " for " << Show(a) << " and " << Show(b);
    return result;
  };
  const std::vector<long double> edges = EdgeOperands();
  for (long double a : edges)
    for (long double b : edges) ASSERT_TRUE(check(a, b));
  Operands operands(seed);
  const int64_t length = SweepLength();
  for (int64_t i = 0; i < length; ++i) {
    const auto [a, b] = operands.NextPair();
    ASSERT_TRUE(check(a, b));
  }
  Report(operation, static_cast<int64_t>(edges.size() * edges.size()) + length);
}

TEST(SoftExtendedTest, Addition) {
  SweepBinary("a + b", 1, [](auto a, auto b) { return a + b; });
}

TEST(SoftExtendedTest, Subtraction) {
  SweepBinary("a - b", 2, [](auto a, auto b) { return a - b; });
}

TEST(SoftExtendedTest, Multiplication) {
  SweepBinary("a x b", 3, [](auto a, auto b) { return a * b; });
}

TEST(SoftExtendedTest, Division) {
  SweepBinary("a / b", 4, [](auto a, auto b) { return a / b; });
}

TEST(SoftExtendedTest, Comparisons) {
  SweepBinary("comparisons", 5, [](auto a, auto b) {
    return int64_t{a == b} | int64_t{a != b} << 1 | int64_t{a < b} << 2 | int64_t{a <= b} << 3 |
           int64_t{a > b} << 4 | int64_t{a >= b} << 5;
  });
}

TEST(SoftExtendedTest, SquareRoot) {
  SweepUnary(
      "square root", 6, [](SoftExtended a) { return Sqrt(a); },
      [](long double a) { return std::sqrt(a); });
  // Roots next to values of the format: squares and their neighbours.
  Operands operands(7);
  for (int64_t i = 0; i < SweepLength() / 4; ++i)
    for (long double x : operands.NearSquare())
      ASSERT_TRUE(SameResult(std::sqrt(x), Sqrt(ToSoft(x)))) << Show(x);
}

TEST(SoftExtendedTest, ToIntegralValues) {
  SweepUnary(
      "rint, round, trunc", 8,
      [](SoftExtended a) {
        return Integrals{Rint(a), Round(a), Trunc(a)};
      },
      [](long double a) {
        return Integrals{ToSoft(std::rint(a)), ToSoft(ExactRound(a)), ToSoft(std::trunc(a))};
      });
}

TEST(SoftExtendedTest, SignAndMagnitude) {
  SweepUnary(
      "negation, fabs, isnan", 9,
      [](SoftExtended a) {
        return Integrals{-a, Fabs(a), SoftExtended(IsNaN(a))};
      },
      [](long double a) {
        return Integrals{ToSoft(-a), ToSoft(std::fabs(a)), SoftExtended(std::isnan(a))};
      });
}

TEST(SoftExtendedTest, ToDoubleAndSingle) {
  SweepUnary(
      "to double", 10, [](SoftExtended a) { return static_cast<double>(a); },
      [](long double a) { return static_cast<double>(a); });
  SweepUnary(
      "to single", 11, [](SoftExtended a) { return static_cast<float>(a); },
      [](long double a) { return static_cast<float>(a); });
  // Halfway between two doubles and two singles, and next to it.
  Operands operands(12);
  for (int64_t i = 0; i < SweepLength(); ++i) {
    for (long double x : operands.NearNarrowTies()) {
      ASSERT_TRUE(SameResult(static_cast<double>(x), static_cast<double>(ToSoft(x)))) << Show(x);
      ASSERT_TRUE(SameResult(static_cast<float>(x), static_cast<float>(ToSoft(x)))) << Show(x);
    }
  }
}

template <typename Real>
void SweepFromIeee(const char* operation, uint64_t seed) {
  Operands operands(seed);
  const int64_t length = SweepLength();
  for (int64_t i = 0; i < length; ++i) {
    const Real x = operands.NextIeee<Real>();
    ASSERT_TRUE(SameResult(static_cast<long double>(x), SoftExtended(x))) << BitsOf(x);
  }
  Report(operation, length);
}

TEST(SoftExtendedTest, FromDoubleAndSingle) {
  SweepFromIeee<double>("from double", 13);
  SweepFromIeee<float>("from single", 14);
  for (double x : {0.0, -0.0, std::numeric_limits<double>::denorm_min(), 1.0, 0.001})
    ASSERT_TRUE(SameResult(static_cast<long double>(x), SoftExtended(x))) << x;
}

template <typename Int>
void SweepIntegers(const char* operation, uint64_t seed) {
  Operands operands(seed);
  std::vector<Int> values = {0, 1, -1, std::numeric_limits<Int>::min(),
                             std::numeric_limits<Int>::max()};
  const int64_t length = SweepLength();
  for (int64_t i = 0; i < length; ++i) values.push_back(operands.NextInteger<Int>());
  for (Int value : values) {
    ASSERT_TRUE(SameResult(static_cast<long double>(value), SoftExtended(value))) << value;
    // Back again, and from the value with a fraction, truncated.
    const long double fraction = static_cast<long double>(value) + (value < 0 ? 0.75L : -0.75L);
    ASSERT_TRUE(SameResult(int64_t{static_cast<Int>(fraction)},
                           int64_t{static_cast<Int>(ToSoft(fraction))}))
        << value;
  }
  Report(operation, static_cast<int64_t>(values.size()));
}

TEST(SoftExtendedTest, FromAndToIntegers) {
  SweepIntegers<int16_t>("int16_t", 15);
  SweepIntegers<int32_t>("int32_t", 16);
  SweepIntegers<int64_t>("int64_t", 17);
}

// The zeros' signs, as the format's rules give them with rounding to nearest.
TEST(SoftExtendedTest, SignedZeros) {
  const SoftExtended zero = 0.0;
  const SoftExtended negativeZero = -0.0;
  const SoftExtended three = 3;
  struct Case {
    const char* what;
    SoftExtended result;
    uint16_t signExponent;
  };
  const Case cases[] = {
      {"0 + -0", zero + negativeZero, 0x0000},
      {"-0 + -0", negativeZero + negativeZero, 0x8000},
      {"-0 - 0", negativeZero - zero, 0x8000},
      {"3 - 3", three - three, 0x0000},
      {"-3 + 3", -three + three, 0x0000},
      {"-0 x 3", negativeZero * three, 0x8000},
      {"0 / -3", zero / -three, 0x8000},
      {"sqrt(-0)", Sqrt(negativeZero), 0x8000},
      {"rint(-0.25)", Rint(SoftExtended(-0.25)), 0x8000},
      {"round(-0.25)", Round(SoftExtended(-0.25)), 0x8000},
      {"trunc(-0.75)", Trunc(SoftExtended(-0.75)), 0x8000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result.Bits().SignExponent, c.signExponent) << c.what;
    EXPECT_EQ(c.result.Bits().Significand, 0u) << c.what;
  }
  EXPECT_TRUE(zero == negativeZero);
  EXPECT_FALSE(zero < negativeZero);
  EXPECT_TRUE(std::signbit(static_cast<double>(negativeZero)));
}

TEST(SoftExtendedTest, LimitsAreTheHardwareOnes) {
  using Soft = std::numeric_limits<SoftExtended>;
  using Hard = std::numeric_limits<long double>;
  EXPECT_EQ(Soft::digits, Hard::digits);
  EXPECT_EQ(Soft::min_exponent, Hard::min_exponent);
  EXPECT_EQ(Soft::max_exponent, Hard::max_exponent);
  for (auto [soft, hard] : {std::pair{Soft::min(), Hard::min()},
                            {Soft::max(), Hard::max()},
                            {Soft::lowest(), Hard::lowest()},
                            {Soft::epsilon(), Hard::epsilon()},
                            {Soft::denorm_min(), Hard::denorm_min()},
                            {Soft::infinity(), Hard::infinity()},
                            {Soft::quiet_NaN(), Hard::quiet_NaN()}})
    EXPECT_TRUE(SameResult(hard, soft));
}

}  // namespace
}  // namespace keldran::rules

#endif
