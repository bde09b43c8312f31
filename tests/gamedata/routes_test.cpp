/*
 * Checks how routes text becomes a table of routes, how the routes file is found and read, and how
 * the route pass turns table and planets into a report. The parsing tests also cut each text into
 * pieces to see that the field reader does not depend on the cuts. Most pass tests replace the
 * planet analysis with a writer of bracketed ids, so one string shows headings, order and repeats.
 * Two rules meet there: the pieces of a list are read as numbers to choose planets, while the
 * closing "No asignada" part searches the lists as text.
 */
#include "gamedata/routes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/trapped_error.h"
#include "gamedata/route_fields.h"
#include "platform/console.h"
#include "support/game_folder.h"

namespace keldran::gamedata {
namespace {

// The parentheses matter: with braces this would be a string of two characters, not 80 dashes.
const std::string kDashes(80, '-');

std::vector<std::pair<std::string, std::string>> Routes(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> routes;
  // The loop binds to a data member of the temporary table, which keeps the whole table alive
  // until the loop ends. An accessor function returning a reference would not give that guarantee.
  for (const Route& route : ParseRoutes(text).Routes)
    routes.emplace_back(route.Name, route.PlanetList);
  return routes;
}

using RouteList = std::vector<std::pair<std::string, std::string>>;

// Every field of the text, handed to the reader in pieces of `size` bytes:
// a field, a quote or a CR LF may be cut anywhere.
std::vector<std::string> FieldsInPieces(const std::string& text, std::size_t size) {
  // The position lives inside the lambda, hence mutable: each call hands out the next piece. The
  // text is held by reference and must outlive the reader.
  RouteFieldReader reader([&text, size, at = std::size_t{0}]() mutable {
    // substr throws when the start lies beyond the end, and `at` can pass it: 5 bytes in pieces of
    // 6 give a second call at 6. Clamped to 5, it returns the empty piece that stands for the end
    // of the text.
    std::string piece = text.substr(std::min(at, text.size()), size);
    at += size;
    return piece;
  });
  std::vector<std::string> fields;
  while (std::optional<std::string> field = reader.NextField()) fields.push_back(*field);
  return fields;
}

// `about` is printed when a case fails; `routes` is the full expected result, so a route too many
// fails as well as one missing.
struct ParseCase {
  const char* about;
  std::string text;
  RouteList routes;
};

TEST(RoutesFileTest, Fields) {
  const ParseCase cases[] = {
      {"one line", "Norte, 012 045 101\r\n", {{"Norte", "012 045 101"}}},
      {"two lines", "Norte\r\n012 045\r\nSur\r\n007\r\n", {{"Norte", "012 045"}, {"Sur", "007"}}},
      {"blanks around the fields", "  Norte   ,   012 045   \r\n", {{"Norte", "012 045"}}},
      {"tabs before a field", "\tNorte,\t012\r\n", {{"Norte", "012"}}},
      {"blanks inside a field", "Mar del Sur, 012  045\r\n", {{"Mar del Sur", "012  045"}}},
      {"last field without a line end",
       "Norte, 012\r\nSur, 045",
       {{"Norte", "012"}, {"Sur", "045"}}},
      {"quoted name with a comma", "\"Sur, lejano\",007\r\n", {{"Sur, lejano", "007"}}},
      {"quoted field over a line end", "\"Sur\r\nlejano\", 007", {{"Sur\r\nlejano", "007"}}},
      {"blanks after the closing quote", "\"Sur\"   , 007\r\n", {{"Sur", "007"}}},
      {"text after the closing quote dropped", "\"Sur\" lejano, 007\r\n", {{"Sur", "007"}}},
      {"quote not closed", "Norte, \"012 045", {{"Norte", "012 045"}}},
      {"blank line between routes",
       "Norte, 012\r\n\r\nSur, 045\r\n",
       {{"Norte", "012"}, {"Sur", "045"}}},
      {"line of blanks and tabs between routes",
       "Norte, 012\r\n  \t \r\nSur, 045\r\n",
       {{"Norte", "012"}, {"Sur", "045"}}},
      {"blank lines between name and list", "Norte\r\n\r\n\r\n012\r\n", {{"Norte", "012"}}},
      {"LF line ends", "Norte, 012\n\nSur\n045\n", {{"Norte", "012"}, {"Sur", "045"}}},
      {"CR line ends", "Norte, 012\rSur, 045\r", {{"Norte", "012"}, {"Sur", "045"}}},
      {"empty list at a line end", "Norte,\r\nSur, 045\r\n", {{"Norte", ""}, {"Sur", "045"}}},
      {"empty list at an LF", "Norte,\nSur, 045\n", {{"Norte", ""}, {"Sur", "045"}}},
      {"empty name ends the routes", "Norte, 012\r\n, 033\r\nSur, 045\r\n", {{"Norte", "012"}}},
      {"quoted empty name", "Norte, 012\r\n\"\", 033\r\nSur, 045\r\n", {{"Norte", "012"}}},
      {"name without a list is dropped", "Norte, 012\r\nSur\r\n", {{"Norte", "012"}}},
      {"comma at the end of the file", "Norte, 012\r\nSur,", {{"Norte", "012"}}},
      {"empty file", "", {}},
      {"only blank lines", "\r\n  \r\n\n", {}},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(Routes(c.text), c.routes) << c.about;
    // One-byte pieces split every CR LF and part every quote from its neighbours. A piece of
    // size() + 1 bytes holds the whole text at once and is still not zero for the empty text.
    EXPECT_EQ(FieldsInPieces(c.text, 1), FieldsInPieces(c.text, c.text.size() + 1)) << c.about;
  }
}

TEST(RoutesFileTest, RoutesAfterTheNinetyNinthAreIgnored) {
  std::string text;
  // Numbered names show which routes survive: of R1 to R120 the first 99 stay, so the last one
  // held must be R99.
  for (int route = 1; route <= 120; ++route) text += "R" + std::to_string(route) + ", 001\r\n";
  RouteTable table = ParseRoutes(text);
  ASSERT_EQ(table.Routes.size(), 99u);
  EXPECT_EQ(table.Routes.back().Name, "R99");
}

class RoutesFileReadingTest : public ::testing::Test {
 protected:
  testing::GameFolder game;
  platform::MemoryConsole console;
};

TEST_F(RoutesFileReadingTest, ReadFromTheCurrentDirectory) {
  // The name on disk is in lower case, yet the message below shows capitals: the file is found
  // ignoring case, and the message does not repeat the spelling found.
  game.WriteFile("keldran1.rut", "Norte, 012\r\n");
  // ReadRoutesFile takes only the game's digit and no path, so the current directory must be the
  // game folder before the call.
  testing::CurrentDirectory inGame(game.Path());
  RouteTable table = ReadRoutesFile('1', console);
  EXPECT_EQ(console.Bytes(), "Leyendo KELDRAN1.RUT Hecho\r\n");
  ASSERT_EQ(table.Routes.size(), 1u);
  EXPECT_EQ(table.Routes[0].Name, "Norte");
}

TEST_F(RoutesFileReadingTest, NoFileNoMessage) {
  game.WriteRoutes("Norte, 012\r\n");  // game 1's file, not game 2's
  testing::CurrentDirectory inGame(game.Path());
  EXPECT_TRUE(ReadRoutesFile('2', console).Routes.empty());
  EXPECT_EQ(console.Bytes(), "");
}

TEST_F(RoutesFileReadingTest, DirectoryInPlaceOfTheFileIsErrorSeventyFive) {
  game.MakeDirectory("KELDRAN1.RUT");
  testing::CurrentDirectory inGame(game.Path());
  // Caught by hand because the number is checked, not just the type. An exception of another type
  // leaves the test and fails it.
  try {
    ReadRoutesFile('1', console);
    FAIL() << "no error";
  } catch (const base::TrappedError& error) {
    EXPECT_EQ(error.Number(), 75);
  }
}

// The sum plus 1000 is cut to its last three characters: 7 gives 1007 and "007", 32767 gives 33767
// and "767", a sum beyond 16 bits. Below zero the result can be short or lose its sign: -999 gives
// "1", and -1500 gives -500, of which "500" is left.
TEST(ThreeDigitIdTest, LastThreeDigitsOfTheIdPlusOneThousand) {
  const std::pair<int16_t, std::string> cases[] = {
      {7, "007"},    {45, "045"},    {123, "123"}, {500, "500"}, {0, "000"},
      {1005, "005"}, {32767, "767"}, {-5, "995"},  {-999, "1"},  {-1500, "500"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(ThreeDigitId(id), text) << id;
}

// The route pass on a table of planets: the analysis of a planet writes
// "[id]" to the report, so the output shows which planets each route lists.
class RoutePassTest : public ::testing::Test {
 protected:
  // Adds to the table without clearing it, so a test that runs several cases must empty
  // PlanetTable itself.
  void SetPlanets(std::initializer_list<int16_t> ids) {
    for (int16_t id : ids) game.PlanetTable.push_back(testing::MakePlanet(id));
  }

  std::string Pass(std::string_view routesText) {
    RunRoutePass(ParseRoutes(routesText), game, WriteHeading(),
                 [this](const record::PlanetRecord& planet) {
                   // The id is written without padding, so a planet shows as [12] whether the
                   // route spells it 012 or 12.
                   report.Write("[" + std::to_string(planet.PlanetId) + "]");
                 });
    // The report keeps growing from call to call; a second pass in the same test needs
    // report.Clear() first.
    return report.Bytes();
  }

  // Each route's name as the report's heading shows it.
  std::function<void(std::string_view)> WriteHeading() {
    return [this](std::string_view name) { report.Write(Heading(std::string(name))); };
  }

  static std::string Heading(const std::string& name) {
    return "Ruta : " + name + "\r\n" + kDashes + "\r\n";
  }

  GameData game;
  platform::MemoryOutput report;
};

TEST_F(RoutePassTest, PaddedIds) {
  SetPlanets({12, 45, 60});
  EXPECT_EQ(Pass("Norte, 012 045\r\n"),
            Heading("Norte") + "[12][45]" + Heading("No asignada") + "[60]");
}

// "12" read as a number finds planet 12, but the unassigned search looks for the text "012", which
// "12 45" does not contain. The planet is therefore reported twice.
TEST_F(RoutePassTest, UnpaddedIdsAreReportedAgainUnderNoAsignada) {
  SetPlanets({12, 45, 60});
  EXPECT_EQ(Pass("Norte, 12 45\r\n"),
            Heading("Norte") + "[12][45]" + Heading("No asignada") + "[12][45][60]");
}

TEST_F(RoutePassTest, ListEndingInAOneDigitId) {
  SetPlanets({12, 7});
  EXPECT_EQ(Pass("Norte, 012 7"), Heading("Norte") + "[12][7]" + Heading("No asignada") + "[7]");
}

// Each mention in a list is an analysis of its own, within a route and across routes. The "No
// asignada" heading is written even when no planet is left for it.
TEST_F(RoutePassTest, PlanetListedTwiceGetsTwoAnalyses) {
  SetPlanets({12, 45});
  EXPECT_EQ(Pass("Norte, 012 045 012\r\nSur, 045\r\n"),
            Heading("Norte") + "[12][45][12]" + Heading("Sur") + "[45]" + Heading("No asignada"));
}

TEST_F(RoutePassTest, NoRoutesGivesEveryPlanetInTableOrder) {
  SetPlanets({60, 12, 45});
  game.PlanetTable[1].Owner = 5;  // the analysis decides what a foreign planet shows
  EXPECT_EQ(Pass(""), Heading("No asignada") + "[60][12][45]");
}

// The empty name ends the table, so Sur is lost too: 45 ends up unassigned along with 33.
TEST_F(RoutePassTest, EmptyRouteNameStillLeavesNoAsignada) {
  SetPlanets({12, 33, 45});
  EXPECT_EQ(Pass("Norte, 012\r\n, 033\r\nSur, 045\r\n"),
            Heading("Norte") + "[12]" + Heading("No asignada") + "[33][45]");
}

TEST_F(RoutePassTest, PiecesThatNameNoPlanet) {
  SetPlanets({0, 12, 45});
  // Two blanks make an empty piece, which names no planet even though a
  // record holds id 0; 65548 does not fit 16 bits (it is not 12 wrapped);
  // 300 is no planet's id.
  EXPECT_EQ(Pass("Norte, 012  65548 300 045\r\n"),
            Heading("Norte") + "[12][45]" + Heading("No asignada") + "[0]");
}

// 44.5 lies halfway and goes to the even 44, 45.5 to the even 46; "+007x" is 7, its sign and
// trailing letter no hindrance. Of the three, only "007" is found in the text, so 44 and 46 come
// again.
TEST_F(RoutePassTest, PiecesAreReadAsNumbersRoundedHalvesToEven) {
  SetPlanets({44, 46, 7});
  EXPECT_EQ(Pass("Norte, 44.5 45.5 +007x\r\n"),
            Heading("Norte") + "[44][46][7]" + Heading("No asignada") + "[44][46]");
}

// The one entry, owner 3, proves two things: the route picks the first record of id 12, and the
// second is not unassigned either, as both share the digits "012".
TEST_F(RoutePassTest, IdOfSeveralPlanetsNamesTheFirst) {
  SetPlanets({12, 12});
  game.PlanetTable[1].Owner = 9;
  std::vector<int16_t> owners;
  RunRoutePass(ParseRoutes("Norte, 012"), game, WriteHeading(),
               [&owners](const record::PlanetRecord& planet) { owners.push_back(planet.Owner); });
  EXPECT_EQ(owners, (std::vector<int16_t>{3}));
}

TEST_F(RoutePassTest, UnassignedTestSearchesTheThreeDigitsAnywhere) {
  SetPlanets({12, 45, 101, 210});
  // "045" occurs in "1045", "012" and "101" in "1012"; "210" nowhere.
  RouteTable routes = ParseRoutes("Norte, 1045 1012\r\n");
  // The result is the three-digit form of each unassigned id in table order, each followed by a
  // blank, the last one included.
  EXPECT_EQ(UnassignedList(routes, game.PlanetTable), "210 ");
}

// The search is for text, across the pieces of a list but not across lists
// or routes, and finds the short forms of ids near -1000 too.
TEST_F(RoutePassTest, UnassignedTestOnTrickyLists) {
  struct Case {
    std::string routes;
    std::initializer_list<int16_t> ids;
    std::string unassigned;
  };
  // In the first case "012045" contains 012, 120, 204 and 045 but not 450. In the case "7 -5",
  // -993 becomes "7" and -1005 becomes "-5", both found, while -1006 becomes "-6" and 7 becomes
  // "007", both missing.
  const Case cases[] = {
      {"Norte, 012045", {12, 120, 204, 45, 450}, "450 "},
      {"Norte, 01 2", {12, 1, 2}, "012 001 002 "},       // a blank breaks the run
      {"Norte, 01\r\nSur, 2", {12}, "012 "},             // so does the end of a list
      {"Norte, 12.5 +045x", {12, 125, 45}, "012 125 "},  // any characters around
      {"Norte, 0000", {0, 1000, -1000, 10}, "010 "},     // -1000 is "0", found
      {"Norte, 7 -5", {-993, -1005, -1006, 7}, "-6 007 "},
      {"\"Sur, 3\", 004", {3, 4, -997}, "003 3 "},  // a name is not searched
  };
  for (const Case& c : cases) {
    game.PlanetTable.clear();
    SetPlanets(c.ids);
    EXPECT_EQ(UnassignedList(ParseRoutes(c.routes), game.PlanetTable), c.unassigned) << c.routes;
  }
}

TEST_F(RoutePassTest, ManyRoutesAndPlanets) {
  std::string text;
  for (int16_t id = 1; id <= 500; ++id) game.PlanetTable.push_back(testing::MakePlanet(id));
  std::string list;
  for (int16_t id = 1; id <= 400; ++id) list += ThreeDigitId(id) + " ";
  for (int route = 1; route <= 99; ++route) text += "R" + std::to_string(route) + "," + list + "\n";
  int analysed = 0;
  RunRoutePass(ParseRoutes(text), game, WriteHeading(),
               [&analysed](const record::PlanetRecord&) { ++analysed; });
  // Each of the 99 routes lists planets 1 to 400, and 401 to 500 stay unassigned: 39700 analyses.
  EXPECT_EQ(analysed, 99 * 400 + 100);
}

// A table read from the file holds no list: the pass reads each again from
// the file, in pieces that cut the lists (the file is larger than one), and
// reports just what the same text held in memory gives.
TEST_F(RoutePassTest, ListsReadAgainFromTheFileGiveTheSamePass) {
  for (int16_t id = 1; id <= 500; ++id) game.PlanetTable.push_back(testing::MakePlanet(id));
  // The first route puts a quoted line end, dropped text after the quote and a blank line ahead of
  // the others, so positions in the file cannot be worked out by counting lines.
  std::string text = "\"Sur,\r\nlejano\" x, 007 7\r\n\r\n";
  // 98 routes and the one above make 99, the most a table holds.
  for (int route = 1; route <= 98; ++route) {
    text += "R" + std::to_string(route) + ",\t";
    // The step runs through 2, 3 and 1, so neighbouring lists differ and a list taken from the
    // wrong route would show. Doubled blanks after multiples of 7 add empty pieces.
    for (int16_t id = 1; id <= 400; id = static_cast<int16_t>(id + route % 3 + 1))
      text += ThreeDigitId(id) + (id % 7 == 0 ? "  " : " ");
    text += route % 2 == 0 ? "\r\n" : "\n";
  }
  testing::GameFolder folder;
  // The file must still be there when the pass runs further down, since the lists are read from it
  // then.
  folder.WriteFile("KELDRAN1.RUT", text);
  testing::CurrentDirectory inFolder(folder.Path());
  platform::MemoryConsole console;
  RouteTable fromFile = ReadRoutesFile('1', console);
  ASSERT_EQ(fromFile.Routes.size(), 99u);
  EXPECT_TRUE(fromFile.Routes[5].PlanetList.empty());
  std::string fromText = Pass(text);
  report.Clear();
  RunRoutePass(fromFile, game, WriteHeading(), [this](const record::PlanetRecord& planet) {
    report.Write("[" + std::to_string(planet.PlanetId) + "]");
  });
  EXPECT_EQ(report.Bytes(), fromText);
}

}  // namespace
}  // namespace keldran::gamedata
