#include "writers/rows/cell_text.h"

#include <charconv>

#include "printer/fixed_writer.h"

namespace keldran::writers::rows {

void AppendCellText(std::string& out, const analysis::Cell& cell, const Utf8Texts& texts) {
  char digits[printer::kFixedNumberRoom];
  switch (cell.Kind) {
    case analysis::CellKind::Empty:
      return;
    case analysis::CellKind::Integer:
      out.append(digits, std::to_chars(digits, digits + sizeof digits, cell.Integer).ptr);
      return;
    case analysis::CellKind::Real:
      out.append(digits, printer::WriteFixedNumber(digits, cell.Real, 2, false));
      return;
    case analysis::CellKind::Text:
      out += TextOf(texts, cell.Text);
      return;
  }
}

std::string CellText(const analysis::Cell& cell, const Utf8Texts& texts) {
  std::string text;
  AppendCellText(text, cell, texts);
  return text;
}

}  // namespace keldran::writers::rows
