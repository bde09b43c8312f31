#include "writers/rows/cell_text.h"

#include <cstring>

namespace keldran::writers::rows {
namespace {

// "00" to "99": a row holds some 80 integers, written two digits a step.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(uint64_t magnitude) {
  int count = 1;
  for (; magnitude >= 10'000; magnitude /= 10'000) count += 4;
  if (magnitude >= 1000) return count + 3;
  if (magnitude >= 100) return count + 2;
  return magnitude >= 10 ? count + 1 : count;
}

// The digits of value, "-" before a negative one, written right to left in
// their place; returns the end.
char* WriteInteger(char* out, int64_t value) {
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

}  // namespace

char* WriteNumberCell(char* out, const analysis::Cell& cell) {
  switch (cell.Kind) {
    case analysis::CellKind::Integer:
      return WriteInteger(out, cell.Integer);
    case analysis::CellKind::Real:
      return printer::WriteFixedNumber(out, cell.Real, 2, false);
    case analysis::CellKind::Empty:
    case analysis::CellKind::Text:
      break;
  }
  return out;
}

void AppendCellText(std::string& out, const analysis::Cell& cell, const Utf8Texts& texts) {
  if (cell.Kind == analysis::CellKind::Text) {
    out += TextOf(texts, cell.Text);
    return;
  }
  char digits[kNumberCellRoom];
  out.append(digits, WriteNumberCell(digits, cell));
}

std::string CellText(const analysis::Cell& cell, const Utf8Texts& texts) {
  std::string text;
  AppendCellText(text, cell, texts);
  return text;
}

}  // namespace keldran::writers::rows
