// Every planet the page names, for the script (the filter, the planner):
// its id, name, temperature and the routes that list it, and an own
// planet's record and proposal, so that the script reads them as data, not
// from the markup.
#include <string>
#include <vector>

#include "rules/cp850.h"
#include "rules/text_trim.h"
#include "writers/web/proposal_data.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

// Each own planet's routes by its index in WebPageModel::Own, as UTF-8.
std::vector<std::vector<std::string>> RouteNames(const WebPageModel& model) {
  std::vector<std::vector<std::string>> names(model.Own.size());
  for (const WebRoute& route : model.Routes) {
    std::string name;
    rules::AppendCp850AsUtf8(rules::TrimTrailingBlanksAndNuls(route.Name), name);
    for (std::size_t planet : route.Planets) names[planet].push_back(name);
  }
  return names;
}

HtmlBuffer& AppendNamed(int64_t id, std::string_view name, HtmlBuffer& html) {
  return (html << "{\"id\":\"" << id << "\",\"nombre\":").Json(name);
}

HtmlBuffer& AppendPlanet(const WebPlanet& planet, const std::vector<std::string>& routes,
                         HtmlBuffer& html) {
  AppendNamed(PlanetId(planet), planet.Text(analysis::PlanetText::Name), html);
  html << ",\"temperatura\":" << planet.Cell(analysis::FigureColumn("temperatura")).Integer
       << ",\"rutas\":[";
  for (std::size_t i = 0; i < routes.size(); ++i) (html << (i ? "," : "")).Json(routes[i]);
  return html << "]";
}

}  // namespace

void AppendPlanetIndex(const WebContext& context) {
  const WebPageModel& model = context.Model;
  HtmlBuffer& html = context.Html;
  const std::vector<std::vector<std::string>> routes = RouteNames(model);
  bool first = true;
  const auto next = [&]() -> HtmlBuffer& {
    html << (first ? "" : ",");
    first = false;
    return html;
  };
  html << "<script type=\"application/json\" id=\"planetas-datos\">[";
  for (std::size_t i = 0; i < model.Own.size(); ++i) {
    AppendPlanet(model.Own[i], routes[i], next());
    AppendPlanetRecord(model.Own[i], html);
    AppendPlanetProposal(model.Own[i], html);
    html << "}";
  }
  for (const WebPlanet& planet : model.Others) AppendPlanet(planet, {}, next()) << "}";
  // Planets lost since an earlier turn are named in its changes.
  for (const rows::LostPlanet& lost : model.Memory.Lost)
    AppendNamed(lost.Planet.PlanetId, lost.Planet.Name, next()) << ",\"rutas\":[]}";
  html << "]</script>\n";
}

}  // namespace keldran::writers::web
