#include "writers/web/cells.h"

#include "analysis/figure_columns.h"
#include "writers/rows/cell_text.h"
#include "writers/rows/spanish_figure.h"

namespace keldran::writers::web {
namespace {

bool IsYesNo(std::size_t column) {
  return column == analysis::FigureColumn("starbase") ||
         column == analysis::FigureColumn("starbase_posible");
}

// The clans from which colonists grow; 0 when they never do.
bool IsGrowthMinimum(std::size_t column) {
  return column == analysis::FigureColumn("minimo_1") ||
         column == analysis::FigureColumn("minimo_5") ||
         column == analysis::FigureColumn("minimo_10") ||
         column == analysis::FigureColumn("minimo_nuecol");
}

bool IsText(std::size_t column) {
  return analysis::kColumnKinds[column] == analysis::ColumnKind::Text;
}

}  // namespace

CellView ViewOf(std::size_t column, const analysis::Cell& cell, const rows::Utf8Texts& texts,
                std::string_view empty) {
  if (cell.IsEmpty())
    return {std::string(empty), empty.empty() ? std::nullopt : std::optional<std::string>("")};
  if (cell.Kind == analysis::CellKind::Text) return {rows::CellText(cell, texts), std::nullopt};
  if (IsYesNo(column)) return {cell.Integer != 0 ? "Sí" : "No", rows::CellText(cell, texts)};
  if (IsGrowthMinimum(column) && cell.Is(0)) return {"no crece", "0"};
  return {rows::SpanishFigure(cell), std::nullopt};
}

void AppendCellAttributes(HtmlBuffer& html, std::size_t column, const CellView& view) {
  html << " data-col=\"" << analysis::kFigureColumns[column] << "\"";
  if (view.Value) (html << " data-value=\"").Utf8(*view.Value) << "\"";
  if (IsText(column)) html << " class=\"t\"";
}

void AppendDataCell(HtmlBuffer& html, std::size_t column, const CellView& view) {
  html << "<td";
  AppendCellAttributes(html, column, view);
  html << ">";
  html.Utf8(view.Shown);
}

}  // namespace keldran::writers::web
