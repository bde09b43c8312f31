#include "driver/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/trapped_error.h"
#include "driver/run.h"
#include "platform/console.h"
#include "rules/cp850.h"
#include "support/program_runner.h"

namespace keldran::driver {
namespace {
using base::TrappedError;
namespace error_number = base::error_number;
namespace fs = std::filesystem;
using rules::operator""_cp850;
using rules::Settings;

// Progress text for game 1, naming both candidates whichever one is read. It ends in a space and
// the not-found text starts with one, so two spaces in a row are expected there.
const std::string kReading = "Leyendo KELDRAN1.INI o KELDRAN.INI ";
const std::string kDone = kReading + "Hecho\r\n";

// Builds the refusal line as console bytes. Only the accented literal needs the code page 850
// conversion; names and wordings passed in must stay plain ASCII to match.
std::string Message(std::string_view name, std::string_view wording) {
  return std::string("Parámetro '"_cp850) + std::string(name) + "' incorrecto, " +
         std::string(wording) + "\r\n";
}
std::string Negative(std::string_view name) {
  return Message(name, "valor negativo especificado.");
}
// Expected when CLD, CAR, CDR, CLP or HIS is negative. Larger values do not bring this wording:
// CAR=50 and HIS=7 are read normally.
std::string NotZeroOrOne(std::string_view name) {
  return Message(name, "valor diferente de 0 o 1 especificado.");
}
std::string TooLarge(std::string_view name) { return Message(name, "valor demasiado grande."); }

// The settings of race 3 with some fields changed.
Settings With(std::initializer_list<std::pair<int16_t Settings::*, int16_t>> changes) {
  // Race 3 must match the defaults ExpectReading starts from, because whole Settings objects are
  // compared.
  Settings settings = rules::DefaultSettings(3);
  // Member pointers let a table row name just the fields it changes. Only int16_t fields fit, and
  // a field listed twice keeps its last value.
  for (const auto& [field, value] : changes) settings.*field = value;
  return settings;
}

// Expected result of a TURNOSANALISIS line, which sets two fields together: mode 'R' for a value
// starting with r or R, otherwise 'A'. An unknown letter also gives 'A', with the number 0, as X3
// does.
Settings Turns(char mode, int16_t turns) {
  Settings settings = rules::DefaultSettings(3);
  settings.TurnosAnalisisMode = mode;
  settings.TurnosAnalisis = turns;
  return settings;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// Each test runs in a fresh empty current directory.
struct ContentCase;

// Tests use bare file names, so they depend on the current directory being the scratch folder.
// That directory belongs to the whole process, so tests of this fixture must not overlap on
// threads.
class SettingsFileTest : public ::testing::Test {
 protected:
  // Both members are built before the body runs, so the old directory is recorded before the
  // switch.
  SettingsFileTest() : previous_(fs::current_path()) { fs::current_path(folder_.Path()); }
  // The body runs before the members are destroyed, so the process has left the scratch folder by
  // the time folder_ goes away.
  ~SettingsFileTest() override { fs::current_path(previous_); }

  void Write(const Files& files) {
    // Binary mode keeps CR and LF bytes exactly as the case gives them on every platform. The
    // temporary stream closes at the end of each statement, so the content is on disk before
    // anything reads it.
    for (const auto& [name, content] : files) std::ofstream(name, std::ios::binary) << content;
  }

  // Empties the folder but keeps it as the current directory. Table tests need this between rows:
  // a KELDRAN1.INI left behind would be found ahead of the next row's KELDRAN.INI.
  void Clear() {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path()))
      fs::remove_all(entry.path());
  }

  // Uses a new console for each call, so bytes holds this reading's output alone. Options and
  // settings are changed in place; if the reader throws, bytes keeps its old value.
  SettingsOutcome Read(RunOptions& options, Settings& settings, std::string& bytes) {
    platform::MemoryConsole console(true);
    SettingsOutcome outcome = ReadSettingsFile(options, settings, console);
    bytes = console.Bytes();
    return outcome;
  }

  // Reads the case's KELDRAN1.INI for game 1 and race 3 in a cleared folder.
  void ExpectReading(const ContentCase& c);

 private:
  keldran::testing::ScratchFolder folder_;
  fs::path previous_;
};

// One row: a file's content and everything expected from reading it. The settings are the complete
// expected object, not just the changes.
struct ContentCase {
  std::string content;  // of KELDRAN1.INI
  std::string console;  // after the progress text
  SettingsOutcome outcome;
  Settings settings;
};

// Defined after ContentCase because it uses the members, while the class above needs only the
// forward declaration.
void SettingsFileTest::ExpectReading(const ContentCase& c) {
  Clear();
  Write({{"KELDRAN1.INI", c.content}});
  RunOptions options;
  options.GameId = '1';
  Settings settings = rules::DefaultSettings(3);
  std::string bytes;
  EXPECT_EQ(Read(options, settings, bytes), c.outcome) << c.content;
  EXPECT_EQ(bytes, kReading + c.console) << c.content;
  EXPECT_EQ(settings, c.settings) << c.content;
}

constexpr SettingsOutcome kRead = SettingsOutcome::Read;
constexpr SettingsOutcome kBad = SettingsOutcome::BadValue;

// Pins down the accepted syntax: keys ignore case, surrounding spaces are dropped, the last of
// repeated numeric keys wins, and unknown or malformed lines are skipped without a message. A
// value counts up to its first unreadable character, so 12abc gives 12 and abc gives 0.
TEST_F(SettingsFileTest, ReadsKeyValueLines) {
  const std::string done = "Hecho\r\n";
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NUECOL is stored in
  // hundredths, so 1.5 gives 150, and 0.125 gives 12.5, then 12. Rounding comes before the sign
  // check, which is why -0.5 passes as 0.
  const ContentCase cases[] = {
      {"", done, kRead, With({})},
      {"\r\n\r\n", done, kRead, With({})},
      {"MAXMIN=250", done, kRead, With({{&Settings::MaxMin, 250}})},
      {"  maxmin = 250  \r\n", done, kRead, With({{&Settings::MaxMin, 250}})},
      {"MaxMin=250\r\nMAXMIN=300\r\n", done, kRead, With({{&Settings::MaxMin, 300}})},
      {"MAXMIN=5=6", done, kRead, With({{&Settings::MaxMin, 5}})},
      {"MAXMIN=12abc", done, kRead, With({{&Settings::MaxMin, 12}})},
      {"MAXMIN=abc", done, kRead, With({{&Settings::MaxMin, 0}})},
      {"MAXMIN=", done, kRead, With({{&Settings::MaxMin, 0}})},
      {"MAXMIN=2.5\r\nMAXFAC=3.5", done, kRead,
       With({{&Settings::MaxMin, 2}, {&Settings::MaxFac, 4}})},
      // Comments: only the very first character counts.
      {"# MAXMIN=1\r\n*MAXMIN=1\r\n'MAXMIN=1\r\n #MAXMIN=1\r\n", done, kRead, With({})},
      {"MAXMIN 1\r\n=5\r\n UNKNOWN=7\r\nMAX MIN=8\r\n", done, kRead, With({})},
      {"\tMAXMIN=1", done, kRead, With({})},  // a tab is not trimmed
      {"NUECOL=2", done, kRead, With({{&Settings::NueCol, 200}})},
      {"NUECOL=1.5", done, kRead, With({{&Settings::NueCol, 150}})},
      {"NUECOL=0.125", done, kRead, With({{&Settings::NueCol, 12}})},
      // 0.015 × 100 is 1.5 in double precision (a little less exactly).
      {"NUECOL=0.015", done, kRead, With({{&Settings::NueCol, 2}})},
      {"NUECOL=abc", done, kRead, With({{&Settings::NueCol, 0}})},
      {"NUECOL=327.67", done, kRead, With({{&Settings::NueCol, 32767}})},
      {"CLD=0\r\nCAR=50\r\nCDR=25\r\nCLP=0\r\nHIS=7", done, kRead,
       With({{&Settings::CLD, 0},
             {&Settings::CAR, 50},
             {&Settings::CDR, 25},
             {&Settings::CLP, 0},
             {&Settings::HIS, 7}})},
      {"RATIOIMP=150\r\nRATIOMIN=80\r\nMAXDEF=10", done, kRead,
       With({{&Settings::RatioImp, 150}, {&Settings::RatioMin, 80}, {&Settings::MaxDef, 10}})},
      {"MAXMIN=-0\r\nMAXFAC=-0.5\r\nMAXDEF=-0.4", done, kRead,
       With({{&Settings::MaxMin, 0}, {&Settings::MaxFac, 0}, {&Settings::MaxDef, 0}})},
      {"MAXMIN=32767", done, kRead, With({{&Settings::MaxMin, 32767}})},
      {"TURNOSANALISIS=r3", done, kRead, Turns('R', 3)},
      {"TURNOSANALISIS=R5", done, kRead, Turns('R', 5)},
      {"TURNOSANALISIS=3", done, kRead, Turns('A', 3)},
      {"TURNOSANALISIS=X3", done, kRead, Turns('A', 0)},
      {"TURNOSANALISIS=", done, kRead, Turns('A', 0)},
  };
  for (const ContentCase& c : cases) ExpectReading(c);
}

Settings WithLimit(int32_t Settings::*field, int32_t value) {
  Settings settings = rules::DefaultSettings(3);
  settings.*field = value;
  return settings;
}

// A limit's refused value gives its default and never stops the reading:
// the console shows what it shows without the key.
TEST_F(SettingsFileTest, LimitsAreWholeNumbersInTheirRange) {
  const std::string done = "Hecho\r\n";
  const ContentCase cases[] = {
      {"FELCOL=0", done, kRead, WithLimit(&Settings::FelCol, 0)},
      {" felcol = +100 ", done, kRead, WithLimit(&Settings::FelCol, 100)},
      {"FELNAT=30", done, kRead, WithLimit(&Settings::FelNat, 30)},
      {"VALORMIN=1000", done, kRead, WithLimit(&Settings::ValorMin, 1000)},
      {"RESERVA=2147483647", done, kRead, WithLimit(&Settings::Reserva, 2'147'483'647)},
      {"FELCOL=101", done, kRead, With({})},
      {"FELCOL=-1", done, kRead, With({})},
      {"RESERVA=2147483648", done, kRead, With({})},
      {"RESERVA=99999999999999999999999", done, kRead, With({})},
      {"VALORMIN=1001", done, kRead, With({})},
      {"FELCOL=70.0", done, kRead, With({})},
      {"FELCOL=abc", done, kRead, With({})},
      {"FELCOL=", done, kRead, With({})},
      {"FELCOL=-", done, kRead, With({})},
      {"FELCOL=5 0", done, kRead, With({})},
      // The last line of a key takes effect, a refused one too.
      {"FELNAT=40\r\nFELNAT=50", done, kRead, WithLimit(&Settings::FelNat, 50)},
      {"FELNAT=40\r\nFELNAT=x", done, kRead, With({})},
      // A refused limit before a refused setting: the setting's message
      // alone, as without the limit.
      {"FELCOL=x\r\nRATIOMIN=-5", done + Negative("RatioMin"), kBad, With({})},
  };
  for (const ContentCase& c : cases) ExpectReading(c);
}

// A refused value leaves its own field at the default, and for TURNOSANALISIS the mode as well.
// The console still says "Hecho" first, with the refusal after it.
TEST_F(SettingsFileTest, RefusedValueStopsTheReading) {
  const std::string done = "Hecho\r\n";
  // Limits apply to the rounded, scaled number: -0.6 becomes -1 and NUECOL=-0.01 becomes -1
  // hundredth, both negative; 32767.5 becomes 32768, one above the 16-bit maximum. The 400 nines
  // exceed even the range of a double and must still be reported as too large.
  const ContentCase cases[] = {
      {"RATIOMIN=-5", done + Negative("RatioMin"), kBad, With({})},
      {"MAXDEF=-1", done + Negative("MAXDEF"), kBad, With({})},
      {"CDR=-1", done + NotZeroOrOne("CDR"), kBad, With({})},
      {"CLP=-1", done + NotZeroOrOne("CLP"), kBad, With({})},
      {"CLD=-1", done + NotZeroOrOne("CLD"), kBad, With({})},
      {"CAR=-1", done + NotZeroOrOne("CAR"), kBad, With({})},
      {"HIS=-1", done + NotZeroOrOne("HIS"), kBad, With({})},
      {"NUECOL=-1", done + Negative("NueCol"), kBad, With({})},
      {"nuecol=-0.01", done + Negative("NueCol"), kBad, With({})},
      {"RATIOIMP=-1", done + Negative("RatioImp"), kBad, With({})},
      {"MAXMIN=-0.6", done + Negative("MaxMin"), kBad, With({})},
      {"MAXFAC=-1", done + Negative("MaxFac"), kBad, With({})},
      {"TURNOSANALISIS=R-2", done + Negative("TurnosAnalisis"), kBad, With({})},
      {"TURNOSANALISIS=-2", done + Negative("TurnosAnalisis"), kBad, With({})},
      // Lines before the bad value stand; lines after it are not read.
      {"MAXMIN=250\r\nRATIOMIN=-5\r\nMAXFAC=7\r\nMAXDEF=-1\r\n", done + Negative("RatioMin"), kBad,
       With({{&Settings::MaxMin, 250}})},
      // Too large for 16 bits: refused with its own wording.
      {"NUECOL=400", done + TooLarge("NueCol"), kBad, With({})},
      {"NUECOL=327.675", done + TooLarge("NueCol"), kBad, With({})},
      {"MAXMIN=32768", done + TooLarge("MaxMin"), kBad, With({})},
      {"MAXMIN=32767.5", done + TooLarge("MaxMin"), kBad, With({})},
      {"CAR=99999", done + TooLarge("CAR"), kBad, With({})},
      {"TURNOSANALISIS=R40000", done + TooLarge("TurnosAnalisis"), kBad, With({})},
      {"MAXMIN=" + std::string(400, '9'), done + TooLarge("MaxMin"), kBad, With({})},
      // Below the 16-bit range counts as negative.
      {"MAXMIN=-40000", done + Negative("MaxMin"), kBad, With({})},
  };
  for (const ContentCase& c : cases) ExpectReading(c);
}

TEST_F(SettingsFileTest, EveryKindOfLineEndEndsALine) {
  const Settings expected =
      With({{&Settings::MaxMin, 5}, {&Settings::MaxFac, 6}, {&Settings::MaxDef, 7}});
  // Covers CR LF, LF, CR and mixtures. Pairs such as LF CR may yield an extra empty line, which
  // has no effect. In the last text a lone CR must end the "#" comment, or MAXDEF=7 would be
  // swallowed by it.
  for (std::string content :
       {"MAXMIN=5\r\nMAXFAC=6\r\nMAXDEF=7\r\n", "MAXMIN=5\nMAXFAC=6\nMAXDEF=7\n",
        "MAXMIN=5\rMAXFAC=6\rMAXDEF=7\r", "MAXMIN=5\nMAXFAC=6\rMAXDEF=7",
        "MAXMIN=5\n\rMAXFAC=6\r\n\r\nMAXDEF=7", "\r\rMAXMIN=5\n\n\nMAXFAC=6\r\n#\rMAXDEF=7\r\n"}) {
    Clear();
    Write({{"KELDRAN1.INI", content}});
    RunOptions options;
    options.GameId = '1';
    Settings settings = rules::DefaultSettings(3);
    std::string bytes;
    EXPECT_EQ(Read(options, settings, bytes), kRead) << content;
    EXPECT_EQ(settings, expected) << content;
  }
}

// The maxMin value tells which file was read: 999 is race 3's default and means that none was.
struct FindCase {
  Files files;
  char gameId;
  std::string console;
  SettingsOutcome outcome;
  int16_t maxMin;  // each file sets its own MAXMIN
};

TEST_F(SettingsFileTest, FindsTheGameFileThenTheCommonOne) {
  // The game's own file wins over the common one, and another game's file is never a substitute:
  // game 2 with only KELDRAN1.INI present ends as not found. The lower-case names must be matched
  // on case-sensitive file systems too.
  const FindCase cases[] = {
      {{}, '1', kReading + " no encontrado.\r\n", SettingsOutcome::NotFound, 999},
      {{{"KELDRAN1.INI", "MAXMIN=1"}, {"KELDRAN.INI", "MAXMIN=2"}}, '1', kDone, kRead, 1},
      {{{"KELDRAN1.INI", "MAXMIN=1"}, {"KELDRAN.INI", "MAXMIN=2"}},
       '2',
       "Leyendo KELDRAN2.INI o KELDRAN.INI Hecho\r\n",
       kRead,
       2},
      {{{"KELDRAN1.INI", "MAXMIN=1"}, {"KELDRAN2.INI", "MAXMIN=3"}, {"KELDRAN.INI", "MAXMIN=2"}},
       '2',
       "Leyendo KELDRAN2.INI o KELDRAN.INI Hecho\r\n",
       kRead,
       3},
      {{{"KELDRAN1.INI", "MAXMIN=1"}},
       '2',
       "Leyendo KELDRAN2.INI o KELDRAN.INI  no encontrado.\r\n",
       SettingsOutcome::NotFound,
       999},
      // Names are matched without regard to case.
      {{{"keldran1.ini", "MAXMIN=1"}, {"KELDRAN.INI", "MAXMIN=2"}}, '1', kDone, kRead, 1},
      {{{"Keldran.Ini", "MAXMIN=2"}}, '1', kDone, kRead, 2},
      {{{"keldrana.ini", "MAXMIN=4"}},
       'A',
       "Leyendo KELDRANA.INI o KELDRAN.INI Hecho\r\n",
       kRead,
       4},
  };
  for (const FindCase& c : cases) {
    Clear();
    Write(c.files);
    RunOptions options;
    options.GameId = c.gameId;
    Settings settings = rules::DefaultSettings(3);
    std::string bytes;
    EXPECT_EQ(Read(options, settings, bytes), c.outcome) << c.console;
    EXPECT_EQ(bytes, c.console);
    EXPECT_EQ(settings.MaxMin, c.maxMin) << c.console;
  }
}

// Directories held before the reading, the file's lines, and the directories expected afterwards.
struct DirectoryCase {
  std::string programDir;  // from the command line
  std::string gameDir;
  std::string content;
  std::string expectedProgramDir;
  std::string expectedGameDir;
};

TEST_F(SettingsFileTest, DirectoriesFillOnlyEmptyOnes) {
  // Unlike numeric keys, the first non-empty value wins: after an empty DIRPROG, FIRST fills the
  // field and SECOND is ignored. A backslash is added unless the value already ends in one, so
  // "Game/" becomes "Game/\" while a lone "\" stays. Letter case is kept.
  const DirectoryCase cases[] = {
      {"", "", "DIRJUE=C:\\GAME1", "", "C:\\GAME1\\"},
      {"", "C:\\CMD\\", "DIRJUE=C:\\GAME1", "", "C:\\CMD\\"},
      {"", "", "dirprog = c:\\Planets \r\ndirjue=Game/", "c:\\Planets\\", "Game/\\"},
      {"D:\\", "", "DIRPROG=C:\\PLANETS\\", "D:\\", ""},
      {"", "", "DIRPROG=\r\nDIRPROG=FIRST\r\nDIRPROG=SECOND", "FIRST\\", ""},
      {"", "", "DIRJUE=\\", "", "\\"},
  };
  for (const DirectoryCase& c : cases) {
    Clear();
    Write({{"KELDRAN.INI", c.content}});
    RunOptions options;
    options.GameId = '1';
    options.ProgramDir = c.programDir;
    options.GameDir = c.gameDir;
    Settings settings = rules::DefaultSettings(3);
    std::string bytes;
    EXPECT_EQ(Read(options, settings, bytes), kRead) << c.content;
    EXPECT_EQ(options.ProgramDir, c.expectedProgramDir) << c.content;
    EXPECT_EQ(options.GameDir, c.expectedGameDir) << c.content;
    // Directory keys must leave the numeric settings untouched.
    EXPECT_EQ(settings, rules::DefaultSettings(3)) << c.content;
  }
}

// Each numeric key's line that took effect, as the file gives it, in the
// order of the keys; other keys and comments give none.
TEST_F(SettingsFileTest, KeepsTheTextOfEachNumericKeyInEffect) {
  Write({{"KELDRAN1.INI",
          "HIS=abc\r\nratioImp = 1OO \r\n'CAR=x\r\nDIRJUE=juego\r\nHIS=3\r\nTURNOSANALISIS=\r\n"
          "FELNAT=150\r\nFELCOL=x\r\nFELCOL=60\r\n"}});
  RunOptions options;
  options.GameId = '1';
  Settings settings = rules::DefaultSettings(3);
  platform::MemoryConsole console(true);
  std::vector<rules::SettingText> texts;
  ASSERT_EQ(ReadSettingsFile(options, settings, console, &texts), SettingsOutcome::Read);
  EXPECT_EQ(texts, (std::vector<rules::SettingText>{{"ratioImp", "1OO", false, 1},
                                                    {"HIS", "3", true, 3},
                                                    {"TURNOSANALISIS", "", false, 0},
                                                    {"FELCOL", "60", true, 60, true},
                                                    {"FELNAT", "150", true, 150, false}}));
  EXPECT_EQ(console.Bytes(), kDone);
}

// Whether a value is read whole, and the number it reads as.
TEST(SettingTextTest, ReadWholeOrOnlyItsLeadingNumber) {
  // Each row is key, text, whether the whole text was a number, and the number. A decimal comma
  // stops the reading, so "2,5" gives 2. The R prefix belongs to TURNOSANALISIS alone: R10 gives
  // 10 there but 0 for CAR.
  const rules::SettingText cases[] = {
      {"RATIOIMP", "100", true, 100},
      {"RATIOIMP", "1OO", false, 1},
      {"RatioImp", "abc", false, 0},
      {"HIS", "", false, 0},
      {"NUECOL", "2.5", true, 2.5},
      {"NUECOL", "2,5", false, 2},
      {"NUECOL", ".5", true, 0.5},
      {"NUECOL", "-", false, 0},
      {"TURNOSANALISIS", "R10", true, 10},
      {"TURNOSANALISIS", "r10", true, 10},
      {"TURNOSANALISIS", "60", true, 60},
      {"TURNOSANALISIS", "R1O", false, 1},
      {"TURNOSANALISIS", "R", false, 0},
      {"TURNOSANALISIS", "A60", false, 0},
      {"CAR", "R10", false, 0},
  };
  // The row is both input and expectation: its key and text go in, and the returned object must
  // equal the entire row.
  for (const rules::SettingText& c : cases)
    EXPECT_EQ(ReadSettingText(c.Key, c.Value), c) << c.Key << "=" << c.Value;
}

// A limit's value is whole with an optional sign and digits only; its
// range decides whether it holds.
TEST(SettingTextTest, LimitsReadWholeAndInRange) {
  const rules::SettingText cases[] = {
      {"FELCOL", "70", true, 70, true},
      {"felcol", "-0", true, 0, true},
      {"FELCOL", "+100", true, 100, true},
      {"FELCOL", "150", true, 150, false},
      {"FELNAT", "-1", true, -1, false},
      {"RESERVA", "2147483647", true, 2'147'483'647, true},
      {"RESERVA", "2147483648", true, 2'147'483'648.0, false},
      {"VALORMIN", "1001", true, 1001, false},
      {"FELCOL", "70.0", false, 0, false},
      {"FELCOL", "7O", false, 0, false},
      {"FELCOL", "+", false, 0, false},
      {"FELCOL", "", false, 0, false},
  };
  for (const rules::SettingText& c : cases)
    EXPECT_EQ(ReadLimitText(c.Key, c.Value), c) << c.Key << "=" << c.Value;
}

TEST_F(SettingsFileTest, ASettingsFileThatIsADirectoryEndsTheRun) {
  // The name matches a settings file but cannot be read as one, which must raise an error rather
  // than count as not found.
  fs::create_directory("KELDRAN1.INI");
  RunOptions options;
  options.GameId = '1';
  Settings settings;
  platform::MemoryConsole console;
  try {
    ReadSettingsFile(options, settings, console);
    // Reached only if the reader returns normally; without it the test would pass when nothing is
    // thrown.
    ADD_FAILURE() << "no error";
  } catch (const TrappedError& error) {
    EXPECT_EQ(error.Number(), error_number::kPathFileAccess);
  }
  // The error escapes after the progress text, so neither "Hecho" nor the not-found text may
  // follow.
  EXPECT_EQ(console.Bytes(), kReading);
}

// A missing settings file and a refused value end the run with status 1.
TEST_F(SettingsFileTest, ExitStatusOfAnEndedRun) {
  // The folder is still empty here, so the first run finds no settings file. KELDRAN.INI is
  // written only afterwards, for the second run.
  platform::MemoryConsole missing;
  EXPECT_EQ(driver::Run("/P1 /R3", missing), kExitFailure);
  // Compares just the end of the output, since a whole run may print other text before it reads
  // the settings.
  EXPECT_TRUE(missing.Bytes().ends_with(kReading + " no encontrado.\r\n"));
  Write({{"KELDRAN.INI", "CAR=-1"}});
  platform::MemoryConsole refused;
  EXPECT_EQ(driver::Run("/P1 /R3", refused), kExitFailure);
  EXPECT_TRUE(refused.Bytes().ends_with(kDone + NotZeroOrOne("CAR")));
}

// The sample file of the packages: every race keeps its own defaults (the
// race-dependent ratios stay commented out) and the forecast covers the next
// ten turns; its Spanish comments are in code page 850, as keldran shows them.
TEST_F(SettingsFileTest, TheSampleFileGivesEveryRaceItsDefaults) {
  // The path is a macro that the build must define. Binary mode keeps the bytes as they are, which
  // the encoding checks below depend on.
  std::ifstream sample(KELDRAN_SAMPLE_SETTINGS, std::ios::binary);
  ASSERT_TRUE(sample) << KELDRAN_SAMPLE_SETTINGS;
  const std::string content{std::istreambuf_iterator<char>(sample), {}};
  // Byte A2 is "ó" in code page 850, so this finds "omisión". In UTF-8 that letter would start
  // with byte C3, which the next check rules out.
  EXPECT_NE(content.find("omisi\xA2n"), std::string::npos);
  EXPECT_EQ(content.find('\xC3'), std::string::npos) << "UTF-8 instead of code page 850";
  Write({{"KELDRAN.INI", content}});
  // One file serves all eleven races. An active race-dependent ratio in the sample would overwrite
  // the default of some race and fail the comparison.
  for (int16_t race = 1; race <= 11; ++race) {
    RunOptions options;
    options.GameId = '1';
    Settings settings = rules::DefaultSettings(race);
    std::string bytes;
    EXPECT_EQ(Read(options, settings, bytes), kRead) << race;
    EXPECT_EQ(bytes, kDone) << race;
    Settings expected = rules::DefaultSettings(race);
    // The sample's only departure from the defaults: ten turns, counted in mode 'R'.
    expected.TurnosAnalisis = 10;
    expected.TurnosAnalisisMode = 'R';
    EXPECT_EQ(settings, expected) << race;
    EXPECT_EQ(options.ProgramDir, "") << race;
    EXPECT_EQ(options.GameDir, "") << race;
  }
}

// Guards the starting values that the other tests take for granted, such as the 999 that stands
// for "no file read" in FindCase.
TEST(DefaultSettingsTest, RaceDecidesTaxAndMiningRatios) {
  struct RaceCase {
    int16_t race;
    int16_t ratioImp;
    int16_t ratioMin;
  };
  // Races 1 and 2 differ from the usual 100 and 100; races 5 and 11 stand for those that do not.
  for (RaceCase c : {RaceCase{1, 200, 70}, RaceCase{2, 100, 200}, RaceCase{5, 100, 100},
                     RaceCase{11, 100, 100}}) {
    Settings settings = rules::DefaultSettings(c.race);
    EXPECT_EQ(settings.RatioImp, c.ratioImp) << c.race;
    EXPECT_EQ(settings.RatioMin, c.ratioMin) << c.race;
  }
  Settings settings = rules::DefaultSettings(3);
  EXPECT_EQ(settings.NueCol, 200);
  EXPECT_EQ(settings.MaxMin, 999);
  EXPECT_EQ(settings.MaxFac, 999);
  EXPECT_EQ(settings.MaxDef, 999);
  EXPECT_EQ(settings.CLP, 1);
  EXPECT_EQ(settings.CLD, 1);
  EXPECT_EQ(settings.CDR, 10);
  EXPECT_EQ(settings.CAR, 100);
  EXPECT_EQ(settings.HIS, 5);
  EXPECT_EQ(settings.TurnosAnalisis, 0);
  // The default mode is neither 'R' nor 'A', so an absent TURNOSANALISIS can be told from an empty
  // one, which gives 'A' and 0.
  EXPECT_EQ(settings.TurnosAnalisisMode, '\0');
}

}  // namespace
}  // namespace keldran::driver
