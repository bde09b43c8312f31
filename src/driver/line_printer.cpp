/*
 * Formats texts and numbers one item at a time and writes each to an output, plainly or through a
 * template. Every Put call clears pending_, builds its item there and ends in EndItem, which
 * writes it out. With a template set, BeginField picks the field for the item and EndItem moves on
 * to the next, so the order of the calls must match the order of the fields.
 */
#include "driver/line_printer.h"

#include <algorithm>

#include "driver/trapped_error.h"

namespace keldran::driver {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Significant digits of a single and of a double written plainly.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 16;

bool IsText(FieldKind kind) { return kind != FieldKind::Numeric; }

// A fixed field shows the first characters of the text, padded with blanks.
void AppendFixedText(std::string& out, std::string_view text, std::size_t width) {
  // The smaller length keeps the unsigned subtraction below from wrapping: at width 5, "Planeta"
  // gives "Plane" and "Sol" gives "Sol" with two blanks.
  std::size_t shown = std::min(text.size(), width);
  out.append(text.substr(0, shown));
  out.append(width - shown, ' ');
}

}  // namespace

LineStatement& LineStatement::SetTemplate(std::string_view templateText) {
  template_ = ParseTemplate(templateText);
  hasTemplate_ = true;
  nextField_ = 0;
  return *this;
}

LineStatement& LineStatement::PutText(std::string_view text, Separator separator) {
  pending_.clear();
  if (!hasTemplate_) {
    pending_.append(text);
    return EndItem(separator);
  }
  const TemplateField& field = BeginField(false);
  if (field.Kind == FieldKind::WholeText)
    pending_.append(text);
  else
    AppendFixedText(pending_, text, field.TextWidth);
  return EndItem(separator);
}

LineStatement& LineStatement::PutInteger(int16_t value, Separator separator) {
  // The 0 sends PutNumber to the integer branch when no template is set.
  return PutNumber({ExactDigits(value), 0, 'E'}, separator);
}

LineStatement& LineStatement::PutLong(int32_t value, Separator separator) {
  return PutNumber({ExactDigits(value), 0, 'E'}, separator);
}

LineStatement& LineStatement::PutSingle(float value, Separator separator) {
  return PutNumber({SignificantDigits(static_cast<double>(value)), kSingleDigits, 'E'}, separator);
}

LineStatement& LineStatement::PutDouble(double value, Separator separator) {
  return PutNumber({SignificantDigits(value), kDoubleDigits, 'D'}, separator);
}

LineStatement& LineStatement::PutNumber(const NumberItem& item, Separator separator) {
  pending_.clear();
  if (hasTemplate_)
    AppendFieldNumber(pending_, BeginField(true).Numeric, item.Digits, item.ExponentLetter);
  else if (item.PlainSignificant == 0)
    AppendPlainInteger(pending_, item.Digits);
  else
    AppendPlainReal(pending_, item.Digits, item.PlainSignificant, item.ExponentLetter);
  return EndItem(separator);
}

const TemplateField& LineStatement::BeginField(bool numericItem) {
  const TemplateField& field = template_.Fields[nextField_];
  // Thrown before EndItem is reached, so nothing of a mismatched item gets to the output.
  if (IsText(field.Kind) == numericItem) throw TrappedError(error_number::kTypeMismatch);
  // Back at the first field, the walk starts again at the first character.
  if (nextField_ == 0) pending_.append(template_.Leading());
  return field;
}

LineStatement& LineStatement::EndItem(Separator separator) {
  if (hasTemplate_) {
    pending_.append(template_.LiteralAfter(template_.Fields[nextField_]));
    // Advanced only after the literal behind the current field is appended. It wraps: with three
    // fields, 2 goes to 0. A line end does not reset it, so a line ended after field 0 leaves the
    // next item at field 1.
    nextField_ = (nextField_ + 1) % template_.Fields.size();
  }
  if (separator == EndOfLine) pending_.append(kLineEnd);
  output_.Write(pending_);
  return *this;
}

void WriteLine(platform::TextOutput& output, std::string_view text) {
  LineStatement(output).PutText(text, EndOfLine);
}

void WriteEmptyLine(platform::TextOutput& output) { WriteLine(output, ""); }

}  // namespace keldran::driver
