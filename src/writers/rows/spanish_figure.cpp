/*
 * Formats the number plainly first, then regroups its characters, so that the digits and the
 * rounding match the other outputs.
 */
#include "writers/rows/spanish_figure.h"

#include <charconv>
#include <string_view>

#include "printer/fixed_writer.h"

namespace keldran::writers::rows {
namespace {

// Thousands are grouped only from five digits on: «9840» but «12.345».
constexpr std::size_t kGroupingFrom = 5;

// plain: "-12345.67" as the spreadsheet writes it.
void AppendRegrouped(std::string& out, std::string_view plain) {
  // The sign is taken off before counting: "-1500" has five characters but four digits, and stays
  // ungrouped.
  if (!plain.empty() && plain.front() == '-') {
    out += '-';
    plain.remove_prefix(1);
  }
  const std::size_t point = plain.find('.');
  const std::string_view whole = plain.substr(0, point);
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A point goes in where a multiple of three digits remains. For "12345" that is at i = 2, with
    // 3 left: "12.345". The test on i keeps "123456" from starting with a point.
    if (i > 0 && whole.size() >= kGroupingFrom && (whole.size() - i) % 3 == 0) out += '.';
    out += whole[i];
  }
  if (point == std::string_view::npos) return;
  out += ',';
  out += plain.substr(point + 1);
}

}  // namespace

void AppendSpanishInteger(std::string& out, int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
  // of room.
  char digits[24];
  AppendRegrouped(out, {digits, std::to_chars(digits, digits + sizeof digits, value).ptr});
}

void AppendSpanishReal(std::string& out, double value) {
  char digits[printer::kFixedNumberRoom];
  AppendRegrouped(out, {digits, printer::WriteFixedNumber(digits, value, 2, false)});
}

// The two kinds exclude each other; a cell of another kind passes both tests and leaves out as it
// was.
void AppendSpanishFigure(std::string& out, const analysis::Cell& cell) {
  if (cell.Kind == analysis::CellKind::Integer) AppendSpanishInteger(out, cell.Integer);
  if (cell.Kind == analysis::CellKind::Real) AppendSpanishReal(out, cell.Real);
}

std::string SpanishFigure(const analysis::Cell& cell) {
  std::string text;
  AppendSpanishFigure(text, cell);
  return text;
}

}  // namespace keldran::writers::rows
