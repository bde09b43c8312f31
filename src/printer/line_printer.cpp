#include "printer/line_printer.h"

#include <algorithm>

#include "base/trapped_error.h"

namespace keldran::printer {
namespace {
using base::TrappedError;
namespace error_number = base::error_number;

constexpr std::string_view kLineEnd = "\r\n";
// Significant digits of a single and of a double written plainly.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 16;

// The bytes of the item being written, handed to the output in one piece.
// Shared by all statements so that its room is allocated once per run.
std::string& PendingBytes() {
  thread_local std::string pending;
  pending.clear();
  return pending;
}

bool IsText(FieldKind kind) { return kind != FieldKind::Numeric; }

// A fixed field shows the first characters of the text, padded with blanks.
void AppendFixedText(std::string& out, std::string_view text, std::size_t width) {
  std::size_t shown = std::min(text.size(), width);
  out.append(text.substr(0, shown));
  out.append(width - shown, ' ');
}

}  // namespace

LineStatement& LineStatement::SetTemplate(std::string_view templateText) {
  template_ = SharedTemplate(templateText);
  nextField_ = 0;
  return *this;
}

LineStatement& LineStatement::PutText(std::string_view text, Separator separator) {
  std::string& out = PendingBytes();
  if (template_ == nullptr) {
    out.append(text);
    return EndItem(out, separator);
  }
  const TemplateField& field = BeginField(out, false);
  if (field.Kind == FieldKind::WholeText)
    out.append(text);
  else
    AppendFixedText(out, text, field.TextWidth);
  return EndItem(out, separator);
}

LineStatement& LineStatement::PutInteger(int16_t value, Separator separator) {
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
  std::string& out = PendingBytes();
  if (template_ != nullptr)
    AppendFieldNumber(out, BeginField(out, true).Numeric, item.Digits, item.ExponentLetter);
  else if (item.PlainSignificant == 0)
    AppendPlainInteger(out, item.Digits);
  else
    AppendPlainReal(out, item.Digits, item.PlainSignificant, item.ExponentLetter);
  return EndItem(out, separator);
}

const TemplateField& LineStatement::BeginField(std::string& out, bool numericItem) {
  const TemplateField& field = template_->Fields[nextField_];
  if (IsText(field.Kind) == numericItem) throw TrappedError(error_number::kTypeMismatch);
  // Back at the first field, the walk starts again at the first character.
  if (nextField_ == 0) out.append(template_->Leading());
  return field;
}

LineStatement& LineStatement::EndItem(std::string& out, Separator separator) {
  if (template_ != nullptr) {
    out.append(template_->LiteralAfter(template_->Fields[nextField_]));
    nextField_ = (nextField_ + 1) % template_->Fields.size();
  }
  if (separator == EndOfLine) out.append(kLineEnd);
  output_.Write(out);
  return *this;
}

void WriteLine(platform::TextOutput& output, std::string_view text) {
  LineStatement(output).PutText(text, EndOfLine);
}

void WriteEmptyLine(platform::TextOutput& output) { WriteLine(output, ""); }

}  // namespace keldran::printer
