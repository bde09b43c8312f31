// The line printer: every text of the program, report and console alike.
//
// A LineStatement writes items (texts and numbers) to one output, either
// plainly or through a report line template such as "Planeta : ### & ###°".
// Template fields: "#" runs with "," grouping, "." decimals and a leading
// "+"; "&" for a whole text; "\   \" for a fixed-width text. A number too
// wide for its field is marked with "%".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_output.h"

namespace keldran::driver {

enum class Separator { Adjacent, EndOfLine };
inline constexpr Separator Adjacent = Separator::Adjacent;
inline constexpr Separator EndOfLine = Separator::EndOfLine;

class LineStatement {
 public:
  explicit LineStatement(platform::TextOutput& output) : output_(output) {}

  // The items that follow are formatted through this template.
  LineStatement& SetTemplate(std::string_view templateText);

  LineStatement& PutText(std::string_view text, Separator separator = Adjacent);
  LineStatement& PutInteger(int16_t value, Separator separator = Adjacent);
  LineStatement& PutLong(int32_t value, Separator separator = Adjacent);
  LineStatement& PutSingle(float value, Separator separator = Adjacent);
  LineStatement& PutDouble(double value, Separator separator = Adjacent);

 private:
  // Filled by the implementation (template walk position and pending text).
  platform::TextOutput& output_;
  std::string template_;
  std::size_t position_ = 0;
  bool hasTemplate_ = false;
};

// Writes one line: the text and a line end.
void WriteLine(platform::TextOutput& output, std::string_view text);
// Writes an empty line.
void WriteEmptyLine(platform::TextOutput& output);

}  // namespace keldran::driver
