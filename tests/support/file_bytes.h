// A file's whole content, for tests that compare what a run wrote; empty for
// a file that is not there.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace keldran::testing {

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;  // in one piece: reports run to megabytes
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace keldran::testing
