/*
 * Checks the report's file name and the headings written to the report and to the console. The
 * name depends on the options and the turn alone; the headings take the race, turn and game names
 * from a RunContext that the fixture fills in.
 */
#include "driver/report_heading.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"

namespace keldran::driver {
namespace {

struct NameCase {
  char gameId;
  int16_t turn;
  bool textOutput;
  std::string name;
};

TEST(ReportHeadingTest, ReportFileName) {
  // The extension is the turn in three digits, filled with zeros: 7 gives 007. Longer turns keep
  // the last three, so 1005 gives 005 and 32000 gives 000. With text output the turn plays no
  // part.
  const NameCase cases[] = {
      {'1', 45, false, "KELDRAN1.045"},    {'1', 7, false, "KELDRAN1.007"},
      {'1', 0, false, "KELDRAN1.000"},     {'2', 120, false, "KELDRAN2.120"},
      {'2', 120, true, "KELDRAN2.TXT"},    {'1', 1005, false, "KELDRAN1.005"},
      {'1', 32000, false, "KELDRAN1.000"}, {'A', 999, false, "KELDRANA.999"},
  };
  for (const NameCase& c : cases) {
    RunOptions options;
    options.GameId = c.gameId;
    options.TextOutput = c.textOutput;
    EXPECT_EQ(ReportFileName(options, c.turn), c.name);
  }
}

class HeadingTest : public ::testing::Test {
 protected:
  HeadingTest() : run(console) {
    run.Options.GameId = '1';
    run.Options.PlayerRace = 3;
    run.Game.TurnNumber = 45;
    // The race number is the index itself, without subtracting 1. The name is 30 characters with
    // its padding, which the headings print untrimmed.
    run.Game.RaceNames[3].FullName = "The Bird Men of the Planets   ";
  }
  // Must stay above run: members are built in the order they are declared, and run is given the
  // console when it is built.
  platform::MemoryConsole console;
  RunContext run;
};

TEST_F(HeadingTest, ReportHeadingWithoutWinPlanGame) {
  platform::MemoryOutput report;
  WriteReportHeading(run, report);
  std::string dashes(80, '-');
  EXPECT_EQ(report.Bytes(), dashes +
                                "\r\nKELDRAN - Informe de econom\xA1"
                                "a para Planets y WinPlan\r\n"
                                "Planetas, colonos, nativos, impuestos, minerales y starbases\r\n"
                                "\r\n"
                                "Raza  : The Bird Men of the Planets   \r\n"
                                "Turno : 45  - Partida : 1\r\n"
                                "\r\n");
}

// A WinPlan game other than 0 puts the game's name before the turn on the same line. Its five
// padding spaces stay, followed by the " - " that parts the fields.
TEST_F(HeadingTest, WinPlanGameNameOpensTheTurnLine) {
  run.Options.WinPlanGame = 2;
  run.Game.GameName = "Partida de prueba     ";
  platform::MemoryOutput report;
  WriteReportHeading(run, report);
  EXPECT_NE(
      report.Bytes().find("\r\nJuego : Partida de prueba      - Turno : 45  - Partida : 1\r\n"),
      std::string::npos);
}

TEST_F(HeadingTest, ConsoleHeading) {
  WriteConsoleHeading(run);
  EXPECT_EQ(console.Bytes(),
            "\r\nRaza  : The Bird Men of the Planets   \r\n"
            "Analizando Planetas - Turno : 45  - Partida : 1\r\n");
}

}  // namespace
}  // namespace keldran::driver
