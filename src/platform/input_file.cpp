/*
 * Reads a file piece by piece through a C stream that the object owns from construction to
 * destruction.
 */
#include "platform/input_file.h"

#include <cerrno>

#include "base/trapped_error.h"
#include "platform/file_lookup.h"

namespace keldran::platform {
namespace {

std::FILE* OpenReadOnly(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wfopen(path.c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

InputFile::InputFile(const std::filesystem::path& path) {
  std::error_code error;
  // On POSIX systems fopen can open a directory for reading, and the failure would come only at
  // the first read.
  if (std::filesystem::is_directory(path, error))
    throw base::TrappedError(base::error_number::kPathFileAccess);
  errno = 0;
  file_ = OpenReadOnly(path);
  if (file_ == nullptr) throw base::TrappedError(ErrorNumberForErrno(errno));
}

InputFile::~InputFile() { std::fclose(file_); }

std::string InputFile::Read(std::size_t size) {
  std::string bytes(size, '\0');
  errno = 0;
  std::size_t got = std::fread(bytes.data(), 1, size, file_);
  // A short count means the end of the file or an error, and ferror tells them apart.
  if (got < size && std::ferror(file_) != 0) throw base::TrappedError(ErrorNumberForErrno(errno));
  bytes.resize(got);
  return bytes;
}

}  // namespace keldran::platform
