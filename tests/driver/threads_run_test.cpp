// Whole runs at 1, 2 and 8 threads ("KELDRAN_HILOS"): every output after the
// report is the same bytes, whatever the number of threads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/program_runner.h"
#include "support/random_planets.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {

// Sets the variable for the scope, then unsets it.
class ThreadsSetting {
 public:
  explicit ThreadsSetting(int threads) { Set(std::to_string(threads)); }
  ~ThreadsSetting() { Set(""); }
  ThreadsSetting(const ThreadsSetting&) = delete;
  ThreadsSetting& operator=(const ThreadsSetting&) = delete;

 private:
  // An empty value unsets it.
  static void Set(const std::string& value) {
#ifdef _WIN32
    _putenv_s("KELDRAN_HILOS", value.c_str());
#else
    if (value.empty())
      unsetenv("KELDRAN_HILOS");
    else
      setenv("KELDRAN_HILOS", value.c_str(), 1);
#endif
  }
};

struct Outputs {
  std::string spreadsheet, workbook, page;
};

using MakeGame = void (*)(GameFolder&);

// The game made afresh, run with the command given at that many threads.
Outputs RunAt(int threads, MakeGame make, const std::string& command) {
  GameFolder game;
  make(game);
  const ThreadsSetting setting(threads);
  const RunResult run = game.Run(command + " /CSV /XLS /WEB");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  return {run.spreadsheet, FileBytes(game.Path() / "KELDRAN1.XLSX"),
          FileBytes(game.Path() / "KELDRAN1.HTM")};
}

void ExpectSameBytesAtAnyThreads(MakeGame make, const std::string& command) {
  const Outputs one = RunAt(1, make, command);
  ASSERT_FALSE(one.spreadsheet.empty());
  for (int threads : {2, 8}) {
    const Outputs many = RunAt(threads, make, command);
    SCOPED_TRACE(::testing::Message() << threads << " threads");
    EXPECT_TRUE(many.spreadsheet == one.spreadsheet) << "the spreadsheet differs";
    EXPECT_TRUE(many.workbook == one.workbook) << "the workbook differs";
    EXPECT_TRUE(many.page == one.page) << "the page differs";
  }
}

TEST(ThreadsRunTest, SampleGameGivesTheSameBytesAtOneTwoAndEightThreads) {
  ExpectSameBytesAtAnyThreads(
      [](GameFolder& game) { ASSERT_TRUE(tools::WriteSampleGame(game.Path())); },
      "/P1 /R3 /DJPARTIDA");
}

// Many more planets than the threads' window, of every kind, in two routes
// and none, 30 turns ahead.
TEST(ThreadsRunTest, LargerGameGivesTheSameBytesAtOneTwoAndEightThreads) {
  ExpectSameBytesAtAnyThreads(
      [](GameFolder& game) {
        game.WritePlanets(RandomPlanets(31, 300));
        game.WriteRoutes(
            "Norte, 001 002 003 004 005 006 007 008 009 010\r\nSur, 150 151 152 153 004\r\n");
        game.WriteSettings("TURNOSANALISIS=R30\r\n");
      },
      "/P1 /R3");
}

#ifndef _WIN32
// The sample game run as a player runs it, in a folder of its own; what the
// environment text puts before the program: its outputs and console.
Outputs RunProgramOnSample(const std::string& environment, std::string& console) {
  GameFolder game;
  EXPECT_TRUE(tools::WriteSampleGame(game.Path()));
  // Open to the unprivileged user the limited run may be.
  std::filesystem::permissions(game.Path(), std::filesystem::perms::all);
  const ProgramOutput run =
      RunProgram(game.Path(), environment, "/P1 /R3 /DJPARTIDA /CSV /XLS /WEB");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutBytes;
  console = run.stdoutBytes;
  return {FileBytes(game.Path() / "KELDRAN1.CSV"), FileBytes(game.Path() / "KELDRAN1.XLSX"),
          FileBytes(game.Path() / "KELDRAN1.HTM")};
}

// A system that gives few threads or none (the user's process limit
// reached; as root, the run is the unprivileged "nobody", whom the limit
// holds): asked for 8, the run does with those it gets, or all on its own
// thread, and writes the same bytes as at one.
TEST(ThreadsRunTest, ASystemThatGivesFewThreadsOrNoneGetsTheSameBytesAsOneThread) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers start threads of their own";
#else
  const std::string user =
      geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups " : "exec ";
  auto limitedTo = [&user](int processes) {
    const std::string limit = std::to_string(processes);
    return user + "prlimit --nproc=" + limit + ":" + limit + " env KELDRAN_HILOS=8 LC_ALL=C";
  };
  ScratchFolder probe;
  std::filesystem::permissions(probe.Path(), std::filesystem::perms::all);
  if (RunProgram(probe.Path(), limitedTo(1), "--version").exitStatus != 0)
    GTEST_SKIP() << "cannot run the program under a process limit here";
  std::string oneConsole;
  const Outputs one = RunProgramOnSample("KELDRAN_HILOS=1 LC_ALL=C", oneConsole);
  ASSERT_FALSE(one.spreadsheet.empty());
  for (int processes : {1, 3}) {
    SCOPED_TRACE(::testing::Message() << "at most " << processes << " threads in all");
    std::string console;
    const Outputs limited = RunProgramOnSample(limitedTo(processes), console);
    EXPECT_EQ(console, oneConsole);
    EXPECT_TRUE(limited.spreadsheet == one.spreadsheet) << "the spreadsheet differs";
    EXPECT_TRUE(limited.workbook == one.workbook) << "the workbook differs";
    EXPECT_TRUE(limited.page == one.page) << "the page differs";
  }
#endif
}
#endif

}  // namespace
}  // namespace keldran::testing
