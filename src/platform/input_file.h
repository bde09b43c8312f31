// An input file read in pieces: opened read-only, closed when it goes out of
// scope, so that a large or endless file is never held whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace keldran::platform {

class InputFile {
 public:
  // Opens the file for reading only; host failures throw TrappedError.
  explicit InputFile(const std::filesystem::path& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The next size bytes, fewer only where the file ends.
  std::string Read(std::size_t size);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace keldran::platform
