/*
 * Turns the text typed after the program's name into run options and an outcome for the caller.
 * ReadCommandLine trims and upper-cases the text, answers the double-dash forms first, then cuts
 * the rest at each slash and hands the pieces to one ParameterReader. The reader writes good
 * values straight into the options and records failures and help requests in an Examination that
 * it shares with ReadCommandLine. Only when all pieces are read is it decided whether the help is
 * shown, so one run can report several bad parameters.
 */
#include "driver/command_line.h"

#include <array>
#include <optional>
#include <vector>

#include "base/trapped_error.h"
#include "platform/text_number.h"
#include "printer/line_printer.h"
#include "rules/cp850.h"
#include "rules/text_trim.h"

namespace keldran::driver {
using printer::WriteEmptyLine;
using printer::WriteLine;
namespace {
using base::TrappedError;
namespace error_number = base::error_number;
using rules::operator""_cp850;
using rules::TrimBlanks;

// The parameter list has ten places; later parameters are ignored.
constexpr std::size_t kMaxParameters = 10;

constexpr std::array<std::string_view, 12> kHelpLines = {
    "/Pn      = Número de la partida a analizar, 0 a 9."_cp850,
    "/Rnn     = Número de raza, 1 a 11."_cp850,
    "/DP      = Directorio del programa Planets o WinPlan.",
    "/DJ      = Directorio de la partida a analizar.",
    "/TXT     = Genera el resultado como KELDRANn.TXT",
    "/WPn     = Número de partida de WinPlan."_cp850,
    "/CSV     = Genera también KELDRANn.CSV para hoja de cálculo."_cp850,
    "/WEB     = Genera también KELDRANn.HTM para el navegador."_cp850,
    "/XLS     = Genera también KELDRANn.XLSX, libro de hoja de cálculo."_cp850,
    "/? o",
    "/H o",
    "/A       = Esta ayuda.",
};

// The parameters: each "/" starts one, which runs up to the next "/".
// Text before the first "/" is dropped.
std::vector<std::string_view> SplitParameters(std::string_view tail) {
  std::vector<std::string_view> parameters;
  std::size_t start = tail.find('/');
  while (start != std::string_view::npos && parameters.size() < kMaxParameters) {
    std::size_t next = tail.find('/', start + 1);
    // For the last parameter next is npos, and substr cuts the oversized length at the end of the
    // text. With "/P3 /R5", start 0 and next 4 give "/P3 ", trimmed to "/P3". The views point into
    // the caller's text, which must outlive them.
    parameters.push_back(TrimBlanks(tail.substr(start, next - start)));
    start = next;
  }
  return parameters;
}

// The game identifier is part of file names: a blank, a control character
// or a character that file systems reserve could name another file.
bool IsUnsafeInFileName(char c) {
  // Code page 850 letters above 127 would be negative in a signed char and fall under the test for
  // 32 or less, so the code is compared unsigned.
  auto code = static_cast<unsigned char>(c);
  if (code <= 32 || code == 127) return true;
  return std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

// What examining the parameters found, besides the options themselves.
struct Examination {
  // Set by a failed check and never cleared: "/R12 /R5" ends with race 5 but still counts as
  // failed.
  bool CheckFailed = false;
  bool HelpSwitch = false;
};

class ParameterReader {
 public:
  ParameterReader(RunOptions& options, Examination& examination, platform::Console& console)
      : options_(options), examination_(examination), console_(console) {}

  // No two of the prefixes tested here can match the same parameter, so the order of the tests is
  // free. A parameter that matches none is ignored, and a repeated one overwrites the earlier
  // value.
  void Examine(std::string_view parameter) {
    if (parameter.starts_with("/P")) ReadGame(parameter.substr(2));
    if (parameter.starts_with("/R")) ReadRace(parameter.substr(2));
    if (parameter.starts_with("/DP")) options_.ProgramDir = Directory(parameter.substr(3));
    if (parameter.starts_with("/DJ")) options_.GameDir = Directory(parameter.substr(3));
    if (parameter.starts_with("/TXT")) options_.TextOutput = true;
    if (parameter.starts_with("/WP")) ReadWinPlanGame(parameter.substr(3));
    if (parameter.starts_with("/CSV")) options_.Spreadsheet = true;
    if (parameter.starts_with("/WEB")) options_.WebPage = true;
    if (parameter.starts_with("/XLS")) options_.Workbook = true;
    if (parameter.starts_with("/?") || parameter.starts_with("/A") || parameter.starts_with("/H"))
      examination_.HelpSwitch = true;
  }

 private:
  void Fail(std::string_view message) {
    WriteLine(console_, message);
    examination_.CheckFailed = true;
  }

  // The directory text is taken as it stands, leading blanks included.
  static std::string Directory(std::string_view rest) {
    return WithTrailingBackslash(std::string(rest));
  }

  void ReadGame(std::string_view rest) {
    // Cleared first, so that a bad /P after a good one leaves no game chosen.
    options_.GameId = '\0';
    if (rest.empty() || IsUnsafeInFileName(rest.front())) return Fail("Partida Incorrecta");
    options_.GameId = rest.front();
  }

  void ReadRace(std::string_view rest) {
    std::optional<int16_t> race = platform::ReadInt16(rest);
    options_.PlayerRace = race.value_or(0);
    if (!race || *race < 1 || *race > 11) Fail("Raza incorrecta");
  }

  void ReadWinPlanGame(std::string_view rest) {
    char digit = rest.empty() ? '\0' : rest.front();
    // A missing or non-digit character becomes 0, which the range test below rejects together with
    // 9.
    options_.WinPlanGame = digit >= '0' && digit <= '9' ? static_cast<int16_t>(digit - '0') : 0;
    if (options_.WinPlanGame < 1 || options_.WinPlanGame > 8) Fail("Juego Incorrecto");
  }

  RunOptions& options_;
  Examination& examination_;
  platform::Console& console_;
};

void ShowHelp(platform::Console& console) {
  console.SetColours(platform::Colour::BrightWhite, platform::Colour::Black);
  WriteEmptyLine(console);
  for (std::string_view line : kHelpLines) WriteLine(console, line);
}

CommandLineOutcome HelpOutcome(const Examination& examination) {
  // A failed check outweighs the help switch: "/? /R12" is an error, while "/?" alone is a request
  // although game and race are missing.
  bool asked = examination.HelpSwitch && !examination.CheckFailed;
  return asked ? CommandLineOutcome::HelpAsked : CommandLineOutcome::HelpAfterError;
}

// The whole tail "--help", "-h" or "--version", as modern programs take them.
std::optional<CommandLineOutcome> ModernForm(std::string_view tail) {
  // Compared in capitals because the tail has already been upper-cased.
  if (tail == "--HELP" || tail == "-H") return CommandLineOutcome::HelpAsked;
  if (tail == "--VERSION") return CommandLineOutcome::Version;
  return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(std::string_view commandText, platform::Console& console) {
  // Owns the upper-cased text that the parameter views point into, so it must live until the loop
  // below ends.
  const std::string tail = rules::UpperCaseLetters(TrimBlanks(commandText));
  if (std::optional<CommandLineOutcome> modern = ModernForm(tail)) {
    if (*modern == CommandLineOutcome::HelpAsked) ShowHelp(console);
    return {*modern, {}};
  }
  // An empty tail passes and ends in the help as incomplete. This test must follow ModernForm,
  // whose forms contain no slash.
  if (!tail.empty() && tail.find('/') == std::string::npos)
    throw TrappedError(error_number::kIllegalFunctionCall);

  CommandLine result;
  Examination examination;
  ParameterReader reader(result.Options, examination, console);
  for (std::string_view parameter : SplitParameters(tail)) reader.Examine(parameter);
  bool incomplete = result.Options.GameId == '\0' || result.Options.PlayerRace == 0;
  if (examination.CheckFailed || examination.HelpSwitch || incomplete) {
    ShowHelp(console);
    result.Outcome = HelpOutcome(examination);
  }
  return result;
}

std::string WithTrailingBackslash(std::string directory) {
  // An empty directory stays empty, since a lone backslash would mean the root of the drive.
  if (!directory.empty() && directory.back() != '\\') directory += '\\';
  return directory;
}

}  // namespace keldran::driver
