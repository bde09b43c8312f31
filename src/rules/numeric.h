// Integer widths and real-to-integer conversions of the game's arithmetic.
//
// The game was written for 16-bit integers, 32-bit long integers and IEEE
// single and double reals, with real intermediates in extended precision.
// Every conversion and every wrapping step goes through a named helper here,
// so that no conversion is implicit and no signed overflow is ever undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#if KELDRAN_SOFT_EXTENDED
#include "rules/soft_extended.h"
#endif

namespace keldran::rules {

// Extended precision: the 64-bit significand of the x87 format, the
// hardware's own or, where the hardware lacks it, the same in software.
#if KELDRAN_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
inline bool IsNaN(Extended x) { return std::isnan(x); }
inline Extended Fabs(Extended x) { return std::fabs(x); }
inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline Extended Rint(Extended x) { return std::rint(x); }
// Halves away from zero, from the integer part and the exact rest: the C
// library's roundl of MinGW-w64 rounds 0.5 - 2^-65 up to 1.
inline Extended Round(Extended x) {
  const Extended whole = std::trunc(x);
  const Extended rest = x - whole;
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}
inline Extended Trunc(Extended x) { return std::trunc(x); }
#endif

// --- Wrapping two's-complement arithmetic ---------------------------------

constexpr int16_t Wrap16(int64_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(value)));
}
constexpr int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
constexpr int16_t Add16(int16_t a, int16_t b) { return Wrap16(int64_t{a} + b); }
constexpr int16_t Sub16(int16_t a, int16_t b) { return Wrap16(int64_t{a} - b); }
constexpr int16_t Mul16(int16_t a, int16_t b) { return Wrap16(int64_t{a} * b); }
// The absolute value in 16 bits: |-32768| wraps to itself.
constexpr int16_t Abs16(int16_t a) { return Wrap16(a < 0 ? -int64_t{a} : int64_t{a}); }
constexpr int32_t Add32(int32_t a, int32_t b) { return Wrap32(int64_t{a} + b); }
constexpr int32_t Sub32(int32_t a, int32_t b) { return Wrap32(int64_t{a} - b); }
constexpr int32_t Mul32(int32_t a, int32_t b) { return Wrap32(int64_t{a} * b); }

// --- Saturating integer arithmetic ----------------------------------------
// For sums the game does not make itself (the forecast): formed exactly,
// then held at the limits of the 32-bit field they are stored in.

constexpr int32_t SaturateToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// numerator / divisor (an even divisor > 0) to the nearest integer, halves away
// from zero, exactly.
constexpr int64_t DivideRoundHalfAway(int64_t numerator, int64_t divisor) {
  const int64_t half = divisor / 2;
  return numerator >= 0 ? (numerator + half) / divisor : -((-numerator + half) / divisor);
}

// --- Real to integer -------------------------------------------------------
// A value out of the target's range saturates at its limit; NaN gives 0.

// `whole` is already a whole number: inside the range it is exact as a
// double, whose conversion to an integer is a single SSE instruction, where
// the extended one would switch the x87 control word to truncation and back.
template <typename Int>
inline Int Saturate(Extended whole) {
  static_assert(std::numeric_limits<Int>::digits <= std::numeric_limits<double>::digits);
  if (IsNaN(whole)) return 0;
  if (whole >= static_cast<Extended>(std::numeric_limits<Int>::max()))
    return std::numeric_limits<Int>::max();
  if (whole <= static_cast<Extended>(std::numeric_limits<Int>::min()))
    return std::numeric_limits<Int>::min();
  return static_cast<Int>(static_cast<double>(whole));
}

// Nearest integer, halves to the even neighbour (the default conversion).
// The floating-point environment keeps its default round-to-nearest mode.
inline Extended NearestEven(Extended x) { return Rint(x); }

// Nearest integer, halves away from zero.
inline Extended NearestAway(Extended x) { return Round(x); }

// The integer part of x, as std::trunc gives it (but for the sign of a zero).
// Below 2^62 it is formed by rounding in the default mode, since std::trunc
// switches the x87 control word to truncation and back, which stalls it:
// x + 1.5 x 2^63 has units for its last digit, so the sum rounds x to an
// integer exactly, and one step towards zero undoes a rounding away from it.
inline Extended TruncatedWhole(Extended x) {
  constexpr Extended kRounder = 0x1.8p63;
  if (!(Fabs(x) < 0x1p62)) return Trunc(x);  // a large integer already, or NaN
  const Extended nearest = (x + kRounder) - kRounder;
  if (x >= 0) return nearest > x ? nearest - 1 : nearest;
  return nearest < x ? nearest + 1 : nearest;
}

inline int16_t RoundToInt16(Extended x) { return Saturate<int16_t>(NearestEven(x)); }
inline int32_t RoundToInt32(Extended x) { return Saturate<int32_t>(NearestEven(x)); }
inline int16_t RoundAwayToInt16(Extended x) { return Saturate<int16_t>(NearestAway(x)); }
inline int32_t RoundAwayToInt32(Extended x) { return Saturate<int32_t>(NearestAway(x)); }
inline int16_t TruncateToInt16(Extended x) { return Saturate<int16_t>(TruncatedWhole(x)); }
inline int32_t TruncateToInt32(Extended x) { return Saturate<int32_t>(TruncatedWhole(x)); }

// Stores an extended intermediate as a single (round to nearest, ties even).
inline float StoreSingle(Extended x) { return static_cast<float>(x); }
inline double StoreDouble(Extended x) { return static_cast<double>(x); }

// The square root of a count. A negative count (only a corrupt record holds
// one) is taken as none, so that no NaN ever reaches a conversion.
inline Extended CountRoot(Extended count) { return count > 0 ? Sqrt(count) : 0; }

// The figures of the report are verified with the x87 extended format.
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 64-bit-significand extended type "
              "(x86-64): the report's figures are verified with it");

}  // namespace keldran::rules
