// A damaged turn memory: whatever a snapshot holds, the run reads what it
// can, leaves the rest out and goes on; only a store it cannot write ends
// the run, with its number, once every other file is complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "hardening/bad_input_run.h"
#include "support/csv_table.h"
#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/read_only_folder.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;

const std::string kStore = "KELDRAN1.HIS";

// The seed is fixed, so the bytes are the same in each run and a failure can be repeated. The cast
// keeps the low 8 bits of each number drawn.
std::string RandomBytes(std::size_t size) {
  std::mt19937 random(44);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Two planets of the player; snapshots of turn 43 (sound) and 44 (as the
// case spoils it) in the store.
struct DamagedStore {
  GameFolder game;
  std::string planets, starbases;
  // The snapshot of turn 43 is a byte copy of the game's own current files, which is why it reads
  // as sound. Both files also stay in memory, so that a case can build turn 44 from good bytes and
  // damage only the part it names.
  DamagedStore() {
    game.WritePlanets({MakePlanet(1), MakePlanet(2)});
    planets = FileBytes(game.Path() / game.GameFile("PDATA3.DAT"));
    starbases = FileBytes(game.Path() / game.GameFile("BDATA3.DAT"));
    game.MakeDirectory(kStore);
    game.WriteFile(kStore + "/PDATA3.00043", planets);
    game.WriteFile(kStore + "/BDATA3.00043", starbases);
  }
};

TEST(TurnStoreBadInputTest, DamagedSnapshotsAreLeftOutAndTheRunGoesOn) {
  struct Case {
    const char* what;
    std::function<void(DamagedStore&)> spoil;
  };
  // Makes a case out of a function from sound planet bytes to damaged ones. The starbase copy is
  // written whole, so the planet copy is the only thing wrong. The function is captured by value
  // because the returned lambda outlives this call.
  auto withPlanets = [](std::function<std::string(const std::string&)> make) {
    return [make](DamagedStore& s) {
      s.game.WriteFile(kStore + "/PDATA3.00044", make(s.planets));
      s.game.WriteFile(kStore + "/BDATA3.00044", s.starbases);
    };
  };
  // The planet file opens with a 16-bit count, low byte first: 09 00 claims 9 records where two
  // follow, and FF FF reads as -1. The explicit length of 2 keeps the NUL byte, which would
  // otherwise end the string. The cut at 60 leaves the count and 58 bytes of the first record.
  const Case cases[] = {
      {"empty", withPlanets([](const std::string&) { return std::string(); })},
      {"cut inside a record", withPlanets([](const std::string& p) { return p.substr(0, 60); })},
      {"a count beyond the records",
       withPlanets([](const std::string& p) { return std::string("\x09\x00", 2) + p.substr(2); })},
      {"a negative count",
       withPlanets([](const std::string& p) { return std::string("\xFF\xFF", 2) + p.substr(2); })},
      {"random bytes", withPlanets([](const std::string&) { return RandomBytes(3000); })},
      {"no starbase copy",
       [](DamagedStore& s) { s.game.WriteFile(kStore + "/PDATA3.00044", s.planets); }},
      {"a folder for the planet copy",
       [](DamagedStore& s) {
         s.game.MakeDirectory(kStore + "/PDATA3.00044");
         s.game.WriteFile(kStore + "/BDATA3.00044", s.starbases);
       }},
  };
  for (const Case& c : cases) {
    DamagedStore store;
    // Runs before the damage is done, so its console and report are what the damaged run must
    // still give.
    const RunResult plain = store.game.Run("/P1 /R3");
    c.spoil(store);
    // Taken after the spoiling, so the files of turn 44 count as already there and a later change
    // to them would show.
    FolderSnapshot before(store.game.Path());
    const RunResult run = store.game.Run("/P1 /R3 /CSV /XLS /WEB");
    EXPECT_EQ(run.exitStatus, 0) << c.what;
    EXPECT_EQ(run.console, plain.console) << c.what;
    EXPECT_EQ(run.report, plain.report) << c.what;
    const CsvTable table = ReadCsv(run.spreadsheet);
    // Turn 43 gives one row for each of the two planets. Turn 44 gives none, even where its planet
    // copy is whole and only the starbase copy is missing: a turn needs both files.
    EXPECT_EQ(table.RowsWhere("turno", "43").size(), 2u) << c.what;
    EXPECT_TRUE(table.RowsWhere("turno", "44").empty()) << c.what;
    EXPECT_NE(FileBytes(store.game.Path() / "KELDRAN1.HTM")
                  .find("KELDRAN1.HIS/PDATA3.00044 no se pudo leer entero"),
              std::string::npos)
        << c.what << ": the page names the turn left out";
    // The store gains this turn; the damaged snapshot stays as it was.
    EXPECT_EQ(
        before.ChangedEntries({plain.reportName, "KELDRAN1.CSV", "KELDRAN1.XLSX", "KELDRAN1.HTM",
                               kStore + "/PDATA3.00045", kStore + "/BDATA3.00045"}),
        "")
        << c.what;
  }
}

TEST(TurnStoreBadInputTest, AReadOnlyStoreIsErrorSeventyAfterTheOtherFiles) {
  DamagedStore store;
  const RunResult plain = store.game.Run("/P1 /R3 /CSV");
  // The first run has stored turn 45. With its two files gone, the next run has to create them in
  // a folder that refuses new files.
  fs::remove(store.game.Path() / kStore / "PDATA3.00045");
  fs::remove(store.game.Path() / kStore / "BDATA3.00045");
  FolderSnapshot before(store.game.Path() / kStore);
  const int status = InReadOnlyFolder(store.game.Path() / kStore, [&] {
    const RunResult run = store.game.Run("/P1 /R3 /CSV");
    // The callback hands back a single number, so the comparisons are folded into it: 99 means
    // that a file differed or the message was missing, and cannot be taken for the expected exit
    // status of 1.
    const bool complete = run.report == plain.report && run.spreadsheet == plain.spreadsheet &&
                          run.console.find(ErrorLine(70)) != std::string::npos;
    return complete ? run.exitStatus : 99;
  });
  if (status == kNoReadOnlyFolder) GTEST_SKIP() << "no read-only mount here";
  EXPECT_EQ(status, 1);
  EXPECT_EQ(before.ChangedEntries({}), "");
}

}  // namespace
}  // namespace keldran::testing
