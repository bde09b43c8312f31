#include "gamedata/routes.h"

#include <bitset>
#include <optional>
#include <span>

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the three-digit forms of the planets occur in the planet lists. The
// test is a text search, so «012045» names 012, 120, 204 and 045: every run
// of three digits anywhere is kept in a table of 1,000. The rare forms that
// are not three digits ("7" for -993, "-5" for -1005) are searched for in
// the lists' text.
class ListedFragments {
 public:
  explicit ListedFragments(std::span<const Route> routes) : routes_(routes) {
    for (const Route& route : routes) MarkRuns(route.PlanetList);
  }

  bool Contains(std::string_view fragment) const {
    if (fragment.size() == 3 && IsDigit(fragment[0]) && IsDigit(fragment[1]) &&
        IsDigit(fragment[2]))
      return threeDigits_[static_cast<std::size_t>(RunValue(fragment.data()))];
    for (const Route& route : routes_)
      if (route.PlanetList.find(fragment) != std::string::npos) return true;
    return false;
  }

 private:
  static int RunValue(const char* run) {
    return (run[0] - '0') * 100 + (run[1] - '0') * 10 + (run[2] - '0');
  }

  void MarkRuns(std::string_view list) {
    std::size_t digitsInARow = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      digitsInARow = IsDigit(list[i]) ? digitsInARow + 1 : 0;
      if (digitsInARow >= 3) threeDigits_[static_cast<std::size_t>(RunValue(&list[i - 2]))] = true;
    }
  }

  std::span<const Route> routes_;
  std::bitset<1000> threeDigits_;
};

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

// The first planet of the table for each id: one slot per 16-bit id.
class PlanetIndex {
 public:
  explicit PlanetIndex(const std::vector<PlanetRecord>& planets)
      : planets_(planets), first_(std::size_t{1} << 16, kNone) {
    for (std::size_t i = planets.size(); i-- > 0;)
      first_[Slot(planets[i].PlanetId)] = static_cast<uint32_t>(i);
  }

  // The planet a piece of a planet list names: none for an empty piece, a
  // number that does not fit 16 bits, or an id that no planet has.
  const PlanetRecord* Find(std::string_view piece) const {
    if (piece.empty()) return nullptr;
    std::optional<int16_t> id = ShortDigitsValue(piece);
    if (!id) id = rules::ReadInt16(piece);
    if (!id) return nullptr;
    uint32_t found = first_[Slot(*id)];
    return found == kNone ? nullptr : &planets_[found];
  }

 private:
  static constexpr uint32_t kNone = 0xFFFF'FFFF;
  static std::size_t Slot(int16_t id) { return static_cast<uint16_t>(id); }

  const std::vector<PlanetRecord>& planets_;
  std::vector<uint32_t> first_;  // the planet's index in the table, or kNone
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
  ListedFragments listed(RoutesInUse(routes));
  std::string list;
  for (const PlanetRecord& planet : planets) {
    std::string id = ThreeDigitId(planet.PlanetId);
    if (!listed.Contains(id)) list += id + " ";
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
