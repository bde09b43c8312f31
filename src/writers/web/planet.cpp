// Each own planet: its chart, its key figures, its full figures grouped as
// the report's block groups them, and its forecast table.
#include <array>
#include <string>

#include "writers/web/chart.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

struct Figure {
  std::string_view Column;
  std::string_view Label;  // UTF-8
};

struct FigureGroup {
  std::string_view Title;
  std::vector<Figure> Figures;
};

// The block's rows in the report's order and with the report's labels.
const std::array<FigureGroup, 8>& FigureGroups() {
  static const std::array<FigureGroup, 8> groups = {{
      {"Planeta",
       {{"temperatura", "Temperatura"},
        {"codigo", "FC"},
        {"propietario_nombre", "Propietario"},
        {"starbase", "Starbase en el planeta"},
        {"starbase_faltan_mc", "Starbase: MCs que faltan"},
        {"cazas", "N\xC2\xBA cazas"}}},
      {"Estructuras",
       {{"minas", "Minas"},
        {"minas_max", "Minas m\xC3\xA1x."},
        {"factorias",
         "Factor\xC3\xAD"
         "as"},
        {"factorias_max",
         "Factor\xC3\xAD"
         "as m\xC3\xA1x."},
        {"defensas", "Defensas"},
        {"defensas_max", "Defensas m\xC3\xA1x."}}},
      {"MCs y Supplies",
       {{"mc", "MCs en el planeta"},
        {"supplies", "Supplies en el planeta"},
        {"supplies_siguiente", "Supplies en el siguiente turno"},
        {"supplies_nuevas", "Supplies nuevas"}}},
      {"Colonos",
       {{"colonos", "Col. actuales"},
        {"colonos_max", "M\xC3\xA1ximos"},
        {"colonos_crecimiento", "% Crecimiento"},
        {"colonos_nuevos", "Nuevos"},
        {"colonos_impuesto", "% Impuestos"},
        {"colonos_felicidad", "Felicidad"},
        {"colonos_mc", "MCs"},
        {"colonos_felicidad_siguiente", "Fel. s. turno"}}},
      {"M\xC3\xADnimos crecimiento",
       {{"minimo_1", "1 clan"},
        {"minimo_5", "5 clanes"},
        {"minimo_10", "10 clanes"},
        {"minimo_nuecol", "NUECOL clanes"}}},
      {"Nativos",
       {{"nativos_raza_nombre", "Raza"},
        {"nativos_gobierno_nombre", "Tipo de gobierno"},
        {"nativos_recaudacion", "% Recaudaci\xC3\xB3n"},
        {"nativos_caracteristica", "Caracter\xC3\xADstica"},
        {"nativos", "Nat. actuales"},
        {"nativos_max", "M\xC3\xA1ximos"},
        {"nativos_crecimiento", "% Crecimiento"},
        {"nativos_nuevos", "Nuevos"},
        {"nativos_impuesto", "% Impuestos"},
        {"nativos_felicidad", "Felicidad"},
        {"nativos_mc", "MCs"},
        {"nativos_felicidad_siguiente", "Fel. s. turno"}}},
      {"Futuro de los nativos",
       {{"impuesto_futuro", "Imp. futuro"},
        {"mc_futuros", "MCs futuros"},
        {"felicidad_futura", "Felicidad futura"},
        {"turnos_asimilacion", "N\xC2\xBA de turnos para asimilar"},
        {"clanes_bovinoides", "Clanes para suplies Bovinoides"},
        {"amorfos_minimo", "Col. m\xC3\xADnimos para Amorfos"},
        {"amorfos_devorados", "Clanes devorados"}}},
      {"Starbase",
       {{"starbase_turno", "Turno para Starbase"}, {"starbase_nota", "Turno para Starbase"}}},
  }};
  return groups;
}

constexpr std::array<std::string_view, 4> kMinerals = {"neutronium", "duranium", "tritanium",
                                                       "molybdenum"};
constexpr std::array<std::string_view, 4> kMineralNames = {"Neutronium", "Duranium", "Tritanium",
                                                           "Molybdenum"};
constexpr std::array<Figure, 6> kMineralFigures = {{
    {"superficie", "Superficie"},
    {"planeta", "Planeta"},
    {"densidad", "% Concentraci\xC3\xB3n"},
    {"extraccion", "Siguiente turno"},
    {"agotamiento", "Se agota con las minas"},
    {"agotamiento_max", "Se agota con MAXMIN minas"},
}};

void AppendGroup(const WebContext& context, const SheetFields& row, const FigureGroup& group) {
  bool any = false;
  for (const Figure& figure : group.Figures) {
    const std::string_view field = context.Field(row, figure.Column);
    if (field.empty()) continue;
    if (!any) context.Html << "<table class=\"fig\"><caption>" << group.Title << "</caption>\n";
    any = true;
    context.Html << "<tr><th>" << figure.Label << "<td>";
    context.Html.Figure(field) << "</tr>\n";
  }
  if (any) context.Html << "</table>\n";
}

void AppendMineralTable(const WebContext& context, const SheetFields& row) {
  HtmlBuffer& html = context.Html;
  html << "<table class=\"fig\"><caption>Minerales</caption>\n<tr><th>";
  for (const Figure& figure : kMineralFigures) html << "<th>" << figure.Label;
  html << "</tr>\n";
  for (std::size_t m = 0; m < kMinerals.size(); ++m) {
    html << "<tr><th>" << kMineralNames[m];
    for (const Figure& figure : kMineralFigures) {
      html << "<td>";
      html.Figure(context.Field(row, std::string(kMinerals[m]) + "_" + std::string(figure.Column)));
    }
    html << "</tr>\n";
  }
  html << "</table>\n";
}

void AppendFullFigures(const WebContext& context, const SheetFields& row) {
  context.Html << "<details><summary>Cifras completas del turno " << context.Field(row, "turno")
               << "</summary>\n<div class=\"grupos\">\n";
  for (const FigureGroup& group : FigureGroups()) AppendGroup(context, row, group);
  AppendMineralTable(context, row);
  context.Html << "</div>\n</details>\n";
}

constexpr std::array<Figure, 9> kForecastColumns = {{
    {"turno", "Turno"},
    {"colonos", "Colonos"},
    {"nativos", "Nativos"},
    {"mc", "MCs"},
    {"supplies", "Supplies"},
    {"neutronium_superficie", "Neutronium"},
    {"duranium_superficie", "Duranium"},
    {"tritanium_superficie", "Tritanium"},
    {"molybdenum_superficie", "Molybdenum"},
}};

void AppendForecastTable(const WebContext& context, const WebPlanet& planet,
                         const std::vector<std::size_t>& shown) {
  HtmlBuffer& html = context.Html;
  html << "<details><summary>Previsi\xC3\xB3n turno a turno</summary>\n"
       << "<div class=\"desp\"><table class=\"ord prev\">\n<thead><tr>";
  for (const Figure& column : kForecastColumns) html << "<th>" << column.Label;
  html << "</tr></thead>\n<tbody>\n";
  for (std::size_t index : shown) {
    const SheetFields& turn = planet.Turns[index];
    html << "<tr>";
    for (const Figure& column : kForecastColumns) {
      html << "<td>";
      html.Figure(context.TurnField(turn, column.Column));
    }
    html << "</tr>\n";
  }
  html << "</tbody>\n</table></div>\n</details>\n";
}

void AppendPlanetChart(const WebContext& context, const WebPlanet& planet,
                       const std::vector<std::size_t>& shown, std::optional<std::size_t> ready) {
  std::string title = "Planeta " + std::string(context.Field(planet.Now, "planeta")) + " " +
                      std::string(context.Field(planet.Now, "nombre"));
  Chart chart{title, {}, {}, std::nullopt};
  chart.Series = {
      {"Colonos (clanes)", "col", {}}, {"Nativos (clanes)", "nat", {}}, {"MCs", "mc", {}}};
  for (std::size_t index : shown) {
    const SheetFields& turn = planet.Turns[index];
    chart.Turns.push_back(static_cast<int>(FieldNumber(context.TurnField(turn, "turno"))));
    chart.Series[0].Values.push_back(FieldNumber(context.TurnField(turn, "colonos")));
    chart.Series[1].Values.push_back(FieldNumber(context.TurnField(turn, "nativos")));
    chart.Series[2].Values.push_back(FieldNumber(context.TurnField(turn, "mc")));
  }
  if (ready)
    chart.MarkedTurn =
        static_cast<int>(FieldNumber(context.TurnField(planet.Turns[*ready], "turno")));
  AppendChart(chart, context.Html);
}

void AppendKeyFigure(const WebContext& context, std::string_view label, std::string_view field) {
  context.Html << "<dt>" << label << "<dd>";
  context.Html.Figure(field.empty() ? std::string_view("-") : field);
}

void AppendKeyFigures(const WebContext& context, const SheetFields& row) {
  context.Html << "<dl class=\"clave\">";
  AppendKeyFigure(context, "Colonos (clanes)", context.Field(row, "colonos"));
  AppendKeyFigure(context, "M\xC3\xA1ximo de colonos", context.Field(row, "colonos_max"));
  AppendKeyFigure(context, "Nativos (clanes)", context.Field(row, "nativos"));
  AppendKeyFigure(context, "MCs", context.Field(row, "mc"));
  AppendKeyFigure(context, "MCs de colonos", context.Field(row, "colonos_mc"));
  AppendKeyFigure(context, "MCs de nativos", context.Field(row, "nativos_mc"));
  AppendKeyFigure(context, "Supplies", context.Field(row, "supplies"));
  AppendKeyFigure(context, "Turno para Starbase",
                  context.Field(row, "starbase_turno").empty()
                      ? context.Field(row, "starbase_nota")
                      : context.Field(row, "starbase_turno"));
  context.Html << "</dl>\n";
}

void AppendPlanet(const WebContext& context, const WebPlanet& planet) {
  HtmlBuffer& html = context.Html;
  const SheetFields& now = planet.Now;
  html << "<article class=\"planeta\" id=\"p" << context.Field(now, "planeta") << "\">\n<h3>"
       << context.Field(now, "planeta") << " ";
  html.Utf8(context.Field(now, "nombre")) << "<small>Ruta: ";
  html.Utf8(context.Field(now, "ruta")) << " \xC2\xB7 FC ";
  html.Utf8(context.Field(now, "codigo"))
      << " \xC2\xB7 " << context.Field(now, "temperatura") << "\xC2\xB0</small></h3>\n";
  const std::optional<std::size_t> ready = StarbaseReadyTurn(context, planet);
  const std::vector<std::size_t> shown = ShownTurns(planet.Turns.size(), ready);
  AppendPlanetChart(context, planet, shown, ready);
  AppendKeyFigures(context, now);
  AppendFullFigures(context, now);
  AppendForecastTable(context, planet, shown);
  html << "</article>\n";
  html.Pass();
}

}  // namespace

void AppendPlanetSections(const WebContext& context) {
  context.Html << "<section id=\"planetas\">\n<h2>Planetas propios y previsi\xC3\xB3n</h2>\n"
               << "<p class=\"nota\">La previsi\xC3\xB3n muestra lo que ocurre si el planeta se "
               << "deja como est\xC3\xA1: nada se construye y no cambia ning\xC3\xBAn impuesto. "
               << "Los gr\xC3\xA1"
                  "ficos y las tablas muestran cada turno hasta "
               << kEveryTurn << " turnos, luego cada " << kLaterStep
               << " turnos y el \xC3\xBAltimo (la hoja "
               << "de c\xC3\xA1lculo tiene todos).</p>\n";
  for (const WebPlanet& planet : context.Model.Own) AppendPlanet(context, planet);
  context.Html << "</section>\n";
}

}  // namespace keldran::writers::web
