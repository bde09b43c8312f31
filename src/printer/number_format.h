// Decimal digits of the numbers the line printer writes, and their two
// written forms: into a numeric template field, and plainly.
//
// Every real is first turned into its 16 significant decimal digits; all
// rounding after that is done on those digits, halves away from zero, so the
// figures do not depend on the host's printf.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace keldran::printer {

// A magnitude as decimal digits: 0.d1 d2 ... dn times 10 to the power
// PointPosition. The first digit is never 0 and trailing zeros are dropped,
// so zero has no digits at all.
struct DecimalDigits {
  std::array<char, 24> Digits{};
  int Count = 0;
  int PointPosition = 0;
  bool Negative = false;
  std::string_view NonFinite;  // "INF" or "NAN" for a real that is not a number

  // The digit at index (0 is the first); '0' outside the stored digits.
  char Digit(int index) const { return index >= 0 && index < Count ? Digits[index] : '0'; }
};

// The exact digits of an integer or long.
DecimalDigits ExactDigits(int32_t value);
// The 16 significant digits of a double (a single is widened exactly first).
DecimalDigits SignificantDigits(double value);
// The number rounded, halves away from zero, to its first `keep` digits
// (none at all when keep is 0 or less and the first dropped digit is below 5).
DecimalDigits RoundedToDigits(const DecimalDigits& number, int keep);

// The geometry of a numeric template field.
struct NumericField {
  int PositionsBeforePoint = 0;  // each "#", each "," and a leading "+"
  int Decimals = 0;
  bool HasPoint = false;
  bool Grouping = false;
  bool PlusSign = false;

  int Width() const { return PositionsBeforePoint + (HasPoint ? 1 + Decimals : 0); }
};

// Writes a number into a numeric field; a number too wide for it is marked
// with "%" and, far too wide, written in exponential form with the letter
// given ('E' for singles and integers, 'D' for doubles).
void AppendFieldNumber(std::string& out, const NumericField& field, const DecimalDigits& number,
                       char exponentLetter);

// An integer or long written plainly: sign position, digits, one blank.
void AppendPlainInteger(std::string& out, const DecimalDigits& number);
// A real written plainly with at most `significant` digits (7 for singles,
// 16 for doubles): sign position, the number, one blank.
void AppendPlainReal(std::string& out, const DecimalDigits& number, int significant,
                     char exponentLetter);

}  // namespace keldran::printer
