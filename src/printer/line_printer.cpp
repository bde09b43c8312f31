/*
 * Writes texts and numbers to a TextOutput one item at a time. Without a template an item goes out
 * plainly. With one, BeginField picks the field and checks its kind, the item is written into it,
 * and EndItem adds the literal that follows and steps to the next field, so the two must stay
 * paired around one item. Numbers in a field try the scaled path first and fall back to decimal
 * digits. The place in the template carries over from call to call, whatever the separator.
 */
#include "printer/line_printer.h"

#include <algorithm>
#include <optional>

#include "base/trapped_error.h"
#include "printer/fixed_writer.h"
#include "printer/scaled_number.h"

namespace keldran::printer {
namespace {
using base::TrappedError;
namespace error_number = base::error_number;

constexpr std::string_view kLineEnd = "\r\n";
// Significant digits of a single and of a double written plainly.
constexpr int kSingleDigits = 7;
// As many digits as SignificantDigits delivers, so a plain double is not rounded a second time.
constexpr int kDoubleDigits = 16;
constexpr std::string_view kBlanks =
    "                                                                ";

bool IsText(FieldKind kind) { return kind != FieldKind::Numeric; }

// A fixed field shows the first characters of the text, padded with blanks.
void AppendFixedText(platform::TextOutput& output, std::string_view text, std::size_t width) {
  std::size_t shown = std::min(text.size(), width);
  output.Append(text.substr(0, shown));
  for (std::size_t padding = width - shown; padding > 0;) {
    std::size_t piece = std::min(padding, kBlanks.size());
    output.Append(kBlanks.substr(0, piece));
    padding -= piece;
  }
}

}  // namespace

// Writes nothing yet: the leading literal goes out with the first item. Only the address is kept,
// and BeginField needs at least one field in the template.
LineStatement& LineStatement::SetTemplate(const LineTemplate& lineTemplate) {
  template_ = &lineTemplate;
  nextField_ = 0;
  return *this;
}

LineStatement& LineStatement::SetTemplate(std::string_view templateText) {
  return SetTemplate(KeptTemplate(templateText));
}

LineStatement& LineStatement::PutText(std::string_view text, Separator separator) {
  if (template_ == nullptr) {
    output_.Append(text);
    return EndItem(separator);
  }
  const TemplateField& field = BeginField(false);
  if (field.Kind == FieldKind::WholeText)
    output_.Append(text);
  else
    AppendFixedText(output_, text, field.TextWidth);
  return EndItem(separator);
}

LineStatement& LineStatement::PutInteger(int16_t value, Separator separator) {
  return PutWhole(value, separator);
}

LineStatement& LineStatement::PutLong(int32_t value, Separator separator) {
  return PutWhole(value, separator);
}

// The seven digits count only without a template: 0.1f, a little over 0.1 as a double, then prints
// as .1, while a field rounds the widened value at its own decimals.
LineStatement& LineStatement::PutSingle(float value, Separator separator) {
  return PutReal(static_cast<double>(value), kSingleDigits, 'E', separator);
}

LineStatement& LineStatement::PutDouble(double value, Separator separator) {
  return PutReal(value, kDoubleDigits, 'D', separator);
}

LineStatement& LineStatement::PutWhole(int32_t value, Separator separator) {
  if (template_ == nullptr) {
    char buffer[kFixedNumberRoom];
    AppendBuffer(buffer, WritePlainInteger(buffer, value));
    return EndItem(separator);
  }
  const NumericField& field = BeginField(true).Numeric;
  std::optional<ScaledNumber> scaled = ScaleInteger(value, field.Decimals);
  // A number with no scaled form and one more than four characters too wide both take the digit
  // path: 12345678 in ### becomes "% 12E+06".
  if (!scaled || !AppendScaled(field, *scaled)) AppendFieldDigits(field, ExactDigits(value), 'E');
  return EndItem(separator);
}

LineStatement& LineStatement::PutReal(double value, int plainSignificant, char exponentLetter,
                                      Separator separator) {
  if (template_ == nullptr) {
    std::string out;
    AppendPlainReal(out, SignificantDigits(value), plainSignificant, exponentLetter);
    output_.Append(out);
    return EndItem(separator);
  }
  const NumericField& field = BeginField(true).Numeric;
  std::optional<ScaledNumber> scaled = ScaleReal(value, field.Decimals);
  if (!scaled || !AppendScaled(field, *scaled))
    AppendFieldDigits(field, SignificantDigits(value), exponentLetter);
  return EndItem(separator);
}

void LineStatement::AppendFieldDigits(const NumericField& field, const DecimalDigits& number,
                                      char letter) {
  std::string out;
  AppendFieldNumber(out, field, number, letter);
  output_.Append(out);
}

// Straight into the output's buffer where it has the room, else through a
// buffer of its own; false (nothing written) when the field needs the
// exponential form.
bool LineStatement::AppendScaled(const NumericField& field, const ScaledNumber& number) {
  // Asks for the full worst case however short the field is. Nothing may be appended before
  // Commit, which sets the output's position from this pointer.
  if (char* room = output_.Reserve(kFixedNumberRoom)) {
    char* end = WriteFieldNumber(room, field, number);
    if (end != nullptr) output_.Commit(end);
    return end != nullptr;
  }
  char buffer[kFixedNumberRoom];
  char* end = WriteFieldNumber(buffer, field, number);
  if (end != nullptr) AppendBuffer(buffer, end);
  return end != nullptr;
}

void LineStatement::AppendBuffer(const char* begin, const char* end) {
  output_.Append(std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

const TemplateField& LineStatement::BeginField(bool numericItem) {
  const TemplateField& field = template_->Fields[nextField_];
  // Equal flags mean a number for a text field or a text for a numeric one; the throw comes before
  // the leading literal is written.
  if (IsText(field.Kind) == numericItem) throw TrappedError(error_number::kTypeMismatch);
  // Back at the first field, the walk starts again at the first character.
  if (nextField_ == 0) output_.Append(template_->Leading());
  return field;
}

LineStatement& LineStatement::EndItem(Separator separator) {
  // After the last field the walk wraps: with "Planeta : ### & ###" a fourth item starts with
  // "Planeta : " again. EndOfLine alone does not reset the walk.
  if (template_ != nullptr) {
    output_.Append(template_->LiteralAfter(template_->Fields[nextField_]));
    if (++nextField_ == template_->Fields.size()) nextField_ = 0;
  }
  if (separator == EndOfLine) output_.Append(kLineEnd);
  return *this;
}

// No template is set, so a # or & in the text is printed as it stands.
void WriteLine(platform::TextOutput& output, std::string_view text) {
  LineStatement(output).PutText(text, EndOfLine);
}

void WriteEmptyLine(platform::TextOutput& output) { WriteLine(output, ""); }

}  // namespace keldran::printer
