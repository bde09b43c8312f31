#include "support/program_runner.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace keldran::testing {
namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int ExitStatusOf(int status) {
#ifdef _WIN32
  return status;
#else
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

}  // namespace

ProgramOutput RunProgram(const fs::path& folder, const std::string& environment,
                         const std::string& arguments, bool onTerminal) {
  std::string program = environment + " " + Quoted(KELDRAN_EXECUTABLE) + " " + arguments;
  if (onTerminal) program = "script -qec " + Quoted(program) + " /dev/null";
  std::string command = "cd " + Quoted(folder.string()) + " && " + program + " </dev/null";
  ProgramOutput output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.stdoutBytes.append(buffer.data(), got);
  output.exitStatus = ExitStatusOf(pclose(pipe));
  return output;
}

bool TerminalAvailable() { return std::system("command -v script >/dev/null 2>&1") == 0; }

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  std::random_device seed;
  path_ = fs::temp_directory_path() /
          ("keldran-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace keldran::testing
