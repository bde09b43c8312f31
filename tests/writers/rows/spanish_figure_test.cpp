/*
 * Checks how whole and two-decimal figures are written in Spanish: a decimal comma, and points
 * between the thousands once the number has five digits.
 */
#include "writers/rows/spanish_figure.h"

#include <gtest/gtest.h>

namespace keldran::writers::rows {
namespace {

TEST(SpanishFigureTest, DecimalCommaAndThousandsPointsFromFiveDigits) {
  struct Case {
    double value;
    bool real;
    std::string shown;
  };
  // The sign is no digit: -1500 gets no point, -12500 does. A real that rounds to zero, like
  // -0.001, loses its minus sign.
  for (const Case& c :
       {Case{9840, false, "9840"}, Case{12345, false, "12.345"}, Case{-1500, false, "-1500"},
        Case{46661, false, "46.661"}, Case{-12500, false, "-12.500"},
        Case{1234567, false, "1.234.567"}, Case{0, false, "0"}, Case{1.665, true, "1,67"},
        Case{0, true, "0,00"}, Case{-0.001, true, "0,00"}, Case{12345.5, true, "12.345,50"},
        Case{-1234.25, true, "-1234,25"}}) {
    std::string text;
    if (c.real)
      AppendSpanishReal(text, c.value);
    else
      AppendSpanishInteger(text, static_cast<int64_t>(c.value));
    EXPECT_EQ(text, c.shown) << c.value;
  }
}

}  // namespace
}  // namespace keldran::writers::rows
