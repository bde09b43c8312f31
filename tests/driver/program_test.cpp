// The program as a player runs it: its console bytes and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/program_runner.h"

namespace keldran::testing {
namespace {

// The literal is cut after \xA1 because a hex escape takes in every hex digit that follows, and
// the "a" of "economía" is one.
const std::string kBanner =
    "\r\nKELDRAN - Informe de econom\xA1"
    "a para Planets y WinPlan\r\n"
    "Planetas, colonos, nativos, impuestos, minerales y starbases\r\n\r\n";

// The same help as in the command line tests, but without a colour mark, since the output here
// does not go to a terminal.
const std::string kHelp =
    "\r\n/Pn      = N\xA3mero de la partida a analizar, 0 a 9.\r\n"
    "/Rnn     = N\xA3mero de raza, 1 a 11.\r\n"
    "/DP      = Directorio del programa Planets o WinPlan.\r\n"
    "/DJ      = Directorio de la partida a analizar.\r\n"
    "/TXT     = Genera el resultado como KELDRANn.TXT\r\n"
    "/WPn     = N\xA3mero de partida de WinPlan.\r\n"
    "/CSV     = Genera tambi\x82n KELDRANn.CSV para hoja de c\xA0lculo.\r\n"
    "/WEB     = Genera tambi\x82n KELDRANn.HTM para el navegador.\r\n"
    "/XLS     = Genera tambi\x82n KELDRANn.XLSX, libro de hoja de c\xA0lculo.\r\n"
    "/? o\r\n"
    "/H o\r\n"
    "/A       = Esta ayuda.\r\n";

// The fixture is built anew for each test, so files that one test puts in the folder are not seen
// by the others.
class ProgramTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
};

// The C locale leaves the text in code page 850, so the bytes can be compared whole. Status 2
// marks a command line that could not be used.
TEST_F(ProgramTest, NoArgumentsShowsBannerAndHelpWithoutColours) {
  ProgramOutput run = RunProgram(folder.Path(), "LC_ALL=C", "");
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.stdoutBytes, kBanner + kHelp);
}

TEST_F(ProgramTest, HelpAskedForExitsWithZero) {
  EXPECT_EQ(RunProgram(folder.Path(), "LC_ALL=C", "/?").exitStatus, 0);
  EXPECT_EQ(RunProgram(folder.Path(), "LC_ALL=C", "--help").exitStatus, 0);
}

// KELDRAN_VERSION is a macro holding a string literal, which the compiler joins to the texts on
// both sides.
TEST_F(ProgramTest, VersionLineFollowsTheBanner) {
  ProgramOutput run = RunProgram(folder.Path(), "LC_ALL=C", "--version");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.stdoutBytes, kBanner + "keldran " KELDRAN_VERSION "\r\n");
}

TEST_F(ProgramTest, Utf8LocaleConvertsTheConsoleText) {
#ifdef _WIN32
  // The skip returns from the test, so the checks below do not run on Windows.
  GTEST_SKIP() << "on Windows the console's code page decides, not the locale";
#endif
  ProgramOutput run = RunProgram(folder.Path(), "LC_ALL=C.UTF-8", "");
  // The ú is \xA3 in code page 850 and must come out as the two bytes C3 BA; the í, \xA1, becomes
  // C3 AD.
  EXPECT_NE(run.stdoutBytes.find("N\xC3\xBAmero de raza"), std::string::npos);
  EXPECT_NE(run.stdoutBytes.find("econom\xC3\xAD"
                                 "a"),
            std::string::npos);
}

// Error 5 is the illegal function call thrown for text without a slash. It exits with 1, not with
// the 2 of the usage help, and no help is shown.
TEST_F(ProgramTest, CommandWithoutSlashIsErrorFive) {
  ProgramOutput run = RunProgram(folder.Path(), "LC_ALL=C", "HELLO");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.stdoutBytes,
            kBanner + "\r\nError N\xA7 :   5 Llamada err\xA2nea a una funci\xA2n.\r\n\r\n");
}

TEST_F(ProgramTest, TerminalGetsColoursUnlessNoColor) {
  if (!TerminalAvailable()) GTEST_SKIP() << "script(1) is not installed";
  // An empty NO_COLOR counts as not set. The last argument runs the program on a terminal, which
  // is what makes it use colours.
  ProgramOutput coloured = RunProgram(folder.Path(), "LC_ALL=C NO_COLOR=", "HELLO", true);
  // The terminal turns each line feed into CR LF: look for the colours alone.
  EXPECT_EQ(coloured.stdoutBytes.find("\x1b[0;1;97;40m"), 0u);
  // 97 on 41 is bright white on red, the {15/4} of the error trap tests.
  EXPECT_NE(coloured.stdoutBytes.find("\x1b[1;97;41mError N"), std::string::npos);
  ProgramOutput plain = RunProgram(folder.Path(), "LC_ALL=C NO_COLOR=1", "HELLO", true);
  EXPECT_EQ(plain.stdoutBytes.find('\x1b'), std::string::npos);
  EXPECT_NE(plain.stdoutBytes.find("Error N"), std::string::npos);
}

TEST_F(ProgramTest, EndlessInputFileRunsOutOfMemoryWithItsMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#elif defined(_WIN32)
  GTEST_SKIP() << "Windows has neither /dev/zero nor ulimit";
#else
  std::ofstream(folder.Path() / "KELDRAN.INI") << "CAR=100\r\n";
  // /dev/zero never ends and never gives a line end, so reading it takes more and more memory
  // until none is left.
  std::filesystem::create_symlink("/dev/zero", folder.Path() / "KELDRAN1.RUT");
  // The limit is in units of 1,024 bytes, about 390 MiB. It is set in the shell that starts the
  // program, so it does not touch the test itself, and it makes memory run out soon.
  ProgramOutput run = RunProgram(folder.Path(), "ulimit -v 400000; LC_ALL=C", "/P1 /R3");
  EXPECT_EQ(run.exitStatus, 1);
  // The error follows the name of the file being read, which shows that it came up during that
  // read and was still reported in the normal way.
  EXPECT_NE(run.stdoutBytes.find("Leyendo KELDRAN1.RUT \r\nError N\xA7 :   7 Sin memoria.\r\n"),
            std::string::npos)
      << run.stdoutBytes;
#endif
}

}  // namespace
}  // namespace keldran::testing
