// Writes tests/rules/soft_extended_vectors.txt: inputs of every operation
// of the software extended type with the hardware's results, bit for bit,
// so that the software type can be checked where the hardware lacks the
// format. Run on x86:
//   make_soft_extended_vectors > tests/rules/soft_extended_vectors.txt
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "rules/extended_operands.h"
#include "rules/hardware_extended.h"
#include "rules/soft_extended_vectors.h"

#if !KELDRAN_HARDWARE_EXTENDED
#error "the vectors are the hardware's results: build this on x86"
#endif

namespace {

using namespace keldran::rules;
using namespace keldran::rules::testing;
using vectors::Field;
using vectors::FieldOf;
using vectors::Relations;

// Random operands of each section, beside the edges.
constexpr int kRandomPairs = 1080;
constexpr int kRandomValues = 600;
constexpr int kNearSquares = 120;    // three values each
constexpr int kNearNarrowTies = 80;  // four values each
constexpr int kRandomConversions = 300;

Field FieldOf(long double x) { return FieldOf(ToSoft(x)); }

// The x87 store of an integer of Int's width, truncating, as the compiler's
// conversions store it: out of range or NaN, the "integer indefinite".
template <std::signed_integral Int>
Int StoredTruncated(long double x) {
  Int stored;
  if constexpr (sizeof(Int) == 2)
    asm("fisttps %0" : "=m"(stored) : "t"(x) : "st");
  else if constexpr (sizeof(Int) == 4)
    asm("fisttpl %0" : "=m"(stored) : "t"(x) : "st");
  else
    asm("fisttpll %0" : "=m"(stored) : "t"(x) : "st");
  return stored;
}

[[noreturn]] void Fail(const char* what, std::string_view section) {
  std::fprintf(stderr, "make_soft_extended_vectors: %s %.*s do not match its layout\n", what,
               static_cast<int>(section.size()), section.data());
  std::exit(1);
}

const vectors::Section& SectionNamed(std::string_view name) {
  for (const vectors::Section& section : vectors::Sections())
    if (section.Name == name) return section;
  Fail("the name of", name);
}

// Writes a section: its header, then one line per vector of the fields
// that `vector` gives for each input.
template <typename Input, typename Vector>
void WriteSection(std::string_view name, const std::vector<Input>& inputs, Vector vector) {
  const vectors::Section& section = SectionNamed(name);
  std::printf("%s\n", vectors::HeaderLine(section).c_str());
  for (const Input& input : inputs) {
    const std::vector<Field> fields = vector(input);
    if (fields.size() != section.Columns.size()) Fail("the fields of a line of", name);
    std::string line;
    for (std::size_t c = 0; c < fields.size(); ++c) {
      if (c > 0) line += ' ';
      line += vectors::Hex(section.Columns[c].Kind, fields[c]);
    }
    std::printf("%s\n", line.c_str());
  }
}

// Every pair of some edges, each edge with a random operand, and random pairs.
void WritePairs(Operands& operands) {
  using Limits = std::numeric_limits<long double>;
  const std::vector<long double> edges =
      SignedWithNaNs({0.0L, Limits::denorm_min(), LargestSubnormal(), Limits::min(), 1.0L, 1.5L,
                      3.14159L, 0x1p63L, 0x1p64L - 1, Limits::max(), Limits::infinity()});
  std::vector<std::pair<long double, long double>> pairs;
  for (long double a : edges)
    for (long double b : edges) pairs.emplace_back(a, b);
  for (long double edge : EdgeOperands()) {
    const long double other = operands.Next();
    pairs.emplace_back(edge, other);
    pairs.emplace_back(other, edge);
  }
  for (int i = 0; i < kRandomPairs; ++i) pairs.push_back(operands.NextPair());
  WriteSection("pairs", pairs, [](std::pair<long double, long double> pair) {
    const auto [a, b] = pair;
    return std::vector<Field>{FieldOf(a),     FieldOf(b),     FieldOf(a + b), FieldOf(a - b),
                              FieldOf(a * b), FieldOf(a / b), Relations(a, b)};
  });
}

void WriteValues(Operands& operands) {
  std::vector<long double> values = EdgeOperands();
  for (int i = 0; i < kRandomValues; ++i) values.push_back(operands.Next());
  for (int i = 0; i < kNearSquares; ++i)
    for (long double x : operands.NearSquare()) values.push_back(x);
  for (int i = 0; i < kNearNarrowTies; ++i)
    for (long double x : operands.NearNarrowTies()) values.push_back(x);
  WriteSection("values", values, [](long double a) {
    return std::vector<Field>{FieldOf(a),
                              FieldOf(std::sqrt(a)),
                              FieldOf(std::rint(a)),
                              FieldOf(ExactRound(a)),
                              FieldOf(std::trunc(a)),
                              FieldOf(-a),
                              FieldOf(std::fabs(a)),
                              Field{0, std::isnan(a) ? 1u : 0u},
                              FieldOf(static_cast<double>(a)),
                              FieldOf(static_cast<float>(a)),
                              FieldOf(StoredTruncated<int16_t>(a)),
                              FieldOf(StoredTruncated<int32_t>(a)),
                              FieldOf(StoredTruncated<int64_t>(a))};
  });
}

// A type's edges and random values, each with its value in the format.
template <typename Type>
void WriteFrom(std::string_view name, std::vector<Type> inputs, Operands& operands) {
  for (int i = 0; i < kRandomConversions; ++i) {
    if constexpr (std::is_floating_point_v<Type>)
      inputs.push_back(operands.NextIeee<Type>());
    else
      inputs.push_back(operands.NextInteger<Type>());
  }
  WriteSection(name, inputs, [](Type x) {
    return std::vector<Field>{FieldOf(x), FieldOf(static_cast<long double>(x))};
  });
}

template <typename Real>
std::vector<Real> IeeeEdges() {
  using Limits = std::numeric_limits<Real>;
  std::vector<Real> edges;
  for (Real x :
       {Real{0}, Limits::denorm_min(), Limits::min() - Limits::denorm_min(), Limits::min(), Real{1},
        Limits::max(), Limits::infinity(), Limits::quiet_NaN(), Limits::signaling_NaN()}) {
    edges.push_back(x);
    edges.push_back(-x);
  }
  return edges;
}

template <typename Int>
std::vector<Int> IntegerEdges() {
  using Limits = std::numeric_limits<Int>;
  return {0, 1, -1, Limits::min(), Limits::max(), static_cast<Int>(Limits::min() + 1)};
}

}  // namespace

int main() {
  std::printf(
      "# Operation test vectors of the x87 extended format: inputs and the hardware's\n"
      "# results, written by tools/make_soft_extended_vectors.cpp on x86. The layout:\n"
      "# tests/rules/soft_extended_vectors.h.\n");
  Operands operands(2027);
  WritePairs(operands);
  WriteValues(operands);
  WriteFrom("from_double", IeeeEdges<double>(), operands);
  WriteFrom("from_single", IeeeEdges<float>(), operands);
  WriteFrom("from_int16", IntegerEdges<int16_t>(), operands);
  WriteFrom("from_int32", IntegerEdges<int32_t>(), operands);
  WriteFrom("from_int64", IntegerEdges<int64_t>(), operands);
}
