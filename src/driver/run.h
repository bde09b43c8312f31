// The program's one run, from the banner to the end step.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace keldran::driver {

// Exit statuses of the process.
inline constexpr int kExitSuccess = 0;  // a normal run, or the help asked for
inline constexpr int kExitFailure = 1;  // a missing file, a bad setting, the error trap
inline constexpr int kExitUsage = 2;    // the help after a wrong command line

// Runs keldran with the command text (the arguments joined with blanks) in
// the current directory; returns the exit status.
int Run(std::string_view commandText, platform::Console& console);

}  // namespace keldran::driver
