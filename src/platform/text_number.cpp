#include "platform/text_number.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

#include "rules/numeric.h"

namespace keldran::platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t position) {
  while (position < text.size() && IsDigit(text[position])) ++position;
  return position;
}

// The unsigned part "digits[.digits]" that starts at position; empty when
// it holds no digit at all.
std::string_view UnsignedNumberAt(std::string_view text, std::size_t position) {
  std::size_t end = SkipDigits(text, position);
  bool hasDigit = end > position;
  if (end < text.size() && text[end] == '.') {
    std::size_t fractionEnd = SkipDigits(text, end + 1);
    hasDigit = hasDigit || fractionEnd > end + 1;
    end = fractionEnd;
  }
  return hasDigit ? text.substr(position, end - position) : std::string_view();
}

// A number that from_chars finds out of range: beyond the largest double
// when its whole part is not zero, else closer to 0 than the smallest one.
double OutOfRange(std::string_view number) {
  std::string_view whole = number.substr(0, number.find('.'));
  bool huge = whole.find_first_not_of('0') != std::string_view::npos;
  return huge ? std::numeric_limits<double>::infinity() : 0.0;
}

// The nearest double of "digits[.digits]"; from_chars rounds correctly
// and, unlike strtod, ignores the locale's decimal point.
double NearestDouble(std::string_view number) {
  double value = 0.0;
  std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(),
                                                  value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) return OutOfRange(number);
  return value;
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::size_t position = text.find_first_not_of(' ');
  if (position == std::string_view::npos) return 0.0;
  bool negative = text[position] == '-';
  if (negative || text[position] == '+') ++position;
  std::string_view number = UnsignedNumberAt(text, position);
  if (number.empty()) return 0.0;
  double value = NearestDouble(number);
  return negative ? -value : value;
}

bool IsWholeNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  const std::size_t position = text.front() == '-' || text.front() == '+' ? 1 : 0;
  const std::string_view number = UnsignedNumberAt(text, position);
  return !number.empty() && number.size() == text.size() - position;
}

std::optional<int16_t> ReadInt16(std::string_view text) { return RoundedInt16(ReadNumber(text)); }

std::optional<int16_t> RoundedInt16(double value) {
  rules::Extended rounded = rules::NearestEven(value);
  if (!(rounded >= std::numeric_limits<int16_t>::min() &&
        rounded <= std::numeric_limits<int16_t>::max()))
    return std::nullopt;
  return rules::RoundToInt16(rounded);
}

}  // namespace keldran::platform
