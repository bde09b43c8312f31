// PLACEHOLDER until the command line is built.
#include "driver/command_line.h"
namespace keldran::driver {
CommandLine ReadCommandLine(std::string_view, platform::Console&) { return {CommandLineOutcome::HelpAfterError, {}}; }
std::string WithTrailingBackslash(std::string d) {
  if (!d.empty() && d.back() != '\\') d += '\\';
  return d;
}
}  // namespace keldran::driver
