#include "rules/shown_figure.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace keldran::rules {
namespace {

// The figure by its 16 significant digits, as the report forms it.
int64_t ShownByDigits(double value) {
  if (std::fabs(value) >= 9.2e18)
    return value < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  // "d.ddddddddddddddde+XX": the 16 significant digits and the power of the first.
  char text[32];
  *std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 15)
       .ptr = '\0';
  const int exponent = std::atoi(text + 18);  // after the point, 15 decimals and the "e"
  int64_t whole = 0;
  int digitsBeforePoint = exponent + 1;  // of the 16 digits, those of the integer part
  int next = 0;                          // the first digit after the point, for rounding
  for (int i = 0; i < 16; ++i) {
    const int digit = text[i == 0 ? 0 : i + 1] - '0';
    if (i < digitsBeforePoint)
      whole = whole * 10 + digit;
    else if (i == digitsBeforePoint)
      next = digit;
  }
  for (int i = 16; i < digitsBeforePoint; ++i) whole *= 10;
  if (next >= 5) ++whole;
  return value < 0 ? -whole : whole;
}

}  // namespace

int64_t ShownWhole(double value) {
  if (std::isnan(value)) return 0;
  const double magnitude = std::fabs(value);
  if (magnitude < 1e15) {
    // The 16 digits move the value by half a unit of the 16th at most, less
    // than magnitude x 1e-15: a value farther than that from the half
    // between its integers rounds as its digits do. Both differences are
    // exact (or keep their sign, for a value below 1/2).
    const double whole = std::floor(magnitude);
    const double fromHalf = magnitude - whole - 0.5;
    if (std::fabs(fromHalf) > magnitude * 1e-15) {
      const int64_t shown = static_cast<int64_t>(whole) + (fromHalf > 0 ? 1 : 0);
      return value < 0 ? -shown : shown;
    }
  }
  return ShownByDigits(value);
}

}  // namespace keldran::rules
