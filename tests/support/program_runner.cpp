/*
 * Puts together one shell command line, runs it through popen and collects the bytes it prints and
 * its exit status. Each platform has its own helpers for quoting, variables, change of folder and
 * exit status, so RunProgram itself reads the same on both. The line is built from the inside out:
 * executable and arguments, the variables before them, script(1) around that when a terminal is
 * wanted, and the change of folder in front. ScratchFolder stands apart and gives a test a folder
 * to run in.
 */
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

#ifdef _WIN32
// cmd.exe runs the command: double quotes, and "set" for each variable.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Each setting between spaces gets its own "set": "A=1 B=2" gives set "A=1" && set "B=2" && and
// then the program. Doubled spaces make empty pieces, which are skipped, and a value cannot hold a
// space.
std::string WithEnvironment(const std::string& environment, const std::string& program) {
  std::string command;
  std::size_t start = 0;
  while (start < environment.size()) {
    std::size_t end = environment.find(' ', start);
    if (end == std::string::npos) end = environment.size();
    if (end > start) command += "set " + Quoted(environment.substr(start, end - start)) + " && ";
    start = end + 1;
  }
  return command + program;
}

// /d lets cd change the drive as well; input from NUL gives a program that reads it the end of
// file instead of a wait.
std::string InFolder(const fs::path& folder, const std::string& program) {
  return "cd /d " + Quoted(folder.string()) + " && " + program + " <NUL";
}

constexpr const char* kReadMode = "rb";  // the bytes as written, CR LF included
#else
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped between single quotes, so a quote in the text closes them, stands
  // escaped and opens them again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string WithEnvironment(const std::string& environment, const std::string& program) {
  return environment + " " + program;
}

std::string InFolder(const fs::path& folder, const std::string& program) {
  return "cd " + Quoted(folder.string()) + " && " + program + " </dev/null";
}

// POSIX defines no "b" for popen, and needs none: the bytes come unchanged.
constexpr const char* kReadMode = "r";
#endif

int ExitStatusOf(int status) {
#ifdef _WIN32
  return status;
#else
  // A shell ended by a signal has no exit code, so it gives -1, as a command that never started
  // does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

}  // namespace

ProgramOutput RunProgram(const fs::path& folder, const std::string& environment,
                         const std::string& arguments, bool onTerminal) {
  std::string executable = fs::path(KELDRAN_EXECUTABLE).make_preferred().string();
  std::string program = WithEnvironment(environment, Quoted(executable) + " " + arguments);
  // The line, variables included, is quoted once more to be the single argument of -c. With -e
  // script returns the program's own exit status, and its record of the session goes to /dev/null.
  if (onTerminal) program = "script -qec " + Quoted(program) + " /dev/null";
  std::string command = InFolder(folder, program);
  ProgramOutput output;
  std::FILE* pipe = popen(command.c_str(), kReadMode);
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.stdoutBytes.append(buffer.data(), got);
  // pclose waits for the command to end, so it comes after the output is read to its end.
  output.exitStatus = ExitStatusOf(pclose(pipe));
  return output;
}

bool TerminalAvailable() {
#ifdef _WIN32
  return false;  // no script(1): a Windows console cannot be piped back
#else
  return std::system("command -v script >/dev/null 2>&1") == 0;
#endif
}

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  std::random_device seed;
  // The random number keeps test processes apart, the counter the folders of one process.
  path_ = fs::temp_directory_path() /
          ("keldran-test-" + std::to_string(seed()) + "-" + std::to_string(counter++));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // With an error_code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace keldran::testing
