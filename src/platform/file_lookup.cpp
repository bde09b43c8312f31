#include "platform/file_lookup.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "driver/trapped_error.h"

namespace keldran::platform {
namespace fs = std::filesystem;
using driver::TrappedError;
namespace error_number = driver::error_number;

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::vector<std::string> SplitDirectory(std::string_view dirText) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : dirText) {
    if (IsSeparator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

fs::path StartOf(std::string_view dirText) {
  if (!dirText.empty() && IsSeparator(dirText.front())) return fs::path("/");
  return fs::path(".");
}

[[noreturn]] void ThrowForErrorCode(const std::error_code& error) {
  throw TrappedError(ErrorNumberForErrno(error.value()));
}

// What a name in a directory resolves to: the exact entry, else the first
// entry in byte order that equals it ignoring case, else nothing.
std::optional<fs::path> MatchEntry(const fs::path& directory, const std::string& name) {
  std::error_code error;
  fs::path exact = directory / name;
  fs::file_status status = fs::status(exact, error);
  if (!error && fs::exists(status)) return exact;
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
    ThrowForErrorCode(error);
  if (!fs::is_directory(directory, error)) return std::nullopt;

  std::optional<std::string> best;
  fs::directory_iterator entries(directory, error);
  if (error) ThrowForErrorCode(error);
  for (const fs::directory_entry& entry : entries) {
    std::string candidate = entry.path().filename().string();
    if (EqualIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
  }
  if (!best) return std::nullopt;
  return directory / *best;
}

}  // namespace

std::optional<fs::path> FindFile(std::string_view dirText, std::string_view fileName) {
  // The host's calls would end the name at the NUL and look up another one.
  if (dirText.find('\0') != std::string_view::npos || fileName.find('\0') != std::string_view::npos)
    throw TrappedError(error_number::kBadFileName);
  fs::path current = StartOf(dirText);
  for (const std::string& part : SplitDirectory(dirText)) {
    std::optional<fs::path> next = MatchEntry(current, part);
    std::error_code error;
    if (!next || !fs::is_directory(*next, error)) return std::nullopt;
    current = *next;
  }
  std::optional<fs::path> file = MatchEntry(current, std::string(fileName));
  std::error_code error;
  if (file && fs::is_directory(*file, error)) throw TrappedError(error_number::kPathFileAccess);
  return file;
}

std::string ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) throw TrappedError(error_number::kPathFileAccess);
  errno = 0;
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) throw TrappedError(ErrorNumberForErrno(errno));
  std::string content;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
  bool failed = std::ferror(file) != 0;
  int readErrno = errno;
  std::fclose(file);
  if (failed) throw TrappedError(ErrorNumberForErrno(readErrno));
  return content;
}

int16_t ErrorNumberForErrno(int errnoValue) {
  switch (errnoValue) {
    case EACCES:
    case EPERM:
    case EROFS:
      return error_number::kPermissionDenied;
    case EISDIR:
      return error_number::kPathFileAccess;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return error_number::kDiskFull;
    case ENOENT:
      return error_number::kFileNotFound;
    case ENOTDIR:
      return error_number::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return error_number::kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return error_number::kBadFileName;
    default:
      return error_number::kInputOutput;
  }
}

}  // namespace keldran::platform
