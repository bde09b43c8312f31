// An output gathered in memory through the buffer window of TextOutput, so
// that every piece is a plain copy: a block that is written again and again
// (the route pass) is first gathered here.
#pragma once

#include <memory>
#include <string_view>

#include "platform/text_output.h"

namespace keldran::platform {

class BufferOutput : public TextOutput {
 public:
  BufferOutput() = default;
  BufferOutput(const BufferOutput&) = delete;
  BufferOutput& operator=(const BufferOutput&) = delete;

  // Takes what does not fit: the buffer grows to hold it.
  void Write(std::string_view bytes) override;
  // What is gathered; valid until the next write or Clear.
  std::string_view View() const {
    return {buffer_.get(), static_cast<std::size_t>(Next() - buffer_.get())};
  }
  // Empties the output, keeping its room for the next block.
  void Clear() { SetRoom(buffer_.get(), buffer_.get() + capacity_); }

 private:
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
};

}  // namespace keldran::platform
