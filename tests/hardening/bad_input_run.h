// Whole runs of the program on bad input, and what every such run must show.
//
// RunOnBadInput runs the program like GameFolder::Run and fails the test when
// any file of the folder other than the report is changed, added or removed:
// the program only ever reads its inputs. It then runs it again with the
// spreadsheet, the page and both asked for, which must show the same console
// and report and add nothing but the spreadsheet and the page. The Expect... helpers state the two
// endings a bad input may have: a numbered error that ends the run while a
// step is under way, or a report that is complete.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "support/game_folder.h"

namespace keldran::testing {

inline const std::string kDashLine = std::string(80, '-') + "\r\n";

RunResult RunOnBadInput(const GameFolder& game, std::string_view commandText);

// Every entry of a folder as it is now, to be compared after a run.
class FolderSnapshot {
 public:
  explicit FolderSnapshot(const std::filesystem::path& folder);
  // The entries that differ now, the outputs named (and what an output
  // folder holds) excepted; empty if none.
  std::string ChangedEntries(std::initializer_list<std::string> outputs) const;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> entries_;
};

// The console's red line for an error number: "Error Nº :  62 Lectura ...".
std::string ErrorLine(int16_t number);

// The run ended with exit status 1 and the message of error `number` right
// after the progress text `step` ("Leyendo RACE.NM ") that it interrupted.
::testing::AssertionResult EndedWithError(const RunResult& run, std::string_view step,
                                          int16_t number);

// The run ended normally and its report holds every section: the heading,
// "Planetas nuevos", the route "No asignada" last, and `fullBlocks` whole
// planet blocks (each through its last mineral line and the dash line).
::testing::AssertionResult CompleteReport(const RunResult& run, int fullBlocks);

// The report's lines that start with `start`, each ended by "|".
std::string LinesStartingWith(const std::string& report, std::string_view start);

}  // namespace keldran::testing
