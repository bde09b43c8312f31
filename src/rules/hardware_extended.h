// The hardware's extended type and the software one, bit for bit, where the
// hardware has the x87 format (x86); elsewhere there is nothing to convert.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64
#define KELDRAN_HARDWARE_EXTENDED 1

#include <cstdint>
#include <cstring>

#include "rules/numeric.h"
#include "rules/soft_extended.h"

namespace keldran::rules {

// The format's ten bytes, little-endian: the significand, then sign and exponent.
inline SoftExtended ToSoft(long double x) {
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof x);
  ExtendedBits bits{};
  std::memcpy(&bits.Significand, bytes, sizeof bits.Significand);
  std::memcpy(&bits.SignExponent, bytes + sizeof bits.Significand, sizeof bits.SignExponent);
  return SoftExtended::FromBits(bits);
}

inline long double ToHardware(SoftExtended x) {
  const ExtendedBits bits = x.Bits();
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &bits.Significand, sizeof bits.Significand);
  std::memcpy(bytes + sizeof bits.Significand, &bits.SignExponent, sizeof bits.SignExponent);
  long double x87;
  std::memcpy(&x87, bytes, sizeof x87);
  return x87;
}

// Extended from the hardware type and back, whichever type Extended is.
#if KELDRAN_SOFT_EXTENDED
inline Extended AsExtended(long double x) { return ToSoft(x); }
inline long double AsHardware(Extended x) { return ToHardware(x); }
#else
inline Extended AsExtended(long double x) { return x; }
inline long double AsHardware(Extended x) { return x; }
#endif

}  // namespace keldran::rules

#endif
