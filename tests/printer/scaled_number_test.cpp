// The scaled fast path against the digit path it replaces: both must give
// the same characters for every value a field or a figure can show.
#include "printer/scaled_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "printer/fixed_writer.h"
#include "printer/line_template.h"
#include "printer/number_format.h"

namespace keldran::printer {
namespace {

// Fields of every geometry the report uses, and some it does not.
const char* const kFields[] = {"###",   "##.##", "###,###",  "+##,###", "#.##", ".##",
                               "#,###", "##.#",  "###.###,", "+#.####", "####", "#,###.##"};

const NumericField& FieldOf(const char* text) { return KeptTemplate(text).Fields[0].Numeric; }

// The field as the fast path writes it, or "" where it leaves it to the other.
std::string Fast(const NumericField& field, std::optional<ScaledNumber> scaled) {
  char buffer[kFixedNumberRoom];
  char* end = scaled ? WriteFieldNumber(buffer, field, *scaled) : nullptr;
  return end == nullptr ? "" : std::string(buffer, end);
}

std::string ByDigits(const NumericField& field, const DecimalDigits& digits) {
  std::string out;
  AppendFieldNumber(out, field, digits, 'E');
  return out;
}

// Reals near every kind of trouble: halves at the 16th digit (1 + 2^-16 has
// 17 digits ending in 5), halves at the shown decimal, carries into a new
// digit, the magnitudes where the fast path hands over.
TEST(ScaledNumberTest, AgreesWithTheDigitPathOnChosenReals) {
  const double values[] = {1.0000152587890625,
                           0.125,
                           1.005,
                           1.005f,
                           99.996,
                           -0.001f,
                           0.5,
                           -0.5,
                           2.5,
                           999.5,
                           9999999999999999.0,
                           999999999999999.9,
                           1e16,
                           1e-12,
                           9.9999999999999995e-13,
                           1e-13,
                           0.1f,
                           60.0000038f,
                           123456.785,
                           0.0,
                           -0.0,
                           5e-324,
                           1.7976931348623157e308,
                           4503599627370496.5,
                           1.2345678901234568e18,
                           18446744073709549568.0,  // the largest double below 2^64
                           -9.999999999999999e18};
  for (const char* text : kFields)
    for (double value : values) {
      const NumericField& field = FieldOf(text);
      std::string fast = Fast(field, ScaleReal(value, field.Decimals));
      if (!fast.empty()) {
        EXPECT_EQ(fast, ByDigits(field, SignificantDigits(value))) << text << " " << value;
      }
    }
}

TEST(ScaledNumberTest, HandsOverWhatItCannotHoldExactly) {
  EXPECT_FALSE(ScaleReal(0x1p64, 0).has_value());
  EXPECT_FALSE(ScaleReal(1e18, 2).has_value());  // 10^20 hundredths
  EXPECT_FALSE(ScaleReal(1e-13, 2).has_value());
  EXPECT_FALSE(ScaleReal(std::nan(""), 2).has_value());
  EXPECT_FALSE(ScaleReal(1.5, kMaxScaledDecimals + 1).has_value());
  EXPECT_FALSE(ScaleInteger(7, kMaxScaledDecimals + 1).has_value());
  char buffer[kFixedNumberRoom];
  EXPECT_EQ(WriteFieldNumber(buffer, FieldOf("###"), *ScaleInteger(12345678, 0)), nullptr);
}

// A randomized comparison: single and double bit patterns of every
// magnitude, singles of the report's usual range, and integers.
TEST(ScaledNumberTest, AgreesWithTheDigitPathOnMillionsOfValues) {
  std::mt19937_64 random(20261101);
  std::uniform_int_distribution<int> fieldIndex(0, std::size(kFields) - 1);
  int compared = 0;
  for (int i = 0; i < 4'000'000; ++i) {
    uint64_t bits = random();
    double value;
    switch (i % 4) {
      case 0:
        value = std::bit_cast<double>(bits);
        break;
      case 1:
        value = static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(bits)));
        break;
      case 2:  // up to 10^7 with at most 20 binary places, like the report's singles
        value = static_cast<double>(static_cast<float>(
            static_cast<double>(static_cast<int64_t>(bits % 20'000'001) - 10'000'000) /
            std::ldexp(1.0, static_cast<int>((bits >> 32) % 21))));
        break;
      default: {
        int32_t whole = static_cast<int32_t>(static_cast<uint32_t>(bits >> 7));
        const NumericField& field = FieldOf(kFields[fieldIndex(random)]);
        std::string fast = Fast(field, ScaleInteger(whole, field.Decimals));
        if (!fast.empty()) {
          ASSERT_EQ(fast, ByDigits(field, ExactDigits(whole))) << whole;
        }
        continue;
      }
    }
    if (!std::isfinite(value)) continue;
    const NumericField& field = FieldOf(kFields[fieldIndex(random)]);
    std::string fast = Fast(field, ScaleReal(value, field.Decimals));
    if (fast.empty()) continue;
    ++compared;
    ASSERT_EQ(fast, ByDigits(field, SignificantDigits(value))) << std::hexfloat << value;
  }
  EXPECT_GT(compared, 1'000'000);  // the fast path is not left idle
}

std::string Full(double value, int decimals, bool grouping) {
  char buffer[kFixedNumberRoom];
  return std::string(buffer, WriteFixedNumber(buffer, value, decimals, grouping));
}

TEST(FixedNumberTest, WritesFiguresInFull) {
  struct Case {
    double value;
    int decimals;
    bool grouping;
    std::string_view expected;
  };
  const Case cases[] = {
      {1234567.891, 2, false, "1234567.89"},
      {1234567.891, 2, true, "1,234,567.89"},
      {-0.001, 2, false, "0.00"},  // no "-0"
      {-0.005, 2, false, "-0.01"},
      {0.125, 2, false, "0.13"},
      {1.005, 2, false, "1.01"},  // 16 digits first: 1.005000000000000
      {-2147483648.0, 0, true, "-2,147,483,648"},
      {1e20, 1, true, "100,000,000,000,000,000,000.0"},  // past the fast path
      {1e-20, 3, false, "0.000"},
      {0.0, 0, false, "0"},
      {std::nan(""), 2, false, "NAN"},
      {-HUGE_VAL, 2, false, "-INF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Full(c.value, c.decimals, c.grouping), c.expected) << c.value;
  EXPECT_EQ(Full(1.7976931348623157e308, 24, true).size(), 309u + 102u + 1u + 24u);
}

}  // namespace
}  // namespace keldran::printer
