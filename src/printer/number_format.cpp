#include "printer/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace keldran::printer {
namespace {

// Digits as the game's reports count them: a real carries 16 of them.
constexpr int kRealDigits = 16;

void DropTrailingZeros(DecimalDigits& number) {
  int count = number.Count;
  while (count > 0 && number.Digits[count - 1] == '0') --count;
  number.Count = count;
}

// Takes the digits of `text` (no sign, no point) as the leading digits.
void StoreDigits(DecimalDigits& number, std::string_view text) {
  std::copy(text.begin(), text.end(), number.Digits.begin() + number.Count);
  number.Count += static_cast<int>(text.size());
  DropTrailingZeros(number);
}

// Adds one unit in the last kept digit, carrying leftwards; all nines
// become a single "1" one place further left.
void RaiseLastDigit(DecimalDigits& number) {
  for (int i = number.Count - 1; i >= 0; --i) {
    if (number.Digits[i] != '9') {
      ++number.Digits[i];
      return;
    }
    number.Digits[i] = '0';
  }
  number.Digits[0] = '1';
  number.Count = 1;
  ++number.PointPosition;
}

char SignOf(const DecimalDigits& number, bool plusSign) {
  if (number.Negative) return '-';
  return plusSign ? '+' : '\0';
}

void AppendDigits(std::string& out, const DecimalDigits& number, int from, int to) {
  for (int i = from; i < to; ++i) out += number.Digit(i);
}

// The integer part: digits before the point, with "," every three digits
// counted from the point when grouping.
void AppendIntegerPart(std::string& out, const DecimalDigits& number, int digits, bool grouping) {
  for (int i = 0; i < digits; ++i) {
    out += number.Digit(i);
    int remaining = digits - 1 - i;
    if (grouping && remaining > 0 && remaining % 3 == 0) out += ',';
  }
}

// The exponent's sign and at least two digits.
void AppendExponent(std::string& out, char letter, int exponent) {
  out += letter;
  out += exponent < 0 ? '-' : '+';
  int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

// "%" and the exponential form for a number far too wide for its field:
// P - 1 digits before the point and the field's decimals after it. A field
// that would keep no digit at all keeps one before the point.
void AppendFieldExponential(std::string& out, const NumericField& field,
                            const DecimalDigits& number, char letter) {
  int before = std::max(field.PositionsBeforePoint - 1, 0);
  if (before + field.Decimals == 0) before = 1;
  int significant = before + field.Decimals;
  DecimalDigits rounded = RoundedToDigits(number, significant);
  char sign = SignOf(number, field.PlusSign);
  out += '%';
  out += sign != '\0' ? sign : ' ';
  AppendDigits(out, rounded, 0, before);
  if (field.HasPoint) {
    out += '.';
    AppendDigits(out, rounded, before, significant);
  }
  AppendExponent(out, letter, rounded.PointPosition - before);
}

void AppendNonFiniteField(std::string& out, const DecimalDigits& number) {
  out += '%';
  if (number.Negative) out += '-';
  out += number.NonFinite;
}

// Fixed notation of a plain real: ".05", "60", "1.5".
void AppendPlainFixed(std::string& out, const DecimalDigits& number) {
  int point = number.PointPosition;
  if (point <= 0) {
    out += '.';
    out.append(static_cast<std::size_t>(-point), '0');
    AppendDigits(out, number, 0, number.Count);
    return;
  }
  AppendDigits(out, number, 0, point);
  if (number.Count > point) {
    out += '.';
    AppendDigits(out, number, point, number.Count);
  }
}

// Exponential notation of a plain real: "1.234568E+07", three exponent
// digits from 100 on.
void AppendPlainExponential(std::string& out, const DecimalDigits& number, char letter) {
  out += number.Digit(0);
  if (number.Count > 1) {
    out += '.';
    AppendDigits(out, number, 1, number.Count);
  }
  AppendExponent(out, letter, number.PointPosition - 1);
}

}  // namespace

DecimalDigits ExactDigits(int32_t value) {
  DecimalDigits number;
  number.Negative = value < 0;
  uint32_t magnitude = number.Negative ? 0u - static_cast<uint32_t>(value) : value;
  if (magnitude == 0) return number;
  char text[16];
  auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
  number.PointPosition = static_cast<int>(end - text);
  StoreDigits(number, std::string_view(text, static_cast<std::size_t>(end - text)));
  return number;
}

DecimalDigits SignificantDigits(double value) {
  DecimalDigits number;
  number.Negative = value < 0;
  if (std::isnan(value)) number.NonFinite = "NAN";
  if (std::isinf(value)) number.NonFinite = "INF";
  if (!number.NonFinite.empty() || value == 0) return number;
  // "d.ddddddddddddddde+XX": exact, and the same on every host.
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, std::fabs(value),
                           std::chars_format::scientific, kRealDigits - 1)
                 .ptr;
  std::string_view written(text, static_cast<std::size_t>(end - text));
  std::size_t e = written.find('e');
  int exponent = 0;
  std::from_chars(text + e + 1 + (text[e + 1] == '+'), end, exponent);
  number.PointPosition = exponent + 1;
  number.Digits[number.Count++] = text[0];
  StoreDigits(number, written.substr(2, e - 2));
  return number;
}

DecimalDigits RoundedToDigits(const DecimalDigits& number, int keep) {
  if (keep >= number.Count) return number;
  DecimalDigits rounded = number;
  rounded.Count = std::max(keep, 0);
  if (keep >= 0 && number.Digits[keep] >= '5') RaiseLastDigit(rounded);
  DropTrailingZeros(rounded);
  return rounded;
}

void AppendFieldNumber(std::string& out, const NumericField& field, const DecimalDigits& number,
                       char exponentLetter) {
  if (!number.NonFinite.empty()) return AppendNonFiniteField(out, number);
  DecimalDigits rounded = RoundedToDigits(number, number.PointPosition + field.Decimals);
  int integerDigits = rounded.Count == 0 ? 0 : std::max(rounded.PointPosition, 0);
  int integerChars = integerDigits;
  if (field.Grouping && integerDigits > 0) integerChars += (integerDigits - 1) / 3;
  char sign = SignOf(number, field.PlusSign);
  int used = integerChars + (sign != '\0' ? 1 : 0);
  int positions = field.PositionsBeforePoint;
  if (used - positions > 4) return AppendFieldExponential(out, field, number, exponentLetter);
  bool leadingZero = integerDigits == 0 && used < positions;
  if (used > positions)
    out += '%';
  else
    out.append(static_cast<std::size_t>(positions - used - (leadingZero ? 1 : 0)), ' ');
  if (sign != '\0') out += sign;
  if (leadingZero) out += '0';
  AppendIntegerPart(out, rounded, integerDigits, field.Grouping);
  if (!field.HasPoint) return;
  out += '.';
  AppendDigits(out, rounded, rounded.PointPosition, rounded.PointPosition + field.Decimals);
}

void AppendPlainInteger(std::string& out, const DecimalDigits& number) {
  out += number.Negative ? '-' : ' ';
  if (number.Count == 0) out += '0';
  AppendDigits(out, number, 0, number.PointPosition);
  out += ' ';
}

void AppendPlainReal(std::string& out, const DecimalDigits& number, int significant,
                     char exponentLetter) {
  out += number.Negative ? '-' : ' ';
  DecimalDigits rounded = RoundedToDigits(number, significant);
  int exponent = rounded.PointPosition - rounded.Count;  // value = digits x 10^exponent
  if (!number.NonFinite.empty())
    out += number.NonFinite;
  else if (rounded.Count == 0)
    out += '0';
  else if (exponent >= -significant && rounded.PointPosition <= significant)
    AppendPlainFixed(out, rounded);
  else
    AppendPlainExponential(out, rounded, exponentLetter);
  out += ' ';
}

}  // namespace keldran::printer
