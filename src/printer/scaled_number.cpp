#include "printer/scaled_number.h"

#include <cmath>

namespace keldran::printer {

using rules::PowerOfTen;

std::optional<ScaledNumber> ScaleReal(double value, int decimals) {
  if (decimals < 0 || decimals > kMaxScaledDecimals || !std::isfinite(value)) return std::nullopt;
  if (value == 0) return ScaledNumber{0, decimals, false};
  std::optional<rules::SixteenDigits> digits = rules::ExactSixteenDigits(value);
  if (!digits) return std::nullopt;
  ScaledNumber scaled{0, decimals, value < 0};
  int drop = -digits->LastDigitPower - decimals;  // digits below the last decimal shown
  if (drop <= 0) {
    if (-drop > 3) return std::nullopt;  // 10^16 x 10^3 is the most 64 bits hold
    scaled.Magnitude = digits->Digits * PowerOfTen(-drop);
  } else if (drop <= 16) {
    uint64_t divisor = PowerOfTen(drop);
    scaled.Magnitude = digits->Digits / divisor;
    if (digits->Digits % divisor >= divisor / 2) ++scaled.Magnitude;  // halves away from zero
  }
  return scaled;
}

}  // namespace keldran::printer
