// The console: progress, help and error messages, in the game's colours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/text_output.h"

namespace keldran::platform {

// The colour numbers of the DOS text attribute that the program uses.
enum class Colour : uint8_t { Black = 0, Red = 4, Grey = 7, BrightWhite = 15 };

class Console : public TextOutput {
 public:
  virtual void SetColours(Colour foreground, Colour background) = 0;
};

// The process's standard output. Colours are written only to a terminal and
// only while NO_COLOR is unset or empty; under a UTF-8 locale the bytes are
// converted from code page 850 to UTF-8. On Windows a UTF-8 console gets them
// converted too, any other console is set to code page 850 for the run; a
// pipe or a file gets the bytes unchanged everywhere.
std::unique_ptr<Console> MakeStandardConsole();

// A console that keeps its bytes, for tests. With showColours, each colour
// change is recorded in the bytes as "{fg/bg}", for example "{15/0}".
class MemoryConsole : public Console {
 public:
  explicit MemoryConsole(bool showColours = false) : showColours_(showColours) {}
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  void SetColours(Colour foreground, Colour background) override;
  const std::string& Bytes() const { return bytes_; }

 private:
  bool showColours_;
  std::string bytes_;
};

}  // namespace keldran::platform
