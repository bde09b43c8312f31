/*
 * Replaces, makes and removes files and folders. A replacement goes through a temporary file
 * beside the target: write, flush, close, then rename. The helpers for these steps return errno
 * values, 0 for success, so that the temporary file can be removed before the first failure is
 * thrown as a TrappedError.
 */
#include "platform/file_writes.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/trapped_error.h"
#include "platform/file_lookup.h"
#include "platform/windows_api.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace keldran::platform {
namespace fs = std::filesystem;
using base::TrappedError;
namespace error_number = base::error_number;

namespace {

[[noreturn]] void ThrowForErrno(int errnoValue) {
  // A failure that left errno at 0 still needs a number, and EIO gives the general input/output
  // one.
  throw TrappedError(ErrorNumberForErrno(errnoValue != 0 ? errnoValue : EIO));
}

void RefuseFolder(const fs::path& path) {
  std::error_code error;
  // A missing path is simply no folder: the error is not looked at.
  if (fs::is_directory(path, error)) throw TrappedError(error_number::kPathFileAccess);
}

#ifdef _WIN32

std::FILE* OpenForWriting(const fs::path& path) { return _wfopen(path.c_str(), L"wb"); }

int FlushToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0 ? 0 : errno; }

// Windows replaces a file in one step only through MoveFileEx.
int RenameOver(const fs::path& from, const fs::path& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  // Translated to errno values so that one table serves both systems: a target held open elsewhere
  // (sharing violation) ends as permission denied.
  switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    default:
      return EIO;
  }
}

#else

std::FILE* OpenForWriting(const fs::path& path) { return std::fopen(path.c_str(), "wb"); }

// A file system that cannot flush (EINVAL) keeps the bytes all the same.
int FlushToDisk(std::FILE* file) {
  if (fsync(fileno(file)) == 0 || errno == EINVAL) return 0;
  return errno;
}

int RenameOver(const fs::path& from, const fs::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

#endif

// The bytes in the file, flushed; an errno value, 0 when written.
int WriteAll(const fs::path& path, std::string_view bytes) {
  errno = 0;
  std::FILE* file = OpenForWriting(path);
  if (file == nullptr) return errno != 0 ? errno : EIO;
  int failed = 0;
  // fwrite may only fill the C library's buffer, so a full disk can show first at fflush.
  // FlushToDisk works below that buffer and must come after.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
    failed = errno != 0 ? errno : EIO;
  if (failed == 0) failed = FlushToDisk(file);
  // Closed even after a failure, to release the handle, but the earlier error is the one kept.
  if (std::fclose(file) != 0 && failed == 0) failed = errno != 0 ? errno : EIO;
  return failed;
}

}  // namespace

fs::path TemporaryName(const fs::path& path) {
  fs::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

void ReplaceFileAtomically(const fs::path& path, std::string_view bytes) {
  RefuseFolder(path);
  const fs::path temporary = TemporaryName(path);
  RefuseFolder(temporary);
  int failed = WriteAll(temporary, bytes);
  // Until this rename path is untouched, so a failed write leaves the old file whole.
  if (failed == 0) failed = RenameOver(temporary, path);
  if (failed == 0) return;
  RemoveFileQuietly(temporary);
  ThrowForErrno(failed);
}

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::file_status status = fs::status(folder, error);
  if (fs::is_directory(status)) return;
  if (fs::exists(status)) throw TrappedError(error_number::kPathFileAccess);
  // False without an error means that the folder appeared since the check above, which is
  // accepted.
  if (!fs::create_directory(folder, error) && error)
    ThrowForErrno(error.default_error_condition().value());
}

bool RemoveFileQuietly(const fs::path& path) noexcept {
  std::error_code error;
  // fs::remove would also delete an empty folder. symlink_status does not follow links, so a link
  // to a folder is removed as a link.
  if (fs::is_directory(fs::symlink_status(path, error))) return false;
  return fs::remove(path, error) && !error;
}

}  // namespace keldran::platform
