/*
 * Turns a cell into text: a number is formatted in a buffer on the stack, a text cell is looked up
 * among the planet's converted texts.
 */
#include "writers/rows/cell_text.h"

namespace keldran::writers::rows {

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
  // The end pointer bounds the text, as the buffer gets no closing NUL. For an empty cell it
  // equals digits, so nothing is appended.
  out.append(digits, WriteNumberCell(digits, cell));
}

std::string CellText(const analysis::Cell& cell, const Utf8Texts& texts) {
  std::string text;
  AppendCellText(text, cell, texts);
  return text;
}

}  // namespace keldran::writers::rows
