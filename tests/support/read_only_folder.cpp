/*
 * Forks a child that makes the folder read-only for itself, runs the body there and passes the
 * result back as its exit status. The parent's mounts stay as they were, and what the body changes
 * in memory is lost with the child.
 */
#include "support/read_only_folder.h"

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace keldran::testing {

#ifdef _WIN32

int InReadOnlyFolder(const std::filesystem::path&, const std::function<int()>&) {
  return kNoReadOnlyFolder;
}

#else

namespace {

// Taken from the body's own range: a body that returns 255 is reported as kNoReadOnlyFolder.
constexpr int kChildCannotMount = 255;

bool MountReadOnly(const char* folder) {
  // The order matters: mounts are made private first, so that the bind does not spread to the
  // host, and the bind comes before the remount because a first bind ignores MS_RDONLY.
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(folder, folder, nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

}  // namespace

int InReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body) {
  if (geteuid() != 0) return kNoReadOnlyFolder;
  pid_t child = fork();
  if (child < 0) return kNoReadOnlyFolder;
  // _exit leaves out the exit handlers and buffered output copied from the parent, which would
  // otherwise run or be written twice. The mask keeps the low eight bits: 256 comes back as 0.
  if (child == 0) _exit(MountReadOnly(folder.c_str()) ? body() & 0xFF : kChildCannotMount);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kNoReadOnlyFolder;
  int result = WEXITSTATUS(status);
  return result == kChildCannotMount ? kNoReadOnlyFolder : result;
}

#endif

}  // namespace keldran::testing
