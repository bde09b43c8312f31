// The line printer: every text of the program, report and console alike.
//
// A LineStatement writes items (texts and numbers) to one output, either
// plainly or through a report line template such as "Planeta : ### & ###°".
// Template fields: "#" runs with "," grouping, "." decimals and a leading
// "+"; "&" for a whole text; "\   \" for a fixed-width text. A number too
// wide for its field is marked with "%".
//
// A statement that ends with Adjacent leaves the line open: the next
// statement on the same output continues it. Each piece of an item goes
// straight to the output (see TextOutput::Append).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_output.h"
#include "printer/line_template.h"
#include "printer/scaled_number.h"

namespace keldran::printer {

enum class Separator { Adjacent, EndOfLine };
inline constexpr Separator Adjacent = Separator::Adjacent;
inline constexpr Separator EndOfLine = Separator::EndOfLine;

class LineStatement {
 public:
  explicit LineStatement(platform::TextOutput& output) : output_(output) {}

  // The items that follow are formatted through this template, its walk
  // starting at the first character. The template must outlive the
  // statement: a constant, or a function's static const.
  LineStatement& SetTemplate(const LineTemplate& lineTemplate);
  // The same for a template named by its text, parsed once and kept for the
  // run (see KeptTemplate): the text itself may go away once this returns.
  LineStatement& SetTemplate(std::string_view templateText);

  LineStatement& PutText(std::string_view text, Separator separator = Adjacent);
  LineStatement& PutInteger(int16_t value, Separator separator = Adjacent);
  LineStatement& PutLong(int32_t value, Separator separator = Adjacent);
  LineStatement& PutSingle(float value, Separator separator = Adjacent);
  LineStatement& PutDouble(double value, Separator separator = Adjacent);

 private:
  LineStatement& PutWhole(int32_t value, Separator separator);
  LineStatement& PutReal(double value, int plainSignificant, char exponentLetter,
                         Separator separator);
  // The general digit path, for a number the scaled fast path cannot write.
  void AppendFieldDigits(const NumericField& field, const DecimalDigits& number, char letter);
  bool AppendScaled(const NumericField& field, const ScaledNumber& number);
  void AppendBuffer(const char* begin, const char* end);
  // The template's next field, after the literal text before it.
  const TemplateField& BeginField(bool numericItem);
  // The literal text after the field, then the separator.
  LineStatement& EndItem(Separator separator);

  platform::TextOutput& output_;
  const LineTemplate* template_ = nullptr;  // none: items are written plainly
  std::size_t nextField_ = 0;
};

// Writes one line: the text and a line end.
void WriteLine(platform::TextOutput& output, std::string_view text);
// Writes an empty line.
void WriteEmptyLine(platform::TextOutput& output);

}  // namespace keldran::printer
