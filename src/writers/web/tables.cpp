// The overview tables: one per route, and one of the planets of others.
#include <array>
#include <optional>

#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

struct OverviewColumn {
  std::string_view Name;     // the spreadsheet's column
  std::string_view Heading;  // UTF-8, short
  std::string_view Title;    // UTF-8, the heading's meaning, or empty
  bool Summed = false;       // a route's total is the sum of its rows
};

// The key figures of a planet: colonists against their limit, growth,
// taxes and happiness, income, structures against their limits, minerals.
constexpr std::array<OverviewColumn, 24> kOverviewColumns = {{
    {"planeta", "Planeta", "", false},
    {"nombre", "Nombre", "", false},
    {"colonos", "Colonos", "Clanes de colonos", true},
    {"colonos_max", "M\xC3\xA1x.", "M\xC3\xA1ximo de colonos", true},
    {"colonos_crecimiento", "% Crec.", "% Crecimiento de los colonos", false},
    {"colonos_impuesto", "% Imp.", "% Impuestos de los colonos", false},
    {"colonos_felicidad", "Fel.", "Felicidad de los colonos", false},
    {"nativos", "Nativos", "Clanes de nativos", true},
    {"nativos_impuesto", "% Imp. n.", "% Impuestos de los nativos", false},
    {"nativos_felicidad", "Fel. n.", "Felicidad de los nativos", false},
    {"colonos_mc", "MCs c.", "MCs de los colonos", true},
    {"nativos_mc", "MCs n.", "MCs de los nativos", true},
    {"mc", "MCs", "MCs en el planeta", true},
    {"supplies", "Supplies", "", true},
    {"minas", "Minas", "", true},
    {"minas_max", "M\xC3\xA1x.", "Minas m\xC3\xA1ximas", true},
    {"factorias", "Fact.",
     "Factor\xC3\xAD"
     "as",
     true},
    {"factorias_max", "M\xC3\xA1x.",
     "Factor\xC3\xAD"
     "as m\xC3\xA1ximas",
     true},
    {"defensas", "Def.", "Defensas", true},
    {"defensas_max", "M\xC3\xA1x.", "Defensas m\xC3\xA1ximas", true},
    {"neutronium_superficie", "Neu.", "Neutronium en superficie", true},
    {"duranium_superficie", "Dur.", "Duranium en superficie", true},
    {"tritanium_superficie", "Tri.", "Tritanium en superficie", true},
    {"molybdenum_superficie", "Mol.", "Molybdenum en superficie", true},
}};

constexpr OverviewColumn kOwnerColumn = {"propietario_nombre", "Propietario", "", false};

bool IsTextColumn(std::string_view name) {
  return name == "nombre" || name == "propietario_nombre";
}

void AppendHeadings(bool withOwner, HtmlBuffer& html) {
  html << "<thead><tr>";
  for (const OverviewColumn& column : kOverviewColumns) {
    html << (IsTextColumn(column.Name) ? "<th class=\"t\"" : "<th");
    if (!column.Title.empty()) html << " title=\"" << column.Title << "\"";
    html << ">" << column.Heading;
    if (withOwner && column.Name == "nombre") html << "<th class=\"t\">" << kOwnerColumn.Heading;
  }
  html << "</tr></thead>\n<tbody>\n";
}

void AppendCell(const WebContext& context, const SheetFields& row, std::string_view name,
                bool linked) {
  HtmlBuffer& html = context.Html;
  const std::string_view field = context.Field(row, name);
  html << "<td data-col=\"" << name << (IsTextColumn(name) ? "\" class=\"t\">" : "\">");
  if (!linked) {
    html.Figure(field);
    return;
  }
  html << "<a href=\"#p" << context.Field(row, "planeta") << "\">";
  html.Utf8(field) << "</a>";
}

void AppendRow(const WebContext& context, const SheetFields& row, bool own) {
  HtmlBuffer& html = context.Html;
  html << "<tr data-planeta=\"" << context.Field(row, "planeta") << "\">";
  for (const OverviewColumn& column : kOverviewColumns) {
    AppendCell(context, row, column.Name, own && column.Name == "nombre");
    if (!own && column.Name == "nombre") AppendCell(context, row, kOwnerColumn.Name, false);
  }
  html << "</tr>\n";
  html.Pass();
}

std::optional<long long> ColumnSum(const WebContext& context,
                                   const std::vector<const SheetFields*>& rows,
                                   std::string_view name) {
  std::optional<long long> sum;
  for (const SheetFields* row : rows) {
    if (std::optional<long long> value = FieldInteger(context.Field(*row, name)))
      sum = sum.value_or(0) + *value;
  }
  return sum;
}

void AppendTotals(const WebContext& context, const std::vector<const SheetFields*>& rows,
                  bool withOwner) {
  HtmlBuffer& html = context.Html;
  html << "</tbody>\n<tfoot><tr><td class=\"t\" colspan=\"" << (withOwner ? 3 : 2) << "\">Total, "
       << static_cast<long long>(rows.size()) << (rows.size() == 1 ? " planeta" : " planetas");
  for (const OverviewColumn& column : kOverviewColumns) {
    if (column.Name == "planeta" || column.Name == "nombre") continue;
    html << "<td data-col=\"" << column.Name << "\">";
    std::optional<long long> sum =
        column.Summed ? ColumnSum(context, rows, column.Name) : std::nullopt;
    if (sum) html.Figure(std::to_string(*sum));
  }
  html << "</tr></tfoot>\n";
}

void AppendOverviewTable(const WebContext& context, const std::vector<const SheetFields*>& rows,
                         bool own) {
  HtmlBuffer& html = context.Html;
  if (rows.empty()) {
    html << "<p>Ning\xC3\xBAn planeta.</p>\n";
    return;
  }
  html << "<div class=\"desp\"><table class=\"ord resumen\">\n";
  AppendHeadings(!own, html);
  for (const SheetFields* row : rows) AppendRow(context, *row, own);
  AppendTotals(context, rows, !own);
  html << "</table></div>\n";
}

}  // namespace

void AppendRouteTables(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<section id=\"rutas\">\n<h2>Planetas por ruta</h2>\n";
  for (const WebRoute& route : context.Model.Routes) {
    html << "<h3>Ruta : ";
    html.Cp850(route.Name) << "</h3>\n";
    std::vector<const SheetFields*> rows;
    for (std::size_t index : route.Planets) rows.push_back(&context.Model.Own[index].Now);
    AppendOverviewTable(context, rows, true);
  }
  html << "</section>\n";
}

void AppendOtherPlanets(const WebContext& context) {
  context.Html << "<section id=\"otros\">\n<h2>Planetas nuevos</h2>\n"
               << "<p class=\"nota\">Los planetas que no son de la raza del jugador.</p>\n";
  std::vector<const SheetFields*> rows;
  for (const WebPlanet& planet : context.Model.Others) rows.push_back(&planet.Now);
  AppendOverviewTable(context, rows, false);
  context.Html << "</section>\n";
}

}  // namespace keldran::writers::web
