// Each own planet: its chart, key figures and warnings in the markup, and
// the data of its full figures and forecast table, which the page's script
// builds into tables when the planet's details open.
#include <array>
#include <string>

#include "writers/rows/cell_text.h"
#include "writers/rows/warning_text.h"
#include "writers/web/cells.h"
#include "writers/web/chart.h"
#include "writers/web/full_figures.h"
#include "writers/web/planner_module_file.h"
#include "writers/web/sections.h"
#include "writers/web/shown_turns.h"

namespace keldran::writers::web {
namespace {

using analysis::FigureColumn;

struct SeriesColumn {
  // Filled by TurnColumn, so a column that is not kept for the forecast turns fails to compile.
  std::size_t Index;  // into TurnCells
  std::string_view Name;
  // A class of the style sheet, which sets the stroke of col, nat, mc, fcol and fnat; a new series
  // needs a rule there too.
  std::string_view ClassName;
};

struct PanelColumns {
  std::string_view Label;
  std::array<SeriesColumn, 2> Series;  // a second with an empty name: none
};

// The frame and each planet's chart are both built from this table, so their panels agree in
// number and order. The {} after the MCs series leaves an empty name, which AppendPlanetChart
// skips.
constexpr std::array<PanelColumns, 3> kChartPanels = {{
    {"Clanes",
     {{{TurnColumn("colonos"), "colonos", "col"}, {TurnColumn("nativos"), "nativos", "nat"}}}},
    {"MCs", {{{TurnColumn("mc"), "MCs", "mc"}, {}}}},
    {"Felicidad",
     {{{TurnColumn("colonos_felicidad"), "colonos", "fcol"},
       {TurnColumn("nativos_felicidad"), "nativos", "fnat"}}}},
}};

// Every planet's chart stands on one frame of these panels.
constexpr std::string_view kPlanetFrame = "marco-planeta";

// A chart with labels alone, without turns or series. It is written once, and each planet's chart
// refers to it by kPlanetFrame.
void AppendPlanetFrame(HtmlBuffer& html) {
  Chart frame{"", {}, {}, std::nullopt, false};
  for (const PanelColumns& columns : kChartPanels) frame.Panels.push_back({columns.Label, {}});
  AppendChartFrame(frame, kPlanetFrame, html);
}

// The turn's own number, not its place in the list. The two part where turns are left out: with a
// step of 5 and no past turns, place 10 is ten turns ahead but place 11 is fifteen.
int64_t TurnOf(const TurnCells& turn) { return turn[TurnColumn("turno")].Integer; }

// A series that no turn has (natives on a planet without them) is left out.
void AddSeries(const WebPlanet& planet, const SeriesColumn& column, ChartPanel& panel) {
  ChartSeries series{column.Name, column.ClassName, {}};
  bool any = false;
  for (const TurnCells& turn : planet.Turns) {
    const analysis::Cell& cell = turn[column.Index];
    any = any || !cell.IsEmpty();
    // An empty cell still adds an entry, so the values stay in line with the chart's turns: cells
    // of 40, empty and 35 become 40, none and 35. The cells are read as integers, so a charted
    // column must hold whole figures.
    series.Values.push_back(
        cell.IsEmpty() ? std::nullopt : std::optional<double>(static_cast<double>(cell.Integer)));
  }
  if (any) panel.Series.push_back(std::move(series));
}

void AppendPlanetChart(const WebPlanet& planet, HtmlBuffer& html) {
  const std::string title =
      "Planeta " + std::to_string(PlanetId(planet)) + " " + planet.Text(analysis::PlanetText::Name);
  Chart chart{title, {}, {}, std::nullopt, false, kPlanetFrame};
  for (const TurnCells& turn : planet.Turns) chart.Turns.push_back(TurnOf(turn));
  for (const PanelColumns& columns : kChartPanels) {
    ChartPanel panel{columns.Label, {}};
    for (const SeriesColumn& column : columns.Series)
      if (!column.Name.empty()) AddSeries(planet, column, panel);
    // Added even when its series were all left out, so that the chart keeps the three panels of
    // the frame.
    chart.Panels.push_back(std::move(panel));
  }
  // ReadyTurn is a place in Turns, while the mark is a turn number: with turns 40, 41 and 42, a
  // ReadyTurn of 2 marks turn 42.
  if (planet.ReadyTurn) chart.MarkedTurn = TurnOf(planet.Turns[*planet.ReadyTurn]);
  chart.PastTurns = planet.PastTurns;
  AppendChart(chart, html);
}

struct KeyFigure {
  // A column of the planet's whole current row, unlike SeriesColumn's index into the kept turn
  // cells.
  std::size_t Column;
  std::string_view Label;
  std::string_view Empty;  // what an empty figure reads as
};

constexpr std::array<KeyFigure, 9> kKeyFigures = {{
    {FigureColumn("colonos"), "Colonos", "sin colonos"},
    {FigureColumn("colonos_max"), "Máx. colonos", "-"},
    {FigureColumn("colonos_felicidad"), "Fel. colonos", "-"},
    {FigureColumn("nativos"), "Nativos", "sin nativos"},
    {FigureColumn("nativos_felicidad"), "Fel. nativos", "sin nativos"},
    {FigureColumn("mc"), "MCs", "-"},
    {FigureColumn("colonos_mc"), "MCs/turno col.", "-"},
    {FigureColumn("nativos_mc"), "MCs/turno nat.", "sin nativos"},
    {FigureColumn("supplies"), "Supplies", "-"},
}};

void AppendKeyFigure(std::string_view label, std::size_t column, const CellView& view,
                     HtmlBuffer& html) {
  // The dd tag stays open until the cell's attributes are written. HTML lets the end tags of dt
  // and dd be left out.
  html << "<dt>" << label << "<dd";
  AppendCellAttributes(html, column, view);
  html << ">";
  html.Utf8(view.Shown);
}

// «Turno para starbase»: the turn, or why there is none.
void AppendStarbaseTurn(const WebPlanet& planet, HtmlBuffer& html) {
  constexpr std::size_t kTurn = FigureColumn("starbase_turno");
  const analysis::Cell& note = planet.Cell(FigureColumn("starbase_nota"));
  const bool hasOne = planet.Cell(FigureColumn("starbase")).Integer == 1;
  // The text shown when the row has no starbase turn. The row's note comes first; without one, a
  // planet with a starbase says so, and otherwise its minerals are taken as already there.
  const std::string why = !note.IsEmpty() ? rows::CellText(note, planet.Texts)
                          : hasOne        ? "ya tiene starbase"
                                          : "ya tiene los minerales";
  AppendKeyFigure("Turno para starbase", kTurn,
                  ViewOf(kTurn, planet.Cell(kTurn), planet.Texts, why), html);
}

void AppendKeyFigures(const WebPlanet& planet, HtmlBuffer& html) {
  html << "<dl class=\"clave\">";
  for (const KeyFigure& figure : kKeyFigures)
    AppendKeyFigure(figure.Label, figure.Column,
                    ViewOf(figure.Column, planet.Cell(figure.Column), planet.Texts, figure.Empty),
                    html);
  // Stands apart from the table because its text for an empty figure depends on the planet's other
  // cells.
  AppendStarbaseTurn(planet, html);
  html << "</dl>\n";
}

// Each warning by its label, linked to its sentence in the warnings
// section: written once, for pages of hundreds of planets.
void AppendPlanetWarnings(const WebPlanet& planet, HtmlBuffer& html) {
  if (planet.Warnings.empty()) return;
  html << "<ul class=\"avisos-planeta\">";
  for (const analysis::Warning& warning : planet.Warnings) {
    html << "<li><a href=\"#";
    // The item in the warnings section must take its id from this same function, or the link leads
    // nowhere.
    AppendWarningAnchor(warning, html);
    html << "\">";
    html.Utf8(rows::WarningLabel(warning)) << "</a></li>";
  }
  html << "</ul>\n";
}

void AppendHeading(const WebPlanet& planet, HtmlBuffer& html) {
  html << "<h3><span class=\"nom\">" << PlanetId(planet) << " ";
  html.Utf8(planet.Text(analysis::PlanetText::Name)) << "</span>";
  AppendWarningCount(planet.Warnings.size(), html);
  html << "<small>Ruta: ";
  html.Utf8(planet.Text(analysis::PlanetText::Route)) << " · FC ";
  html.Utf8(planet.Text(analysis::PlanetText::FriendlyCode)) << " · ";
  html.Figure(planet.Cell(FigureColumn("temperatura")).Integer) << "°</small></h3>\n";
}

// Closed sections the script fills when they open; with scripting off they
// say where the figures are.
void AppendBuiltSections(const WebPlanet& planet, HtmlBuffer& html) {
  html << "<details class=\"completas\"><summary>Cifras completas del turno ";
  html.Figure(planet.Cell(FigureColumn("turno")).Integer)
      << "</summary></details>\n"
      << "<details class=\"prevision\"><summary>Previsión turno a turno</summary>"
         "</details>\n<script type=\"application/json\" class=\"datos\">";
  AppendPlanetFigures(planet, html);
  html << "</script>\n";
  AppendPlanetPlanner(planet, html);
}

void AppendPlanet(const WebPlanet& planet, HtmlBuffer& html) {
  // The id carries the planet's number behind one letter. The script drops that letter to compare
  // the number with the filter's text, so the prefix must stay one character long.
  html << "<article class=\"planeta\" id=\"p" << PlanetId(planet) << "\">\n";
  AppendHeading(planet, html);
  // Holds the chart and the key figures, which the style sets side by side and stacks on a narrow
  // screen.
  html << "<div class=\"vista\">";
  AppendPlanetChart(planet, html);
  AppendKeyFigures(planet, html);
  html << "</div>\n";
  AppendPlanetWarnings(planet, html);
  AppendBuiltSections(planet, html);
  html << "</article>\n";
  html.Pass();
}

}  // namespace

void AppendPlanetSections(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<section id=\"planetas\">\n<h2>Planetas propios y previsión</h2>\n"
       << "<p class=\"nota\">La previsión muestra lo que ocurre si el planeta se "
       << "deja como está: nada se construye y no cambia ningún impuesto. "
       << "Los gráficos y las tablas muestran cada turno hasta " << static_cast<int64_t>(kEveryTurn)
       << " turnos, luego cada " << static_cast<int64_t>(context.Model.LaterStep)
       << " turnos y el último (la hoja "
       << "de cálculo tiene todos).</p>\n<noscript><p class=\"nota\">Las cifras "
          "completas y la tabla de la previsión de cada planeta se ven con JavaScript; la "
          "hoja de cálculo (/CSV) las tiene todas.</p></noscript>\n<p class=\"nota "
          "leyenda\">En los gráficos: <span class=\"tcol\">colonos</span><span "
          "class=\"tnat\">nativos</span>"
          "<span class=\"tfcol\">felicidad de los colonos</span><span class=\"tfnat\">felicidad "
          "de los nativos</span></p>\n<script type=\"application/json\" id=\"etiquetas\">";
  AppendFigureLabels(context.Model, html);
  html << "</script>\n";
  AppendPlanetFrame(html);
  for (const WebPlanet& planet : context.Model.Own) AppendPlanet(planet, html);
  html << "</section>\n";
}

}  // namespace keldran::writers::web
