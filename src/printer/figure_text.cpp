#include "printer/figure_text.h"

#include <algorithm>
#include <charconv>

namespace keldran::printer {

void AppendFigure(std::string& out, const DecimalDigits& number, int decimals, bool grouping) {
  if (!number.NonFinite.empty()) {
    if (number.Negative) out += '-';
    out += number.NonFinite;
    return;
  }
  const DecimalDigits rounded = RoundedToDigits(number, number.PointPosition + decimals);
  if (rounded.Negative && rounded.Count > 0) out += '-';  // a figure shown as zero has no sign
  const int integerDigits = rounded.Count == 0 ? 0 : std::max(rounded.PointPosition, 0);
  if (integerDigits == 0) out += '0';
  for (int i = 0; i < integerDigits; ++i) {
    out += rounded.Digit(i);
    const int remaining = integerDigits - 1 - i;
    if (grouping && remaining > 0 && remaining % 3 == 0) out += ',';
  }
  if (decimals <= 0) return;
  out += '.';
  for (int i = 0; i < decimals; ++i) out += rounded.Digit(rounded.PointPosition + i);
}

std::string IntegerFigure(int32_t value, bool grouping) {
  if (!grouping) {  // the digits as they are: the common case, kept short
    char digits[12];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  std::string out;
  AppendFigure(out, ExactDigits(value), 0, grouping);
  return out;
}

std::string RealFigure(double value, int decimals, bool grouping) {
  std::string out;
  AppendFigure(out, SignificantDigits(value), decimals, grouping);
  return out;
}

}  // namespace keldran::printer
