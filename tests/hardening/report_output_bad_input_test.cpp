// A report that the disk cannot hold to its end. (A report name taken by a
// directory, and a disk that is full from the start, are whole-run tests of
// the driver.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hardening/bad_input_run.h"
#include "support/game_folder.h"
#include "support/program_runner.h"

namespace keldran::testing {
namespace {

// Runs the program with the folder's "disk" subfolder as a file system of
// 8 KiB of its own (a tmpfs in a mount namespace of an unprivileged user) for
// current directory; the game files stay in the folder above.
const std::string kOnSmallDisk =
    "LC_ALL=C NO_COLOR=1 unshare -rm sh -c 'mount -t tmpfs -o size=8k tmpfs disk && "
    "cp KELDRAN1.INI disk/ && cd disk && exec \"$0\" \"$@\"'";

bool SmallDiskAvailable(const GameFolder& game) {
  std::string probe = "cd '" + game.Path().string() +
                      "' && unshare -rm sh -c 'mount -t tmpfs -o size=8k tmpfs disk' "
                      ">/dev/null 2>&1";
  return std::system(probe.c_str()) == 0;
}

TEST(ReportOutputBadInputTest, DiskThatFillsDuringThePassesIsErrorSixtyOne) {
  GameFolder game;
  game.MakeDirectory("disk");
  if (!SmallDiskAvailable(game)) GTEST_SKIP() << "no unprivileged mount namespace here";
  std::vector<record::PlanetRecord> planets;
  for (int16_t id = 1; id <= 20; ++id) planets.push_back(MakePlanet(id));
  game.WritePlanets(planets);
  FolderSnapshot before(game.Path());
  ProgramOutput run = RunProgram(game.Path(), kOnSmallDisk, "/P1 /R3 /DJ..");
  EXPECT_EQ(run.exitStatus, 1);
  // A dot for each of the 20 planets in pass 1, then one per block of the
  // route pass until the disk is found full: the report goes out in pieces of
  // 128 KiB, so this small one shows it when it is closed, after the last dot.
  const std::string passes = "Analizando Planetas - Turno : 45  - Partida : 1\r\n";
  std::size_t heading = run.stdoutBytes.find(passes);
  std::size_t error = run.stdoutBytes.find("\r\n" + ErrorLine(61) + "\r\n\r\n");
  ASSERT_TRUE(heading != std::string::npos && error != std::string::npos) << run.stdoutBytes;
  std::string dots =
      run.stdoutBytes.substr(heading + passes.size(), error - heading - passes.size());
  EXPECT_EQ(dots.find_first_not_of('.'), std::string::npos) << run.stdoutBytes;
  EXPECT_GT(dots.size(), 20u);
  EXPECT_LE(dots.size(), 40u);
  EXPECT_EQ(before.ChangedEntries({}), "");
}

}  // namespace
}  // namespace keldran::testing
