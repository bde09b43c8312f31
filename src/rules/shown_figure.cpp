#include "rules/shown_figure.h"

#include <cmath>
#include <limits>

#include "rules/sixteen_digits.h"

namespace keldran::rules {
namespace {

constexpr uint64_t kBeyond16 = PowerOfTen(16);

// The whole part of the 16 digits, halves of its first dropped digit away
// from zero.
uint64_t WholeOfDigits(const SixteenDigits& digits) {
  const int dropped = -digits.LastDigitPower;
  if (dropped <= 0) return digits.Digits * PowerOfTen(-dropped);
  if (dropped > 16) return 0;  // below 0.1: the first digit after the point is 0
  const uint64_t whole = digits.Digits / PowerOfTen(dropped);
  const uint64_t next = digits.Digits / PowerOfTen(dropped - 1) % 10;
  return whole + (next >= 5 ? 1 : 0);
}

// A whole number of 17 to 19 digits at its 16 significant digits, halves to
// even, with zeros after them.
uint64_t WholeAtSixteenDigits(uint64_t whole) {
  int dropped = 0;
  while (whole / PowerOfTen(dropped) >= kBeyond16) ++dropped;
  const uint64_t unit = PowerOfTen(dropped);
  uint64_t digits = whole / unit;
  const uint64_t rest = whole % unit;
  if (rest > unit / 2 || (rest == unit / 2 && digits % 2 != 0)) ++digits;
  return digits * unit;
}

// The figure by its 16 significant digits, as the report forms it.
int64_t ShownByDigits(double value) {
  const double magnitude = std::fabs(value);
  if (magnitude >= 9.2e18)
    return value < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  uint64_t whole = 0;
  if (magnitude >= static_cast<double>(kBeyond16))  // a whole number already
    whole = WholeAtSixteenDigits(static_cast<uint64_t>(magnitude));
  else if (const std::optional<SixteenDigits> digits = ExactSixteenDigits(magnitude))
    whole = WholeOfDigits(*digits);
  const auto shown = static_cast<int64_t>(whole);
  return value < 0 ? -shown : shown;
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
