// What the turn memory tells: what changed since the newest earlier turn
// kept, and how far the forecast made then was from what the game's files
// hold now.
#include <array>
#include <string>
#include <string_view>

#include "gamedata/snapshot_names.h"
#include "writers/rows/spanish_figure.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

using rows::TurnMemoryView;

// The compared record fields by their spreadsheet column, for the reader.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kFieldLabels = {{
    {"minas", "Minas"},
    {"factorias", "Factorías"},
    {"defensas", "Defensas"},
    {"mc", "MCs"},
    {"supplies", "Supplies"},
    {"colonos", "Colonos"},
    {"colonos_impuesto", "% Imp. colonos"},
    {"colonos_felicidad", "Fel. colonos"},
    {"nativos", "Nativos"},
    {"nativos_impuesto", "% Imp. nativos"},
    {"nativos_felicidad", "Fel. nativos"},
    {"neutronium_superficie", "Neutronium sup."},
    {"neutronium_planeta", "Neutronium subsuelo"},
    {"duranium_superficie", "Duranium sup."},
    {"duranium_planeta", "Duranium subsuelo"},
    {"tritanium_superficie", "Tritanium sup."},
    {"tritanium_planeta", "Tritanium subsuelo"},
    {"molybdenum_superficie", "Molybdenum sup."},
    {"molybdenum_planeta", "Molybdenum subsuelo"},
}};

std::string_view FieldLabel(std::string_view column) {
  for (const auto& [name, label] : kFieldLabels)
    if (name == column) return label;
  return column;
}

// Each turn left out, by its file in the store.
void AppendLeftOut(const WebContext& context) {
  for (const std::string& copy : context.Model.Memory.LeftOut) {
    context.Html << "<p class=\"nota\">";
    context.Html.Cp850(gamedata::StoreFolderName(context.Model.GameId))
        << "/" << std::string_view(copy) << " no se pudo leer entero: se deja fuera.</p>\n";
  }
}

// A list's heading; false, after saying so, when it is empty.
bool AppendListStart(bool empty, std::string_view title, HtmlBuffer& html) {
  html << "<h3>" << title << "</h3>\n";
  if (empty) html << "<p>Ninguno.</p>\n";
  return !empty;
}

void AppendItemStart(const rows::NamedPlanet& planet, std::string_view change, HtmlBuffer& html) {
  html << "<li data-planeta=\"" << planet.PlanetId << "\" data-cambio=\"" << change << "\">";
}

// Won planets link to their sections.
void AppendGained(const std::vector<rows::NamedPlanet>& planets, HtmlBuffer& html) {
  if (!AppendListStart(planets.empty(), "Planetas ganados", html)) return;
  html << "<ul class=\"cambios\">";
  for (const rows::NamedPlanet& planet : planets) {
    AppendItemStart(planet, "nuevo", html);
    html << "<a href=\"#p" << planet.PlanetId << "\">" << planet.PlanetId << " ";
    html.Utf8(planet.Name) << "</a></li>";
  }
  html << "</ul>\n";
}

// Lost ones have no section: they say who holds them now.
void AppendLost(const std::vector<rows::LostPlanet>& planets, HtmlBuffer& html) {
  if (!AppendListStart(planets.empty(), "Planetas perdidos", html)) return;
  html << "<ul class=\"cambios\">";
  for (const rows::LostPlanet& lost : planets) {
    AppendItemStart(lost.Planet, "perdido", html);
    html << lost.Planet.PlanetId << " ";
    html.Utf8(lost.Planet.Name) << " — propietario ahora: ";
    html.Utf8(lost.HeldBy) << "</li>";
  }
  html << "</ul>\n";
}

void AppendTotals(const TurnMemoryView& memory, int16_t turn, HtmlBuffer& html) {
  html << "<div class=\"desp\"><table class=\"cambio\">\n<thead><tr><th class=\"t\">Totales "
          "del imperio</th><th>Turno ";
  html.Figure(*memory.EarlierTurn) << "</th><th>Turno ";
  html.Figure(turn) << "</th><th>Cambio</th></tr></thead>\n<tbody>\n";
  const auto before = rows::TotalFigures(memory.AtEarlier), now = rows::TotalFigures(memory.Now);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const int64_t change = now[i] - before[i];
    html << "<tr><th class=\"t\">" << rows::kTotalLabels[i] << "</th><td>";
    html.Figure(before[i]) << "</td><td>";
    html.Figure(now[i]) << "</td><td>" << (change > 0 ? "+" : "");
    html.Figure(change) << "</td></tr>\n";
  }
  html << "</tbody>\n</table></div>\n";
}

constexpr std::array<std::string_view, rows::kChangeColumns.size()> kChangeHeadings = {
    "Colonos", "Nativos", "MCs", "Supplies", "Minas", "Factorías", "Defensas", "Fel. colonos"};

// The spreadsheet's field of a figure: its whole number, or nothing.
std::string FieldOf(const analysis::Cell& cell) {
  return cell.IsEmpty() ? std::string() : std::to_string(cell.Integer);
}

// «25.417 (−291)»: the figure now and, when it moved, by how much.
void AppendChangeCell(std::size_t column, const analysis::Cell& before, const analysis::Cell& now,
                      HtmlBuffer& html) {
  html << "<td data-col=\"" << analysis::kFigureColumns[column] << "\" data-value=\""
       << std::string_view(FieldOf(now)) << "\" data-antes=\"" << std::string_view(FieldOf(before))
       << "\">";
  if (now.IsEmpty())
    html << "-";
  else
    html.Figure(now.Integer);
  const int64_t change = now.Integer - before.Integer;  // an empty cell holds 0
  if (change == 0) return;
  html << " (" << (change > 0 ? "+" : "−");  // U+2212, the minus sign
  html.Figure(change > 0 ? change : -change) << ")";
}

// The planets own at both turns whose figures moved, one cell per figure.
void AppendPlanetChanges(const std::vector<rows::PlanetChange>& changes, HtmlBuffer& html) {
  html << "<h3>Cambios por planeta</h3>\n";
  if (changes.empty()) {
    html << "<p>Ningún planeta propio en los dos turnos cambió en estas "
            "cifras.</p>\n";
    return;
  }
  html << "<div class=\"desp\"><table class=\"ord cambios-planeta\">\n<thead><tr><th>Planeta</th>"
          "<th class=\"t\">Nombre</th>";
  for (std::string_view heading : kChangeHeadings) html << "<th>" << heading << "</th>";
  html << "</tr></thead>\n<tbody>\n";
  for (const rows::PlanetChange& change : changes) {
    const int16_t id = change.Planet.PlanetId;
    html << "<tr data-planeta=\"" << id << "\"><td data-col=\"planeta\">" << id
         << "<td data-col=\"nombre\" class=\"t\"><a href=\"#p" << id << "\">";
    html.Utf8(change.Planet.Name) << "</a>";
    for (std::size_t i = 0; i < rows::kChangeColumns.size(); ++i)
      AppendChangeCell(rows::kChangeColumns[i], change.Before[i], change.Now[i], html);
    html << "</tr>\n";
    html.Pass();
  }
  html << "</tbody>\n</table></div>\n";
}

// Why a section has nothing to compare with, and when it will: no turn
// kept, none read of those kept, or none kept yet.
void AppendNoEarlierTurn(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  if (context.Model.KeptTurns <= 0) {
    html << "<p>No se guardan turnos anteriores (ajuste HIS=0).</p>\n</section>\n";
    return;
  }
  if (!context.Model.Memory.LeftOut.empty()) {
    html << "<p>No se pudo leer ningún otro turno anterior guardado: se verá a "
            "partir del próximo turno.</p>\n</section>\n";
    return;
  }
  html << "<p>No hay ningún turno anterior guardado (carpeta ";
  html.Cp850(gamedata::StoreFolderName(context.Model.GameId))
      << ", ajuste HIS): se verá a partir del próximo turno.</p>\n</section>\n";
}

// After a turn left out: which one is compared instead.
void AppendComparedTurn(const WebContext& context) {
  const TurnMemoryView& memory = context.Model.Memory;
  if (memory.LeftOut.empty() || !memory.EarlierTurn) return;
  (context.Html << "<p class=\"nota\">Se compara con el turno ").Figure(*memory.EarlierTurn)
      << ", el más reciente que se pudo leer.</p>\n";
}

void AppendChanges(const WebContext& context) {
  const TurnMemoryView& memory = context.Model.Memory;
  HtmlBuffer& html = context.Html;
  html << "<section id=\"cambios\">\n<h2>Cambios";
  if (memory.EarlierTurn) (html << " desde el turno ").Figure(*memory.EarlierTurn);
  html << "</h2>\n";
  AppendLeftOut(context);
  AppendComparedTurn(context);
  if (!memory.EarlierTurn) {
    AppendNoEarlierTurn(context);
    return;
  }
  AppendGained(memory.Gained, html);
  AppendLost(memory.Lost, html);
  AppendTotals(memory, context.Model.TurnNumber, html);
  AppendPlanetChanges(memory.Changes, html);
  html << "</section>\n";
}

// The forecast shows before the figure the files hold (see the style): as
// the spreadsheet writes it, and as a Spanish figure where the two differ.
void AppendForecastValue(int64_t forecast, HtmlBuffer& html) {
  html << " data-previsto=\"" << forecast << "\"";
  std::string shown;
  rows::AppendSpanishInteger(shown, forecast);
  if (shown != std::to_string(forecast)) html << " data-ver=\"" << std::string_view(shown) << "\"";
}

// A planet whose record differs from its forecast: each field a label and a
// cell of what the files hold, the forecast beside it.
void AppendMiss(const rows::ForecastMiss& miss, HtmlBuffer& html) {
  html << "<tr data-planeta=\"" << miss.Planet.PlanetId << "\"><th class=\"t\"><a href=\"#p"
       << miss.Planet.PlanetId << "\">" << miss.Planet.PlanetId << " ";
  html.Utf8(miss.Planet.Name) << "</a></th>";
  for (const analysis::FieldDifference& field : miss.Fields) {
    html << "<td class=\"campo\">" << FieldLabel(field.Column) << "</td><td data-col=\""
         << field.Column << "\"";
    AppendForecastValue(field.Forecast, html);
    html << ">";
    html.Figure(field.Actual) << "</td>";
  }
  html << "</tr>\n";
  html.Pass();
}

void AppendForecastCheck(const WebContext& context) {
  const TurnMemoryView& memory = context.Model.Memory;
  HtmlBuffer& html = context.Html;
  html << "<section id=\"prevision\"";
  if (memory.EarlierTurn && !memory.GapTooLong)
    html << " data-coinciden=\"" << static_cast<int64_t>(memory.Matched) << "\"";
  html << ">\n<h2>Previsión y realidad</h2>\n";
  if (!memory.EarlierTurn) {
    AppendNoEarlierTurn(context);
    return;
  }
  if (memory.GapTooLong) {
    (html << "<p>El turno ").Figure(*memory.EarlierTurn)
        << " queda a más de " << static_cast<int64_t>(analysis::kMostCheckedTurns)
        << " turnos: la previsión no se compara.</p>\n</section>\n";
    return;
  }
  (html << "<p>La previsión hecha en el turno ").Figure(*memory.EarlierTurn) << " para el turno ";
  html.Figure(context.Model.TurnNumber)
      << ", frente a lo que tienen ahora los ficheros de la partida, de cada planeta propio en "
         "los dos turnos. Las diferencias son lo que hizo el jugador y lo que pasó en la "
         "partida.</p>\n<p>";
  html.Figure(static_cast<int64_t>(memory.Matched))
      << (memory.Matched == 1 ? " planeta coincide" : " planetas coinciden") << " en todo; ";
  html.Figure(static_cast<int64_t>(memory.Misses.size()))
      << (memory.Misses.size() == 1 ? " difiere" : " difieren") << ".</p>\n";
  if (!memory.Misses.empty()) {
    html << "<div class=\"desp\"><table class=\"prevision\">\n<tbody>\n";
    for (const rows::ForecastMiss& miss : memory.Misses) AppendMiss(miss, html);
    html << "</tbody>\n</table></div>\n";
  }
  html << "</section>\n";
}

}  // namespace

void AppendTurnMemory(const WebContext& context) {
  AppendChanges(context);
  AppendForecastCheck(context);
}

}  // namespace keldran::writers::web
