// A report line template, parsed once: its fields and the literal texts
// between them.
//
// A call site keeps its template parsed, as a constant or a function's
// static const, and hands it to LineStatement::SetTemplate by reference:
//
//   static const LineTemplate kPlanetLine("Planeta : ### & ###");
//
// Fields: a numeric run of "#" (with "," grouping, a "." decimal point and a
// leading "+"), "&" for a whole text, and "\", blanks, "\" for a text of fixed
// width. Every other character is a literal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "printer/number_format.h"

namespace keldran::printer {

enum class FieldKind { Numeric, WholeText, FixedText };

struct TemplateField {
  FieldKind Kind = FieldKind::Numeric;
  NumericField Numeric;       // for a numeric field
  std::size_t TextWidth = 0;  // for a fixed text field
  // The literal text after the field, up to the next field or the end.
  std::size_t LiteralBegin = 0;
  std::size_t LiteralLength = 0;
};

struct LineTemplate {
  LineTemplate() = default;
  // Parses `text`; see ParseTemplate.
  explicit LineTemplate(std::string_view text);

  std::string Text;
  std::size_t LeadingLength = 0;  // the literal text before the first field
  std::vector<TemplateField> Fields;

  std::string_view Leading() const { return {Text.data(), LeadingLength}; }
  std::string_view LiteralAfter(const TemplateField& field) const {
    return {Text.data() + field.LiteralBegin, field.LiteralLength};
  }
};

// Parses a template. A template without any field, or with a numeric field
// of 25 positions or more, is a programming error: TrappedError 5.
LineTemplate ParseTemplate(std::string_view text);

// The parsed template for `text`, parsed on its first use and kept for the
// rest of the run (so the reference stays valid): for call sites that name
// their template by its text. Every text given here is kept, so it is meant
// for the program's fixed template texts only.
const LineTemplate& KeptTemplate(std::string_view text);

}  // namespace keldran::printer
