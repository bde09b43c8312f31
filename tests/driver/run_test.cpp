// Whole runs of the program: the report's sections in their order, the
// report file's name and replacement, and a report that cannot be written.
#include "driver/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_folder.h"

namespace keldran::testing {
namespace {

// Parts the blocks of the report and also closes it.
const std::string kDash = std::string(80, '-') + "\r\n";

// The start of the report, up to the empty line after the turn. The race name is filled with
// spaces to 30 characters.
std::string Heading(int turn) {
  return kDash +
         "KELDRAN - Informe de econom\xA1"
         "a para Planets y WinPlan\r\n"
         "Planetas, colonos, nativos, impuestos, minerales y starbases\r\n\r\n"
         "Raza  : Race 3                        \r\n"
         "Turno : " +
         std::to_string(turn) + "  - Partida : 1\r\n\r\n";
}

GameFolderOptions WithTurn(int16_t turn) {
  GameFolderOptions options;
  options.turn = turn;
  return options;
}

// The lines of the report that open its sections and routes, in order.
std::string SectionLines(const std::string& report) {
  // Walks the report line by line and joins the lines kept with "|", so that one comparison checks
  // both which blocks there are and their order.
  std::string sections;
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find("\r\n", start);
    // A last line without a line end runs to the end of the text; start then passes the size and
    // the loop stops.
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    // rfind with position 0 looks only at the start of the line. A planet's line is cut to 13
    // characters, "Planeta :" and the number in four columns, to drop what follows.
    if (line.rfind("Planeta :", 0) == 0 || line.rfind("Ruta :", 0) == 0 ||
        line == "Planetas nuevos")
      sections += (line.rfind("Planeta :", 0) == 0 ? line.substr(0, 13) : line) + "|";
    start = end + 2;
  }
  return sections;
}

// Each route gets its block even with no planet to show, and the block for planets without a route
// comes last.
TEST(RunTest, EmptyPlanetFileGivesHeadingsOnly) {
  GameFolder game;
  game.WriteRoutes("Norte, 012\r\nSur, 045\r\n");
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.reportName, "KELDRAN1.045");
  EXPECT_EQ(run.report, Heading(45) + kDash + "Planetas nuevos\r\n" + kDash + "Ruta : Norte\r\n" +
                            kDash + "Ruta : Sur\r\n" + kDash + "Ruta : No asignada\r\n" + kDash);
  // No planet, no progress dot: the heading's line is followed by the end.
  EXPECT_EQ(run.console.substr(run.console.rfind("Partida : 1\r\n")), "Partida : 1\r\n\r\n");
}

TEST(RunTest, SectionsComeInTheirOrder) {
  GameFolder game;
  record::PlanetRecord candidate = MakePlanet(12);
  candidate.SurfaceDuranium = 120;
  candidate.SurfaceTritanium = 402;
  candidate.SurfaceMolybdenum = 340;
  // The planets are written out of order on purpose. 12, 45 and 60 are the player's, 7 and 8 are
  // not. 12 comes first for its surface minerals and again in its route, and 60, named in no
  // route, ends under "No asignada".
  game.WritePlanets(
      {MakePlanet(60), candidate, MakePlanet(7, 5), MakePlanet(45), MakePlanet(8, 0)});
  game.WriteRoutes("Norte, 012 045\r\n");
  RunResult run = game.Run("/P1 /R3");
  ASSERT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.report.rfind(Heading(45) + kDash + "Planeta :  12", 0), 0u);
  EXPECT_EQ(SectionLines(run.report),
            "Planeta :  12|Planetas nuevos|Planeta :   7|Planeta :   8|Ruta : Norte|"
            "Planeta :  12|Planeta :  45|Ruta : No asignada|Planeta :  60|");
  // One dot for the candidate test of each own planet, one per foreign block
  // and one per route block.
  std::string dots = run.console.substr(run.console.rfind("Partida : 1\r\n") + 13);
  // The 13 characters skipped above are "Partida : 1" with its line end. The sum is 3 own planets,
  // 2 foreign blocks and 3 route blocks, the third being "No asignada".
  EXPECT_EQ(dots, std::string(3 + 2 + 3, '.') + "\r\n");
}

TEST(RunTest, TextOutputNamesTheReportTxtAndARunReplacesIt) {
  GameFolder game(WithTurn(120));
  // The old file is made far longer than the new report, so if it were overwritten without being
  // emptied, x's would be left at its end.
  game.WriteFile("KELDRAN1.TXT", std::string(100000, 'x'));
  RunResult run = game.Run("/P1 /R3 /TXT");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.reportName, "KELDRAN1.TXT");
  EXPECT_EQ(run.report.rfind(Heading(120), 0), 0u);
  EXPECT_EQ(run.report.find('x'), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(game.Path() / "KELDRAN1.120"));
}

TEST(RunTest, TurnOfFourDigitsKeepsItsLastThree) {
  GameFolder game(WithTurn(1005));
  EXPECT_EQ(game.Run("/P1 /R3").reportName, "KELDRAN1.005");
}

TEST(RunTest, ReportThatIsADirectoryIsErrorSeventyFive) {
  GameFolder game;
  // A directory with the report's name cannot be opened for writing. The error comes after
  // GEN3.DAT has been read, so the input is read before the report is opened.
  game.MakeDirectory("KELDRAN1.045");
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.console.find("Leyendo GEN3.DAT Hecho\r\n\r\nError N\xA7 :  75 Acceso a Fichero"),
            std::string::npos)
      << run.console;
}

TEST(RunTest, FullDiskIsErrorSixtyOneNotACutReport) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  GameFolder game;
  std::vector<record::PlanetRecord> planets;
  // Even numbers go to the player and odd ones to race 4, 150 planets each, which makes a long
  // report with both own and foreign blocks.
  for (int16_t id = 1; id <= 300; ++id) planets.push_back(MakePlanet(id, id % 2 == 0 ? 3 : 4));
  game.WritePlanets(planets);
  // /dev/full can be opened, but writing to it fails as on a full disk. The link bears the
  // report's name, so the program opens the device as its report.
  std::filesystem::create_symlink("/dev/full", game.Path() / "KELDRAN1.045");
  RunResult run = game.Run("/P1 /R3");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.console.find("Error N\xA7 :  61 Disco Lleno.\r\n"), std::string::npos)
      << run.console;
}

}  // namespace
}  // namespace keldran::testing
