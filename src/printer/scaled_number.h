// Numbers as whole counts of their last decimal: the fast path of the line
// printer and of every writer that prints figures.
//
// A real is rounded the way the report rounds it: first to its 16 significant
// decimal digits (halves to even, as an exact conversion does), then, halves
// away from zero, to the decimals shown. Both steps are done here on exact
// integers; a value this cannot hold exactly (16 digits or more before the
// point, very small magnitudes, many decimals) is left to the general digit
// path of number_format.h, which gives the same result more slowly.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/sixteen_digits.h"

namespace keldran::printer {

// magnitude / 10^Decimals, and the sign of the value it was taken from (so
// -0.001 shown with two decimals is "-0.00").
struct ScaledNumber {
  uint64_t Magnitude = 0;
  int Decimals = 0;
  bool Negative = false;
};

// The widest count of decimals the fast path scales to.
inline constexpr int kMaxScaledDecimals = 9;

// An integer with `decimals` zeros after the point (inline: the report's
// most frequent item).
inline std::optional<ScaledNumber> ScaleInteger(int32_t value, int decimals) {
  if (decimals < 0 || decimals > kMaxScaledDecimals) return std::nullopt;
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(int64_t{value}) : uint64_t(value);
  for (int i = 0; i < decimals; ++i) magnitude *= 10;
  return ScaledNumber{magnitude, decimals, value < 0};
}
// A finite real rounded as the report rounds it; nothing for a value the
// fast path cannot hold exactly.
std::optional<ScaledNumber> ScaleReal(double value, int decimals);

}  // namespace keldran::printer
