// Where the line printer's bytes go: the console, the report file or memory.
//
// The printer appends each piece of an item with Append: an output with a
// buffer of its own (a file) takes it with a plain copy while there is room,
// and only a full buffer costs a virtual call. An output without one (the
// console, memory) gets every piece through Write.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace keldran::platform {

class TextOutput {
 public:
  virtual ~TextOutput() = default;
  // Writes code-page-850 bytes. A failure throws base::TrappedError.
  virtual void Write(std::string_view bytes) = 0;

  // The same as Write: straight into the buffer while it has room.
  void Append(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(roomEnd_ - next_)) return Write(bytes);
    // Most pieces are a few characters: a library call would cost more.
    if (bytes.size() <= kShortPiece) {
      for (char c : bytes) *next_++ = c;
      return;
    }
    std::memcpy(next_, bytes.data(), bytes.size());
    next_ += bytes.size();
  }

  // Room for `size` bytes in the buffer to write into directly, then Commit
  // the end of what was written; null where the buffer has no such room.
  char* Reserve(std::size_t size) {
    return size <= static_cast<std::size_t>(roomEnd_ - next_) ? next_ : nullptr;
  }
  void Commit(char* end) { next_ = end; }

 protected:
  static constexpr std::size_t kShortPiece = 8;

  // The free room of the output's buffer; none at all by default.
  void SetRoom(char* next, char* end) {
    next_ = next;
    roomEnd_ = end;
  }
  char* Next() const { return next_; }

 private:
  char* next_ = nullptr;
  char* roomEnd_ = nullptr;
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
