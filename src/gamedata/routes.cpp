#include "gamedata/routes.h"

#include <optional>
#include <span>

#include "gamedata/planet_index.h"
#include "gamedata/route_fields.h"
#include "platform/file_lookup.h"
#include "platform/input_file.h"
#include "platform/text_number.h"
#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "rules/numeric.h"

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A piece of plain digits short enough for 16 bits: most pieces of a list.
std::optional<int16_t> ShortDigitsValue(std::string_view piece) {
  if (piece.size() > 4) return std::nullopt;
  int16_t value = 0;
  for (char c : piece) {
    if (!IsDigit(c)) return std::nullopt;
    value = static_cast<int16_t>(value * 10 + (c - '0'));
  }
  return value;
}

// The planet a piece of a planet list names: none for an empty piece, a
// number that does not fit 16 bits, or an id that no planet has.
const record::PlanetRecord* FindListed(const PlanetIndex& index, std::string_view piece) {
  if (piece.empty()) return nullptr;
  std::optional<int16_t> id = ShortDigitsValue(piece);
  if (!id) id = platform::ReadInt16(piece);
  if (!id) return nullptr;
  return index.Find(*id);
}

// Each piece of the list cut at every blank, the last one included.
void AnalyseListed(std::string_view list, const PlanetIndex& index,
                   const std::function<void(const record::PlanetRecord&)>& analyse) {
  for (std::size_t start = 0;;) {
    std::size_t blank = list.find(' ', start);
    std::size_t end = blank == std::string_view::npos ? list.size() : blank;
    if (const record::PlanetRecord* planet = FindListed(index, list.substr(start, end - start)))
      analyse(*planet);
    if (blank == std::string_view::npos) return;
    start = blank + 1;
  }
}

// The routes file is read in pieces of this size, twice: for the names and
// the fragments of the lists, then for the lists in the route pass.
constexpr std::size_t kPieceBytes = 64 * 1024;

std::function<std::string()> PiecesOf(platform::InputFile& file) {
  return [&file] { return file.Read(kPieceBytes); };
}

// Hands the routes of the text to `take` in file order, `most` at most: each
// name and its list without leading and trailing blanks.
void ReadRoutes(RouteFieldReader& reader, std::size_t most,
                const std::function<void(std::string& name, std::string list)>& take) {
  for (std::size_t count = 0; count < most && !reader.AtEnd(); ++count) {
    std::optional<std::string> name = reader.NextField();
    // An empty name ends the routes; "No asignada" still follows them.
    if (!name || name->empty()) return;
    std::optional<std::string> list = reader.NextField();
    if (!list) return;  // the file ended inside the route: it is dropped
    take(*name, Trimmed(*list));
  }
}

RouteTable ReadTable(RouteFieldReader& reader, bool keepLists) {
  RouteTable table;
  ReadRoutes(reader, kMaxFileRoutes, [&table, keepLists](std::string& name, std::string list) {
    table.Listed.Mark(list);
    table.Routes.push_back({std::move(name), keepLists ? std::move(list) : std::string()});
  });
  return table;
}

// Hands the list of each of the first `count` routes to `use`: from the
// table, or read again from the routes file, one list at a time.
void ForEachList(const RouteTable& routes, std::size_t count,
                 const std::function<void(std::size_t, std::string_view)>& use) {
  if (routes.ListsFile.empty()) {
    for (std::size_t route = 0; route < count; ++route) use(route, routes.Routes[route].PlanetList);
    return;
  }
  platform::InputFile file(routes.ListsFile);
  RouteFieldReader reader(PiecesOf(file));
  std::size_t next = 0;
  ReadRoutes(reader, count, [&](std::string&, std::string list) { use(next++, list); });
}

}  // namespace

RouteTable ReadRoutesFile(char gameId, platform::Console& console) {
  std::string fileName = std::string("KELDRAN") + gameId + ".RUT";
  std::optional<std::filesystem::path> path = platform::FindFile("", fileName);
  if (!path) return {};
  LineStatement(console).PutText("Leyendo ").PutText(fileName).PutText(" ");
  platform::InputFile file(*path);
  RouteFieldReader reader(PiecesOf(file));
  RouteTable routes = ReadTable(reader, false);
  routes.ListsFile = *path;
  LineStatement(console).PutText(printer::kDone, EndOfLine);
  return routes;
}

RouteTable ParseRoutes(std::string_view text) {
  RouteFieldReader reader(text);
  return ReadTable(reader, true);
}

std::string ThreeDigitId(int16_t planetId) {
  std::string digits = std::to_string(rules::Add32(planetId, 1000));
  return digits.substr(digits.size() > 3 ? digits.size() - 3 : 0);
}

std::string UnassignedList(const RouteTable& routes,
                           const std::vector<record::PlanetRecord>& planets) {
  std::string list;
  for (const record::PlanetRecord& planet : planets) {
    std::string id = ThreeDigitId(planet.PlanetId);
    if (!routes.Listed.Contains(id)) list += id + " ";
  }
  return list;
}

void RunRoutePass(const RouteTable& routes, const GameData& game,
                  const std::function<void(std::string_view)>& beginRoute,
                  const std::function<void(const record::PlanetRecord&)>& analyse) {
  PlanetIndex index(game.PlanetTable);
  std::span<const Route> inUse = RoutesInUse(routes);
  ForEachList(routes, inUse.size(), [&](std::size_t route, std::string_view list) {
    beginRoute(inUse[route].Name);
    AnalyseListed(list, index, analyse);
  });
  beginRoute(kUnassignedRouteName);
  AnalyseListed(UnassignedList(routes, game.PlanetTable), index, analyse);
}

}  // namespace keldran::gamedata
