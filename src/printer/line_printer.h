// The line printer: every text of the program, report and console alike.
//
// A LineStatement writes items (texts and numbers) to one output, either
// plainly or through a report line template such as "Planeta : ### & ###°".
// Template fields: "#" runs with "," grouping, "." decimals and a leading
// "+"; "&" for a whole text; "\   \" for a fixed-width text. A number too
// wide for its field is marked with "%".
//
// A statement that ends with Adjacent leaves the line open: the next
// statement on the same output continues it. The template is copied, so a
// template text built on the fly may go away once SetTemplate returns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_output.h"
#include "printer/line_template.h"

namespace keldran::printer {

enum class Separator { Adjacent, EndOfLine };
inline constexpr Separator Adjacent = Separator::Adjacent;
inline constexpr Separator EndOfLine = Separator::EndOfLine;

class LineStatement {
 public:
  explicit LineStatement(platform::TextOutput& output) : output_(output) {}

  // The items that follow are formatted through this template, its walk
  // starting at the first character.
  LineStatement& SetTemplate(std::string_view templateText);

  LineStatement& PutText(std::string_view text, Separator separator = Adjacent);
  LineStatement& PutInteger(int16_t value, Separator separator = Adjacent);
  LineStatement& PutLong(int32_t value, Separator separator = Adjacent);
  LineStatement& PutSingle(float value, Separator separator = Adjacent);
  LineStatement& PutDouble(double value, Separator separator = Adjacent);

 private:
  struct NumberItem {
    DecimalDigits Digits;
    int PlainSignificant;  // 0 for integers and longs
    char ExponentLetter;
  };

  LineStatement& PutNumber(const NumberItem& item, Separator separator);
  // The template's next field, after the literal text before it.
  const TemplateField& BeginField(std::string& out, bool numericItem);
  // The literal text after the field and the separator; then the item's
  // bytes go to the output in one piece.
  LineStatement& EndItem(std::string& out, Separator separator);

  platform::TextOutput& output_;
  std::shared_ptr<const LineTemplate> template_;  // none: items are written plainly
  std::size_t nextField_ = 0;
};

// Writes one line: the text and a line end.
void WriteLine(platform::TextOutput& output, std::string_view text);
// Writes an empty line.
void WriteEmptyLine(platform::TextOutput& output);

}  // namespace keldran::printer
