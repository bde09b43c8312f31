// How the report rounds a real to the figure it shows: first to its 16
// significant decimal digits (halves to even, as an exact conversion does),
// then, halves away from zero, to the decimals shown. Both steps are done on
// exact integers, so the figure does not depend on the host's library, and
// every output rounds the same way: the report's fields through the printer,
// the rows' whole figures as numbers.
#pragma once

#include <cstdint>
#include <optional>

namespace keldran::rules {

// The 16 significant digits of |value| as an integer from 10^15 to
// 10^16 - 1 and the power of ten of its last digit; nothing where the exact
// integer path does not reach (zero, non-finite, 2^64 and more, below 1e-12).
struct SixteenDigits {
  uint64_t Digits = 0;
  int LastDigitPower = 0;  // value ~ Digits x 10^LastDigitPower
};
std::optional<SixteenDigits> ExactSixteenDigits(double value);

// |value| rounded as the report rounds it to `decimals` decimals (0 or
// more), as a count of its last decimal; nothing where 64 bits do not hold
// that count, or the 16 digits are out of reach. Zero is 0.
std::optional<uint64_t> ShownMagnitude(double value, int decimals);

// The whole number a figure with no decimals shows, as a value: kept as a
// number, it compares and sums exactly as its text reads. A value beyond the
// 64-bit range saturates; NaN gives 0.
int64_t ShownWhole(double value);

}  // namespace keldran::rules
