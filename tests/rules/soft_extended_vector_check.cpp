#include "rules/soft_extended_vector_check.h"

#include <bit>
#include <cstddef>
#include <map>
#include <utility>

#include "rules/soft_extended.h"
#include "rules/soft_extended_vectors.h"

namespace keldran::rules::vectors {
namespace {

constexpr std::size_t kMostFaultsKept = 20;

using Fields = std::vector<Field>;

SoftExtended ExtendedOf(Field field) { return SoftExtended::FromBits({field.High, field.Low}); }

Fields PairResults(const Fields& inputs) {
  const SoftExtended a = ExtendedOf(inputs[0]);
  const SoftExtended b = ExtendedOf(inputs[1]);
  return {FieldOf(a + b), FieldOf(a - b), FieldOf(a * b), FieldOf(a / b), Relations(a, b)};
}

Fields ValueResults(const Fields& inputs) {
  const SoftExtended a = ExtendedOf(inputs[0]);
  return {FieldOf(Sqrt(a)),
          FieldOf(Rint(a)),
          FieldOf(Round(a)),
          FieldOf(Trunc(a)),
          FieldOf(-a),
          FieldOf(Fabs(a)),
          Field{0, IsNaN(a) ? 1u : 0u},
          FieldOf(static_cast<double>(a)),
          FieldOf(static_cast<float>(a)),
          FieldOf(static_cast<int16_t>(a)),
          FieldOf(static_cast<int32_t>(a)),
          FieldOf(static_cast<int64_t>(a))};
}

// The value of an input of Bits bits, as the type it stands for.
template <typename Type, typename Bits>
Fields FromResult(const Fields& inputs) {
  const Type value = std::bit_cast<Type>(static_cast<Bits>(inputs[0].Low));
  return {FieldOf(SoftExtended(value))};
}

using Results = Fields (*)(const Fields&);
const std::map<std::string_view, Results> kResults = {
    {"pairs", PairResults},
    {"values", ValueResults},
    {"from_double", FromResult<double, uint64_t>},
    {"from_single", FromResult<float, uint32_t>},
    {"from_int16", FromResult<int16_t, uint16_t>},
    {"from_int32", FromResult<int32_t, uint32_t>},
    {"from_int64", FromResult<int64_t, uint64_t>},
};

std::vector<std::string_view> SplitAtBlanks(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t end = line.find(' ');
    if (end != 0) words.push_back(line.substr(0, end));
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  return words;
}

// The check's state along the file: the section of the lines read, and how
// many lines each section had.
class Checker {
 public:
  void Read(int64_t number, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '@') return StartSection(number, line);
    if (section_ == nullptr) return Fault(number, "a vector outside a known section");
    CheckLine(number, line);
  }

  VectorCheck Finish() {
    for (const Section& section : Sections())
      if (!lines_.contains(section.Name)) Fault(0, "no vectors of " + std::string(section.Name));
    return std::move(check_);
  }

 private:
  void StartSection(int64_t number, std::string_view line) {
    section_ = nullptr;
    for (const Section& section : Sections())
      if (HeaderLine(section) == line && kResults.contains(section.Name)) section_ = &section;
    if (section_ == nullptr) Fault(number, "a header of no known section: " + std::string(line));
  }

  void CheckLine(int64_t number, std::string_view line) {
    const std::vector<std::string_view> words = SplitAtBlanks(line);
    const std::vector<Column>& columns = section_->Columns;
    if (words.size() != columns.size())
      return Fault(number, std::to_string(words.size()) + " fields where " +
                               std::string(section_->Name) + " has " +
                               std::to_string(columns.size()));
    Fields fields;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::optional<Field> field = ParseHex(columns[c].Kind, words[c]);
      if (!field) return Fault(number, "unreadable " + std::string(columns[c].Name));
      fields.push_back(*field);
    }
    const auto inputs = static_cast<std::size_t>(section_->Inputs);
    const Fields results =
        kResults.at(section_->Name)(Fields(fields.begin(), fields.begin() + inputs));
    ++lines_[section_->Name];
    for (std::size_t c = inputs; c < columns.size(); ++c) {
      ++check_.Checked;
      if (results[c - inputs] != fields[c])
        Fault(number, std::string(columns[c].Name) + " of " + InputsText(words) + " gave " +
                          Hex(columns[c].Kind, results[c - inputs]) + ", the hardware " +
                          std::string(words[c]));
    }
  }

  std::string InputsText(const std::vector<std::string_view>& words) const {
    std::string text;
    for (int i = 0; i < section_->Inputs; ++i) {
      if (i > 0) text += ' ';
      text += words[static_cast<std::size_t>(i)];
    }
    return text;
  }

  void Fault(int64_t number, const std::string& what) {
    if (++check_.FaultCount > static_cast<int64_t>(kMostFaultsKept)) return;
    check_.Faults.push_back(number > 0 ? "line " + std::to_string(number) + ": " + what : what);
  }

  const Section* section_ = nullptr;
  std::map<std::string_view, int64_t> lines_;
  VectorCheck check_;
};

}  // namespace

VectorCheck CheckVectors(std::string_view text) {
  Checker checker;
  int64_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    checker.Read(++number, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return checker.Finish();
}

std::string FaultLines(const VectorCheck& check) {
  std::string lines;
  for (const std::string& fault : check.Faults) lines += fault + "\n";
  return lines;
}

}  // namespace keldran::rules::vectors
