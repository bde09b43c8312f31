// Where the line printer's bytes go: the console or the report file.
#pragma once

#include <string_view>

namespace keldran::platform {

class TextOutput {
 public:
  virtual ~TextOutput() = default;
  // Writes code-page-850 bytes. A failure throws driver::TrappedError.
  virtual void Write(std::string_view bytes) = 0;
};

}  // namespace keldran::platform
