#include "platform/report_file.h"

#include <cerrno>

#include "base/trapped_error.h"
#include "platform/file_lookup.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace keldran::platform {
namespace {

// The error number for a report file that would not open. Windows refuses a
// directory of that name as "permission denied": it is named for what it is,
// as elsewhere.
int16_t OpenErrorNumber([[maybe_unused]] const std::string& name, int openErrno) {
#ifdef _WIN32
  DWORD attributes = GetFileAttributesA(name.c_str());
  if (openErrno == EACCES && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return base::error_number::kPathFileAccess;
#endif
  return ErrorNumberForErrno(openErrno);
}

}  // namespace

// Binary mode everywhere, so that Windows adds no carriage return of its own:
// the line printer writes CR LF, and the file holds exactly its bytes.
ReportFile::ReportFile(const std::string& name, Mode mode) : name_(name) {
  errno = 0;
  file_ = std::fopen(name.c_str(), mode == Mode::Create ? "wb" : "ab");
  if (file_ == nullptr) throw base::TrappedError(OpenErrorNumber(name, errno));
}

ReportFile::~ReportFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ReportFile::Write(std::string_view bytes) {
  if (file_ == nullptr || bytes.empty()) return;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    throw base::TrappedError(ErrorNumberForErrno(errno));
}

void ReportFile::Close() {
  if (file_ == nullptr) return;
  errno = 0;
  bool flushed = std::fflush(file_) == 0;
  int flushErrno = errno;
  bool closed = std::fclose(file_) == 0;
  int closeErrno = errno;
  file_ = nullptr;
  if (!flushed) throw base::TrappedError(ErrorNumberForErrno(flushErrno));
  if (!closed) throw base::TrappedError(ErrorNumberForErrno(closeErrno));
}

}  // namespace keldran::platform
