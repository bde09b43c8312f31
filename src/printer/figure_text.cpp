/*
 * Turns integers and reals into strings: an ungrouped integer goes straight through std::to_chars,
 * the rest through WriteFixedNumber and a stack buffer.
 */
#include "printer/figure_text.h"

#include <charconv>

#include "printer/fixed_writer.h"

namespace keldran::printer {

std::string IntegerFigure(int32_t value, bool grouping) {
  if (grouping) return RealFigure(value, 0, true);  // a long is exact as a double
  // The longest value, -2147483648, takes 11 characters.
  char digits[12];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string RealFigure(double value, int decimals, bool grouping) {
  char text[kFixedNumberRoom];
  return std::string(text, WriteFixedNumber(text, value, decimals, grouping));
}

}  // namespace keldran::printer
