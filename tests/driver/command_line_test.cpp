/*
 * Feeds command-line texts to ReadCommandLine with a console kept in memory, and compares the
 * bytes printed, the outcome and, for a line that runs, the options read. Most tests are tables
 * handed to one helper; those on refused game identifiers and on thrown errors loop by themselves,
 * because they check other things. Expected output is put together as the messages of the failed
 * checks in their order, then the whole help once. The last test goes one level up, through
 * driver::Run, to tie the outcomes to exit statuses.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "base/trapped_error.h"
#include "driver/run.h"
#include "platform/console.h"
#include "rules/cp850.h"

namespace keldran::driver {
namespace {
using base::TrappedError;
namespace error_number = base::error_number;
using rules::operator""_cp850;

// The colours change to bright white on black, then an empty line and the
// ten lines of the help.
const std::string kHelp =
    std::string("{15/0}\r\n") +
    std::string("/Pn      = Número de la partida a analizar, 0 a 9.\r\n"_cp850) +
    std::string("/Rnn     = Número de raza, 1 a 11.\r\n"_cp850) +
    "/DP      = Directorio del programa Planets o WinPlan.\r\n"
    "/DJ      = Directorio de la partida a analizar.\r\n"
    "/TXT     = Genera el resultado como KELDRANn.TXT\r\n" +
    std::string("/WPn     = Número de partida de WinPlan.\r\n"_cp850) +
    std::string("/CSV     = Genera también KELDRANn.CSV para hoja de cálculo.\r\n"_cp850) +
    std::string("/WEB     = Genera también KELDRANn.HTM para el navegador.\r\n"_cp850) +
    std::string("/XLS     = Genera también KELDRANn.XLSX, libro de hoja de cálculo.\r\n"_cp850) +
    "/? o\r\n"
    "/H o\r\n"
    "/A       = Esta ayuda.\r\n";

// Short names keep a table row on one line. CommandLineOutcome::Version has none and is spelled
// out in its two rows.
constexpr CommandLineOutcome kRun = CommandLineOutcome::Run;
constexpr CommandLineOutcome kAsked = CommandLineOutcome::HelpAsked;
constexpr CommandLineOutcome kAfterError = CommandLineOutcome::HelpAfterError;

// The defaults stand for switches that are not given. Spreadsheet, WebPage and Workbook are not
// set here: the With functions below turn them on.
RunOptions Options(char gameId, int16_t race, std::string programDir = "", std::string gameDir = "",
                   bool textOutput = false, int16_t winPlanGame = 0) {
  RunOptions options;
  options.GameId = gameId;
  options.PlayerRace = race;
  options.ProgramDir = programDir;
  options.GameDir = gameDir;
  options.TextOutput = textOutput;
  options.WinPlanGame = winPlanGame;
  return options;
}

RunOptions Game1Race3() { return Options('1', 3); }
// The options come by value, so the change is made to a copy and the calls can be nested.
RunOptions WithSpreadsheet(RunOptions options) {
  options.Spreadsheet = true;
  return options;
}

RunOptions WithWebPage(RunOptions options) {
  options.WebPage = true;
  return options;
}

RunOptions WithWorkbook(RunOptions options) {
  options.Workbook = true;
  return options;
}

// One row of a table. The options count only when the outcome is kRun, which is why rows that end
// in help or the version leave them as {}.
struct CommandCase {
  std::string text;
  std::string console;
  CommandLineOutcome outcome;
  RunOptions options;
};

// Runs each row by itself. The checks are EXPECT, so a failing row does not hide those after it,
// and each prints the row's text to tell which one failed.
void ExpectCases(const std::vector<CommandCase>& cases) {
  for (const CommandCase& c : cases) {
    // A new console for each row keeps the output of one out of the next. With true, colour
    // changes are recorded as marks such as {15/0}, the one that opens kHelp.
    platform::MemoryConsole console(true);
    CommandLine commandLine = ReadCommandLine(c.text, console);
    EXPECT_EQ(console.Bytes(), c.console) << c.text;
    EXPECT_EQ(commandLine.Outcome, c.outcome) << c.text;
    if (c.outcome == kRun) {
      EXPECT_EQ(commandLine.Options, c.options) << c.text;
    }
  }
}

// A line is complete once it gives a game and a race, in either order and with or without spaces
// between. Unknown, cut short or empty parameters are passed over in silence. A later /P replaces
// an earlier one, but a race that failed its check is not mended by a good one after it.
TEST(CommandLineTest, CompleteLinesRunWithoutOutput) {
  // A slash always starts a new parameter, even inside a path: /DPC:/PLANETS is read as DPC:,
  // which gives the directory C:\, and then as PLANETS, a /P whose character is L, so the game
  // changes from 1 to L. /P and /WP take one character, so /P12 is game 1 and /WP12 is WinPlan
  // game 1. Letters are raised to capitals, and the space after /DP stays in the directory.
  ExpectCases({
      {"/P1 /R3", "", kRun, Game1Race3()},
      {"/P1/R3", "", kRun, Game1Race3()},
      {"  /R3   /P1  ", "", kRun, Game1Race3()},
      {"junk /P1 /R3", "", kRun, Game1Race3()},  // text before the first "/" is dropped
      {"/P1 /R3 /XYZ", "", kRun, Game1Race3()},
      {"/P1 /R3 //", "", kRun, Game1Race3()},
      {"/p1 /r3 /djc:\\planets\\game1", "", kRun, Options('1', 3, "", "C:\\PLANETS\\GAME1\\")},
      {"/P1 /R3 /DJC:\\GAMES\\", "", kRun, Options('1', 3, "", "C:\\GAMES\\")},
      {"/P1 /R3 /DP C:\\PLANETS", "", kRun, Options('1', 3, " C:\\PLANETS\\")},
      {"/P1 /R3 /DPC:/PLANETS", "", kRun, Options('L', 3, "C:\\")},
      {"/P1 /R3 /DP", "", kRun, Game1Race3()},
      {"/P1 /R3 /txt", "", kRun, Options('1', 3, "", "", true)},
      {"/P1 /R3 /WP8", "", kRun, Options('1', 3, "", "", false, 8)},
      {"/P1 /R3 /WP12", "", kRun, Options('1', 3, "", "", false, 1)},
      {"/P1 /R3 /WEB", "", kRun, WithWebPage(Game1Race3())},
      {"/web /P1 /R3", "", kRun, WithWebPage(Game1Race3())},
      {"/P1 /R3 /WEBX", "", kRun, WithWebPage(Game1Race3())},  // matched by its start
      {"/P1 /R3 /WE", "", kRun, Game1Race3()},
      {"/P12 /R3", "", kRun, Game1Race3()},
      {"/Pa /R3", "", kRun, Options('A', 3)},
      {"/P- /R3", "", kRun, Options('-', 3)},
      {"/P\x82 /R3", "", kRun, Options('\x82', 3)},  // é, a byte above 127
      {"/P1 /P2 /R3", "", kRun, Options('2', 3)},
      {"/P1 /R3 /CSV", "", kRun, WithSpreadsheet(Game1Race3())},
      {"/csvx /P1 /R3", "", kRun, WithSpreadsheet(Game1Race3())},  // matched by its start
      {"/P1 /R3 /CS", "", kRun, Game1Race3()},
      {"/P1 /R3 /XLS", "", kRun, WithWorkbook(Game1Race3())},
      {"/xlsx /P1 /R3", "", kRun, WithWorkbook(Game1Race3())},
      {"/P1 /R3 /XL", "", kRun, Game1Race3()},
      {"/P1 /R12 /R3", "Raza incorrecta\r\n" + kHelp, kAfterError, {}},
  });
}

// The range 1 to 11 is checked after rounding: 10.5 becomes 10 and passes, 11.5 becomes 12 and
// fails, 0.5 becomes 0 and fails. Text after the digits is ignored, so 3X is 3, and a value
// without digits fails like 0.
TEST(CommandLineTest, RaceIsReadAsANumberRoundedHalvesToEven) {
  auto race = [](int16_t r) { return Options('1', r); };
  const std::string bad = "Raza incorrecta\r\n" + kHelp;
  ExpectCases({
      {"/P1 /R07", "", kRun, race(7)},
      {"/P1 /R2.5", "", kRun, race(2)},
      {"/P1 /R3.5", "", kRun, race(4)},
      {"/P1 /R10.5", "", kRun, race(10)},
      {"/P1 /R11", "", kRun, race(11)},
      {"/P1 /R 3", "", kRun, race(3)},
      {"/P1 /R3X", "", kRun, race(3)},
      {"/P1 /R+1", "", kRun, race(1)},
      {"/P1 /R0.5", bad, kAfterError, {}},
      {"/P1 /R1E1", "", kRun, race(1)},  // no exponent
      {"/P1 /R", bad, kAfterError, {}},
      {"/P1 /R0", bad, kAfterError, {}},
      {"/P1 /R12", bad, kAfterError, {}},
      {"/P1 /R11.5", bad, kAfterError, {}},
      {"/P1 /R-1", bad, kAfterError, {}},
      {"/P1 /R40000", bad, kAfterError, {}},  // does not fit 16 bits
      {"/P1 /R65539", bad, kAfterError, {}},  // would wrap to 3
      {"/P1 /RX", bad, kAfterError, {}},
  });
}

// A failed check does not stop the reading. /P /R0 /WP9 /P prints four messages in the order of
// the parameters, and the help follows once. WinPlan games run from 1 to 8. In "/P 1" the
// character taken is the space, which is refused, and a bad /P fails the line even after a good
// one.
TEST(CommandLineTest, FailedChecksPrintTheirMessagesThenTheHelp) {
  ExpectCases({
      {"/P1 /R3 /WP9", "Juego Incorrecto\r\n" + kHelp, kAfterError, {}},
      {"/P1 /R3 /WP0", "Juego Incorrecto\r\n" + kHelp, kAfterError, {}},
      {"/P1 /R3 /WP", "Juego Incorrecto\r\n" + kHelp, kAfterError, {}},
      {"/P1 /R3 /WPX", "Juego Incorrecto\r\n" + kHelp, kAfterError, {}},
      {"/P /R3", "Partida Incorrecta\r\n" + kHelp, kAfterError, {}},
      {"/P 1 /R3", "Partida Incorrecta\r\n" + kHelp, kAfterError, {}},
      {"/P1 /P /R3", "Partida Incorrecta\r\n" + kHelp, kAfterError, {}},
      {"/P /R0 /WP9 /P",
       "Partida Incorrecta\r\nRaza incorrecta\r\nJuego Incorrecto\r\nPartida Incorrecta\r\n" +
           kHelp,
       kAfterError,
       {}},
      // A failed check wins over a help switch: the help follows an error.
      {"/? /P1 /R12", "Raza incorrecta\r\n" + kHelp, kAfterError, {}},
  });
}

// The identifier becomes part of file names such as KELDRAN1.045, so characters that file names
// cannot hold, and control characters, are refused. The slash is not in the list because it would
// start a new parameter and leave /P empty.
TEST(CommandLineTest, GameIdentifierMustBeSafeInAFileName) {
  for (std::string id : {":", "*", "?", "\"", "<", ">", "|", "\\", "\t", "\x01", "\x7f"}) {
    platform::MemoryConsole console(true);
    CommandLine commandLine = ReadCommandLine("/P" + id + " /R3", console);
    EXPECT_EQ(console.Bytes(), "Partida Incorrecta\r\n" + kHelp) << id;
    EXPECT_EQ(commandLine.Outcome, kAfterError) << id;
    // The refused character must not stay in the options, where it could still reach a file name.
    EXPECT_EQ(commandLine.Options.GameId, '\0') << id;
  }
}

// Nothing was wrong in what was given, only the game, the race or both are lacking, so no message
// precedes the help. The outcome is still the one for an error. An empty or blank line belongs
// here and does not throw, unlike other text without a slash.
TEST(CommandLineTest, IncompleteLinesShowTheHelpWithoutMessage) {
  ExpectCases({
      {"", kHelp, kAfterError, {}},
      {"   ", kHelp, kAfterError, {}},
      {"/R3", kHelp, kAfterError, {}},
      {"/P1", kHelp, kAfterError, {}},
      {"/", kHelp, kAfterError, {}},
  });
}

// A slash switch goes by its first letter, so /HELP is /H, and it wins over a line that could run.
// The forms with dashes must be the whole text, apart from spaces around it and the case of
// letters. For --version nothing is printed here: the outcome alone tells the caller.
TEST(CommandLineTest, HelpSwitchesAskForTheHelp) {
  ExpectCases({
      {"/?", kHelp, kAsked, {}},
      {"/h", kHelp, kAsked, {}},
      {"/A", kHelp, kAsked, {}},
      {"/HELP", kHelp, kAsked, {}},
      {"/P1 /R3 /H", kHelp, kAsked, {}},
      {"--help", kHelp, kAsked, {}},
      {"--HeLp", kHelp, kAsked, {}},
      {"-h", kHelp, kAsked, {}},
      {"-H", kHelp, kAsked, {}},
      {"  --help ", kHelp, kAsked, {}},
      {"--version", "", CommandLineOutcome::Version, {}},
      {"--VERSION", "", CommandLineOutcome::Version, {}},
  });
}

// With /P1 and /R3 the eight fillers make ten, so what follows is the eleventh and has no effect:
// even /R99 prints no message. With seven fillers /H is the tenth and still counts. In the row
// with /WEB, that switch and seven fillers push /H to eleventh place.
TEST(CommandLineTest, OnlyTenParametersAreExamined) {
  // Starts with a space so that it can be joined straight to the text before it.
  const std::string eight = " /X /X /X /X /X /X /X /X";
  ExpectCases({
      {"/P1 /R3" + eight + " /H", "", kRun, Game1Race3()},
      {"/P1 /R3" + eight + " /R99", "", kRun, Game1Race3()},
      {"/P1 /R3" + eight + " /CSV", "", kRun, Game1Race3()},
      {"/P1 /R3" + eight + " /WEB", "", kRun, Game1Race3()},
      {"/P1 /R3" + eight + " /XLS", "", kRun, Game1Race3()},
      {"/P1 /R3 /WEB /X /X /X /X /X /X /X /H", "", kRun, WithWebPage(Game1Race3())},
      {"/P1 /R3 /X /X /X /X /X /X /X /H", kHelp, kAsked, {}},
  });
}

// Text without a slash is refused by a throw, not by an outcome. The dash forms are here too when
// anything is added to them: "--helpme" and "-h x" are no longer the whole text asked for.
TEST(CommandLineTest, TextWithoutSlashIsAnIllegalFunctionCall) {
  for (std::string text : {"HELLO", "P1 R3", "--helpme", "-v", "--version 2", "-h x", "?"}) {
    platform::MemoryConsole console(true);
    try {
      ReadCommandLine(text, console);
      // Reached only when the call returns; without it a line wrongly accepted would pass the loop
      // unnoticed.
      ADD_FAILURE() << "no error for " << text;
    } catch (const TrappedError& error) {
      EXPECT_EQ(error.Number(), error_number::kIllegalFunctionCall) << text;
    }
    // Neither a message nor the help comes before the throw; reporting the error is left to the
    // caller.
    EXPECT_EQ(console.Bytes(), "") << text;
  }
}

// An empty directory stays empty, since a lone backslash would name the root of the drive. Only a
// backslash counts as an ending, so "GAME/" gets one after its slash.
TEST(CommandLineTest, TrailingBackslash) {
  EXPECT_EQ(WithTrailingBackslash(""), "");
  EXPECT_EQ(WithTrailingBackslash("C:"), "C:\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\GAME\\"), "C:\\GAME\\");
  EXPECT_EQ(WithTrailingBackslash("GAME/"), "GAME/\\");
}

// The exit status follows the outcome: 0 for the help asked for, 2 for the
// help after an error; no file is looked for after a wrong command line.
TEST(CommandLineTest, ExitStatusAfterTheHelp) {
  struct ExitCase {
    std::string text;
    int status;
  };
  // The rows also fix which rule wins: /A with no game is still help asked for, while /? with a
  // failed /WP9 is a usage error. HELLO has a status of its own because it ends in a trapped
  // error, which Run turns into a status and does not let out.
  const ExitCase cases[] = {
      {"/?", kExitSuccess},     {"/H", kExitSuccess},        {"/A /R3", kExitSuccess},
      {"--help", kExitSuccess}, {"--version", kExitSuccess}, {"", kExitUsage},
      {"/P1", kExitUsage},      {"/P1 /R12", kExitUsage},    {"/? /WP9", kExitUsage},
      {"HELLO", kExitFailure},
  };
  for (const ExitCase& c : cases) {
    platform::MemoryConsole console;
    EXPECT_EQ(driver::Run(c.text, console), c.status) << c.text;
    // "Leyendo" opens the console line printed when an input file is read.
    EXPECT_EQ(console.Bytes().find("Leyendo"), std::string::npos) << c.text;
  }
}

}  // namespace
}  // namespace keldran::driver
