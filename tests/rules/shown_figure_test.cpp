/*
 * Checks that ShownWhole gives the whole number a reader sees in the report, where a value is
 * first rounded to 16 significant digits and then to no decimals. A table fixes chosen results,
 * and the sweeps compare with the printer's own RealFigure, so the two must change together.
 */
#include "rules/shown_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "printer/figure_text.h"

namespace keldran::rules {
namespace {

// The value must read as the report's field without decimals reads.
void ExpectAsTheReportShows(double value) {
  EXPECT_EQ(std::to_string(ShownWhole(value)), printer::RealFigure(value, 0)) << value;
}

TEST(ShownWholeTest, HalvesAwayFromZeroAfterSixteenDigits) {
  struct Case {
    double value;
    int64_t shown;
  };
  for (const Case& c : {Case{0.0, 0}, Case{0.49, 0}, Case{0.5, 1}, Case{-0.5, -1}, Case{2.5, 3},
                        Case{-2.4, -2}, Case{0.04, 0},
                        // 16 significant digits read 2.500000000000000
                        Case{2.4999999999999996, 3}, Case{1234567.5, 1234568},
                        Case{std::nan(""), 0}, Case{1e300, INT64_MAX},
                        // 17 and 19 digits: the 16th rounded, zeros after it
                        Case{12345678901234566.0, 12345678901234570},
                        Case{-9123456789012345678.0, -9123456789012346000}}) {
    EXPECT_EQ(ShownWhole(c.value), c.shown) << c.value;
  }
}

TEST(ShownWholeTest, AgreesWithTheReportsFigureOnRandomValues) {
  std::mt19937_64 random(45);
  // 10^18.9 is about 7.9e18, below the largest int64_t, so the sweep stays clear of saturation,
  // which the table checks with 1e300.
  std::uniform_real_distribution<double> magnitude(-8, 18.9);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::pow(10.0, magnitude(random)) * (random() % 2 ? 1 : -1);
    ExpectAsTheReportShows(value);
    ExpectAsTheReportShows(std::round(value) + 0.5);  // exact halves
    ExpectAsTheReportShows(std::nextafter(std::round(value) + 0.5, 0.0));
  }
  // Around the halves, where the 16 digits may round the value onto one.
  for (double whole : {0.0, 1.0, 7.0, 999.0, 123456.0, 9.87654321e10, 4.0e13, 9.99e14, 1.0e15}) {
    double value = whole + 0.5;
    double below = value;
    // One value climbs from the half while the other sinks towards zero and is tested negated.
    // Near 1e15 doubles are 0.125 apart, so 64 steps cover 8 whole numbers there.
    for (int step = 0; step < 64; ++step) {
      ExpectAsTheReportShows(value);
      ExpectAsTheReportShows(-below);
      value = std::nextafter(value, 1e300);
      below = std::nextafter(below, 0.0);
    }
  }
  // 7 shares no factor with 100, so the steps reach each two-digit fraction, .50 included.
  for (int persons = -100000; persons <= 100000; persons += 7)
    ExpectAsTheReportShows(static_cast<double>(static_cast<long double>(persons) / 100));
}

}  // namespace
}  // namespace keldran::rules
