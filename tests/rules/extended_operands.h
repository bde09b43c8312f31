// Operands of the hardware's extended type for the software one's checks:
// the edge values and a deterministic random stream, shared by the sweep
// against the hardware and the tool that writes the checked-in vectors.
// Only where the hardware has the x87 format.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/hardware_extended.h"

#if KELDRAN_HARDWARE_EXTENDED

namespace keldran::rules::testing {

inline long double MakeExtended(bool negative, int32_t field, uint64_t significand) {
  const auto sign = static_cast<uint16_t>(negative ? 0x8000 : 0);
  return ToHardware(SoftExtended::FromBits({static_cast<uint16_t>(sign | field), significand}));
}

// The largest power of two below the normal range, and the largest subnormal.
inline long double SubnormalPowerOfTwo() { return MakeExtended(false, 0, uint64_t{1} << 62); }
inline long double LargestSubnormal() { return MakeExtended(false, 0, ~uint64_t{0} >> 1); }

// The NaNs: quiet of both signs, one with a payload and a signalling one.
inline std::vector<long double> NaNs() {
  using Limits = std::numeric_limits<long double>;
  return {Limits::quiet_NaN(), -Limits::quiet_NaN(),
          MakeExtended(false, 0x7FFF, 0xC000'0000'0000'1234),
          MakeExtended(true, 0x7FFF, 0x8000'0000'0000'0055)};
}

// The values with their negatives, then the NaNs.
inline std::vector<long double> SignedWithNaNs(std::initializer_list<long double> values) {
  std::vector<long double> operands;
  for (long double x : values) {
    operands.push_back(x);
    operands.push_back(-x);
  }
  for (long double x : NaNs()) operands.push_back(x);
  return operands;
}

// Values every operation meets at least once: zeros of both signs, the
// ends of the range, infinities, NaN, halves and the integer limits, each
// with its neighbours.
inline std::vector<long double> EdgeOperands() {
  using Limits = std::numeric_limits<long double>;
  const std::vector<long double> bases = {
      0.0L,
      Limits::denorm_min(),
      Limits::min(),
      Limits::max(),
      Limits::infinity(),
      1.0L,
      0.5L,
      1.5L,
      2.5L,
      0x1p62L,
      0x1p63L,
      0x1p64L,
      0x1.8p63L,
      32767.5L,
      32768.5L,
      2147483647.5L,
      2147483648.5L,
      0x1p63L - 0.5L,
      1e-30L,
      3.14159L,
      SubnormalPowerOfTwo(),
      LargestSubnormal(),
  };
  std::vector<long double> edges;
  std::set<std::pair<uint16_t, uint64_t>> seen;  // a neighbour may be another edge
  auto add = [&](long double x) {
    const ExtendedBits bits = ToSoft(x).Bits();
    if (seen.insert({bits.SignExponent, bits.Significand}).second) edges.push_back(x);
  };
  for (long double x : bases)
    for (long double near : {x, std::nextafter(x, 0.0L), std::nextafter(x, Limits::infinity())}) {
      add(near);
      add(-near);
    }
  for (long double x : NaNs()) add(x);
  return edges;
}

// Random operands across the exponents the program meets (about 2^-70 to
// 2^70), with the shapes that give exact and halfway results, and now and
// then one of the whole range, subnormals included.
class Operands {
 public:
  explicit Operands(uint64_t seed) : random_(seed) {}

  long double Next() {
    const bool negative = (random_() & 1) != 0;
    switch (random_() % 12) {
      case 0:  // an integer of up to 32 bits
        return static_cast<long double>(static_cast<int32_t>(random_()) >> (random_() % 32));
      case 1:  // a double, as the settings and constants are
        return static_cast<long double>(std::bit_cast<double>(
            (random_() & 0x800F'FFFF'FFFF'FFFF) | (uint64_t{1023 - 70 + random_() % 140} << 52)));
      case 2:  // a single, as the rates are
        return static_cast<long double>(std::bit_cast<float>(static_cast<uint32_t>(
            (random_() & 0x807F'FFFF) | ((uint64_t{127 - 60 + random_() % 120}) << 23))));
      case 3:  // few digits
        return MakeExtended(negative, Field(), kTop | (random_() & random_() & random_() & ~kTop));
      case 4:  // next to an integer or a half
        return NearWhole(negative);
      case 5:  // anywhere in the range
        return WholeRange(negative);
      default:
        return MakeExtended(negative, Field(), kTop | random_());
    }
  }

  // A pair, often one whose sum, product or quotient is exact or halfway.
  std::pair<long double, long double> NextPair() {
    const long double a = Next();
    switch (random_() % 6) {
      case 0:  // b at a's last digits: ties and cancellations of the sum
        return {a, std::ldexp(static_cast<long double>(random_() % 8), Exponent(a) - 66) *
                       (random_() % 2 ? 1 : -1)};
      case 1:  // b next to -a
        return {a, -a + std::ldexp(static_cast<long double>(static_cast<int8_t>(random_())),
                                   Exponent(a) - 63)};
      case 2:  // two odd factors whose product has 64 or 65 digits
        return ProductNearTie();
      case 3: {  // a quotient next to a value of the format
        const long double b = Next();
        return {std::nextafter(a * b, random_() % 2 ? 0.0L : a * b * 2), b};
      }
      default:
        return {a, Next()};
    }
  }

  // A square and its neighbours, whose roots lie next to values of the format.
  std::vector<long double> NearSquare() {
    const long double root = std::fabs(Next());
    const long double square = root * root;
    return {square, std::nextafter(square, 0.0L), std::nextafter(square, 1e4000L)};
  }

  // Values halfway between two doubles, between two singles, and next to it.
  std::vector<long double> NearNarrowTies() {
    const ExtendedBits bits = ToSoft(Next()).Bits();
    std::vector<long double> values;
    for (uint64_t low : {uint64_t{0x400}, uint64_t{0x3FF}, uint64_t{0x401}, uint64_t{1} << 39})
      values.push_back(ToHardware(SoftExtended::FromBits(
          {bits.SignExponent, (bits.Significand & ~uint64_t{0xFF'FFFF'FFFF}) | low})));
    return values;
  }

  // A double or a single of random bits: every exponent, subnormals,
  // infinities and NaN included.
  template <typename Real>
  Real NextIeee() {
    using Bits = std::conditional_t<sizeof(Real) == 8, uint64_t, uint32_t>;
    return std::bit_cast<Real>(static_cast<Bits>(random_()));
  }

  // An integer of every magnitude its type holds.
  template <typename Int>
  Int NextInteger() {
    return static_cast<Int>(static_cast<Int>(random_()) >> (random_() % (sizeof(Int) * 8)));
  }

 private:
  static constexpr uint64_t kTop = uint64_t{1} << 63;

  int32_t Field() { return SoftExtended::kBias - 70 + static_cast<int32_t>(random_() % 141); }

  static int Exponent(long double x) { return std::ilogb(x) == FP_ILOGB0 ? 0 : std::ilogb(x); }

  long double NearWhole(bool negative) {
    const long double whole =
        std::ldexp(static_cast<long double>(random_() >> 1), -static_cast<int>(random_() % 64));
    const long double near = std::round(whole) + (random_() % 2 ? 0.5L : 0.0L);
    const int steps = static_cast<int>(random_() % 3) - 1;
    const long double x = steps == 0 ? near : std::nextafter(near, steps * 1e30L);
    return negative ? -x : x;
  }

  long double WholeRange(bool negative) {
    const auto field = static_cast<int32_t>(random_() % 0x7FFF);
    const uint64_t significand = random_();
    return MakeExtended(negative, field, field == 0 ? significand >> 1 : significand | kTop);
  }

  std::pair<long double, long double> ProductNearTie() {
    const int digits = 20 + static_cast<int>(random_() % 25);
    const uint64_t a = (random_() >> (64 - digits)) | (uint64_t{1} << (digits - 1)) | 1;
    const int rest = 65 - digits + static_cast<int>(random_() % 2);
    const uint64_t b = (random_() >> (64 - rest)) | (uint64_t{1} << (rest - 1)) | 1;
    const int scale = static_cast<int>(random_() % 80) - 40;
    return {std::ldexp(static_cast<long double>(a), scale - digits),
            std::ldexp(static_cast<long double>(b), -rest)};
  }

  std::mt19937_64 random_;
};

// Halves away from zero on the hardware: the integer part and the exact
// rest, since MinGW-w64's roundl rounds 0.5 - 2^-65 up to 1.
inline long double ExactRound(long double a) {
  const long double whole = std::trunc(a);
  const long double rest = a - whole;
  return rest >= 0.5L ? whole + 1 : rest <= -0.5L ? whole - 1 : whole;
}

}  // namespace keldran::rules::testing

#endif
