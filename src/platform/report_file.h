// An output file created in the current directory and written as bytes: the
// report, and any other file the program writes.
//
// Its bytes gather in a buffer of its own and go to the file a whole buffer
// at a time, so that a report of hundreds of megabytes costs a few thousand
// system calls instead of a call per item.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/text_output.h"

namespace keldran::platform {

class ReportFile : public TextOutput {
 public:
  enum class Mode { Create, Append };
  // Opens (or creates, replacing it) the file; throws TrappedError on failure.
  ReportFile(const std::string& name, Mode mode);
  // Writes what is still buffered, as a closed C stream would, then closes.
  ~ReportFile() override;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  void Write(std::string_view bytes) override;
  // Writes what is buffered and closes; a failure (a full disk) throws
  // TrappedError.
  void Close();

  static constexpr std::size_t kBufferBytes = 128 * 1024;

 private:
  // Hands the buffered bytes to the file; an errno value, 0 when written.
  int Drain();
  int WriteOut(std::string_view bytes);
  char* BufferEnd() const { return buffer_.get() + kBufferBytes; }

  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace keldran::platform
