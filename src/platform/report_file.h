// The report file, created in the current directory and written as bytes.
#pragma once

#include <cstdio>
#include <string>

#include "platform/text_output.h"

namespace keldran::platform {

class ReportFile : public TextOutput {
 public:
  enum class Mode { Create, Append };
  // Opens (or creates, replacing it) the file; throws TrappedError on failure.
  ReportFile(const std::string& name, Mode mode);
  ~ReportFile() override;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  void Write(std::string_view bytes) override;
  // Flushes and closes; a failure (a full disk) throws TrappedError.
  void Close();

 private:
  std::FILE* file_ = nullptr;
  std::string name_;
};

}  // namespace keldran::platform
