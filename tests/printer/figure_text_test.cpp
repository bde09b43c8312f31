#include "printer/figure_text.h"

#include <gtest/gtest.h>

#include <string>

namespace keldran::printer {
namespace {

TEST(FigureTextTest, IntegersInFull) {
  EXPECT_EQ(IntegerFigure(0), "0");
  EXPECT_EQ(IntegerFigure(-5), "-5");
  EXPECT_EQ(IntegerFigure(1'234'567), "1234567");  // no "%" however wide
  EXPECT_EQ(IntegerFigure(1'234'567, true), "1,234,567");
  EXPECT_EQ(IntegerFigure(-2147483647 - 1, true), "-2,147,483,648");
  EXPECT_EQ(IntegerFigure(999, true), "999");
}

struct RealCase {
  double value;
  int decimals;
  std::string figure;
};

// Rounded as the report's fields round: 16 significant digits, then halves
// away from zero at the last decimal.
TEST(FigureTextTest, RealsAsTheirFieldsRoundThem) {
  const RealCase cases[] = {
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {-0.4, 0, "0"},
      {-0.004, 2, "0.00"},  // no "-0"
      {0.005, 2, "0.01"},
      {1.5, 2, "1.50"},
      {99.996, 2, "100.00"},
      {1.6666666269302368, 2, "1.67"},       // a single growth rate
      {static_cast<float>(0.7), 2, "0.70"},  // 0.69999998 as 16 digits
      {30.5, 0, "31"},
      {1234567.891, 2, "1234567.89"},
      {0, 2, "0.00"},
      {-0.0, 0, "0"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(RealFigure(c.value, c.decimals), c.figure) << c.value;
  EXPECT_EQ(RealFigure(1234567.891, 2, true), "1,234,567.89");
}

}  // namespace
}  // namespace keldran::printer
