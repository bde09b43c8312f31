// The layout of the extended type's operation test vectors
// (tests/rules/soft_extended_vectors.txt), shared by the tool that writes
// them on x86 and the check that runs them through SoftExtended.
//
// The file is sections of lines. A section starts with its header line,
// "@ name: column column ...", and each of its lines holds one field per
// column, in hex, the inputs first and then the results. Lines starting
// with '#' are comments.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rules/soft_extended.h"

namespace keldran::rules::vectors {

// What a field holds; each kind is written in as many hex digits as its bits.
enum class FieldKind : uint8_t {
  Extended,   // 20 digits: the sign and exponent, then the significand
  Double,     // 16
  Single,     // 8
  Int16,      // 4, two's complement
  Int32,      // 8
  Int64,      // 16
  Relations,  // 2: the bits of ==, !=, <, <=, >, >= from the lowest
  Flag,       // 1: 0 or 1
};

// A field's bits: an extended value's sign and exponent in High, every
// other kind in Low.
struct Field {
  uint16_t High = 0;
  uint64_t Low = 0;
  friend bool operator==(const Field&, const Field&) = default;
};

struct Column {
  std::string_view Name;
  FieldKind Kind;
};

struct Section {
  std::string_view Name;
  int Inputs;  // the first columns; the others are one operation's result each
  std::vector<Column> Columns;
};

Field FieldOf(SoftExtended x);
Field FieldOf(double x);
Field FieldOf(float x);
template <std::signed_integral Int>
Field FieldOf(Int x) {
  return {0, static_cast<std::make_unsigned_t<Int>>(x)};
}

// The bits of the relations of a and b, of either extended type.
template <typename Real>
Field Relations(Real a, Real b) {
  return {0, uint64_t{a == b} | uint64_t{a != b} << 1 | uint64_t{a < b} << 2 |
                 uint64_t{a <= b} << 3 | uint64_t{a > b} << 4 | uint64_t{a >= b} << 5};
}

// Every section, in the file's order.
const std::vector<Section>& Sections();

// "@ name: column column ...".
std::string HeaderLine(const Section& section);

std::string Hex(FieldKind kind, Field field);
// The field of a hex text of exactly its kind's digits; none otherwise.
std::optional<Field> ParseHex(FieldKind kind, std::string_view text);

}  // namespace keldran::rules::vectors
