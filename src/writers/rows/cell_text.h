// A cell written in full, as the spreadsheet shows it: no thousands
// separators, "." before the two decimals of a real, never "-0".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "analysis/planet_row.h"
#include "printer/fixed_writer.h"
#include "writers/rows/planet_texts.h"

namespace keldran::writers::rows {

// Room that WriteNumberCell needs at `out`.
inline constexpr std::size_t kNumberCellRoom = printer::kFixedNumberRoom;

// "00" to "99": a row holds some 80 integers, written two digits a step.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline int DigitCount(uint64_t magnitude) {
  int count = 1;
  for (; magnitude >= 10'000; magnitude /= 10'000) count += 4;
  if (magnitude >= 1000) return count + 3;
  if (magnitude >= 100) return count + 2;
  return magnitude >= 10 ? count + 1 : count;
}

// The digits of value, "-" before a negative one, written right to left in
// their place; returns the end. Inline: a writer calls it for most cells.
inline char* WriteInteger(char* out, int64_t value) {
  // The magnitude as unsigned: -2^63 has no positive int64_t.
  uint64_t magnitude = static_cast<uint64_t>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0 - magnitude;
  }
  char* const end = out + DigitCount(magnitude);
  char* next = end;
  for (; magnitude >= 100; magnitude /= 100) {
    next -= 2;
    std::memcpy(next, kDigitPairs + 2 * (magnitude % 100), 2);
  }
  if (magnitude >= 10)
    std::memcpy(next - 2, kDigitPairs + 2 * magnitude, 2);
  else
    next[-1] = static_cast<char>('0' + magnitude);
  return end;
}

// Writes an integer or real cell at `out` (nothing for any other); returns
// the end.
char* WriteNumberCell(char* out, const analysis::Cell& cell);

// Appends the cell's text (nothing for an empty cell) to out.
void AppendCellText(std::string& out, const analysis::Cell& cell, const Utf8Texts& texts);
std::string CellText(const analysis::Cell& cell, const Utf8Texts& texts);

}  // namespace keldran::writers::rows
