// The empire's totals, its chart over the horizon and the starbase
// candidates.
#include <array>
#include <optional>
#include <string>

#include "writers/web/chart.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

constexpr std::array<std::string_view, 4> kMinerals = {"neutronium", "duranium", "tritanium",
                                                       "molybdenum"};
constexpr std::array<std::string_view, 4> kMineralNames = {"Neutronium", "Duranium", "Tritanium",
                                                           "Molybdenum"};

long long Sum(const WebContext& context, std::string_view column) {
  long long sum = 0;
  for (const WebPlanet& planet : context.Model.Own)
    sum += FieldInteger(context.Field(planet.Now, column)).value_or(0);
  return sum;
}

void AppendTotal(std::string_view label, long long value, std::string_view extra,
                 HtmlBuffer& html) {
  html << "<div><span>" << label << "</span><b>";
  html.Figure(std::to_string(value)) << extra << "</b></div>\n";
}

void AppendMineralTotal(const WebContext& context, std::size_t mineral) {
  const std::string name(kMinerals[mineral]);
  std::string extra = " <small>+";
  AppendFigure(std::to_string(Sum(context, name + "_extraccion")), extra);
  extra += " por turno</small>";
  AppendTotal(kMineralNames[mineral], Sum(context, name + "_superficie"), extra, context.Html);
}

// The empire's totals turn by turn: every own planet has the same turns.
void AppendEmpireChart(const WebContext& context) {
  const std::vector<SheetFields>& first = context.Model.Own.front().Turns;
  Chart chart{"Imperio: colonos y MCs por turno", {}, {}, std::nullopt};
  chart.Series = {{"Colonos (clanes)", "col", {}}, {"MCs", "mc", {}}};
  for (std::size_t turn : ShownTurns(first.size(), std::nullopt)) {
    chart.Turns.push_back(static_cast<int>(FieldNumber(context.TurnField(first[turn], "turno"))));
    double colonists = 0, megacredits = 0;
    for (const WebPlanet& planet : context.Model.Own) {
      if (turn >= planet.Turns.size()) continue;
      colonists += FieldNumber(context.TurnField(planet.Turns[turn], "colonos"));
      megacredits += FieldNumber(context.TurnField(planet.Turns[turn], "mc"));
    }
    chart.Series[0].Values.push_back(colonists);
    chart.Series[1].Values.push_back(megacredits);
  }
  AppendChart(chart, context.Html);
}

bool EverCandidate(const WebContext& context, const WebPlanet& planet) {
  for (const SheetFields& turn : planet.Turns)
    if (context.TurnField(turn, "starbase_posible") == "1") return true;
  return false;
}

void AppendCandidateRow(const WebContext& context, const WebPlanet& planet) {
  HtmlBuffer& html = context.Html;
  const SheetFields& now = planet.Now;
  html << "<tr data-planeta=\"" << context.Field(now, "planeta") << "\"><td data-col=\"planeta\">"
       << context.Field(now, "planeta") << "<td data-col=\"nombre\" class=\"t\"><a href=\"#p"
       << context.Field(now, "planeta") << "\">";
  html.Utf8(context.Field(now, "nombre")) << "</a><td data-col=\"ruta\" class=\"t\">";
  const bool mineralsNow = context.Field(now, "starbase_posible") == "1";
  html.Utf8(context.Field(now, "ruta"))
      << (mineralsNow ? "<td>S\xC3\xAD" : "<td>No") << "<td data-col=\"starbase_faltan_mc\">";
  html.Figure(context.Field(now, "starbase_faltan_mc")) << "<td>";
  std::optional<std::size_t> ready = StarbaseReadyTurn(context, planet);
  html << (ready ? context.TurnField(planet.Turns[*ready], "turno")
                 : std::string_view("m\xC3\xA1s all\xC3\xA1 de la previsi\xC3\xB3n"))
       << "</td></tr>\n";
}

}  // namespace

std::optional<std::size_t> StarbaseReadyTurn(const WebContext& context, const WebPlanet& planet) {
  for (std::size_t turn = 0; turn < planet.Turns.size(); ++turn) {
    if (context.TurnField(planet.Turns[turn], "starbase_posible") == "1" &&
        context.TurnField(planet.Turns[turn], "starbase_faltan_mc") == "0")
      return turn;
  }
  return std::nullopt;
}

std::vector<std::size_t> ShownTurns(std::size_t count, std::optional<std::size_t> marked) {
  std::vector<std::size_t> shown;
  for (std::size_t turn = 0; turn < count; ++turn) {
    if (turn <= kEveryTurn || turn % kLaterStep == 0 || turn + 1 == count || turn == marked)
      shown.push_back(turn);
  }
  return shown;
}

void AppendEmpireTotals(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<section id=\"totales\">\n<h2>Totales del imperio</h2>\n<div class=\"imperio\">\n<div "
          "class=\"tot\">\n";
  AppendTotal("Planetas propios", static_cast<long long>(context.Model.Own.size()), "", html);
  AppendTotal("Colonos (clanes)", Sum(context, "colonos"), "", html);
  AppendTotal("Nativos (clanes)", Sum(context, "nativos"), "", html);
  AppendTotal("MCs", Sum(context, "mc"), "", html);
  AppendTotal("MCs ganados por turno", Sum(context, "colonos_mc") + Sum(context, "nativos_mc"), "",
              html);
  AppendTotal("Supplies", Sum(context, "supplies"), "", html);
  for (std::size_t mineral = 0; mineral < kMinerals.size(); ++mineral)
    AppendMineralTotal(context, mineral);
  html << "</div>\n";
  if (!context.Model.Own.empty()) AppendEmpireChart(context);
  html << "</div>\n</section>\n";
}

void AppendStarbaseCandidates(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  std::vector<const WebPlanet*> candidates;
  for (const WebPlanet& planet : context.Model.Own)
    if (EverCandidate(context, planet)) candidates.push_back(&planet);
  html << "<section id=\"starbases\">\n<h2>Candidatas a starbase</h2>\n"
       << "<p class=\"nota\">Planetas propios sin starbase que tienen, o tendr\xC3\xA1n dentro de "
       << "la previsi\xC3\xB3n, el duranium, el tritanium y el molybdenum de una starbase en la "
       << "superficie.</p>\n";
  if (candidates.empty()) {
    html << "<p>Ninguna.</p>\n</section>\n";
    return;
  }
  html << "<div class=\"desp\"><table class=\"ord\">\n<thead><tr><th>Planeta<th class=\"t\">Nombre"
       << "<th class=\"t\">Ruta<th>Minerales ahora<th>MCs que faltan<th>Turno con minerales y MCs"
       << "</tr></thead>\n<tbody>\n";
  for (const WebPlanet* planet : candidates) AppendCandidateRow(context, *planet);
  html << "</tbody>\n</table></div>\n</section>\n";
}

}  // namespace keldran::writers::web
