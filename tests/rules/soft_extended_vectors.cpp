#include "rules/soft_extended_vectors.h"

#include <bit>

namespace keldran::rules::vectors {
namespace {

int HexDigits(FieldKind kind) {
  switch (kind) {
    case FieldKind::Extended:
      return 20;
    case FieldKind::Double:
    case FieldKind::Int64:
      return 16;
    case FieldKind::Single:
    case FieldKind::Int32:
      return 8;
    case FieldKind::Int16:
      return 4;
    case FieldKind::Relations:
      return 2;
    case FieldKind::Flag:
      return 1;
  }
  return 0;
}

constexpr std::string_view kDigits = "0123456789ABCDEF";

}  // namespace

Field FieldOf(SoftExtended x) { return {x.Bits().SignExponent, x.Bits().Significand}; }
Field FieldOf(double x) { return {0, std::bit_cast<uint64_t>(x)}; }
Field FieldOf(float x) { return {0, std::bit_cast<uint32_t>(x)}; }

const std::vector<Section>& Sections() {
  using enum FieldKind;
  static const std::vector<Section> sections = {
      {"pairs",
       2,
       {{"a", Extended},
        {"b", Extended},
        {"a+b", Extended},
        {"a-b", Extended},
        {"a*b", Extended},
        {"a/b", Extended},
        {"relations", Relations}}},
      {"values",
       1,
       {{"a", Extended},
        {"sqrt", Extended},
        {"rint", Extended},
        {"round", Extended},
        {"trunc", Extended},
        {"-a", Extended},
        {"fabs", Extended},
        {"isnan", Flag},
        {"double", Double},
        {"single", Single},
        {"int16", Int16},
        {"int32", Int32},
        {"int64", Int64}}},
      {"from_double", 1, {{"d", Double}, {"extended", Extended}}},
      {"from_single", 1, {{"s", Single}, {"extended", Extended}}},
      {"from_int16", 1, {{"i", Int16}, {"extended", Extended}}},
      {"from_int32", 1, {{"i", Int32}, {"extended", Extended}}},
      {"from_int64", 1, {{"i", Int64}, {"extended", Extended}}},
  };
  return sections;
}

std::string HeaderLine(const Section& section) {
  std::string line = "@ ";
  line += section.Name;
  line += ':';
  for (const Column& column : section.Columns) {
    line += ' ';
    line += column.Name;
  }
  return line;
}

std::string Hex(FieldKind kind, Field field) {
  const int digits = HexDigits(kind);
  std::string text(static_cast<std::size_t>(digits), '0');
  // The low 16 digits from Low, an extended value's first 4 from High.
  for (int i = 0; i < digits; ++i) {
    const int fromEnd = digits - 1 - i;
    const uint64_t word = fromEnd < 16 ? field.Low : field.High;
    text[static_cast<std::size_t>(i)] = kDigits[(word >> (4 * (fromEnd % 16))) & 0xF];
  }
  return text;
}

std::optional<Field> ParseHex(FieldKind kind, std::string_view text) {
  if (text.size() != static_cast<std::size_t>(HexDigits(kind))) return std::nullopt;
  Field field;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t digit = kDigits.find(text[i]);
    if (digit == std::string_view::npos) return std::nullopt;
    if (text.size() - i > 16)
      field.High = static_cast<uint16_t>(field.High << 4 | digit);
    else
      field.Low = field.Low << 4 | digit;
  }
  return field;
}

}  // namespace keldran::rules::vectors
