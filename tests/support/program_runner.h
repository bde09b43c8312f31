// Runs the keldran executable as a player would, for tests of its console.
#pragma once

#include <filesystem>
#include <string>

namespace keldran::testing {

struct ProgramOutput {
  int exitStatus = -1;
  std::string stdoutBytes;
};

// Runs `environment keldran arguments` in folder through the shell, with
// standard output piped. When onTerminal, it runs under script(1), which
// gives the program a terminal. Returns exitStatus -1 if it could not run.
ProgramOutput RunProgram(const std::filesystem::path& folder, const std::string& environment,
                         const std::string& arguments, bool onTerminal = false);

// Whether script(1) is there to give the program a terminal.
bool TerminalAvailable();

// A fresh empty folder under the temporary directory, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace keldran::testing
