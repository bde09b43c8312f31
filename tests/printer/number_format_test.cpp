/*
 * Checks the decimal digits that number formatting starts from. SignificantDigits and ExactDigits
 * turn a real or an integer into digits, a point position and a sign, RoundedToDigits shortens
 * them, and the Append functions write them out.
 */
#include "printer/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace keldran::printer {
namespace {

// Only the first Count characters are taken, so whatever lies behind them in the array plays no
// part in the comparison.
std::string DigitsOf(const DecimalDigits& number) {
  return std::string(number.Digits.data(), static_cast<std::size_t>(number.Count));
}

TEST(NumberFormatTest, SingleIsWidenedExactlyBeforeTakingSixteenDigits) {
  DecimalDigits tenth = SignificantDigits(static_cast<double>(0.1f));
  EXPECT_EQ(DigitsOf(tenth), "1000000014901161");
  EXPECT_EQ(tenth.PointPosition, 0);
  DecimalDigits big = SignificantDigits(-1234.5e20);
  EXPECT_EQ(DigitsOf(big), "12345");
  // The value is 0.12345 times 10^24: the point position counts from just before the first digit.
  EXPECT_EQ(big.PointPosition, 24);
  EXPECT_TRUE(big.Negative);
  EXPECT_EQ(SignificantDigits(0.0).Count, 0);
  EXPECT_EQ(DigitsOf(SignificantDigits(5e-324)), "4940656458412465");
}

TEST(NumberFormatTest, ExactDigitsOfIntegers) {
  DecimalDigits lowest = ExactDigits(-2147483647 - 1);
  EXPECT_EQ(DigitsOf(lowest), "2147483648");
  EXPECT_EQ(lowest.PointPosition, 10);
  DecimalDigits hundred = ExactDigits(100);
  // Trailing zeros are dropped, and the point position 3 restores them.
  EXPECT_EQ(DigitsOf(hundred), "1");
  EXPECT_EQ(hundred.PointPosition, 3);
  EXPECT_EQ(ExactDigits(0).Count, 0);
}

struct RoundingCase {
  int32_t value;
  int keep;
  std::string_view digits;
  int pointPosition;
};

TEST(NumberFormatTest, RoundsHalvesAwayFromZeroWithCarry) {
  // 99950 kept to 3 digits carries through all the nines: the digits shrink to "1" and the point
  // moves from 5 to 6, which is 100000. Keeping 0 digits can still leave one, as 50000 rounds up
  // to 100000.
  const RoundingCase cases[] = {
      {12345, 3, "123", 5}, {12355, 3, "124", 5}, {-12350, 3, "124", 5}, {99950, 3, "1", 6},
      {49999, 0, "", 5},    {50000, 0, "1", 6},   {123, -1, "", 3},      {123, 5, "123", 3},
  };
  for (const RoundingCase& c : cases) {
    DecimalDigits rounded = RoundedToDigits(ExactDigits(c.value), c.keep);
    EXPECT_EQ(DigitsOf(rounded), c.digits) << c.value << " to " << c.keep;
    // With no digits left the value is zero, so its point position is not compared.
    if (rounded.Count > 0) {
      EXPECT_EQ(rounded.PointPosition, c.pointPosition) << c.value;
    }
    EXPECT_EQ(rounded.Negative, c.value < 0);
  }
}

TEST(NumberFormatTest, NonFiniteRealsAreMarkedWithoutCrashing) {
  std::string out;
  NumericField field{3, 0, false, false, false};
  AppendFieldNumber(out, field, SignificantDigits(-std::numeric_limits<double>::infinity()), 'D');
  AppendPlainReal(out, SignificantDigits(std::numeric_limits<double>::quiet_NaN()), 16, 'D');
  // "-INF" needs four characters in a field of three, hence the "%"; NAN gets the plain form's
  // leading and trailing blanks.
  EXPECT_EQ(out, "%-INF NAN ");
}

}  // namespace
}  // namespace keldran::printer
