#include "writers/web/full_figures.h"

#include <array>
#include <string>
#include <vector>

#include "writers/rows/spanish_figure.h"
#include "writers/web/cells.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

using analysis::FigureColumn;

// The count of the columns is one past the last valid index, so it can't be mistaken for a real
// column.
constexpr std::size_t kNone = analysis::kFigureColumnCount;

struct Figure {
  std::size_t Column;
  std::string_view Label;         // UTF-8; "" when the label names a setting (see SettingLabel)
  std::size_t Otherwise = kNone;  // shown when Column's figure is empty
};

struct FigureGroup {
  std::string_view Title;
  std::vector<Figure> Figures;
};

// The block's rows in the report's order.
const std::array<FigureGroup, 8>& FigureGroups() {
  static const std::array<FigureGroup, 8> groups = {{
      {"Planeta",
       {{FigureColumn("temperatura"), "Temperatura"},
        {FigureColumn("codigo"), "Código (FC)"},
        {FigureColumn("propietario_nombre"), "Propietario"},
        {FigureColumn("starbase"), "Starbase en el planeta"},
        {FigureColumn("starbase_posible"), "Candidata a starbase"},
        {FigureColumn("starbase_faltan_mc"), "MCs que faltan para la starbase"},
        {FigureColumn("cazas"), "Nº cazas"}}},
      {"Estructuras",
       {{FigureColumn("minas"), "Minas"},
        {FigureColumn("minas_max"), "Minas máx."},
        {FigureColumn("factorias"), "Factorías"},
        {FigureColumn("factorias_max"), "Factorías máx."},
        {FigureColumn("defensas"), "Defensas"},
        {FigureColumn("defensas_max"), "Defensas máx."}}},
      {"MCs y Supplies",
       {{FigureColumn("mc"), "MCs en el planeta"},
        {FigureColumn("supplies"), "Supplies en el planeta"},
        {FigureColumn("supplies_siguiente"), "Supplies en el siguiente turno"},
        {FigureColumn("supplies_nuevas"), "Supplies nuevas"}}},
      {"Colonos",
       {{FigureColumn("colonos"), "Col. actuales"},
        {FigureColumn("colonos_max"), "Máximos"},
        {FigureColumn("colonos_crecimiento"), "% Crecimiento"},
        {FigureColumn("colonos_nuevos"), "Nuevos"},
        {FigureColumn("colonos_impuesto"), "% Impuestos"},
        {FigureColumn("colonos_felicidad"), "Felicidad"},
        {FigureColumn("colonos_mc"), "MCs por turno"},
        {FigureColumn("colonos_felicidad_siguiente"), "Fel. s. turno"},
        {FigureColumn("colonos_impuesto_estable"), "% Impuesto estable"},
        {FigureColumn("colonos_mc_estable"), "MCs con el impuesto estable"}}},
      {"Mínimos crecimiento",
       {{FigureColumn("minimo_1"), "con 1 clan"},
        {FigureColumn("minimo_5"), "con 5 clanes"},
        {FigureColumn("minimo_10"), "con 10 clanes"},
        {FigureColumn("minimo_nuecol"), ""}}},
      {"Nativos",
       {{FigureColumn("nativos_raza_nombre"), "Raza"},
        {FigureColumn("nativos_gobierno_nombre"), "Tipo de gobierno"},
        {FigureColumn("nativos_recaudacion"), "% Recaudación"},
        {FigureColumn("nativos_caracteristica"), "Característica"},
        {FigureColumn("nativos"), "Nat. actuales"},
        {FigureColumn("nativos_max"), "Máximos"},
        {FigureColumn("nativos_crecimiento"), "% Crecimiento"},
        {FigureColumn("nativos_nuevos"), "Nuevos"},
        {FigureColumn("nativos_impuesto"), "% Impuestos"},
        {FigureColumn("nativos_felicidad"), "Felicidad"},
        {FigureColumn("nativos_mc"), "MCs por turno"},
        {FigureColumn("nativos_felicidad_siguiente"), "Fel. s. turno"}}},
      {"Futuro de los nativos",
       {{FigureColumn("impuesto_futuro"), "Imp. futuro"},
        {FigureColumn("mc_futuros"), "MCs futuros"},
        {FigureColumn("felicidad_futura"), "Felicidad futura"},
        {FigureColumn("turnos_asimilacion"), "Nº de turnos para asimilar"},
        {FigureColumn("clanes_bovinoides"), "Clanes para supplies Bovinoides"},
        {FigureColumn("amorfos_minimo"), "Col. mínimos para Amorfos"},
        {FigureColumn("amorfos_devorados"), "Clanes devorados"}}},
      {"Starbase",
       {{FigureColumn("starbase_turno"), "Turno para starbase", FigureColumn("starbase_nota")}}},
  }};
  return groups;
}

// One name for each block of kMineralColumns columns from kFirstMineral on. The length also sets
// how many mineral figures AppendPlanetFigures writes for a planet.
constexpr std::array<std::string_view, 4> kMineralNames = {"Neutronium", "Duranium", "Tritanium",
                                                           "Molybdenum"};
constexpr std::size_t kFirstMineral = FigureColumn("neutronium_superficie");

// The forecast table's columns, as indices into TurnCells.
struct TurnFigure {
  std::size_t Index;
  std::string_view Heading;
};
// Gives both the headings and the cells of each forecast row, so a column added here appears in
// both at the same position. Each must hold whole numbers, as the rows are written from Integer
// alone.
constexpr std::array<TurnFigure, 11> kForecastColumns = {{
    {TurnColumn("turno"), "Turno"},
    {TurnColumn("colonos"), "Colonos"},
    {TurnColumn("colonos_felicidad"), "Fel. colonos"},
    {TurnColumn("nativos"), "Nativos"},
    {TurnColumn("nativos_felicidad"), "Fel. nativos"},
    {TurnColumn("mc"), "MCs"},
    {TurnColumn("supplies"), "Supplies"},
    {TurnColumn("neutronium_superficie"), "Neutronium"},
    {TurnColumn("duranium_superficie"), "Duranium"},
    {TurnColumn("tritanium_superficie"), "Tritanium"},
    {TurnColumn("molybdenum_superficie"), "Molybdenum"},
}};

// The forecast table's column of the natives' clans, which the script
// fills with «sin nativos» on a planet without them.
constexpr std::size_t NativesForecastColumn() {
  // Counts positions in the shown table, not in TurnCells: turno is 0, colonos 1,
  // colonos_felicidad 2, and so nativos gives 3.
  for (std::size_t i = 0; i < kForecastColumns.size(); ++i)
    if (kForecastColumns[i].Index == TurnColumn("nativos")) return i;
  return kForecastColumns.size();
}
// The search returns the table's size when the column is gone. This stops the build then, instead
// of sending the script a column that does not exist.
static_assert(NativesForecastColumn() < kForecastColumns.size());

// "con 2 clanes (NUECOL)": a setting's key never stands alone.
std::string SettingLabel(std::string_view before, int64_t value, std::string_view after) {
  // With 20 as the value, the parts "Se agota con " and " minas (MAXMIN)" give "Se agota con 20
  // minas (MAXMIN)". The spaces around the number must come with the parts.
  std::string label(before);
  rows::AppendSpanishInteger(label, value);
  return label.append(after);
}

// Writes only the brackets and the commas; the callback must write exactly one JSON value for each
// item. Callbacks may call it again for nested arrays, since first is local to each call. An empty
// range gives [].
template <typename Range, typename Text>
void AppendJsonArray(const Range& items, HtmlBuffer& html, Text text) {
  html << "[";
  bool first = true;
  for (const auto& item : items) {
    html << (first ? "" : ",");
    text(item);
    first = false;
  }
  html << "]";
}

void AppendGroupLabels(const WebPageModel& model, HtmlBuffer& html) {
  // Made before the arrays are written because the inner callback takes a view of it, which needs
  // the string alive until the last group is done.
  const std::string nueCol = SettingLabel("con ", model.NueColClans, " clanes (NUECOL)");
  AppendJsonArray(FigureGroups(), html, [&](const FigureGroup& group) {
    (html << "{\"titulo\":").Json(group.Title) << ",\"cifras\":";
    AppendJsonArray(group.Figures, html, [&](const Figure& figure) {
      // An empty label marks the row of the setting. There is one such row, minimo_nuecol; a
      // second would get the same NUECOL text.
      html.Json(figure.Label.empty() ? std::string_view(nueCol) : figure.Label);
    });
    html << "}";
  });
}

void AppendMineralLabels(const WebPageModel& model, HtmlBuffer& html) {
  const std::string maxMin = SettingLabel("Se agota con ", model.MaxMin, " minas (MAXMIN)");
  const std::array<std::string_view, 6> figures = {
      "Superficie", "Subsuelo", "% Concentración", "Extracción por turno", "Se agota con las minas",
      maxMin};
  html << "{\"titulo\":\"Minerales\",\"cifras\":";
  AppendJsonArray(figures, html, [&](std::string_view label) { html.Json(label); });
  html << ",\"nombres\":";
  AppendJsonArray(kMineralNames, html, [&](std::string_view name) { html.Json(name); });
  html << "}";
}

// A whole number as a number, which the script writes as a Spanish figure;
// anything else as the page shows it.
void AppendFigure(const WebPlanet& planet, const Figure& figure, HtmlBuffer& html) {
  // The substitute counts only when the first column is empty. For the starbase row, an empty
  // starbase_turno gives way to starbase_nota, and from here on kind, view and value all come from
  // the chosen column.
  const bool otherwise = figure.Otherwise != kNone && planet.Cell(figure.Column).IsEmpty();
  const std::size_t column = otherwise ? figure.Otherwise : figure.Column;
  const CellView view = ViewOf(column, planet.Cell(column), planet.Texts, "");
  // An integer cell whose view carries a Value is sent as its shown text, like texts and empty
  // cells, so the script does not format it as a plain number.
  if (planet.Cell(column).Kind == analysis::CellKind::Integer && !view.Value)
    html << planet.Cell(column).Integer;
  else
    html.Json(view.Shown);
}

}  // namespace

void AppendFigureLabels(const WebPageModel& model, HtmlBuffer& html) {
  html << "{\"grupos\":";
  AppendGroupLabels(model, html);
  html << ",\"minerales\":";
  AppendMineralLabels(model, html);
  html << ",\"prevision\":";
  AppendJsonArray(kForecastColumns, html,
                  [&](const TurnFigure& column) { html.Json(column.Heading); });
  html << ",\"columnaNativos\":" << static_cast<int64_t>(NativesForecastColumn());
  html << "}";
}

void AppendPlanetFigures(const WebPlanet& planet, HtmlBuffer& html) {
  html << "{\"cifras\":[";
  bool first = true;
  for (const FigureGroup& group : FigureGroups()) {
    for (const Figure& figure : group.Figures) {
      html << (first ? "" : ",");
      AppendFigure(planet, figure, html);
      first = false;
    }
  }
  for (std::size_t m = 0; m < kMineralNames.size() * analysis::kMineralColumns; ++m) {
    html << ",";
    AppendFigure(planet, {kFirstMineral + m, ""}, html);
  }
  html << "],\"turnos\":";
  AppendJsonArray(planet.Turns, html, [&](const TurnCells& turn) {
    AppendJsonArray(kForecastColumns, html, [&](const TurnFigure& column) {
      const analysis::Cell& cell = turn[column.Index];
      if (cell.IsEmpty())
        html << "null";
      else
        html << cell.Integer;
    });
  });
  if (planet.PastTurns > 0) html << ",\"pasados\":" << static_cast<int64_t>(planet.PastTurns);
  html << "}";
}

}  // namespace keldran::writers::web
