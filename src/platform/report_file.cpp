#include "platform/report_file.h"

#include <cerrno>
#include <cstring>

#include "base/trapped_error.h"
#include "platform/file_lookup.h"
#include "platform/windows_api.h"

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

void ThrowIfFailed(int failedErrno) {
  if (failedErrno != 0) throw base::TrappedError(ErrorNumberForErrno(failedErrno));
}

}  // namespace

// Binary mode everywhere, so that Windows adds no carriage return of its own:
// the line printer writes CR LF, and the file holds exactly its bytes. The C
// stream gets no buffer of its own: it would only copy whole buffers again.
ReportFile::ReportFile(const std::string& name, Mode mode) {
  errno = 0;
  file_ = std::fopen(name.c_str(), mode == Mode::Create ? "wb" : "ab");
  if (file_ == nullptr) throw base::TrappedError(OpenErrorNumber(name, errno));
  std::setvbuf(file_, nullptr, _IONBF, 0);
  buffer_ = std::make_unique<char[]>(kBufferBytes);
  SetRoom(buffer_.get(), BufferEnd());
}

ReportFile::~ReportFile() {
  if (file_ == nullptr) return;
  Drain();
  std::fclose(file_);
}

void ReportFile::Write(std::string_view bytes) {
  if (file_ == nullptr) return;
  if (bytes.size() > static_cast<std::size_t>(BufferEnd() - Next())) {
    ThrowIfFailed(Drain());
    if (bytes.size() >= kBufferBytes) return ThrowIfFailed(WriteOut(bytes));
  }
  Append(bytes);
}

void ReportFile::Close() {
  if (file_ == nullptr) return;
  int drainErrno = Drain();
  errno = 0;
  bool closed = std::fclose(file_) == 0;
  int closeErrno = errno;
  file_ = nullptr;
  ThrowIfFailed(drainErrno);
  if (!closed) ThrowIfFailed(closeErrno != 0 ? closeErrno : EIO);
}

// The buffer is empty afterwards even when the file refused its bytes: the
// run ends with the error, and they are not offered again.
int ReportFile::Drain() {
  std::string_view pending(buffer_.get(), static_cast<std::size_t>(Next() - buffer_.get()));
  SetRoom(buffer_.get(), BufferEnd());
  return WriteOut(pending);
}

int ReportFile::WriteOut(std::string_view bytes) {
  if (bytes.empty()) return 0;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace keldran::platform
