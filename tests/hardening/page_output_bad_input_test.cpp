// A web page that cannot be written: the run ends through the error trap
// with the page's error number, after a complete report and spreadsheet,
// and no input is touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "hardening/bad_input_run.h"
#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/program_runner.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;

const std::string kPage = "KELDRAN1.HTM";
const std::string kSheet = "KELDRAN1.CSV";

// Two planets of the player (one in a route) and one of another race.
void WriteGame(const GameFolder& game) {
  game.WritePlanets({MakePlanet(12), MakePlanet(45, 4), MakePlanet(7)});
  game.WriteRoutes("Norte, 012\r\n");
}

// The console of a run without the page, with the error's line after the
// progress dots instead of the last empty line.
void ExpectPageError(const GameFolder& game, const RunResult& plain, int exitStatus,
                     const std::string& console, int16_t number) {
  EXPECT_EQ(exitStatus, 1);
  EXPECT_EQ(console, plain.console + ErrorLine(number) + "\r\n\r\n");
  EXPECT_EQ(FileBytes(game.Path() / plain.reportName), plain.report) << "the report is complete";
  EXPECT_EQ(FileBytes(game.Path() / kSheet).size(), plain.spreadsheet.size())
      << "the spreadsheet comes before the page";
}

TEST(PageOutputBadInputTest, PageNameTakenByADirectoryIsErrorSeventyFive) {
  GameFolder game;
  WriteGame(game);
  const RunResult plain = game.Run("/P1 /R3 /CSV");
  game.MakeDirectory(kPage);
  FolderSnapshot before(game.Path());
  const RunResult run = game.Run("/P1 /R3 /CSV /WEB");
  ExpectPageError(game, plain, run.exitStatus, run.console, 75);
  EXPECT_EQ(before.ChangedEntries({plain.reportName, kSheet}), "");
}

TEST(PageOutputBadInputTest, FullDiskIsErrorSixtyOne) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  GameFolder game;
  WriteGame(game);
  const RunResult plain = game.Run("/P1 /R3 /CSV");
  fs::create_symlink("/dev/full", game.Path() / kPage);
  FolderSnapshot before(game.Path());
  const RunResult run = game.Run("/P1 /R3 /CSV /WEB");
  ExpectPageError(game, plain, run.exitStatus, run.console, 61);
  EXPECT_EQ(before.ChangedEntries({plain.reportName, kSheet}), "");
}

// A page on a read-only bind mount (in a mount namespace of an unprivileged
// user, so that even root meets it) is refused as a permission.
TEST(PageOutputBadInputTest, ReadOnlyPageIsErrorSeventy) {
  GameFolder game;
  WriteGame(game);
  const RunResult plain = game.Run("/P1 /R3 /CSV");
  game.WriteFile(kPage, "kept");
  const std::string readOnly =
      "mount --bind " + kPage + " " + kPage + " && mount -o remount,ro,bind " + kPage + " " + kPage;
  const std::string probe =
      "cd '" + game.Path().string() + "' && unshare -rm sh -c '" + readOnly + "' >/dev/null 2>&1";
  if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "no unprivileged mount namespace here";
  FolderSnapshot before(game.Path());
  const ProgramOutput run = RunProgram(
      game.Path(), "LC_ALL=C NO_COLOR=1 unshare -rm sh -c '" + readOnly + " && exec \"$0\" \"$@\"'",
      "/P1 /R3 /CSV /WEB");
  ExpectPageError(game, plain, run.exitStatus, run.stdoutBytes, 70);
  EXPECT_EQ(FileBytes(game.Path() / kPage), "kept");
  EXPECT_EQ(before.ChangedEntries({plain.reportName, kSheet}), "");
}

}  // namespace
}  // namespace keldran::testing
