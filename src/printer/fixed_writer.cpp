/*
 * Writes numbers as characters at a caller's pointer and returns the end, adding no terminator;
 * the caller provides the room. Fields and full figures normally come from a 64-bit magnitude,
 * split into whole part and fraction by a power of ten. A full figure that ScaleReal declines is
 * written from its rounded decimal digits instead, while a field too narrow by more than four
 * characters is left to the caller.
 */
#include "printer/fixed_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace keldran::printer {
namespace {

// The widest count of decimals a full figure is written with.
constexpr int kMaxFullDecimals = 24;

// WriteFieldNumber indexes this table directly by a number's decimals, so the assertion below
// keeps it longer than kMaxScaledDecimals.
constexpr uint64_t kPowersOfTen[] = {
    1,         10,         100,         1'000,         10'000,        100'000,
    1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000};
static_assert(std::size(kPowersOfTen) > kMaxScaledDecimals);

// A whole number's digits, "," every three when grouping, written right to
// left into a buffer of their own; none for 0.
class GroupedDigits {
 public:
  GroupedDigits(uint64_t whole, bool grouping) {
    for (int untilComma = 3; whole != 0; whole /= 10) {
      // The fourth digit from the right finds the count at 0 and puts a comma before itself;
      // restarting at 2 already counts that digit, so 1234567 gives 1,234,567.
      if (grouping && untilComma-- == 0) {
        *--begin_ = ',';
        untilComma = 2;
      }
      *--begin_ = static_cast<char>('0' + whole % 10);
      ++count_;
    }
  }

  int DigitCount() const { return count_; }
  int Length() const { return static_cast<int>(chars_ + sizeof chars_ - begin_); }
  char* CopyTo(char* out) const {
    for (const char* c = begin_; c != chars_ + sizeof chars_; ++c) *out++ = *c;
    return out;
  }

 private:
  char chars_[32];  // 20 digits and 6 commas at the most
  char* begin_ = chars_ + sizeof chars_;
  int count_ = 0;
};

char* WriteWholeDigits(char* out, uint64_t whole, bool grouping) {
  return GroupedDigits(whole, grouping).CopyTo(out);
}

// The `decimals` digits of `fraction`, leading zeros included.
char* WriteFractionDigits(char* out, uint64_t fraction, int decimals) {
  for (int i = decimals - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return out + decimals;
}

// 10^n for the decimals of a full figure, which may go past the table.
uint64_t PowerOfTen(int n) {
  if (n < static_cast<int>(std::size(kPowersOfTen))) return kPowersOfTen[n];
  uint64_t power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

char* WriteText(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The general path of a full figure: the number's digits rounded at its last
// decimal, written digit by digit.
char* WriteFullDigits(char* out, const DecimalDigits& number, int decimals, bool grouping) {
  // Keeping PointPosition + decimals digits rounds at the last decimal shown: 0.05 at one decimal
  // has position -1, keeps 0 digits, and its 5 carries into 0.1.
  DecimalDigits rounded = RoundedToDigits(number, number.PointPosition + decimals);
  if (rounded.Negative && rounded.Count > 0) *out++ = '-';
  int wholeDigits = rounded.Count == 0 ? 0 : std::max(rounded.PointPosition, 0);
  if (wholeDigits == 0) *out++ = '0';
  for (int i = 0; i < wholeDigits; ++i) {
    *out++ = rounded.Digit(i);
    int remaining = wholeDigits - 1 - i;
    if (grouping && remaining > 0 && remaining % 3 == 0) *out++ = ',';
  }
  if (decimals > 0) *out++ = '.';
  for (int i = 0; i < decimals; ++i) *out++ = rounded.Digit(rounded.PointPosition + i);
  return out;
}

}  // namespace

char* WriteFieldNumber(char* out, const NumericField& field, const ScaledNumber& number) {
  const uint64_t unit = kPowersOfTen[number.Decimals];
  const uint64_t whole = number.Decimals == 0 ? number.Magnitude : number.Magnitude / unit;
  const GroupedDigits digits(whole, field.Grouping);
  const char sign = number.Negative ? '-' : (field.PlusSign ? '+' : '\0');
  const int used = digits.Length() + (sign != '\0' ? 1 : 0);
  const int positions = field.PositionsBeforePoint;
  // Tested before the first write, so a refusal leaves the buffer untouched: in ###, 1234567 is
  // over by 4 and gets the % mark, 12345678 is over by 5 and returns null.
  if (used - positions > 4) return nullptr;
  // A zero whole part shows its 0 only where a position is free: 0.5 gives " 0.50" in ##.## but
  // ".50" in .##, and -0.5 gives "-.50" in #.##.
  const bool leadingZero = digits.DigitCount() == 0 && used < positions;
  if (used > positions) *out++ = '%';
  for (int blanks = positions - used - (leadingZero ? 1 : 0); blanks > 0; --blanks) *out++ = ' ';
  if (sign != '\0') *out++ = sign;
  if (leadingZero) *out++ = '0';
  out = digits.CopyTo(out);
  if (!field.HasPoint) return out;
  *out++ = '.';
  return WriteFractionDigits(out, number.Magnitude - whole * unit, number.Decimals);
}

char* WritePlainInteger(char* out, int32_t value) {
  *out++ = value < 0 ? '-' : ' ';
  // Negated after widening, so -2147483648 gives 2147483648, which int32_t cannot hold.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(int64_t{value}) : uint64_t(value);
  if (magnitude == 0) *out++ = '0';
  out = WriteWholeDigits(out, magnitude, false);
  *out++ = ' ';
  return out;
}

char* WriteFixedNumber(char* out, double value, int decimals, bool grouping) {
  // The clamp also bounds the room: 309 integer digits, 102 commas, a point, 24 decimals and a
  // sign make 437 characters, within kFixedNumberRoom.
  decimals = std::clamp(decimals, 0, kMaxFullDecimals);
  // Sorted out first, because WriteFullDigits does not look at NonFinite and would write a zero.
  if (std::isnan(value)) return WriteText(out, "NAN");
  if (std::isinf(value)) return WriteText(out, value < 0 ? "-INF" : "INF");
  std::optional<ScaledNumber> scaled = ScaleReal(value, decimals);
  if (!scaled) return WriteFullDigits(out, SignificantDigits(value), decimals, grouping);
  if (scaled->Negative && scaled->Magnitude != 0) *out++ = '-';
  const uint64_t unit = PowerOfTen(decimals);
  const uint64_t whole = scaled->Magnitude / unit;
  out = whole == 0 ? WriteText(out, "0") : WriteWholeDigits(out, whole, grouping);
  if (decimals == 0) return out;
  *out++ = '.';
  return WriteFractionDigits(out, scaled->Magnitude % unit, decimals);
}

}  // namespace keldran::printer
