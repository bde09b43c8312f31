#include "gamedata/routes.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "gamedata/route_fields.h"
#include "platform/file_lookup.h"
#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "rules/numeric.h"
#include "rules/text_number.h"

namespace keldran::gamedata {
namespace {
using printer::EndOfLine;
using printer::LineStatement;

std::string Trimmed(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

// The routes in use: those before the first empty name, 99 at most.
std::span<const Route> RoutesInUse(const RouteTable& routes) {
  std::size_t count = 0;
  while (count < routes.Routes.size() && count < kMaxFileRoutes &&
         !routes.Routes[count].Name.empty())
    ++count;
  return std::span<const Route>(routes.Routes.data(), count);
}

// Every text of one to three characters that occurs in some planet list, so
// that each planet's three-digit search is a single look-up.
std::unordered_set<std::string_view> ListFragments(std::span<const Route> routes) {
  std::unordered_set<std::string_view> fragments;
  for (const Route& route : routes) {
    std::string_view list = route.PlanetList;
    for (std::size_t start = 0; start < list.size(); ++start)
      for (std::size_t length = 1; length <= 3 && start + length <= list.size(); ++length)
        fragments.insert(list.substr(start, length));
  }
  return fragments;
}

// The first planet of the table for each id.
class PlanetIndex {
 public:
  explicit PlanetIndex(const std::vector<PlanetRecord>& planets) {
    for (const PlanetRecord& planet : planets) first_.try_emplace(planet.PlanetId, &planet);
  }

  // The planet a piece of a planet list names: none for an empty piece, a
  // number that does not fit 16 bits, or an id that no planet has.
  const PlanetRecord* Find(std::string_view piece) const {
    if (piece.empty()) return nullptr;
    std::optional<int16_t> id = rules::ReadInt16(piece);
    if (!id) return nullptr;
    auto found = first_.find(*id);
    return found == first_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<int16_t, const PlanetRecord*> first_;
};

// Each piece of the list cut at every blank, the last one included.
void AnalyseListed(std::string_view list, const PlanetIndex& index,
                   const std::function<void(const PlanetRecord&)>& analyse) {
  for (std::size_t start = 0;;) {
    std::size_t blank = list.find(' ', start);
    std::size_t end = blank == std::string_view::npos ? list.size() : blank;
    if (const PlanetRecord* planet = index.Find(list.substr(start, end - start))) analyse(*planet);
    if (blank == std::string_view::npos) return;
    start = blank + 1;
  }
}

}  // namespace

RouteTable ReadRoutesFile(char gameId, platform::Console& console) {
  std::string fileName = std::string("KELDRAN") + gameId + ".RUT";
  std::optional<std::filesystem::path> path = platform::FindFile("", fileName);
  if (!path) return {};
  LineStatement(console).PutText("Leyendo ").PutText(fileName).PutText(" ");
  RouteTable routes = ParseRoutes(platform::ReadWholeFile(*path));
  LineStatement(console).PutText(printer::kDone, EndOfLine);
  return routes;
}

RouteTable ParseRoutes(std::string_view text) {
  RouteTable table;
  RouteFieldReader reader(text);
  while (!reader.AtEnd() && table.Routes.size() < kMaxFileRoutes) {
    std::optional<std::string> name = reader.NextField();
    // An empty name ends the routes; "No asignada" still follows them.
    if (!name || name->empty()) break;
    std::optional<std::string> list = reader.NextField();
    if (!list) break;  // the file ended inside the route: it is dropped
    table.Routes.push_back({*name, Trimmed(*list)});
  }
  return table;
}

std::string ThreeDigitId(int16_t planetId) {
  std::string digits = std::to_string(rules::Add32(planetId, 1000));
  return digits.substr(digits.size() > 3 ? digits.size() - 3 : 0);
}

std::string UnassignedList(const RouteTable& routes, const std::vector<PlanetRecord>& planets) {
  std::unordered_set<std::string_view> listed = ListFragments(RoutesInUse(routes));
  std::string list;
  for (const PlanetRecord& planet : planets) {
    std::string id = ThreeDigitId(planet.PlanetId);
    if (!listed.contains(id)) list += id + " ";
  }
  return list;
}

void RunRoutePass(const RouteTable& routes, const GameData& game,
                  const std::function<void(std::string_view)>& beginRoute,
                  const std::function<void(const PlanetRecord&)>& analyse) {
  PlanetIndex index(game.PlanetTable);
  for (const Route& route : RoutesInUse(routes)) {
    beginRoute(route.Name);
    AnalyseListed(route.PlanetList, index, analyse);
  }
  beginRoute(kUnassignedRouteName);
  AnalyseListed(UnassignedList(routes, game.PlanetTable), index, analyse);
}

}  // namespace keldran::gamedata
