#include "platform/file_lookup.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "base/trapped_error.h"
#include "platform/windows_api.h"

namespace keldran::platform {
namespace fs = std::filesystem;
using base::TrappedError;
namespace error_number = base::error_number;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

[[noreturn]] void ThrowForErrorCode(const std::error_code& error) {
  throw TrappedError(ErrorNumberForErrno(error.value()));
}

// The host's calls would end the name at the NUL and look up another one.
void RefuseNulBytes(std::string_view dirText, std::string_view fileName) {
  if (dirText.find('\0') != std::string_view::npos || fileName.find('\0') != std::string_view::npos)
    throw TrappedError(error_number::kBadFileName);
}

#ifdef _WIN32

// Names typed on the command line arrive in the ANSI code page, and the C
// library's narrow file functions read them so: the wide path must agree.
std::wstring FromAnsiCodePage(std::string_view text) {
  if (text.empty()) return std::wstring();
  int size = static_cast<int>(text.size());
  int wideSize = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wideSize);
  return wide;
}

// The directory as Windows names it: a drive letter kept ("C:\" is the root
// of C:, "C:" its current directory), a leading "\\" kept (a network share),
// every other run of separators one "\", and a closing separator dropped
// except the root's (Windows finds no "GAME1\" to look at).
fs::path WindowsDirectory(std::string_view dirText) {
  std::string directory;
  if (dirText.size() >= 2 && IsSeparator(dirText[0]) && IsSeparator(dirText[1])) {
    directory = "\\\\";
    dirText.remove_prefix(2);
  }
  for (char c : dirText) {
    if (!IsSeparator(c))
      directory += c;
    else if (directory.empty() || directory.back() != '\\')
      directory += '\\';
  }
  bool closingSeparator = directory.size() > 1 && directory.back() == '\\';
  if (closingSeparator && directory != "\\\\" && directory[directory.size() - 2] != ':')
    directory.pop_back();
  if (directory.empty()) return fs::path(L".");
  return fs::path(FromAnsiCodePage(directory));
}

// What a path names, or nothing when it (or a directory on the way) is missing.
std::optional<fs::file_status> ExistingStatus(const fs::path& path) {
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  if (!error && fs::exists(status)) return status;
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
    ThrowForErrorCode(error);
  return std::nullopt;
}

// Windows refuses a name of more than 255 characters and a path of MAX_PATH
// (260) or more; told so, it would only say "not found".
void RefuseTooLong(const fs::path& path) {
  constexpr std::size_t kLongestName = 255;
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  bool tooLong = !error && absolute.native().size() >= MAX_PATH;
  for (const fs::path& part : path) tooLong = tooLong || part.native().size() > kLongestName;
  if (tooLong) throw TrappedError(error_number::kBadFileName);
}

std::FILE* OpenForReading(const fs::path& path) { return _wfopen(path.c_str(), L"rb"); }

}  // namespace

// Windows itself matches every component without regard to case: the path
// is used as given.
std::optional<fs::path> FindEntry(std::string_view dirText, std::string_view name) {
  RefuseNulBytes(dirText, name);
  fs::path directory = WindowsDirectory(dirText);
  fs::path entry = directory / FromAnsiCodePage(name);
  RefuseTooLong(entry);
  std::optional<fs::file_status> folder = ExistingStatus(directory);
  if (!folder || !fs::is_directory(*folder)) return std::nullopt;
  if (!ExistingStatus(entry)) return std::nullopt;
  return entry;
}

#else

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

std::FILE* OpenForReading(const fs::path& path) { return std::fopen(path.string().c_str(), "rb"); }

}  // namespace

std::optional<fs::path> FindEntry(std::string_view dirText, std::string_view name) {
  RefuseNulBytes(dirText, name);
  fs::path current = StartOf(dirText);
  for (const std::string& part : SplitDirectory(dirText)) {
    std::optional<fs::path> next = MatchEntry(current, part);
    std::error_code error;
    if (!next || !fs::is_directory(*next, error)) return std::nullopt;
    current = *next;
  }
  return MatchEntry(current, std::string(name));
}

#endif

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::optional<fs::path> FindFile(std::string_view dirText, std::string_view fileName) {
  std::optional<fs::path> file = FindEntry(dirText, fileName);
  std::error_code error;
  if (file && fs::is_directory(*file, error)) throw TrappedError(error_number::kPathFileAccess);
  return file;
}

std::string ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) throw TrappedError(error_number::kPathFileAccess);
  errno = 0;
  std::FILE* file = OpenForReading(path);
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
