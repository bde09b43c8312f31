#include "printer/line_template.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

#include "base/trapped_error.h"

namespace keldran::printer {
namespace {
using base::TrappedError;
namespace error_number = base::error_number;

// The widest numeric field the printer accepts.
constexpr int kMaxNumericWidth = 24;

char At(std::string_view text, std::size_t index) {
  return index < text.size() ? text[index] : '\0';
}

// The "#" and "," of a run starting at `begin` (a "#"). A comma at the end
// of the run belongs to it only when the decimal point follows.
std::size_t RunEnd(std::string_view text, std::size_t begin) {
  std::size_t end = begin;
  while (At(text, end) == '#' || At(text, end) == ',') ++end;
  if (At(text, end) != '.')
    while (text[end - 1] == ',') --end;
  return end;
}

// A numeric field at `begin`: its geometry and length, or length 0.
std::size_t MatchNumeric(std::string_view text, std::size_t begin, NumericField& field) {
  std::size_t i = begin;
  field.PlusSign = At(text, i) == '+';
  if (field.PlusSign) ++i;
  bool digitFirst = At(text, i) == '#';
  if (!digitFirst && !(At(text, i) == '.' && At(text, i + 1) == '#')) return 0;
  field.PositionsBeforePoint = field.PlusSign ? 1 : 0;
  if (digitFirst) {
    std::size_t end = RunEnd(text, i);
    field.Grouping = std::find(text.begin() + i, text.begin() + end, ',') != text.begin() + end;
    field.PositionsBeforePoint += static_cast<int>(end - i);
    i = end;
  }
  field.HasPoint = At(text, i) == '.';
  if (field.HasPoint)
    while (At(text, ++i) == '#') ++field.Decimals;
  return i - begin;
}

// A fixed text field at `begin`: "\", blanks only, "\"; its width or 0.
std::size_t MatchFixedText(std::string_view text, std::size_t begin) {
  if (At(text, begin) != '\\') return 0;
  std::size_t end = begin + 1;
  while (At(text, end) == ' ') ++end;
  return At(text, end) == '\\' ? end - begin + 1 : 0;
}

// Only these characters can begin a field; the long literal texts of the
// report (dot leaders aside) are skipped without looking further.
bool MayBeginField(char c) { return c == '#' || c == '.' || c == '+' || c == '&' || c == '\\'; }

// The field starting at `begin` and its length, or length 0 for a literal.
std::size_t MatchField(std::string_view text, std::size_t begin, TemplateField& field) {
  if (text[begin] == '&') {
    field.Kind = FieldKind::WholeText;
    return 1;
  }
  if (std::size_t width = MatchFixedText(text, begin)) {
    field.Kind = FieldKind::FixedText;
    field.TextWidth = width;
    return width;
  }
  field.Kind = FieldKind::Numeric;
  std::size_t length = MatchNumeric(text, begin, field.Numeric);
  if (length > 0 && field.Numeric.Width() > kMaxNumericWidth)
    throw TrappedError(error_number::kIllegalFunctionCall);
  return length;
}

// Ends the literal text running from `begin` to `end`.
void CloseLiteral(LineTemplate& parsed, std::size_t begin, std::size_t end) {
  if (parsed.Fields.empty()) {
    parsed.LeadingLength = end;
    return;
  }
  parsed.Fields.back().LiteralBegin = begin;
  parsed.Fields.back().LiteralLength = end - begin;
}

}  // namespace

LineTemplate ParseTemplate(std::string_view text) {
  LineTemplate parsed;
  parsed.Text = text;
  std::size_t literalBegin = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!MayBeginField(text[i])) {
      ++i;
      continue;
    }
    TemplateField field;
    std::size_t length = MatchField(text, i, field);
    if (length == 0) {
      ++i;
      continue;
    }
    CloseLiteral(parsed, literalBegin, i);
    parsed.Fields.push_back(field);
    i += length;
    literalBegin = i;
  }
  CloseLiteral(parsed, literalBegin, text.size());
  if (parsed.Fields.empty()) throw TrappedError(error_number::kIllegalFunctionCall);
  return parsed;
}

LineTemplate::LineTemplate(std::string_view text) : LineTemplate(ParseTemplate(text)) {}

namespace {

// Looked up by the text itself, without a copy of it.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

}  // namespace

const LineTemplate& KeptTemplate(std::string_view text) {
  // Node-based: a kept template never moves while others are added.
  thread_local std::unordered_map<std::string, LineTemplate, TextHash, std::equal_to<>> kept;
  auto found = kept.find(text);
  if (found == kept.end()) found = kept.emplace(std::string(text), ParseTemplate(text)).first;
  return found->second;
}

}  // namespace keldran::printer
