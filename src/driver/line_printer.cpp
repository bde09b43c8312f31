// PLACEHOLDER until the line printer is built: plain texts only.
#include "driver/line_printer.h"

#include <string>

namespace keldran::driver {
namespace {
void End(platform::TextOutput& out, Separator s) {
  if (s == EndOfLine) out.Write("\r\n");
}
}  // namespace
LineStatement& LineStatement::SetTemplate(std::string_view t) {
  template_ = t;
  hasTemplate_ = true;
  return *this;
}
LineStatement& LineStatement::PutText(std::string_view text, Separator s) {
  output_.Write(text);
  End(output_, s);
  return *this;
}
LineStatement& LineStatement::PutInteger(int16_t v, Separator s) {
  output_.Write(" " + std::to_string(v) + " ");
  End(output_, s);
  return *this;
}
LineStatement& LineStatement::PutLong(int32_t v, Separator s) {
  output_.Write(" " + std::to_string(v) + " ");
  End(output_, s);
  return *this;
}
LineStatement& LineStatement::PutSingle(float v, Separator s) {
  output_.Write(" " + std::to_string(v) + " ");
  End(output_, s);
  return *this;
}
LineStatement& LineStatement::PutDouble(double v, Separator s) {
  output_.Write(" " + std::to_string(v) + " ");
  End(output_, s);
  return *this;
}
void WriteLine(platform::TextOutput& output, std::string_view text) {
  LineStatement(output).PutText(text, EndOfLine);
}
void WriteEmptyLine(platform::TextOutput& output) { WriteLine(output, ""); }
}  // namespace keldran::driver
