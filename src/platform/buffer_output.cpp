/*
 * Gathers written bytes in a heap buffer that is replaced by a larger one when a piece does not
 * fit.
 */
#include "platform/buffer_output.h"

#include <algorithm>
#include <cstring>

namespace keldran::platform {

void BufferOutput::Write(std::string_view bytes) {
  const std::size_t used = View().size();
  if (used + bytes.size() > capacity_) {
    // With 4090 of 4096 bytes used, 10 more need 4100, and doubling gives 8192.
    std::size_t capacity = std::max({capacity_ * 2, used + bytes.size(), std::size_t{4096}});
    auto grown = std::make_unique<char[]>(capacity);
    if (used > 0) std::memcpy(grown.get(), buffer_.get(), used);
    buffer_ = std::move(grown);
    capacity_ = capacity;
    // The old window points into the freed block.
    SetRoom(buffer_.get() + used, buffer_.get() + capacity_);
  }
  Append(bytes);
}

}  // namespace keldran::platform
