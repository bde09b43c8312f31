// Finding and reading the input files.
//
// Game folders are named the DOS way ("C:\PLANETS\GAME1\", upper case);
// on a file system that tells case apart, each directory component and the
// file name are matched without regard to case: the exact name first, then
// the first entry in byte order whose name equals it ignoring a-z case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace keldran::platform {

// The path of fileName inside directory dirText ("" is the current
// directory; "\" and "/" both separate components; empty components are
// ignored). Nothing when the file or a directory on the way is missing.
// Throws TrappedError 75 when the name is a directory, 64 when the names
// hold a NUL byte, which no file system takes.
std::optional<std::filesystem::path> FindFile(std::string_view dirText, std::string_view fileName);

// The same lookup for an entry of any kind, a directory included (no 75).
std::optional<std::filesystem::path> FindEntry(std::string_view dirText, std::string_view name);

// Whether two names are the same ignoring the case of a-z.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The whole content of a file, opened read-only and closed before return.
// Host failures throw TrappedError with the matching error number.
std::string ReadWholeFile(const std::filesystem::path& path);

// The error number for a C library errno value (permission 70, disk full 61,
// bad name 64, too many files 67, directory 75, missing directory 76, other 57).
int16_t ErrorNumberForErrno(int errnoValue);

}  // namespace keldran::platform
