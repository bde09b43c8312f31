// A real's 16 significant decimal digits, as an exact conversion rounds
// them (halves to even): the first of the report's two roundings, formed on
// exact integers for every writer and for the figures kept as numbers.
#pragma once

#include <cstdint>
#include <optional>

namespace keldran::rules {

// base^n, where it fits 64 bits.
constexpr uint64_t IntegerPower(uint64_t base, int n) {
  uint64_t power = 1;
  for (int i = 0; i < n; ++i) power *= base;
  return power;
}
constexpr uint64_t PowerOfTen(int n) { return IntegerPower(10, n); }

// The 16 significant digits of |value| as an integer from 10^15 to
// 10^16 - 1 and the power of ten of its last digit; nothing where the exact
// integer path does not reach (zero, non-finite, 10^16 and more, below 1e-12).
struct SixteenDigits {
  uint64_t Digits = 0;
  int LastDigitPower = 0;  // value ~ Digits x 10^LastDigitPower
};
std::optional<SixteenDigits> ExactSixteenDigits(double value);

}  // namespace keldran::rules
