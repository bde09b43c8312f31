// The x87 extended format in software, for targets whose hardware lacks it:
// a sign, a 15-bit exponent and a 64-bit significand with its integer bit,
// every operation rounded as the hardware rounds it (to nearest, ties to
// even, at 64 bits), so that each result has the hardware's very bits.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace keldran::rules {

// The ten bytes of the format, as the hardware stores them.
struct ExtendedBits {
  uint16_t SignExponent;  // the sign on top, the exponent biased by 16383 below
  uint64_t Significand;   // the integer bit on top
};

class SoftExtended {
 public:
  constexpr SoftExtended() = default;
  // Every integer of up to 64 bits, float and double are exact in the format.
  template <std::integral Int>
  constexpr SoftExtended(Int value) : SoftExtended(FromInteger(value)) {}
  constexpr SoftExtended(double value) : SoftExtended(FromDouble(std::bit_cast<uint64_t>(value))) {}
  constexpr SoftExtended(float value) : SoftExtended(FromSingle(std::bit_cast<uint32_t>(value))) {}

  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    SoftExtended x;
    x.signExponent_ = bits.SignExponent;
    x.significand_ = bits.Significand;
    return x;
  }
  constexpr ExtendedBits Bits() const { return {signExponent_, significand_}; }

  // Rounded to the nearest, ties to even, as storing the hardware's value does.
  explicit operator double() const;
  explicit operator float() const;
  // Truncated towards zero; out of range or NaN, the minimum of the type (the
  // hardware's "integer indefinite").
  template <std::signed_integral Int>
  explicit operator Int() const {
    return static_cast<Int>(TruncatedToInteger(std::numeric_limits<Int>::max()));
  }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator-(SoftExtended a) {
    return FromBits({static_cast<uint16_t>(a.signExponent_ ^ kSignBit), a.significand_});
  }
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    return (a <=> b) == std::partial_ordering::equivalent;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
    const bool aBelowZero = a.IsBelowZero();
    if (aBelowZero != b.IsBelowZero())
      return aBelowZero ? std::partial_ordering::less : std::partial_ordering::greater;
    const std::strong_ordering magnitudes = a.Magnitude() <=> b.Magnitude();
    return aBelowZero ? 0 <=> magnitudes : magnitudes;
  }

  friend constexpr bool IsNaN(SoftExtended x) {
    return x.ExponentField() == kExponentMask && x.significand_ != kIntegerBit;
  }
  friend constexpr SoftExtended Fabs(SoftExtended x) {
    return FromBits({static_cast<uint16_t>(x.signExponent_ & kExponentMask), x.significand_});
  }
  friend SoftExtended Sqrt(SoftExtended x);
  // To an integral value: ties to even, ties away from zero, towards zero.
  friend SoftExtended Rint(SoftExtended x);
  friend SoftExtended Round(SoftExtended x);
  friend SoftExtended Trunc(SoftExtended x);

  static constexpr uint16_t kSignBit = 0x8000;
  static constexpr uint16_t kExponentMask = 0x7FFF;
  static constexpr int32_t kBias = 16383;
  static constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
  static constexpr uint64_t kQuietBit = uint64_t{1} << 62;

 private:
  constexpr uint16_t ExponentField() const { return signExponent_ & kExponentMask; }

  constexpr bool IsBelowZero() const {
    return (signExponent_ & kSignBit) != 0 && significand_ != 0;
  }
  struct MagnitudeBits {
    uint16_t Exponent;
    uint64_t Significand;
    constexpr auto operator<=>(const MagnitudeBits&) const = default;
  };
  // Orders the magnitudes as the values: the exponent first, then the significand.
  constexpr MagnitudeBits Magnitude() const { return {ExponentField(), significand_}; }

  template <std::integral Int>
  static constexpr SoftExtended FromInteger(Int value) {
    if constexpr (std::is_signed_v<Int>)
      if (value < 0) return FromMagnitude(true, 0 - static_cast<uint64_t>(value));
    return FromMagnitude(false, static_cast<uint64_t>(value));
  }
  // magnitude as a normal value (its integer bit on top) or zero.
  static constexpr SoftExtended FromMagnitude(bool negative, uint64_t magnitude) {
    const uint16_t sign = negative ? kSignBit : 0;
    if (magnitude == 0) return FromBits({sign, 0});
    const int shift = std::countl_zero(magnitude);
    const auto exponent = static_cast<uint16_t>(kBias + 63 - shift);
    return FromBits({static_cast<uint16_t>(sign | exponent), magnitude << shift});
  }
  // From an IEEE binary format of `precision` bits (integer bit included).
  template <int Precision, int ExponentBits>
  static constexpr SoftExtended FromIeee(uint64_t bits) {
    constexpr int fractionBits = Precision - 1;
    constexpr uint64_t fractionMask = (uint64_t{1} << fractionBits) - 1;
    constexpr uint64_t maxField = (uint64_t{1} << ExponentBits) - 1;
    constexpr int32_t bias = static_cast<int32_t>(maxField >> 1);
    const uint16_t sign = (bits >> (fractionBits + ExponentBits)) != 0 ? kSignBit : 0;
    const uint64_t field = (bits >> fractionBits) & maxField;
    const uint64_t fraction = bits & fractionMask;
    if (field == maxField) {  // infinity or NaN, quietened as loading quietens it
      const uint64_t payload = fraction << (63 - fractionBits);
      const uint64_t quiet = fraction == 0 ? 0 : kQuietBit;
      return FromBits({static_cast<uint16_t>(sign | kExponentMask), kIntegerBit | quiet | payload});
    }
    if (field == 0) {  // zero or subnormal
      if (fraction == 0) return FromBits({sign, 0});
      const int shift = std::countl_zero(fraction);
      const int32_t exponent = 1 - bias - (shift - (63 - fractionBits));
      return FromBits({static_cast<uint16_t>(sign | (exponent + kBias)), fraction << shift});
    }
    const int32_t exponent = static_cast<int32_t>(field) - bias;
    const uint64_t significand = kIntegerBit | (fraction << (63 - fractionBits));
    return FromBits({static_cast<uint16_t>(sign | (exponent + kBias)), significand});
  }
  static constexpr SoftExtended FromDouble(uint64_t bits) { return FromIeee<53, 11>(bits); }
  static constexpr SoftExtended FromSingle(uint32_t bits) { return FromIeee<24, 8>(bits); }

  // The integer part as a 64-bit value; above max, or NaN, -max - 1.
  int64_t TruncatedToInteger(int64_t max) const;

  uint64_t significand_ = 0;
  uint16_t signExponent_ = 0;
};

}  // namespace keldran::rules

template <>
struct std::numeric_limits<keldran::rules::SoftExtended> {
 private:
  using T = keldran::rules::SoftExtended;
  static constexpr T Make(uint16_t signExponent, uint64_t significand) {
    return T::FromBits({signExponent, significand});
  }

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr T min() { return Make(1, T::kIntegerBit); }
  static constexpr T max() { return Make(0x7FFE, ~uint64_t{0}); }
  static constexpr T lowest() { return Make(0xFFFE, ~uint64_t{0}); }
  static constexpr T epsilon() { return Make(T::kBias - 63, T::kIntegerBit); }
  static constexpr T denorm_min() { return Make(0, 1); }
  static constexpr T infinity() { return Make(0x7FFF, T::kIntegerBit); }
  static constexpr T quiet_NaN() { return Make(0x7FFF, T::kIntegerBit | T::kQuietBit); }
};
