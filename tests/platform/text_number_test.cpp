/*
 * Pins down how text typed as a number is read. ReadNumber takes the longest decimal prefix and
 * falls back to 0, ReadInt16 rounds such a number to 16 bits or returns nothing when it does not
 * fit, and IsWholeNumber tells whether the entire text was a number. RoundedInt16 is checked
 * directly on doubles, including values no text case supplies.
 */
#include "platform/text_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace keldran::platform {
namespace {

struct NumberCase {
  std::string text;
  double number;
};

TEST(TextNumberTest, ReadsTheLeadingDecimalNumber) {
  // A text without digits gives 0, just as "0" would, so the result alone cannot tell bad input
  // from a zero. In "1.5.5" the second point ends the number, leaving 1.5.
  const NumberCase cases[] = {
      {"7", 7.0},
      {"07", 7.0},
      {"  12", 12.0},
      {"-3", -3.0},
      {"+3", 3.0},
      {"2.5", 2.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5.0},
      {"3X", 3.0},
      {"1.5.5", 1.5},
      {"1,5", 1.0},
      {"12 34", 12.0},  // no blanks inside a number
      {"1E5", 1.0},     // no exponent
      {"1e5", 1.0},
      {"0x1A", 0.0},  // no hexadecimal
      {"", 0.0},
      {"   ", 0.0},
      {"abc", 0.0},
      {".", 0.0},
      {"-", 0.0},
      {"+-5", 0.0},
      {"- 5", 0.0},
      {"\t5", 0.0},  // only blanks are skipped
      {"R5", 0.0},
      {"0.1", 0.1},
      {"2.5000000000000001", 2.5},  // the nearest double
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
  };
  // EXPECT_EQ compares doubles exactly, so a result one unit off in the last place fails.
  for (const NumberCase& c : cases) EXPECT_EQ(ReadNumber(c.text), c.number) << c.text;
}

TEST(TextNumberTest, NumbersBeyondTheDoubleRange) {
  std::string huge(400, '9');
  EXPECT_EQ(ReadNumber(huge), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("-" + huge), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0.0);
  // This is 10^-321, below the normal range but still held as a subnormal; 10^-401 above is too
  // small even for that and becomes 0.
  EXPECT_EQ(ReadNumber("0." + std::string(320, '0') + "1"), 1e-321);
}

struct Int16Case {
  std::string text;
  std::optional<int16_t> value;
};

TEST(TextNumberTest, RoundsTo16BitsWithHalvesToEven) {
  // The range is tested after rounding: 32767.5 goes to the even 32768 and is refused, while
  // -32768.5 goes to the even -32768 and fits.
  const Int16Case cases[] = {
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"0.5", 0},
      {"-0.5", 0},
      {"2.4999", 2},
      {"2.5001", 3},
      {"11.5", 12},
      {"32767", 32767},
      {"32767.4", 32767},
      {"32767.5", std::nullopt},
      {"-32768", -32768},
      {"-32768.5", -32768},
      {"-32768.6", std::nullopt},
      {"40000", std::nullopt},
      {"-40000", std::nullopt},
      {"abc", 0},
      {std::string(400, '9'), std::nullopt},
  };
  for (const Int16Case& c : cases) EXPECT_EQ(ReadInt16(c.text), c.value) << c.text;
}

TEST(TextNumberTest, WholeNumberOnlyWhenNothingIsLeftOver) {
  const std::pair<std::string_view, bool> cases[] = {
      {"100", true},  {" 100 ", true}, {"-5", true},   {"+5", true},  {"2.5", true},
      {".5", true},   {"5.", true},    {"", false},    {"  ", false}, {"abc", false},
      {"1OO", false}, {"10 0", false}, {"2,5", false}, {"-", false},  {".", false},
      {"1e3", false}, {"+-1", false},  {"5x", false},
  };
  for (const auto& [text, whole] : cases) EXPECT_EQ(IsWholeNumber(text), whole) << text;
}

TEST(TextNumberTest, RoundedInt16OfReals) {
  EXPECT_EQ(RoundedInt16(12.5), 12);
  EXPECT_EQ(RoundedInt16(-32768.4), -32768);
  EXPECT_EQ(RoundedInt16(32768.0), std::nullopt);
  EXPECT_EQ(RoundedInt16(std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(RoundedInt16(std::nan("")), std::nullopt);
}

}  // namespace
}  // namespace keldran::platform
