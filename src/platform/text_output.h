// Where the line printer's bytes go: the console or the report file.
#pragma once

#include <string>
#include <string_view>

namespace keldran::platform {

class TextOutput {
 public:
  virtual ~TextOutput() = default;
  // Writes code-page-850 bytes. A failure throws base::TrappedError.
  virtual void Write(std::string_view bytes) = 0;
};

// An output that keeps its bytes, for tests.
class MemoryOutput : public TextOutput {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  const std::string& Bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

}  // namespace keldran::platform
