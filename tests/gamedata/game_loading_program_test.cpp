// The loading of the game files and the routes as the whole program runs
// them: console lines, exit status, and where the run ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gamedata/game_file_images.h"
#include "rules/cp850.h"
#include "support/game_folder.h"

namespace keldran::testing {
namespace {
using rules::operator""_cp850;

// Checked as one block, so the order counts and no other line may come between. The starbase file
// has no line of its own, and GAMESTAT.DAT shows up only with /WP.
const std::string kLoadingLines =
    "Leyendo PLANET.NM Hecho\r\n"
    "Leyendo RACE.NM Hecho\r\n"
    "Leyendo GEN3.DAT Hecho\r\n"
    "Leyendo PDATA3.DAT Hecho\r\n";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size is compared first, since the unsigned subtraction would wrap around for a text
  // shorter than its ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(GameLoadingProgramTest, LoadingLinesOfANormalRun) {
  GameFolder game;
  game.WritePlanets({MakePlanet(12)});
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(Contains(run.console, "Leyendo KELDRAN1.INI o KELDRAN.INI Hecho\r\n" + kLoadingLines))
      << run.console;
  // The 1 comes from /P1 and the extension is the turn, 45, in three digits.
  EXPECT_EQ(run.reportName, "KELDRAN1.045");
}

TEST(GameLoadingProgramTest, GameFolderOfMixedCaseNamesOnACaseSensitiveFileSystem) {
  GameFolder game({.gameDir = "games/game1"});
  game.RemoveFile("games/game1/PDATA3.DAT");
  game.WriteFile("games/game1/Pdata3.dat", gamedata::PlanetFileImage({MakePlanet(12)}));
  // The options are in lower case and the path has a backslash, yet the folder and its Pdata3.dat
  // must be found.
  RunResult run = game.Run("/p1 /r3 /djgames\\game1");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_TRUE(Contains(run.console, kLoadingLines)) << run.console;
}

TEST(GameLoadingProgramTest, NameFilesFromTheProgramFolder) {
  GameFolder game({.gameDir = "partida"});
  game.RemoveFile("partida/PLANET.NM");
  game.WritePlanetNames(DefaultPlanetNames(), "programa");
  // /DJ names the game folder and /DP the program folder; both are given in capitals for folders
  // made in lower case.
  RunResult run = game.Run("/P1 /R3 /DJPARTIDA /DPPROGRAMA");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_TRUE(Contains(run.console, kLoadingLines)) << run.console;
}

// The names are loaded before the report is created, so a run that stops here leaves no report.
TEST(GameLoadingProgramTest, MissingNameFileEndsTheRunBeforeTheReport) {
  GameFolder game;
  game.RemoveFile("PLANET.NM");
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(EndsWith(run.console, "Leyendo PLANET.NM  no encontrado.\r\n")) << run.console;
  EXPECT_EQ(run.reportName, "");
}

// By the time the planets are loaded the report is open and its heading written, so it stays
// behind with nothing after the heading.
TEST(GameLoadingProgramTest, MissingPlanetFileLeavesTheReportHeadingOnly) {
  GameFolder game;
  game.RemoveFile("PDATA3.DAT");
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(EndsWith(run.console, "Leyendo PDATA3.DAT  no encontrado.\r\n")) << run.console;
  EXPECT_EQ(run.reportName, "KELDRAN1.045");
  EXPECT_TRUE(EndsWith(run.report, " - Partida : 1\r\n\r\n")) << run.report;
}

TEST(GameLoadingProgramTest, MissingStarbaseFileEndsOnThePlanetFileLine) {
  GameFolder game;
  // Without a planet the starbase file would not be looked for and its absence would not end the
  // run.
  game.WritePlanets({MakePlanet(12)});
  game.RemoveFile("BDATA3.DAT");
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(EndsWith(run.console, "Leyendo PDATA3.DAT  no encontrado.\r\n")) << run.console;
}

// One way of spoiling a good game folder, and the error line, in code page 850, that the run must
// then end with.
struct BadFileCase {
  const char* about;
  std::function<void(const GameFolder&)> spoil;
  std::string_view messageLine;
};

TEST(GameLoadingProgramTest, BadGameFilesEndTheRunWithANumberedError) {
  // The count says two planets, and the case cuts ten bytes from the second record, so the file
  // ends in the middle of it.
  const std::string truncated = gamedata::PlanetFileImage({MakePlanet(1), MakePlanet(2)});
  const BadFileCase cases[] = {
      {"truncated planet file",
       [&truncated](const GameFolder& game) {
         game.WriteFile("PDATA3.DAT", truncated.substr(0, truncated.size() - 10));
       },
       "Error Nº :  62 Lectura en fichero terminado."_cp850},
      {"negative planet count",
       [](const GameFolder& game) { game.WriteFile("PDATA3.DAT", "\xFE\xFF"); },
       "Error Nº :   9 Rango de una matriz erróneo."_cp850},
      {"directory in place of the planet file",
       [](const GameFolder& game) {
         // The file has to go first, as a directory cannot take a name that is in use.
         game.RemoveFile("PDATA3.DAT");
         game.MakeDirectory("PDATA3.DAT");
       },
       "Error Nº :  75 Acceso a Fichero/Subdirectorio erróneo o FILES insuficiente."_cp850},
      {"short race names file",
       [](const GameFolder& game) { game.WriteFile("RACE.NM", std::string(600, 'x')); },
       "Error Nº :  62 Lectura en fichero terminado."_cp850},
  };
  for (const BadFileCase& c : cases) {
    // A new folder for each case, so that the damage of one does not reach the next.
    GameFolder game;
    c.spoil(game);
    RunResult run = game.Run("/P1 /R3");
    EXPECT_EQ(run.exitStatus, 1) << c.about;
    // The line break in front makes sure that the message starts a line of its own; a blank line
    // closes the output.
    EXPECT_TRUE(EndsWith(run.console, "\r\n" + std::string(c.messageLine) + "\r\n\r\n"))
        << c.about << "\n"
        << run.console;
  }
}

// The games list is the one file here whose absence does not end the run: its line says so, the
// loading goes on with GEN3.DAT, and the report shows 22 blanks for the name.
TEST(GameLoadingProgramTest, WinPlanGameWithoutGamesListGoesOn) {
  GameFolder game;
  RunResult run = game.Run("/P1 /R3 /WP2");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_TRUE(Contains(run.console,
                       "Leyendo RACE.NM Hecho\r\nLeyendo GAMESTAT.DAT  no encontrado.\r\n"
                       "Leyendo GEN3.DAT Hecho\r\n"))
      << run.console;
  EXPECT_TRUE(Contains(run.report, "Juego : " + std::string(22, ' ') + " - Turno :")) << run.report;
}

TEST(GameLoadingProgramTest, WinPlanGameNameFromTheProgramFolder) {
  GameFolder game({.gameDir = "partida"});
  game.WriteGamesList({"Uno", "Dos", "Tres"}, "programa");
  RunResult run = game.Run("/P1 /R3 /WP3 /DJPARTIDA /DPPROGRAMA");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  // "Tres" and 18 blanks fill the 22 characters of the name.
  EXPECT_TRUE(Contains(run.report, "Juego : Tres" + std::string(18, ' ') + " - Turno :"))
      << run.report;
}

// The route headings of a report, in order.
std::string RouteHeadings(const std::string& report) {
  std::string headings;
  // 7 is the length of "Ruta : ". The name runs from there to the carriage return: for "Ruta :
  // Norte" that is 12 - 7 = 5 characters.
  for (std::size_t at = report.find("Ruta : "); at != std::string::npos;
       at = report.find("Ruta : ", at + 1))
    headings += report.substr(at + 7, report.find('\r', at) - at - 7) + ";";
  return headings;
}

TEST(GameLoadingProgramTest, RoutesFileIsReadAfterTheSettings) {
  GameFolder game;
  // The quotes keep the comma inside "Sur, lejano", and the empty line adds no heading. Oeste,
  // after the line without a name, gets no heading either.
  game.WriteRoutes("Norte, 012 045\n\n\"Sur, lejano\",007\n, 033\nOeste, 001\n");
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_TRUE(Contains(run.console,
                       "Leyendo KELDRAN1.INI o KELDRAN.INI Hecho\r\n"
                       "Leyendo KELDRAN1.RUT Hecho\r\n"
                       "Leyendo PLANET.NM Hecho\r\n"))
      << run.console;
  EXPECT_EQ(RouteHeadings(run.report), "Norte;Sur, lejano;No asignada;");
}

}  // namespace
}  // namespace keldran::testing
