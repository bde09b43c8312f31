// Whole runs at 1, 2 and 8 threads ("KELDRAN_HILOS"): every output after the
// report is the same bytes, whatever the number of threads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/file_bytes.h"
#include "support/game_folder.h"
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

}  // namespace
}  // namespace keldran::testing
