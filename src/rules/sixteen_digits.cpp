#include "rules/sixteen_digits.h"

#include <bit>
#include <cmath>

namespace keldran::rules {
namespace {

constexpr uint64_t kLowest16 = 1'000'000'000'000'000;   // 10^15
constexpr uint64_t kBeyond16 = 10'000'000'000'000'000;  // 10^16
// The largest power of five whose product with a 53-bit significand is
// still held by 128 bits, and so the smallest magnitude reached (~1e-12).
constexpr int kMaxFivePower = 27;

// An unsigned 128-bit integer, as high and low halves.
struct Wide {
  uint64_t High = 0;
  uint64_t Low = 0;
};

Wide Multiply(uint64_t a, uint64_t b) {
  const uint64_t aLow = a & 0xFFFF'FFFF, aHigh = a >> 32;
  const uint64_t bLow = b & 0xFFFF'FFFF, bHigh = b >> 32;
  const uint64_t lowLow = aLow * bLow;
  const uint64_t middle1 = aHigh * bLow + (lowLow >> 32);
  const uint64_t middle2 = aLow * bHigh + (middle1 & 0xFFFF'FFFF);
  return {aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32),
          (middle2 << 32) | (lowLow & 0xFFFF'FFFF)};
}

// The exact quotient of value / 2^shift (shift 1 to 127) and how its
// remainder compares with one half: -1 below, 0 equal, 1 above.
struct Shifted {
  Wide Quotient;
  int HalfComparison = 0;
};

Shifted ShiftRight(Wide value, int shift) {
  Shifted result;
  Wide remainder;
  Wide half;
  if (shift < 64) {
    result.Quotient = {value.High >> shift, (value.Low >> shift) | (value.High << (64 - shift))};
    remainder = {0, value.Low & ((uint64_t{1} << shift) - 1)};
    half = {0, uint64_t{1} << (shift - 1)};
  } else {
    int s = shift - 64;
    result.Quotient = {0, s == 0 ? value.High : value.High >> s};
    remainder = {s == 0 ? 0 : value.High & ((uint64_t{1} << s) - 1), value.Low};
    half = s == 0 ? Wide{0, uint64_t{1} << 63} : Wide{uint64_t{1} << (s - 1), 0};
  }
  bool above = remainder.High != half.High ? remainder.High > half.High : remainder.Low > half.Low;
  bool equal = remainder.High == half.High && remainder.Low == half.Low;
  result.HalfComparison = equal ? 0 : (above ? 1 : -1);
  return result;
}

// |value| = significand x 2^-binaryPlaces with an odd or 53-bit significand.
struct BinaryParts {
  uint64_t Significand = 0;
  int BinaryPlaces = 0;
};

BinaryParts PartsOf(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, 1074};  // subnormal
  return {fraction | (uint64_t{1} << 52), 1075 - biased};
}

// floor(|value| x 10^decimalPlaces) with the half comparison of what is left;
// nothing when the product does not fit in 64 bits.
std::optional<Shifted> ScaledByPowerOfTen(BinaryParts parts, int decimalPlaces) {
  Wide product = Multiply(parts.Significand, IntegerPower(5, decimalPlaces));
  int shift = parts.BinaryPlaces - decimalPlaces;  // the 2^decimalPlaces of 10^decimalPlaces
  if (shift <= 0) {
    if (product.High != 0 || -shift >= 64 || (product.Low >> (63 + shift)) > 1) return std::nullopt;
    return Shifted{{0, product.Low << -shift}, -1};
  }
  if (shift >= 128) return Shifted{{0, 0}, -1};
  Shifted shifted = ShiftRight(product, shift);
  if (shifted.Quotient.High != 0) return std::nullopt;
  return shifted;
}

// A first guess at the decimal places that bring |value| to 16 digits, one
// off at most: from its binary exponent, log10(2) ~ 1233 / 4096.
int GuessDecimalPlaces(double value) {
  int binaryExponent = std::ilogb(value);
  return 15 - ((binaryExponent * 1233) >> 12);
}

}  // namespace

std::optional<SixteenDigits> ExactSixteenDigits(double value) {
  if (value == 0 || !std::isfinite(value)) return std::nullopt;
  const BinaryParts parts = PartsOf(value);
  int places = GuessDecimalPlaces(value);
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (places < 0 || places > kMaxFivePower) return std::nullopt;
    std::optional<Shifted> scaled = ScaledByPowerOfTen(parts, places);
    if (!scaled) return std::nullopt;
    uint64_t whole = scaled->Quotient.Low;
    if (whole >= kBeyond16) {
      --places;
      continue;
    }
    if (whole < kLowest16) {
      ++places;
      continue;
    }
    int comparison = scaled->HalfComparison;
    if (comparison > 0 || (comparison == 0 && (whole & 1) != 0)) ++whole;
    if (whole == kBeyond16) return SixteenDigits{kLowest16, 1 - places};
    return SixteenDigits{whole, -places};
  }
  return std::nullopt;
}

}  // namespace keldran::rules
