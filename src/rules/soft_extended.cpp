#include "rules/soft_extended.h"

#include <algorithm>

namespace keldran::rules {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int BitLength(Wide m) {
  const auto high = static_cast<uint64_t>(m >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(m));
}

// A binary format: its significand's digits (the integer bit included) and
// its exponent's bias; the smallest normal exponent is 1 - bias.
struct Format {
  int Precision;
  int32_t Bias;
};
constexpr Format kExtendedFormat{64, SoftExtended::kBias};
constexpr Format kDoubleFormat{53, 1023};
constexpr Format kSingleFormat{24, 127};

// A finite value rounded to a format: significand x 2^LastDigit, the
// significand below 2^Precision (below 2^(Precision - 1) when subnormal).
struct Rounded {
  uint64_t Significand;
  int32_t LastDigit;
  bool Overflow;
};

// Drops the `dropped` low digits of m (dropped > 0), to nearest, ties to even.
Wide DropDigits(Wide m, int32_t dropped) {
  if (dropped > 128) return 0;  // below half of the last digit kept
  const Wide half = Wide{1} << (dropped - 1);
  const Wide kept = dropped == 128 ? 0 : m >> dropped;
  const Wide rest = dropped == 128 ? m : m & ((half << 1) - 1);
  return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

// m x 2^scale (m > 0) to the nearest value of the format, ties to even,
// subnormal below its normal range. A caller that dropped digits of m set
// its lowest digit, below the digits the rounding looks at.
Rounded RoundToFormat(Wide m, int32_t scale, Format format) {
  const int32_t leading = scale + BitLength(m) - 1;
  int32_t lastDigit = std::max(leading, 1 - format.Bias) - (format.Precision - 1);
  const int32_t dropped = lastDigit - scale;
  Wide kept = dropped <= 0 ? m << -dropped : DropDigits(m, dropped);
  if (kept >> format.Precision != 0) {  // rounded up to the next power of two
    kept >>= 1;
    ++lastDigit;
  }
  const bool overflow = kept != 0 && lastDigit + BitLength(kept) - 1 > format.Bias;
  return {static_cast<uint64_t>(kept), lastDigit, overflow};
}

// The biased exponent of a rounded value: 0 when subnormal.
uint64_t ExponentField(const Rounded& rounded, Format format) {
  if (rounded.Significand >> (format.Precision - 1) == 0) return 0;
  return static_cast<uint64_t>(rounded.LastDigit + format.Bias + format.Precision - 1);
}

// A finite nonzero value as significand x 2^(Exponent - 63), its integer bit on top.
struct Unpacked {
  bool Negative;
  int32_t Exponent;
  uint64_t Significand;
};

enum class Kind { Zero, Finite, Infinite, NaN };

Kind KindOf(SoftExtended x) {
  const ExtendedBits bits = x.Bits();
  if ((bits.SignExponent & SoftExtended::kExponentMask) == SoftExtended::kExponentMask)
    return bits.Significand == SoftExtended::kIntegerBit ? Kind::Infinite : Kind::NaN;
  return bits.Significand == 0 ? Kind::Zero : Kind::Finite;
}

bool IsNegative(SoftExtended x) { return (x.Bits().SignExponent & SoftExtended::kSignBit) != 0; }

Unpacked Unpack(SoftExtended x) {
  const ExtendedBits bits = x.Bits();
  const int32_t field = bits.SignExponent & SoftExtended::kExponentMask;
  const int shift = std::countl_zero(bits.Significand);
  const int32_t exponent = std::max(field, 1) - SoftExtended::kBias - shift;
  return {IsNegative(x), exponent, bits.Significand << shift};
}

SoftExtended Signed(bool negative, uint16_t field, uint64_t significand) {
  const uint16_t sign = negative ? SoftExtended::kSignBit : 0;
  return SoftExtended::FromBits({static_cast<uint16_t>(sign | field), significand});
}
SoftExtended Zero(bool negative) { return Signed(negative, 0, 0); }
SoftExtended Infinity(bool negative) {
  return Signed(negative, SoftExtended::kExponentMask, SoftExtended::kIntegerBit);
}
// The NaN an invalid operation gives: negative, quiet, no payload.
SoftExtended DefaultNaN() {
  return Signed(true, SoftExtended::kExponentMask,
                SoftExtended::kIntegerBit | SoftExtended::kQuietBit);
}
SoftExtended Quiet(SoftExtended x) {
  return SoftExtended::FromBits(
      {x.Bits().SignExponent, x.Bits().Significand | SoftExtended::kQuietBit});
}

bool IsQuiet(SoftExtended x) { return (x.Bits().Significand & SoftExtended::kQuietBit) != 0; }

// The NaN an operation with a NaN operand gives: that operand, quietened.
// Of two, a quiet one before a signalling one, then the larger
// significand, then the positive one.
SoftExtended PropagatedNaN(SoftExtended a, SoftExtended b) {
  if (!IsNaN(a)) return Quiet(b);
  if (!IsNaN(b)) return Quiet(a);
  if (IsQuiet(a) != IsQuiet(b)) return IsQuiet(a) ? a : b;
  const uint64_t significandA = a.Bits().Significand;
  const uint64_t significandB = b.Bits().Significand;
  if (significandA != significandB) return Quiet(significandA > significandB ? a : b);
  return Quiet(IsNegative(a) ? b : a);
}

SoftExtended Pack(bool negative, Wide m, int32_t scale) {
  const Rounded rounded = RoundToFormat(m, scale, kExtendedFormat);
  if (rounded.Overflow) return Infinity(negative);
  const auto field = static_cast<uint16_t>(ExponentField(rounded, kExtendedFormat));
  return Signed(negative, field, rounded.Significand);
}

// Digits a sum's operands get below their significands (two stay spare on
// top for the carry): the smaller one, aligned, loses digits only far below
// the sum's last, where one sticky digit stands for them.
constexpr int kSumSpare = 62;

// m shifted right by `shift`, its lowest digit set when a 1 was dropped.
Wide ShiftRightSticky(Wide m, int32_t shift) {
  if (shift == 0) return m;
  if (shift >= 127) return m != 0 ? 1 : 0;
  const Wide droppedDigits = m & ((Wide{1} << shift) - 1);
  return (m >> shift) | (droppedDigits != 0 ? 1 : 0);
}

SoftExtended AddFinite(Unpacked a, Unpacked b) {
  if (a.Exponent < b.Exponent || (a.Exponent == b.Exponent && a.Significand < b.Significand))
    std::swap(a, b);
  const Wide large = Wide{a.Significand} << kSumSpare;
  const Wide small = ShiftRightSticky(Wide{b.Significand} << kSumSpare, a.Exponent - b.Exponent);
  const int32_t scale = a.Exponent - 63 - kSumSpare;
  if (a.Negative == b.Negative) return Pack(a.Negative, large + small, scale);
  if (large == small) return Zero(false);  // an exact cancellation is +0
  return Pack(a.Negative, large - small, scale);
}

SoftExtended Add(SoftExtended a, SoftExtended b) {
  const Kind kindA = KindOf(a);
  const Kind kindB = KindOf(b);
  if (kindA == Kind::NaN || kindB == Kind::NaN) return PropagatedNaN(a, b);
  if (kindA == Kind::Infinite && kindB == Kind::Infinite)
    return IsNegative(a) == IsNegative(b) ? a : DefaultNaN();
  if (kindA == Kind::Zero && kindB == Kind::Zero) return Zero(IsNegative(a) && IsNegative(b));
  if (kindA == Kind::Infinite || kindB == Kind::Zero) return a;
  if (kindB == Kind::Infinite || kindA == Kind::Zero) return b;
  return AddFinite(Unpack(a), Unpack(b));
}

// The integer square root of n, with what is left over.
struct Root {
  Wide Whole;
  Wide Rest;
};
Root IntegerRoot(Wide n) {
  Wide root = 0;
  Wide rest = n;
  Wide bit = Wide{1} << 126;
  while (bit > rest) bit >>= 2;
  for (; bit != 0; bit >>= 2) {
    if (rest >= root + bit) {
      rest -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return {root, rest};
}

// The digits of x's integer part and how its fraction compares with one half; x finite, its integer
// part below 2^64.
struct Split {
  uint64_t Whole;
  std::strong_ordering FractionToHalf;
};
Split SplitAtPoint(Unpacked x) {
  const int32_t fractionDigits = 63 - x.Exponent;  // 0 to 64, or more below 1/2
  if (fractionDigits == 0) return {x.Significand, std::strong_ordering::less};
  if (fractionDigits > 64) return {0, std::strong_ordering::less};
  const Wide m = Wide{x.Significand};
  const Wide half = Wide{1} << (fractionDigits - 1);
  const Wide fraction = m & ((half << 1) - 1);
  return {static_cast<uint64_t>(m >> fractionDigits), fraction <=> half};
}

enum class Rounding { TiesToEven, TiesAway, TowardZero };

SoftExtended ToIntegral(SoftExtended x, Rounding rounding) {
  const Kind kind = KindOf(x);
  if (kind == Kind::NaN) return Quiet(x);
  if (kind != Kind::Finite) return x;
  const Unpacked unpacked = Unpack(x);
  if (unpacked.Exponent >= 63) return x;  // no fraction
  const Split split = SplitAtPoint(unpacked);
  bool up = false;
  if (rounding == Rounding::TiesToEven)
    up = split.FractionToHalf > 0 || (split.FractionToHalf == 0 && (split.Whole & 1) != 0);
  if (rounding == Rounding::TiesAway) up = split.FractionToHalf >= 0;
  const uint64_t whole = split.Whole + (up ? 1 : 0);
  if (whole == 0) return Zero(unpacked.Negative);
  const SoftExtended magnitude(whole);
  return unpacked.Negative ? -magnitude : magnitude;
}

// x to an IEEE format, as bits of `exponentBits` and `precision - 1` digits.
uint64_t ToIeee(SoftExtended x, Format format, int exponentBits) {
  const int fractionBits = format.Precision - 1;
  const uint64_t sign = IsNegative(x) ? uint64_t{1} << (fractionBits + exponentBits) : 0;
  const uint64_t maxField = (uint64_t{1} << exponentBits) - 1;
  const uint64_t fractionMask = (uint64_t{1} << fractionBits) - 1;
  const Kind kind = KindOf(x);
  if (kind == Kind::Zero) return sign;
  if (kind == Kind::Infinite) return sign | maxField << fractionBits;
  if (kind == Kind::NaN) {
    const uint64_t payload = x.Bits().Significand >> (63 - fractionBits);
    return sign | maxField << fractionBits | payload | (uint64_t{1} << (fractionBits - 1));
  }
  const Unpacked unpacked = Unpack(x);
  const Rounded rounded = RoundToFormat(unpacked.Significand, unpacked.Exponent - 63, format);
  if (rounded.Overflow) return sign | maxField << fractionBits;
  return sign | ExponentField(rounded, format) << fractionBits |
         (rounded.Significand & fractionMask);
}

}  // namespace

SoftExtended::operator double() const {
  return std::bit_cast<double>(ToIeee(*this, kDoubleFormat, 11));
}

SoftExtended::operator float() const {
  return std::bit_cast<float>(static_cast<uint32_t>(ToIeee(*this, kSingleFormat, 8)));
}

int64_t SoftExtended::TruncatedToInteger(int64_t max) const {
  const int64_t indefinite = -max - 1;
  const Kind kind = KindOf(*this);
  if (kind == Kind::Zero) return 0;
  if (kind != Kind::Finite) return indefinite;
  const Unpacked unpacked = Unpack(*this);
  if (unpacked.Exponent >= 64) return indefinite;
  const uint64_t whole = SplitAtPoint(unpacked).Whole;
  const uint64_t limit = static_cast<uint64_t>(max) + (unpacked.Negative ? 1 : 0);
  if (whole > limit) return indefinite;
  return unpacked.Negative ? static_cast<int64_t>(0 - whole) : static_cast<int64_t>(whole);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b); }

SoftExtended operator-(SoftExtended a, SoftExtended b) {
  if (IsNaN(b)) return PropagatedNaN(a, b);  // a NaN keeps its sign
  return Add(a, -b);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const Kind kindA = KindOf(a);
  const Kind kindB = KindOf(b);
  if (kindA == Kind::NaN || kindB == Kind::NaN) return PropagatedNaN(a, b);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (kindA == Kind::Infinite || kindB == Kind::Infinite)
    return kindA == Kind::Zero || kindB == Kind::Zero ? DefaultNaN() : Infinity(negative);
  if (kindA == Kind::Zero || kindB == Kind::Zero) return Zero(negative);
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  const Wide product = Wide{ua.Significand} * ub.Significand;
  return Pack(negative, product, ua.Exponent + ub.Exponent - 126);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  const Kind kindA = KindOf(a);
  const Kind kindB = KindOf(b);
  if (kindA == Kind::NaN || kindB == Kind::NaN) return PropagatedNaN(a, b);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (kindA == kindB && (kindA == Kind::Infinite || kindA == Kind::Zero)) return DefaultNaN();
  if (kindA == Kind::Infinite || kindB == Kind::Zero) return Infinity(negative);
  if (kindA == Kind::Zero || kindB == Kind::Infinite) return Zero(negative);
  const Unpacked ua = Unpack(a);
  const Unpacked ub = Unpack(b);
  // 64 digits of the quotient beyond its first 64 or 65, then what is left.
  const Wide high = (Wide{ua.Significand} << 64) / ub.Significand;
  const Wide rest = (Wide{ua.Significand} << 64) % ub.Significand;
  const Wide low = (rest << 64) / ub.Significand;
  const bool inexact = (low & 3) != 0 || (rest << 64) % ub.Significand != 0;
  const Wide quotient = (high << 62) | (low >> 2) | (inexact ? 1 : 0);
  return Pack(negative, quotient, ua.Exponent - ub.Exponent - 126);
}

SoftExtended Sqrt(SoftExtended x) {
  const Kind kind = KindOf(x);
  if (kind == Kind::NaN) return Quiet(x);
  if (kind == Kind::Zero) return x;
  if (IsNegative(x)) return DefaultNaN();
  if (kind == Kind::Infinite) return x;
  const Unpacked unpacked = Unpack(x);
  // n x 2^(2 x half) is x, n of 127 or 128 digits: its root has 64.
  const int32_t shift = (unpacked.Exponent & 1) != 0 ? 64 : 63;
  const int32_t half = (unpacked.Exponent - 63 - shift) / 2;
  const Root root = IntegerRoot(Wide{unpacked.Significand} << shift);
  // The root is never exactly halfway: its fraction is at or above one half
  // when the rest exceeds the whole root.
  const Wide digits = root.Whole << 2 | (root.Rest > root.Whole ? 2 : 0) | (root.Rest != 0 ? 1 : 0);
  return Pack(false, digits, half - 2);
}

SoftExtended Rint(SoftExtended x) { return ToIntegral(x, Rounding::TiesToEven); }
SoftExtended Round(SoftExtended x) { return ToIntegral(x, Rounding::TiesAway); }
SoftExtended Trunc(SoftExtended x) { return ToIntegral(x, Rounding::TowardZero); }

}  // namespace keldran::rules
