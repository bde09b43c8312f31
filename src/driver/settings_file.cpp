#include "driver/settings_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_lookup.h"
#include "platform/text_number.h"
#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "rules/cp850.h"
#include "rules/text_trim.h"

namespace keldran::driver {
using printer::EndOfLine;
using printer::kDone;
using printer::kNotFound;
using printer::LineStatement;
using printer::WriteLine;
namespace {
using rules::operator""_cp850;
using rules::Settings;
using rules::TrimBlanks;

// "&" stands for the display name of the parameter.
constexpr std::string_view kNegativeValueTemplate =
    "Parámetro '&' incorrecto, valor negativo especificado."_cp850;
constexpr std::string_view kZeroOrOneTemplate =
    "Parámetro '&' incorrecto, valor diferente de 0 o 1 especificado."_cp850;
constexpr std::string_view kTooLargeTemplate =
    "Parámetro '&' incorrecto, valor demasiado grande."_cp850;

struct NumericKey {
  std::string_view Key;
  std::string_view DisplayName;
  std::string_view NegativeTemplate;
  int16_t Settings::*Field;
  double Scale;  // "NUECOL" is given in clans and held in colonists
};

constexpr NumericKey kNumericKeys[] = {
    {"NUECOL", "NueCol", kNegativeValueTemplate, &Settings::NueCol, 100.0},
    {"RATIOIMP", "RatioImp", kNegativeValueTemplate, &Settings::RatioImp, 1.0},
    {"RATIOMIN", "RatioMin", kNegativeValueTemplate, &Settings::RatioMin, 1.0},
    {"MAXMIN", "MaxMin", kNegativeValueTemplate, &Settings::MaxMin, 1.0},
    {"MAXFAC", "MaxFac", kNegativeValueTemplate, &Settings::MaxFac, 1.0},
    {"MAXDEF", "MAXDEF", kNegativeValueTemplate, &Settings::MaxDef, 1.0},
    {"CLP", "CLP", kZeroOrOneTemplate, &Settings::CLP, 1.0},
    {"CLD", "CLD", kZeroOrOneTemplate, &Settings::CLD, 1.0},
    {"CDR", "CDR", kZeroOrOneTemplate, &Settings::CDR, 1.0},
    {"CAR", "CAR", kZeroOrOneTemplate, &Settings::CAR, 1.0},
    {"HIS", "HIS", kZeroOrOneTemplate, &Settings::HIS, 1.0},
    {"TURNOSANALISIS", "TurnosAnalisis", kNegativeValueTemplate, &Settings::TurnosAnalisis, 1.0},
};

constexpr std::size_t kNumericKeyCount = std::size(kNumericKeys);

const NumericKey* FindNumericKey(std::string_view key) {
  for (const NumericKey& numeric : kNumericKeys)
    if (numeric.Key == key) return &numeric;
  return nullptr;
}

// The lines of the file: CR LF, a lone LF and a lone CR each end a line.
std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    std::size_t end = content.find_first_of("\r\n");
    lines.push_back(content.substr(0, end));
    if (end == std::string_view::npos) break;
    std::size_t next = content.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    content.remove_prefix(next);
  }
  return lines;
}

// A limit's value: blanks trimmed already, an optional sign and digits, no
// more. A number of more digits than a limit can hold reads as one just
// beyond, so it is out of range whatever its length.
std::optional<int64_t> ReadWholeNumber(std::string_view value) {
  const bool negative = !value.empty() && value.front() == '-';
  if (!value.empty() && (value.front() == '-' || value.front() == '+')) value.remove_prefix(1);
  if (value.empty()) return std::nullopt;
  constexpr int64_t kBeyondAnyLimit = int64_t{1} << 40;
  int64_t number = 0;
  for (char digit : value) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = std::min(number * 10 + (digit - '0'), kBeyondAnyLimit);
  }
  return negative ? -number : number;
}

// The message that stops the reading: a template and the display name.
struct BadValue {
  std::string_view Template;
  std::string_view DisplayName;
};

}  // namespace

rules::SettingText ReadSettingText(std::string_view key, std::string_view value) {
  std::string_view number = value;
  if (rules::UpperCaseLetters(key) == "TURNOSANALISIS" && !number.empty() &&
      (number[0] == 'R' || number[0] == 'r'))
    number.remove_prefix(1);
  return {std::string(key), std::string(value), platform::IsWholeNumber(number),
          platform::ReadNumber(number)};
}

rules::SettingText ReadLimitText(std::string_view key, std::string_view value) {
  const std::optional<int64_t> number = ReadWholeNumber(value);
  const rules::LimitKey* limit = rules::FindLimitKey(rules::UpperCaseLetters(key));
  const bool inRange =
      number && limit != nullptr && *number >= limit->Lowest && *number <= limit->Highest;
  return {std::string(key), std::string(value), number.has_value(),
          static_cast<double>(number.value_or(0)), inRange};
}

namespace {

class SettingsReader {
 public:
  SettingsReader(RunOptions& options, Settings& settings)
      : options_(options), settings_(settings) {}

  // Acts on one line; the message when its value is refused.
  std::optional<BadValue> ReadLine(std::string_view line) {
    if (line.empty() || line.front() == '\'' || line.front() == '*' || line.front() == '#')
      return std::nullopt;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view value = TrimBlanks(line.substr(equals + 1));
    std::string key = rules::UpperCaseLetters(TrimBlanks(line.substr(0, equals)));
    if (key == "DIRPROG") FillDirectory(options_.ProgramDir, value);
    if (key == "DIRJUE") FillDirectory(options_.GameDir, value);
    if (const rules::LimitKey* limit = rules::FindLimitKey(key)) {
      ReadLimit(*limit, TrimBlanks(line.substr(0, equals)), value);
      return std::nullopt;
    }
    const NumericKey* numeric = FindNumericKey(key);
    if (numeric == nullptr) return std::nullopt;
    // A later line of the same key replaces the earlier one.
    texts_[static_cast<std::size_t>(numeric - kNumericKeys)] =
        ReadSettingText(TrimBlanks(line.substr(0, equals)), value);
    return ReadNumeric(*numeric, value);
  }

  std::vector<rules::SettingText> Texts() const {
    std::vector<rules::SettingText> texts;
    for (const std::optional<rules::SettingText>& text : texts_)
      if (text) texts.push_back(*text);
    for (const std::optional<rules::SettingText>& text : limitTexts_)
      if (text) texts.push_back(*text);
    return texts;
  }

 private:
  // The command line and the first non-empty line of the file win.
  static void FillDirectory(std::string& directory, std::string_view value) {
    if (directory.empty()) directory = WithTrailingBackslash(std::string(value));
  }

  // "R5" counts 5 turns in mode R; any other value is a count in mode A.
  static bool IsRelativeTurns(std::string_view value) {
    return !value.empty() && (value.front() == 'R' || value.front() == 'r');
  }

  // A value is refused when its rounded number is below 0 or does not fit
  // 16 bits; a refused value is not stored.
  std::optional<BadValue> ReadNumeric(const NumericKey& key, std::string_view value) {
    bool turns = key.Field == &Settings::TurnosAnalisis;
    bool relative = turns && IsRelativeTurns(value);
    double number = platform::ReadNumber(relative ? value.substr(1) : value) * key.Scale;
    std::optional<int16_t> stored = platform::RoundedInt16(number);
    if (!stored || *stored < 0) {
      bool negative = number < 0;
      return BadValue{negative ? key.NegativeTemplate : kTooLargeTemplate, key.DisplayName};
    }
    settings_.*key.Field = *stored;
    if (turns) settings_.TurnosAnalisisMode = relative ? 'R' : 'A';
    return std::nullopt;
  }

  // A limit never stops the reading: a value it refuses gives its default.
  void ReadLimit(const rules::LimitKey& limit, std::string_view key, std::string_view value) {
    rules::SettingText text = ReadLimitText(key, value);
    settings_.*limit.Field = text.InRange ? static_cast<int32_t>(text.AsRead) : limit.Default;
    limitTexts_[static_cast<std::size_t>(&limit - rules::kLimitKeys.data())] = std::move(text);
  }

  RunOptions& options_;
  Settings& settings_;
  std::array<std::optional<rules::SettingText>, kNumericKeyCount> texts_;
  std::array<std::optional<rules::SettingText>, rules::kLimitKeys.size()> limitTexts_;
};

std::optional<BadValue> ReadLines(std::string_view content, RunOptions& options, Settings& settings,
                                  std::vector<rules::SettingText>* texts) {
  SettingsReader reader(options, settings);
  for (std::string_view line : SplitLines(content))
    if (std::optional<BadValue> bad = reader.ReadLine(line)) return bad;
  if (texts != nullptr) *texts = reader.Texts();
  return std::nullopt;
}

// "KELDRAN" + game + ".INI", else "KELDRAN.INI", in the current directory.
std::optional<std::filesystem::path> FindSettingsFile(char gameId) {
  std::string gameFile = std::string("KELDRAN") + gameId + ".INI";
  if (std::optional<std::filesystem::path> path = platform::FindFile("", gameFile)) return path;
  return platform::FindFile("", "KELDRAN.INI");
}

void WriteBadValue(const BadValue& bad, platform::Console& console) {
  std::string message(bad.Template);
  message.replace(message.find('&'), 1, bad.DisplayName);
  WriteLine(console, message);
}

}  // namespace

SettingsOutcome ReadSettingsFile(RunOptions& options, rules::Settings& settings,
                                 platform::Console& console,
                                 std::vector<rules::SettingText>* texts) {
  // The progress text stands before the file is opened, so that an error
  // trapped while reading it shows which file it was.
  LineStatement(console)
      .PutText("Leyendo KELDRAN")
      .PutText(std::string_view(&options.GameId, 1))
      .PutText(".INI o KELDRAN.INI ");
  std::optional<std::filesystem::path> path = FindSettingsFile(options.GameId);
  if (!path) {
    LineStatement(console).PutText(kNotFound, EndOfLine);
    return SettingsOutcome::NotFound;
  }
  std::optional<BadValue> bad = ReadLines(platform::ReadWholeFile(*path), options, settings, texts);
  LineStatement(console).PutText(kDone, EndOfLine);
  if (!bad) return SettingsOutcome::Read;
  WriteBadValue(*bad, console);
  return SettingsOutcome::BadValue;
}

}  // namespace keldran::driver
