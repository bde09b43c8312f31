// The warnings section: what needs the player's attention this turn, each
// warning linked to its planet's section.
#include <array>

#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

struct GroupHeading {
  analysis::WarningGroup Group;
  std::string_view Title;  // UTF-8
};

constexpr std::array<GroupHeading, 3> kGroups = {{
    {analysis::WarningGroup::Urgent, "Urgentes"},
    {analysis::WarningGroup::Gain, "Ganancias posibles"},
    {analysis::WarningGroup::Notice, "Para saber"},
}};

void AppendWarning(const rows::ListedWarning& listed, const WebPlanet& planet, HtmlBuffer& html) {
  const analysis::Warning& warning = listed.Warning;
  html << "<li id=\"";
  AppendWarningAnchor(warning, html);
  html << "\" data-planeta=\"" << warning.PlanetId << "\" data-aviso=\""
       << analysis::WarningKey(warning.Kind) << "\">";
  AppendPlanetLink(planet, html);
  html << ": ";
  html.Utf8(listed.Sentence) << "</li>\n";
}

void AppendGroup(const WebContext& context, const GroupHeading& group) {
  HtmlBuffer& html = context.Html;
  bool any = false;
  for (const rows::ListedWarning& listed : context.Model.Warnings) {
    if (analysis::GroupOf(listed.Warning.Kind) != group.Group) continue;
    if (listed.OwnPlanet >= context.Model.Own.size()) continue;
    if (!any) html << "<h3>" << group.Title << "</h3>\n<ul class=\"avisos\">\n";
    any = true;
    AppendWarning(listed, context.Model.Own[listed.OwnPlanet], html);
    html.Pass();
  }
  if (any) html << "</ul>\n";
}

}  // namespace

void AppendWarningAnchor(const analysis::Warning& warning, HtmlBuffer& html) {
  html << "a" << warning.PlanetId << "-" << static_cast<int64_t>(warning.Kind) << "-"
       << static_cast<int64_t>(warning.Detail);
}

void AppendWarningCount(std::size_t count, HtmlBuffer& html) {
  if (count == 0) return;
  html << "<span class=\"cuenta\">";
  html.Figure(static_cast<int64_t>(count)) << (count == 1 ? " aviso" : " avisos") << "</span>";
}

void AppendWarningCell(std::size_t count, HtmlBuffer& html) {
  html << (count == 0 ? "<td>" : "<td class=\"av\">");
  html.Figure(static_cast<int64_t>(count));
}

void AppendWarnings(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<section id=\"avisos\">\n<h2>Avisos</h2>\n";
  if (context.Model.Warnings.empty()) {
    html << "<p>Ning\xC3\xBAn aviso este turno.</p>\n</section>\n";
    return;
  }
  for (const GroupHeading& group : kGroups) AppendGroup(context, group);
  html << "</section>\n";
}

}  // namespace keldran::writers::web
