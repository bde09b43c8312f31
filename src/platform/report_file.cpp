#include "platform/report_file.h"

#include <cerrno>

#include "driver/trapped_error.h"
#include "platform/file_lookup.h"

namespace keldran::platform {

ReportFile::ReportFile(const std::string& name, Mode mode) : name_(name) {
  errno = 0;
  file_ = std::fopen(name.c_str(), mode == Mode::Create ? "wb" : "ab");
  if (file_ == nullptr) throw driver::TrappedError(ErrorNumberForErrno(errno));
}

ReportFile::~ReportFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ReportFile::Write(std::string_view bytes) {
  if (file_ == nullptr || bytes.empty()) return;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    throw driver::TrappedError(ErrorNumberForErrno(errno));
}

void ReportFile::Close() {
  if (file_ == nullptr) return;
  errno = 0;
  bool flushed = std::fflush(file_) == 0;
  int flushErrno = errno;
  bool closed = std::fclose(file_) == 0;
  int closeErrno = errno;
  file_ = nullptr;
  if (!flushed) throw driver::TrappedError(ErrorNumberForErrno(flushErrno));
  if (!closed) throw driver::TrappedError(ErrorNumberForErrno(closeErrno));
}

}  // namespace keldran::platform
