// The command line: which game, which race, where the files are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace keldran::driver {

struct RunOptions {
  char GameId = '\0';        // '\0': none given
  int16_t PlayerRace = 0;    // 1 to 11; 0: none given
  std::string ProgramDir;    // empty or ending in "\"
  std::string GameDir;       // empty or ending in "\"
  bool TextOutput = false;   // report extension "TXT" instead of the turn
  int16_t WinPlanGame = 0;   // 1 to 8; 0: none
  bool Spreadsheet = false;  // also KELDRANg.CSV
  bool WebPage = false;      // also KELDRANg.HTM
  bool Workbook = false;     // also KELDRANg.XLSX

  bool operator==(const RunOptions&) const = default;
};

enum class CommandLineOutcome {
  Run,             // options complete: go on with the settings
  HelpAsked,       // the help was printed because /?, /H or /A asked for it
  HelpAfterError,  // the help was printed after a failed check or a missing /P or /R
  Version,         // "--version": the version line was printed
};

struct CommandLine {
  CommandLineOutcome Outcome = CommandLineOutcome::Run;
  RunOptions Options;
};

// Reads the command text (the arguments joined with single blanks). Prints
// the messages of failed checks and the help itself. A non-empty text
// without any "/" throws TrappedError 5.
CommandLine ReadCommandLine(std::string_view commandText, platform::Console& console);

// Appends a "\" to a directory text that is not empty and lacks one.
std::string WithTrailingBackslash(std::string directory);

}  // namespace keldran::driver
